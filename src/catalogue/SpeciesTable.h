#pragma once
// The rows the generator writes from the species data files, as code page 1251 literals.
#include <cstddef>
#include <string_view>

namespace species_data {

struct Row {
    int number;
    std::string_view russianName;
    std::string_view englishName;
    std::string_view heightWeight;
    std::string_view type;
    std::string_view chain;
    int family;
    int stage;
    bool lines; // false: description[0] is the one text
    int descriptionCount;
    std::string_view description[3];
};

extern const Row kRows[];
extern const std::size_t kRowCount;

} // namespace species_data
