#pragma once
// The rows the generator writes from the description data file, as code page 1251 literals.
#include <cstddef>
#include <string_view>

namespace description_data {

struct Row {
    int number;
    std::string_view firstVersion; // empty for the species the first versions did not know
    std::string_view secondVersion;
    std::string_view itemEnd; // what the list item holds after the English name; mostly nothing
};

extern const Row kRows[];
extern const std::size_t kRowCount;

} // namespace description_data
