#pragma once
// The rows the generator writes from the description data file, in code page 1251.
#include "PackedText.h"

#include <cstddef>

namespace description_data {

extern const char kCharacters[]; // every text of the tables below, each once
using Text = PackedText<kCharacters>;

struct Row {
    int number;
    Text firstVersion; // empty for the species the first versions did not know
    Text secondVersion;
    Text itemEnd; // what the list item holds after the English name; mostly nothing
};

extern const Row kRows[];
extern const std::size_t kRowCount;

} // namespace description_data
