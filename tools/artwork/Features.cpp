#include "Features.h"

#include "Tones.h"

#include <QPainterPathStroker>
#include <QPen>

#include <cmath>

namespace art {
namespace {

const QColor kAntler(222, 204, 170), kAntlerLine(110, 88, 60);

QPainterPath Antlers(QPointF root, double size, double dir) {
    // A beam sweeping back and up, with tines rising from it.
    QPainterPath p;
    const QPointF tip = root + QPointF(-size * 0.9 * dir, -size * 1.2);
    p.addPath(Tube(root, root + QPointF(-size * 0.2 * dir, -size * 0.6),
                   tip + QPointF(size * 0.4 * dir, size * 0.3), tip, size * 0.09, size * 0.05));
    for (int i = 1; i <= 3; ++i) {
        const QPointF b = Cubic(root, root + QPointF(-size * 0.2 * dir, -size * 0.6),
                                tip + QPointF(size * 0.4 * dir, size * 0.3), tip, 0.25 * i);
        p.addPath(Limb(b, b + QPointF(size * 0.25 * dir, -size * 0.45), size * 0.055));
    }
    return p.simplified();
}

void HeadFeatures(Marks& m, const Genes& g, const Anatomy& a, const Palette& pal, double t) {
    const QPointF c = a.headC;
    const double r = a.headR;
    if (Has(g.features, kAntlers)) {
        const double size = r * (1.6 + 1.2 * t);
        m.behind.push_back([=](Ink& ink) {
            ink.part(Antlers(c + QPointF(-r * 0.1, -r * 0.75), size * 0.9, 0.6),
                     Mix(kAntler, kAntlerLine, 0.2), kAntlerLine);
            ink.part(Antlers(c + QPointF(r * 0.25, -r * 0.8), size, -0.4), kAntler, kAntlerLine);
        });
    }
    if (Has(g.features, kHorns)) {
        const QColor horn = Mix(pal.accent, QColor(236, 222, 190), 0.5), hornLine = Mix(horn, kBlack, 0.5);
        const double h = r * (0.7 + 0.6 * t);
        m.front.push_back([=](Ink& ink) {
            const QPointF root = c + QPointF(-r * 0.15, -r * 0.7);
            // A horn curling back and down like a ram's.
            ink.part(Tube(root, root + QPointF(-h * 0.9, -h * 0.9), root + QPointF(-h * 1.6, h * 0.1),
                          root + QPointF(-h * 0.9, h * 0.5), r * 0.22, r * 0.07),
                     horn, hornLine);
        });
    }
    if (Has(g.features, kTusks)) {
        const QPointF mouth = a.mouth;
        const double h = r * (0.45 + 0.35 * t);
        m.front.push_back([=](Ink& ink) {
            ink.part(Tube(mouth, mouth + QPointF(h * 0.3, -h * 0.2), mouth + QPointF(h * 0.5, -h * 0.8),
                          mouth + QPointF(h * 0.1, -h * 1.1), r * 0.12, r * 0.03),
                     QColor(248, 244, 230), pal.line);
        });
    }
    if (Has(g.features, kBrowPlate)) {
        // A ploughshare: rooted on the brow, sweeping forward and down past the snout, its edge worn bright.
        const QColor plate = Mix(pal.second, QColor(200, 190, 170), 0.5),
                     plateLine = Mix(plate, kBlack, 0.55);
        const double k = r * (0.9 + 0.2 * t);
        const QPainterPath share = Smooth({c + QPointF(-0.1 * k, -0.8 * k), c + QPointF(0.5 * k, -1.25 * k),
                                           c + QPointF(1.3 * k, -1.0 * k), c + QPointF(1.75 * k, -0.1 * k),
                                           c + QPointF(1.3 * k, -0.55 * k), c + QPointF(0.6 * k, -0.7 * k)});
        QPainterPath edge;
        edge.moveTo(c + QPointF(1.35 * k, -0.95 * k));
        edge.quadTo(c + QPointF(1.7 * k, -0.6 * k), c + QPointF(1.68 * k, -0.2 * k));
        m.front.push_back([=](Ink& ink) {
            ink.part(share, plate, plateLine);
            ink.stroke(edge, Mix(plate, kWhite, 0.7), 1.6);
        });
    }
    if (Has(g.features, kCheeks)) {
        m.front.push_back([=](Ink& ink) {
            ink.part(Circle(c + QPointF(-r * 0.25, r * 0.4), r * 0.55), Mix(pal.body, pal.belly, 0.4),
                     pal.line);
        });
    }
    if (Has(g.features, kCrest)) {
        const QColor crest = Mix(pal.second, QColor(220, 60, 50), 0.4);
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < 3; ++i)
                ink.part(Leaf(c + QPointF(-r * 0.2 + i * r * 0.25, -r * 0.7),
                              c + QPointF(-r * 0.7 + i * r * 0.3, -r * (1.6 + 0.2 * t)), r * 0.18),
                         crest, pal.line);
        });
    }
    if (Has(g.features, kMane)) {
        const QColor mane = Mix(pal.body, pal.line, 0.35);
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < 6; ++i) {
                const double ang = 110 + i * 32.0;
                ink.part(Leaf(Polar(c, r * 0.6, r * 0.6, ang),
                              Polar(c, r * (1.5 + 0.3 * t), r * (1.5 + 0.3 * t), ang + 14), r * 0.35),
                         mane, pal.line);
            }
        });
    }
}

void BackFeatures(Marks& m, const Genes& g, const Anatomy& a, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const Arc arc = a.back;
    auto along = [=](int n, auto&& each) {
        for (int i = 0; i < n; ++i) {
            const double f = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
            each(arc.at(f), arc.normal(f), f);
        }
    };
    if (Has(g.features, kSpines)) {
        std::vector<QPainterPath> spines;
        const double h = 7 + 5 * t;
        along(9 + 2 * s.stage, [&](QPointF b, QPointF up, double f) {
            spines.push_back(Spike(b, up, h * (0.7 + 0.4 * std::sin(f * kPi)), 1.9));
        });
        const QColor c = Mix(pal.line, pal.body, 0.35);
        m.behind.push_back([=](Ink& ink) {
            for (const QPainterPath& p : spines)
                ink.part(p, c, pal.line, false);
        });
    }
    if (Has(g.features, kPlates)) {
        std::vector<QPainterPath> plates;
        along(5 + s.stage, [&](QPointF b, QPointF up, double) {
            const QPointF side(-up.y(), up.x());
            plates.push_back(Smooth({b - side * 5 - up * 2, b + up * 4 - side * 3, b + up * 4 + side * 3,
                                     b + side * 5 - up * 2}));
        });
        const QColor c = Mix(pal.second, pal.line, 0.25);
        m.front.push_back([=](Ink& ink) {
            for (const QPainterPath& p : plates)
                ink.part(p, c, pal.line);
        });
    }
    if (Has(g.features, kSail)) {
        std::vector<QPointF> pts;
        const double h = 10 + 8 * t;
        for (int i = 0; i <= 8; ++i) {
            const double f = 0.15 + 0.7 * i / 8.0;
            pts.push_back(arc.at(f) +
                          arc.normal(f) * h * (0.5 + 0.5 * std::sin(f * kPi)) * (i % 2 ? 1.0 : 0.8));
        }
        pts.push_back(arc.at(0.85) - arc.normal(0.85) * 2);
        pts.push_back(arc.at(0.15) - arc.normal(0.15) * 2);
        const QPainterPath sail = Polygon(pts);
        m.behind.push_back([=](Ink& ink) { ink.part(sail, Mix(pal.second, pal.accent, 0.3), pal.line); });
    }
    if (Has(g.features, kGrove)) {
        std::vector<std::pair<QPointF, double>> trees;
        along(2 + s.stage, [&](QPointF b, QPointF, double f) {
            trees.push_back({b, 8 + 6 * t + 4 * std::sin(f * kPi)});
        });
        m.behind.push_back([=](Ink& ink) {
            for (const auto& [b, h] : trees) {
                ink.part(Limb(b, b + QPointF(0, -h), 1.5), QColor(120, 88, 58), QColor(60, 40, 24));
                ink.part(Circle(b + QPointF(0, -h), h * 0.55), QColor(92, 166, 78), QColor(34, 92, 38));
            }
        });
    }
    if (Has(g.features, kWeed)) {
        // Duckweed over the back and weed strands hanging from its rim.
        const QColor weed(104, 170, 70), weedLine(40, 92, 36);
        std::vector<QPointF> mats;
        along(9 + 2 * s.stage, [&](QPointF b, QPointF up, double) { mats.push_back(b + up * 0.5); });
        std::vector<QPainterPath> strands;
        for (double f : {0.0, 0.12, 0.88, 1.0}) {
            const QPointF b = arc.at(f);
            strands.push_back(Tube(b, b + QPointF(2, 5), b + QPointF(-2, 10 + 4 * t),
                                   b + QPointF(1, 14 + 6 * t), 1.6, 0.6));
        }
        const double r = 3.2 + 1.6 * t;
        m.front.push_back([=](Ink& ink) {
            for (const QPainterPath& p : strands)
                ink.part(p, Mix(weed, weedLine, 0.25), weedLine);
            for (const QPointF& c : mats)
                ink.part(Circle(c, r), weed, weedLine);
        });
    }
    if (Has(g.features, kWool)) {
        std::vector<QPointF> curls;
        along(8, [&](QPointF b, QPointF up, double) { curls.push_back(b - up * 1.5); });
        const QColor wool = Mix(pal.belly, kWhite, 0.3);
        m.front.push_back([=](Ink& ink) {
            for (const QPointF& c : curls)
                ink.part(Circle(c, 4.5 + t), wool, pal.line);
        });
    }
}

} // namespace

void AddFeatures(Marks& m, const Genes& g, const Anatomy& a, const Palette& pal, const Stage& s) {
    if (a.hasHeadMarks || Has(g.features, kAntlers) || Has(g.features, kHorns))
        HeadFeatures(m, g, a, pal, s.t);
    BackFeatures(m, g, a, pal, s);
    if (Has(g.features, kGlider)) {
        // A skin flap stretched under the body from fore leg to hind leg.
        const QRectF r = a.body.boundingRect();
        const QPainterPath flap = Smooth(
            {QPointF(r.left() - 4, r.center().y()), QPointF(r.left() + r.width() * 0.2, r.bottom() + 10),
             QPointF(r.right() - r.width() * 0.2, r.bottom() + 10), QPointF(r.right() + 4, r.center().y())});
        m.behind.push_back([=](Ink& ink) { ink.part(flap, Mix(pal.body, pal.belly, 0.5), pal.line); });
    }
    if (Has(g.features, kWithies)) {
        // Long rods running the body's length, bound together.
        const QPainterPath body = a.body;
        const QRectF r = body.boundingRect();
        const QColor rod = Mix(pal.body, pal.line, 0.45);
        m.front.push_back([=](Ink& ink) {
            QPainterPath rods;
            for (int i = 1; i < 5; ++i) {
                const double x = r.left() + r.width() * i / 5.0;
                rods.moveTo(x, r.top());
                rods.cubicTo(x + 2, r.top() + r.height() * 0.35, x - 2, r.top() + r.height() * 0.65, x,
                             r.bottom());
            }
            ink.within(body, QPainterPathStroker(QPen(Qt::black, 0.9)).createStroke(rods), rod);
            QPainterPath bands;
            for (double f : {0.3, 0.7})
                bands.addRect(QRectF(r.left(), r.top() + r.height() * f, r.width(), 1.8));
            ink.within(body, bands, Mix(pal.line, kBlack, 0.2));
        });
    }
    if (Has(g.features, kSting) && a.tailTip) {
        const QPointF tip = *a.tailTip;
        m.front.push_back([=](Ink& ink) {
            ink.part(Leaf(tip, tip + QPointF(-7, 4), 2.2), Mix(pal.line, kBlack, 0.3), pal.line);
        });
    }
}

} // namespace art
