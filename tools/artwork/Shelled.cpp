// The shelled builds: a turtle under its dome, a clam between its valves, a crab or scorpion in armour.
#include "BodyParts.h"
#include "PlanMakers.h"
#include "Tones.h"

#include <QPainterPathStroker>
#include <QPen>
#include <cmath>

namespace art {

Body Turtle(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double rx = 25 + 5 * g.bodyW + 7 * t, ry = 15 + 3 * g.bodyH + 5 * t;
    const double legH = 6 + 3 * g.leg;
    const QPointF sc(44, kGround - legH);
    const double hr = 8 + 2 * g.head + 2 * (1 - t);
    const QPointF hc(sc.x() + rx + hr * 0.55, sc.y() - ry * 0.45);
    Anatomy a;
    QPainterPath shell;
    shell.moveTo(sc + QPointF(-rx, 0));
    shell.cubicTo(sc + QPointF(-rx, -ry * 1.35), sc + QPointF(rx, -ry * 1.35), sc + QPointF(rx, 0));
    shell.closeSubpath();
    a.body = shell;
    a.head = Circle(hc, hr);
    a.aquatic = true;
    a.plainSkin = true;
    PlaceHead(a, hc, hr, t, {0.26, 0.2, {0.0, -0.2}, {0.5, -0.22}, {0.55, 0.35}, 0.35, {0, -1}});
    a.back = {sc, rx * 0.95, ry * 1.0, -165, -15};
    a.shoulder = sc + QPointF(0, -ry);
    a.tailTip = sc + QPointF(-rx - 6, 2);
    const QColor shellC = Mix(pal.second, pal.belly, 0.25), shellLine = Mix(pal.secondLine, pal.line, 0.5);
    auto leg = [=](double x) { return Ellipse(QPointF(x, kGround - legH * 0.6), 5 + 1.5 * t, legH * 0.75); };
    const QPainterPath neck = Limb(sc + QPointF(rx * 0.7, -ry * 0.1), hc, hr * 0.55);
    const QPainterPath tail = Leaf(sc + QPointF(-rx * 0.85, -2), *a.tailTip, 2.5);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(leg(sc.x() - rx * 0.45), pal.farBody, pal.line);
        ink.part(leg(sc.x() + rx * 0.55), pal.farBody, pal.line);
        ink.part(tail, pal.body, pal.line);
        ink.part(neck, pal.body, pal.line);
        ink.part(shell, shellC, shellLine);
        // The plates of the dome, and the rim above the belly.
        ink.within(shell, Ellipse(sc + QPointF(0, -ry * 0.55), rx * 0.32, ry * 0.33),
                   Mix(shellC, shellLine, 0.25));
        for (double f : {-0.62, 0.62})
            ink.within(shell, Ellipse(sc + QPointF(rx * f, -ry * 0.4), rx * 0.2, ry * 0.28),
                       Mix(shellC, shellLine, 0.18));
        ink.part(Ellipse(sc + QPointF(0, -1), rx * 1.02, 3.2), Mix(shellC, pal.belly, 0.4), shellLine);
        ink.part(leg(sc.x() - rx * 0.6 - 3), pal.body, pal.line);
        ink.part(leg(sc.x() + rx * 0.45 + 3), pal.body, pal.line);
        ink.part(a.head, pal.body, pal.line);
    };
    return out;
}

Body Clam(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double r = 20 + 4 * g.bodyW + 8 * t;
    const QPointF hinge(50, kGround - 2);
    const double gape = 22 + 6 * t; // degrees the upper valve stands open
    // One half-disc about the hinge: the lower valve cut by the sand, the upper one swung open.
    QPainterPath valve;
    valve.moveTo(hinge);
    for (int i = 0; i <= 20; ++i)
        valve.lineTo(Polar(hinge, r * 1.25, r, -180 + 180 * i / 20.0));
    valve.closeSubpath();
    const QPointF pivot = hinge + QPointF(-r * 1.2, 0);
    const QPainterPath lower = valve.intersected(Ellipse(hinge, r * 1.3, r * 0.5));
    const QPainterPath upper = Rotated(valve, pivot, gape);
    Anatomy a;
    const double hr = r * 0.42;
    const QPointF hc = hinge + QPointF(r * 0.2, -r * 0.3);
    a.body = upper.united(lower);
    a.head = Ellipse(hc, hr * 1.2, hr * 0.7);
    a.aquatic = true;
    a.plainSkin = true;
    a.faceOnBody = true;
    a.hasHeadMarks = false;
    PlaceHead(a, hc, hr, t, {0.3, 0.24, {-0.3, -0.1}, {0.35, -0.1}, {0.05, 0.35}, 0.3, {0, -1}});
    a.back = {hinge, r * 1.1, r * 0.9, -170, -60};
    const QColor shellC = Mix(pal.second, pal.belly, 0.3), shellLine = Mix(pal.secondLine, pal.line, 0.5);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(lower, shellC, shellLine);
        ink.part(a.head, pal.body, pal.line);
        if (s.stage > 1)
            ink.part(Circle(hc + QPointF(-hr * 1.1, hr * 0.2), 3 + 1.5 * t), QColor(250, 246, 236), pal.line);
        ink.part(upper, shellC, shellLine);
        for (int i = 1; i < 6; ++i) {
            QPainterPath rib;
            rib.moveTo(pivot);
            rib.lineTo(Polar(hinge, r * 1.15, r * 0.92, -180 + 30.0 * i));
            ink.within(upper,
                       Rotated(QPainterPathStroker(QPen(Qt::black, 1.0)).createStroke(rib), pivot, gape),
                       shellLine);
        }
    };
    return out;
}

Body Crab(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool scorpion = Has(g.features, kSting);
    const double rx = (18 + 4 * g.bodyW + 6 * t) * (scorpion ? 0.85 : 1.0);
    const double ry = (10 + 2 * g.bodyH + 3 * t) * (scorpion ? 0.8 : 1.0);
    const QPointF bc(scorpion ? 56 : 48, kGround - 14 - ry);
    Anatomy a;
    a.body = scorpion ? Ellipse(bc, rx, ry)
                      : Smooth({bc + QPointF(-rx, 0), bc + QPointF(-rx * 0.8, -ry * 1.1),
                                bc + QPointF(rx * 0.8, -ry * 1.1), bc + QPointF(rx, 0),
                                bc + QPointF(rx * 0.6, ry), bc + QPointF(-rx * 0.6, ry)});
    const double hr = ry * 0.9;
    const QPointF hc = bc + QPointF(rx * 0.45, -ry * 0.3);
    a.head = Circle(hc, hr);
    a.faceOnBody = true;
    a.hasHeadMarks = false;
    a.aquatic = true;
    a.plainSkin = true;
    a.feelers = true;
    PlaceHead(a, hc, hr, t, {0.32, 0.26, {-0.2, -0.85}, {0.55, -0.85}, {0.2, 0.35}, 0.35, {0, -1}});
    a.back = {bc, rx, ry, -160, -20};
    // Eyes stand on stalks above the shell's front edge.
    for (QPointF& e : a.eyes)
        e += QPointF(0, -4 - 2 * t);
    const double claw = 8 + 3 * t + (scorpion ? 0 : 2);
    auto pincer = [=](QPointF base, QPointF tip) {
        const QPointF d = tip - base;
        return Limb(base, base + d * 0.55, 2.6)
            .united(Ellipse(base + d * 0.8, claw * 0.75, claw * 0.5))
            .united(Leaf(base + d * 0.85, tip + QPointF(claw * 0.6, -claw * 0.4), claw * 0.28))
            .united(Leaf(base + d * 0.85, tip + QPointF(claw * 0.7, claw * 0.1), claw * 0.2));
    };
    const QPointF farClawBase = bc + QPointF(rx * 0.7, -ry * 0.1),
                  nearClawBase = bc + QPointF(rx * 0.8, ry * 0.3);
    const QPainterPath farClaw = pincer(farClawBase, farClawBase + QPointF(10 + 2 * t, -14 - 4 * t));
    const QPainterPath nearClaw = pincer(nearClawBase, nearClawBase + QPointF(14 + 3 * t, -6 - 2 * t));
    // A scorpion's tail rises over its back in beads to the sting.
    std::vector<QPointF> tail;
    if (scorpion)
        tail = CubicPoints(bc + QPointF(-rx * 0.9, 0), bc + QPointF(-rx * 2.2, -ry * 0.5),
                           bc + QPointF(-rx * 1.6, -ry * 4.2), bc + QPointF(-rx * 0.4, -ry * 3.6), 7);
    if (!tail.empty())
        a.tailTip = tail.back();
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        for (int i = 0; i < 2; ++i) {
            const QPointF stalk = a.eyes[static_cast<std::size_t>(i)];
            JointedLeg(ink, {stalk + QPointF(0, 6 + 2 * t), stalk}, pal.line, 1.4, pal.line);
        }
        ink.part(farClaw, pal.farBody, pal.line);
        const QColor legC = Mix(pal.body, pal.line, 0.2);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 4; ++i) {
                const QPointF root = bc + QPointF(-rx * 0.6 + i * rx * 0.35 + side * 3, ry * 0.3);
                const double out = (i - 1.5) * 6 + (side ? 2 : -2);
                JointedLeg(
                    ink,
                    {root, root + QPointF(out, -4 - side * 2), QPointF(root.x() + out * 1.6, kGround - 1)},
                    side ? legC : pal.farBody, 2.0, pal.line);
            }
        for (std::size_t i = 0; i < tail.size(); ++i)
            ink.part(Circle(tail[i], ry * (0.5 - 0.03 * static_cast<double>(i))), pal.body, pal.line);
        if (!tail.empty())
            ink.part(Leaf(tail.back(), tail.back() + QPointF(5, 7), 2.5), pal.second, pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(bc + QPointF(0, ry * 0.6), rx * 0.8, ry * 0.45), pal.belly);
        ink.part(nearClaw, pal.body, pal.line);
    };
    return out;
}

} // namespace art
