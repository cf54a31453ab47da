#include "Creature.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------------
// Randomness: a fixed generator seeded from the family or the species number, never from the clock.
// Two draws in one expression stand in braces or in statements of their own, whose order is fixed;
// the order of a call's arguments is the compiler's choice.

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t bits() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(bits() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int pick(int n) { return static_cast<int>(bits() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t s_;
};

std::uint64_t Seed(std::uint64_t a, std::uint64_t b) {
    Rng r(a * 0x100000001B3ull ^ (b + 0x51ED27ull));
    return r.bits();
}

// ---------------------------------------------------------------------------------------------------
// Colours

QColor Rgb(std::uint32_t v) {
    return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

// Turns the hue by degrees, moves the lightness and scales the saturation; keeps greys grey.
QColor Shift(const QColor& c, double degrees, double lightDelta, double saturation = 1) {
    float h = 0, s = 0, l = 0;
    c.getHslF(&h, &s, &l);
    if (h < 0)
        h = 0;
    const double nh = std::fmod(h * 360.0 + degrees + 360.0, 360.0) / 360.0;
    const double nl = std::clamp(l + lightDelta, 0.05, 0.95);
    const double ns = std::clamp(s * saturation, 0.0, 1.0);
    return QColor::fromHslF(static_cast<float>(nh), static_cast<float>(ns), static_cast<float>(nl));
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// ---------------------------------------------------------------------------------------------------
// Geometry helpers, in design units: a 100 x 100 field, ground at y = 92, the creature facing right.

constexpr double kGround = 92;

QPointF Polar(QPointF c, double rx, double ry, double degrees) {
    const double a = degrees * kPi / 180.0;
    return {c.x() + rx * std::cos(a), c.y() + ry * std::sin(a)};
}

QPainterPath Ellipse(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath Circle(QPointF c, double r) {
    return Ellipse(c, r, r);
}

QPainterPath Rotated(const QPainterPath& path, QPointF about, double degrees) {
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

QPolygonF Poly(const std::vector<QPointF>& pts) {
    return QPolygonF(QList<QPointF>(pts.begin(), pts.end()));
}

QPainterPath Polygon(const std::vector<QPointF>& pts) {
    QPainterPath p;
    p.addPolygon(Poly(pts));
    p.closeSubpath();
    return p;
}

// A closed shape through the points with rounded corners (quadratic curves through the midpoints).
QPainterPath Smooth(const std::vector<QPointF>& pts) {
    QPainterPath p;
    const std::size_t n = pts.size();
    auto mid = [&](std::size_t i) { return (pts[i % n] + pts[(i + 1) % n]) / 2; };
    p.moveTo(mid(0));
    for (std::size_t i = 1; i <= n; ++i)
        p.quadTo(pts[i % n], mid(i));
    p.closeSubpath();
    return p;
}

QPointF Cubic(QPointF a, QPointF b, QPointF c, QPointF d, double t) {
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

std::vector<QPointF> CubicPoints(QPointF a, QPointF b, QPointF c, QPointF d, int n = 28) {
    std::vector<QPointF> out;
    for (int i = 0; i <= n; ++i)
        out.push_back(Cubic(a, b, c, d, static_cast<double>(i) / n));
    return out;
}

// A tube along the spine whose half-width at the fraction f of its length is width(f), with round ends.
QPainterPath Tube(const std::vector<QPointF>& spine, const std::function<double(double)>& width) {
    const std::size_t n = spine.size();
    std::vector<QPointF> left, right;
    std::vector<QPointF> normals;
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF d = spine[std::min(i + 1, n - 1)] - spine[i == 0 ? 0 : i - 1];
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        normals.emplace_back(-d.y() / len, d.x() / len);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double w = width(static_cast<double>(i) / static_cast<double>(n - 1));
        left.push_back(spine[i] + normals[i] * w);
        right.push_back(spine[i] - normals[i] * w);
    }
    std::vector<QPointF> outline(left.begin(), left.end());
    auto cap = [&](QPointF c, double w, bool forward) {
        const QPointF nrm = forward ? normals[n - 1] : normals[0];
        const double base = std::atan2(nrm.y(), nrm.x());
        for (int k = 1; k < 8; ++k) {
            const double a = base - (forward ? 1 : -1) * kPi * k / 8.0;
            outline.emplace_back(c.x() + w * std::cos(a), c.y() + w * std::sin(a));
        }
    };
    cap(spine[n - 1], width(1.0), true);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    cap(spine[0], width(0.0), false);
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addPolygon(Poly(outline));
    p.closeSubpath();
    return p.simplified();
}

QPainterPath Tube(QPointF a, QPointF b, QPointF c, QPointF d, double w0, double w1) {
    return Tube(CubicPoints(a, b, c, d), [=](double f) { return w0 + (w1 - w0) * f; });
}

// A capsule between two points.
QPainterPath Limb(QPointF a, QPointF b, double halfWidth) {
    return Tube({a, (a + b) / 2, b}, [=](double) { return halfWidth; });
}

// A pointed leaf or blade from base to tip, widest at a third.
QPainterPath Leaf(QPointF base, QPointF tip, double halfWidth) {
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const double len = std::max(1e-6, std::hypot(n.x(), n.y()));
    const QPointF u = n / len * halfWidth;
    QPainterPath p;
    p.moveTo(base);
    p.cubicTo(base + d * 0.25 + u * 1.3, base + d * 0.7 + u * 0.9, tip);
    p.cubicTo(base + d * 0.7 - u * 0.9, base + d * 0.25 - u * 1.3, base);
    p.closeSubpath();
    return p;
}

// A flame tongue standing on base, leaning by lean degrees.
QPainterPath Flame(QPointF base, double height, double halfWidth, double lean) {
    QPainterPath p;
    const QPointF tip =
        base + QPointF(std::sin(lean * kPi / 180) * height, -std::cos(lean * kPi / 180) * height);
    p.moveTo(base + QPointF(-halfWidth, 0));
    p.cubicTo(base + QPointF(-halfWidth * 1.3, -height * 0.45),
              tip + QPointF(-halfWidth * 0.5, height * 0.35), tip);
    p.cubicTo(tip + QPointF(halfWidth * 0.9, height * 0.45), base + QPointF(halfWidth * 1.4, -height * 0.3),
              base + QPointF(halfWidth, 0));
    p.quadTo(base + QPointF(0, halfWidth * 0.8), base + QPointF(-halfWidth, 0));
    p.closeSubpath();
    return p;
}

// A zigzag bolt from a to b.
QPainterPath Bolt(QPointF a, QPointF b, double halfWidth) {
    const QPointF d = b - a;
    const QPointF n = QPointF(-d.y(), d.x()) / std::max(1e-6, std::hypot(d.x(), d.y())) * halfWidth;
    return Polygon({a - n * 0.6, a + d * 0.45 + n * 1.6, a + d * 0.4 - n * 0.2, b, a + d * 0.55 - n * 1.6,
                    a + d * 0.6 + n * 0.2, a + n * 0.6});
}

// ---------------------------------------------------------------------------------------------------
// Ink: outlined, cel-shaded parts. The same drawing runs twice, first only measuring its extent (no
// painter), then painting with the transform that the measure chose.

class Ink {
public:
    Ink(QPainter* painter, double pixelsPerUnit) : p_(painter), unit_(pixelsPerUnit) {}

    bool measuring() const { return p_ == nullptr; }
    QRectF bounds() const { return bounds_; }
    double outlineWidth() const { return 1.45 / unit_; }
    double pixel() const { return 1.0 / unit_; }

    // A filled part with an outline, a shaded lower-right rim and a soft highlight.
    void part(const QPainterPath& path, const QColor& fill, const QColor& line, bool shaded = true) {
        if (measuring()) {
            grow(path.boundingRect(), outlineWidth());
            return;
        }
        p_->setPen(Qt::NoPen);
        p_->setBrush(fill);
        p_->drawPath(path);
        const QRectF r = path.boundingRect();
        const double size = std::min(r.width(), r.height());
        if (shaded && size > 3 * pixel()) {
            const double d = std::clamp(size * 0.16, 1.2 * pixel(), 6.0);
            const QPainterPath shade = path.subtracted(path.translated(-d * 0.55, -d));
            p_->setBrush(Mix(fill, line, 0.3));
            p_->drawPath(shade);
            if (size > 9) {
                const QPainterPath glint = Ellipse({r.left() + r.width() * 0.33, r.top() + r.height() * 0.27},
                                                   r.width() * 0.16, r.height() * 0.1)
                                               .intersected(path);
                p_->setBrush(Mix(fill, kWhite, 0.38));
                p_->drawPath(glint);
            }
        }
        p_->strokePath(path, QPen(line, outlineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // A fill without outline or shading (patterns, glints, shadows).
    void flat(const QPainterPath& path, const QColor& fill) {
        if (measuring()) {
            grow(path.boundingRect(), 0);
            return;
        }
        p_->setPen(Qt::NoPen);
        p_->setBrush(fill);
        p_->drawPath(path);
    }

    // A line of the given design width, optionally edged in the outline colour.
    void stroke(const QPainterPath& path, const QColor& colour, double width, const QColor* edge = nullptr) {
        if (measuring()) {
            grow(path.boundingRect(), width / 2 + (edge ? outlineWidth() : 0));
            return;
        }
        p_->setBrush(Qt::NoBrush);
        if (edge) {
            p_->setPen(QPen(*edge, width + 2 * outlineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p_->drawPath(path);
        }
        p_->setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_->drawPath(path);
    }

    // Flat fill limited to a shape (spots, stripes, belly patches on a body).
    void within(const QPainterPath& shape, const QPainterPath& path, const QColor& fill) {
        if (measuring())
            return;
        flat(path.intersected(shape), fill);
    }

private:
    void grow(const QRectF& r, double margin) {
        const QRectF m = r.adjusted(-margin, -margin, margin, margin);
        bounds_ = bounds_.isNull() ? m : bounds_.united(m);
    }

    QPainter* p_;
    double unit_;
    QRectF bounds_;
};

// ---------------------------------------------------------------------------------------------------
// Body plans and the family's genes

enum class Plan { Quadruped, Biped, Bird, Fish, Serpent, Insect, Blob, Floater, Golem, Shell };

Plan ChoosePlan(const std::vector<Kind>& root, Rng& rng) {
    using K = Kind;
    using P = Plan;
    const K primary = root.front();
    const bool flies = root.size() > 1 && root[1] == K::Flying;
    if (flies && (primary == K::Normal || primary == K::Dark || primary == K::Fire || primary == K::Ice ||
                  primary == K::Electric || primary == K::Psychic || primary == K::Ground))
        return rng.chance(0.75) ? P::Bird : P::Quadruped;
    std::vector<P> choices;
    switch (primary) {
    case K::Normal:
        choices = {P::Quadruped, P::Biped, P::Quadruped, P::Blob};
        break;
    case K::Water:
        choices = {P::Fish, P::Quadruped, P::Shell, P::Serpent, P::Biped, P::Fish};
        break;
    case K::Psychic:
        choices = {P::Biped, P::Floater, P::Quadruped};
        break;
    case K::Flying:
        choices = {P::Bird};
        break;
    case K::Poison:
        choices = {P::Blob, P::Serpent, P::Biped, P::Insect};
        break;
    case K::Grass:
        choices = {P::Quadruped, P::Biped, P::Blob};
        break;
    case K::Ground:
        choices = {P::Quadruped, P::Golem, P::Serpent, P::Biped};
        break;
    case K::Fighting:
        choices = {P::Biped};
        break;
    case K::Fire:
        choices = {P::Quadruped, P::Biped, P::Bird, P::Quadruped};
        break;
    case K::Bug:
        choices = {P::Insect, P::Insect, P::Serpent};
        break;
    case K::Electric:
        choices = {P::Quadruped, P::Biped, P::Floater};
        break;
    case K::Ice:
        choices = {P::Quadruped, P::Biped, P::Shell};
        break;
    case K::Rock:
        choices = {P::Golem, P::Shell, P::Serpent};
        break;
    case K::Ghost:
        choices = {P::Floater};
        break;
    case K::Dark:
        choices = {P::Quadruped, P::Biped, P::Bird};
        break;
    case K::Dragon:
        choices = {P::Serpent, P::Quadruped, P::Biped};
        break;
    case K::Steel:
        choices = {P::Golem, P::Floater, P::Insect};
        break;
    }
    if (primary == K::Bug && flies)
        return P::Insect;
    return choices[static_cast<std::size_t>(rng.pick(static_cast<int>(choices.size())))];
}

struct Genes {
    Plan plan = Plan::Quadruped;
    double bodyW = 0.5, bodyH = 0.5, head = 0.5, leg = 0.5, snout = 0.5;
    int ears = 0;    // 0 none, 1 pointed, 2 round, 3 long
    int tail = 0;    // 0 none, 1 thin with a tuft, 2 bushy, 3 tapering
    int pattern = 0; // 0 none, 1 spots, 2 stripes, 3 saddle
    double hue = 0, light = 0;
    // The coat of an ordinary family, worn by its ordinary members.
    double coatHue = 0, coatLight = 0, coatSaturation = 1;
    QColor iris;
    bool faceLeft = false;
    std::uint64_t seed = 0;
};

Genes FamilyGenes(const Portrait& p) {
    Rng rng(Seed(0xA11CE, p.family));
    Genes g;
    g.plan = ChoosePlan(p.rootKinds, rng);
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
    // An alternative of a stage keeps the body but differs in the details.
    if (p.branch > 0) {
        Rng b(Seed(0xB4A, static_cast<std::uint64_t>(p.number)));
        g.ears = (g.ears + 1 + b.pick(3)) % 4;
        g.pattern = (g.pattern + 1 + b.pick(3)) % 4;
        g.hue += b.range(-30, 30);
        g.iris = irises[b.pick(6)];
        g.snout = b.unit();
    }
    return g;
}

struct Palette {
    QColor body, belly, line, accent, accentLine, second, secondLine, iris, background, shadow, farBody;
};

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

// ---------------------------------------------------------------------------------------------------
// Anatomy: where a plan put its parts, for the type's marks and the face.

struct Arc {
    QPointF c;
    double rx = 0, ry = 0, from = 0, to = 0; // degrees, y down: -90 is the top
    QPointF at(double f) const { return Polar(c, rx, ry, from + (to - from) * f); }
    QPointF normal(double f) const {
        const double a = (from + (to - from) * f) * kPi / 180.0;
        QPointF n(std::cos(a) / std::max(rx, 1e-6), std::sin(a) / std::max(ry, 1e-6));
        return n / std::hypot(n.x(), n.y());
    }
};

struct Anatomy {
    QPainterPath body, head;
    QPointF headC;
    double headR = 10;
    std::vector<QPointF> eyes;
    double eyeR = 3;
    bool sideEye = false; // one eye seen from the side
    QPointF mouth;
    double mouthW = 5;
    QPointF crown; // top of the head
    Arc back;      // along the top of the body, for rows of spikes, fins or flames
    std::optional<QPointF> tailTip;
    QPointF shoulder; // where wings grow
    std::vector<QPointF> hands;
    double handR = 4;
    bool floating = false;
    bool hasHeadMarks = true; // whether a mask or gem can sit on the head
    bool faceOnBody = false;  // the face lies on the body itself, so nothing may cross in front of it
};

// A plan's parts: where they lie, for the type marks and the face, and how they are drawn.
struct Body {
    Anatomy a;
    std::function<void(Ink&)> draw;
};

struct Stage {
    double t = 0; // 0 first form ... 1 final form
    int stage = 1;
};

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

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
    default:
        tip.reset();
        return {};
    }
}

Body Quadruped(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double rx = 21 + 6 * g.bodyW + 6 * t;
    const double ry = 12 + 4 * g.bodyH + 3 * t;
    const double legLen = 9 + 7 * g.leg + 6 * t;
    const double legW = 3.6 + 1.2 * g.bodyH + 1.0 * t;
    const QPointF bc(44 - 3 * t, kGround - legLen - ry * 0.55);
    const double hr = 11 + 3.5 * g.head + 4 * (1 - t);
    const QPointF hc(bc.x() + rx * 0.8 + hr * 0.3, bc.y() - ry * 0.7 - hr * 0.45 - 4 * t);
    Anatomy a;
    a.body = Ellipse(bc, rx, ry).united(Circle(bc + QPointF(rx * 0.45, -ry * 0.15), ry * 1.02));
    a.head = Circle(hc, hr);
    a.headC = hc;
    a.headR = hr;
    const double snoutL = hr * (0.35 + 0.35 * g.snout);
    const QPointF sc = hc + QPointF(hr * 0.7, hr * 0.32);
    a.eyeR = hr * Lerp(0.25, 0.19, t);
    a.eyes = {hc + QPointF(hr * 0.02, -hr * 0.18), hc + QPointF(hr * 0.5, -hr * 0.22)};
    a.mouth = sc + QPointF(snoutL * 0.3, hr * 0.22);
    a.mouthW = hr * 0.3;
    a.crown = hc + QPointF(-hr * 0.1, -hr);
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
    const double rx = 14 + 5 * g.bodyW + 5 * t;
    const double ry = 16 + 4 * g.bodyH + 6 * t;
    const double legLen = 4 + 5 * g.leg + 6 * t;
    const QPointF bc(49, kGround - legLen - ry * 0.85);
    const double hr = 13 + 3 * g.head + 4 * (1 - t);
    const QPointF hc(bc.x() + 3, bc.y() - ry * 0.72 - hr * 0.62);
    Anatomy a;
    a.body = Ellipse(bc, rx, ry);
    a.head = Circle(hc, hr);
    a.headC = hc;
    a.headR = hr;
    a.eyeR = hr * Lerp(0.24, 0.18, t);
    a.eyes = {hc + QPointF(-hr * 0.22, -hr * 0.05), hc + QPointF(hr * 0.42, -hr * 0.07)};
    a.mouth = hc + QPointF(hr * 0.14, hr * 0.45);
    a.mouthW = hr * 0.32;
    a.crown = hc + QPointF(0, -hr);
    a.back = {bc, rx, ry, -200, -150};
    a.shoulder = bc + QPointF(-rx * 0.2, -ry * 0.5);
    const double armLen = 10 + 8 * t;
    const double armW = 3 + 1.2 * t;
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
        return Limb(top, foot, 4.2 + 1.5 * t).united(Ellipse(foot + QPointF(2.5, 0), 6 + 1.5 * t, 3.2));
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
    const QPointF bc(46, 60 - 4 * t);
    const double rx = 20 + 4 * g.bodyW + 5 * t, ry = 15 + 3 * g.bodyH + 3 * t;
    const double hr = 11 + 3 * g.head + 3 * (1 - t);
    const QPointF hc(bc.x() + rx * 0.72, bc.y() - ry * 0.9 - hr * 0.3);
    Anatomy a;
    a.body = Rotated(Ellipse(bc, rx, ry), bc, -18);
    a.head = Circle(hc, hr);
    a.headC = hc;
    a.headR = hr;
    a.eyeR = hr * Lerp(0.26, 0.2, t);
    a.eyes = {hc + QPointF(hr * 0.05, -hr * 0.15), hc + QPointF(hr * 0.55, -hr * 0.18)};
    a.mouth = hc + QPointF(hr * 0.9, hr * 0.2);
    a.mouthW = 0;
    a.crown = hc + QPointF(-hr * 0.2, -hr);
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
    const QPainterPath farWing = wing(wr + QPointF(4, -2), span * 0.9, span);
    const QPainterPath nearWing =
        Smooth({wr + QPointF(4, -2), wr + QPointF(-rx * 0.4, -4), wr + QPointF(-rx * 1.15, ry * 0.55),
                wr + QPointF(-rx * 0.5, ry * 0.95), wr + QPointF(rx * 0.1, ry * 0.75)});
    const QPointF tb = bc + QPointF(-rx * 0.85, ry * 0.25);
    std::vector<QPainterPath> feathers;
    const int nf = 3 + s.stage - 1;
    for (int i = 0; i < nf; ++i) {
        const double ang = 170 + (i - (nf - 1) / 2.0) * 14;
        feathers.push_back(Leaf(tb, Polar(tb, 16 + 6 * t, 16 + 6 * t, ang + 10), 4.2));
    }
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        const QColor legC = Mix(beakC, pal.line, 0.25);
        for (double dx : {-4.0, 5.0}) {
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
        ink.part(a.head, pal.body, pal.line);
        ink.part(beak, beakC, pal.line);
    };
    return out;
}

Body Fish(const Genes& g, const Palette& pal, const Stage& s) {
    const double t = s.t;
    const double h = 14 + 5 * g.bodyH + 5 * t;
    const double nose = 86, tailX = 24 - 4 * t, cy = 56;
    Anatomy a;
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
    const double fin = 14 + 8 * t;
    const QPainterPath tailFin = g.tail % 2 == 0 ? Smooth({{tailX + 4, cy},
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
    a.headC = hc;
    a.headR = hr;
    a.eyeR = hr * Lerp(0.27, 0.2, t);
    a.eyes = {hc + QPointF(-hr * 0.05, -hr * 0.2), hc + QPointF(hr * 0.55, -hr * 0.22)};
    a.mouth = hc + QPointF(hr * 0.55, hr * 0.42);
    a.mouthW = hr * 0.45;
    a.crown = hc + QPointF(-hr * 0.3, -hr * 0.85);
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
    const QPointF ac(34 - 3 * t, 62);
    const double arx = 17 + 4 * g.bodyW + 4 * t, ary = 12 + 3 * g.bodyH + 2 * t;
    const QPointF tc(55, 58);
    const double tr = 9 + 2 * t;
    const double hr = 10 + 2.5 * g.head + 2 * (1 - t);
    const QPointF hc(70, 45 - 2 * t);
    Anatomy a;
    a.body = Rotated(Ellipse(ac, arx, ary), ac, -12);
    a.head = Circle(hc, hr);
    a.headC = hc;
    a.headR = hr;
    a.eyeR = hr * Lerp(0.3, 0.24, t);
    a.eyes = {hc + QPointF(-hr * 0.05, -hr * 0.1), hc + QPointF(hr * 0.52, -hr * 0.12)};
    a.mouth = hc + QPointF(hr * 0.5, hr * 0.55);
    a.mouthW = hr * 0.3;
    a.crown = hc + QPointF(0, -hr);
    a.back = {ac, arx, ary, -150, -60};
    a.shoulder = tc + QPointF(-2, -tr * 0.6);
    const bool winged = s.stage > 1 || g.tail % 2 == 1;
    const double wl = 20 + 12 * t;
    const QPainterPath thorax = Circle(tc, tr);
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
    a.headC = c;
    a.headR = r;
    a.eyeR = r * Lerp(0.24, 0.18, t);
    a.eyes = {c + QPointF(-r * 0.22, -r * 0.12), c + QPointF(r * 0.38, -r * 0.14)};
    a.mouth = c + QPointF(r * 0.1, r * 0.38);
    a.mouthW = r * 0.3;
    a.crown = c + QPointF(0, -r);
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
    a.headC = hc;
    a.headR = hr;
    a.eyeR = hr * Lerp(0.22, 0.17, t);
    a.eyes = {hc + QPointF(-hr * 0.28, -hr * 0.05), hc + QPointF(hr * 0.38, -hr * 0.07)};
    a.mouth = hc + QPointF(hr * 0.05, hr * 0.45);
    a.mouthW = hr * 0.35;
    a.crown = hc + QPointF(0, -hr);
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

Body Shell(const Genes& g, const Palette& pal, const Stage& s) {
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
    a.body = Circle(sc, sr);
    a.head = Circle(hc, hr);
    a.headC = hc;
    a.headR = hr;
    a.eyeR = hr * Lerp(0.3, 0.24, t);
    a.eyes = {hc + QPointF(-hr * 0.1, -hr * 0.2), hc + QPointF(hr * 0.5, -hr * 0.22)};
    a.mouth = hc + QPointF(hr * 0.5, hr * 0.5);
    a.mouthW = hr * 0.3;
    a.crown = hc + QPointF(0, -hr);
    a.back = {sc, sr, sr, -200, -20};
    a.shoulder = sc + QPointF(0, -sr * 0.5);
    const QColor shellC = Mix(pal.second, pal.belly, 0.3);
    const QColor shellLine = Mix(pal.secondLine, pal.line, 0.5);
    Body out{a, {}};
    out.draw = [=](Ink& ink) {
        ink.part(foot, pal.body, pal.line);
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
    switch (g.plan) {
    case Plan::Quadruped:
        return Quadruped(g, pal, s);
    case Plan::Biped:
        return Biped(g, pal, s);
    case Plan::Bird:
        return Bird(g, pal, s);
    case Plan::Fish:
        return Fish(g, pal, s);
    case Plan::Serpent:
        return Serpent(g, pal, s);
    case Plan::Insect:
        return Insect(g, pal, s);
    case Plan::Blob:
        return Blob(g, pal, s);
    case Plan::Floater:
        return Floater(g, pal, s);
    case Plan::Golem:
        return Golem(g, pal, s);
    case Plan::Shell:
        return Shell(g, pal, s);
    }
    return Quadruped(g, pal, s);
}

// ---------------------------------------------------------------------------------------------------
// Type marks: what each type adds to the body, more of it at later stages. Behind marks come before the
// body, front marks after it, then the face.

struct Marks {
    std::vector<std::function<void(Ink&)>> behind, front;
};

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

QPainterPath Spike(QPointF base, QPointF up, double h, double w) {
    const QPointF side(-up.y(), up.x());
    return Polygon({base + side * w - up * 2, base + up * h, base - side * w - up * 2});
}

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

// ---------------------------------------------------------------------------------------------------
// The face

void Face(Ink& ink, const Anatomy& a, const Palette& pal, const Stage& s, const Portrait& p) {
    const double t = s.t;
    const Kind primary = p.kinds.front();
    const bool fierce =
        t > 0.6 && (primary == Kind::Dragon || primary == Kind::Dark || primary == Kind::Fighting ||
                    primary == Kind::Fire || primary == Kind::Rock || primary == Kind::Ground ||
                    primary == Kind::Poison || primary == Kind::Steel || primary == Kind::Bug);
    const bool calm = t > 0.6 && !fierce;
    const bool ghostly = primary == Kind::Ghost;
    for (std::size_t i = 0; i < a.eyes.size(); ++i) {
        const QPointF c = a.eyes[i];
        const double far = a.eyes.size() > 1 && i == 1 ? 0.88 : 1.0;
        const double rx = a.eyeR * far, ry = a.eyeR * (t < 0.3 ? 1.2 : 1.05) * far;
        QPainterPath white = Ellipse(c, rx, ry);
        if (fierce) {
            QPainterPath lid;
            const double dir = a.eyes.size() > 1 && i == 0 ? 1 : -1;
            lid.addPolygon(
                Poly(std::vector<QPointF>{c + QPointF(-rx * 2, -ry * 2), c + QPointF(rx * 2, -ry * 2),
                                          c + QPointF(rx * 2, -ry * 0.25 + dir * ry * 0.35),
                                          c + QPointF(-rx * 2, -ry * 0.25 - dir * ry * 0.35)}));
            if (a.eyes.size() == 1)
                lid = QPainterPath();
            white = white.subtracted(lid);
        } else if (calm) {
            QPainterPath lid;
            lid.addRect(QRectF(c.x() - rx * 2, c.y() - ry * 2, rx * 4, ry * 1.65));
            white = white.subtracted(lid);
        }
        const QColor sclera = ghostly ? QColor(255, 250, 220) : QColor(255, 255, 255);
        ink.part(white, sclera, pal.line, false);
        const QPointF look(rx * 0.22, ry * 0.08);
        const QPainterPath iris = Ellipse(c + look, rx * 0.62, ry * 0.7).intersected(white);
        ink.flat(iris, ghostly ? QColor(200, 40, 60) : pal.iris);
        ink.flat(Ellipse(c + look, rx * 0.32, ry * 0.38).intersected(white), QColor(16, 12, 12));
        ink.flat(Circle(c + look + QPointF(-rx * 0.25, -ry * 0.3), std::max(rx * 0.2, ink.pixel() * 0.8))
                     .intersected(white),
                 kWhite);
        if (fierce && a.eyes.size() > 1) {
            const double dir = i == 0 ? 1 : -1;
            QPainterPath brow;
            brow.moveTo(c + QPointF(-rx * 1.1, -ry * 0.55 - dir * ry * 0.45));
            brow.lineTo(c + QPointF(rx * 1.1, -ry * 0.55 + dir * ry * 0.45));
            ink.stroke(brow, pal.line, ink.outlineWidth() * 1.3);
        }
    }
    if (a.mouthW > 0) {
        const QPointF m = a.mouth;
        const double w = a.mouthW;
        QPainterPath smile;
        if (t < 0.6) {
            smile.moveTo(m + QPointF(-w * 0.5, -w * 0.1));
            smile.quadTo(m + QPointF(0, w * 0.45), m + QPointF(w * 0.5, -w * 0.1));
        } else {
            smile.moveTo(m + QPointF(-w * 0.55, 0));
            smile.quadTo(m + QPointF(0, w * 0.22), m + QPointF(w * 0.55, -w * 0.05));
        }
        ink.stroke(smile, pal.line, ink.outlineWidth());
        if (fierce) {
            ink.part(Polygon({m + QPointF(w * 0.15, w * 0.12), m + QPointF(w * 0.4, w * 0.05),
                              m + QPointF(w * 0.3, w * 0.55)}),
                     kWhite, pal.line, false);
        }
    }
}

// ---------------------------------------------------------------------------------------------------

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

double SizeOf(const Stage& s, int stages) {
    if (stages <= 1)
        return 0.92;
    return 0.66 + 0.32 * s.t;
}

void Paint(Ink& ink, const Portrait& p, const Genes& g, const Palette& pal, const Stage& s) {
    Body body = MakeBody(g, pal, s);
    Marks marks;
    AddMarks(marks, p, g, body.a, pal, s);
    for (auto& f : marks.behind)
        f(ink);
    body.draw(ink);
    for (auto& f : marks.front)
        f(ink);
    Face(ink, body.a, pal, s, p);
}

} // namespace

QImage DrawCreature(const Portrait& portrait) {
    const Genes genes = FamilyGenes(portrait);
    const Palette pal = MakePalette(portrait, genes);
    const Stage stage = StageOf(portrait);
    const bool floating = genes.plan == Plan::Fish || genes.plan == Plan::Floater;

    // Measure first, in design units, then fit: the stage decides the size, the box only caps it.
    Ink measure(nullptr, 1.2);
    Paint(measure, portrait, genes, pal, stage);
    const QRectF b = measure.bounds();
    const double margin = 5;
    const double box = kPictureSize - 2 * margin;
    double k = 1.21 * SizeOf(stage, portrait.stages);
    k = std::min({k, box / b.width(), box / b.height()});
    // Ground line of the picture; a floating creature hovers over its shadow.
    const double groundPx = kPictureSize - 9.0;
    const double dx = kPictureSize / 2.0 - b.center().x() * k;
    double dy = groundPx - kGround * k;
    if (floating)
        dy = kPictureSize / 2.0 - 4 - b.center().y() * k;
    dy = std::clamp(dy, margin - b.top() * k, kPictureSize - margin - b.bottom() * k);

    QImage img(kPictureSize, kPictureSize, QImage::Format_RGB32);
    img.fill(pal.background);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Shadow on the ground, under the body's middle.
    {
        const double cx = kPictureSize / 2.0;
        const double w = std::min(b.width() * k * 0.42, 50.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pal.shadow);
        painter.drawEllipse(QPointF(cx, groundPx + 1), w, std::max(3.0, w * 0.12));
    }
    QTransform tr;
    if (genes.faceLeft) {
        tr.translate(kPictureSize - dx, dy);
        tr.scale(-k, k);
    } else {
        tr.translate(dx, dy);
        tr.scale(k, k);
    }
    painter.setTransform(tr);
    Ink ink(&painter, k);
    Paint(ink, portrait, genes, pal, stage);
    painter.end();
    return img;
}

} // namespace art
