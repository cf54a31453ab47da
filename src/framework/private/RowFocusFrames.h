#pragma once
// The style's focus frame over a selected row, drawn by the style once for each place and look instead of
// at every paint: antialiased and filled with a translucent gradient, it cost more than all the rest of a
// row. Its pixels depend on the row's place, so it is kept per place. Under it each pixel of the row is
// either the highlight or the text's colour, so it is kept drawn over each: the row takes the first, and
// its text's pixels take the second, which gives the pixels the style gives drawing over the row.
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <map>
#include <tuple>

class RowFocusFrames {
public:
    // More places than the focus is seen in between two clicks; past it the least recently used goes.
    static constexpr std::size_t kMostKept = 16;
    struct Frame {
        QImage overHighlight;
        QImage overText;
        quint64 serial = 0; // never 0 once drawn, and never the same for two frames
    };
    // Whether a kept frame gives the style's pixels on this painter: one that moves the row by whole pixels
    // onto a surface of 32 bits, over an opaque highlight and text.
    static bool Fits(const QPainter& painter, const QBrush& highlight, const QColor& text);
    const Frame& Get(const QStyleOptionFocusRect& focus, const QColor& highlight, const QColor& text,
                     const QStyle& style, const QWidget* widget, QPainter::RenderHints hints);
    void Clear();

private:
    using Key = std::tuple<int, int, int, int, QRgb, QRgb, qint64, int, int, const QStyle*, int>;
    struct Kept {
        Frame frame;
        quint64 used = 0;
    };
    std::map<Key, Kept> frames_;
    quint64 drawn_ = 0;
    quint64 clock_ = 0; // counts the frames asked for
    // Where the frames are drawn, one row large.
    QImage scratch_;
};
