// SPDX-License-Identifier: GPL-3.0-or-later
// What the person book's tests share: a book opened with its failure checked, the names of a
// list of persons in their order, and a page of a book's file spoilt as damage would.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "../chartfile/file_test_support.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "chartfile/utf8.h"

namespace kazane::test {

inline std::unique_ptr<PersonBook> openBook(const std::string& path) {
    PersonBook::Opened opened = PersonBook::open(path);
    EXPECT_EQ(opened.failure, BookFailure::None) << opened.detail;
    return std::move(opened.book);
}

inline std::vector<std::u16string> names(const std::vector<Person>& persons) {
    std::vector<std::u16string> all;
    for (const Person& p : persons) all.push_back(p.input.name);
    return all;
}

// The leaf pages of a table's or index's b-tree in the book at `path`, as SQLite's page
// statistics number them.
inline std::vector<std::int64_t> leafPages(const std::string& path, const char* btree) {
    sqlite::Database db(sqlite::immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite::Statement pages(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno");
    pages.bind(1, decodeUtf8(btree));
    std::vector<std::int64_t> found;
    while (pages.step()) found.push_back(pages.integer(0));
    return found;
}

// Overwrites the page `page` of the file at `path` (the book closed) with bytes that are no page.
inline void spoilPage(const std::string& path, std::int64_t page) {
    constexpr std::size_t PageSize = 4096;
    std::string bytes = readBytes(path);
    const std::size_t at = static_cast<std::size_t>(page - 1) * PageSize;
    ASSERT_LE(at + PageSize, bytes.size());
    bytes.replace(at, PageSize, std::string(PageSize, '\xA5'));
    writeBytes(path, bytes);
}

}  // namespace kazane::test
