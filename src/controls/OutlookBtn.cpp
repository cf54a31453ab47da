#include "OutlookBtn.h"

#include "Bevel.h"

TOutlookBtn::TOutlookBtn(TForm* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 30, 30);
}

TOutlookBtn::~TOutlookBtn() = default;

void TOutlookBtn::SetBitmap(const TBitmap& bitmap) {
    bitmap_.Assign(bitmap);
    Invalidate();
}

void TOutlookBtn::SetChecked(bool checked) {
    if (checked_ == checked)
        return;
    checked_ = checked;
    Invalidate();
}

void TOutlookBtn::SetStyle(BStyle style) {
    if (style_ == style)
        return;
    style_ = style;
    Invalidate();
}

void TOutlookBtn::SetCaption(const AnsiString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    Invalidate();
}

void TOutlookBtn::DrawTransparentBitmap(TCanvas& dc, const TBitmap& picture, std::int16_t x, std::int16_t y,
                                        Rgb32 transparent) {
    dc.DrawTransparent(x, y, picture.Rgb(), transparent);
}

void TOutlookBtn::Paint() {
    TCanvas& canvas = Canvas();
    const int w = Width(), h = Height();
    TRect r{0, 0, w, h};
    const bool outlookHot = hot_ && style_ == bsOutlook;
    if (outlookHot) {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = clBtnFace;
        canvas.FillRect(r);
    }
    canvas.Font = Font();
    if (outlookHot)
        canvas.Font.Color = clBtnText;
    // The caption's height places the picture above it; without a caption the button's font is never
    // loaded at all.
    const int th = caption_.empty() ? 0 : canvas.TextHeight("W");

    if (!bitmap_.Empty()) {
        const int bw = bitmap_.Width(), bh = bitmap_.Height();
        const int x = (w - bw) / 2;
        const int y = caption_.empty() ? (h - bh) / 2 : (h - bh - th) / 2;
        bitmapRect_ = {x, y, x + bw, y + bh};
        // The picture cropped to the button's size; the button's own picture stays as it is.
        const TBitmap temp = bitmap_.CopyRegion(w, h);
        DrawTransparentBitmap(canvas, temp, static_cast<std::int16_t>(pressed_ ? x + 1 : x),
                              static_cast<std::int16_t>(pressed_ ? y + 1 : y), bitmap_.TransparentColor());
    }

    if (!caption_.empty()) {
        if (checked_) {
            canvas.Brush.Style = TBrushStyle::bsSolid;
            canvas.Brush.Color = clBtnFace;
            canvas.Font.Color = clBtnText;
        } else {
            canvas.Brush.Style = TBrushStyle::bsClear;
        }
        r.Top = bitmap_.Empty() ? (r.Top + r.Bottom - th) / 2 : bitmapRect_.Bottom + 3;
        r.Bottom = r.Top + th;
        if (pressed_) {
            r.Top += 1;
            r.Left = 2;
        }
        // The drawing buffer holds 43 characters and its terminator.
        const AnsiString text = caption_.substr(0, 43);
        canvas.DrawText(text, r, DT_CENTER | DT_EXPANDTABS);
    }

    r = ClientRect();
    switch (style_) {
    case bsNormal:
        if (pressed_)
            DrawBevel(canvas, r, clBtnShadow, clBtnHighlight, 1);
        else
            DrawBevel(canvas, r, clBtnHighlight, clBtnShadow, 1);
        break;
    case bsMSOffice:
    case bsOutlook:
        if (pressed_)
            DrawBevel(canvas, r, clBtnShadow, clBtnHighlight, 1);
        else if (hot_)
            DrawBevel(canvas, r, clBtnHighlight, clBtnShadow, 1);
        break;
    case bsNone:
        break;
    }
}

void TOutlookBtn::WMLButtonDown(int x, int y, TShiftState shift) {
    TGraphicControl::WMLButtonDown(x, y, shift);
    pressed_ = true;
    Invalidate();
}

void TOutlookBtn::WMLButtonUp(int x, int y, TShiftState shift) {
    // The button comes back up even when the click handler fails.
    struct Release {
        TOutlookBtn& b;
        int x, y;
        ~Release() {
            b.hot_ = b.ClientRect().Contains({x, y});
            b.pressed_ = false;
            b.Invalidate();
        }
    } release{*this, x, y};
    TGraphicControl::WMLButtonUp(x, y, shift);
}

void TOutlookBtn::MouseMove(TShiftState shift, int x, int y) {
    if (style_ != bsNone)
        hot_ = true;
    TGraphicControl::MouseMove(shift, x, y);
}

void TOutlookBtn::CMMouseLeave() {
    hot_ = false;
    if (hotTracks())
        Invalidate();
}

void TOutlookBtn::CMMouseEnter() {
    hot_ = true;
    if (hotTracks())
        Invalidate();
}
