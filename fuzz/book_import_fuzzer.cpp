// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the person book's import with arbitrary file bytes: each input is imported into a
// scratch book, which is then listed and exported. Beyond not crashing, every line is added or
// reported, every person stored is one the window can hold, and the export imports into an empty
// book as the same persons.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "book/book_transfer.h"
#include "book/person_book.h"
#include "chartfile/csv_file.h"
#include "engine/birth.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace kazane;
using fuzz::require;
using fuzz::sameInputs;

// A folder of the process's own for its scratch books, removed at exit.
const std::string& scratchFolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/kazane-fuzz-XXXXXX";
        require(::mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    return folder;
}

void removeBook(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
}

std::unique_ptr<PersonBook> emptyBook(const std::string& path) {
    removeBook(path);
    PersonBook::Opened opened = PersonBook::open(path);
    require(opened.book != nullptr);
    return std::move(opened.book);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = scratchFolder() + "/first.sqlite";
    const std::string second = scratchFolder() + "/second.sqlite";
    {
        auto book = emptyBook(first);
        const ImportReport report = importChartBytes(*book, bytes);
        const std::vector<Person> persons = book->list();
        require(persons.size() == report.added.size());
        for (const Person& person : persons) {
            const Birth birth = person.input.birth;
            require(birth.year >= FirstInputYear && birth.year <= LastInputYear);
            require(isValidDate({birth.year, birth.month, birth.day}));
            require(birth.hourIndex >= 0 && birth.hourIndex < HourChoiceCount);
        }
        long previous = 0;
        for (const ImportProblem& problem : report.problems) {
            require(problem.line >= previous && problem.line >= 1);
            previous = problem.line;
        }

        // The export, imported into an empty book, gives the same persons in the same order.
        const std::string exported = CCsvFile::Utf8FileBytes(exportText(persons, false, {}));
        auto other = emptyBook(second);
        const ImportReport again = importChartBytes(*other, exported);
        require(again.fileRead || persons.empty());
        const std::vector<Person> back = other->list();
        require(back.size() == persons.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            require(sameInputs(back[i].input, persons[i].input));
            require(back[i].input.birth.details == persons[i].input.birth.details);
            require(back[i].furigana == persons[i].furigana && back[i].group == persons[i].group &&
                    back[i].memo == persons[i].memo);
        }
    }
    removeBook(first);
    removeBook(second);
    return 0;
}
