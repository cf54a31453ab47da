#include "RowFocusFrames.h"

#include "PixelForPixel.h"

#include <QPaintEngine>
#include <algorithm>

bool RowFocusFrames::Fits(const QPainter& painter, const QBrush& highlight, const QColor& text) {
    return highlight.style() == Qt::SolidPattern && highlight.color().alpha() == 255 && text.alpha() == 255 &&
           DrawsPixelForPixel(painter) && painter.paintEngine()->paintDevice()->depth() == 32;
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
    ++clock_;
    if (const auto kept = frames_.find(key); kept != frames_.end()) {
        kept->second.used = clock_;
        return kept->second.frame;
    }
    if (frames_.size() >= kMostKept)
        frames_.erase(std::min_element(frames_.begin(), frames_.end(), [](const auto& a, const auto& b) {
            return a.second.used < b.second.used;
        }));
    Kept& kept = frames_[key];
    kept.used = clock_;
    Frame& frame = kept.frame;
    frame.serial = ++drawn_;
    if (scratch_.size() != r.size())
        scratch_ = QImage(r.size(), QImage::Format_RGB32);
    for (auto [image, under] :
         {std::pair{&frame.overHighlight, highlight}, std::pair{&frame.overText, text}}) {
        scratch_.fill(under);
        {
            QPainter p(&scratch_);
            p.setRenderHints(hints);
            // The row's own coordinates, which the frame's gradient and edges are computed in.
            p.translate(-r.topLeft());
            style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, widget);
        }
        // A copy: an image painted on keeps its paint engine, several KiB, as long as it lives.
        *image = scratch_.copy();
    }
    return frame;
}

void RowFocusFrames::Clear() {
    frames_.clear();
    scratch_ = QImage();
}
