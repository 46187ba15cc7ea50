// SPDX-License-Identifier: GPL-3.0-or-later
// The page layout. Everything is measured and drawn in points (1/72 inch): the painter is scaled
// from the device's dots to points and every font's size is given for that scale, so the printer,
// the PDF file and the picture share one set of figures.
#include "print/chart_pages.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>

#include "chartfile/chart_line.h"
#include "engine/notation.h"
#include "platform/font_faces.h"
#include "platform/qt_text.h"
#include "print/detail_pictures.h"
#include "print/luck_picture.h"
#include "readings/future.h"
#include "readings/luck_reading.h"
#include "texts/birth_text.h"

namespace kazane::print {
namespace {

using platform::toQString;

constexpr double PointsPerInch = 72.0;
constexpr double MarginMillimetres = 15.0;
constexpr double MarginPoints = MarginMillimetres / 25.4 * PointsPerInch;
constexpr double Gap = 8.0;  // between the parts of a page
constexpr double CellPadding = 3.0;

// What one piece of the content needs: its height, and how to draw it at a top edge.
struct Item {
    double height = 0;
    std::function<void(QPainter&, double top)> draw;
    bool keepWithNext = false;  // a heading stays on the page of what it heads
    double blockHeight = 0;     // a reading block's heading: the whole block's, kept on one page
};

// The pages: the items of each page, in order; an item never splits, a heading never ends a
// page, a reading's block that fits on a page is not split, and an item taller than a page still
// gets a page of its own.
std::vector<std::vector<std::size_t>> paginate(const std::vector<Item>& items, double pageHeight) {
    std::vector<std::vector<std::size_t>> pages(1);
    double used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        double needed = items[i].height;
        if (items[i].keepWithNext && i + 1 < items.size()) needed += items[i + 1].height;
        if (items[i].blockHeight <= pageHeight) needed = std::max(needed, items[i].blockHeight);
        if (!pages.back().empty() && used + needed > pageHeight) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(i);
        used += items[i].height;
    }
    return pages;
}

QString rowName(const ChartRows& rows, std::size_t row) {
    const QString name = QString::fromStdU16String(rows.inputs[row].name);
    const QString position = row == 0 ? QStringLiteral("上段") : QStringLiteral("下段");
    return name.isEmpty() ? position : position + QStringLiteral("　") + name;
}

// The conventions that differ from the default, in the settings dialog's words.
QString settingsText(const ChartSettings& settings) {
    QStringList parts;
    for (const Convention& convention : Conventions)
        if (convention.scope != ConventionScope::Luck && convention.choiceOf(settings) != 0)
            parts << toQString(convention.title) + QStringLiteral("：") + toQString(chosenName(convention, settings));
    return parts.join(QStringLiteral("　"));
}

// Lays the job out for one device and one width, all in points.
class Layout {
public:
    Layout(const PrintJob& job, const QPaintDevice& device, double width)
        : job_(job),
          device_(device),
          width_(width),
          face_(platform::fontFaces().displayFace),
          text_(font(10.5)),
          small_(font(9)),
          heading_(font(12, true)),
          title_(font(15, true)),
          symbols_(font(23.0 * 96.0 / PointsPerInch, false, platform::fontFaces().symbolFace)) {
        buildItems();
    }

    const std::vector<Item>& items() const { return items_; }
    double headerHeight() const {
        double height = 2 * lineHeight(title_) + Gap;
        for (const QString& line : headerLines()) height += headerLineHeight(line);
        return height;
    }

    // The header of every page, with "page / pages" when there is more than one.
    void drawHeader(QPainter& painter, int page, int pages) const {
        double y = 0;
        painter.setFont(title_);
        painter.drawText(QRectF(0, y, width_, lineHeight(title_)), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("カザネ　四柱推命の命式"));
        painter.setFont(small_);
        const CivilDate& day = job_.printedOn;
        QString right = QStringLiteral("印刷日　%1年%2月%3日").arg(day.year).arg(day.month).arg(day.day);
        if (pages > 1) right += QStringLiteral("　%1 / %2").arg(page).arg(pages);
        painter.drawText(QRectF(0, y, width_, lineHeight(title_)), Qt::AlignRight | Qt::AlignVCenter, right);
        y += lineHeight(title_);
        painter.setFont(text_);
        for (const QString& line : headerLines()) {
            const double height = headerLineHeight(line);
            painter.drawText(QRectF(0, y, width_, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, line);
            y += height;
        }
        y += lineHeight(title_) / 2;
        painter.setPen(QPen(Qt::black, 1.0));
        painter.drawLine(QPointF(0, y), QPointF(width_, y));
    }

private:
    QFont font(double points, bool bold = false, const QString& face = {}) const {
        QFont result(face.isEmpty() ? face_ : face);
        result.setPointSizeF(points * PointsPerInch / device_.logicalDpiY());
        result.setBold(bold);
        return result;
    }
    double lineHeight(const QFont& f) const { return QFontMetricsF(f, &device_).lineSpacing(); }
    double textHeight(const QFont& f, double width, const QString& text) const {
        return QFontMetricsF(f, &device_).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }
    // A line of the header; a long one wraps.
    double headerLineHeight(const QString& line) const {
        return std::max(lineHeight(text_), textHeight(text_, width_, line));
    }
    std::vector<std::size_t> shownRows() const {
        return job_.rows.upperOnly ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, 1};
    }

    QStringList headerLines() const {
        QStringList lines;
        for (std::size_t row : shownRows()) {
            const BirthInput& input = job_.rows.inputs[row];
            lines << rowName(job_.rows, row) + QStringLiteral("　") + toQString(birthLine(input.birth));
            const QString details = toQString(detailsSummary(input.birth.details, false));
            if (!details.isEmpty()) lines << QStringLiteral("　　") + details;
        }
        QString settings = job_.rows.stemNotation ? QStringLiteral("表記：甲乙丙丁と通変星")
                                                  : QStringLiteral("表記：記号とアルファベット星");
        if (job_.rows.upperOnly) settings += QStringLiteral("　上の段のみ使用");
        lines << settings;
        const QString chartSettings = settingsText(job_.rows.settings);
        if (!chartSettings.isEmpty()) lines << chartSettings;
        return lines;
    }

    void buildItems() {
        for (std::size_t row : shownRows()) addChart(row);
        if (job_.explain)
            for (std::size_t row : shownRows()) addExplanation(row);
        if (job_.reading) addReading(*job_.reading);
    }

    // 根拠: the row's paragraphs, as kazane-chart why writes them.
    void addExplanation(std::size_t row) {
        const ChartExplanation& explanation = job_.explanations[row];
        if (explanation.cells.empty()) return;
        addText(heading_, rowName(job_.rows, row) + QStringLiteral("　命式の根拠"), Gap);
        for (const CellExplanation& cell : explanation.cells) {
            QString text = u'【' + QString::fromStdU16String(cell.heading) + u'】';
            for (const std::u16string& line : cell.lines) text += u'\n' + QString::fromStdU16String(line);
            addText(small_, text, Gap / 2, false);
        }
    }

    // A paragraph; a heading is kept on the page of the item after it.
    void addText(const QFont& f, const QString& text, double before = 0, bool heading = true) {
        const double height = before + textHeight(f, width_, text);
        items_.push_back({height,
                          [this, f, text, before](QPainter& painter, double top) {
                              painter.setFont(f);
                              painter.drawText(QRectF(0, top + before, width_, 1e6), Qt::TextWordWrap, text);
                          },
                          heading});
    }

    // One person's chart: its title, then the grid of 基本欄, stars, stages and special stars by
    // pillar, in the notation of the window.
    void addChart(std::size_t row) {
        addText(heading_, rowName(job_.rows, row), Gap);
        const bool classical = job_.rows.stemNotation;
        const ChartCells cells = chartCells(job_.rows.charts[row], job_.rows.inputs[row].birth.hourIndex, classical);
        std::vector<QStringList> table = {{QString()}};
        for (const std::u16string_view heading : gridHeadings(classical)) table[0] << toQString(heading);
        // The stars' column takes what the others leave; the headings of the ten gods and the
        // stages stay on one line, also on the narrower B5.
        const auto oneLine = [this, &table](double share, qsizetype column) {
            return std::max(
                share,
                (QFontMetricsF(text_, &device_).horizontalAdvance(table[0][column]) + 2 * CellPadding + 2) / width_);
        };
        const double godsShare = oneLine(0.19, 2);
        const double stageShare = oneLine(0.09, 3);
        const double starShare = 1.0 - 0.07 - 0.12 - godsShare - stageShare;
        for (std::size_t pillar = 0; pillar < PillarCount; ++pillar)
            table.push_back(
                {toQString(PillarNames[static_cast<std::size_t>(pillar)]),
                 QString::fromStdU16String(cells.basic[pillar]), QString::fromStdU16String(cells.gods[pillar]),
                 QString::fromStdU16String(cells.stages[pillar]), starCell(cells.stars[pillar], starShare * width_)});
        addTable(table, {0.07, 0.12, godsShare, stageShare, starShare});
        // The notices under the chart, as the window shows them.
        const std::u16string& notices = job_.rows.notices[row];
        if (!notices.empty()) addText(small_, toQString(notices), 0, false);
    }

    // A star cell's lines break only between stars: as many stars a line as its width takes.
    QString starCell(const std::u16string& cell, double width) const {
        const QStringList stars =
            QString::fromStdU16String(cell).split(QRegularExpression(QStringLiteral("[,\\n]\\s*")), Qt::SkipEmptyParts);
        const QFontMetricsF metrics(text_, &device_);
        QStringList lines;
        for (const QString& star : stars) {
            const QString name = star.trimmed();
            if (!lines.isEmpty() &&
                metrics.horizontalAdvance(lines.back() + QStringLiteral(", ") + name) <= width - 2 * CellPadding)
                lines.back() += QStringLiteral(", ") + name;
            else
                lines << name;
        }
        return lines.join(QLatin1Char('\n'));
    }

    // A ruled grid; every row as tall as its tallest cell, cells wrap within their columns.
    void addTable(const std::vector<QStringList>& table, const std::vector<double>& shares) {
        std::vector<double> widths;
        for (double share : shares) widths.push_back(share * width_);
        std::vector<double> heights;
        for (const QStringList& cells : table) {
            double height = lineHeight(text_);
            for (qsizetype c = 0; c < cells.size(); ++c)
                height = std::max(height,
                                  textHeight(text_, widths[static_cast<std::size_t>(c)] - 2 * CellPadding, cells[c]));
            heights.push_back(height + 2 * CellPadding);
        }
        double total = 0;
        for (double height : heights) total += height;
        items_.push_back({total + Gap / 2, [this, table, widths, heights](QPainter& painter, double top) {
                              painter.setFont(text_);
                              painter.setPen(QPen(Qt::black, 0.6));
                              double y = top;
                              for (std::size_t r = 0; r < table.size(); ++r) {
                                  double x = 0;
                                  for (std::size_t c = 0; c < widths.size(); ++c) {
                                      const QRectF cell(x, y, widths[c], heights[r]);
                                      painter.drawRect(cell);
                                      painter.drawText(
                                          cell.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding),
                                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                          table[r].value(static_cast<qsizetype>(c)));
                                      x += widths[c];
                                  }
                                  y += heights[r];
                              }
                          }});
    }

    void addReading(const ReadingSheet& sheet) {
        addText(title_, toQString(sheet.title), 2 * Gap);
        for (const SheetBlock& block : sheet.blocks) {
            const std::size_t heading = items_.size();
            addText(heading_, toQString(block.heading), Gap);
            for (std::size_t i = 0; i < block.lines.size(); ++i) {
                if (block.luckTimeline && block.luckTimeline->afterLines == i) addLuckPicture(*block.luckTimeline);
                addLine(toQString(block.lines[i].label), toQString(block.lines[i].text));
            }
            if (block.luckTimeline && block.luckTimeline->afterLines >= block.lines.size())
                addLuckPicture(*block.luckTimeline);
            if (!block.pictures.empty()) addPictures(block);
            if (block.detailPictures) addDetailPictures(*block.detailPictures);
            for (std::size_t i = heading; i < items_.size(); ++i) items_[heading].blockHeight += items_[i].height;
        }
    }

    // Lines of `text` too wide for `width` broken where a full-width space parts its items
    // ("木（印）3　火（比劫）0"), so that no item is broken inside; an item wider than a line on
    // its own is left to the word wrap.
    QString brokenAtSpaces(const QFont& f, double width, const QString& text) const {
        const QFontMetricsF metrics(f, &device_);
        const double room = width - 1;  // what the word wrap takes for a line that fits
        QStringList lines;
        for (const QString& line : text.split(u'\n')) {
            if (metrics.horizontalAdvance(line) <= room) {
                lines << line;
                continue;
            }
            QString current;
            for (const QString& item : line.split(u'\u3000')) {
                const QString joined = current.isEmpty() ? item : current + u'\u3000' + item;
                if (!current.isEmpty() && metrics.horizontalAdvance(joined) > room) {
                    lines << current;
                    current = item;
                } else {
                    current = joined;
                }
            }
            lines << current;
        }
        return lines.join(u'\n');
    }

    // A label on the left, its text wrapped on the right.
    void addLine(const QString& label, const QString& wholeText) {
        const double labelWidth = 0.3 * width_;
        const double textWidth = width_ - labelWidth;
        const QString text = brokenAtSpaces(text_, textWidth, wholeText);
        const double height =
            std::max(textHeight(small_, labelWidth - CellPadding, label), textHeight(text_, textWidth, text)) + 2;
        items_.push_back({height, [this, label, text, labelWidth, textWidth](QPainter& painter, double top) {
                              painter.setFont(small_);
                              painter.drawText(QRectF(0, top, labelWidth - CellPadding, 1e6), Qt::TextWordWrap, label);
                              painter.setFont(text_);
                              painter.drawText(QRectF(labelWidth, top, textWidth, 1e6), Qt::TextWordWrap, text);
                          }});
    }

    // The luck reading's timeline, as wide as the page.
    void addLuckPicture(const SheetLuckTimeline& timeline) {
        if (!timeline.person) return;
        items_.push_back({LuckPictureHeight + Gap, [this, timeline](QPainter& painter, double top) {
                              paintLuckPicture(painter,
                                               QRect(0, static_cast<int>(top + Gap / 2), static_cast<int>(width_),
                                                     LuckPictureHeight),
                                               *timeline.person, timeline.todayAge, {font(9.5), font(8)}, Qt::white);
                          }});
    }

    // The full chart's pictures: a person's side by side, the relations on the left, the elements on
    // the right; the pair's on the left.
    void addDetailPictures(const SheetDetailPictures& pictures) {
        if (pictures.partner) {
            const double pairWidth = 0.5 * width_;
            const double pairHeight = pairWidth * PairPictureSize.height() / PairPictureSize.width();
            const bool classical = job_.rows.stemNotation;
            items_.push_back(
                {pairHeight + Gap, [this, pictures, pairWidth, pairHeight, classical](QPainter& painter, double top) {
                     painter.save();
                     painter.setFont(text_);
                     paintPairPicture(painter, QRectF(0, top, pairWidth, pairHeight), pictures.chart, *pictures.partner,
                                      classical, pictures.titles[0], pictures.titles[1]);
                     painter.restore();
                 }});
            return;
        }
        const FullChart& chart = pictures.chart;
        const double half = width_ / 2;
        const double height = std::max(half * RelationPictureSize.height() / RelationPictureSize.width(),
                                       half * ElementPictureSize.height() / ElementPictureSize.width());
        const bool classical = job_.rows.stemNotation;
        items_.push_back({height + Gap, [this, chart, half, height, classical](QPainter& painter, double top) {
                              painter.save();
                              painter.setFont(text_);
                              paintRelationPicture(painter, QRectF(0, top, half, height), chart, classical);
                              painter.setFont(text_);
                              paintElementPicture(painter, QRectF(half, top, half, height), chart);
                              painter.restore();
                          }});
    }

    // The yearly pictures: a row of column labels, then a row of framed pictures for each person.
    // A picture is the dialog's, drawn as text in the symbol face.
    void addPictures(const SheetBlock& block) {
        const double labelWidth = 0.22 * width_;
        const double columnWidth =
            (width_ - labelWidth) / static_cast<double>(std::max<std::size_t>(1, block.columnLabels.size()));
        double labelsHeight = 0;
        for (const std::u16string& label : block.columnLabels)
            labelsHeight = std::max(labelsHeight, textHeight(small_, columnWidth, toQString(label)));
        constexpr double PictureHeight = 84.0;
        const double height = labelsHeight + CellPadding + static_cast<double>(block.pictures.size()) * PictureHeight;
        items_.push_back(
            {height + Gap, [this, block, labelWidth, columnWidth, labelsHeight](QPainter& painter, double top) {
                 painter.setFont(small_);
                 for (std::size_t c = 0; c < block.columnLabels.size(); ++c)
                     painter.drawText(
                         QRectF(labelWidth + static_cast<double>(c) * columnWidth, top, columnWidth, labelsHeight),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, toQString(block.columnLabels[c]));
                 double y = top + labelsHeight + CellPadding;
                 painter.setPen(QPen(Qt::black, 0.6));
                 for (const SheetPictureRow& row : block.pictures) {
                     painter.setFont(text_);
                     painter.drawText(QRectF(0, y, labelWidth, PictureHeight),
                                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, toQString(row.label));
                     for (std::size_t c = 0; c < row.codes.size(); ++c) {
                         const QRectF frame(labelWidth + static_cast<double>(c) * columnWidth + 2, y + 2,
                                            columnWidth - 4, PictureHeight - 4);
                         painter.drawRect(frame);
                         drawPicture(painter, row.codes[c], frame);
                     }
                     y += PictureHeight;
                 }
             }});
    }

    // The pictures of the dialog reach past its frames; here every picture of the table, in the
    // dialog's pixels, is fitted into the printed frame at one scale, the same for all.
    static QRectF pictureExtent(const QFont& symbols, const QPaintDevice& device) {
        const QFontMetricsF metrics(symbols, &device);
        QRectF extent;
        for (const auto& row : YearlySymbolTable)
            for (const YearSymbolCode code : row)
                for (const PlacedSymbol& symbol : yearSymbolPicture(code))
                    extent |= QRectF(QPointF(symbol.x, symbol.y), metrics.size(0, toQString(symbol.symbol)));
        return extent;
    }

    void drawPicture(QPainter& painter, YearSymbolCode code, const QRectF& frame) const {
        const QRectF inside = frame.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding);
        const double scale =
            std::min(inside.width() / pictureExtent_.width(), inside.height() / pictureExtent_.height());
        painter.save();
        painter.translate(inside.center().x() - pictureExtent_.center().x() * scale,
                          inside.center().y() - pictureExtent_.center().y() * scale);
        painter.scale(scale, scale);
        painter.setFont(symbols_);
        for (const PlacedSymbol& symbol : yearSymbolPicture(code))
            painter.drawText(QRectF(symbol.x, symbol.y, 1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             toQString(symbol.symbol));
        painter.restore();
    }

    const PrintJob& job_;
    const QPaintDevice& device_;
    double width_;
    QString face_;
    QFont text_, small_, heading_, title_, symbols_;
    QRectF pictureExtent_ = pictureExtent(symbols_, device_);
    std::vector<Item> items_;
};

double pointsPerDot(const QPaintDevice& device) { return PointsPerInch / device.logicalDpiX(); }

}  // namespace

int paintPagesOn(QPaintDevice& device, const PrintJob& job, const std::function<void()>& newPage) {
    const double scale = 1.0 / pointsPerDot(device);
    const double width = device.width() / scale;
    const double height = device.height() / scale;
    const Layout layout(job, device, width);
    const auto pages = paginate(layout.items(), height - layout.headerHeight());
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) newPage();
        layout.drawHeader(painter, static_cast<int>(page) + 1, static_cast<int>(pages.size()));
        double top = layout.headerHeight();
        for (std::size_t item : pages[page]) {
            layout.items()[item].draw(painter, top);
            top += layout.items()[item].height;
        }
    }
    return static_cast<int>(pages.size());
}

int paintPages(QPagedPaintDevice& device, const PrintJob& job) {
    return paintPagesOn(device, job, [&device] { device.newPage(); });
}

QPageSize pageSize(Paper paper) { return QPageSize(paper == Paper::B5 ? QPageSize::JisB5 : QPageSize::A4); }

QPageLayout pageLayout(Paper paper) {
    return QPageLayout(pageSize(paper), QPageLayout::Portrait,
                       QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                       QPageLayout::Millimeter);
}

QImage contentImage(const PrintJob& job, qreal devicePixelRatio) {
    const int dotsPerMeter = qRound(PointsPerInch / 0.0254);  // one logical pixel a point
    const auto prepare = [&](QImage& image) {
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.setDevicePixelRatio(devicePixelRatio);
    };
    QImage probe(1, 1, QImage::Format_ARGB32);
    prepare(probe);
    const double width = pageSize(Paper::A4).size(QPageSize::Point).width() - 2 * MarginPoints;
    const Layout layout(job, probe, width);
    double height = layout.headerHeight();
    for (const Item& item : layout.items()) height += item.height;
    QImage image(QSize(qCeil((width + 2 * MarginPoints) * devicePixelRatio),
                       qCeil((height + 2 * MarginPoints) * devicePixelRatio)),
                 QImage::Format_ARGB32);
    prepare(image);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(MarginPoints, MarginPoints);
    layout.drawHeader(painter, 1, 1);
    double top = layout.headerHeight();
    for (const Item& item : layout.items()) {
        item.draw(painter, top);
        top += item.height;
    }
    return image;
}

}  // namespace kazane::print
