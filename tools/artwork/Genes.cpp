#include "Genes.h"

#include "Rng.h"
#include "Tones.h"

#include <algorithm>

namespace art {
Genes FamilyGenes(const Portrait& p) {
    Rng rng(Seed(0xA11CE, p.family));
    Genes g;
    const Figure& figure = FigureOf(p.number);
    g.plan = figure.plan;
    g.features = figure.features;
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
    // The species' own features outrank the family's chance.
    if (Has(g.features, kLongEars))
        g.ears = 3;
    if (Has(g.features, kBushyTail))
        g.tail = 2;
    if (Has(g.features, kFlatTail))
        g.tail = 4;
    if (Has(g.features, kWithies)) { // a bundle of rods grows neither ears nor tail
        g.ears = 0;
        g.tail = 0;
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
