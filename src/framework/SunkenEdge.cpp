#include "SunkenEdge.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

// Left column and top row in one colour, right column and bottom row in the other, which owns the two
// corners they share.
void ring(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    p.fillRect(QRect(x, y, 1, h - 1), topLeft);
    p.fillRect(QRect(x, y, w - 1, 1), topLeft);
    p.fillRect(QRect(x, y + h - 1, w, 1), bottomRight);
    p.fillRect(QRect(x + w - 1, y, 1, h), bottomRight);
}

} // namespace

void DrawSunkenEdge(QPainter& painter, QRect r, const QPalette& palette) {
    if (r.width() < 2 || r.height() < 2)
        return;
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.save();
    if (ratio != 1) {
        // The rings are one device pixel wide, around the bounds rounded to device pixels.
        painter.scale(1 / ratio, 1 / ratio);
        r = QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                  qRound(r.height() * ratio));
    }
    ring(painter, r, palette.color(QPalette::Dark), palette.color(QPalette::Light));
    if (r.width() > 4 && r.height() > 4)
        ring(painter, r.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
             palette.color(QPalette::Midlight));
    painter.restore();
}

bool PaintSunkenFrame(QAbstractScrollArea& area) {
    if (area.horizontalScrollBar()->isVisible() && area.verticalScrollBar()->isVisible())
        return false;
    QPainter p(&area);
    DrawSunkenEdge(p, area.frameRect(), area.palette());
    return true;
}
