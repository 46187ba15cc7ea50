// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's schema: one step a version, each released step never changed. The CHECKs
// of the persons table take their ranges from the birth's named ranges.
#pragma once

#include <string>

namespace kazane {

namespace sqlite {
class Database;
}

// The step that takes a book from version `from` to `from` + 1 (0 ≤ from < PersonBook::SchemaVersion).
std::string schemaStep(int from);

// Takes the book of `db` from its version (0 ≤ version < PersonBook::SchemaVersion) to this
// program's in one transaction, stamping the book's application id.
void upgradeSchema(sqlite::Database& db);

}  // namespace kazane
