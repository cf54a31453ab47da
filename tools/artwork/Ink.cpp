#include "Ink.h"

#include "Shapes.h"
#include "Tones.h"

#include <QPainter>
#include <algorithm>

namespace art {

void Ink::part(const QPainterPath& path, const QColor& fill, const QColor& line, bool shaded) {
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

void Ink::flat(const QPainterPath& path, const QColor& fill) {
    if (measuring()) {
        grow(path.boundingRect(), 0);
        return;
    }
    p_->setPen(Qt::NoPen);
    p_->setBrush(fill);
    p_->drawPath(path);
}

void Ink::stroke(const QPainterPath& path, const QColor& colour, double width, const QColor* edge) {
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

void Ink::within(const QPainterPath& shape, const QPainterPath& path, const QColor& fill) {
    if (measuring())
        return;
    flat(path.intersected(shape), fill);
}

void Ink::grow(const QRectF& r, double margin) {
    const QRectF m = r.adjusted(-margin, -margin, margin, margin);
    bounds_ = bounds_.isNull() ? m : bounds_.united(m);
}

} // namespace art
