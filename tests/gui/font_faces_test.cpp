// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the display face, the symbol face and the label font over a given set of
// installed faces, and the exact-name test against the fonts of this machine.
#include <set>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/font_faces.h"

using namespace Qt::StringLiterals;

namespace kazane::platform {
namespace {

struct Case {
    const char* rule;
    std::set<QString> installed;
    QString displayFace;
    bool preferredFaceFound;
    QString symbolFace;
};

const Case cases[] = {
    {"the first preferred face wins over the others",
     {u"UD デジタル 教科書体 NP"_s, u"UD デジタル 教科書体 NP-R"_s, u"游明朝 Demibold"_s, u"Segoe UI"_s},
     u"UD デジタル 教科書体 NP"_s,
     true,
     u"Segoe UI"_s},
    {"the second preferred face when the first is missing",
     {u"UD デジタル 教科書体 NP-R"_s, u"游明朝 Demibold"_s},
     u"UD デジタル 教科書体 NP-R"_s,
     true,
     u"Cascadia Code"_s},
    {"only 游明朝 Demibold installed", {u"游明朝 Demibold"_s}, u"游明朝 Demibold"_s, true, u"Cascadia Code"_s},
    {"none installed: 游明朝 untested, no label font", {u"Segoe UI"_s}, u"游明朝"_s, false, u"Segoe UI"_s},
    {"游明朝 itself is not a preferred face", {u"游明朝"_s}, u"游明朝"_s, false, u"Cascadia Code"_s},
    {"Cascadia Code is taken untested", {u"Cascadia Code"_s}, u"游明朝"_s, false, u"Cascadia Code"_s},
};

TEST(FontFaces, ChoiceFollowsTheInstalledFaces) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const FontFaces faces = chooseFontFaces([&](const QString& face) { return c.installed.count(face) > 0; });
        EXPECT_EQ(faces.displayFace, c.displayFace);
        EXPECT_EQ(faces.preferredFaceFound, c.preferredFaceFound);
        EXPECT_EQ(faces.symbolFace, c.symbolFace);
        ASSERT_EQ(faces.labelFont.has_value(), c.preferredFaceFound);
        if (faces.labelFont) {
            EXPECT_EQ(faces.labelFont->family(), c.displayFace);
            EXPECT_DOUBLE_EQ(faces.labelFont->pointSizeF(), 11.0);
        }
    }
}

TEST(FontFaces, InstalledMeansAFamilyOfExactlyThatName) {
    EXPECT_TRUE(isFontInstalled(u"DejaVu Sans"_s));
    EXPECT_FALSE(isFontInstalled(u"DejaVu"_s));             // a prefix is not the family
    EXPECT_FALSE(isFontInstalled(u"DejaVu Sans Extra"_s));  // nor a longer name
    EXPECT_FALSE(isFontInstalled(u"游明朝"_s));             // a substituted face is not installed
}

TEST(FontFaces, WindowsFacesDrawWithInstalledJapaneseFonts) {
    for (const QString& face : {u"游明朝"_s, u"MS UI Gothic"_s, u"Segoe UI"_s}) {
        const QFontInfo info{QFont(face)};
        EXPECT_NE(info.family(), face) << face.toStdString();
        EXPECT_TRUE(isFontInstalled(info.family())) << info.family().toStdString();
    }
    // The symbol faces must have the symbols of the yearly pictures.
    const QFontMetricsF symbols{QFont(u"Segoe UI"_s)};
    for (const QChar symbol : u"★☆♦♢♥♡"_s) EXPECT_TRUE(symbols.inFont(symbol)) << int(symbol.unicode());
}

}  // namespace
}  // namespace kazane::platform
