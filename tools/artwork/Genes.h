#pragma once
// A family's genes, drawn once per family from its number, with the species' figure on top, and what
// they make of one species: its colours and how far along its family it stands.
#include "Figures.h"
#include "Portrait.h"

#include <QColor>
#include <cstdint>

namespace art {

struct Genes {
    Plan plan = Plan::Quadruped;
    std::uint64_t features = 0; // the species' own features (Figures.h)
    double bodyW = 0.5, bodyH = 0.5, head = 0.5, leg = 0.5, snout = 0.5;
    int ears = 0;    // 0 none, 1 pointed, 2 round, 3 long
    int tail = 0;    // 0 none, 1 thin with a tuft, 2 bushy, 3 tapering, 4 flat paddle
    int pattern = 0; // 0 none, 1 spots, 2 stripes, 3 saddle
    double hue = 0, light = 0;
    // The coat of an ordinary family, worn by its ordinary members.
    double coatHue = 0, coatLight = 0, coatSaturation = 1;
    QColor iris;
    bool faceLeft = false;
    bool bugWings = false; // an insect's build takes wings only in a family of bugs or fliers
    std::uint64_t seed = 0;
};

// The colours of one species: its own types colour the body, the family's first stage the background.
struct Palette {
    QColor body, belly, line, accent, accentLine, second, secondLine, iris, background, shadow, farBody;
};

// Where a species stands in its family.
struct Stage {
    double t = 0; // 0 first form ... 1 final form
    int stage = 1;
};

// The genes of the portrait's family; an alternative of a stage differs in the details.
Genes FamilyGenes(const Portrait& p);
Palette MakePalette(const Portrait& p, const Genes& g);
Stage StageOf(const Portrait& p);

} // namespace art
