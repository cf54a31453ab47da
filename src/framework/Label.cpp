#include "Label.h"

#include "Form.h"

TLabel::TLabel(TForm* parent) : TGraphicControl(parent) {}

void TLabel::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    autoSize();
    Invalidate();
}

void TLabel::autoSize() {
    Canvas().Font = Font();
    const TSize size = Canvas().TextExtent(caption_);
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
