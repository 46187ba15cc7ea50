// SPDX-License-Identifier: GPL-3.0-or-later
// CCsvFile: the chart file's writer and reader. Bound to the main window's rows for one read or
// one write; operations return 1 for success and 0 for failure. Paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records.h"

namespace kazane {

class CCsvFile {
public:
    explicit CCsvFile(ChartRows* window) : window_(window) {}
    virtual ~CCsvFile() = default;

    // Line 1 the upper row and, unless upper-only mode is set, line 2 the lower row.
    int WriteChart(const std::string& path);
    // One line, the lower row.
    int WriteLowerRow(const std::string& path);
    // Line 1 into the upper row and (unless upper-only) line 2 into the lower row.
    int ReadChart(const std::string& path);
    // Line 1 into the lower row.
    int ReadLowerRow(const std::string& path);

    // The same readings from a file's bytes already in memory.
    int ReadChartBytes(std::string_view bytes);
    int ReadLowerRowBytes(std::string_view bytes);

    // The texts the two writers hand to WriteUtf8File.
    std::u16string ChartText() const;
    std::u16string LowerRowText() const;

    // --- helpers that use no member ---

    // Removes CR, writes LF as backslash + "n", doubles double quotes, and encloses the result in
    // double quotes when it holds a comma or a double quote.
    static std::u16string EscapeCsvField(std::u16string_view text);
    // The file's bytes: the byte order mark and the text in UTF-8.
    static std::string Utf8FileBytes(std::u16string_view text);
    // Replaces the file at path with those bytes, or leaves it as it was and returns 0.
    static int WriteUtf8File(const std::string& path, std::u16string_view text);

    // Only the sample and the first two lines can change what a reading gives, so a line is at
    // most this many UTF-16 units, its CR LF included (far above any real chart file): a longer
    // first line is abnormal content, a longer second line is not read.
    static constexpr std::size_t MaxLineLength = std::size_t{1} << 20;
    // The bytes a reading looks at: a byte order mark and two lines of the longest, at three
    // bytes a unit, the most any of the encodings takes. The rest of a file is never read.
    static constexpr std::size_t ReadLimit = 3 + 2 * 3 * MaxLineLength;

    // What DetectTextEncoding finds in a sample.
    enum SampleKind { NotText = 0, AsciiOnly = 1, Utf8Text = 2, AnsiText = 3 };
    static int DetectTextEncoding(const unsigned char* bytes, std::size_t count);
    // The file as UTF-16 with CR LF line ends, as far as a reading can use it (its first
    // ReadLimit bytes, the text cut after two lines of the longest); 0 when it cannot be read as
    // text. Only a regular file is read: anything else (a FIFO, a device, a folder) gives 0 at
    // once, without waiting for a writer.
    static int ReadTextFile(const std::string& path, std::u16string& text);
    static int ReadTextBytes(std::string_view bytes, std::u16string& text);
    // The lines of a file of many persons (the person book's import), each decoded on its own in
    // the file's encoding, so that a byte that is no text in it, or a NUL or a control byte
    // (01-03, 7F) in UTF-8 or Shift_JIS, spoils its own line only (`undecodable`, its text
    // empty), wherever it is: the encoding is told from the first lines without such bytes. CR
    // LF, LF and a lone CR each end a line; the ends are left off. False when the file is no text.
    struct DecodedLine {
        std::u16string text;
        bool undecodable = false;
    };
    static bool ReadAllLines(std::string_view bytes, std::vector<DecodedLine>& lines);

    // Takes the field at `start`; returns where the next one starts, or −1 after the last.
    static std::ptrdiff_t ParseCsvField(std::u16string_view line, std::ptrdiff_t start, std::u16string& field);

    enum class RowResult { Rejected, Stopped, Complete };
    // Takes fields 1 to 6 of one line into one row.
    static RowResult ReadRow(std::u16string_view line, BirthInput& row);

private:
    static int decodeTextBytes(std::string_view bytes, std::size_t maxUnits, std::u16string& text);
    int readChartText(std::u16string_view text);
    int readLowerRowText(std::u16string_view text);

    ChartRows* window_;
};

}  // namespace kazane
