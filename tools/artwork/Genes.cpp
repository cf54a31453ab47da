#include "Genes.h"

#include "Rng.h"
#include "Tones.h"

#include <algorithm>
#include <array>
#include <vector>

namespace art {
namespace {

using P = Plan;

// The body plans a family of each first-stage type may take, in the order of Kind; a plan named twice
// is twice as likely.
const std::array<std::vector<Plan>, kKindCount> kPlansOf = {{
    {P::Quadruped, P::Biped, P::Quadruped, P::Blob},                  // Normal
    {P::Fish, P::Quadruped, P::Shell, P::Serpent, P::Biped, P::Fish}, // Water
    {P::Biped, P::Floater, P::Quadruped},                             // Psychic
    {P::Bird},                                                        // Flying
    {P::Blob, P::Serpent, P::Biped, P::Insect},                       // Poison
    {P::Quadruped, P::Biped, P::Blob},                                // Grass
    {P::Quadruped, P::Golem, P::Serpent, P::Biped},                   // Ground
    {P::Biped},                                                       // Fighting
    {P::Quadruped, P::Biped, P::Bird, P::Quadruped},                  // Fire
    {P::Insect, P::Insect, P::Serpent},                               // Bug
    {P::Quadruped, P::Biped, P::Floater},                             // Electric
    {P::Quadruped, P::Biped, P::Shell},                               // Ice
    {P::Golem, P::Shell, P::Serpent},                                 // Rock
    {P::Floater},                                                     // Ghost
    {P::Quadruped, P::Biped, P::Bird},                                // Dark
    {P::Serpent, P::Quadruped, P::Biped},                             // Dragon
    {P::Golem, P::Floater, P::Insect},                                // Steel
}};

// Families whose descriptions in the catalogue name their build, where the type alone would pick
// another: the family's first species number, its plan, and what the description says it is.
struct DescribedBuild {
    int family;
    Plan plan;
};
constexpr DescribedBuild kDescribedBuilds[] = {
    {18, P::Serpent},    // coils on warm stones and hisses
    {20, P::Quadruped},  // a fluffy tail rubbed on pine bark
    {22, P::Quadruped},  // an armoured digger that rolls into a ball
    {25, P::Blob},       // sits on a lily pad, catches dragonflies with its tongue
    {29, P::Quadruped},  // a lamb with smouldering wool
    {36, P::Insect},     // waits on a stem with folded forelegs
    {40, P::Quadruped},  // a nearly blind digger
    {42, P::Quadruped},  // purrs on warm stoves
    {44, P::Shell},      // dozes in the shallows with only its shell showing
    {48, P::Quadruped},  // herds sheep and barks
    {50, P::Golem},      // a stone standing on a hilltop
    {51, P::Floater},    // floats over the meadows like down
    {56, P::Serpent},    // a vine creeping along fences
    {60, P::Insect},     // runs sideways on wet stones, one claw larger
    {65, P::Bird},       // perches on fences, its feathers shine lilac
    {67, P::Quadruped},  // runs out of its burrow in the frost
    {71, P::Serpent},    // a slug grazing the tide line
    {80, P::Fish},       // an old wise fish of one pool
    {84, P::Bird},       // a chick hatched from a snowy egg
    {86, P::Fish},       // a still hunter among the reeds that snaps at lures
    {88, P::Insect},     // a water beetle's larva
    {90, P::Quadruped},  // a striped burrower of the forest edge
    {92, P::Floater},    // drifts on the wind on a white tuft
    {95, P::Serpent},    // a giant worm of the fields
    {96, P::Blob},       // gathers itself from marsh ooze
    {98, P::Fish},       // leaps out of the water for joy
    {104, P::Quadruped}, // a grazing ox
    {107, P::Bird},      // a fledgling that cannot fly yet
    {109, P::Insect},    // a whining marsh biter
    {115, P::Golem},     // a boulder frozen into a glacier
    {122, P::Bird},      // wades on long thin legs
    {124, P::Quadruped}, // a lithe beast that dives into hot ash
    {131, P::Shell},     // sleeps on the sea until trees grow on its shell
    {133, P::Shell},     // lives in a small two-valved shell
    {138, P::Bird},      // hovers over the fields on trembling wings
    {140, P::Quadruped}, // a river ox
    {152, P::Quadruped}, // a larva with feathery gills, later a tailed swimmer
    {155, P::Insect},    // a diving beetle
    {158, P::Quadruped}, // a burrower with a long mobile snout
    {164, P::Bird},      // dives from a branch and comes up with a fish in its beak
    {168, P::Fish},      // buries itself in the silt of old river arms
    {169, P::Quadruped}, // curls up in peat burrows for the winter
    {171, P::Quadruped}, // cracks the hardest cones
    {177, P::Biped},     // looks like a slender birch
    {179, P::Bird},      // flies so softly no mouse hears it
    {181, P::Quadruped}, // a cub of a den under spruce roots
    {186, P::Insect},    // glows cold green on summer nights
    {192, P::Quadruped}, // leaps on cliffs on hard little hooves
    {194, P::Quadruped}, // a lizard in iron scales
    {195, P::Fish},      // glides on thin fin-wings over the gorges
    {197, P::Floater},   // hangs like an icicle under cave vaults
    {198, P::Quadruped}, // rolls in the snow like a puppy
    {201, P::Golem},     // a cluster of rock crystal
    {203, P::Shell},     // a low flat shell that trudges over stony slopes
    {208, P::Fish},      // the fry of a river fish
    {215, P::Bird},      // warms its nest, its feathers glow
    {217, P::Quadruped}, // lives in sea cliffs, sparks run through its fur
    {220, P::Serpent},   // sways in the surf like a ribbon of kelp
    {221, P::Quadruped}, // a puppy that barks at every guest
    {227, P::Quadruped}, // lives in gutters, bites with poisoned incisors
    {229, P::Quadruped}, // a sea lizard basking on rocks
    {234, P::Bird},      // a gosling begging for grain
    {239, P::Quadruped}, // a little lizard behind the stove
    {242, P::Golem},     // walks out of old barrows with heavy steps
    {243, P::Blob},      // a burr that clings to clothes
};

Plan ChoosePlan(const std::vector<Kind>& root, Rng& rng) {
    using K = Kind;
    const K primary = root.front();
    const bool flies = root.size() > 1 && root[1] == K::Flying;
    if (flies && (primary == K::Normal || primary == K::Dark || primary == K::Fire || primary == K::Ice ||
                  primary == K::Electric || primary == K::Psychic || primary == K::Ground))
        return rng.chance(0.75) ? P::Bird : P::Quadruped;
    if (primary == K::Bug && flies)
        return P::Insect;
    const std::vector<Plan>& choices = kPlansOf[static_cast<std::size_t>(primary)];
    return choices[static_cast<std::size_t>(rng.pick(static_cast<int>(choices.size())))];
}

} // namespace

Genes FamilyGenes(const Portrait& p) {
    Rng rng(Seed(0xA11CE, p.family));
    Genes g;
    g.plan = ChoosePlan(p.rootKinds, rng);
    for (const DescribedBuild& d : kDescribedBuilds)
        if (d.family == static_cast<int>(p.family))
            g.plan = d.plan;
    g.bodyW = rng.unit();
    g.bodyH = rng.unit();
    g.head = rng.unit();
    g.leg = rng.unit();
    g.snout = rng.unit();
    g.ears = rng.pick(4);
    g.tail = rng.pick(4);
    g.pattern = rng.pick(5) % 4;
    g.hue = rng.range(-14, 14);
    g.light = rng.range(-0.05, 0.05);
    // Ordinary creatures wear coats of every kind, so that their families tell apart; the others keep
    // close to their type's colour.
    if (p.rootKinds.front() == Kind::Normal) {
        struct Coat {
            double hue, light, saturation;
        };
        static constexpr Coat coats[] = {
            {0, 0, 1},          // tan
            {-18, -0.06, 1.25}, // russet
            {12, 0.06, 1.0},    // straw
            {0, 0.02, 0.2},     // ash
            {-6, -0.2, 0.9},    // chocolate
            {-35, 0.04, 0.9},   // rose
            {5, 0.12, 0.7},     // cream
            {180, -0.05, 0.35}, // slate
        };
        const Coat& coat = coats[rng.pick(8)];
        g.coatHue = coat.hue;
        g.coatLight = coat.light;
        g.coatSaturation = coat.saturation;
    }
    static const QColor irises[] = {QColor(40, 30, 24),  QColor(200, 40, 40),  QColor(30, 110, 60),
                                    QColor(40, 70, 170), QColor(150, 60, 170), QColor(190, 120, 20)};
    g.iris = irises[rng.pick(6)];
    g.faceLeft = rng.chance(0.35);
    g.seed = rng.bits();
    g.bugWings = std::any_of(p.rootKinds.begin(), p.rootKinds.end(),
                             [](Kind k) { return k == Kind::Bug || k == Kind::Flying; });
    // An alternative of a stage keeps the body but differs in the details.
    if (p.branch > 0) {
        Rng b(Seed(0xB4A, static_cast<std::uint64_t>(p.number)));
        g.ears = (g.ears + 1 + b.pick(3)) % 4;
        g.pattern = (g.pattern + 1 + b.pick(3)) % 4;
        g.hue += b.range(-30, 30);
        g.iris = irises[b.pick(6)];
        g.snout = b.unit();
    }
    return g;
}

Palette MakePalette(const Portrait& p, const Genes& g) {
    const Colours& own = ColoursOf(p.kinds.front());
    Palette pal;
    const bool coated = p.kinds.front() == Kind::Normal;
    const double hue = g.hue + (coated ? g.coatHue : 0), light = g.light + (coated ? g.coatLight : 0);
    const double saturation = coated ? g.coatSaturation : 1;
    pal.body = Shift(Rgb(own.main), hue, light, saturation);
    pal.belly = Shift(Rgb(own.light), hue * 0.5, 0, saturation);
    pal.line = Mix(Shift(Rgb(own.deep), hue, 0, saturation), kBlack, 0.3);
    pal.accent = Rgb(own.accent);
    pal.accentLine = Mix(Mix(pal.accent, pal.line, 0.55), kBlack, 0.1);
    if (p.kinds.size() > 1) {
        const Colours& second = ColoursOf(p.kinds[1]);
        pal.second = Rgb(second.main);
        pal.secondLine = Mix(Rgb(second.deep), kBlack, 0.25);
    } else {
        pal.second = Mix(pal.body, pal.line, 0.35);
        pal.secondLine = pal.line;
    }
    pal.iris = g.iris;
    const Colours& root = ColoursOf(p.rootKinds.front());
    pal.background = Mix(Rgb(root.light), QColor(252, 250, 244), 0.62);
    pal.shadow = Mix(pal.background, Rgb(root.deep), 0.2);
    pal.farBody = Mix(pal.body, pal.line, 0.22);
    return pal;
}

Stage StageOf(const Portrait& p) {
    Stage s;
    s.stage = std::clamp(p.stage, 1, 3);
    const int n = std::max(p.stages, s.stage);
    if (n <= 1)
        s.t = 0.75;
    else if (n == 2)
        s.t = s.stage == 1 ? 0.1 : 0.85;
    else
        s.t = (s.stage - 1) / 2.0;
    return s;
}

} // namespace art
