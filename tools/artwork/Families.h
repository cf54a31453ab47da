#pragma once
// From the catalogue's species rows to portraits: each species learns its family's size, its own place
// in it and the types of the family's first stage.
#include "Portrait.h"

#include <string>
#include <vector>

namespace art {

struct SpeciesTraits {
    int number = 0;
    std::string type; // code page 1251, as the catalogue shows it
    int family = 0;   // number of the family's first stage
    int stage = 1;
};

// One portrait per row, in the rows' order. Throws std::runtime_error on an unknown type text.
std::vector<Portrait> MakePortraits(const std::vector<SpeciesTraits>& rows);

} // namespace art
