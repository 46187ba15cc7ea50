// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of persons through the chart-file line.
#include "book/book_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "chartfile/csv_file.h"
#include "chartfile/save_file.h"

namespace kazane {
namespace {

// An import reads the whole file into memory: a file larger than this is no chart file.
constexpr std::size_t MaxImportBytes = std::size_t{512} << 20;

bool readWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > MaxImportBytes) {
        ::close(fd);
        return false;
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));  // read once, not copied as it grows
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ok = false;
        if (count <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > MaxImportBytes) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

ImportReport importChartFile(PersonBook& book, const std::string& path) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return {};
    return importChartBytes(book, bytes);
}

ImportReport importChartBytes(PersonBook& book, std::string_view bytes) {
    ImportReport report;
    std::vector<CCsvFile::DecodedLine> lines;
    if (!CCsvFile::ReadAllLines(bytes, lines)) return report;
    report.fileRead = true;
    book.inOneChange([&] {
        report.backup = book.backup(static_cast<long long>(std::time(nullptr)));
        long number = 0;
        for (const CCsvFile::DecodedLine& line : lines) {
            ImportedLine imported = importLine(line, ++number);
            if (!imported.person) {
                report.problems.insert(report.problems.end(), imported.problems.begin(), imported.problems.end());
                continue;
            }
            Person person;
            person.input = std::move(imported.person->input);
            person.furigana = std::move(imported.person->book.furigana);
            person.group = std::move(imported.person->book.group);
            person.memo = std::move(imported.person->book.memo);
            // A person already in the book is the line's one problem.
            if (book.holds(person.input)) {
                report.problems.push_back({number, ImportProblem::Kind::Duplicate, person.input.name, {}});
                continue;
            }
            report.problems.insert(report.problems.end(), imported.problems.begin(), imported.problems.end());
            report.added.push_back(book.add(person));
        }
    });
    return report;
}

std::u16string exportText(const std::vector<Person>& persons, bool classical, const ChartSettings& settings) {
    std::u16string text;
    for (const Person& person : persons)
        appendPersonLine(text, LinePerson{person.input, BookFields{person.furigana, person.group, person.memo}},
                         classical, settings);
    return text;
}

bool isBookFile(const PersonBook& book, const std::string& path) { return isBookFileAt(book.path(), path); }

bool isBookFileAt(const std::string& bookPath, const std::string& path) {
    // By its name as well: a journal that is not there yet would be made by the export, and the
    // next opening of the book would take it for a hot journal and apply it.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (sameFile(path, bookPath + suffix)) return true;
        std::error_code other;
        if (!error && std::filesystem::weakly_canonical(bookPath + suffix, other) == target && !other) return true;
    }
    return false;
}

bool exportChartFile(const PersonBook& book, const std::string& path, bool classical, const ChartSettings& settings) {
    if (isBookFile(book, path)) return false;
    return CCsvFile::WriteUtf8File(path, exportText(book.list(), classical, settings)) == 1;
}

}  // namespace kazane
