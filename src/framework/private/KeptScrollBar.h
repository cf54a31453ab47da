#pragma once
// A scroll bar that keeps the style's pixels of its still look at the start of a text (no pointer over
// it, nothing pressed, not scrolled) for each size and range it was drawn in. A box that takes a new text
// brings its bar back in a look it had before; the style fills the bar's groove with a gradient, which Qt
// spreads over its thread pool for a bar of a hundred rows and more, and which then cost as much as the box's
// whole text. A look is kept only where it covers every pixel beneath it, so its pixels do not depend on what
// it is drawn over.
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <map>
#include <tuple>

class KeptScrollBar : public QScrollBar {
public:
    explicit KeptScrollBar(QWidget* parent = nullptr) : QScrollBar(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    using Key = std::tuple<int, int, int, int, int, int, qint64, int, int, int, int, int, int, int, int,
                           const QStyle*>;
    static Key keyOf(const QStyleOptionSlider& look, const QStyle* style);
    // The look drawn by the style into a picture like the painter's device; null where it lets through.
    const QImage& kept(const QStyleOptionSlider& look, QImage::Format format);
    QImage drawn(const QStyleOptionSlider& look, QImage::Format format, const QColor& beneath) const;
    std::map<Key, QImage> looks_;
};
