#pragma once
// Ink: outlined, cel-shaded parts. The same drawing runs twice, first only measuring its extent (no
// painter), then painting with the transform that the measure chose.
#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace art {

class Ink {
public:
    // Measures when painter is null.
    Ink(QPainter* painter, double pixelsPerUnit) : p_(painter), unit_(pixelsPerUnit) {}

    bool measuring() const { return p_ == nullptr; }
    QRectF bounds() const { return bounds_; }
    double outlineWidth() const { return 1.45 / unit_; }
    double pixel() const { return 1.0 / unit_; }

    // A filled part with an outline, a shaded lower-right rim and a soft highlight.
    void part(const QPainterPath& path, const QColor& fill, const QColor& line, bool shaded = true);
    // A fill without outline or shading (patterns, glints, shadows).
    void flat(const QPainterPath& path, const QColor& fill);
    // A line of the given design width, optionally edged in the outline colour.
    void stroke(const QPainterPath& path, const QColor& colour, double width, const QColor* edge = nullptr);
    // Flat fill limited to a shape (spots, stripes, belly patches on a body).
    void within(const QPainterPath& shape, const QPainterPath& path, const QColor& fill);

private:
    void grow(const QRectF& r, double margin);

    QPainter* p_;
    double unit_;
    QRectF bounds_;
};

} // namespace art
