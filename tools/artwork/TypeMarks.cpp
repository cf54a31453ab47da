#include "TypeMarks.h"

#include "Rng.h"
#include "Tones.h"

#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace art {
namespace {

void Wings(Marks& m, const Anatomy& a, const Palette& pal, double t, bool feathered, const QColor& colour) {
    const QPointF r = a.shoulder;
    const double len = 20 + 14 * t;
    auto wing = [=](QPointF root, double lift, double scale) {
        if (!feathered)
            return Rotated(Ellipse(root + QPointF(-len * 0.45 * scale, -lift * 0.5), len * 0.5 * scale,
                                   len * 0.28 * scale),
                           root, -30);
        const QPointF tip = root + QPointF(-len * scale, -lift);
        return Smooth({root + QPointF(3, 3), root + QPointF(-len * 0.35 * scale, -lift * 0.95 - 3), tip,
                       tip + QPointF(len * 0.2 * scale, lift * 0.45),
                       tip + QPointF(len * 0.38 * scale, lift * 0.55),
                       root + QPointF(-len * 0.2 * scale, 6)});
    };
    const QColor line = pal.line;
    m.behind.push_back(
        [=](Ink& ink) { ink.part(wing(r + QPointF(5, -2), len * 0.9, 1.0), Mix(colour, line, 0.15), line); });
    (a.faceOnBody ? m.behind : m.front).push_back([=](Ink& ink) {
        ink.part(wing(r, len * 0.55, 0.8), colour, line);
    });
}

// Spikes, plates or flames in a row along the back.
void Row(Marks& m, const Arc& arc, int n,
         const std::function<QPainterPath(QPointF base, QPointF up, double f)>& shape, QColor fill,
         QColor line, bool behind = true) {
    std::vector<QPainterPath> parts;
    for (int i = 0; i < n; ++i) {
        const double f = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        parts.push_back(shape(arc.at(f), arc.normal(f), f));
    }
    auto draw = [=](Ink& ink) {
        for (const QPainterPath& p : parts)
            ink.part(p, fill, line);
    };
    (behind ? m.behind : m.front).push_back(draw);
}

// What a type's marks are drawn from beside the body plan: the stage's growth and the type's colours.
struct Look {
    double t;          // the stage's growth, 0 to 1
    int more;          // what the second and third stages add: 0, 1, 2
    bool primary;      // the creature's first type
    QPainterPath skin; // the body without the head, where spots, stripes and bands go
    Colours col;
    QColor main, accent, deep;
};

void FireMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor outer(238, 92, 36), inner(255, 212, 70);
    const QColor fl = Mix(outer, kBlack, 0.45);
    if (a.tailTip && g.plan != Plan::Floater) {
        const QPointF tip = *a.tailTip;
        const double h = 10 + 6 * k.t;
        m.front.push_back([=](Ink& ink) {
            ink.part(Flame(tip + QPointF(0, 3), h, h * 0.38, -15), outer, fl);
            ink.flat(Flame(tip + QPointF(0, 2), h * 0.6, h * 0.2, -15), inner);
        });
    }
    if (k.primary && (g.plan == Plan::Quadruped || g.plan == Plan::Biped || g.plan == Plan::Bird ||
                      g.plan == Plan::Golem || g.plan == Plan::Blob || g.plan == Plan::Serpent ||
                      g.plan == Plan::Floater || g.plan == Plan::Snail)) {
        const int n = 2 + k.more + (g.plan == Plan::Biped ? 0 : 1);
        const Arc crownArc{a.headC, a.headR * 0.9, a.headR * 0.9, -150, -60};
        const Arc& arc = g.plan == Plan::Biped || g.plan == Plan::Bird ? crownArc : a.back;
        const double h = 8 + 6 * k.t;
        Row(
            m, arc, n,
            [=](QPointF b, QPointF up, double f) {
                return Flame(b + up * 2, h * (0.8 + 0.4 * std::sin(f * kPi)), h * 0.32,
                             std::atan2(up.x(), -up.y()) * 180 / kPi - 12);
            },
            outer, fl);
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < n; ++i) {
                const double f = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
                const QPointF up = arc.normal(f);
                ink.flat(Flame(arc.at(f) + up * 1, h * 0.5 * (0.8 + 0.4 * std::sin(f * kPi)), h * 0.16,
                               std::atan2(up.x(), -up.y()) * 180 / kPi - 12),
                         inner);
            }
        });
    }
}

void WaterMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor fin = Mix(k.accent, k.main, 0.35);
    if (!a.aquatic) {
        const Arc& arc = a.back;
        const QPointF b = arc.at(0.45), up = arc.normal(0.45);
        const double h = (k.primary ? 9 : 6) + 6 * k.t;
        m.behind.push_back([=](Ink& ink) {
            const QPointF side(-up.y(), up.x());
            ink.part(Smooth({b - side * h * 0.7, b + up * h + side * h * 0.4,
                             b + up * h * 0.3 + side * h * 0.3, b + side * h * 0.6}),
                     fin, k.deep);
        });
        if (a.hasHeadMarks) {
            const QPointF cheek = a.headC + QPointF(-a.headR * 0.75, a.headR * 0.05);
            m.behind.push_back([=](Ink& ink) {
                ink.part(Leaf(cheek, cheek + QPointF(-a.headR * 0.7, -a.headR * 0.25), a.headR * 0.22), fin,
                         k.deep);
                ink.part(Leaf(cheek, cheek + QPointF(-a.headR * 0.6, a.headR * 0.3), a.headR * 0.18), fin,
                         k.deep);
            });
        }
    }
    if (k.primary && k.more > 0) {
        const QPointF b0 = a.headC + QPointF(a.headR * 1.4, -a.headR * 0.8);
        m.front.push_back([=](Ink& ink) {
            for (int i = 0; i < k.more + 1; ++i) {
                const QPointF c = b0 + QPointF(i * 4.0, -i * 7.0);
                ink.part(Circle(c, 2.4 - i * 0.4), Mix(k.accent, kWhite, 0.5), Mix(k.deep, kWhite, 0.3),
                         false);
            }
        });
    }
}

void GrassMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage& s, const Look& k) {
    const QColor leaf(96, 182, 82), leafLine(34, 92, 38);
    const int n = k.primary ? 2 + k.more : 1;
    const QPointF c = a.crown;
    m.behind.push_back([=](Ink& ink) {
        for (int i = 0; i < n; ++i) {
            const double ang = -90 + (i - (n - 1) / 2.0) * 32 - 8;
            const double len = 10 + 5 * k.t + (i == n / 2 ? 3 : 0);
            const QPointF tip = Polar(c, len, len, ang);
            ink.part(Leaf(c + QPointF(0, 3), tip, 3.6 + 1.2 * k.t), leaf, leafLine);
        }
    });
    if (k.primary && s.stage >= 2 && g.plan != Plan::Serpent && !OwnBack(g.features)) {
        const QPointF fc = a.back.at(0.5) + a.back.normal(0.5) * 2;
        const double pr = 5 + 4 * k.t;
        const QColor petal = k.accent, petalLine = Mix(k.accent, kBlack, 0.5);
        m.front.push_back([=](Ink& ink) {
            for (int i = 0; i < 5 + k.more; ++i) {
                const double ang = -90 + 360.0 * i / (5 + k.more);
                ink.part(Circle(Polar(fc, pr, pr * 0.8, ang), pr * 0.55), petal, petalLine);
            }
            ink.part(Circle(fc, pr * 0.5), QColor(252, 214, 72), QColor(150, 110, 20));
        });
    }
    if (!k.primary || g.plan == Plan::Blob) {
        // Vines across the body.
        const QPainterPath body = k.skin;
        const QRectF r = a.body.boundingRect();
        m.front.push_back([=](Ink& ink) {
            QPainterPath v;
            v.moveTo(r.left(), r.center().y());
            v.cubicTo(r.left() + r.width() * 0.3, r.top(), r.left() + r.width() * 0.6, r.bottom(), r.right(),
                      r.center().y() - r.height() * 0.2);
            ink.within(body, QPainterPathStroker(QPen(Qt::black, 2.4)).createStroke(v), leaf);
        });
    }
}

void ElectricMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QPainterPath body = k.skin;
    const QRectF r = a.body.boundingRect();
    const QColor stripe = Mix(k.main, Rgb(k.col.deep), 0.55);
    const int n = 2 + k.more;
    m.front.push_back([=](Ink& ink) {
        for (int i = 0; i < n; ++i) {
            const double x = r.left() + r.width() * (0.25 + 0.5 * i / std::max(1, n - 1));
            QPainterPath z;
            z.moveTo(x, r.top() - 2);
            z.lineTo(x + 4, r.top() + r.height() * 0.3);
            z.lineTo(x - 2, r.top() + r.height() * 0.38);
            z.lineTo(x + 3, r.top() + r.height() * 0.62);
            ink.within(body, QPainterPathStroker(QPen(Qt::black, 2.6)).createStroke(z), stripe);
        }
    });
    if (k.primary && a.hasHeadMarks) {
        const QPointF c = a.crown;
        const double len = 9 + 5 * k.t;
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < 2; ++i) {
                const QPointF root = c + QPointF(-3 + i * 7, 3);
                const QPointF tip = root + QPointF(-5 + i * 9, -len);
                QPainterPath st;
                st.moveTo(root);
                st.quadTo(root + QPointF(-3 + i * 6, -len * 0.6), tip);
                ink.stroke(st, Mix(k.main, k.deep, 0.3), 2.0, &k.deep);
                ink.part(Circle(tip, 3 + k.t), k.accent, Mix(k.accent, kBlack, 0.5));
                ink.flat(Circle(tip + QPointF(-0.8, -0.8), 1.1), kWhite);
            }
        });
    }
    if (a.tailTip) {
        const QPointF tip = *a.tailTip;
        m.front.push_back([=](Ink& ink) {
            ink.part(Bolt(tip + QPointF(-2, 6), tip + QPointF(-8 - 4 * k.t, -10 - 4 * k.t), 3 + k.t),
                     k.accent, Mix(k.accent, kBlack, 0.5));
        });
    }
}

void IceMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage& s, const Look& k) {
    const QColor crystal = Mix(k.main, kWhite, 0.4), cl = Mix(Rgb(k.col.deep), kBlack, 0.2);
    const int n = k.primary ? 3 + k.more : 2;
    const double h = 7 + 6 * k.t;
    Row(
        m, a.back, n,
        [=](QPointF b, QPointF up, double f) {
            return Spike(b + up * 1.5, up, h * (0.7 + 0.5 * std::sin(f * kPi)), 3.2);
        },
        crystal, cl);
    if (k.primary && s.stage >= 2 && a.hasHeadMarks) {
        const QPointF c = a.crown;
        m.behind.push_back([=](Ink& ink) {
            for (int i = -1; i <= 1; ++i)
                ink.part(Spike(c + QPointF(i * 4.0, 3), QPointF(i * 0.35, -1) / std::hypot(i * 0.35, 1.0),
                               8 + 4 * k.t - std::abs(i) * 3, 2.6),
                         crystal, cl);
        });
    }
}

void RockMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor rock = Mix(k.main, Rgb(k.col.light), 0.2), rl = Mix(Rgb(k.col.deep), kBlack, 0.25);
    const int n = k.primary ? 2 + k.more : 2;
    Rng r(Seed(g.seed, 7));
    std::vector<double> jit;
    for (int i = 0; i < 12; ++i)
        jit.push_back(r.range(0.85, 1.15));
    if (g.plan != Plan::Golem) {
        Row(
            m, a.back, n,
            [=](QPointF b, QPointF up, double f) {
                const QPointF c = b + up * 2;
                const double s0 = 5 + 3 * k.t;
                std::vector<QPointF> pts;
                for (int i = 0; i < 5; ++i)
                    pts.push_back(Polar(c, s0 * jit[i], s0 * 0.85 * jit[i + 5], -90 + i * 72 + f * 40));
                return Smooth(pts);
            },
            rock, rl);
    } else if (k.more > 0) {
        Row(
            m, a.back, 1 + k.more,
            [=](QPointF b, QPointF up, double) { return Spike(b, up, 7 + 5 * k.t, 4); }, rock, rl);
    }
}

void SteelMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor metal(196, 202, 216), ml(70, 76, 96);
    const QPainterPath body = k.skin;
    const QRectF r = k.skin.boundingRect();
    m.front.push_back([=](Ink& ink) {
        QPainterPath band;
        band.addRect(QRectF(r.left(), r.center().y() - r.height() * 0.12, r.width(), r.height() * 0.22));
        const QPainterPath b = band.intersected(body);
        ink.part(b, metal, ml);
        for (int i = 1; i <= 3; ++i)
            ink.within(b, Circle({r.left() + r.width() * i / 4.0, r.center().y() - r.height() * 0.01}, 1.3),
                       Mix(ml, kWhite, 0.2));
    });
    if (k.primary && a.hasHeadMarks) {
        const QPointF c = a.crown;
        const double h = 8 + 8 * k.t;
        m.behind.push_back(
            [=](Ink& ink) { ink.part(Leaf(c + QPointF(0, 4), c + QPointF(4, -h), 3.2), metal, ml); });
    }
}

void PsychicMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor gem = k.accent, gl = Mix(k.accent, kBlack, 0.5);
    if (a.hasHeadMarks) {
        const QPointF c = a.headC + QPointF(a.headR * 0.12, -a.headR * 0.62);
        const double r = 2.6 + 1.2 * k.t;
        m.front.push_back([=](Ink& ink) {
            ink.part(Polygon({c + QPointF(0, -r), c + QPointF(r * 0.8, 0), c + QPointF(0, r),
                              c + QPointF(-r * 0.8, 0)}),
                     gem, gl);
        });
    }
    if (k.primary && k.more > 0) {
        const QRectF br = a.body.boundingRect().united(a.head.boundingRect());
        const QPointF c = br.center();
        const double rx = br.width() * 0.55 + 4, ry = br.height() * 0.18 + 2;
        const QColor ring = Mix(k.main, kWhite, 0.45);
        m.behind.push_back([=](Ink& ink) {
            QPainterPath e = Ellipse(c + QPointF(0, br.height() * 0.05), rx, ry);
            ink.stroke(e, ring, 2.2 + k.more * 0.6, &gl);
        });
    }
}

void GhostMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor wisp = Mix(k.main, kWhite, 0.55), wl = Mix(k.deep, k.main, 0.3);
    if (g.plan != Plan::Floater) {
        const QRectF r = a.body.boundingRect();
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < 3; ++i) {
                const QPointF base(r.left() + 4 + i * 6, r.center().y());
                ink.part(Flame(base, 12 + 4 * k.t, 4, -70 + i * 8), wisp, wl);
            }
        });
    } else if (k.primary) {
        const QPointF c = a.headC;
        const double rr = a.headR;
        const int n = 2 + k.more;
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < n; ++i) {
                const double ang = 150 + i * 40.0 / std::max(1, n - 1) + 20;
                const QPointF b = Polar(c, rr * 0.95, rr * 0.95, ang);
                ink.part(Flame(b, 10 + 4 * k.t, 3.5, ang - 90 - 180 + 60), wisp, wl);
            }
        });
    }
}

void DarkMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    if (a.hasHeadMarks && !a.eyes.empty()) {
        const std::vector<QPointF> eyes = a.eyes;
        const double er = a.eyeR;
        const QPainterPath head = a.head;
        m.front.push_back([=](Ink& ink) {
            const QPointF l = eyes.front(), r = eyes.back();
            QPainterPath band = Limb(l + QPointF(-er * 1.6, 0), r + QPointF(er * 1.6, 0), er * 1.45);
            ink.within(head, band, k.deep);
        });
    }
    if (k.primary && k.more > 0) {
        const QPointF c = a.back.at(0.55) + a.back.normal(0.55) * -5;
        const QColor red = k.accent;
        const QPainterPath body = k.skin;
        m.front.push_back([=](Ink& ink) {
            const QPainterPath moon =
                Circle(c, 4.5 + k.t).subtracted(Circle(c + QPointF(2.2, -1.5), 3.8 + k.t));
            ink.within(body, moon, red);
        });
    }
}

void DragonMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor horn = k.accent, hl = Mix(k.accent, kBlack, 0.5);
    if (a.hasHeadMarks) {
        const QPointF c = a.headC;
        const double r = a.headR;
        const double len = r * (0.55 + 0.5 * k.t);
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < 2; ++i) {
                const QPointF root = Polar(c, r * 0.7, r * 0.7, i == 0 ? -120 : -80);
                const QPainterPath h =
                    Tube(root, root + QPointF(-len * 0.5, -len * 0.6), root + QPointF(-len * 0.9, -len * 0.6),
                         root + QPointF(-len * 1.2, -len * 0.3), r * 0.16, 0.6);
                ink.part(h, i == 0 ? Mix(horn, hl, 0.25) : horn, hl);
            }
        });
    }
    if (k.primary && !OwnBack(g.features)) {
        const int n = 3 + 2 * k.more;
        Row(
            m, a.back, n, [=](QPointF b, QPointF up, double) { return Spike(b + up, up, 5 + 3 * k.t, 2.8); },
            Mix(k.main, Rgb(k.col.deep), 0.4), k.deep);
    }
}

void FightingMarks(Marks& m, const Genes&, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QColor band = k.accent, bl = Mix(k.accent, kBlack, 0.5);
    if (!a.hands.empty()) {
        const std::vector<QPointF> hands = a.hands;
        const double hr = a.handR;
        m.front.push_back(
            [=](Ink& ink) { ink.part(Circle(hands.back(), hr * 1.1), Mix(band, kWhite, 0.2), bl); });
    }
    if (a.hasHeadMarks) {
        const QPointF c = a.headC;
        const double r = a.headR;
        const QPainterPath head = a.head;
        m.front.push_back([=](Ink& ink) {
            QPainterPath b;
            b.addRect(QRectF(c.x() - r * 1.2, c.y() - r * 0.62, r * 2.4, r * 0.24));
            ink.within(head, b, band);
        });
        if (k.primary) {
            const QPointF knot = c + QPointF(-r * 0.98, -r * 0.5);
            m.behind.push_back([=](Ink& ink) {
                ink.part(Leaf(knot, knot + QPointF(-8 - 4 * k.t, 4), 2.4), band, bl);
                ink.part(Leaf(knot, knot + QPointF(-7 - 4 * k.t, 9), 2.2), band, bl);
            });
        }
    }
}

void PoisonMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    const QPainterPath body = k.skin;
    const QRectF r = k.skin.boundingRect();
    Rng rng(Seed(g.seed, 11));
    std::vector<std::pair<QPointF, double>> spots;
    const int n = 3 + 2 * k.more;
    for (int i = 0; i < n; ++i)
        spots.push_back({QPointF{r.left() + r.width() * rng.range(0.15, 0.85),
                                 r.top() + r.height() * rng.range(0.15, 0.8)},
                         rng.range(2.0, 3.6) + k.t});
    const QColor spot = k.primary ? k.accent : Mix(Rgb(k.col.main), kWhite, 0.15);
    m.front.push_back([=](Ink& ink) {
        for (const auto& [c, rr] : spots)
            ink.within(body, Circle(c, rr), spot);
    });
    if (k.primary && k.more > 0)
        Row(
            m, a.back, 2 + k.more,
            [=](QPointF b, QPointF up, double) { return Spike(b + up, up, 6 + 3 * k.t, 2.5); },
            Mix(k.main, Rgb(k.col.deep), 0.3), k.deep);
}

void GroundMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette&, const Stage&, const Look& k) {
    // Patches of caked earth on the flanks.
    const QPainterPath body = k.skin;
    const QRectF r = k.skin.boundingRect();
    const QColor earth = Mix(k.main, Rgb(k.col.deep), 0.45);
    const int n = 2 + k.more;
    Rng rng(Seed(g.seed, 13));
    std::vector<QPainterPath> patches;
    for (int i = 0; i < n; ++i) {
        const QPointF c(r.left() + r.width() * (0.2 + 0.6 * i / std::max(1, n - 1)),
                        r.top() + r.height() * rng.range(0.35, 0.6));
        const double rr = 2.6 + 1.2 * k.t + rng.range(0, 1.2);
        patches.push_back(Ellipse(c, rr * 1.4, rr).united(Circle(c + QPointF(rr, -rr * 0.6), rr * 0.6)));
    }
    m.front.push_back([=](Ink& ink) {
        for (const QPainterPath& patch : patches)
            ink.within(body, patch, earth);
    });
    if (k.primary && k.more > 0 && a.hasHeadMarks && !a.sideEye) {
        const QPointF c = a.mouth + QPointF(0, -a.headR * 0.55);
        m.front.push_back([=](Ink& ink) {
            ink.part(Leaf(c, c + QPointF(3 + k.t * 3, -7 - 4 * k.t), 2.6), Rgb(k.col.light), k.deep);
        });
    }
}

void FlyingMarks(Marks& m, const Genes& g, const Anatomy& a, const Palette& pal, const Stage&,
                 const Look& k) {
    if (!a.ownWings && g.plan != Plan::Fish)
        Wings(m, a, pal, k.t, true, Mix(Rgb(k.col.light), pal.body, 0.25));
    else if (g.plan == Plan::Fish)
        Wings(m, a, pal, k.t, false, Mix(Rgb(k.col.light), pal.body, 0.3));
}

void BugMarks(Marks& m, const Genes&, const Anatomy& a, const Palette& pal, const Stage&, const Look& k) {
    if (!a.feelers && a.hasHeadMarks) {
        const QPointF c = a.crown;
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < 2; ++i) {
                const QPointF root = c + QPointF(-3 + i * 6, 2);
                const QPointF tip = root + QPointF(-4 + i * 10, -10 - 3 * k.t);
                QPainterPath st;
                st.moveTo(root);
                st.quadTo(root + QPointF(-2, -8), tip);
                ink.stroke(st, k.deep, 1.4);
                ink.part(Circle(tip, 2), k.main, k.deep, false);
            }
        });
    }
    if (!k.primary && !a.ownWings)
        Wings(m, a, pal, k.t, false, Mix(k.accent, pal.background, 0.2));
}

void NormalMarks(Marks& m, const Genes&, const Anatomy& a, const Palette& pal, const Stage&, const Look& k) {
    if (k.primary && a.hasHeadMarks) {
        const QPointF c = a.crown;
        const int n = 2 + k.more;
        const QColor tuft = Mix(pal.body, pal.belly, 0.4);
        m.behind.push_back([=](Ink& ink) {
            for (int i = 0; i < n; ++i)
                ink.part(Leaf(c + QPointF(0, 3),
                              c + QPointF(-4 + i * 4.0, -7 - 3 * k.t + std::abs(i - n / 2) * 2.0), 2.6),
                         tuft, pal.line);
        });
    }
}

using KindMarks = void (*)(Marks&, const Genes&, const Anatomy&, const Palette&, const Stage&, const Look&);

struct KindEntry {
    Kind kind;
    KindMarks add;
};

// In the order of Kind, so a kind finds its marks by its value.
constexpr KindEntry kKindMarks[] = {
    {Kind::Normal, NormalMarks}, {Kind::Water, WaterMarks},       {Kind::Psychic, PsychicMarks},
    {Kind::Flying, FlyingMarks}, {Kind::Poison, PoisonMarks},     {Kind::Grass, GrassMarks},
    {Kind::Ground, GroundMarks}, {Kind::Fighting, FightingMarks}, {Kind::Fire, FireMarks},
    {Kind::Bug, BugMarks},       {Kind::Electric, ElectricMarks}, {Kind::Ice, IceMarks},
    {Kind::Rock, RockMarks},     {Kind::Ghost, GhostMarks},       {Kind::Dark, DarkMarks},
    {Kind::Dragon, DragonMarks}, {Kind::Steel, SteelMarks},
};
static_assert(std::size(kKindMarks) == kKindCount);
static_assert([] {
    for (std::size_t i = 0; i < std::size(kKindMarks); ++i)
        if (static_cast<std::size_t>(kKindMarks[i].kind) != i)
            return false;
    return true;
}());

// The family's own pattern, on plans whose bodies show it.
void FamilyPattern(Marks& m, const Genes& g, const Anatomy& a, const Palette& pal, int more,
                   const QPainterPath& skin) {
    if (g.pattern != 0 && !a.plainSkin) {
        const QPainterPath body = skin;
        const QRectF r = a.body.boundingRect();
        const QColor dark = Mix(pal.body, pal.line, 0.35);
        const int pattern = g.pattern;
        Rng rng(Seed(g.seed, 3));
        std::vector<QPointF> spots;
        for (int i = 0; i < 4 + more * 2; ++i)
            spots.push_back(QPointF{r.left() + r.width() * rng.range(0.1, 0.9),
                                    r.top() + r.height() * rng.range(0.1, 0.5)});
        m.front.insert(m.front.begin(), [=](Ink& ink) {
            if (pattern == 1) {
                for (const QPointF& c : spots)
                    ink.within(body, Circle(c, 2.2), dark);
            } else if (pattern == 2) {
                for (int i = 0; i < 3 + more; ++i) {
                    QPainterPath b;
                    b.addRect(QRectF(r.left() + r.width() * (0.18 + 0.18 * i), r.top() - 2, 2.6,
                                     r.height() * 0.45));
                    ink.within(body, b, dark);
                }
            } else {
                ink.within(body, Ellipse({r.center().x(), r.top()}, r.width() * 0.3, r.height() * 0.3), dark);
            }
        });
    }
}

} // namespace

void AddMarks(Marks& m, const Portrait& p, const Genes& g, const Anatomy& a, const Palette& pal,
              const Stage& s) {
    const int more = s.stage - 1; // 0, 1, 2
    // Spots, stripes and bands keep off the head, which lies over the body.
    const QPainterPath skin = a.body.subtracted(a.head);
    for (std::size_t i = 0; i < p.kinds.size(); ++i) {
        const Kind kind = p.kinds[i];
        const Colours& col = ColoursOf(kind);
        const Look look{.t = s.t,
                        .more = more,
                        .primary = i == 0,
                        .skin = skin,
                        .col = col,
                        .main = Rgb(col.main),
                        .accent = Rgb(col.accent),
                        .deep = Mix(Rgb(col.deep), kBlack, 0.25)};
        kKindMarks[static_cast<std::size_t>(kind)].add(m, g, a, pal, s, look);
    }
    FamilyPattern(m, g, a, pal, more, skin);
}

} // namespace art
