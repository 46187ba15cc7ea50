// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the chart file on disk: the input is written to a real file and opened through the
// path, as the open commands open it; then the rows are saved over an old file (a plain file, one
// with a second name, one reached through a symbolic link, or none) with a file-size limit
// injected now and then, as a full disk would fail a save. A save that reports success must have
// written exactly the chart file of the rows, which reads back to them; a save that fails must
// leave the old file byte for byte and no temporary file beside it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "chartfile/csv_file.h"
#include "engine/calendar.h"
#include "engine/chart.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace kazane;
using fuzz::require;
using fuzz::sameInputs;
using fuzz::savedName;

bool sameRows(const ChartRows& a, const ChartRows& b) {
    return sameInputs(a.inputs[0], b.inputs[0]) && sameInputs(a.inputs[1], b.inputs[1]);
}

// The folder of this run's files, made once and removed at exit.
const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kazane-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch(), ignored);
        });
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::string path(const char* name) { return (scratch() / name).string(); }

void writeFile(const std::string& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The bytes of a file; `exists` false when there is none.
std::string fileBytes(const std::string& file, bool& exists) {
    std::ifstream in(file, std::ios::binary);
    exists = in.is_open();
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void removeAll() {
    for (const auto& entry : std::filesystem::directory_iterator(scratch())) std::filesystem::remove(entry.path());
}

std::size_t entryCount() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(scratch()), {}));
}

// A choice the fuzzer can steer without cutting into the file's own bytes.
std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

enum class OldFile { None, Plain, HardLinked, BehindSymlink };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::uint64_t choice = hashOf(bytes);
    removeAll();

    // Opened through its path, the file reads as its bytes do.
    const std::string input = path("input.csv");
    writeFile(input, bytes);
    ChartRows fromPath, fromBytes;
    fromPath.upperOnly = fromBytes.upperOnly = (choice & 1) != 0;
    const int result = CCsvFile(&fromPath).ReadChart(input);
    require(result == CCsvFile(&fromBytes).ReadChartBytes(bytes));
    require(sameRows(fromPath, fromBytes));
    ChartRows lowerFromPath, lowerFromBytes;
    require(CCsvFile(&lowerFromPath).ReadLowerRow(input) == CCsvFile(&lowerFromBytes).ReadLowerRowBytes(bytes));
    require(sameRows(lowerFromPath, lowerFromBytes));

    // The rows as the window holds them after the open, saved over an old file whose bytes are
    // the input's.
    ChartRows rows = fromPath;
    for (BirthInput& row : rows.inputs) clampDayToMonth(row.birth);
    for (std::size_t r = 0; r < 2; ++r) rows.charts[r] = computeChart(rows.inputs[r].birth);
    rows.stemNotation = (choice & 2) != 0;
    const bool lowerOnly = (choice & 4) != 0;
    const std::string expected =
        CCsvFile::Utf8FileBytes(lowerOnly ? CCsvFile(&rows).LowerRowText() : CCsvFile(&rows).ChartText());

    const auto old = static_cast<OldFile>((choice >> 3) % 4);
    const std::string target = path("chart.csv"), link = path("link.csv");
    if (old != OldFile::None) writeFile(target, bytes);
    if (old == OldFile::HardLinked) std::filesystem::create_hard_link(target, link);
    if (old == OldFile::BehindSymlink) std::filesystem::create_symlink("chart.csv", link);
    const std::size_t entriesBefore = entryCount();

    // Half of the saves meet a file-size limit somewhere below, at or just above what they write.
    const bool limited = (choice >> 5) % 2 == 1;
    const rlim_t limit = static_cast<rlim_t>((choice >> 6) % (expected.size() + 16));
    struct rlimit saved {};
    require(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    if (limited) {
        struct rlimit small = saved;
        small.rlim_cur = limit;
        require(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    const std::string savePath = old == OldFile::BehindSymlink ? link : target;
    CCsvFile file(&rows);
    const int written = lowerOnly ? file.WriteLowerRow(savePath) : file.WriteChart(savePath);
    if (limited) require(::setrlimit(RLIMIT_FSIZE, &saved) == 0);

    bool exists = false;
    const std::string after = fileBytes(target, exists);
    // A save fails exactly when the limit leaves no room for the new file.
    require(written == ((limited && limit < expected.size()) ? 0 : 1));
    if (written == 1) {
        require(exists && after == expected);
        if (old == OldFile::HardLinked) require(fileBytes(link, exists) == expected);
        ChartRows again;
        require(CCsvFile(&again).ReadLowerRow(savePath) == 1);
        BirthInput first = rows.inputs[lowerOnly ? 1 : 0];
        first.name = savedName(first.name);
        require(sameInputs(again.inputs[1], first));
    } else {
        // The old file, every one of its names, and nothing else beside them.
        require(old == OldFile::None ? !exists : exists && after == bytes);
        if (old == OldFile::HardLinked) require(fileBytes(link, exists) == bytes);
    }
    require(entryCount() == entriesBefore + (old == OldFile::None && written == 1 ? 1 : 0));
    return 0;
}
