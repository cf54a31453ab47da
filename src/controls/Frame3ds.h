#pragma once
// A windowless control that paints a window's background: a picture over its whole area, tiled when it
// is smaller than the control, an optional three-dimensional edge and an optional one-line caption. It
// only draws and reports clicks; a click makes it active.
#include "Bitmap.h"
#include "GraphicControl.h"

// The side on which the frame adjoins something else; the edge on that side is not drawn.
enum Tattach { Atnone, AtLeft, Atright, Attop, AtBottom };

enum TBevelStyle { Bsnone, bsLowered, bsRaised };

class TFrame : public TGraphicControl {
public:
    explicit TFrame(TForm* owner);

    // Writes of the frame's own properties repaint at once and never compare with the old value.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool Actived() const { return actived_; }
    void SetActived(bool actived);
    int Border() const { return border_; }
    // Only widths above 0 are kept; the frame repaints either way.
    void SetBorder(int border);
    const TBitmap& InActiveBitmap() const { return inActiveBitmap_; }
    // Copies the picture in; it shows at the next repaint.
    void SetInActiveBitmap(const TBitmap& bitmap);
    const TBitmap& ActiveBitmap() const { return activeBitmap_; }
    // Copies the picture in and repaints.
    void SetActiveBitmap(const TBitmap& bitmap);
    Tattach Attach() const { return attach_; }
    void SetAttach(Tattach attach);
    TBevelStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBevelStyle style);

    // The parent window's colour until it is set.
    TColor Color() const;
    void SetColor(TColor color);
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    void Paint() override;
    void Click() override;

protected:
    void FontChanged() override { Invalidate(); }

private:
    void drawPicture(TBitmap& picture);
    void drawOneSidedEdge(TRect r, TColor topColor, TColor bottomColor);

    TAlignment alignment_ = taCenter;
    bool actived_ = false;
    int border_ = 1;
    // Members go in reverse order: the inactive picture is freed first.
    TBitmap activeBitmap_;
    TBitmap inActiveBitmap_;
    Tattach attach_ = Atnone;
    TBevelStyle borderStyle_ = bsRaised;
    TColor color_ = clWindow;
    bool parentColor_ = true;
    AnsiString caption_;
};
