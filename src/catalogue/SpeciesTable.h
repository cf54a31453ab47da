#pragma once
// The rows the generator writes from the species data files, in code page 1251.
#include "PackedText.h"

#include <cstddef>

namespace species_data {

extern const char kCharacters[]; // every text of the tables below, each once
using Text = PackedText<kCharacters>;

struct Row {
    int number;
    Text russianName;
    Text englishName;
    Text heightWeight;
    Text type;
    Text chain;
    int family;
    int stage;
    bool lines; // false: description[0] is the one text
    int descriptionCount;
    Text description[3];
};

extern const Row kRows[];
extern const std::size_t kRowCount;

} // namespace species_data
