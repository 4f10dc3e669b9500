#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wheelbase::testing {

// One row of tests/entry_results.txt: a typed entry and what it gives ("20.3", "out of
// range", "too large").
struct EntryResult {
  std::string entry;
  std::string result;
};

inline void PrintTo(const EntryResult& row, std::ostream* out) {
  *out << '"' << row.entry << "\" gives " << row.result;
}

// The rows of the table, which the build puts into the tests as text.
std::vector<EntryResult> entryResults();

}  // namespace wheelbase::testing
