// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog templates as data: every dialog of the program is one constant table of controls,
// placed in dialog units, that the builder (dialog.h) turns into widgets.
#pragma once

#include <span>
#include <string_view>

namespace kazane::platform {

enum class ControlKind {
    Static,         // one or more lines of text (QLabel)
    GroupBox,       // a frame with a caption, drawn behind the controls it surrounds
    Edit,           // one-line edit (QLineEdit)
    ComboList,      // drop-down list: the user picks, never types (QComboBox)
    ListBox,        // QListWidget, one selection
    PushButton,     // QPushButton
    DefPushButton,  // the default push button: Enter runs its command
    CheckBox,       // two-state check box that toggles itself
    Icon,           // the program's icon, 32 × 32 pixels from its rectangle's top-left corner
    Frame,          // an empty frame a dialog draws into (pictures, symbols)
};

// Style flags of a control, or-ed together.
namespace Style {
inline constexpr unsigned None = 0;
inline constexpr unsigned Centered = 1u << 0;        // text centred (static, edit)
inline constexpr unsigned RightAligned = 1u << 1;    // text right-aligned (static, edit)
inline constexpr unsigned Hidden = 1u << 2;          // created invisible
inline constexpr unsigned Disabled = 1u << 3;        // created greyed
inline constexpr unsigned SunkenFrame = 1u << 4;     // sunken border (static, frame)
inline constexpr unsigned BlackFrame = 1u << 5;      // thin black border (frame)
inline constexpr unsigned AutoHScroll = 1u << 6;     // edit scrolls horizontally (the default for QLineEdit)
inline constexpr unsigned ReadOnly = 1u << 7;        // edit
inline constexpr unsigned VScroll = 1u << 9;         // list box: vertical scroll bar when needed
inline constexpr unsigned WordWrap = 1u << 10;       // static: break long lines at words
inline constexpr unsigned Notify = 1u << 11;         // list box: reports selection changes (always on here)
inline constexpr unsigned VCentered = 1u << 12;      // static: text centred vertically
inline constexpr unsigned BreakAtSpaces = 1u << 13;  // static: lines break only at spaces
inline constexpr unsigned ShrinkToFit = 1u << 14;    // static: the font shrinks (to 7 points) until the lines fit
inline constexpr unsigned EndEllipsis = 1u << 15;    // static: a line too wide ends in "…", the text is the tooltip
}  // namespace Style

// x, y, width, height in dialog units.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id;  // control id; -1 for a label nothing refers to
    ControlKind kind;
    DialogRect rect;
    std::u16string_view text = {};  // caption or initial text
    unsigned style = Style::None;
    // Initial entries of a combo or list box, in order.
    std::span<const std::u16string_view> items = {};
};

namespace DialogStyle {
inline constexpr unsigned None = 0;
inline constexpr unsigned MinimizeBox = 1u << 0;
}  // namespace DialogStyle

struct DialogTemplate {
    int id;  // resource number, e.g. 102
    std::u16string_view caption;
    int width;  // client area in dialog units
    int height;
    int fontTenths;  // the dialog font: size in tenths of a point, and face
    std::u16string_view fontFace;
    std::span<const ControlTemplate> controls;
    unsigned style = DialogStyle::None;
};

// The result codes a dialog ends with, and the ids of its standard buttons.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

}  // namespace kazane::platform
