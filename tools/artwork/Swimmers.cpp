// The builds of water and marsh: an eel in long waves, a squatting frog, a ray on its fin-wings.
#include "BodyParts.h"
#include "PlanMakers.h"
#include "Tones.h"

#include <cmath>

namespace art {

Body Eel(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double w = 5 + 2 * g.bodyH + 3 * t;
    const double hr = w * 1.55;
    const double waves = Has(g.features, kLongBody) ? 2.5 : 1.6;
    std::vector<QPointF> spine;
    for (int i = 0; i <= 40; ++i) {
        const double f = i / 40.0;
        spine.push_back(
            {8 + 76 * f, 58 + std::sin(f * kPi * waves * 2 + g.snout) * (9 + 4 * t) * (1 - 0.6 * f)});
    }
    const QPointF hc = spine.back() + QPointF(hr * 0.5, -hr * 0.1);
    auto width = [=](double f) { return f < 0.2 ? Lerp(1.2, w, f / 0.2) : w; };
    Anatomy a;
    a.body = Tube(spine, width);
    a.head = Ellipse(hc, hr * 1.2, hr * 0.9);
    a.aquatic = true;
    a.plainSkin = true;
    PlaceHead(a, hc, hr, t, {0.3, 0.22, {0.05, -0.3}, {0.55, -0.32}, {0.75, 0.35}, 0.4, {-0.2, -0.85}});
    a.back = {spine[20], 36, w + 4, -150, -30};
    a.tailTip = spine.front();
    a.floating = true;
    // A fin ridge runs along the top and the bottom of the body.
    std::vector<QPointF> upper, lower;
    for (std::size_t i = 0; i + 4 < spine.size(); ++i) {
        const double f = static_cast<double>(i) / (spine.size() - 1);
        upper.push_back(spine[i] + QPointF(0, -width(f) - 3.5 - 1.5 * t));
        lower.push_back(spine[i] + QPointF(0, width(f) + 3.0));
    }
    const QPainterPath finTop = Tube(upper, [](double) { return 2.6; });
    const QPainterPath finBottom =
        Tube(std::vector<QPointF>(lower.begin(), lower.begin() + static_cast<long>(lower.size() / 2)),
             [](double) { return 2.2; });
    // Hollow spine tubes stand out of the top ridge, each showing its dark open end.
    std::vector<std::pair<QPointF, QPointF>> pipes;
    if (Has(g.features, kPipes)) {
        const int n = 3 + 2 * s.stage;
        for (int i = 0; i < n; ++i) {
            const QPointF root = upper[static_cast<std::size_t>(6 + (upper.size() - 10) * i / (n - 1))];
            const double h = (6 + 7 * t) * (0.8 + 0.4 * std::sin(kPi * i / (n - 1)));
            pipes.push_back({root + QPointF(0, 2), root + QPointF(-h * 0.2, -h)});
        }
    }
    const double pipeW = 1.5 + 0.9 * t;
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        const QColor finC = Mix(pal.second, pal.belly, 0.4);
        for (const auto& [root, tip] : pipes) {
            ink.part(Limb(root, tip, pipeW), Mix(pal.belly, finC, 0.4), pal.line);
            ink.flat(Ellipse(tip, pipeW * 0.75, pipeW * 0.45), Mix(pal.line, kBlack, 0.4));
        }
        ink.part(finTop, finC, pal.line);
        ink.part(finBottom, finC, pal.line);
        ink.part(a.body, pal.body, pal.line);
        std::vector<QPointF> belly;
        for (std::size_t i = 4; i < spine.size(); ++i)
            belly.push_back(spine[i] + QPointF(0, w * 0.55));
        ink.within(a.body, Tube(belly, [=](double) { return w * 0.4; }), pal.belly);
        ink.part(a.head, pal.body, pal.line);
        if (Has(g.features, kBarbels))
            for (int i = 0; i < 3; ++i)
                JointedLeg(ink, {a.mouth, a.mouth + QPointF(3 + i * 2, 5 + i * 2)}, pal.line, 1.1, pal.line);
    };
    return out;
}

Body Frog(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double rx = 20 + 4 * g.bodyW + 6 * t, ry = 13 + 3 * g.bodyH + 4 * t;
    const QPointF bc(46, kGround - ry - 2);
    const double hr = 13 + 2 * g.head + 3 * t;
    const QPointF hc = bc + QPointF(rx * 0.75, -ry * 0.55);
    Anatomy a;
    a.body = Rotated(Ellipse(bc, rx, ry), bc, -14);
    a.head = Ellipse(hc, hr * 1.15, hr * 0.8);
    a.aquatic = true;
    // Eyes bulge from the top of the head; the mouth runs wide across it.
    PlaceHead(a, hc, hr, t, {0.3, 0.26, {-0.3, -0.85}, {0.35, -0.88}, {0.45, 0.3}, 1.1, {0, -1.1}});
    a.back = {bc, rx, ry, -160, -60};
    a.shoulder = bc + QPointF(0, -ry);
    a.hands = {QPointF(hc.x() + 2, kGround - 2), QPointF(hc.x() + 8, kGround - 2)};
    a.handR = 3;
    const QPointF knee = bc + QPointF(-rx * 0.35, ry * 0.1);
    const QPainterPath thigh = Ellipse(knee, rx * 0.45, ry * 0.75);
    const QPainterPath foot =
        Leaf(knee + QPointF(-rx * 0.2, ry * 0.85), knee + QPointF(rx * 0.75, ry * 0.95), 3.5);
    const QPainterPath sac =
        s.stage > 2 ? Circle(hc + QPointF(hr * 0.1, hr * 0.8), hr * 0.6) : QPainterPath();
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(Limb(hc + QPointF(-2, hr * 0.5), QPointF(hc.x() + 8, kGround - 2), 2.6), pal.farBody,
                 pal.line);
        ink.part(foot, pal.farBody, pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(bc + QPointF(rx * 0.3, ry * 0.7), rx * 0.7, ry * 0.45), pal.belly);
        ink.part(thigh, pal.body, pal.line);
        if (!sac.isEmpty())
            ink.part(sac, Mix(pal.belly, pal.second, 0.3), pal.line);
        ink.part(Limb(hc + QPointF(-hr * 0.3, hr * 0.4), QPointF(hc.x() + 1, kGround - 2), 2.8), pal.body,
                 pal.line);
        for (const QPointF& e : a.eyes)
            ink.part(Circle(e, a.eyeR * 1.45), pal.body, pal.line);
        ink.part(a.head, pal.body, pal.line);
        ink.within(a.head, Ellipse(hc + QPointF(hr * 0.2, hr * 0.5), hr * 0.9, hr * 0.35), pal.belly);
    };
    return out;
}

Body Ray(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double span = 30 + 5 * g.bodyW + 10 * t, depth = 12 + 3 * g.bodyH + 4 * t;
    const QPointF c(50, 46);
    Anatomy a;
    // Seen from the front and a little above: a wide kite of fin-wings, the tips curling up.
    a.body = Smooth({c + QPointF(0, -depth * 0.9), c + QPointF(span * 0.6, -depth * 0.5),
                     c + QPointF(span * 1.1, -depth * 1.0), c + QPointF(span * 0.8, depth * 0.3),
                     c + QPointF(0, depth), c + QPointF(-span * 0.8, depth * 0.3),
                     c + QPointF(-span * 1.1, -depth * 1.0), c + QPointF(-span * 0.6, -depth * 0.5)});
    const double hr = depth * 0.7;
    const QPointF hc = c + QPointF(0, -depth * 0.1);
    a.head = Circle(hc, hr);
    a.aquatic = true;
    a.plainSkin = true;
    a.ownWings = true;
    a.faceOnBody = true;
    a.hasHeadMarks = false;
    a.floating = true;
    PlaceHead(a, hc, hr, t, {0.32, 0.26, {-0.45, -0.2}, {0.45, -0.2}, {0.0, 0.45}, 0.4, {0, -1}});
    a.back = {c, span * 0.8, depth, -165, -15};
    a.tailTip = c + QPointF(-14 - 4 * t, depth + 30 + 8 * t);
    QPainterPath tail;
    tail.moveTo(c + QPointF(0, depth * 0.8));
    tail.cubicTo(c + QPointF(4, depth + 12), *a.tailTip + QPointF(10, -10), *a.tailTip);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.stroke(tail, pal.body, 2.4, &pal.line);
        ink.part(a.body, pal.body, pal.line);
        ink.within(a.body, Ellipse(c + QPointF(0, depth * 0.4), span * 0.6, depth * 0.45), pal.belly);
    };
    return out;
}

} // namespace art
