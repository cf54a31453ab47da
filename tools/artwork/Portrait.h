#pragma once
// What the drawing knows of one species: its own types, and where it stands in its family.
#include "Kinds.h"

#include <cstdint>
#include <vector>

namespace art {

struct Portrait {
    int number = 0;
    std::vector<Kind> kinds;     // its own types, primary first
    std::vector<Kind> rootKinds; // the types of the family's first stage: its colouring and marks follow them
    std::uint32_t family = 0;
    int stage = 1;  // 1-based
    int stages = 1; // stages of the family
    int branch = 0; // 0 for the first species of a stage, 1, 2 ... for its alternatives
};

} // namespace art
