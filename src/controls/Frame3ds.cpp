#include "Frame3ds.h"

#include "Bevel.h"
#include "Form.h"

#include <algorithm>
#include <initializer_list>
#include <span>

TFrame::TFrame(TForm* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 60, 22);
    TFont font;
    font.Name = "Arial";
    SetFont(font);
}

void TFrame::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Repaint();
}

void TFrame::SetActived(bool actived) {
    actived_ = actived;
    Repaint();
}

void TFrame::SetBorder(int border) {
    if (border > 0)
        border_ = border;
    Repaint();
}

void TFrame::SetInActiveBitmap(const TBitmap& bitmap) {
    inActiveBitmap_.Assign(bitmap);
}

void TFrame::SetActiveBitmap(const TBitmap& bitmap) {
    activeBitmap_.Assign(bitmap);
    Repaint();
}

void TFrame::SetAttach(Tattach attach) {
    attach_ = attach;
    Repaint();
}

void TFrame::SetBorderStyle(TBevelStyle style) {
    borderStyle_ = style;
    Repaint();
}

TColor TFrame::Color() const {
    return parentColor_ ? Parent()->Color : color_;
}

void TFrame::SetColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    Invalidate();
}

void TFrame::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    Invalidate();
}

void TFrame::Click() {
    if (!actived_)
        SetActived(true);
    TGraphicControl::Click();
}

void TFrame::drawPicture(TBitmap& picture) {
    const int w = picture.Width(), h = picture.Height();
    if (w >= Width() && h >= Height()) {
        picture.Draw(Canvas(), Bounds(0, 0, w, h));
        return;
    }
    // One short side is enough to tile; the last row and column run past the edge and are clipped.
    // Only the tiles that meet the clip draw anything.
    TCanvas& canvas = Canvas();
    const TRect clip = canvas.ClipRect();
    if (clip.IsEmpty())
        return;
    const int lastRow = std::min(Height() / h, (clip.Bottom - 1) / h);
    const int lastColumn = std::min(Width() / w, (clip.Right - 1) / w);
    for (int row = std::max(clip.Top / h, 0); row <= lastRow; ++row)
        for (int column = std::max(clip.Left / w, 0); column <= lastColumn; ++column)
            picture.Draw(canvas, Bounds(column * w, row * h, w, h));
}

void TFrame::drawOneSidedEdge(TRect r, TColor topColor, TColor bottomColor) {
    TCanvas& canvas = Canvas();
    // One line of the border's width, centred on its path, so along the control's own edge only its
    // inner part shows.
    canvas.Pen.Width = border_;
    canvas.Pen.Color = topColor;
    --r.Right;
    --r.Bottom;
    const TPoint tl{r.Left, r.Top}, tr{r.Right, r.Top}, br{r.Right, r.Bottom}, bl{r.Left, r.Bottom},
        blOut{r.Left - 1, r.Bottom};
    auto draw = [&](std::initializer_list<TPoint> top, std::initializer_list<TPoint> bottom) {
        canvas.Polyline(std::span<const TPoint>(top.begin(), top.size()));
        canvas.Pen.Color = bottomColor;
        canvas.Polyline(std::span<const TPoint>(bottom.begin(), bottom.size()));
    };
    switch (attach_) {
    case AtLeft:
        draw({tl, tr}, {tr, br, blOut});
        break;
    case Atright:
        draw({bl, tl, tr}, {br, blOut});
        break;
    case Attop:
        draw({bl, tl}, {tr, br, blOut});
        break;
    case AtBottom:
        draw({bl, tl, tr}, {tr, br});
        break;
    case Atnone:
        break;
    }
}

void TFrame::Paint() {
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    if (activeBitmap_.Empty()) {
        // Without an active picture no picture is used at all, whatever the state.
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = Color();
        canvas.FillRect(r);
    } else if (actived_) {
        drawPicture(activeBitmap_);
    } else if (!inActiveBitmap_.Empty()) {
        drawPicture(inActiveBitmap_);
    }

    if (borderStyle_ != Bsnone) {
        const bool raised = borderStyle_ == bsRaised;
        const TColor top = raised ? clBtnHighlight : clBtnShadow;
        const TColor bottom = raised ? clBtnShadow : clBtnHighlight;
        if (attach_ == Atnone)
            DrawBevel(canvas, r, top, bottom, border_);
        else
            drawOneSidedEdge(r, top, bottom);
    }

    if (caption_.empty())
        return;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font = Font();
    const int h = canvas.TextHeight("W");
    // The edge shrinks r alike at top and bottom, so the band is centred in the whole control.
    r.Top = (r.Top + r.Bottom - h) / 2;
    r.Bottom = r.Top + h;
    const unsigned align = alignment_ == taLeftJustify    ? DT_LEFT
                           : alignment_ == taRightJustify ? DT_RIGHT
                                                          : DT_CENTER;
    // The drawing buffer holds 255 characters and its terminator.
    canvas.DrawText(caption_.substr(0, 255), r, DT_EXPANDTABS | DT_VCENTER | align);
}
