#pragma once
// The face: eyes that grow fierce or calm with the stage, and the mouth.
#include "Anatomy.h"
#include "Genes.h"

namespace art {

void Face(Ink& ink, const Anatomy& a, const Palette& pal, const Stage& s, const Portrait& p);

} // namespace art
