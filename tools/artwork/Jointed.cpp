// The jointed builds: a crawler of many segments (centipede, worm, hopper, case-bearer), a beetle under
// its wing cases, a dragonfly with its long thin abdomen.
#include "BodyParts.h"
#include "PlanMakers.h"
#include "Tones.h"

#include <QPainterPathStroker>
#include <QPen>
#include <cmath>

namespace art {
namespace {

void Feelers(Ink& ink, QPointF root, double len, const QColor& line, const QColor& tipC) {
    for (int i = 0; i < 2; ++i) {
        const QPointF r = root + QPointF(i * 3.0, 0);
        const QPointF tip = r + QPointF(len * (0.5 + 0.3 * i), -len);
        QPainterPath f;
        f.moveTo(r);
        f.quadTo(r + QPointF(-2, -len * 0.7), tip);
        ink.stroke(f, line, 1.3);
        ink.part(Circle(tip, 1.8), tipC, line, false);
    }
}

} // namespace

Body Crawler(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool legless = Has(g.features, kLegless), inCase = Has(g.features, kCase);
    const int n = Has(g.features, kLongBody) ? 11 + s.stage : 6 + s.stage;
    const double r = (legless ? 8 : 6) + 2 * g.bodyH + 2 * t;
    const double len = 70 + 10 * t;
    std::vector<QPointF> spine;
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / (n - 1);
        const double arch = inCase || legless ? 0 : std::sin(f * kPi) * (n > 9 ? 6 : 12);
        spine.push_back({12 + len * f, kGround - (legless ? r : r + 9) - arch +
                                           std::sin(f * kPi * 2.5) * (legless ? 5 : 2)});
    }
    const QPointF hc = spine.back() + QPointF(r * 0.6, -r * 0.2);
    const double hr = r * 1.2;
    Anatomy a;
    QPainterPath body;
    for (const QPointF& p : spine)
        body.addPath(Circle(p, r));
    a.body = legless ? Tube(spine, [=](double f) { return r * (0.75 + 0.25 * std::sin(f * kPi)); })
                     : body.simplified();
    a.head = Circle(hc, hr);
    a.plainSkin = true;
    a.feelers = true;
    PlaceHead(a, hc, hr, t, {0.28, 0.22, {0.0, -0.2}, {0.5, -0.22}, {0.5, 0.45}, 0.3, {0, -1}});
    a.back = {spine[spine.size() / 2], len * 0.45, r * 1.2 + 6, -150, -30};
    a.tailTip = spine.front();
    const QPainterPath shell =
        inCase ? Smooth({spine[0] + QPointF(-r * 1.4, r), spine[0] + QPointF(-r * 1.2, -r * 1.2),
                         spine[n / 2] + QPointF(0, -r * 1.7), spine[n / 2] + QPointF(r * 0.5, r)})
               : QPainterPath();
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        if (!legless && !inCase)
            for (std::size_t i = 0; i < spine.size(); ++i) {
                const QPointF p = spine[i];
                for (int side = 0; side < 2; ++side)
                    JointedLeg(ink,
                               {p + QPointF(0, r * 0.5), p + QPointF(-4 + side * 8.0, r + 3),
                                QPointF(p.x() - 6 + side * 12.0, kGround)},
                               side ? Mix(pal.line, pal.body, 0.3) : pal.farBody, 1.5, pal.line);
            }
        else if (inCase)
            for (std::size_t i = spine.size() / 2; i < spine.size(); ++i)
                JointedLeg(ink, {spine[i], spine[i] + QPointF(4, r + 4), QPointF(spine[i].x() + 7, kGround)},
                           pal.line, 1.6, pal.line);
        if (legless)
            ink.part(a.body, pal.body, pal.line);
        else
            for (const QPointF& p : spine)
                ink.part(Circle(p, r), pal.body, pal.line);
        if (legless)
            for (std::size_t i = 2; i + 1 < spine.size(); i += 2) {
                QPainterPath ring;
                ring.moveTo(spine[i] + QPointF(-1, -r));
                ring.quadTo(spine[i] + QPointF(2, 0), spine[i] + QPointF(-1, r));
                ink.within(a.body, QPainterPathStroker(QPen(Qt::black, 1.0)).createStroke(ring), pal.line);
            }
        if (inCase) {
            ink.part(shell, Mix(pal.second, QColor(190, 170, 130), 0.5), pal.line);
            for (int i = 0; i < 14; ++i) {
                const QPointF c = spine[0] + QPointF(-r + (i % 5) * r * 0.8, -r + (i / 5) * r * 0.8);
                ink.within(shell, Circle(c, 1.6), Mix(pal.line, kWhite, 0.4));
            }
        }
        if (!legless)
            Feelers(ink, hc + QPointF(-hr * 0.1, -hr * 0.8), 10 + 4 * t, pal.line, pal.second);
        ink.part(a.head, pal.body, pal.line);
    };
    return out;
}

Body Beetle(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double rx = 24 + 4 * g.bodyW + 6 * t, ry = 13 + 3 * g.bodyH + 4 * t;
    const QPointF bc(44, kGround - 12 - ry * 0.7);
    const double hr = 8 + 2 * g.head + 2 * (1 - t);
    const QPointF pc = bc + QPointF(rx * 0.95, -ry * 0.2); // the shield behind the head
    const QPointF hc = pc + QPointF(hr * 1.1, hr * 0.3);
    Anatomy a;
    QPainterPath cases;
    cases.moveTo(bc + QPointF(rx * 0.75, ry * 0.5));
    cases.cubicTo(bc + QPointF(rx * 0.85, -ry * 1.3), bc + QPointF(-rx * 1.2, -ry * 1.1),
                  bc + QPointF(-rx, ry * 0.1));
    cases.quadTo(bc + QPointF(-rx * 0.6, ry * 0.8), bc + QPointF(rx * 0.75, ry * 0.5));
    cases.closeSubpath();
    a.body = cases;
    a.head = Circle(hc, hr);
    a.ownWings = true;
    a.feelers = true;
    a.plainSkin = true;
    PlaceHead(a, hc, hr, t, {0.3, 0.24, {0.0, -0.2}, {0.5, -0.22}, {0.55, 0.45}, 0.3, {0, -1}});
    a.back = {bc, rx * 0.95, ry * 1.0, -160, -40};
    const QPainterPath shield = Ellipse(pc, hr * 0.9, hr * 0.95);
    const QColor caseC = Mix(pal.body, pal.second, 0.3);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i) {
                const QPointF root = bc + QPointF(-rx * 0.4 + i * rx * 0.45 + side * 3, ry * 0.4);
                const double kick = (i - 1) * 9.0;
                JointedLeg(ink, {root, root + QPointF(kick, 5), QPointF(root.x() + kick * 1.7, kGround - 1)},
                           side ? Mix(pal.line, pal.body, 0.3) : pal.farBody, 2.0, pal.line);
            }
        Feelers(ink, hc + QPointF(hr * 0.2, -hr * 0.8), 9 + 3 * t, pal.line, pal.second);
        ink.part(shield, Mix(pal.body, pal.line, 0.15), pal.line);
        ink.part(a.body, caseC, pal.line);
        // The seam between the two wing cases, and their sheen.
        QPainterPath seam;
        seam.moveTo(bc + QPointF(rx * 0.7, -ry * 0.5));
        seam.quadTo(bc + QPointF(-rx * 0.1, -ry * 0.5), bc + QPointF(-rx * 0.95, ry * 0.15));
        ink.stroke(seam, pal.line, 1.2);
        ink.within(a.body, Ellipse(bc + QPointF(-rx * 0.1, -ry * 0.55), rx * 0.45, ry * 0.18),
                   Mix(caseC, kWhite, 0.35));
        ink.part(a.head, pal.body, pal.line);
    };
    return out;
}

Body Dragonfly(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const bool winged = s.stage > 1;
    const QPointF tc(62, winged ? 52 : 72);
    const double tr = 7 + 2 * t;
    const double hr = 8 + 2 * g.head + (winged ? 0 : 2);
    const QPointF hc = tc + QPointF(tr + hr * 0.6, -2);
    const double abdomen = winged ? 50 + 6 * t : 34;
    const double thick = winged ? 3.2 + t : 7 + 2 * g.bodyH;
    Anatomy a;
    const std::vector<QPointF> spine =
        CubicPoints(tc, tc + QPointF(-abdomen * 0.4, 0), tc + QPointF(-abdomen * 0.8, winged ? 2 : 4),
                    tc + QPointF(-abdomen, winged ? 6 : 2), 20);
    a.body = Tube(spine, [=](double f) { return thick * (1.0 - 0.35 * f); }).united(Circle(tc, tr));
    a.head = Circle(hc, hr);
    a.ownWings = true;
    a.feelers = true;
    a.plainSkin = true;
    a.tailTip = spine.back();
    // Great eyes that see every way at once.
    PlaceHead(a, hc, hr, t, {0.42, 0.4, {0.05, -0.3}, {0.55, -0.3}, {0.55, 0.45}, 0.25, {0, -1}});
    a.back = {tc, tr, tr, -150, -30};
    a.shoulder = tc + QPointF(0, -tr);
    const QColor wingC = Mix(Rgb(ColoursOf(Kind::Bug).accent), pal.background, 0.25);
    auto wing = [=](double angle, double len) {
        const QPointF root = tc + QPointF(0, -tr * 0.6);
        return Rotated(Ellipse(root + QPointF(len * 0.5, 0), len * 0.5, 4.2 + t), root, angle);
    };
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        for (int i = 0; i < 3; ++i) {
            const QPointF root = tc + QPointF(-4 + i * 4, tr * 0.6);
            JointedLeg(ink,
                       {root, root + QPointF(-3 + i * 4, 6),
                        QPointF(root.x() + (i - 1) * 7.0, winged ? root.y() + 12 : kGround)},
                       pal.line, 1.5, pal.line);
        }
        if (winged) {
            ink.part(wing(-150, 36 + 8 * t), Mix(wingC, pal.second, 0.2), pal.line);
            ink.part(wing(-128, 32 + 8 * t), Mix(wingC, pal.second, 0.2), pal.line);
        }
        ink.part(a.body, pal.body, pal.line);
        for (std::size_t i = 3; i + 1 < spine.size(); i += 3)
            ink.within(a.body, Circle(spine[i], thick * 0.45), Mix(pal.body, pal.line, 0.35));
        if (winged) {
            ink.part(wing(-35, 36 + 8 * t), wingC, pal.line);
            ink.part(wing(-58, 32 + 8 * t), wingC, pal.line);
        }
        ink.part(a.head, pal.body, pal.line);
        if (!winged)
            ink.part(Limb(hc + QPointF(hr * 0.3, hr * 0.6), hc + QPointF(hr * 1.4, hr * 1.1), 1.8),
                     pal.second, pal.line);
    };
    return out;
}

} // namespace art
