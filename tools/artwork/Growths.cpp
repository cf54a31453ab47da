// The growing builds: a mushroom under its cap, a walking tree with its face in the bark.
#include "BodyParts.h"
#include "PlanMakers.h"
#include "Rng.h"
#include "Tones.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

Body Mushroom(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double stemW = 9 + 3 * g.bodyW + 4 * t, stemH = 20 + 6 * g.bodyH + 8 * t;
    const double legH = s.stage == 1 ? 8 : 3;
    const QPointF base(50, kGround - legH);
    const double capR = 24 + 6 * g.head + 12 * t, capH = 14 + 4 * t;
    const QPointF capC = base + QPointF(0, -stemH);
    Anatomy a;
    QPainterPath stem;
    stem.moveTo(base + QPointF(-stemW, 0));
    stem.cubicTo(base + QPointF(-stemW * 1.1, -stemH * 0.5), capC + QPointF(-stemW * 0.7, 0),
                 capC + QPointF(-stemW * 0.6, 0));
    stem.lineTo(capC + QPointF(stemW * 0.6, 0));
    stem.cubicTo(capC + QPointF(stemW * 0.7, 0), base + QPointF(stemW * 1.1, -stemH * 0.5),
                 base + QPointF(stemW, 0));
    stem.closeSubpath();
    QPainterPath cap;
    cap.moveTo(capC + QPointF(-capR, 2));
    cap.cubicTo(capC + QPointF(-capR, -capH * 1.4), capC + QPointF(capR, -capH * 1.4),
                capC + QPointF(capR, 2));
    cap.quadTo(capC + QPointF(0, capH * 0.35), capC + QPointF(-capR, 2));
    cap.closeSubpath();
    a.body = stem;
    const double hr = stemW * 0.95;
    const QPointF hc = capC + QPointF(0, stemH * 0.4);
    a.head = Circle(hc, hr);
    a.faceOnBody = true;
    a.hasHeadMarks = false;
    a.plainSkin = true;
    PlaceHead(a, hc, hr, t, {0.32, 0.26, {-0.35, -0.1}, {0.4, -0.1}, {0.05, 0.45}, 0.4, {0, -1}});
    a.crown = capC + QPointF(0, -capH);
    a.back = {capC, capR * 0.95, capH * 1.05, -160, -20};
    a.shoulder = capC;
    a.hands = {base + QPointF(-stemW * 1.3, -stemH * 0.35), base + QPointF(stemW * 1.3, -stemH * 0.35)};
    a.handR = 3 + t;
    Rng rng(Seed(g.seed, 11));
    std::vector<QPointF> spots;
    for (int i = 0; i < 5 + s.stage; ++i)
        spots.push_back(capC + QPointF(rng.range(-0.8, 0.8) * capR, -rng.range(0.25, 0.95) * capH));
    const QColor capC1 = Mix(pal.second, pal.body, 0.4);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        for (double dx : {-stemW * 0.5, stemW * 0.5})
            ink.part(Limb(base + QPointF(dx, -2), QPointF(base.x() + dx * 1.3, kGround - 1), 2.2),
                     pal.farBody, pal.line);
        ink.part(stem, Mix(pal.belly, pal.body, 0.35), pal.line);
        ink.part(cap, capC1, pal.line);
        for (const QPointF& c : spots)
            ink.within(cap, Ellipse(c, 3 + t, 2.2 + t), Mix(kWhite, pal.belly, 0.3));
        ink.part(Ellipse(capC + QPointF(0, 2), capR * 0.8, 2.5), Mix(pal.belly, pal.line, 0.3), pal.line,
                 false);
    };
    return out;
}

namespace {

// A spray of arching fern fronds, each a stalk with paired leaflets.
QPainterPath Fronds(QPointF top, double len, int n) {
    QPainterPath p;
    for (int i = 0; i < n; ++i) {
        const double ang = -90 + (i - (n - 1) / 2.0) * (150.0 / (n - 1));
        const double droop = (ang + 90) * 0.5; // the outer fronds arch over
        const QPointF tip = Polar(top, len, len, ang + droop * 0.6);
        const QPointF bend = Polar(top, len * 0.55, len * 0.55, ang - droop * 0.2);
        p.addPath(Tube(top, bend, bend, tip, 1.4, 0.5));
        for (int j = 1; j <= 5; ++j) {
            const QPointF b = Cubic(top, bend, bend, tip, 0.15 + 0.16 * j);
            const QPointF along = Cubic(top, bend, bend, tip, 0.2 + 0.16 * j) - b;
            const QPointF side =
                QPointF(-along.y(), along.x()) / std::max(1e-6, std::hypot(along.x(), along.y()));
            const double l = len * (0.22 - 0.025 * j);
            p.addPath(Leaf(b, b + side * l + along * 0.6, l * 0.3));
            p.addPath(Leaf(b, b - side * l + along * 0.6, l * 0.3));
        }
    }
    return p.simplified();
}

// A rosette of round leaves on stalks, each fringed with hairs; the drops sit at the hairs' tips.
QPainterPath DewLeaves(QPointF top, double len, int n, std::vector<QPointF>& drops) {
    QPainterPath p;
    for (int i = 0; i < n; ++i) {
        const double ang = -90 + (i - (n - 1) / 2.0) * (130.0 / (n - 1));
        const QPointF c = Polar(top, len, len, ang);
        const double r = len * 0.32;
        p.addPath(Limb(top, c, 1.3));
        p.addPath(Circle(c, r));
        for (int j = 0; j < 7; ++j) {
            const QPointF hairTip = Polar(c, r * 1.6, r * 1.6, ang - 90 + j * 30);
            p.addPath(Limb(Polar(c, r * 0.8, r * 0.8, ang - 90 + j * 30), hairTip, 0.45));
            drops.push_back(hairTip);
        }
    }
    return p.simplified();
}

} // namespace

Body Tree(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    // A fern or a sundew is a low plant: a short stem under its leaves.
    const bool fronds = Has(g.features, kFronds), dew = Has(g.features, kDewHairs);
    const double trunkW = 8 + 3 * g.bodyW + 5 * t,
                 trunkH = (26 + 8 * g.bodyH + 10 * t) * (fronds || dew ? 0.6 : 1.0);
    const QPointF base(50, kGround - 3);
    const QPointF top = base + QPointF(0, -trunkH);
    const QColor bark = Mix(QColor(120, 88, 58), pal.body, 0.35), barkLine = Mix(bark, kBlack, 0.5);
    Anatomy a;
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-trunkW * 1.2, 0));
    trunk.cubicTo(base + QPointF(-trunkW * 0.8, -trunkH * 0.3), top + QPointF(-trunkW * 0.7, trunkH * 0.2),
                  top + QPointF(-trunkW * 0.6, 0));
    trunk.lineTo(top + QPointF(trunkW * 0.6, 0));
    trunk.cubicTo(top + QPointF(trunkW * 0.7, trunkH * 0.2), base + QPointF(trunkW * 0.8, -trunkH * 0.3),
                  base + QPointF(trunkW * 1.2, 0));
    trunk.closeSubpath();
    // Roots that it walks on.
    QPainterPath roots;
    for (int i = 0; i < 4; ++i) {
        const double dx = (i - 1.5) * trunkW * 0.7;
        roots.addPath(Leaf(base + QPointF(dx * 0.4, -4), QPointF(base.x() + dx * 1.6, kGround + 1), 2.6 + t));
    }
    const double cr = 14 + 5 * g.head + 8 * t;
    QPainterPath crown;
    std::vector<QPointF> drops;
    if (fronds) {
        crown = Fronds(top + QPointF(0, 2), cr * 2.0, 5 + s.stage);
    } else if (dew) {
        crown = DewLeaves(top + QPointF(0, 2), cr * 1.3, 5, drops);
    } else {
        // The crown of leaves, a cluster of round tufts.
        Rng rng(Seed(g.seed, 12));
        const int tufts = 4 + s.stage;
        for (int i = 0; i < tufts; ++i) {
            const double ang = -180 + 180.0 * i / (tufts - 1);
            crown.addPath(Circle(Polar(top + QPointF(0, -cr * 0.55), cr * 0.95, cr * 0.7, ang),
                                 cr * rng.range(0.45, 0.6)));
        }
        crown.addPath(Circle(top + QPointF(0, -cr * 0.6), cr * 0.75));
        crown = crown.simplified();
    }
    a.body = trunk;
    const double hr = trunkW * 0.9;
    const QPointF hc = base + QPointF(0, -trunkH * 0.52);
    a.head = Circle(hc, hr);
    a.faceOnBody = true;
    a.hasHeadMarks = false;
    a.plainSkin = true;
    PlaceHead(a, hc, hr, t, {0.3, 0.24, {-0.4, -0.1}, {0.4, -0.1}, {0.0, 0.5}, 0.45, {0, -1}});
    a.crown = top + QPointF(0, -cr * 1.2);
    a.back = {top + QPointF(0, -cr * 0.6), cr * 1.3, cr * 0.9, -165, -15};
    a.shoulder = top;
    a.hands = {top + QPointF(-trunkW * 2.2, trunkH * 0.15), top + QPointF(trunkW * 2.2, trunkH * 0.1)};
    a.handR = 3 + t;
    const QColor leaf = Mix(dew ? QColor(150, 140, 70) : QColor(96, 170, 80), pal.body, 0.45);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(roots, Mix(bark, kBlack, 0.1), barkLine);
        for (const QPointF& h : a.hands)
            ink.part(Limb(top + QPointF(0, trunkH * 0.25), h, 2.2 + t), bark, barkLine);
        ink.part(trunk, bark, barkLine);
        for (int i = 0; i < 3; ++i) {
            QPainterPath groove;
            const double x = -trunkW * 0.45 + i * trunkW * 0.45;
            groove.moveTo(top + QPointF(x, 4));
            groove.quadTo(top + QPointF(x + 2, trunkH * 0.3), top + QPointF(x, trunkH * 0.32));
            ink.stroke(groove, Mix(bark, barkLine, 0.6), 0.9);
        }
        ink.part(crown, leaf, Mix(leaf, kBlack, 0.5));
        if (fronds || dew) {
            for (const QPointF& d : drops)
                ink.part(Circle(d, 1.3), QColor(236, 246, 250), QColor(150, 60, 70), false);
            return;
        }
        ink.within(crown, Ellipse(top + QPointF(-cr * 0.3, -cr * 1.0), cr * 0.5, cr * 0.3),
                   Mix(leaf, kWhite, 0.3));
    };
    return out;
}

} // namespace art
