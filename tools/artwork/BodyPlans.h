#pragma once
// The body plans: each lays out a creature of the family's genes at its stage.
#include "Anatomy.h"
#include "Genes.h"

namespace art {

Body MakeBody(const Genes& g, const Palette& pal, const Stage& s);

} // namespace art
