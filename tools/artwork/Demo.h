#pragma once
// A made-up list of species for working on the drawing before (or without) the catalogue's data: every
// type and every variant type text, families of one to three stages and a stage with alternatives.
#include "Families.h"

#include <vector>

namespace art {

std::vector<SpeciesTraits> DemoSpecies();

} // namespace art
