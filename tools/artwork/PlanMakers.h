#pragma once
// The body plans, one maker each, in the files named after the builds they hold.
#include "Anatomy.h"
#include "Genes.h"

namespace art {

using PlanMaker = Body (*)(const Genes&, const Palette&, const Stage&);

// Beasts and birds (BodyPlans.cpp).
Body Quadruped(const Genes&, const Palette&, const Stage&);
Body Biped(const Genes&, const Palette&, const Stage&);
Body Bird(const Genes&, const Palette&, const Stage&);
Body Fish(const Genes&, const Palette&, const Stage&);
Body Serpent(const Genes&, const Palette&, const Stage&);
Body Insect(const Genes&, const Palette&, const Stage&);
Body Blob(const Genes&, const Palette&, const Stage&);
Body Floater(const Genes&, const Palette&, const Stage&);
Body Golem(const Genes&, const Palette&, const Stage&);
Body Snail(const Genes&, const Palette&, const Stage&);
// Shelled.cpp
Body Turtle(const Genes&, const Palette&, const Stage&);
Body Clam(const Genes&, const Palette&, const Stage&);
Body Crab(const Genes&, const Palette&, const Stage&);
// Jointed.cpp
Body Crawler(const Genes&, const Palette&, const Stage&);
Body Beetle(const Genes&, const Palette&, const Stage&);
Body Dragonfly(const Genes&, const Palette&, const Stage&);
// Growths.cpp
Body Mushroom(const Genes&, const Palette&, const Stage&);
Body Tree(const Genes&, const Palette&, const Stage&);
// Swimmers.cpp
Body Eel(const Genes&, const Palette&, const Stage&);
Body Frog(const Genes&, const Palette&, const Stage&);
Body Ray(const Genes&, const Palette&, const Stage&);
// Drifters.cpp
Body Jelly(const Genes&, const Palette&, const Stage&);
Body Wisp(const Genes&, const Palette&, const Stage&);
Body Bat(const Genes&, const Palette&, const Stage&);

} // namespace art
