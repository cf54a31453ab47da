#pragma once
// Type marks: what each type adds to the body, more of it at later stages. Behind marks come before the
// body, front marks after it, then the face.
#include "Anatomy.h"
#include "Genes.h"

#include <functional>
#include <vector>

namespace art {

struct Marks {
    std::vector<std::function<void(Ink&)>> behind, front;
};

void AddMarks(Marks& m, const Portrait& p, const Genes& g, const Anatomy& a, const Palette& pal,
              const Stage& s);

} // namespace art
