// SPDX-License-Identifier: GPL-3.0-or-later
// The person book on SQLite: its schema and upgrade, the changes, the search, and the files it
// must leave alone (damaged, newer, another program's) or only read (read-only).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "../chartfile/file_test_support.h"
#include "book/book_schema.h"
#include "book/person_book.h"
#include "book/search_text.h"
#include "book/sqlite.h"
#include "book_test_support.h"

namespace kazane {
namespace {

using test::names;
using test::openBook;
using test::ScratchFolder;

// Builds a Person from list indexes as test::row takes them: era, year, month and day counted from
// 0, the hour as an index of the hour list. Only the furigana is set besides; memo, group and
// birth details keep their defaults. For example (2, 49, 3, 11, 6) is 昭和50年4月12日.
Person person(std::u16string name, std::u16string furigana, int era, int year, int month, int day, int hour) {
    Person p;
    p.input = test::row(std::move(name), era, year, month, day, hour);
    p.furigana = std::move(furigana);
    return p;
}

// The book's own statements through a connection of the test's.
std::string pragma(const std::string& path, const char* sql) {
    // A separate read-only connection, so the answer comes from the file on disk and not from the
    // book's own connection.
    sqlite::Database db(path, SQLITE_OPEN_READONLY);
    return db.text(sql);
}

TEST(PersonBookSchema, ANewBookIsMadeWithItsFoldersAtTheLatestVersionInWalMode) {
    // The book's path lies in folders that do not exist yet, so opening must create them.
    ScratchFolder folder;
    const std::string path = folder.file("data/Hoshiro Applications/Kazane/book.sqlite");
    {
        // The inner scope closes the book before the file is read through a second connection.
        auto book = openBook(path);
        ASSERT_TRUE(book);
        EXPECT_FALSE(book->readOnly());
        EXPECT_TRUE(book->list().empty());
    }
    // user_version holds the schema version, so a later opening can tell which steps still have to
    // run.
    EXPECT_EQ(pragma(path, "PRAGMA user_version"), std::to_string(PersonBook::SchemaVersion));
    // WAL mode is kept in the file itself, so a fresh connection reports "wal" after the book has
    // closed.
    EXPECT_EQ(pragma(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma(path, "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND name LIKE 'persons_by_%'"),
              "3");  // by name, by group, and by name and birth for the import's duplicate look-up
}

TEST(PersonBookSchema, TheDefaultPathFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may overwrite the string that getenv returned.
    const std::string old = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(defaultBookPath(), "/data/x/Hoshiro Applications/Kazane/book.sqlite");
    ::setenv("XDG_DATA_HOME", "", 1);  // empty (or relative): the default under HOME
    EXPECT_EQ(defaultBookPath(),
              std::string(std::getenv("HOME")) + "/.local/share/Hoshiro Applications/Kazane/book.sqlite");
    // The variable is restored as it was, or unset if it was unset, so later tests in this process
    // see the same environment.
    if (saved != nullptr)
        ::setenv("XDG_DATA_HOME", old.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// A book as the first version wrote it: its table and one person, without the indexes.
TEST(PersonBookSchema, ABookOfVersionOneIsUpgradedAndKeepsItsPersons) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    {
        // Writes by hand the table of schema step 0 and one row, then marks the file as version 1.
        sqlite::Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.execute(
            "CREATE TABLE persons (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, furigana TEXT NOT NULL "
            "DEFAULT '', era INTEGER NOT NULL CHECK (era BETWEEN 0 AND 10), year INTEGER NOT NULL CHECK (year BETWEEN "
            "0 AND 99), month INTEGER NOT NULL CHECK (month BETWEEN 0 AND 11), day INTEGER NOT NULL CHECK (day BETWEEN "
            "0 AND 30), hour INTEGER NOT NULL CHECK (hour BETWEEN 0 AND 13), clock_minute INTEGER CHECK (clock_minute "
            "BETWEEN 0 AND 1439), sex INTEGER CHECK (sex IN (0, 1)), prefecture INTEGER CHECK (prefecture BETWEEN 0 "
            "AND 46), longitude INTEGER, utc_offset INTEGER, repeated_hour_pass INTEGER NOT NULL DEFAULT 0 CHECK "
            "(repeated_hour_pass IN (0, 1, 2)), memo TEXT NOT NULL DEFAULT '', group_name TEXT NOT NULL DEFAULT '', "
            "created INTEGER NOT NULL, changed INTEGER NOT NULL);"
            "INSERT INTO persons (name, furigana, era, year, month, day, hour, sex, memo, group_name, created, "
            "changed) "
            "VALUES ('山田花子', 'やまだはなこ', 2, 49, 3, 11, 6, 1, '古い名簿', '家族', 100, 200);"
            "PRAGMA user_version = 1;");
    }
    // Opening runs the missing schema steps on the old file.
    auto book = openBook(path);
    ASSERT_TRUE(book);
    const std::vector<Person> persons = book->list();
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].input.name, u"山田花子");
    // Era 2 with year index 49 comes back as 1975, that is 1926 + 49, 昭和50.
    EXPECT_EQ(persons[0].input.birth.year, 1975);
    EXPECT_EQ(persons[0].input.birth.details.sex, 1);
    EXPECT_EQ(persons[0].group, u"家族");
    EXPECT_EQ(persons[0].changed, 200);
    book.reset();
    EXPECT_EQ(pragma(path, "PRAGMA user_version"), std::to_string(PersonBook::SchemaVersion));
    // The index from step 1 now exists, so the upgrade ran past version 1.
    EXPECT_EQ(pragma(path, "SELECT count(*) FROM sqlite_schema WHERE name = 'persons_by_name'"), "1");
}

TEST(PersonBookChanges, AddGetUpdateRemoveAndRestoreKeepEveryField) {
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    Person full = person(u"佐藤一郎", u"さとういちろう", 3, 9, 7, 14, 7);  // 平成10年8月15日 11:00～12:59
    // Every detail is set away from its default, with negative longitude and offset and
    // repeatedHourPass at the top of its range 0–2, so a lost sign or a dropped column shows. 11 *
    // 60 + 5 is 665, 11:05, inside the chosen period.
    full.input.birth.details = {.clockMinute = 11 * 60 + 5,
                                .sex = 0,
                                .prefecture = 12,
                                .longitudeHundredths = -7401,
                                .utcOffsetMinutes = -300,
                                .repeatedHourPass = 2};
    // A newline, a comma and quotes, which must be stored exactly as given.
    full.memo = u"一行目\n二行目, \"引用\"";
    full.group = u"お客様";
    const std::int64_t first = book->add(full);
    const std::int64_t second = book->add(person(u"鈴木", u"", 9, 1, 0, 0, 0));
    // Ids rise in the order of adding.
    EXPECT_LT(first, second);

    std::optional<Person> stored = book->get(first);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->input.birth.details, full.input.birth.details);
    // Compares the whole input as text, not field by field.
    EXPECT_EQ(test::describe(stored->input), test::describe(full.input));
    EXPECT_EQ(stored->memo, full.memo);
    EXPECT_EQ(stored->group, full.group);
    // created is set by the book, not taken from the Person passed in.
    EXPECT_GT(stored->created, 0);

    stored->input.name = u"佐藤一朗";
    // Cleared details must come back empty after the update, not as the old values.
    stored->input.birth.details = {};
    stored->group = u"家族";
    EXPECT_TRUE(book->update(*stored));
    const Person updated = *book->get(first);
    EXPECT_EQ(updated.input.name, u"佐藤一朗");
    EXPECT_TRUE(updated.input.birth.details.empty());
    // An update keeps the created time of the stored row.
    EXPECT_EQ(updated.created, stored->created);
    // Only 家族 is listed: お客様 went with the update, and 鈴木's empty group does not appear.
    EXPECT_EQ(book->groups(), (std::vector<std::u16string>{u"家族"}));

    EXPECT_TRUE(book->remove(first));
    // A second removal finds nothing and returns false.
    EXPECT_FALSE(book->remove(first));
    EXPECT_FALSE(book->get(first));
    EXPECT_EQ(names(book->list()), (std::vector<std::u16string>{u"鈴木"}));
    // Put back, it takes its old place before the later person.
    book->restore(updated);
    EXPECT_EQ(names(book->list()), (std::vector<std::u16string>{u"佐藤一朗", u"鈴木"}));
    // restore keeps the id and the created time of the Person it is given.
    EXPECT_EQ(book->get(first)->created, updated.created);

    Person missing = updated;
    missing.id = 9999;
    // An unknown id is refused with false and no row is added.
    EXPECT_FALSE(book->update(missing));
}

TEST(PersonBookChanges, AFailedChangeInsideOneChangeLeavesNothing) {
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    Person bad = person(u"範囲外", u"", 9, 1, 0, 0, 0);
    Birth month13 = bad.input.birth;
    month13.month = 13;  // refused by the table's check
    bad.input.birth = month13;
    // The second add fails the table's month check. The sqlite::Error passes out of inOneChange,
    // and the first add is undone with it.
    EXPECT_THROW(book->inOneChange([&] {
        book->add(person(u"先", u"", 9, 1, 0, 0, 0));
        book->add(bad);
    }),
                 sqlite::Error);
    // Nothing remains of the first add.
    EXPECT_TRUE(book->list().empty());
}

// An import's duplicate check finds a person however the year was entered: 1989 is 平成元年
// (1989 + 0), "19" year 89 (1900 + 89) and 昭和64 (1926 + 63); 1926 is 大正15 (1912 + 14) and
// 昭和元年 (1926 + 0). Another name, day or period is another person.
TEST(PersonBookLookup, HoldsFindsTheSameNameAndBirthInEveryFormOfTheYear) {
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    book->add(person(u"平成生まれ", u"", 3, 0, 2, 0, 5));     // 平成元年3月1日
    book->add(person(u"大正生まれ", u"", 1, 14, 11, 24, 0));  // 大正15年12月25日
    // An empty name must match too, so the look-up cannot skip unnamed persons.
    book->add(person(u"", u"", 9, 1, 0, 0, 0));               // unnamed, 2001-01-01
    struct Case {
        const char* what;
        Person asked;
        bool held;
    };
    const Case cases[] = {
        {"the same form", person(u"平成生まれ", u"", 3, 0, 2, 0, 5), true},
        {"as the western year", person(u"平成生まれ", u"", 8, 89, 2, 0, 5), true},
        {"as 昭和64", person(u"平成生まれ", u"", 2, 63, 2, 0, 5), true},
        {"as 昭和元年", person(u"大正生まれ", u"", 2, 0, 11, 24, 0), true},
        {"unnamed, as 平成13", person(u"", u"", 3, 12, 0, 0, 0), true},
        {"another name", person(u"平成うまれ", u"", 3, 0, 2, 0, 5), false},
        {"another day", person(u"平成生まれ", u"", 3, 0, 2, 1, 5), false},
        {"another period", person(u"平成生まれ", u"", 3, 0, 2, 0, 6), false},
        {"another year", person(u"", u"", 9, 2, 0, 0, 0), false},
    };
    // holds takes only the BirthInput; furigana, memo and group play no part.
    for (const Case& c : cases) EXPECT_EQ(book->holds(c.asked.input), c.held) << c.what;
}

TEST(PersonBookSearch, KanaAndWidthsFold) {
    // Katakana become hiragana, half-width forms become full-width, and ﾞ or ﾟ join the kana
    // before it where a voiced form exists. ｯﾞ and ｱﾞ have none, so they keep a separate ゛.
    // Full-width Latin letters and digits become lower-case ASCII, the ideographic space becomes a
    // plain space, and ー stays.
    struct Case {
        std::u16string_view text, folded;
    } cases[] = {
        {u"ヤマダ", u"やまだ"},
        {u"ﾔﾏﾀﾞ", u"やまだ"},
        {u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", u"ぱぴぷぺぽ"},
        {u"ﾂﾞﾃﾞﾄﾞｳﾞ", u"づでどゔ"},
        {u"ｯﾞｱﾞ", u"っ゛あ゛"},
        {u"ＡＢＣ１２３", u"abc123"},
        {u"山田　Ｔａｒｏ", u"山田 taro"},
        {u"ケーキ", u"けーき"},
        {u"ｹｰｷ", u"けーき"},
    };
    // Compared as UTF-8, so a failure prints readable text.
    for (const Case& c : cases)
        EXPECT_EQ(test::utf8(foldForSearch(c.text)), test::utf8(c.folded)) << test::utf8(c.text);
    // Terms split on ASCII and ideographic spaces alike. Empty terms are dropped and each term is
    // folded.
    EXPECT_EQ(searchTerms(u"  やまだ　ﾊﾅｺ "), (std::vector<std::u16string>{u"やまだ", u"はなこ"}));
}

TEST(PersonBookSearch, FindLooksThroughNameFuriganaAndMemoWithEveryWord) {
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    // hanako's furigana is in hiragana and taro's in katakana, so one typed word must fold to
    // match both.
    Person hanako = person(u"山田花子", u"やまだはなこ", 2, 49, 3, 11, 6);
    hanako.group = u"家族";
    Person taro = person(u"山田太郎", u"ヤマダタロウ", 2, 45, 0, 0, 0);
    taro.memo = u"ケーキが好き";
    Person other = person(u"田中", u"たなか", 9, 80, 5, 5, 0);
    other.group = u"やまだ";  // the group is not searched
    for (const Person* p : {&hanako, &taro, &other}) book->add(*p);
    struct Case {
        std::u16string_view typed;
        std::vector<std::u16string> found;
    } cases[] = {
        {u"ヤマダ", {u"山田花子", u"山田太郎"}},
        {u"ﾀﾛｳ", {u"山田太郎"}},
        {u"山田 はな", {u"山田花子"}},
        {u"ｹｰｷ", {u"山田太郎"}},
        {u"  ", {u"山田花子", u"山田太郎", u"田中"}},
        {u"鈴木", {}},
    };
    // Every term has to occur in the name, the furigana or the memo. "山田 はな" needs 山田 from the
    // name and はな from the furigana, which only 花子 has. Blank input gives no terms and so returns
    // everyone. The expected lists follow the order of adding.
    for (const Case& c : cases) EXPECT_EQ(names(book->find(c.typed)), c.found) << test::utf8(c.typed);
}

// Two programs at once: each writer waits for the other's transaction, none is refused.
TEST(PersonBookConcurrency, TwoConnectionsWritingAtOnceLoseNothing) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto first = openBook(path);
    auto second = openBook(path);
    // Two connections to one file, each adding 150 persons from its own thread.
    constexpr int Each = 150;
    // Names repeat every ten additions and years every hundred, so duplicate rows are written too;
    // add does not refuse them.
    auto write = [](PersonBook& book, const char16_t* name) {
        for (int i = 0; i < Each; ++i)
            book.add(person(name + std::u16string(1, u'0' + static_cast<char16_t>(i % 10)), u"", 9, i % 100, 0, 0, 0));
    };
    // An exception must not leave the thread, since one escaping a std::thread ends the program;
    // it is kept here and checked after join.
    std::exception_ptr failure;
    std::thread other([&] {
        try {
            write(*second, u"下");
        } catch (...) {
            failure = std::current_exception();
        }
    });
    write(*first, u"上");
    // join comes before failure is read, so the thread's write to it is complete.
    other.join();
    EXPECT_FALSE(failure);
    EXPECT_EQ(first->list().size(), 2u * Each);
    // Only the second connection's names contain 下, so find must return exactly its 150.
    EXPECT_EQ(second->find(u"下").size(), std::size_t{Each});
}

class DamagedBook : public ::testing::Test {
protected:
    // Opening fails with `expected`, and the file and its folder are as they were.
    void expectRefused(const std::string& path, BookFailure expected) {
        // Takes a snapshot of the bytes and of the folder listing, so neither a rewrite of the
        // file nor a leftover side file, such as a log, goes unnoticed.
        const std::string before = test::readBytes(path);
        const std::string listing = folder.listing();
        // On failure, open returns no book, a BookFailure kind and a detail text for the message.
        const PersonBook::Opened opened = PersonBook::open(path);
        EXPECT_FALSE(opened.book);
        EXPECT_EQ(opened.failure, expected) << opened.detail;
        // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
        EXPECT_TRUE(test::readBytes(path) == before) << "the file was changed";
        EXPECT_EQ(folder.listing(), listing);
    }
    ScratchFolder folder;
};

TEST_F(DamagedBook, RandomBytesAreRefusedAndKept) {
    std::string bytes(8192, '\0');
    // A fixed seed gives the same bytes on every run.
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // Uses the upper bits of the state, as the low bits of a power-of-two generator repeat on
        // short cycles.
        byte = static_cast<char>(state >> 16);
    }
    test::writeBytes(folder.file("book.sqlite"), bytes);
    expectRefused(folder.file("book.sqlite"), BookFailure::Damaged);
}

TEST_F(DamagedBook, ATruncatedBookIsRefusedAndKept) {
    const std::string path = folder.file("book.sqlite");
    {
        auto book = openBook(path);
        book->inOneChange([&] {
            // 3000 persons with long names and memos, in one transaction, make a file well over
            // 100000 bytes.
            for (int i = 0; i < 3000; ++i) {
                Person p =
                    person(u"名前" + std::u16string(static_cast<std::size_t>(i % 40), u'長'), u"", 9, i % 100, 0, 0, 0);
                p.memo = std::u16string(50, u'メ');
                book->add(p);
            }
        });
    }  // closed: the last connection folds the log into the file
    const std::string whole = test::readBytes(path);
    ASSERT_GT(whole.size(), 100000u);
    // Keeps the first half of the file, so its header stays and the data ends partway.
    test::writeBytes(path, whole.substr(0, whole.size() / 2));
    expectRefused(path, BookFailure::Damaged);
}

TEST_F(DamagedBook, ABookOfANewerVersionIsRefusedAndKept) {
    const std::string path = folder.file("book.sqlite");
    // Creates a current book and closes it at once.
    openBook(path).reset();
    {
        sqlite::Database db(path, SQLITE_OPEN_READWRITE);
        // Switches the file out of WAL mode first, so the raised user_version is written straight
        // into the main file. The version is one beyond what this code knows.
        db.execute(
            ("PRAGMA journal_mode = DELETE; PRAGMA user_version = " + std::to_string(PersonBook::SchemaVersion + 1))
                .c_str());
    }
    expectRefused(path, BookFailure::Newer);
}

TEST_F(DamagedBook, AnotherProgramsDatabaseIsNotTakenForAnEmptyBook) {
    const std::string path = folder.file("book.sqlite");
    {
        sqlite::Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A valid SQLite file with only another table and user_version 0. It must be refused, not
        // filled with the book's tables.
        db.execute("CREATE TABLE notes (text TEXT)");
    }
    expectRefused(path, BookFailure::Damaged);
}

// Run as a user who may read the book but write neither it nor its folder.
TEST(ReadOnlyBook, OpensReadOnlyListsAndRefusesChanges) {
    ScratchFolder folder;
    // The folder may be read and entered by others but not written.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const std::string path = folder.file("book.sqlite");
    {
        auto book = openBook(path);
        book->add(person(u"読むだけ", u"", 9, 1, 0, 0, 0));
    }
    // The book itself becomes readable by everyone and writable by no one.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const std::string before = test::readBytes(path);
    // The lambda runs as an unprivileged user. Each non-zero result names the step that went
    // wrong: 1 no book, 2 not read-only, 3 wrong list, 4 an add that went through.
    const int result = test::asUnprivilegedUser([&] {
        PersonBook::Opened opened = PersonBook::open(path);
        if (!opened.book) return 1;
        if (!opened.book->readOnly()) return 2;
        if (names(opened.book->list()) != std::vector<std::u16string>{u"読むだけ"}) return 3;
        try {
            // A change must throw sqlite::Error; reaching the next line means it was written.
            opened.book->add(person(u"書けない", u"", 9, 1, 0, 0, 0));
            return 4;
        } catch (const sqlite::Error&) {}
        return 0;
    });
    EXPECT_EQ(result, 0);
    // The file is byte for byte as before, so not even a read-only opening touched it.
    EXPECT_TRUE(test::readBytes(path) == before);
}

}  // namespace
}  // namespace kazane

namespace kazane {
namespace {

// A released step of the schema never changes: books made by earlier versions were made by it.
// The CHECKs are written from the named ranges; this is the text version 1 was released with.
TEST(BookSchema, ReleasedStepsStayAsReleased) {
    // Step 0 is the text of version 1, the same table the upgrade test builds by hand.
    EXPECT_EQ(schemaStep(0),
              "CREATE TABLE persons ( id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, furigana TEXT NOT "
              "NULL DEFAULT '', era INTEGER NOT NULL CHECK (era BETWEEN 0 AND 10), year INTEGER NOT NULL CHECK (year "
              "BETWEEN 0 AND 99), month INTEGER NOT NULL CHECK (month BETWEEN 0 AND 11), day INTEGER NOT NULL CHECK "
              "(day BETWEEN 0 AND 30), hour INTEGER NOT NULL CHECK (hour BETWEEN 0 AND 13), clock_minute INTEGER "
              "CHECK (clock_minute BETWEEN 0 AND 1439), sex INTEGER CHECK (sex IN (0, 1)), prefecture INTEGER CHECK "
              "(prefecture BETWEEN 0 AND 46), longitude INTEGER, utc_offset INTEGER, repeated_hour_pass INTEGER NOT "
              "NULL DEFAULT 0 CHECK (repeated_hour_pass IN (0, 1, 2)), memo TEXT NOT NULL DEFAULT '', group_name "
              "TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL, changed INTEGER NOT NULL)");
    // Step 1 adds the name and group indexes of version 2.
    EXPECT_EQ(schemaStep(1),
              "CREATE INDEX persons_by_name ON persons (name);CREATE INDEX persons_by_group ON persons (group_name)");
    // Step n takes a book to version n + 1, so every step below SchemaVersion needs text.
    for (int step = 0; step < PersonBook::SchemaVersion; ++step) EXPECT_FALSE(schemaStep(step).empty()) << step;
}

// Version 3's checks as released, in the parts written from the ranges: the last year index of
// each era's list (明治 offers 45 years, 大正 15, 昭和 63, 平成 31, 令和 99, each century 100), the
// days of each month with February's leap day, and the bounds of the details.
TEST(BookSchema, VersionThreeChecksTheRangesAsReleased) {
    // Step 2 builds version 3. day is counted from 0, so "day < 31" allows 31 days. The year bound
    // is each era's count minus one, for example 45 years of 明治 give 44.
    const std::string step = schemaStep(2);
    // Looks for fragments rather than the whole text, since only these parts are written from the
    // ranges.
    for (const char* part : {
             "year BETWEEN 0 AND CASE era WHEN 0 THEN 44 WHEN 1 THEN 14 WHEN 2 THEN 62 WHEN 3 THEN 30 WHEN 4 THEN 98 "
             "WHEN 5 THEN 99 WHEN 6 THEN 99 WHEN 7 THEN 99 WHEN 8 THEN 99 WHEN 9 THEN 99 WHEN 10 THEN 99 END",
             "day < CASE month WHEN 0 THEN 31 WHEN 1 THEN 28 + (",
             "WHEN 10 THEN 30 WHEN 11 THEN 31 END",
             "(CASE era WHEN 0 THEN 1868 WHEN 1 THEN 1912 WHEN 2 THEN 1926 WHEN 3 THEN 1989 WHEN 4 THEN 2019 WHEN 5 "
             "THEN 1600",
             "clock_minute IS NULL OR (typeof(clock_minute) = 'integer' AND clock_minute BETWEEN 0 AND 1439)",
             "longitude BETWEEN -18000 AND 18000",
             "utc_offset BETWEEN -840 AND 840",
             "prefecture BETWEEN 0 AND 46",
             "CREATE INDEX persons_by_birth ON persons (name, era, year, month, day, hour)",
         })
        EXPECT_NE(step.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace kazane
