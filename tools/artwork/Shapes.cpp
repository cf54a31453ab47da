#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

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

std::vector<QPointF> CubicPoints(QPointF a, QPointF b, QPointF c, QPointF d, int n) {
    std::vector<QPointF> out;
    for (int i = 0; i <= n; ++i)
        out.push_back(Cubic(a, b, c, d, static_cast<double>(i) / n));
    return out;
}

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

QPainterPath Limb(QPointF a, QPointF b, double halfWidth) {
    return Tube({a, (a + b) / 2, b}, [=](double) { return halfWidth; });
}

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

QPainterPath Bolt(QPointF a, QPointF b, double halfWidth) {
    const QPointF d = b - a;
    const QPointF n = QPointF(-d.y(), d.x()) / std::max(1e-6, std::hypot(d.x(), d.y())) * halfWidth;
    return Polygon({a - n * 0.6, a + d * 0.45 + n * 1.6, a + d * 0.4 - n * 0.2, b, a + d * 0.55 - n * 1.6,
                    a + d * 0.6 + n * 0.2, a + n * 0.6});
}

QPainterPath Spike(QPointF base, QPointF up, double h, double w) {
    const QPointF side(-up.y(), up.x());
    return Polygon({base + side * w - up * 2, base + up * h, base - side * w - up * 2});
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace art
