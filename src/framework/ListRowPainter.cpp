#include "ListRowPainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>

namespace {

// Wider than any row: the style's line is as wide as the row, which places a left-aligned line the same.
constexpr qreal kUnbounded = 1e6;

} // namespace

// What the common style draws for an item (the program's style inherits it): the highlight over the whole
// row, the text in a margin beside the focus frame, centred on the laid-out line, clipped to the row,
// then the style's own focus frame. Only the shaping of the text is kept from paint to paint.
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
        QBrush overText(frame.overText);
        overText.setTransform(QTransform::fromTranslate(option.rect.x(), option.rect.y()));
        painter->setPen(QPen(overText, 0));
    } else {
        if (selected)
            painter->fillRect(option.rect, highlight);
        painter->setPen(ink);
    }
    if (shapedLine) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        const QPoint origin = QStyle::alignedRect(option.direction, option.displayAlignment,
                                                  QSize(textRect.width(), shapedLine->height), textRect)
                                  .topLeft();
        // A line wider than the row is drawn by the style as a whole text from the same baseline, which
        // puts the same glyphs in the same places.
        if (!MovesByWholePixels(*painter))
            for (const QGlyphRun& run : shapedLine->glyphs)
                painter->drawGlyphRun(origin, run);
        else if (!keptFrame && ink.alpha() == 255)
            painter->drawImage(origin + shapedLine->inkOffset, tinted(*shapedLine, ink));
        else
            painter->drawPixmap(origin + shapedLine->inkOffset, shapedLine->ink);
    }
    if (focused && !keptFrame)
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    painter->restore();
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
    // The layout the style makes at every paint: one line, manual wrapping, left to right.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(Qt::LeftToRight);
    textOption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTextLayout layout(text, font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
        next.setLineWidth(kUnbounded);
        next.setPosition(QPointF(0, 0));
        ++lines;
    }
    layout.endLayout();
    l.text = text;
    l.single = lines == 1;
    if (l.single) {
        l.height = layout.boundingRect().size().toSize().height();
        l.glyphs = layout.glyphRuns();
        keepInk(l, layout.lineAt(0).naturalTextWidth());
    }
    return l;
}

// Draws the glyphs once on a canvas wide of the line and keeps the box of the pixels they set. The glyphs
// are not smoothed, so each pixel is either set or untouched.
void ListRowPainter::keepInk(Line& l, qreal width) {
    const int room = l.height;
    const QPoint origin(2 * room, room);
    QImage canvas(qCeil(width) + 4 * room, 3 * room, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setPen(Qt::black);
        for (const QGlyphRun& run : l.glyphs)
            p.drawGlyphRun(origin, run);
    }
    QRect box;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]))
                box |= QRect(x, y, 1, 1);
    }
    l.ink = box.isEmpty() ? QBitmap() : QBitmap::fromImage(canvas.copy(box).createAlphaMask());
    l.inkOffset = box.topLeft() - origin;
    l.tints = {};
}

// The ink's pixels set in an opaque colour over transparent ones, which a painter puts down as the pen would.
const QImage& ListRowPainter::tinted(Line& l, const QColor& colour) {
    static const QImage none;
    if (l.ink.isNull())
        return none;
    for (const Line::Tint& t : l.tints)
        if (!t.image.isNull() && t.colour == colour.rgba())
            return t.image;
    Line::Tint& t = l.tints[l.nextTint];
    l.nextTint = (l.nextTint + 1) % l.tints.size();
    t.colour = colour.rgba();
    t.image = QImage(l.ink.size(), QImage::Format_ARGB32_Premultiplied);
    t.image.fill(Qt::transparent);
    QPainter p(&t.image);
    p.setPen(colour);
    p.drawPixmap(0, 0, l.ink);
    return t.image;
}
