// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog base class: a QDialog built from a dialog template, with the hooks of a
// template dialog (OnInitDialog, DoDataExchange, OnOK, OnCancel). Enter runs the command of
// the default button 1 (OnOK), Esc, button 2 and the close box run OnCancel.
#pragma once

#include <initializer_list>

#include <QDialog>
#include <QHash>

#include "platform/data_exchange.h"
#include "platform/dialog_template.h"
#include "platform/dialog_units.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kazane::platform {

class Dialog : public QDialog {
    Q_OBJECT

public:
    // Builds every control of the template at once; OnInitDialog runs when the dialog is
    // first shown (DoModal, show or exec).
    explicit Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Shows the dialog modally; returns the code given to EndDialog (IdOk, IdCancel …).
    int DoModal();
    // Ends the dialog with `result`.
    void EndDialog(int result);

    // true: controls → members (validating); false: members → controls. Returns false when
    // a binding failed (the user has been told and the control has the focus).
    bool UpdateData(bool saveAndValidate = true);

    // The control with this id, or nullptr.
    QWidget* control(int id) const;
    template <class Widget>
    Widget* controlAs(int id) const {
        return qobject_cast<Widget*>(control(id));
    }
    QLabel* label(int id) const;
    QLineEdit* edit(int id) const;
    QComboBox* comboBox(int id) const;
    QListWidget* listBox(int id) const;
    QPushButton* button(int id) const;
    QCheckBox* checkBox(int id) const;

    // Gives `font` to every listed control (ids without a control are skipped).
    void setControlsFont(std::initializer_list<int> ids, const QFont& font);
    void showControl(int id, bool visible);
    void enableControl(int id, bool enabled);

    // A template rectangle in pixels, in the dialog units of this dialog's font.
    QRect toPixels(const DialogRect& rect) const { return units_.toPixels(rect); }

    void setVisible(bool visible) override;
    void accept() override;  // the default button and Enter: OnOK
    void reject() override;  // button 2, Esc and the close box: OnCancel

protected:
    // Runs once, before the dialog is first shown. The base copies the members to the
    // controls; a dialog calls it first, then fills its controls. The result is kept for the
    // template's convention (true: the framework sets the focus).
    virtual bool OnInitDialog();
    // Lists the bindings of members and controls; called by UpdateData.
    virtual void DoDataExchange(DataExchange& exchange);
    // Base: UpdateData(true), then EndDialog(IdOk) when it succeeded.
    virtual void OnOK();
    // Base: EndDialog(IdCancel).
    virtual void OnCancel();

    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void fitListBoxes();

    const DialogTemplate& template_;
    DialogUnits units_;
    QHash<int, QWidget*> controls_;
    bool initialised_ = false;
};

}  // namespace kazane::platform
