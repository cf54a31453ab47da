#include "RowFocusFrames.h"

#include <QPaintEngine>
#include <cmath>

namespace {

// More places than the program's lists show rows in; past it the frames are drawn anew.
constexpr std::size_t kMostKept = 128;

bool whole(qreal v) {
    return v == std::floor(v);
}

} // namespace

bool MovesByWholePixels(const QPainter& painter) {
    const QTransform& t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && whole(t.dx()) && whole(t.dy());
}

bool RowFocusFrames::Fits(const QPainter& painter, const QBrush& highlight, const QColor& text) {
    const QPaintEngine* engine = painter.paintEngine();
    return highlight.style() == Qt::SolidPattern && highlight.color().alpha() == 255 && text.alpha() == 255 &&
           MovesByWholePixels(painter) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && engine &&
           engine->type() == QPaintEngine::Raster && engine->paintDevice() &&
           engine->paintDevice()->depth() == 32;
}

const RowFocusFrames::Frame& RowFocusFrames::Get(const QStyleOptionFocusRect& focus, const QColor& highlight,
                                                 const QColor& text, const QStyle& style,
                                                 const QWidget* widget, QPainter::RenderHints hints) {
    const QRect& r = focus.rect;
    const Key key{r.x(),
                  r.y(),
                  r.width(),
                  r.height(),
                  highlight.rgba(),
                  text.rgba(),
                  focus.palette.cacheKey(),
                  int(focus.palette.currentColorGroup()),
                  int(focus.state),
                  &style,
                  int(hints)};
    if (const auto kept = frames_.find(key); kept != frames_.end())
        return kept->second;
    if (frames_.size() >= kMostKept)
        frames_.clear();
    Frame& frame = frames_[key];
    frame.serial = ++drawn_;
    for (auto [image, under] :
         {std::pair{&frame.overHighlight, highlight}, std::pair{&frame.overText, text}}) {
        *image = QImage(r.size(), QImage::Format_RGB32);
        image->fill(under);
        QPainter p(image);
        p.setRenderHints(hints);
        // The row's own coordinates, which the frame's gradient and edges are computed in.
        p.translate(-r.topLeft());
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, widget);
    }
    return frame;
}
