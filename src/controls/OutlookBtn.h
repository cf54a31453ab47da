#pragma once
// A windowless push button whose face is a picture drawn transparently over what lies beneath, with an
// optional caption below it, four edge styles and a pressed look while the left button is held on it.
#include "Bitmap.h"
#include "GraphicControl.h"

#include <cstdint>

enum BStyle { bsNone, bsNormal, bsMSOffice, bsOutlook };

class TOutlookBtn : public TGraphicControl {
public:
    explicit TOutlookBtn(TForm* owner);
    ~TOutlookBtn() override;

    const TBitmap& Bitmap() const { return bitmap_; }
    // Copies the picture in and schedules a repaint, even for the same picture.
    void SetBitmap(const TBitmap& bitmap);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    BStyle Style() const { return style_; }
    void SetStyle(BStyle style);
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }
    TRect BitmapRect() const { return bitmapRect_; }

    // Draws picture at (x, y), leaving every destination pixel where the picture has the transparent
    // colour unchanged.
    void DrawTransparentBitmap(TCanvas& dc, const TBitmap& picture, std::int16_t x, std::int16_t y,
                               Rgb32 transparent);

    void Paint() override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
    AnsiString AccessibleText() const override { return caption_.empty() ? AccessibleName : caption_; }
    void WMLButtonDown(int x, int y, TShiftState shift) override;
    void WMLButtonUp(int x, int y, TShiftState shift) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseLeave() override;
    void CMMouseEnter() override;

private:
    bool hotTracks() const { return style_ == bsMSOffice || style_ == bsOutlook; }

    TBitmap bitmap_;
    bool hot_ = false;
    bool pressed_ = false;
    BStyle style_ = bsNormal;
    TRect bitmapRect_;
    bool checked_ = false;
    AnsiString caption_;
};
