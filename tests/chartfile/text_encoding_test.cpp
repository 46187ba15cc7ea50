// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a chart file's encoding from its first bytes, and turning the whole file into text.
#include <gtest/gtest.h>

#include "chartfile/csv_file.h"
#include "file_test_support.h"

namespace kazane {
namespace {

int detect(std::string_view bytes) {
    return CCsvFile::DetectTextEncoding(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::u16string read(std::string_view bytes, int expectedResult = 1) {
    std::u16string text = u"old";
    EXPECT_EQ(CCsvFile::ReadTextBytes(bytes, text), expectedResult);
    return text;
}

TEST(DetectTextEncoding, WeighsUtf8AgainstShiftJis) {
    struct Case {
        const char* rule;
        std::string_view sample;
        int kind;
    };
    const Case cases[] = {
        {"nothing", "", CCsvFile::NotText},
        {"ASCII only", "a,b\r\n", CCsvFile::AsciiOnly},
        {"a DEL byte", "a\x7f", CCsvFile::NotText},
        {"a byte 01", "\x01\xe5\xb1\xb1", CCsvFile::NotText},
        {"a byte 03", "abc\x03", CCsvFile::NotText},
        {"UTF-8 kanji: U 12, S 2", "\xe5\xb1\xb1\xe7\x94\xb0", CCsvFile::Utf8Text},
        {"Shift_JIS kanji", "\x8e\x52\x93\x63", CCsvFile::AnsiText},
        {"half-width kana", "\xb1\xb2\xb3", CCsvFile::AnsiText},
        {"valid in both: U 6 beats S 4", "\xc3\xa9", CCsvFile::Utf8Text},
        {"two-byte after three-byte adds 2: U 6 loses to S 7", "\xe8\x88\xbf\xc3\xb1", CCsvFile::AnsiText},
        {"a tie goes to UTF-8: U 4, S 4", "\xe3\x82\x88\x41", CCsvFile::Utf8Text},
        {"a four-byte sequence: U 6, S 4", "\xf0\x9f\x98\x80", CCsvFile::Utf8Text},
        {"a cut sequence is no UTF-8, but a whole Shift_JIS character", "\xe5\xb1", CCsvFile::AnsiText},
        {"a lead byte at the end is no Shift_JIS either", "\xe5", CCsvFile::NotText},
        {"a lead that Shift_JIS never uses", "\xeb\x40", CCsvFile::NotText},
        {"a trail byte out of range", "\x88\x3f", CCsvFile::NotText},
        {"a lone continuation byte", "a\x80", CCsvFile::NotText},
    };
    for (const Case& c : cases) EXPECT_EQ(detect(c.sample), c.kind) << c.rule;
}

TEST(ReadTextBytes, EncodingsAndLineEnds) {
    struct Case {
        const char* rule;
        std::string_view bytes;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"a zero byte means UTF-16LE", std::string_view("a\0,\0\n\0", 6), u"a,\r\n"},
        {"UTF-16LE: its BOM is skipped, an odd last byte dropped", std::string_view("\xff\xfe\x71\x5c\n\0x", 7),
         u"山\r\n"},
        {"UTF-8: its BOM is skipped", "\xef\xbb\xbf\xe5\xb1\xb1\r\n", u"山\r\n"},
        {"a second BOM belongs to the text",
         "\xef\xbb\xbf\xef\xbb\xbf"
         "a",
         u"\uFEFFa"},
        {"every LF comes with a CR; a lone CR stays", "a\nb\r\nc\rd\r\r\n", u"a\r\nb\r\nc\rd\r\r\n"},
        {"a lone low surrogate, as the writer stores it", "\xef\xbb\xbf\xed\xb0\x80,", u"\xDC00,"},
        {"malformed UTF-8 becomes U+FFFD and the text goes on",
         "\xef\xbb\xbf"
         "a\xff"
         "b\xc0\xaf"
         "c\xe0\x80\x80"
         "d\xf4\x90\x80\x80"
         "e\xe3\x81",
         u"a\uFFFDb\uFFFD\uFFFDc\uFFFD\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD\uFFFDe\uFFFD"},
        {"ASCII is read as UTF-8", "abc", u"abc"},
        {"Shift_JIS", "\x8e\x52\x93\x63\x81\x60\xb1\r\n", u"山田～ｱ\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(test::utf8(read(c.bytes)), test::utf8(c.text)) << c.rule;

    for (const std::string_view notText : {"", "a,b\x7f\r\n", "\x02"}) read(notText, 0);
}

TEST(ReadTextBytes, OnlyTheFirstThousandBytesDecide) {
    // A DEL byte after the sample does not make the file unreadable.
    const std::string ascii = std::string(1000, 'a') + "\x7f\r\n";
    EXPECT_EQ(test::utf8(read(ascii)), ascii);
    read(std::string(999, 'a') + "\x7f", 0);

    // A UTF-8 file without BOM whose 1000th byte falls inside a character: the sample ends at
    // its last line end, so that the cut character does not make it look like Shift_JIS.
    std::u16string text = u"山田" + std::u16string(594, u'x') + u"\r\n" + std::u16string(200, u'あ');
    ASSERT_NE(test::utf8(text).size() % 3, 0u);
    EXPECT_EQ(test::utf8(read(test::utf8(text))), test::utf8(text));
}

TEST(ReadTextBytes, ShiftJisLinesLongerThanOneReadingPiece) {
    // 1200 bytes of double-byte characters: the first 999-byte piece ends with half of one.
    const std::u16string line = std::u16string(600, u'漢') + u",平成,1,1,1,不明\r\n";
    EXPECT_EQ(test::utf8(read(test::cp932(line + u"b\r\n"))), test::utf8(line + u"b\r\n"));

    // A piece that does not convert ends the text; the lines before it stay. (Past the sample,
    // which would otherwise have found the file not to be text.)
    const std::string bad = "b\x85\x40,x\r\n";
    EXPECT_EQ(test::utf8(read(test::cp932(line) + bad + test::cp932(u"c\r\n"))), test::utf8(line));
}

}  // namespace
}  // namespace kazane
