// SPDX-License-Identifier: GPL-3.0-or-later
// The faces every dialog draws in, chosen once at start-up from the installed fonts:
// the display face, the symbol face and the label font (which exists only when one of the
// preferred display faces is installed). Dialogs read them through fontFaces().
#pragma once

#include <functional>
#include <optional>

#include <QFont>
#include <QString>

namespace kazane::platform {

struct FontFaces {
    QString displayFace = QStringLiteral("游明朝");
    QString symbolFace = QStringLiteral("Cascadia Code");
    bool preferredFaceFound = false;
    std::optional<QFont> labelFont;  // 11 points in the display face; only with a preferred face
};

// The display faces tried in this order; the last resort is "游明朝", taken untested.
inline constexpr const char16_t* PreferredDisplayFaces[] = {u"UD デジタル 教科書体 NP", u"UD デジタル 教科書体 NP-R",
                                                            u"游明朝 Demibold"};

// Whether a font family of exactly this name is installed (at most 31 characters compared,
// like the font description it is looked up with).
bool isFontInstalled(const QString& face);

// The choice itself, over any test of installed faces.
FontFaces chooseFontFaces(const std::function<bool(const QString&)>& isInstalled);

// Start-up: choose from the installed fonts and keep the result for the whole run.
void chooseFontFaces();

// The faces chosen at start-up; before that, the last-resort values (no label font).
const FontFaces& fontFaces();

// The Windows faces the templates and the choice name do not exist here: let Qt draw them
// with installed Japanese faces (a Mincho for the display faces, a face with ★☆♦♢♥♡ for the
// symbol faces). Call once before the first dialog is built.
void installFontSubstitutions();

}  // namespace kazane::platform
