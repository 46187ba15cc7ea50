// The person book's schema: one step a version, each released step never changed. The CHECKs
// of the persons table take their ranges from the birth's named ranges.
#pragma once

#include <string>

namespace kazane {

// The step that takes a book from version `from` to `from` + 1 (0 ≤ from < PersonBook::SchemaVersion).
std::string schemaStep(int from);

}  // namespace kazane
