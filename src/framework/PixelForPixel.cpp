#include "PixelForPixel.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>

namespace {

bool whole(qreal v) {
    return v == std::floor(v);
}

} // namespace

bool MovesByWholePixels(const QPainter& painter) {
    const QTransform& t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && whole(t.dx()) && whole(t.dy());
}

bool DrawsPixelForPixel(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return MovesByWholePixels(painter) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && engine &&
           engine->type() == QPaintEngine::Raster && engine->paintDevice();
}

QRect SetPixelBox(const QImage& image) {
    const int width = image.width(), height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (row[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
