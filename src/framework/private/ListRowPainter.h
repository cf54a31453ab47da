#pragma once
// Paints a list box's rows with the pixels of Qt's styled delegate under the program's style, but shapes
// each row's text only once and keeps the pixels it sets: the styled delegate lays every text out anew at
// every paint, which was most of what a click on a row cost. Rows that need more than one plain
// left-aligned line are left to it.
#include "CompiledGlyphs.h"
#include "RowFocusFrames.h"

#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QStyledItemDelegate>
#include <array>
#include <vector>

class ListRowPainter : public QStyledItemDelegate {
public:
    // Paints view's rows; as the view or its window is hidden, the coloured pixels kept go.
    explicit ListRowPainter(QWidget* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row's text laid out as a single line in a font.
    struct Line {
        QString text;
        QList<QGlyphRun> glyphs;
        // The pixels the glyphs set (a mask of bytes), from the line's top left corner plus the offset. Drawn
        // as images of those pixels in a colour, they are what the glyphs draw, for much less.
        QImage ink;
        QPoint inkOffset;
        // The ink in the last two colours it was drawn in (a row's own and its selected one).
        struct Tint {
            QRgb colour = 0;
            QImage image;
        };
        std::array<Tint, 2> tints;
        std::size_t nextTint = 0;
        quint64 tintsUsed = 0; // when last drawn, 0 while none is kept
        // The ink taking the pixels of the focus frame it was last drawn under, at its place in the frame.
        quint64 framedBy = 0;
        QPoint framedAt;
        QImage framed;
        quint64 framedUsed = 0;
        int height = 0;
        qreal width = 0;
        bool single = false;
        const CompiledFace* compiled = nullptr; // the face whose glyphs draw it, when compiled in
        bool inked = false;                     // ink, inkOffset
        bool painted = false;                   // since the line was shaped
    };
    // The row's line for the text and font, shaped now when either changed since the last paint.
    Line& line(int row, const QString& text, const QFont& font) const;
    static void shape(Line& line, const QFont& font);
    // The line's glyphs, shaped now for a compiled line.
    const QList<QGlyphRun>& glyphs(Line& line) const;
    static bool plain(const QStyleOptionViewItem& option);
    // Keeps the line's ink when it pays (now: it is needed at once); returns whether it is kept.
    static bool inkKept(Line& line, bool now);
    static void keepInk(Line& line);
    static void keepCompiledInk(Line& line);
    void drawOnce(QPainter& painter, QPoint origin, Line& line, QRgb colour) const;
    static QPoint textOrigin(const QStyleOptionViewItem& option, const QStyle& style, const Line& line);
    // The line's ink in a colour and under a frame, each kept for the lines drawn last.
    const QImage& tinted(Line& line, const QColor& colour) const;
    const QImage& framed(Line& line, const RowFocusFrames::Frame& frame, const QPoint& at) const;
    void keepRecent(Line& line, quint64 Line::*used, std::size_t most, void (*drop)(Line&)) const;
    static void dropTints(Line& line);
    static void dropFramed(Line& line);
    // Keeps the lines' shapes and masks, from which the rest is quickly made again.
    void dropPixels();
    // The ink's pixels in the colours given for their places, the others transparent.
    template <class Colour> static QImage inkIn(const Line& line, Colour colourAt);

    QWidget* view_;
    mutable std::vector<Line> lines_;
    mutable quint64 clock_ = 0; // counts the kept images drawn
    mutable QFont font_;
    mutable RowFocusFrames frames_;
    mutable QImage scratch_; // drawOnce's
};
