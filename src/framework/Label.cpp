#include "Label.h"

#include "Form.h"

TLabel::TLabel(TForm* parent) : TGraphicControl(parent) {}

void TLabel::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    // A window never shown measures its labels only when their bounds are first needed: most windows
    // stay hidden at start-up, and measuring loads the glyphs of every face and size they use.
    if (!Parent()->ShownOnce()) {
        SetBoundsPending();
        return;
    }
    autoSize();
    Invalidate();
}

void TLabel::SettleBounds() {
    autoSize();
}

void TLabel::autoSize() {
    // Measured on a canvas of no pixels: a label's own canvas is for drawing.
    TCanvas measure({}, {0, 0}, {});
    measure.Font = Font();
    const TSize size = measure.TextExtent(caption_);
    SetBounds(Left(), Top(), size.cx, size.cy);
}

void TLabel::Paint() {
    TCanvas& c = Canvas();
    c.Font = Font();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Parent()->Color;
    c.FillRect(ClientRect());
    TRect r = ClientRect();
    c.DrawText(caption_, r, DT_LEFT | DT_NOPREFIX);
}
