#include "ListRowPainter.h"

#include "CompiledGlyphs.h"
#include "PixelForPixel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace {

// Wider than any row: the style's line is as wide as the row, which places a left-aligned line the same.
constexpr qreal kUnbounded = 1e6;
// Rows whose ink is kept under a focus frame: the focus goes back and forth between a few rows.
constexpr std::size_t kMostFramed = 4;
// Rows whose ink is kept in colours: a few lists' heights, and the masks stay to colour them again.
constexpr std::size_t kMostTinted = 64;

} // namespace

ListRowPainter::ListRowPainter(QWidget* view) : QStyledItemDelegate(view), view_(view) {
    if (view)
        view->installEventFilter(this);
}

bool ListRowPainter::eventFilter(QObject* watched, QEvent* event) {
    // The view is not an editor: none of its events goes to the delegate's editor handling.
    if (watched != view_)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::Hide)
        dropPixels();
    return false;
}

void ListRowPainter::dropPixels() {
    for (Line& l : lines_) {
        dropTints(l);
        dropFramed(l);
    }
    frames_.Clear();
}

// What the common style draws for an item (the program's style inherits it): the highlight over the whole
// row, the text in a margin beside the focus frame, centred on the laid-out line, clipped to the row,
// then the style's own focus frame. Kept from paint to paint: each row's shaped text and the pixels it
// sets, and the focus frame in each place.
void ListRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const QVariant value = index.data(Qt::DisplayRole);
    const QString text = value.isValid() ? displayText(value, option.locale) : QString();
    Line* shapedLine = text.isEmpty() ? nullptr : &line(index.row(), text, option.font);
    if (!plain(option) || (shapedLine && !shapedLine->single))
        return QStyledItemDelegate::paint(painter, option, index);

    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const bool selected = option.state & QStyle::State_Selected;
    const bool active = option.state & QStyle::State_Active;
    const auto group = [active](bool enabled) {
        return !enabled ? QPalette::Disabled : active ? QPalette::Normal : QPalette::Inactive;
    };
    const QPalette::ColorGroup panelGroup =
        group(widget ? widget->isEnabled() : bool(option.state & QStyle::State_Enabled));
    const QBrush highlight = option.palette.brush(panelGroup, QPalette::Highlight);
    const QColor ink = option.palette.color(group(option.state & QStyle::State_Enabled),
                                            selected ? QPalette::HighlightedText : QPalette::Text);
    const bool focused = option.state & QStyle::State_HasFocus;
    QStyleOptionFocusRect focus;
    if (focused) {
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                 selected ? QPalette::Highlight : QPalette::Window);
    }
    const bool keptFrame = focused && selected && RowFocusFrames::Fits(*painter, highlight, ink);

    painter->save();
    painter->setClipRect(option.rect);
    if (keptFrame) {
        const RowFocusFrames::Frame& frame =
            frames_.Get(focus, highlight.color(), ink, *style, widget, painter->renderHints());
        painter->drawImage(option.rect.topLeft(), frame.overHighlight);
        if (shapedLine && inkKept(*shapedLine, true)) {
            const QPoint at = textOrigin(option, *style, *shapedLine) + shapedLine->inkOffset;
            painter->drawImage(at, framed(*shapedLine, frame, at - option.rect.topLeft()));
        }
    } else {
        if (selected)
            painter->fillRect(option.rect, highlight);
        painter->setPen(ink);
        if (shapedLine) {
            const QPoint origin = textOrigin(option, *style, *shapedLine);
            // A line wider than the row is drawn by the style as a whole text from the same baseline,
            // which puts the same glyphs in the same places.
            const bool whole = MovesByWholePixels(*painter) && ink.alpha() == 255;
            if (whole && shapedLine->compiled && !shapedLine->painted)
                drawOnce(*painter, origin, *shapedLine, ink.rgba());
            else if (whole && inkKept(*shapedLine, false))
                painter->drawImage(origin + shapedLine->inkOffset, tinted(*shapedLine, ink));
            else
                for (const QGlyphRun& run : glyphs(*shapedLine))
                    painter->drawGlyphRun(origin, run);
        }
        if (focused)
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

// Where the style puts the line's top left corner: in a margin beside the focus frame, centred.
QPoint ListRowPainter::textOrigin(const QStyleOptionViewItem& option, const QStyle& style, const Line& l) {
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    return QStyle::alignedRect(option.direction, option.displayAlignment, QSize(textRect.width(), l.height),
                               textRect)
        .topLeft();
}

// The rows this painter draws as the style would: a text alone, left-aligned, not wrapped nor elided, with
// the highlight over the whole row; anything else goes to the styled delegate.
bool ListRowPainter::plain(const QStyleOptionViewItem& option) {
    return option.showDecorationSelected && option.direction == Qt::LeftToRight &&
           (option.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
           !(option.features & QStyleOptionViewItem::WrapText) && option.textElideMode == Qt::ElideNone &&
           !(option.state & QStyle::State_Editing) && option.backgroundBrush.style() == Qt::NoBrush;
}

ListRowPainter::Line& ListRowPainter::line(int row, const QString& text, const QFont& font) const {
    if (font != font_) {
        lines_.clear();
        font_ = font;
    }
    if (static_cast<std::size_t>(row) >= lines_.size())
        lines_.resize(static_cast<std::size_t>(row) + 1);
    Line& l = lines_[static_cast<std::size_t>(row)];
    if (l.text == text)
        return l;
    l.text = text;
    l.inked = l.painted = false;
    l.glyphs.clear();
    l.compiled = CompiledFace::Of(font);
    if (l.compiled && l.compiled->Holds(text)) {
        // Its glyphs are shaped only if a painter needs them; the ink comes from the compiled pixels.
        l.single = true;
        l.height = l.compiled->LayoutHeight();
        l.width = l.compiled->Width(text);
    } else {
        l.compiled = nullptr;
        shape(l, font);
    }
    return l;
}

// The layout the style makes at every paint: one line, manual wrapping, left to right.
void ListRowPainter::shape(Line& l, const QFont& font) {
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(Qt::LeftToRight);
    textOption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTextLayout layout(l.text, font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
        next.setLineWidth(kUnbounded);
        next.setPosition(QPointF(0, 0));
        ++lines;
    }
    layout.endLayout();
    l.single = lines == 1;
    if (l.single) {
        l.height = layout.boundingRect().size().toSize().height();
        l.glyphs = layout.glyphRuns();
        l.width = layout.lineAt(0).naturalTextWidth();
    }
}

const QList<QGlyphRun>& ListRowPainter::glyphs(Line& l) const {
    if (l.compiled && l.glyphs.isEmpty())
        shape(l, font_);
    return l.glyphs;
}

// A row's ink is kept from its second paint on, or at once under a focus frame: most rows are painted
// once, at start-up, where drawing the glyphs costs less than finding their pixels.
bool ListRowPainter::inkKept(Line& l, bool now) {
    if (!l.inked && (now || l.painted))
        keepInk(l);
    l.painted = true;
    return l.inked;
}

// Draws the glyphs once on a canvas wide of the line and keeps the box of the pixels they set. The glyphs
// are not smoothed, so each pixel is either set or untouched.
void ListRowPainter::keepInk(Line& l) {
    if (l.compiled) {
        keepCompiledInk(l);
        return;
    }
    const int room = l.height;
    const QPoint origin(room, room);
    QImage canvas(qCeil(l.width) + 2 * room, 3 * room, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setPen(Qt::black);
        for (const QGlyphRun& run : l.glyphs)
            p.drawGlyphRun(origin, run);
    }
    const QRect box = SetPixelBox(canvas);
    // Only whether a pixel is set counts: a byte for each.
    l.ink = box.isValid() ? canvas.copy(box).convertToFormat(QImage::Format_Alpha8) : QImage();
    l.inkOffset = box.topLeft() - origin;
    dropTints(l);
    dropFramed(l);
    l.inked = true;
}

void ListRowPainter::keepCompiledInk(Line& l) {
    const CompiledFace& face = *l.compiled;
    const TRect box = face.InkBox(l.text);
    const int baseline = face.LayoutBaseline();
    l.ink = QImage();
    l.inkOffset = {box.Left, baseline + box.Top};
    if (!box.IsEmpty()) {
        l.ink = QImage(box.Width(), box.Height(), QImage::Format_Alpha8);
        l.ink.fill(0);
        uchar* bits = l.ink.bits();
        const qsizetype stride = l.ink.bytesPerLine();
        face.ForEachPixel(l.text, -box.Left, -box.Top, [&](int x, int y) { bits[y * stride + x] = 0xFF; });
    }
    dropTints(l);
    dropFramed(l);
    l.inked = true;
}

// A compiled line's first paint: its pixels in the colour on a scratch image, which the next line's
// first paint reuses, so that rows painted once keep nothing.
void ListRowPainter::drawOnce(QPainter& painter, QPoint origin, Line& l, QRgb colour) const {
    l.painted = true;
    const CompiledFace& face = *l.compiled;
    const TRect box = face.InkBox(l.text);
    if (box.IsEmpty())
        return;
    if (scratch_.width() < box.Width() || scratch_.height() < box.Height())
        scratch_ = QImage(std::max(scratch_.width(), box.Width()), std::max(scratch_.height(), box.Height()),
                          QImage::Format_ARGB32_Premultiplied);
    auto* bits = reinterpret_cast<QRgb*>(scratch_.bits());
    const qsizetype stride = scratch_.bytesPerLine() / 4;
    for (int y = 0; y < box.Height(); ++y)
        std::fill_n(bits + y * stride, box.Width(), 0u);
    face.ForEachPixel(l.text, -box.Left, -box.Top, [&](int x, int y) { bits[y * stride + x] = colour; });
    painter.drawImage(origin + QPoint(box.Left, face.LayoutBaseline() + box.Top), scratch_,
                      QRect(0, 0, box.Width(), box.Height()));
}

template <class Colour> QImage ListRowPainter::inkIn(const Line& l, Colour colourAt) {
    QImage image(l.ink.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const uchar* from = l.ink.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[x] ? colourAt(x, y) : 0;
    }
    return image;
}

void ListRowPainter::dropTints(Line& l) {
    l.tints = {};
    l.tintsUsed = 0;
}

void ListRowPainter::dropFramed(Line& l) {
    l.framed = QImage();
    l.framedBy = 0;
    l.framedUsed = 0;
}

// Marks the images that used stands for as drawn now for l; past most lines holding them, the least
// recently drawn other line's go.
void ListRowPainter::keepRecent(Line& l, quint64 Line::*used, std::size_t most, void (*drop)(Line&)) const {
    const bool held = l.*used != 0;
    l.*used = ++clock_;
    if (held)
        return;
    std::size_t holding = 0;
    Line* oldest = nullptr;
    for (Line& other : lines_)
        if (other.*used != 0) {
            ++holding;
            if (&other != &l && (!oldest || other.*used < oldest->*used))
                oldest = &other;
        }
    if (holding > most && oldest)
        drop(*oldest);
}

// The ink's pixels in an opaque colour over transparent ones, which a painter puts down as the pen would.
const QImage& ListRowPainter::tinted(Line& l, const QColor& colour) const {
    keepRecent(l, &Line::tintsUsed, kMostTinted, &dropTints);
    const QRgb rgb = colour.rgba();
    for (const Line::Tint& t : l.tints)
        if (t.colour == rgb && t.image.size() == l.ink.size())
            return t.image;
    Line::Tint& t = l.tints[l.nextTint];
    l.nextTint = (l.nextTint + 1) % l.tints.size();
    t.colour = rgb;
    t.image = inkIn(l, [rgb](int, int) { return rgb; });
    return t.image;
}

// The ink's pixels as the frame over the text's colour has them, the ink lying at the place given in the
// frame; beyond the frame, outside the row, nothing shows.
const QImage& ListRowPainter::framed(Line& l, const RowFocusFrames::Frame& frame, const QPoint& at) const {
    keepRecent(l, &Line::framedUsed, kMostFramed, &dropFramed);
    if (l.framedBy == frame.serial && l.framedAt == at)
        return l.framed;
    const QImage& over = frame.overText;
    l.framed = inkIn(l, [&](int x, int y) {
        const QPoint p(x + at.x(), y + at.y());
        return over.rect().contains(p) ? over.pixel(p) | 0xFF000000u : 0u;
    });
    l.framedBy = frame.serial;
    l.framedAt = at;
    return l.framed;
}
