// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart's records and tables in both notations, for one birth and for two. The births
// and every value are worked in tests/engine/full_chart_test.cpp:
//   A 1980-04-09 07:30  庚申己 庚辰乙 壬子癸 甲辰戊
//   B 1986-03-14        丙寅戊 辛卯甲 丁巳丙 (hour unknown)
#include <gtest/gtest.h>

#include <string>

#include "cli/full_output.h"
#include "engine/chart.h"

namespace kazane::cli {
namespace {

FullChart birthA() { return computeFullChart(computeChart(1980, 4, 9, 5)); }
FullChart birthB() { return computeFullChart(computeChart(1986, 3, 14, 0)); }

// A, day stem 壬: the hidden stems' gods 己 正官 戊 偏官 壬 比肩 庚 偏印 乙 傷官 癸 劫財; 納音 庚申 石榴木,
// 庚辰 白鑞金, 壬子 桑柘木, 甲辰 覆燈火; 胎元 辛未; 命宮 and 身宮 乙酉.
const std::string CsvA =
    "蔵干,年柱,己,正官,0,7,1\r\n"
    "蔵干,年柱,戊,偏官,8,10,0\r\n"
    "蔵干,年柱,壬,比肩,11,13,0\r\n"
    "蔵干,年柱,庚,偏印,14,,0\r\n"
    "蔵干,月柱,乙,傷官,0,9,1\r\n"
    "蔵干,月柱,癸,劫財,10,12,0\r\n"
    "蔵干,月柱,戊,偏官,13,,0\r\n"
    "蔵干,日柱,壬,比肩,0,10,0\r\n"
    "蔵干,日柱,癸,劫財,11,,1\r\n"
    "蔵干,時柱,乙,傷官,0,9,0\r\n"
    "蔵干,時柱,癸,劫財,10,12,0\r\n"
    "蔵干,時柱,戊,偏官,13,,1\r\n"
    "納音,年柱,石榴木\r\n"
    "納音,月柱,白鑞金\r\n"
    "納音,日柱,桑柘木\r\n"
    "納音,時柱,覆燈火\r\n"
    "胎元,辛未\r\n"
    "命宮,乙酉\r\n"
    "身宮,乙酉\r\n"
    "関係,三合,年柱+月柱+日柱,申辰子\r\n"
    "関係,三合,年柱+日柱+時柱,申子辰\r\n"
    "関係,半会,年柱+日柱,申子\r\n"
    "関係,半会,月柱+日柱,辰子\r\n"
    "関係,半会,日柱+時柱,子辰\r\n"
    "関係,自刑,月柱+時柱,辰辰\r\n"
    "五行,木,1,火,0,土,2,金,3,水,2\r\n"
    "五行蔵干,木,3,火,0,土,6,金,4,水,7\r\n"
    "十二運エネルギー,年柱,9,月柱,5,日柱,12,時柱,5,合計,26\r\n";

TEST(FullOutput, CsvInClassicalNotation) { EXPECT_EQ(fullChartCsv(birthA(), true), CsvA); }

// B in the grid's notation: yang stems by their element (戊 土, 丙 火, 甲 木, 庚 金, 壬 水), yin ones
// circled (乙 ㊍, 丁 ㊋, 辛 ㊎); the gods against 丁 as letters: 傷官 B, 劫財 S, 印綬 H, 偏印 G, 正財 D.
// No hour: no 時柱 record, no 命宮 or 身宮, and the hour's energy empty.
TEST(FullOutput, CsvInTheGridsNotationWithoutAnHour) {
    const std::string expected =
        "蔵干,年柱,土,B,0,7,1\r\n"
        "蔵干,年柱,火,S,8,14,0\r\n"
        "蔵干,年柱,木,H,15,,0\r\n"
        "蔵干,月柱,木,H,0,10,1\r\n"
        "蔵干,月柱,\u328D,G,11,,0\r\n"
        "蔵干,日柱,土,B,0,5,0\r\n"
        "蔵干,日柱,金,D,6,14,0\r\n"
        "蔵干,日柱,火,S,15,,1\r\n"
        "納音,年柱,炉中火\r\n"
        "納音,月柱,松柏木\r\n"
        "納音,日柱,沙中土\r\n"
        "胎元,水午\r\n"
        "関係,干合,年柱+月柱,火\u328E\r\n"
        "関係,刑,年柱+日柱,寅巳\r\n"
        "関係,害,年柱+日柱,寅巳\r\n"
        "五行,木,2,火,3,土,0,金,1,水,0\r\n"
        "五行蔵干,木,5,火,5,土,2,金,2,水,0\r\n"
        "十二運エネルギー,年柱,2,月柱,4,日柱,12,時柱,,合計,18\r\n";
    EXPECT_EQ(fullChartCsv(birthB(), false), expected);
}

// A with B beside it: A's records, then 相互 with A's pillar first (worked in the engine test).
TEST(FullOutput, CsvWithASecondPerson) {
    const FullChart a = birthA();
    const FullChart b = birthB();
    const std::string mutual =
        "相互,干合,日柱,日柱,壬丁\r\n"
        "相互,支合,年柱,日柱,申巳\r\n"
        "相互,冲,年柱,年柱,申寅\r\n"
        "相互,刑,年柱,年柱,申寅\r\n"
        "相互,刑,年柱,日柱,申巳\r\n"
        "相互,刑,日柱,月柱,子卯\r\n"
        "相互,害,月柱,月柱,辰卯\r\n"
        "相互,害,時柱,月柱,辰卯\r\n"
        "相互,破,年柱,日柱,申巳\r\n";
    EXPECT_EQ(fullChartCsv(a, true, &b), CsvA + mutual);
    // The grid's notation writes the stems of 干合 as marks: 壬 水, 丁 ㊋.
    const std::string defaultNotation = fullChartCsv(a, false, &b);
    EXPECT_NE(defaultNotation.find("相互,干合,日柱,日柱,水\u328B\r\n"), std::string::npos);
    EXPECT_EQ(defaultNotation.substr(0, 3), "蔵");  // no byte order mark
}

TEST(FullOutput, TextHasATablePerSection) {
    const FullChart a = birthA();
    const FullChart b = birthB();
    const std::string classical = fullChartText(a, true, &b);
    const char* const classicalLines[] = {
        "【蔵干】\n柱\t蔵干\t通変星\t節入りからの日数\t採用\n年柱\t己\t正官\t0～7日\t○\n",
        "年柱\t庚\t偏印\t14日～\t\n",
        "\n\n【納音】\n柱\t干支\t納音\n年柱\t庚申\t石榴木\n",
        "\n\n【胎元・命宮・身宮】\n胎元\t辛未\n命宮\t乙酉\n身宮\t乙酉\n",
        "\n\n【干支の関係】\n関係\t柱\t干支\n三合\t年柱・月柱・日柱\t申辰子\n",
        "\n\n【五行】\n\t木\t火\t土\t金\t水\n干支\t1\t0\t2\t3\t2\n蔵干を含む\t3\t0\t6\t4\t7\n",
        "\n\n【十二運エネルギー】\n柱\t十二運\tエネルギー\n年柱\t長生\t9\t\n月柱\t墓\t5\t\n日柱\t帝旺\t12\t\n時柱\t墓\t"
        "5\t（合計に含めない）\n"
        "合計\t26\t強\n",
        "\n\n【相手との関係】\n関係\t本人\t相手\t干支\n干合\t日柱\t日柱\t壬丁\n",
    };
    for (const char* line : classicalLines) EXPECT_NE(classical.find(line), std::string::npos) << line;
    EXPECT_EQ(classical.find('\r'), std::string::npos);

    const std::string grid = fullChartText(b, false);
    const char* const gridLines[] = {
        "柱\t蔵干\tアルファベット星\t節入りからの日数\t採用\n年柱\t土\tB\t0～7日\t○\n",
        "胎元\t水午\n命宮\t時刻不明\n身宮\t時刻不明\n",
        "時柱\t時刻不明\t-\t（合計に含めない）\n合計\t18\t中\n",
    };
    for (const char* line : gridLines) EXPECT_NE(grid.find(line), std::string::npos) << line;
    EXPECT_EQ(grid.find("時柱\t"), grid.find("時柱\t時刻不明"));  // the hour appears only as unknown
    EXPECT_EQ(grid.find("相手"), std::string::npos);
}

}  // namespace
}  // namespace kazane::cli
