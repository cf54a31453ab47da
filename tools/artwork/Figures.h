#pragma once
// What each species' picture shows: its body plan and the features its descriptions call for, one entry
// per species number. The picture follows this table and the species' types, never its names or texts,
// so a renamed species keeps its picture.
#include <cstdint>
#include <string_view>

namespace art {

enum class Plan {
    Quadruped,
    Biped,
    Bird,
    Fish,
    Serpent,
    Insect,
    Blob,
    Floater,
    Golem,
    Snail,
    Turtle,
    Bat,
    Frog,
    Crab,
    Crawler,
    Beetle,
    Dragonfly,
    Jelly,
    Mushroom,
    Tree,
    Wisp,
    Eel,
    Clam,
    Ray,
};

// Features on top of a plan; a plan ignores those it has no place for.
enum Feature : std::uint64_t {
    kAntlers = 1u << 0,      // branching antlers
    kHorns = 1u << 1,        // curled horns
    kTusks = 1u << 2,        // tusks from the lower jaw
    kGlider = 1u << 3,       // skin flaps between the legs
    kSpines = 1u << 4,       // a bristle of spines over the back
    kPlates = 1u << 5,       // armour plates along the back
    kNoFace = 1u << 6,       // no eyes and no mouth
    kLongBody = 1u << 7,     // long and low
    kSting = 1u << 8,        // a sting at the end of the tail
    kGrove = 1u << 9,        // trees growing on the back
    kLongEars = 1u << 11,    // long upright ears
    kFlatTail = 1u << 12,    // a broad flat paddle tail
    kBushyTail = 1u << 13,   // a big bushy tail
    kStilts = 1u << 14,      // long thin legs
    kSail = 1u << 15,        // a tall fin along the back
    kClaws = 1u << 16,       // big digging claws
    kSoaring = 1u << 17,     // shown in flight, wings spread
    kUpright = 1u << 18,     // sits upright (owls)
    kSickles = 1u << 19,     // folded, sickle-like forelegs
    kLegless = 1u << 20,     // no legs at all (worms)
    kMantle = 1u << 21,      // a soft fringed mantle instead of a shell
    kBarbels = 1u << 22,     // whisker-like barbels at the mouth
    kLongArms = 1u << 23,    // arms reaching to the ground
    kMane = 1u << 24,        // a mane on the neck
    kWool = 1u << 25,        // a curly woolly coat
    kCheeks = 1u << 26,      // stuffed cheek pouches
    kCase = 1u << 27,        // lives in a case of glued grains
    kFluke = 1u << 28,       // a great broad tail fluke
    kCrest = 1u << 29,       // a comb or crest on the head
    kNest = 1u << 30,        // sits in a nest that hides its legs
    kSlender = 1u << 31,     // tall and thin, on long legs
    kWithies = 1ull << 32,   // a body of bound withies
    kWeed = 1ull << 33,      // a carpet of water weed over the back, strands hanging from it
    kPipes = 1ull << 34,     // a row of hollow open-ended spine tubes along the back
    kBrowPlate = 1ull << 35, // one broad flat horn plate on the brow, curving down like a ploughshare
    kFronds = 1ull << 36,    // a spray of fern fronds instead of a leafy crown
    kDewHairs = 1ull << 37,  // a rosette of round leaves bristling with hairs tipped in sticky drops
};

// Whether the figure grows its own things on the back, so that a type's back mark gives way to it.
inline bool OwnBack(std::uint64_t features) {
    return (features & (kSpines | kPlates | kSail | kGrove | kWool | kWeed | kPipes)) != 0;
}

struct Figure {
    int number;
    Plan plan;
    std::uint64_t features;
    std::string_view why; // what the species' texts say it is
};

// The figure of a species number from 1 to 251; numbers outside take a plain four-legged beast.
const Figure& FigureOf(int number);

inline bool Has(std::uint64_t features, Feature f) {
    return (features & f) != 0;
}

} // namespace art
