#pragma once
// Shapes in design units: a 100 x 100 field, the ground at y = 92, the creature facing right; angles in
// degrees with y down, so -90 is straight up.
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <functional>
#include <vector>

namespace art {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kGround = 92;

QPointF Polar(QPointF c, double rx, double ry, double degrees);
QPainterPath Ellipse(QPointF c, double rx, double ry);
QPainterPath Circle(QPointF c, double r);
QPainterPath Rotated(const QPainterPath& path, QPointF about, double degrees);
QPolygonF Poly(const std::vector<QPointF>& pts);
QPainterPath Polygon(const std::vector<QPointF>& pts);
// A closed shape through the points with rounded corners (quadratic curves through the midpoints).
QPainterPath Smooth(const std::vector<QPointF>& pts);
QPointF Cubic(QPointF a, QPointF b, QPointF c, QPointF d, double t);
std::vector<QPointF> CubicPoints(QPointF a, QPointF b, QPointF c, QPointF d, int n = 28);
// A tube along the spine whose half-width at the fraction f of its length is width(f), with round ends.
QPainterPath Tube(const std::vector<QPointF>& spine, const std::function<double(double)>& width);
// A tube along a cubic curve, its half-width going from w0 to w1.
QPainterPath Tube(QPointF a, QPointF b, QPointF c, QPointF d, double w0, double w1);
// A capsule between two points.
QPainterPath Limb(QPointF a, QPointF b, double halfWidth);
// A pointed leaf or blade from base to tip, widest at a third.
QPainterPath Leaf(QPointF base, QPointF tip, double halfWidth);
// A flame tongue standing on base, leaning by lean degrees.
QPainterPath Flame(QPointF base, double height, double halfWidth, double lean);
// A zigzag bolt from a to b.
QPainterPath Bolt(QPointF a, QPointF b, double halfWidth);
// A spike of height h and half-width w standing on base in the direction up.
QPainterPath Spike(QPointF base, QPointF up, double h, double w);
double Lerp(double a, double b, double t);

} // namespace art
