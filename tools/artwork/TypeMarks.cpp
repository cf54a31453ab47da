#include "TypeMarks.h"

#include "Rng.h"
#include "Tones.h"

#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>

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

} // namespace

void AddMarks(Marks& m, const Portrait& p, const Genes& g, const Anatomy& a, const Palette& pal,
              const Stage& s) {
    const double t = s.t;
    const int more = s.stage - 1; // 0, 1, 2
    // Spots, stripes and bands keep off the head, which lies over the body.
    const QPainterPath skin = a.body.subtracted(a.head);
    for (std::size_t k = 0; k < p.kinds.size(); ++k) {
        const bool primary = k == 0;
        const Kind kind = p.kinds[k];
        const Colours& col = ColoursOf(kind);
        const QColor main = Rgb(col.main), accent = Rgb(col.accent);
        const QColor deep = Mix(Rgb(col.deep), kBlack, 0.25);
        switch (kind) {
        case Kind::Fire: {
            const QColor outer(238, 92, 36), inner(255, 212, 70);
            const QColor fl = Mix(outer, kBlack, 0.45);
            if (a.tailTip && g.plan != Plan::Floater) {
                const QPointF tip = *a.tailTip;
                const double h = 10 + 6 * t;
                m.front.push_back([=](Ink& ink) {
                    ink.part(Flame(tip + QPointF(0, 3), h, h * 0.38, -15), outer, fl);
                    ink.flat(Flame(tip + QPointF(0, 2), h * 0.6, h * 0.2, -15), inner);
                });
            }
            if (primary && (g.plan == Plan::Quadruped || g.plan == Plan::Biped || g.plan == Plan::Bird ||
                            g.plan == Plan::Golem || g.plan == Plan::Blob || g.plan == Plan::Serpent ||
                            g.plan == Plan::Floater || g.plan == Plan::Shell)) {
                const int n = 2 + more + (g.plan == Plan::Biped ? 0 : 1);
                const Arc crownArc{a.headC, a.headR * 0.9, a.headR * 0.9, -150, -60};
                const Arc& arc = g.plan == Plan::Biped || g.plan == Plan::Bird ? crownArc : a.back;
                const double h = 8 + 6 * t;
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
                        ink.flat(Flame(arc.at(f) + up * 1, h * 0.5 * (0.8 + 0.4 * std::sin(f * kPi)),
                                       h * 0.16, std::atan2(up.x(), -up.y()) * 180 / kPi - 12),
                                 inner);
                    }
                });
            }
            break;
        }
        case Kind::Water: {
            const QColor fin = Mix(accent, main, 0.35);
            if (g.plan != Plan::Fish && g.plan != Plan::Shell) {
                const Arc& arc = a.back;
                const QPointF b = arc.at(0.45), up = arc.normal(0.45);
                const double h = (primary ? 9 : 6) + 6 * t;
                m.behind.push_back([=](Ink& ink) {
                    const QPointF side(-up.y(), up.x());
                    ink.part(Smooth({b - side * h * 0.7, b + up * h + side * h * 0.4,
                                     b + up * h * 0.3 + side * h * 0.3, b + side * h * 0.6}),
                             fin, deep);
                });
                if (a.hasHeadMarks) {
                    const QPointF cheek = a.headC + QPointF(-a.headR * 0.75, a.headR * 0.05);
                    m.behind.push_back([=](Ink& ink) {
                        ink.part(
                            Leaf(cheek, cheek + QPointF(-a.headR * 0.7, -a.headR * 0.25), a.headR * 0.22),
                            fin, deep);
                        ink.part(Leaf(cheek, cheek + QPointF(-a.headR * 0.6, a.headR * 0.3), a.headR * 0.18),
                                 fin, deep);
                    });
                }
            }
            if (primary && more > 0) {
                const QPointF b0 = a.headC + QPointF(a.headR * 1.4, -a.headR * 0.8);
                m.front.push_back([=](Ink& ink) {
                    for (int i = 0; i < more + 1; ++i) {
                        const QPointF c = b0 + QPointF(i * 4.0, -i * 7.0);
                        ink.part(Circle(c, 2.4 - i * 0.4), Mix(accent, kWhite, 0.5), Mix(deep, kWhite, 0.3),
                                 false);
                    }
                });
            }
            break;
        }
        case Kind::Grass: {
            const QColor leaf(96, 182, 82), leafLine(34, 92, 38);
            const int n = primary ? 2 + more : 1;
            const QPointF c = a.crown;
            m.behind.push_back([=](Ink& ink) {
                for (int i = 0; i < n; ++i) {
                    const double ang = -90 + (i - (n - 1) / 2.0) * 32 - 8;
                    const double len = 10 + 5 * t + (i == n / 2 ? 3 : 0);
                    const QPointF tip = Polar(c, len, len, ang);
                    ink.part(Leaf(c + QPointF(0, 3), tip, 3.6 + 1.2 * t), leaf, leafLine);
                }
            });
            if (primary && s.stage >= 2 && g.plan != Plan::Serpent) {
                const QPointF fc = a.back.at(0.5) + a.back.normal(0.5) * 2;
                const double pr = 5 + 4 * t;
                const QColor petal = accent, petalLine = Mix(accent, kBlack, 0.5);
                m.front.push_back([=](Ink& ink) {
                    for (int i = 0; i < 5 + more; ++i) {
                        const double ang = -90 + 360.0 * i / (5 + more);
                        ink.part(Circle(Polar(fc, pr, pr * 0.8, ang), pr * 0.55), petal, petalLine);
                    }
                    ink.part(Circle(fc, pr * 0.5), QColor(252, 214, 72), QColor(150, 110, 20));
                });
            }
            if (!primary || g.plan == Plan::Blob) {
                // Vines across the body.
                const QPainterPath body = skin;
                const QRectF r = a.body.boundingRect();
                m.front.push_back([=](Ink& ink) {
                    QPainterPath v;
                    v.moveTo(r.left(), r.center().y());
                    v.cubicTo(r.left() + r.width() * 0.3, r.top(), r.left() + r.width() * 0.6, r.bottom(),
                              r.right(), r.center().y() - r.height() * 0.2);
                    ink.within(body, QPainterPathStroker(QPen(Qt::black, 2.4)).createStroke(v), leaf);
                });
            }
            break;
        }
        case Kind::Electric: {
            const QPainterPath body = skin;
            const QRectF r = a.body.boundingRect();
            const QColor stripe = Mix(main, Rgb(col.deep), 0.55);
            const int n = 2 + more;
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
            if (primary && a.hasHeadMarks) {
                const QPointF c = a.crown;
                const double len = 9 + 5 * t;
                m.behind.push_back([=](Ink& ink) {
                    for (int i = 0; i < 2; ++i) {
                        const QPointF root = c + QPointF(-3 + i * 7, 3);
                        const QPointF tip = root + QPointF(-5 + i * 9, -len);
                        QPainterPath st;
                        st.moveTo(root);
                        st.quadTo(root + QPointF(-3 + i * 6, -len * 0.6), tip);
                        ink.stroke(st, Mix(main, deep, 0.3), 2.0, &deep);
                        ink.part(Circle(tip, 3 + t), accent, Mix(accent, kBlack, 0.5));
                        ink.flat(Circle(tip + QPointF(-0.8, -0.8), 1.1), kWhite);
                    }
                });
            }
            if (a.tailTip) {
                const QPointF tip = *a.tailTip;
                m.front.push_back([=](Ink& ink) {
                    ink.part(Bolt(tip + QPointF(-2, 6), tip + QPointF(-8 - 4 * t, -10 - 4 * t), 3 + t),
                             accent, Mix(accent, kBlack, 0.5));
                });
            }
            break;
        }
        case Kind::Ice: {
            const QColor crystal = Mix(main, kWhite, 0.4), cl = Mix(Rgb(col.deep), kBlack, 0.2);
            const int n = primary ? 3 + more : 2;
            const double h = 7 + 6 * t;
            Row(
                m, a.back, n,
                [=](QPointF b, QPointF up, double f) {
                    return Spike(b + up * 1.5, up, h * (0.7 + 0.5 * std::sin(f * kPi)), 3.2);
                },
                crystal, cl);
            if (primary && s.stage >= 2 && a.hasHeadMarks) {
                const QPointF c = a.crown;
                m.behind.push_back([=](Ink& ink) {
                    for (int i = -1; i <= 1; ++i)
                        ink.part(Spike(c + QPointF(i * 4.0, 3),
                                       QPointF(i * 0.35, -1) / std::hypot(i * 0.35, 1.0),
                                       8 + 4 * t - std::abs(i) * 3, 2.6),
                                 crystal, cl);
                });
            }
            break;
        }
        case Kind::Rock: {
            const QColor rock = Mix(main, Rgb(col.light), 0.2), rl = Mix(Rgb(col.deep), kBlack, 0.25);
            const int n = primary ? 2 + more : 2;
            Rng r(Seed(g.seed, 7));
            std::vector<double> jit;
            for (int i = 0; i < 12; ++i)
                jit.push_back(r.range(0.85, 1.15));
            if (g.plan != Plan::Golem) {
                Row(
                    m, a.back, n,
                    [=](QPointF b, QPointF up, double f) {
                        const QPointF c = b + up * 2;
                        const double s0 = 5 + 3 * t;
                        std::vector<QPointF> pts;
                        for (int i = 0; i < 5; ++i)
                            pts.push_back(
                                Polar(c, s0 * jit[i], s0 * 0.85 * jit[i + 5], -90 + i * 72 + f * 40));
                        return Smooth(pts);
                    },
                    rock, rl);
            } else if (more > 0) {
                Row(
                    m, a.back, 1 + more,
                    [=](QPointF b, QPointF up, double) { return Spike(b, up, 7 + 5 * t, 4); }, rock, rl);
            }
            break;
        }
        case Kind::Steel: {
            const QColor metal(196, 202, 216), ml(70, 76, 96);
            const QPainterPath body = skin;
            const QRectF r = skin.boundingRect();
            m.front.push_back([=](Ink& ink) {
                QPainterPath band;
                band.addRect(
                    QRectF(r.left(), r.center().y() - r.height() * 0.12, r.width(), r.height() * 0.22));
                const QPainterPath b = band.intersected(body);
                ink.part(b, metal, ml);
                for (int i = 1; i <= 3; ++i)
                    ink.within(
                        b, Circle({r.left() + r.width() * i / 4.0, r.center().y() - r.height() * 0.01}, 1.3),
                        Mix(ml, kWhite, 0.2));
            });
            if (primary && a.hasHeadMarks) {
                const QPointF c = a.crown;
                const double h = 8 + 8 * t;
                m.behind.push_back(
                    [=](Ink& ink) { ink.part(Leaf(c + QPointF(0, 4), c + QPointF(4, -h), 3.2), metal, ml); });
            }
            break;
        }
        case Kind::Psychic: {
            const QColor gem = accent, gl = Mix(accent, kBlack, 0.5);
            if (a.hasHeadMarks) {
                const QPointF c = a.headC + QPointF(a.headR * 0.12, -a.headR * 0.62);
                const double r = 2.6 + 1.2 * t;
                m.front.push_back([=](Ink& ink) {
                    ink.part(Polygon({c + QPointF(0, -r), c + QPointF(r * 0.8, 0), c + QPointF(0, r),
                                      c + QPointF(-r * 0.8, 0)}),
                             gem, gl);
                });
            }
            if (primary && more > 0) {
                const QRectF br = a.body.boundingRect().united(a.head.boundingRect());
                const QPointF c = br.center();
                const double rx = br.width() * 0.55 + 4, ry = br.height() * 0.18 + 2;
                const QColor ring = Mix(main, kWhite, 0.45);
                m.behind.push_back([=](Ink& ink) {
                    QPainterPath e = Ellipse(c + QPointF(0, br.height() * 0.05), rx, ry);
                    ink.stroke(e, ring, 2.2 + more * 0.6, &gl);
                });
            }
            break;
        }
        case Kind::Ghost: {
            const QColor wisp = Mix(main, kWhite, 0.55), wl = Mix(deep, main, 0.3);
            if (g.plan != Plan::Floater) {
                const QRectF r = a.body.boundingRect();
                m.behind.push_back([=](Ink& ink) {
                    for (int i = 0; i < 3; ++i) {
                        const QPointF base(r.left() + 4 + i * 6, r.center().y());
                        ink.part(Flame(base, 12 + 4 * t, 4, -70 + i * 8), wisp, wl);
                    }
                });
            } else if (primary) {
                const QPointF c = a.headC;
                const double rr = a.headR;
                const int n = 2 + more;
                m.behind.push_back([=](Ink& ink) {
                    for (int i = 0; i < n; ++i) {
                        const double ang = 150 + i * 40.0 / std::max(1, n - 1) + 20;
                        const QPointF b = Polar(c, rr * 0.95, rr * 0.95, ang);
                        ink.part(Flame(b, 10 + 4 * t, 3.5, ang - 90 - 180 + 60), wisp, wl);
                    }
                });
            }
            break;
        }
        case Kind::Dark: {
            if (a.hasHeadMarks && !a.eyes.empty()) {
                const std::vector<QPointF> eyes = a.eyes;
                const double er = a.eyeR;
                const QPainterPath head = a.head;
                m.front.push_back([=](Ink& ink) {
                    const QPointF l = eyes.front(), r = eyes.back();
                    QPainterPath band = Limb(l + QPointF(-er * 1.6, 0), r + QPointF(er * 1.6, 0), er * 1.45);
                    ink.within(head, band, deep);
                });
            }
            if (primary && more > 0) {
                const QPointF c = a.back.at(0.55) + a.back.normal(0.55) * -5;
                const QColor red = accent;
                const QPainterPath body = skin;
                m.front.push_back([=](Ink& ink) {
                    const QPainterPath moon =
                        Circle(c, 4.5 + t).subtracted(Circle(c + QPointF(2.2, -1.5), 3.8 + t));
                    ink.within(body, moon, red);
                });
            }
            break;
        }
        case Kind::Dragon: {
            const QColor horn = accent, hl = Mix(accent, kBlack, 0.5);
            if (a.hasHeadMarks) {
                const QPointF c = a.headC;
                const double r = a.headR;
                const double len = r * (0.55 + 0.5 * t);
                m.behind.push_back([=](Ink& ink) {
                    for (int i = 0; i < 2; ++i) {
                        const QPointF root = Polar(c, r * 0.7, r * 0.7, i == 0 ? -120 : -80);
                        const QPainterPath h = Tube(root, root + QPointF(-len * 0.5, -len * 0.6),
                                                    root + QPointF(-len * 0.9, -len * 0.6),
                                                    root + QPointF(-len * 1.2, -len * 0.3), r * 0.16, 0.6);
                        ink.part(h, i == 0 ? Mix(horn, hl, 0.25) : horn, hl);
                    }
                });
            }
            if (primary) {
                const int n = 3 + 2 * more;
                Row(
                    m, a.back, n,
                    [=](QPointF b, QPointF up, double) { return Spike(b + up, up, 5 + 3 * t, 2.8); },
                    Mix(main, Rgb(col.deep), 0.4), deep);
            }
            break;
        }
        case Kind::Fighting: {
            const QColor band = accent, bl = Mix(accent, kBlack, 0.5);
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
                if (primary) {
                    const QPointF knot = c + QPointF(-r * 0.98, -r * 0.5);
                    m.behind.push_back([=](Ink& ink) {
                        ink.part(Leaf(knot, knot + QPointF(-8 - 4 * t, 4), 2.4), band, bl);
                        ink.part(Leaf(knot, knot + QPointF(-7 - 4 * t, 9), 2.2), band, bl);
                    });
                }
            }
            break;
        }
        case Kind::Poison: {
            const QPainterPath body = skin;
            const QRectF r = skin.boundingRect();
            Rng rng(Seed(g.seed, 11));
            std::vector<std::pair<QPointF, double>> spots;
            const int n = 3 + 2 * more;
            for (int i = 0; i < n; ++i)
                spots.push_back({QPointF{r.left() + r.width() * rng.range(0.15, 0.85),
                                         r.top() + r.height() * rng.range(0.15, 0.8)},
                                 rng.range(2.0, 3.6) + t});
            const QColor spot = primary ? accent : Mix(Rgb(col.main), kWhite, 0.15);
            m.front.push_back([=](Ink& ink) {
                for (const auto& [c, rr] : spots)
                    ink.within(body, Circle(c, rr), spot);
            });
            if (primary && more > 0)
                Row(
                    m, a.back, 2 + more,
                    [=](QPointF b, QPointF up, double) { return Spike(b + up, up, 6 + 3 * t, 2.5); },
                    Mix(main, Rgb(col.deep), 0.3), deep);
            break;
        }
        case Kind::Ground: {
            // Patches of caked earth on the flanks.
            const QPainterPath body = skin;
            const QRectF r = skin.boundingRect();
            const QColor earth = Mix(main, Rgb(col.deep), 0.45);
            const int n = 2 + more;
            Rng rng(Seed(g.seed, 13));
            std::vector<QPainterPath> patches;
            for (int i = 0; i < n; ++i) {
                const QPointF c(r.left() + r.width() * (0.2 + 0.6 * i / std::max(1, n - 1)),
                                r.top() + r.height() * rng.range(0.35, 0.6));
                const double rr = 2.6 + 1.2 * t + rng.range(0, 1.2);
                patches.push_back(
                    Ellipse(c, rr * 1.4, rr).united(Circle(c + QPointF(rr, -rr * 0.6), rr * 0.6)));
            }
            m.front.push_back([=](Ink& ink) {
                for (const QPainterPath& patch : patches)
                    ink.within(body, patch, earth);
            });
            if (primary && more > 0 && a.hasHeadMarks && !a.sideEye) {
                const QPointF c = a.mouth + QPointF(0, -a.headR * 0.55);
                m.front.push_back([=](Ink& ink) {
                    ink.part(Leaf(c, c + QPointF(3 + t * 3, -7 - 4 * t), 2.6), Rgb(col.light), deep);
                });
            }
            break;
        }
        case Kind::Flying: {
            if (g.plan != Plan::Bird && g.plan != Plan::Insect && g.plan != Plan::Fish)
                Wings(m, a, pal, t, true, Mix(Rgb(col.light), pal.body, 0.25));
            else if (g.plan == Plan::Fish)
                Wings(m, a, pal, t, false, Mix(Rgb(col.light), pal.body, 0.3));
            break;
        }
        case Kind::Bug: {
            if (g.plan != Plan::Insect && a.hasHeadMarks) {
                const QPointF c = a.crown;
                m.behind.push_back([=](Ink& ink) {
                    for (int i = 0; i < 2; ++i) {
                        const QPointF root = c + QPointF(-3 + i * 6, 2);
                        const QPointF tip = root + QPointF(-4 + i * 10, -10 - 3 * t);
                        QPainterPath st;
                        st.moveTo(root);
                        st.quadTo(root + QPointF(-2, -8), tip);
                        ink.stroke(st, deep, 1.4);
                        ink.part(Circle(tip, 2), main, deep, false);
                    }
                });
            }
            if (!primary && g.plan != Plan::Insect)
                Wings(m, a, pal, t, false, Mix(accent, pal.background, 0.2));
            break;
        }
        case Kind::Normal: {
            if (primary && a.hasHeadMarks) {
                const QPointF c = a.crown;
                const int n = 2 + more;
                const QColor tuft = Mix(pal.body, pal.belly, 0.4);
                m.behind.push_back([=](Ink& ink) {
                    for (int i = 0; i < n; ++i)
                        ink.part(Leaf(c + QPointF(0, 3),
                                      c + QPointF(-4 + i * 4.0, -7 - 3 * t + std::abs(i - n / 2) * 2.0), 2.6),
                                 tuft, pal.line);
                });
            }
            break;
        }
        }
    }
    // The family's own pattern, on plans whose bodies show it.
    if (g.pattern != 0 && g.plan != Plan::Fish && g.plan != Plan::Shell && g.plan != Plan::Insect) {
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

} // namespace art
