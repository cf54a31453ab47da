#pragma once
// A device-independent bitmap: the file's own depth, colour table and rows, decoded completely on load.
#include "Graphic.h"
#include "PixelStore.h"

class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    void Assign(const TBitmap& other) { *this = other; }

    void LoadFromStream(std::span<const std::uint8_t> data) override;
    int Width() const override { return pixels_.width(); }
    int Height() const override { return pixels_.height(); }
    // A one-to-one block transfer of all pixels to rect's top-left corner.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    bool HasPalette() const override { return pixels_.hasPalette(); }

    const PixelStore& Pixels() const { return pixels_; }
    void SetPixels(PixelStore pixels);
    // The pixels as RGB, converted once per change.
    const TRgbImage& Rgb() const;
    // The bottom-left pixel (white for a monochrome picture), the colour transparent drawing leaves out.
    Rgb32 TransparentColor() const;
    // A picture of this one's size holding only its top-left w x h region; the rest is zero.
    TBitmap CopyRegion(int w, int h) const;

protected:
    // Reads the headers first, then only what they say the picture needs.
    void LoadFromOpenFile(TPictureFile& file) override;

private:
    PixelStore pixels_;
    mutable TRgbImage rgb_;
    mutable bool rgbValid_ = false;
};
