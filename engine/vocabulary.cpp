// SPDX-License-Identifier: GPL-3.0-or-later
// The display tables of the chart vocabulary.
#include "engine/vocabulary.h"

namespace kazane {

// Defines the display tables that the vocabulary header declares, each indexed by the enumeration
// it names, and the era lookup. japaneseEraOfYear reads only the five Japanese rows of EraTable,
// newest first, so a year is counted in the latest era that has begun by then.
const std::array<std::u16string_view, StemCount> StemNames = {u"甲", u"乙", u"丙", u"丁", u"戊",
                                                              u"己", u"庚", u"辛", u"壬", u"癸"};

// Yin marks are the circled ideographs U+328B..U+328F.
const std::array<std::u16string_view, StemCount> StemElementMarks = {
    u"木", u"\u328D", u"火", u"\u328B", u"土", u"\u328F", u"金", u"\u328E", u"水", u"\u328C"};

// Ordered as stemElement numbers the elements, so a stem's element name is ElementNames[stem / 2].
const std::array<std::u16string_view, 5> ElementNames = {u"木", u"火", u"土", u"金", u"水"};

const std::array<std::u16string_view, BranchCount> BranchNames = {u"子", u"丑", u"寅", u"卯", u"辰", u"巳",
                                                                  u"午", u"未", u"申", u"酉", u"戌", u"亥"};

//                                          子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥
const std::array<Stem, BranchCount> MainHiddenStem = {9, 5, 0, 1, 4, 2, 3, 5, 6, 7, 4, 8};

// Indexed by TenGod; TenGodLetters below gives one letter per god in the same order.
const std::array<std::u16string_view, TenGodCount> TenGodNames = {u"比肩", u"劫財", u"食神", u"傷官", u"偏財",
                                                                  u"正財", u"偏官", u"正官", u"偏印", u"印綬"};

const std::array<std::u16string_view, TenGodCount> TenGodLetters = {u"R", u"S", u"A", u"B", u"C",
                                                                    u"D", u"E", u"F", u"G", u"H"};

const std::array<std::u16string_view, StageCount> StageNames = {u"長生", u"沐浴", u"冠帯", u"建禄", u"帝旺", u"衰",
                                                                u"病",   u"死",   u"墓",   u"絶",   u"胎",   u"養"};

// Indexed by SpecialStar, 0..15.
const std::array<std::u16string_view, SpecialStarCount> SpecialStarNames = {
    u"暗禄", u"文昌貴人", u"天乙貴人", u"羊刃", u"紅艶", u"天徳貴人", u"月徳貴人", u"華蓋",
    u"咸池", u"隔角",     u"血刃",     u"囚獄", u"劫殺", u"駅馬",     u"魁罡",     u"禄馬貴人"};

// One name per pair of pillars, so a pillar's name is found from half its place in the sixty.
const std::array<std::u16string_view, NayinCount> NayinNames = {
    u"海中金", u"炉中火", u"大林木", u"路傍土", u"剣鋒金", u"山頭火", u"澗下水", u"城頭土", u"白鑞金", u"楊柳木",
    u"井泉水", u"屋上土", u"霹靂火", u"松柏木", u"長流水", u"砂中金", u"山下火", u"平地木", u"壁上土", u"金箔金",
    u"覆燈火", u"天河水", u"大駅土", u"釵釧金", u"桑柘木", u"大渓水", u"沙中土", u"天上火", u"石榴木", u"大海水",
};

// 昭和 offers 63 years, not 64: 1989 is entered as 平成元年 or as "19" year 89.
const std::array<Era, EraCount> EraTable = {{
    {u"明治", 1868, 45},
    {u"大正", 1912, 15},
    {u"昭和", 1926, 63},
    {u"平成", 1989, 31},
    {u"令和", 2019, 99},
    {u"16", 1600, 100},
    {u"17", 1700, 100},
    {u"18", 1800, 100},
    {u"19", 1900, 100},
    {u"20", 2000, 100},
    {u"21", 2100, 100},
}};

// Base years ascend, so the first era met on this backward walk has the latest start not after the
// year. For example, 1989 skips 令和 (2019) and returns 平成 (3), 1926 returns 昭和, and 1867 finds none
// and gives −1. The century rows from FirstCenturyEra on are never looked at.
int japaneseEraOfYear(int year) {
    for (int era = FirstCenturyEra - 1; era >= 0; --era)
        if (EraTable[static_cast<std::size_t>(era)].baseYear <= year) return era;
    return -1;
}

// Index 0 is the unknown period, 1 the early 子 hour after midnight and 13 the late 子 hour before
// midnight.
const std::array<std::u16string_view, HourChoiceCount> HourChoices = {
    u"\u3000不 明",      u"午前0時～午前1時",  u"午前1時～午前3時",  u"午前3時～午前5時",  u"午前5時～午前7時",
    u"午前7時～午前9時", u"午前9時～午前11時", u"午前11時～午後1時", u"午後1時～午後3時",  u"午後3時～午後5時",
    u"午後5時～午後7時", u"午後7時～午後9時",  u"午後9時～午後11時", u"午後11時～午前0時",
};

// Index 1 covers both halves of 子. An index of 13 has no text here, which is why the header adds
// LateRatHourText.
const std::array<std::u16string_view, HourTextCount> HourTexts = {
    u"不明",         u"23:00～0:59",  u"1:00～2:59",   u"3:00～4:59",   u"5:00～6:59",
    u"7:00～8:59",   u"9:00～10:59",  u"11:00～12:59", u"13:00～14:59", u"15:00～16:59",
    u"17:00～18:59", u"19:00～20:59", u"21:00～22:59",
};

}  // namespace kazane
