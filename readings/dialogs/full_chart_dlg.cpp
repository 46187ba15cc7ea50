// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart reading's dialog: the pages of the two persons and of the pair.
#include "readings/dialogs/full_chart_dlg.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "print/detail_pictures.h"
#include "readings/reading_names.h"
#include "resources/detail_template.h"
#include "texts/energy_text.h"

namespace kazane {
namespace {

using platform::toQString;

// A picture of the print layer, painted into the widget at its size.
class DetailPicture : public QWidget {
public:
    // Selects which print routine paintEvent calls: Relations and Elements draw one chart, Pair
    // draws both.
    enum class Kind { Relations, Elements, Pair };
    // `second` the other person's chart, for the pair's picture, with the two rows' titles.
    DetailPicture(QWidget* parent, Kind kind, const FullChart& chart, bool classical, const FullChart* second = nullptr,
                  std::array<std::u16string, 2> titles = {})
        : QWidget(parent),
          kind_(kind),
          chart_(chart),
          second_(second),
          classical_(classical),
          titles_(std::move(titles)) {
        // The widget takes the fixed size of the print layer's picture of its kind, so the rect
        // handed to the print routine is the size that routine draws for.
        const QSizeF size = kind == Kind::Relations ? print::RelationPictureSize
                            : kind == Kind::Pair    ? print::PairPictureSize
                                                    : print::ElementPictureSize;
        setFixedSize(size.toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A Pair picture without a second chart falls through to the element picture of the first
        // chart.
        if (kind_ == Kind::Relations)
            print::paintRelationPicture(painter, rect(), chart_, classical_);
        else if (kind_ == Kind::Pair && second_)
            print::paintPairPicture(painter, rect(), chart_, *second_, classical_, titles_[0], titles_[1]);
        else
            print::paintElementPicture(painter, rect(), chart_);
    }

private:
    Kind kind_;
    // Only a reference is kept, so the chart must outlive the widget. The charts passed in here
    // are the dialog's persons_, which lives as long as its pages.
    const FullChart& chart_;
    const FullChart* second_;
    bool classical_;
    std::array<std::u16string, 2> titles_;
};

// Copies the label's own font and makes it bold, so the heading follows the window's font size.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Word-wrapped and selectable by mouse, so a reader can copy the texts. The object name identifies
// the label among the page's children.
QLabel* textLabel(const QString& text, QWidget* parent, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A read-only table with no selection, focus or scroll bars, whose columns share the width evenly
// until a caller changes the resize mode. fitHeight and fitWidth then make it as large as its
// contents, so that the page scrolls instead.
QTableWidget* table(QWidget* parent, const QString& name, const QStringList& columns, int rows) {
    auto* widget = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    widget->setObjectName(name);
    widget->setHorizontalHeaderLabels(columns);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionMode(QAbstractItemView::NoSelection);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return widget;
}

// A centred cell. With bold set, the cell gets a bold font and a pale background; this marks the
// chosen hidden stem and the energy total. The table takes ownership of the item.
void setCell(QTableWidget* widget, int row, int column, const std::u16string& text, bool bold = false) {
    auto* item = new QTableWidgetItem(toQString(text));
    item->setTextAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(QColor(255, 240, 200));
    }
    widget->setItem(row, column, item);
}

// The table with rows of one line, as tall as its rows, so that the page scrolls instead of the table.
void fitHeight(QTableWidget* widget) {
    // Each row is the font height plus 6 pixels. For example, a 16-pixel font gives 22-pixel rows,
    // and with a 24-pixel header and a 1-pixel frame, two rows make 24 + 2 + 44 = 70.
    const int rowHeight = widget->fontMetrics().height() + 6;
    for (int row = 0; row < widget->rowCount(); ++row) widget->setRowHeight(row, rowHeight);
    int height = widget->horizontalHeader()->sizeHint().height() + 2 * widget->frameWidth();
    for (int row = 0; row < widget->rowCount(); ++row) height += widget->rowHeight(row);
    widget->setFixedHeight(height);
}

// The table never narrower than its texts, so that the page scrolls sideways instead. Measured in
// the window's font, which a page takes only once it is in the window.
void fitWidth(QTableWidget* widget) {
    // sizeHintForColumn is called through QAbstractItemView, where it is public.
    const QAbstractItemView* view = widget;
    int width = 2 * widget->frameWidth();
    // Each column counts its widest cell or its header, whichever is larger.
    for (int column = 0; column < widget->columnCount(); ++column)
        width += std::max(view->sizeHintForColumn(column), widget->horizontalHeader()->sectionSizeHint(column));
    widget->setMinimumWidth(width);
}

// A page that scrolls, and asks for its whole page's size, so that the window opens as large as
// its pages (QScrollArea's own hint stops at a few dozen lines of text).
class PageArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The page's own hint, grown to at least its minimum hint, plus the frame on both sides and
    // the width of a vertical scroll bar.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        // Room for the vertical scroll bar, which a screen too low for the page shows.
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) +
               QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

// The page fills the area's width when the area is wider and scrolls when it is smaller; the area
// draws no frame of its own.
QWidget* scrolled(QWidget* page, QTabWidget* tabs) {
    auto* area = new PageArea(tabs);
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

}  // namespace

CFullChartDlg::CFullChartDlg(QWidget* parent, const ChartRows& rows)
    : ReadingDialogBase(resources::DetailTemplate, parent, rows) {
    // Both persons are built here, before OnInitDialog, and kept for the dialog's life: the pages
    // read them and the pictures hold references into them.
    for (int row = 0; row < 2; ++row) persons_[static_cast<std::size_t>(row)] = buildDetailPerson(rows_, row);
}

bool CFullChartDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel});
    // The template's content control becomes the host of the tabs.
    QWidget* content = control(resources::IdcDetailContent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(content);
    tabs_->setObjectName(QStringLiteral("detailTabs"));
    layout->addWidget(tabs_);
    for (int row = 0; row < 2; ++row) {
        const DetailPerson& person = persons_[static_cast<std::size_t>(row)];
        // Adds a tab for each row that has a chart, titled with that person's title; when the
        // lower row is not shown, only the upper tab appears.
        if (person.shown) tabs_->addTab(scrolled(buildPage(row), tabs_), toQString(person.title));
    }
    // The pair tab comes last, and only when detailPairShown finds two persons to compare.
    if (detailPairShown(rows_)) tabs_->addTab(scrolled(buildPairPage(), tabs_), QStringLiteral("二人の関係"));

    // Widens only the hidden-stem tables, found by the object-name prefix that buildPage gives
    // them. This runs after the pages are in the window, so fitWidth measures in the window's
    // font.
    for (QTableWidget* hidden : findChildren<QTableWidget*>())
        if (hidden->objectName().startsWith(QStringLiteral("detailHidden"))) fitWidth(hidden);

    // The pages, 戻る and the notices in a layout, so that the window can be resized: the pages
    // take what room there is and scroll, 戻る and the notices stay at the foot.
    const QRect margin = toPixels({7, 7, 7, 6});
    auto* window = new QVBoxLayout(this);
    // The margin rect's four fields serve as the left, top, right and bottom margins.
    window->setContentsMargins(margin.x(), margin.y(), margin.width(), margin.height());
    // With stretch factor 1, the content takes any extra height and the foot does not.
    window->addWidget(content, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    QPushButton* back = button(platform::IdCancel);
    // The back button keeps the size the template gave it instead of being stretched by the
    // layout.
    back->setFixedSize(back->size());
    foot->addWidget(back);
    window->addLayout(foot);
    // Labels named notice that are direct children of the dialog go below the foot, in the order
    // findChildren returns them.
    for (QLabel* notice : findChildren<QLabel*>(QStringLiteral("notice"), Qt::FindDirectChildrenOnly))
        window->addWidget(notice);
    setMinimumSize(toPixels({0, 0, 240, 160}).size());
    // The maximum is lifted so that the size grip can enlarge the window without limit.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    // The first size is bounded by the screen the parent is on, or by the dialog's own screen when
    // it has no parent.
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    fitToScreen(shown->availableGeometry());
    return true;
}

void CFullChartDlg::fitToScreen(const QRect& available) {
    // The window manager's frame around the window, before the window has one to measure.
    constexpr QSize FrameAllowance(16, 40);
    // The layout is activated first so that its size hint includes the pages just added.
    layout()->activate();
    // The hint is clipped to the screen less the frame allowance, then raised to the minimum size.
    // For example, a 900×1000 hint on a 1280×800 screen is bounded to 1264×760, which gives
    // 900×760.
    resize(layout()->sizeHint().boundedTo(available.size() - FrameAllowance).expandedTo(minimumSize()));
}

QWidget* CFullChartDlg::buildPage(int row) {
    const DetailPerson& person = persons_[static_cast<std::size_t>(row)];
    // stemNotation chooses the header of the god column and is passed to the relation picture.
    const bool classical = rows_.stemNotation;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    // Above: the hidden stems beside 納音, 胎元・命宮・身宮 and the energies.
    auto* upper = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("蔵干"), page));
    left->addWidget(textLabel(toQString(person.termDays), page, QStringLiteral("detailTermDays%1").arg(row)));
    // One row per hidden stem. The object name carries the row index, which tells the two persons'
    // tables apart and lets OnInitDialog find them by prefix.
    QTableWidget* hidden = table(page, QStringLiteral("detailHidden%1").arg(row),
                                 {QStringLiteral("柱"), QStringLiteral("蔵干"),
                                  classical ? QStringLiteral("通変星") : QStringLiteral("アルファベット星"),
                                  QStringLiteral("月の表の日数"), QStringLiteral("採用")},
                                 static_cast<int>(person.hidden.size()));
    for (std::size_t r = 0; r < person.hidden.size(); ++r) {
        const DetailHiddenRow& stem = person.hidden[r];
        const std::u16string* cells[] = {&stem.pillar, &stem.stem, &stem.god, &stem.days};
        for (std::size_t c = 0; c < std::size(cells); ++c)
            setCell(hidden, static_cast<int>(r), static_cast<int>(c), *cells[c], stem.chosen);
        // The last column shows ○ and the stem's rule for the chosen stem only; it is empty for
        // every other stem.
        setCell(hidden, static_cast<int>(r), 4, stem.chosen ? u"○ " + stem.rule : u"", stem.chosen);
    }
    hidden->verticalHeader()->hide();
    // Replaces table()'s even split: the columns size to their texts, and the last column takes
    // what is left.
    hidden->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    hidden->horizontalHeader()->setStretchLastSection(true);
    fitHeight(hidden);
    left->addWidget(hidden);
    left->addStretch();
    // The left column gets 3 parts of the width and the right column 4.
    upper->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(heading(QStringLiteral("納音"), page));
    QStringList pillarNames;
    for (const std::u16string_view name : PillarNames) pillarNames << toQString(name);
    QTableWidget* nayin = table(page, QStringLiteral("detailNayin%1").arg(row), pillarNames, 2);
    nayin->setVerticalHeaderLabels({QStringLiteral("干支"), QStringLiteral("納音")});
    for (std::size_t p = 0; p < PillarCount; ++p) {
        // An empty pillar text marks an unknown hour, which the table shows as 時刻不明 above -.
        const bool known = !person.pillars[p].empty();
        setCell(nayin, 0, static_cast<int>(p), known ? person.pillars[p] : u"時刻不明");
        setCell(nayin, 1, static_cast<int>(p), known ? person.nayin[p] : u"-");
    }
    fitHeight(nayin);
    right->addWidget(nayin);
    right->addWidget(
        textLabel(QStringLiteral("胎元　%1　　命宮　%2　　身宮　%3")
                      .arg(toQString(person.conception), toQString(person.lifePalace), toQString(person.bodyPalace)),
                  page, QStringLiteral("detailPalaces%1").arg(row)));

    right->addWidget(heading(QStringLiteral("十二運エネルギー"), page));
    // An extra 合計 column follows the pillars, at column index PillarCount.
    QTableWidget* energy =
        table(page, QStringLiteral("detailEnergy%1").arg(row), pillarNames + QStringList{QStringLiteral("合計")}, 2);
    energy->setVerticalHeaderLabels({QStringLiteral("十二運"), QStringLiteral("エネルギー")});
    for (std::size_t p = 0; p < PillarCount; ++p) {
        setCell(energy, 0, static_cast<int>(p), person.stages[p]);
        setCell(energy, 1, static_cast<int>(p), person.energies[p]);
    }
    setCell(energy, 0, PillarCount, u"年・月・日");
    // The total is the only bold cell in the energy table.
    setCell(energy, 1, PillarCount, person.energyTotal, true);
    // The total's column as wide as 年・月・日, which says what it sums; the pillars share the rest.
    energy->horizontalHeader()->setSectionResizeMode(PillarCount, QHeaderView::ResizeToContents);
    fitHeight(energy);
    right->addWidget(energy);
    // The energy rule text goes below the table and is given no object name.
    right->addWidget(textLabel(QString::fromStdU16String(energyRuleText()), page, QString()));
    right->addStretch();
    upper->addLayout(right, 4);
    layout->addLayout(upper);

    // Below: the relations in words and drawn, and the five elements.
    auto* lower = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    words->addWidget(heading(QStringLiteral("干支の関係"), page));
    QStringList relations;
    for (const std::u16string& relation : person.relations) relations << toQString(relation);
    // A chart without relations shows なし instead of an empty column.
    if (relations.isEmpty()) relations << QStringLiteral("なし");
    // One relation a line, never broken inside: the column is as wide as its longest line.
    QLabel* relationLines = textLabel(relations.join(u'\n'), page, QStringLiteral("detailRelations%1").arg(row));
    relationLines->setWordWrap(false);
    words->addWidget(relationLines);
    words->addStretch();
    // The words take the spare width, while both pictures keep their fixed sizes and stay at the
    // top.
    lower->addLayout(words, 1);
    auto* relationPicture = new DetailPicture(page, DetailPicture::Kind::Relations, person.chart, classical);
    relationPicture->setObjectName(QStringLiteral("detailRelationPicture%1").arg(row));
    lower->addWidget(relationPicture, 0, Qt::AlignTop);
    auto* elementPicture = new DetailPicture(page, DetailPicture::Kind::Elements, person.chart, classical);
    elementPicture->setObjectName(QStringLiteral("detailElementPicture%1").arg(row));
    lower->addWidget(elementPicture, 0, Qt::AlignTop);
    layout->addLayout(lower);
    // The trailing stretch keeps the blocks at the top when the page is taller than its contents.
    layout->addStretch();
    return page;
}

QWidget* CFullChartDlg::buildPairPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The heading uses each row's display name, while the picture below gets the row titles.
    layout->addWidget(
        heading(QStringLiteral("%1 と %2 の干支の関係")
                    .arg(toQString(displayName(rows_, UpperRow)), toQString(displayName(rows_, LowerRow))),
                page));
    QStringList lines;
    for (const std::u16string& line : detailPairLines(rows_)) lines << toQString(line);
    // When there are no relations between the pair, the page shows なし.
    if (lines.isEmpty()) lines << QStringLiteral("なし");
    auto* row = new QHBoxLayout;
    row->addWidget(textLabel(lines.join(u'\n'), page, QStringLiteral("detailPair")), 1, Qt::AlignTop);
    // The upper chart is the picture's first chart and the lower chart its second; both point into
    // persons_.
    auto* picture =
        new DetailPicture(page, DetailPicture::Kind::Pair, persons_[UpperRow].chart, rows_.stemNotation,
                          &persons_[LowerRow].chart, {rowTitle(rows_, UpperRow), rowTitle(rows_, LowerRow)});
    picture->setObjectName(QStringLiteral("detailPairPicture"));
    row->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

}  // namespace kazane
