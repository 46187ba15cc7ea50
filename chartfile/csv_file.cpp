// SPDX-License-Identifier: GPL-3.0-or-later
// CCsvFile: the two writers and the two readers of the chart file, over the main window's rows.
#include "chartfile/csv_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "chartfile/chart_line.h"
#include "chartfile/save_file.h"
#include "chartfile/utf8.h"

namespace kazane {
namespace {

constexpr std::size_t UpperRow = 0;
constexpr std::size_t LowerRow = 1;

// The first line of `text` from `start`, its LF included; empty when no LF follows within the
// longest line a chart file may hold.
std::u16string_view lineAt(std::u16string_view text, std::size_t start) {
    const std::u16string_view rest = text.substr(std::min(start, text.size()), CCsvFile::MaxLineLength);
    const auto end = rest.find(u'\n');
    return end == std::u16string_view::npos ? std::u16string_view{} : rest.substr(0, end + 1);
}

}  // namespace

std::u16string CCsvFile::ChartText() const {
    std::u16string text = chartLine(window_->inputs[UpperRow], window_->charts[UpperRow], window_->stemNotation);
    if (!window_->upperOnly)
        text += chartLine(window_->inputs[LowerRow], window_->charts[LowerRow], window_->stemNotation);
    return text;
}

std::u16string CCsvFile::LowerRowText() const {
    return chartLine(window_->inputs[LowerRow], window_->charts[LowerRow], window_->stemNotation);
}

int CCsvFile::WriteChart(const std::string& path) { return WriteUtf8File(path, ChartText()); }

int CCsvFile::WriteLowerRow(const std::string& path) { return WriteUtf8File(path, LowerRowText()); }

std::string CCsvFile::Utf8FileBytes(std::u16string_view text) { return "\xEF\xBB\xBF" + encodeUtf8(text); }

int CCsvFile::WriteUtf8File(const std::string& path, std::u16string_view text) {
    return saveFileWhole(path, Utf8FileBytes(text)) ? 1 : 0;
}

int CCsvFile::ReadTextFile(const std::string& path, std::u16string& text) {
    // Opened without waiting (a FIFO would wait for a writer), then taken only when it is a
    // regular file: a FIFO, a device or a socket could block a read or never end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return 0;
    }
    // The text ends at the end of the file or at the first read that fails; what lies past the
    // bytes a reading can use is never read.
    std::string bytes;
    bytes.reserve(std::min(ReadLimit, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))));
    char buffer[65536];
    while (bytes.size() < ReadLimit) {
        const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, ReadLimit - bytes.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return ReadTextBytes(bytes, text);
}

int CCsvFile::ReadChart(const std::string& path) {
    std::u16string text;
    return ReadTextFile(path, text) ? readChartText(text) : 0;
}

int CCsvFile::ReadLowerRow(const std::string& path) {
    std::u16string text;
    return ReadTextFile(path, text) ? readLowerRowText(text) : 0;
}

int CCsvFile::ReadChartBytes(std::string_view bytes) {
    std::u16string text;
    return ReadTextBytes(bytes, text) ? readChartText(text) : 0;
}

int CCsvFile::ReadLowerRowBytes(std::string_view bytes) {
    std::u16string text;
    return ReadTextBytes(bytes, text) ? readLowerRowText(text) : 0;
}

int CCsvFile::readChartText(std::u16string_view text) {
    const std::u16string_view first = lineAt(text, 0);
    if (first.empty()) return 0;
    switch (ReadRow(first, window_->inputs[UpperRow])) {
        case RowResult::Rejected: return 0;
        case RowResult::Stopped: return 1;  // a short first line: the second is not read
        case RowResult::Complete: break;
    }
    if (window_->upperOnly) return 1;
    const std::u16string_view second = lineAt(text, first.size());
    // Whatever the second line holds, the file was taken: a rejected line leaves the lower row
    // as it was, a stopped one keeps what it stored.
    if (!second.empty()) ReadRow(second, window_->inputs[LowerRow]);
    return 1;
}

int CCsvFile::readLowerRowText(std::u16string_view text) {
    const std::u16string_view first = lineAt(text, 0);
    if (first.empty()) return 0;
    return ReadRow(first, window_->inputs[LowerRow]) == RowResult::Rejected ? 0 : 1;
}

}  // namespace kazane
