// The builds that drift or flutter: a bell with trailing ribbons, a faceless light, a bat on its skin
// wings.
#include "BodyParts.h"
#include "PlanMakers.h"
#include "Tones.h"

#include <cmath>

namespace art {

Body Jelly(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double r = 18 + 4 * g.bodyW + 8 * t;
    const QPointF c(50, 36);
    Anatomy a;
    QPainterPath bell;
    bell.moveTo(c + QPointF(-r, r * 0.2));
    bell.cubicTo(c + QPointF(-r, -r * 1.2), c + QPointF(r, -r * 1.2), c + QPointF(r, r * 0.2));
    const int scallops = 5;
    for (int i = scallops - 1; i >= 0; --i) {
        const double x0 = -r + 2 * r * (i + 1) / scallops, x1 = -r + 2 * r * i / scallops;
        bell.quadTo(c + QPointF((x0 + x1) / 2, r * 0.45), c + QPointF(x1, r * 0.2));
    }
    bell.closeSubpath();
    a.body = bell;
    a.head = Circle(c + QPointF(0, -r * 0.2), r * 0.7);
    a.faceOnBody = true;
    a.floating = true;
    a.plainSkin = true;
    a.aquatic = true;
    PlaceHead(a, c + QPointF(0, -r * 0.2), r * 0.7, t,
              {0.28, 0.22, {-0.4, 0.0}, {0.4, 0.0}, {0.0, 0.45}, 0.35, {0, -1}});
    a.back = {c, r, r * 0.8, -160, -20};
    a.shoulder = c;
    // Ribbon tendrils, more and longer at each stage.
    std::vector<QPainterPath> ribbons;
    const int n = 3 + s.stage;
    for (int i = 0; i < n; ++i) {
        const double x = -r * 0.75 + 1.5 * r * i / (n - 1);
        const double len = 30 + 16 * t + (i % 2) * 8;
        const QPointF root = c + QPointF(x, r * 0.3);
        ribbons.push_back(Tube(root, root + QPointF(6, len * 0.35), root + QPointF(-6, len * 0.7),
                               root + QPointF(2, len), 2.4, 0.8));
    }
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        const QColor ribbon = Mix(pal.second, pal.background, 0.3);
        for (const QPainterPath& rb : ribbons)
            ink.part(rb, ribbon, pal.line);
        ink.part(bell, Mix(pal.body, pal.background, 0.15), pal.line);
        ink.within(bell, Ellipse(c + QPointF(-r * 0.3, -r * 0.55), r * 0.35, r * 0.18),
                   Mix(pal.body, kWhite, 0.55));
    };
    return out;
}

Body Wisp(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double r = 13 + 3 * g.bodyW + 6 * t;
    const QPointF c(50, 44);
    Anatomy a;
    QPainterPath core = Circle(c, r);
    // Flickering tongues trail behind and above the light.
    QPainterPath tongues;
    for (int i = 0; i < 3 + s.stage; ++i) {
        const double ang = -150 + i * 24.0 + g.snout * 10;
        tongues.addPath(Leaf(Polar(c, r * 0.6, r * 0.6, ang),
                             Polar(c, r * (1.9 + 0.2 * (i % 2)), r * (1.9 + 0.2 * (i % 2)), ang - 12),
                             r * 0.35));
    }
    a.body = core.united(tongues);
    a.head = core;
    a.headC = c;
    a.headR = r;
    a.crown = c + QPointF(0, -r);
    a.eyes.clear();
    a.mouthW = 0;
    a.faceOnBody = true;
    a.hasHeadMarks = false;
    a.floating = true;
    a.plainSkin = true;
    a.back = {c, r, r, -170, -10};
    a.shoulder = c;
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.flat(Circle(c, r * 1.5), Mix(pal.background, pal.accent, 0.35));
        ink.part(tongues, Mix(pal.body, pal.accent, 0.3), pal.line);
        ink.part(core, Mix(pal.body, kWhite, 0.35), pal.line);
        ink.flat(Circle(c + QPointF(-r * 0.25, -r * 0.25), r * 0.45), Mix(pal.body, kWhite, 0.75));
    };
    return out;
}

Body Bat(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double rx = 9 + 2 * g.bodyW + 4 * t, ry = 12 + 2 * g.bodyH + 4 * t;
    const QPointF bc(50, 50);
    const double hr = 9 + 2 * g.head + 2 * t;
    const QPointF hc = bc + QPointF(0, -ry - hr * 0.55);
    const double span = 38 + 8 * g.leg + 10 * t;
    Anatomy a;
    a.body = Ellipse(bc, rx, ry);
    a.head = Circle(hc, hr);
    a.ownWings = true;
    a.floating = true;
    PlaceHead(a, hc, hr, t, {0.24, 0.2, {-0.35, -0.05}, {0.35, -0.05}, {0.0, 0.45}, 0.35, {0, -1}});
    a.back = {bc, rx, ry, -120, -60};
    a.shoulder = bc + QPointF(0, -ry * 0.6);
    // A skin wing on finger bones: the membrane runs between the finger tips in scallops.
    auto wing = [=](double dir) {
        const QPointF sh = bc + QPointF(dir * rx * 0.6, -ry * 0.55);
        const QPointF wrist = sh + QPointF(dir * span * 0.45, -span * 0.35);
        std::vector<QPointF> tips = {wrist + QPointF(dir * span * 0.5, -span * 0.05),
                                     wrist + QPointF(dir * span * 0.5, span * 0.35),
                                     wrist + QPointF(dir * span * 0.2, span * 0.6)};
        QPainterPath m;
        m.moveTo(sh);
        m.lineTo(wrist);
        m.lineTo(tips[0]);
        QPointF prev = tips[0];
        for (std::size_t i = 1; i < tips.size(); ++i) {
            m.quadTo((prev + tips[i]) / 2 - QPointF(dir * 6, 0), tips[i]);
            prev = tips[i];
        }
        m.quadTo((prev + bc + QPointF(0, ry)) / 2 - QPointF(dir * 4, 4),
                 bc + QPointF(dir * rx * 0.3, ry * 0.8));
        m.closeSubpath();
        QPainterPath bones;
        bones.moveTo(sh);
        bones.lineTo(wrist);
        for (const QPointF& tip : tips) {
            bones.moveTo(wrist);
            bones.lineTo(tip);
        }
        return std::pair{m, bones};
    };
    const auto [left, leftBones] = wing(-1);
    const auto [right, rightBones] = wing(1);
    const QColor skin = Mix(pal.body, pal.line, 0.25);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(left, Mix(skin, pal.background, 0.1), pal.line);
        ink.part(right, skin, pal.line);
        ink.stroke(leftBones, pal.line, 1.1);
        ink.stroke(rightBones, pal.line, 1.1);
        for (double dx : {-rx * 0.4, rx * 0.4})
            ink.part(Limb(bc + QPointF(dx, ry * 0.7), bc + QPointF(dx * 1.3, ry + 6), 1.8), pal.farBody,
                     pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(bc + QPointF(0, ry * 0.3), rx * 0.6, ry * 0.55), pal.belly);
        for (double side : {-1.0, 1.0})
            ink.part(Leaf(hc + QPointF(side * hr * 0.5, -hr * 0.6), hc + QPointF(side * hr * 1.1, -hr * 1.9),
                          hr * 0.4),
                     pal.body, pal.line);
        ink.part(a.head, pal.body, pal.line);
    };
    return out;
}

} // namespace art
