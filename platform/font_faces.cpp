// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the display face, the symbol face and the label font, and the substitutions
// that let the Windows face names draw with the Japanese fonts installed here.
#include "platform/font_faces.h"

#include <algorithm>

#include <QFontDatabase>
#include <QStringList>

#include "platform/fonts.h"

namespace kazane::platform {
namespace {

FontFaces& chosenFaces() {
    static FontFaces faces;
    return faces;
}

constexpr int LabelFontTenths = 110;
constexpr qsizetype FaceNameLimit = 31;  // the face field of a font description holds 31 characters

}  // namespace

bool isFontInstalled(const QString& face) {
    const QString wanted = face.left(FaceNameLimit);
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&](const QString& family) { return family.left(FaceNameLimit) == wanted; });
}

FontFaces chooseFontFaces(const std::function<bool(const QString&)>& isInstalled) {
    FontFaces faces;
    faces.preferredFaceFound = false;
    for (const char16_t* candidate : PreferredDisplayFaces) {
        const QString face = QString::fromUtf16(candidate);
        if (isInstalled(face)) {
            faces.displayFace = face;
            faces.preferredFaceFound = true;
            break;
        }
    }
    if (!faces.preferredFaceFound) faces.displayFace = QStringLiteral("游明朝");

    faces.symbolFace =
        isInstalled(QStringLiteral("Segoe UI")) ? QStringLiteral("Segoe UI") : QStringLiteral("Cascadia Code");
    if (faces.preferredFaceFound) faces.labelFont = pointFont(LabelFontTenths, faces.displayFace);
    return faces;
}

void chooseFontFaces() { chosenFaces() = chooseFontFaces(isFontInstalled); }

const FontFaces& fontFaces() { return chosenFaces(); }

void installFontSubstitutions() {
    // Installed faces first; Qt takes the first of each list that exists.
    const QStringList mincho = {QStringLiteral("IPAexMincho"), QStringLiteral("Noto Serif CJK JP"),
                                QStringLiteral("IPAex明朝")};
    const QStringList gothic = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAexGothic")};
    // ★☆♦♢♥♡ first, then Japanese for everything else the symbol font draws.
    const QStringList symbols = {QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola"),
                                 QStringLiteral("Noto Sans CJK JP")};
    for (const char16_t* face : PreferredDisplayFaces) QFont::insertSubstitutions(QString::fromUtf16(face), mincho);
    QFont::insertSubstitutions(QStringLiteral("游明朝"), mincho);
    QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), gothic);
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), symbols);
    QFont::insertSubstitutions(QStringLiteral("Cascadia Code"), symbols);
}

}  // namespace kazane::platform
