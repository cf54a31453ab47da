#include "PixelForPixel.h"

#include <QPaintEngine>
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
