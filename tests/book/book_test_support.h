// SPDX-License-Identifier: GPL-3.0-or-later
// What the person book's tests share: a book opened with its failure checked, and the names of
// a list of persons in their order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "book/person_book.h"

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

}  // namespace kazane::test
