// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's template.
#include "resources/about_template.h"

#include "kazane_version.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;

// The icon has id −1 because nothing addresses it. KAZANE_VERSION must expand to a string literal,
// since it is joined to the u"" literal at compile time.
const ControlTemplate Controls[] = {
    {-1, Icon, {14, 14, 21, 20}},
    {IdcAboutVersion, Static, {42, 14, 114, 8}, u"カザネ Version " KAZANE_VERSION},
    {IdcAboutCopyright, Static, {42, 29, 114, 8}, u"四柱推命の図式と鑑定"},
    {IdcAboutLicence, Static, {42, 38, 114, 8}, u"GPL-3.0-or-later のもとで配布"},
    {platform::IdOk, DefPushButton, {123, 47, 40, 14}, u"OK"},
};

}  // namespace

// Id 100, as the header names it. The OK button's rectangle reaches 163 across and 61 down, inside
// the 170 by 68 given here.
const platform::DialogTemplate AboutTemplate = {100, u"カザネのバージョン情報", 170, 68, 90, u"MS UI Gothic", Controls};

}  // namespace kazane::resources
