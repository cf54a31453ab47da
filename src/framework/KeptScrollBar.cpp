#include "KeptScrollBar.h"

#include "BandedBlit.h"
#include "PixelForPixel.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

// A few looks: a box shows one at a time and comes back to a few; past them they are drawn anew.
constexpr std::size_t kMostKept = 4;

} // namespace

KeptScrollBar::Key KeptScrollBar::keyOf(const QStyleOptionSlider& o, const QStyle* style) {
    return {
        o.rect.width(), o.rect.height(),      int(o.state),      int(o.direction),   o.minimum,
        o.maximum,      o.palette.cacheKey(), o.sliderPosition,  o.sliderValue,      o.singleStep,
        o.pageStep,     int(o.orientation),   int(o.upsideDown), int(o.subControls), int(o.activeSubControls),
        style};
}

QImage KeptScrollBar::drawn(const QStyleOptionSlider& look, QImage::Format format,
                            const QColor& beneath) const {
    QImage image(look.rect.size(), format);
    image.fill(beneath);
    QPainter p(&image);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &look, &p, this);
    return image;
}

const QImage& KeptScrollBar::kept(const QStyleOptionSlider& look, QImage::Format format) {
    const Key key = keyOf(look, style());
    const auto found = looks_.find(key);
    if (found != looks_.end() && found->second.format() == format)
        return found->second;
    if (looks_.size() >= kMostKept)
        looks_.clear();
    QImage overBlack = drawn(look, format, Qt::black);
    // Drawn over white as well: the look is kept only where nothing beneath shows through.
    if (overBlack != drawn(look, format, Qt::white))
        overBlack = QImage();
    return looks_[key] = overBlack;
}

void KeptScrollBar::paintEvent(QPaintEvent* e) {
    // The pointer over the bar, a part pressed or a scrolled text change the look at every step; only the
    // still look of a text shown from its start is kept.
    if (underMouse() || isSliderDown() || sliderPosition() != minimum())
        return QScrollBar::paintEvent(e);
    QStyleOptionSlider look;
    initStyleOption(&look);
    look.subControls = QStyle::SC_All;
    look.activeSubControls = QStyle::SC_None;
    QPainter p(this);
    const QImage* target =
        DrawsPixelForPixel(p) ? dynamic_cast<const QImage*>(p.paintEngine()->paintDevice()) : nullptr;
    if (target) {
        const QImage& image = kept(look, target->format());
        if (!image.isNull()) {
            BlitInBands(p, rect(), image, image.rect());
            return;
        }
    }
    p.end();
    QScrollBar::paintEvent(e);
}
