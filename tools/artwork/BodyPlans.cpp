#include "BodyPlans.h"

#include "BodyParts.h"
#include "PlanMakers.h"
#include "Rng.h"
#include "Tones.h"

#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace art {

void PlaceHead(Anatomy& a, QPointF c, double r, double t, const HeadLayout& l) {
    a.headC = c;
    a.headR = r;
    a.eyeR = r * Lerp(l.eyeFirst, l.eyeFinal, t);
    a.eyes = {c + l.nearEye * r, c + l.farEye * r};
    a.mouth = c + l.mouth * r;
    a.mouthW = r * l.mouthWidth;
    a.crown = c + l.crown * r;
}

void JointedLeg(Ink& ink, const std::vector<QPointF>& pts, const QColor& colour, double width,
                const QColor& edge) {
    QPainterPath l;
    l.moveTo(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i)
        l.lineTo(pts[i]);
    ink.stroke(l, colour, width, &edge);
}

namespace {

// Ears on a head; far one darker and behind.
void Ears(Ink& ink, const Anatomy& a, const Genes& g, const Palette& pal, double t) {
    const QPointF c = a.headC;
    const double r = a.headR;
    if (g.ears == 0)
        return;
    for (int i = 0; i < 2; ++i) {
        const double ang = i == 0 ? -125 : -62;
        const QPointF base = Polar(c, r * 0.82, r * 0.82, ang);
        const QColor fill = i == 0 ? pal.farBody : pal.body;
        if (g.ears == 1) {
            const double len = r * Lerp(0.75, 1.05, t);
            const QPointF dir = (base - c) / std::hypot((base - c).x(), (base - c).y());
            const QPointF tip = base + dir * len + QPointF(-r * 0.1, 0);
            ink.part(Leaf(base - dir * r * 0.25, tip, r * 0.36), fill, pal.line);
            ink.flat(Leaf(base, base + (tip - base) * 0.8, r * 0.16), Mix(pal.belly, pal.body, 0.3));
        } else if (g.ears == 2) {
            const QPointF ec = Polar(c, r * 0.9, r * 0.9, ang);
            ink.part(Circle(ec, r * 0.34), fill, pal.line);
            ink.flat(Circle(ec, r * 0.18), Mix(pal.belly, pal.body, 0.3));
        } else {
            const QPointF tip = base + QPointF(-r * Lerp(0.7, 1.0, t) - i * r * 0.1, -r * Lerp(1.0, 1.35, t));
            ink.part(Leaf(base, tip, r * 0.27), fill, pal.line);
            ink.flat(Leaf(base, base + (tip - base) * 0.85, r * 0.12), Mix(pal.belly, pal.body, 0.3));
        }
    }
}

// A tail from root, its kind from the genes.
QPainterPath TailPath(const Genes& g, QPointF root, double scale, double t, std::optional<QPointF>& tip) {
    switch (g.tail) {
    case 1: {
        const QPointF e = root + QPointF(-14, -18 - 6 * t) * scale;
        tip = e;
        return Tube(root, root + QPointF(-10, 2) * scale, e + QPointF(2, 10) * scale, e, 2.2 * scale,
                    1.6 * scale)
            .united(Leaf(e + QPointF(1, 3) * scale, e + QPointF(-4, -9) * scale, 4 * scale));
    }
    case 2: {
        const QPointF e = root + QPointF(-11, -21 - 5 * t) * scale;
        tip = e;
        return Tube(CubicPoints(root, root + QPointF(-15, 0) * scale, e + QPointF(-11, 8) * scale, e),
                    [=](double f) { return scale * (3 + 4.5 * std::sin(f * kPi * 0.85)); });
    }
    case 3: {
        const QPointF e = root + QPointF(-26 - 6 * t, 6) * scale;
        tip = e;
        return Tube(root, root + QPointF(-10, 8) * scale, e + QPointF(6, 6) * scale, e, 6 * scale,
                    1.2 * scale);
    }
    case 4: {
        const QPointF e = root + QPointF(-24 - 6 * t, 8) * scale;
        tip.reset();
        return Smooth({root + QPointF(2, -3) * scale, e + QPointF(4, -6) * scale, e + QPointF(-3, 0) * scale,
                       e + QPointF(4, 6) * scale, root + QPointF(2, 4) * scale});
    }
    default:
        tip.reset();
        return {};
    }
}

} // namespace

Body Quadruped(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool longBody = Has(g.features, kLongBody), stilts = Has(g.features, kStilts);
    const double rx = (21 + 6 * g.bodyW + 6 * t) * (longBody ? 1.35 : 1.0);
    const double ry = (12 + 4 * g.bodyH + 3 * t) * (longBody ? 0.8 : 1.0);
    const double legLen = (9 + 7 * g.leg + 6 * t) * (longBody ? 0.5 : stilts ? 1.9 : 1.0);
    const double legW = (3.6 + 1.2 * g.bodyH + 1.0 * t) * (stilts ? 0.8 : 1.0);
    const QPointF bc(44 - 3 * t, kGround - legLen - ry * 0.55);
    const double hr = 11 + 3.5 * g.head + 4 * (1 - t);
    const QPointF hc(bc.x() + rx * 0.8 + hr * 0.3, bc.y() - ry * 0.7 - hr * 0.45 - 4 * t);
    Anatomy a;
    a.body = Ellipse(bc, rx, ry).united(Circle(bc + QPointF(rx * 0.45, -ry * 0.15), ry * 1.02));
    a.head = Circle(hc, hr);
    const double snoutL = hr * (0.35 + 0.35 * g.snout);
    const QPointF sc = hc + QPointF(hr * 0.7, hr * 0.32);
    PlaceHead(a, hc, hr, t, {0.25, 0.19, {0.02, -0.18}, {0.5, -0.22}, {0, 0}, 0.3, {-0.1, -1}});
    a.mouth = sc + QPointF(snoutL * 0.3, hr * 0.22);
    a.back = {bc, rx * 0.98, ry * 0.98, -160, -55};
    a.shoulder = bc + QPointF(rx * 0.25, -ry * 0.7);
    const QPointF tailRoot = bc + QPointF(-rx * 0.92, -ry * 0.25);
    QPainterPath tail = TailPath(g, tailRoot, 1.0 + 0.3 * t, t, a.tailTip);
    const double fx = bc.x() + rx * 0.55, hx = bc.x() - rx * 0.6;
    auto leg = [=](double x, double dx) {
        const QPointF top(x + dx, bc.y() + ry * 0.2);
        const QPointF foot(x + dx + 1, kGround - legW * 0.7);
        return Limb(top, foot, legW)
            .united(Ellipse(foot + QPointF(1.8, legW * 0.1), legW * 1.2, legW * 0.75));
    };
    const QPainterPath snout = Ellipse(sc, snoutL, hr * 0.42);
    // Digging claws fan out of the near fore paw.
    QPainterPath claws;
    if (Has(g.features, kClaws))
        for (int i = 0; i < 3; ++i) {
            const QPointF f(fx + 3.5 + legW, kGround - legW * 0.6);
            claws.addPath(Leaf(f, f + QPointF(5 + 2 * t, -2.5 + i * 2.2), 1.3));
        }
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(leg(hx, 5), pal.farBody, pal.line);
        ink.part(leg(fx, 5), pal.farBody, pal.line);
        if (!tail.isEmpty())
            ink.part(tail, pal.body, pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(bc + QPointF(rx * 0.2, ry * 0.75), rx * 0.75, ry * 0.45), pal.belly);
        ink.part(leg(hx, 0), pal.body, pal.line);
        ink.part(leg(fx, 0), pal.body, pal.line);
        if (!claws.isEmpty())
            ink.part(claws, Mix(pal.belly, kWhite, 0.4), pal.line, false);
        Ears(ink, a, g, pal, t);
        ink.part(a.head.united(snout), pal.body, pal.line);
        ink.within(a.head.united(snout), Ellipse(sc + QPointF(0, hr * 0.12), snoutL * 0.9, hr * 0.32),
                   pal.belly);
        ink.part(Ellipse(sc + QPointF(snoutL * 0.85, -hr * 0.12), hr * 0.13, hr * 0.1),
                 Mix(pal.line, kBlack, 0.3), pal.line, false);
    };
    return out;
}

Body Biped(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool slender = Has(g.features, kSlender);
    const double rx = (14 + 5 * g.bodyW + 5 * t) * (slender ? 0.5 : 1.0);
    const double ry = (16 + 4 * g.bodyH + 6 * t) * (slender ? 1.45 : 1.0);
    const double legLen = (4 + 5 * g.leg + 6 * t) + (slender ? 16 : 0);
    const QPointF bc(49, kGround - legLen - ry * 0.85);
    const double hr = (13 + 3 * g.head + 4 * (1 - t)) * (slender ? 0.6 : 1.0);
    const QPointF hc(bc.x() + 3, bc.y() - ry * 0.72 - hr * 0.62);
    Anatomy a;
    a.body = Ellipse(bc, rx, ry);
    a.head = Circle(hc, hr);
    PlaceHead(a, hc, hr, t, {0.24, 0.18, {-0.22, -0.05}, {0.42, -0.07}, {0.14, 0.45}, 0.32, {0, -1}});
    a.back = {bc, rx, ry, -200, -150};
    a.shoulder = bc + QPointF(-rx * 0.2, -ry * 0.5);
    const double armLen = (10 + 8 * t) * (Has(g.features, kLongArms) ? 1.9 : 1.0);
    const double armW = (3 + 1.2 * t) * (slender ? 0.7 : 1.0);
    const QPointF sl = bc + QPointF(-rx * 0.8, -ry * 0.35), sr = bc + QPointF(rx * 0.8, -ry * 0.35);
    const QPointF hl = sl + QPointF(-armLen * 0.5, armLen * 0.8),
                  hrr = sr + QPointF(armLen * 0.55, armLen * 0.75);
    a.hands = {hl, hrr};
    a.handR = armW * 1.35;
    const QPointF tailRoot = bc + QPointF(-rx * 0.6, ry * 0.55);
    QPainterPath tail = TailPath(g, tailRoot, 0.9 + 0.3 * t, t, a.tailTip);
    auto leg = [=](double dx) {
        const QPointF top = bc + QPointF(dx, ry * 0.6);
        const QPointF foot(top.x() + 1, kGround - 3);
        const double thin = slender ? 0.6 : 1.0;
        return Limb(top, foot, (4.2 + 1.5 * t) * thin)
            .united(Ellipse(foot + QPointF(2.5, 0), (6 + 1.5 * t) * thin, 3.2));
    };
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        if (!tail.isEmpty())
            ink.part(tail, pal.body, pal.line);
        ink.part(Limb(sl, hl, armW).united(Circle(hl, armW * 1.35)), pal.farBody, pal.line);
        ink.part(leg(-rx * 0.45), pal.farBody, pal.line);
        ink.part(leg(rx * 0.4), pal.body, pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(bc + QPointF(rx * 0.22, ry * 0.12), rx * 0.62, ry * 0.72), pal.belly);
        ink.part(Limb(sr, hrr, armW).united(Circle(hrr, armW * 1.35)), pal.body, pal.line);
        Ears(ink, a, g, pal, t);
        ink.part(a.head, pal.body, pal.line);
        ink.within(a.head, Ellipse(hc + QPointF(hr * 0.15, hr * 0.5), hr * 0.62, hr * 0.4), pal.belly);
    };
    return out;
}

Body Bird(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool soaring = Has(g.features, kSoaring), upright = Has(g.features, kUpright);
    const bool stilts = Has(g.features, kStilts), nest = Has(g.features, kNest);
    const QPointF bc(46, 60 - 4 * t - (stilts ? 22 : 0) - (soaring ? 4 : 0) + (upright ? -8 : 0) +
                             (nest ? 10 : 0));
    const double rx = 20 + 4 * g.bodyW + 5 * t, ry = 15 + 3 * g.bodyH + 3 * t;
    const double hr = 11 + 3 * g.head + 3 * (1 - t);
    const QPointF hc = upright ? bc + QPointF(3, -rx * 0.9 - hr * 0.45)
                               : QPointF(bc.x() + rx * 0.72, bc.y() - ry * 0.9 - hr * 0.3);
    Anatomy a;
    a.ownWings = true;
    a.floating = soaring;
    a.body = upright ? Ellipse(bc, ry * 1.05, rx * 0.95) : Rotated(Ellipse(bc, rx, ry), bc, -18);
    a.head = Circle(hc, hr);
    PlaceHead(a, hc, hr, t, {0.26, 0.2, {0.05, -0.15}, {0.55, -0.18}, {0.9, 0.2}, 0, {-0.2, -1}});
    a.back = {bc, rx, ry, -150, -100};
    a.shoulder = bc + QPointF(rx * 0.1, -ry * 0.5);
    const double beakL = 7 + 6 * g.snout + 3 * t;
    const QPainterPath beak = Polygon({hc + QPointF(hr * 0.7, -hr * 0.3), hc + QPointF(hr + beakL, hr * 0.12),
                                       hc + QPointF(hr * 0.7, hr * 0.42)});
    const QColor beakC = g.snout > 0.5 ? QColor(240, 170, 40) : QColor(236, 190, 70);
    const QPointF wr = bc + QPointF(rx * 0.15, -ry * 0.55);
    const double span = 26 + 10 * t;
    auto wing = [&](QPointF root, double lift, double len) {
        const QPointF tip = root + QPointF(-len, -lift);
        std::vector<QPointF> pts{root + QPointF(4, 4),
                                 root + QPointF(-len * 0.3, -lift * 0.9 - 4),
                                 tip,
                                 tip + QPointF(len * 0.18, lift * 0.45),
                                 tip + QPointF(len * 0.34, lift * 0.55),
                                 root + QPointF(-len * 0.2, lift * 0.05 + 9)};
        return Smooth(pts);
    };
    // In flight both wings rise high over the back; perched, the near wing lies folded on the side.
    const QPainterPath farWing = soaring ? wing(wr + QPointF(6, -2), span * 1.25, span * 0.8)
                                         : wing(wr + QPointF(4, -2), span * 0.9, span);
    const QPainterPath nearWing =
        soaring ? wing(wr + QPointF(-2, 0), span * 1.05, span * 1.25)
        : upright
            ? Smooth({wr + QPointF(2, -ry * 0.2), wr + QPointF(-ry * 0.9, ry * 0.3),
                      wr + QPointF(-ry * 0.6, rx * 1.3), wr + QPointF(-ry * 0.1, rx * 0.9)})
            : Smooth({wr + QPointF(4, -2), wr + QPointF(-rx * 0.4, -4), wr + QPointF(-rx * 1.15, ry * 0.55),
                      wr + QPointF(-rx * 0.5, ry * 0.95), wr + QPointF(rx * 0.1, ry * 0.75)});
    const QPointF tb = upright ? bc + QPointF(-ry * 0.4, rx * 0.8) : bc + QPointF(-rx * 0.85, ry * 0.25);
    std::vector<QPainterPath> feathers;
    const int nf = 3 + s.stage - 1;
    for (int i = 0; i < nf; ++i) {
        const double ang = (upright ? 115 : 170) + (i - (nf - 1) / 2.0) * 14;
        feathers.push_back(Leaf(tb, Polar(tb, 16 + 6 * t, 16 + 6 * t, ang + 10), 4.2));
    }
    QPainterPath tufts;
    if (upright)
        for (double side : {-0.55, 0.35})
            tufts.addPath(Leaf(hc + QPointF(side * hr, -hr * 0.7), hc + QPointF(side * hr * 1.5, -hr * 1.5),
                               hr * 0.22));
    // A bowl of twigs, wider than the bird, hides its legs.
    const double nestR = rx * 1.25;
    const QPointF nc(bc.x() - 2, kGround - 9);
    const QPainterPath bowl = Smooth({nc + QPointF(-nestR, -4), nc + QPointF(nestR, -4),
                                      nc + QPointF(nestR * 0.8, 8), nc + QPointF(-nestR * 0.8, 8)});
    QPainterPath twigs;
    for (int i = 0; i < 5; ++i) {
        const double y = -2 + i * 2.2;
        twigs.moveTo(nc + QPointF(-nestR * 0.9, y + (i % 2 ? 2 : -1)));
        twigs.quadTo(nc + QPointF(0, y + 3), nc + QPointF(nestR * 0.9, y + (i % 2 ? -1 : 2)));
    }
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        const QColor legC = Mix(beakC, pal.line, 0.25);
        for (double dx : {-4.0, 5.0}) {
            if (soaring || nest)
                break;
            const QPointF top = bc + QPointF(dx, ry * 0.8);
            const QPointF foot(top.x() + 2, kGround - 1);
            QPainterPath l;
            l.moveTo(top);
            l.lineTo(foot);
            l.moveTo(foot + QPointF(-3, 1));
            l.lineTo(foot + QPointF(5, 1));
            ink.stroke(l, legC, 2.2, &pal.line);
        }
        ink.part(farWing, pal.farBody, pal.line);
        for (const QPainterPath& f : feathers)
            ink.part(f, pal.second, pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(bc + QPointF(rx * 0.35, ry * 0.5), rx * 0.6, ry * 0.55), pal.belly);
        ink.part(nearWing, Mix(pal.body, pal.second, 0.35), pal.line);
        if (nest) {
            const QColor straw(176, 136, 82), strawLine(96, 66, 34);
            ink.part(bowl, straw, strawLine);
            ink.within(bowl, QPainterPathStroker(QPen(Qt::black, 0.9)).createStroke(twigs), strawLine);
        }
        if (!tufts.isEmpty())
            ink.part(tufts, pal.body, pal.line);
        ink.part(a.head, pal.body, pal.line);
        ink.part(beak, beakC, pal.line);
    };
    return out;
}

Body Fish(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool longBody = Has(g.features, kLongBody), fluke = Has(g.features, kFluke);
    const double h = (14 + 5 * g.bodyH + 5 * t) * (longBody ? 0.62 : fluke ? 1.2 : 1.0);
    const double nose = longBody ? 94 : 86, tailX = (longBody ? 8 : 24) - 4 * t, cy = 56;
    Anatomy a;
    a.aquatic = true;
    a.plainSkin = true;
    QPainterPath body;
    body.moveTo(nose, cy);
    body.cubicTo(nose - 10, cy - h * 1.2, tailX + 18, cy - h * 1.05, tailX, cy - 2);
    body.lineTo(tailX, cy + 2);
    body.cubicTo(tailX + 18, cy + h, nose - 12, cy + h * 1.1, nose, cy);
    body.closeSubpath();
    a.body = body;
    a.head = Ellipse({nose - 14, cy}, 14, h * 0.8);
    a.headC = {nose - 16, cy - h * 0.1};
    a.headR = h * 0.8;
    a.eyeR = h * Lerp(0.3, 0.22, t);
    a.eyes = {QPointF(nose - 15, cy - h * 0.3)};
    a.sideEye = true;
    a.mouth = {nose - 4, cy + h * 0.22};
    a.mouthW = h * 0.25;
    a.crown = {nose - 20, cy - h * 0.95};
    a.back = {{(nose + tailX) / 2, cy}, (nose - tailX) / 2 * 0.92, h * 0.95, -140, -60};
    a.shoulder = {56, cy - h * 0.6};
    a.floating = true;
    a.hasHeadMarks = false;
    const double fin = (14 + 8 * t) * (fluke ? 1.5 : 1.0);
    const QPainterPath tailFin = fluke             ? Smooth({{tailX + 6, cy},
                                                             {tailX - fin * 0.4, cy - fin * 0.9},
                                                             {tailX - fin * 0.9, cy - fin * 1.0},
                                                             {tailX - fin * 0.3, cy},
                                                             {tailX - fin * 0.9, cy + fin * 1.0},
                                                             {tailX - fin * 0.4, cy + fin * 0.9}})
                                 : g.tail % 2 == 0 ? Smooth({{tailX + 4, cy},
                                                             {tailX - fin, cy - fin * 1.1},
                                                             {tailX - fin * 0.55, cy},
                                                             {tailX - fin, cy + fin * 1.1}})
                                                   : Smooth({{tailX + 4, cy},
                                                             {tailX - fin * 0.8, cy - fin},
                                                             {tailX - fin * 1.1, cy},
                                                             {tailX - fin * 0.8, cy + fin}});
    const QPointF fb(52, cy - h * 0.85);
    const QPainterPath dorsal = Smooth({fb + QPointF(-12, 4), fb + QPointF(-8, -fin * 0.8),
                                        fb + QPointF(4, -fin * 0.5), fb + QPointF(12, 3)});
    const QPointF pf(60, cy + h * 0.35);
    const QPainterPath pectoral = Leaf(pf, pf + QPointF(-12 - 4 * t, 8 + 3 * t), 4.5);
    const QPainterPath ventral = Leaf({44, cy + h * 0.75}, {36, cy + h * 0.75 + 8 + 4 * t}, 4);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        const QColor finC = Mix(pal.second, pal.belly, 0.35);
        ink.part(tailFin, finC, pal.line);
        ink.part(dorsal, finC, pal.line);
        ink.part(ventral, finC, pal.line);
        ink.part(a.body, pal.body, pal.line);
        QPainterPath belly;
        belly.addRect(QRectF(0, cy + h * 0.05, 100, 60));
        ink.within(a.body, belly, pal.belly);
        QPainterPath gill;
        gill.moveTo(nose - 26, cy - h * 0.55);
        gill.quadTo(nose - 21, cy, nose - 26, cy + h * 0.55);
        ink.stroke(gill, pal.line, ink.outlineWidth());
        ink.part(pectoral, finC, pal.line);
        if (Has(g.features, kBarbels))
            for (int i = 0; i < 2; ++i) {
                QPainterPath b;
                b.moveTo(a.mouth);
                b.quadTo(a.mouth + QPointF(2, 6 + 3 * i), a.mouth + QPointF(-4 - 5 * i, 12 + 4 * t));
                ink.stroke(b, pal.line, 1.3);
            }
    };
    return out;
}

Body Serpent(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double w = 7 + 3 * g.bodyH + 3 * t;
    const double hr = 10 + 3 * g.head + 2 * (1 - t);
    const QPointF hc(70 + 2 * t, 30 + 10 * (1 - t));
    std::vector<QPointF> spine = CubicPoints({10, 82}, {20, 96}, {52, 98}, {58, 80}, 24);
    const std::vector<QPointF> neck = CubicPoints({58, 80}, {63, 66}, {hc.x() - 14, hc.y() + 22}, hc, 24);
    spine.insert(spine.end(), neck.begin() + 1, neck.end());
    auto width = [=](double f) {
        return f < 0.45 ? Lerp(1.8, w, std::sqrt(f / 0.45)) : Lerp(w, w * 0.8, (f - 0.45) / 0.55);
    };
    const QPainterPath body = Tube(spine, width);
    Anatomy a;
    a.body = body;
    a.head = Ellipse(hc, hr * 1.15, hr * 0.92);
    PlaceHead(a, hc, hr, t, {0.27, 0.2, {-0.05, -0.2}, {0.55, -0.22}, {0.55, 0.42}, 0.45, {-0.3, -0.85}});
    a.back = {{35, 95}, 24, 13, -165, -45};
    a.shoulder = {60, 74};
    a.tailTip = QPointF(10, 82);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(body, pal.body, pal.line);
        // Belly scales: a lighter band along the inner side.
        std::vector<QPointF> inner;
        for (std::size_t i = 3; i + 3 < spine.size(); ++i)
            inner.push_back(spine[i] + QPointF(0, width(static_cast<double>(i) / (spine.size() - 1)) * 0.55));
        ink.within(body, Tube(inner, [=](double f) { return width(0.1 + 0.8 * f) * 0.42; }), pal.belly);
        for (std::size_t i = 6; i + 6 < spine.size(); i += 3) {
            const QPointF p =
                spine[i] + QPointF(0, width(static_cast<double>(i) / (spine.size() - 1)) * 0.55);
            QPainterPath tick;
            tick.moveTo(p + QPointF(-2.5, -1.5));
            tick.quadTo(p + QPointF(0, 1.5), p + QPointF(2.5, -1.5));
            ink.within(body, QPainterPathStroker(QPen(Qt::black, 0.9)).createStroke(tick),
                       Mix(pal.belly, pal.line, 0.35));
        }
        ink.part(a.head, pal.body, pal.line);
        ink.within(a.head, Ellipse(hc + QPointF(hr * 0.4, hr * 0.55), hr * 0.7, hr * 0.35), pal.belly);
    };
    return out;
}

Body Insect(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double lift = Has(g.features, kStilts) ? 14 : 0;
    const QPointF ac(34 - 3 * t, 62 - lift);
    const double arx = 17 + 4 * g.bodyW + 4 * t, ary = 12 + 3 * g.bodyH + 2 * t;
    const QPointF tc(55, 58 - lift);
    const double tr = 9 + 2 * t;
    const double hr = 10 + 2.5 * g.head + 2 * (1 - t);
    const QPointF hc(70, 45 - 2 * t - lift);
    Anatomy a;
    a.ownWings = true;
    a.feelers = true;
    a.plainSkin = true;
    a.tailTip = Polar(ac, arx * 0.95, ary * 0.95, 180 - 12);
    a.body = Rotated(Ellipse(ac, arx, ary), ac, -12);
    a.head = Circle(hc, hr);
    PlaceHead(a, hc, hr, t, {0.3, 0.24, {-0.05, -0.1}, {0.52, -0.12}, {0.5, 0.55}, 0.3, {0, -1}});
    a.back = {ac, arx, ary, -150, -60};
    a.shoulder = tc + QPointF(-2, -tr * 0.6);
    const bool winged = g.bugWings && (s.stage > 1 || g.tail % 2 == 1);
    const double wl = 20 + 12 * t;
    const QPainterPath thorax = Circle(tc, tr);
    // Folded sickle forelegs held up before the chest.
    QPainterPath sickles;
    if (Has(g.features, kSickles))
        for (int near = 0; near < 2; ++near) {
            const QPointF root = tc + QPointF(tr * 0.6 - near * 3, -tr * 0.1);
            const QPointF knee(hc.x() + hr * (0.7 + 0.3 * near), hc.y() + hr * 1.25 + 2 * near);
            sickles.addPath(Limb(root, knee, 2.2 + 0.6 * t));
            sickles.addPath(Tube(knee, knee + QPointF(3, 6 + 2 * t), knee + QPointF(-2, 11 + 3 * t),
                                 knee + QPointF(-8 - 2 * t, 12 + 3 * t), 2.2 + 0.5 * t, 0.4));
        }
    sickles = sickles.simplified();
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        const QColor legC = Mix(pal.line, pal.body, 0.3);
        for (int near = 0; near < 2; ++near) {
            for (int i = 0; i < 3; ++i) {
                const QPointF root = tc + QPointF(-6 + i * 6 + near * 2, tr * 0.5);
                const QPointF knee = root + QPointF(-4 + i * 5, 12 - near * 2);
                const QPointF foot(knee.x() + (i - 1) * 5, kGround - 1);
                if (near == 0 && i < 3) {
                    QPainterPath l;
                    l.moveTo(root);
                    l.lineTo(knee + QPointF(4, 0));
                    l.lineTo(foot + QPointF(5, 0));
                    ink.stroke(l, Mix(legC, pal.line, 0.4), 1.8, &pal.line);
                } else {
                    QPainterPath l;
                    l.moveTo(root);
                    l.lineTo(knee);
                    l.lineTo(foot);
                    ink.stroke(l, legC, 2.0, &pal.line);
                }
            }
            if (near == 0 && winged) {
                const QColor wingC = Mix(Rgb(ColoursOf(Kind::Bug).accent), pal.background, 0.2);
                ink.part(Rotated(Ellipse(tc + QPointF(-wl * 0.4, -wl * 0.7), wl * 0.45, wl * 0.85), tc, -38),
                         Mix(wingC, pal.second, 0.25), pal.line);
                ink.part(Rotated(Ellipse(tc + QPointF(-wl * 0.2, -wl * 0.5), wl * 0.3, wl * 0.6), tc, -70),
                         wingC, pal.line);
            }
        }
        ink.part(a.body, pal.body, pal.line);
        for (int i = 1; i <= 3; ++i) {
            QPainterPath band;
            band.addRect(QRectF(ac.x() - arx + i * arx * 0.45, ac.y() - 30, arx * 0.14, 60));
            ink.within(a.body, Rotated(band, ac, -12), Mix(pal.body, pal.second, 0.6));
        }
        ink.part(thorax, Mix(pal.body, pal.line, 0.12), pal.line);
        if (!sickles.isEmpty())
            ink.part(sickles, Mix(pal.body, pal.second, 0.3), pal.line);
        ink.part(a.head, pal.body, pal.line);
        QPainterPath ant;
        for (int i = 0; i < 2; ++i) {
            const QPointF root = hc + QPointF(-hr * 0.2 + i * hr * 0.5, -hr * 0.85);
            const QPointF tip = root + QPointF(6 + i * 4 + 4 * t, -12 - 4 * t);
            ant.moveTo(root);
            ant.quadTo(root + QPointF(-2, -10), tip);
            ink.stroke(ant, pal.line, 1.4);
            ink.part(Circle(tip, 2.2), pal.second, pal.line, false);
        }
    };
    return out;
}

Body Blob(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double rx = 26 + 6 * g.bodyW + 6 * t, ry = 22 + 4 * g.bodyH + 5 * t;
    const QPointF c(50, kGround - ry);
    std::vector<QPointF> pts;
    const int n = 14;
    Rng r(g.seed);
    for (int i = 0; i < n; ++i) {
        const double ang = 360.0 * i / n;
        const double sn = std::sin(ang * kPi / 180);
        const double wob = sn > 0.3 ? r.range(0.95, 1.08) : r.range(0.97, 1.03);
        QPointF p = Polar(c, rx * wob, ry * wob, ang);
        if (sn > 0.3)
            p.setY(std::min(p.y(), kGround + (sn > 0.8 ? 1.5 : 0)));
        pts.push_back(p);
    }
    Anatomy a;
    a.body = Smooth(pts);
    const double hr = ry * 0.7;
    a.head = Circle(c + QPointF(rx * 0.25, -ry * 0.25), hr);
    a.headC = c + QPointF(rx * 0.22, -ry * 0.3);
    a.headR = hr;
    a.eyeR = hr * Lerp(0.3, 0.22, t);
    a.eyes = {a.headC + QPointF(-hr * 0.35, -hr * 0.1), a.headC + QPointF(hr * 0.4, -hr * 0.12)};
    a.mouth = a.headC + QPointF(0, hr * 0.45);
    a.mouthW = hr * 0.35;
    a.crown = c + QPointF(0, -ry);
    a.back = {c, rx, ry, -165, -100};
    a.shoulder = c + QPointF(-rx * 0.3, -ry * 0.6);
    a.hands = {c + QPointF(-rx * 0.95, ry * 0.2), c + QPointF(rx * 0.98, ry * 0.2)};
    a.handR = 4 + 1.5 * t;
    a.faceOnBody = true;
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(c + QPointF(rx * 0.1, ry * 0.75), rx * 0.75, ry * 0.4), pal.belly);
        for (std::size_t i = 0; i < a.hands.size(); ++i)
            ink.part(Circle(a.hands[i], a.handR), i == 0 ? pal.farBody : pal.body, pal.line);
    };
    return out;
}

Body Floater(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double r = 20 + 4 * g.bodyW + 5 * t;
    const QPointF c(52, 44);
    Anatomy a;
    const QPointF tip(24 - 4 * t, 80 + 2 * t);
    QPainterPath body;
    body.moveTo(Polar(c, r, r, 200));
    body.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 160, -300);
    body.cubicTo(c + QPointF(r * 0.8, r * 1.2), tip + QPointF(20, 4), tip);
    body.cubicTo(tip + QPointF(10, -8), c + QPointF(-r * 0.9, r * 0.9), Polar(c, r, r, 200));
    body.closeSubpath();
    a.body = body;
    a.head = Circle(c, r);
    PlaceHead(a, c, r, t, {0.24, 0.18, {-0.22, -0.12}, {0.38, -0.14}, {0.1, 0.38}, 0.3, {0, -1}});
    a.back = {c, r, r, -200, -120};
    a.shoulder = c + QPointF(-r * 0.5, -r * 0.1);
    a.hands = {c + QPointF(-r * 1.05, r * 0.35), c + QPointF(r * 1.1, r * 0.3)};
    a.handR = 4 + 1.5 * t;
    a.faceOnBody = true;
    a.floating = true;
    a.tailTip = tip;
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(Leaf(c + QPointF(-r * 0.7, r * 0.1), a.hands[0], a.handR), pal.farBody, pal.line);
        ink.part(body, pal.body, pal.line);
        ink.within(body, Ellipse(c + QPointF(r * 0.15, r * 0.55), r * 0.65, r * 0.42), pal.belly);
        ink.part(Leaf(c + QPointF(r * 0.7, r * 0.1), a.hands[1], a.handR), pal.body, pal.line);
    };
    return out;
}

Body Golem(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    Rng r(g.seed);
    const double rx = 20 + 5 * g.bodyW + 6 * t, ry = 18 + 4 * g.bodyH + 4 * t;
    const QPointF c(50, kGround - 8 - ry);
    auto boulder = [&](QPointF cc, double bx, double by, int n) {
        std::vector<QPointF> pts;
        const double off = r.range(0, 360);
        for (int i = 0; i < n; ++i) {
            const double kx = r.range(0.88, 1.06);
            const double ky = r.range(0.88, 1.06);
            pts.push_back(Polar(cc, bx * kx, by * ky, off + 360.0 * i / n));
        }
        return Smooth(pts);
    };
    Anatomy a;
    a.body = boulder(c, rx, ry, 7);
    const double hr = 11 + 2 * g.head + 2 * (1 - t);
    const QPointF hc = c + QPointF(4, -ry * 0.85 - hr * 0.35);
    a.head = boulder(hc, hr * 1.1, hr, 6);
    PlaceHead(a, hc, hr, t, {0.22, 0.17, {-0.28, -0.05}, {0.38, -0.07}, {0.05, 0.45}, 0.35, {0, -1}});
    a.back = {c, rx, ry, -160, -110};
    a.shoulder = c + QPointF(-rx * 0.4, -ry * 0.6);
    const double fr = 7 + 3 * t;
    a.hands = {c + QPointF(-rx - fr * 0.5, ry * 0.25), c + QPointF(rx + fr * 0.6, ry * 0.2)};
    a.handR = fr;
    const QPainterPath farArm = boulder(c + QPointF(-rx * 0.85, -ry * 0.3), fr * 0.9, fr * 0.8, 6)
                                    .united(boulder(a.hands[0], fr, fr * 0.9, 6));
    const QPainterPath nearArm = boulder(c + QPointF(rx * 0.85, -ry * 0.32), fr * 0.9, fr * 0.8, 6)
                                     .united(boulder(a.hands[1], fr, fr * 0.9, 6));
    const QPainterPath legL = boulder(c + QPointF(-rx * 0.45, ry + 2), 7 + 2 * t, 8, 5);
    const QPainterPath legR = boulder(c + QPointF(rx * 0.45, ry + 2), 7 + 2 * t, 8, 5);
    std::vector<QPointF> crack;
    for (int i = 0; i < 4; ++i)
        crack.push_back(c +
                        QPointF(-rx * 0.3 + i * rx * 0.18, -ry * 0.1 + (i % 2 ? 4 : -3) + r.range(-1, 1)));
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(farArm, pal.farBody, pal.line);
        ink.part(legL, pal.farBody, pal.line);
        ink.part(legR, pal.farBody, pal.line);
        ink.part(a.body, pal.body, pal.line);
        QPainterPath cr;
        cr.moveTo(crack[0]);
        for (std::size_t i = 1; i < crack.size(); ++i)
            cr.lineTo(crack[i]);
        ink.stroke(cr, Mix(pal.line, pal.body, 0.3), 1.1);
        ink.part(nearArm, pal.body, pal.line);
        ink.part(a.head, pal.body, pal.line);
    };
    return out;
}

Body Snail(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double sr = 20 + 5 * g.bodyW + 6 * t;
    const QPointF sc(42, kGround - 8 - sr * 0.9);
    const QPointF hc(76 + 2 * t, kGround - 22 - 4 * t);
    const double hr = 9 + 2 * g.head + 2 * (1 - t);
    Anatomy a;
    QPainterPath foot;
    foot.moveTo(14, kGround);
    foot.cubicTo(14, kGround - 10, 60, kGround - 14, hc.x() - hr * 0.5, hc.y() + hr * 0.4);
    foot.cubicTo(hc.x() + hr * 1.2, hc.y() + hr * 0.8, hc.x() + hr * 1.4, kGround, hc.x() + hr * 0.8,
                 kGround);
    foot.closeSubpath();
    // A slug wears a low fringed mantle where a snail carries its shell.
    const bool mantle = Has(g.features, kMantle);
    const QPointF mc(44, kGround - 10 - sr * 0.35);
    std::vector<QPointF> fringe;
    for (int i = 0; i <= 16; ++i) {
        const double ang = 180 + 180.0 * i / 16;
        fringe.push_back(Polar(mc, sr * 1.25 * (i % 2 ? 1.0 : 0.9), sr * 0.75 * (i % 2 ? 1.0 : 0.86), ang));
    }
    fringe.push_back(mc + QPointF(sr * 1.1, sr * 0.4));
    fringe.push_back(mc + QPointF(-sr * 1.1, sr * 0.4));
    a.body = mantle ? Smooth(fringe) : Circle(sc, sr);
    a.head = Circle(hc, hr);
    a.aquatic = true;
    a.plainSkin = true;
    a.feelers = true;
    PlaceHead(a, hc, hr, t, {0.3, 0.24, {-0.1, -0.2}, {0.5, -0.22}, {0.5, 0.5}, 0.3, {0, -1}});
    a.back = mantle ? Arc{mc, sr * 1.2, sr * 0.72, -170, -10} : Arc{sc, sr, sr, -200, -20};
    a.shoulder = sc + QPointF(0, -sr * 0.5);
    const QColor shellC = Mix(pal.second, pal.belly, 0.3);
    const QColor shellLine = Mix(pal.secondLine, pal.line, 0.5);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        for (int i = 0; i < 2; ++i) {
            const QPointF root = hc + QPointF(-hr * 0.3 + i * hr * 0.5, -hr * 0.7);
            const QPointF tip = root + QPointF(3 + i * 4, -10 - 4 * t);
            JointedLeg(ink, {root, tip}, pal.body, 2.0, pal.line);
            ink.part(Circle(tip, 2), pal.body, pal.line, false);
        }
        ink.part(foot, pal.body, pal.line);
        if (mantle) {
            ink.part(a.body, shellC, shellLine);
            ink.within(a.body, Ellipse(mc + QPointF(0, -sr * 0.2), sr * 0.8, sr * 0.3),
                       Mix(shellC, kWhite, 0.3));
            ink.part(a.head, pal.body, pal.line);
            return;
        }
        ink.part(Circle(sc, sr), shellC, shellLine);
        QPainterPath spiral;
        const int turns = 2 + s.stage;
        spiral.moveTo(sc);
        for (int i = 1; i <= 12 * turns; ++i) {
            const double f = static_cast<double>(i) / (12 * turns);
            spiral.lineTo(Polar(sc + QPointF(sr * 0.05, sr * 0.05), sr * 0.85 * f, sr * 0.85 * f,
                                -90 + 360.0 * i / 12));
        }
        ink.stroke(spiral, shellLine, 1.5);
        ink.part(a.head, pal.body, pal.line);
        ink.within(a.head, Ellipse(hc + QPointF(hr * 0.3, hr * 0.6), hr * 0.7, hr * 0.4), pal.belly);
    };
    return out;
}

Body MakeBody(const Genes& g, const Palette& pal, const Stage& s) {
    // In the order of Plan.
    static constexpr PlanMaker kPlans[] = {
        Quadruped, Biped, Bird,    Fish,   Serpent,   Insect, Blob,     Floater, Golem, Snail, Turtle, Bat,
        Frog,      Crab,  Crawler, Beetle, Dragonfly, Jelly,  Mushroom, Tree,    Wisp,  Eel,   Clam,   Ray};
    static_assert(std::size(kPlans) == static_cast<std::size_t>(Plan::Ray) + 1);
    return kPlans[static_cast<std::size_t>(g.plan)](g, pal, s);
}

} // namespace art
