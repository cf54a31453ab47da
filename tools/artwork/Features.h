#pragma once
// The species' own features that sit on any plan's parts: antlers and horns on the head, spines, plates,
// a sail, trees or a bud along the back, a sting at the tail, and the like.
#include "TypeMarks.h"

namespace art {

void AddFeatures(Marks& m, const Genes& g, const Anatomy& a, const Palette& pal, const Stage& s);

} // namespace art
