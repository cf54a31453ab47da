#include "Face.h"

#include "Tones.h"

#include <cmath>

namespace art {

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

} // namespace art
