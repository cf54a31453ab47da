#pragma once
// A device-independent bitmap: the file's own depth, colour table and rows, decoded completely on load.
// Copies share their pixels (and the RGB made of them) until one is loaded or given new pixels: the
// windows hold many copies of a few pictures.
#include "Graphic.h"
#include "PixelStore.h"

#include <memory>
#include <mutex>

class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    void Assign(const TBitmap& other) { *this = other; }

    void LoadFromStream(std::span<const std::uint8_t> data) override;
    int Width() const override { return Pixels().width(); }
    int Height() const override { return Pixels().height(); }
    // A one-to-one block transfer of all pixels to rect's top-left corner.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    bool DrawsEveryPixel() const override { return true; }
    bool HasPalette() const override { return Pixels().hasPalette(); }

    const PixelStore& Pixels() const;
    void SetPixels(PixelStore pixels);
    // The pixels as RGB, converted once per change.
    const TRgbImage& Rgb() const;
    // The bottom-left pixel (white for a monochrome picture), the colour transparent drawing leaves out.
    Rgb32 TransparentColor() const;
    // A picture of this one's size holding only its top-left w x h region; the rest is zero.
    TBitmap CopyRegion(int w, int h) const;

protected:
    // Reads the headers first, then only what they say the picture needs, a window at a time.
    void LoadFromOpenFile(TPictureFile& file) override;

private:
    void announceLoad();
    // Never changed once made, but for the RGB, which is made once on first use.
    struct Content {
        explicit Content(PixelStore p) : pixels(std::move(p)) {}
        PixelStore pixels;
        std::once_flag rgbMade;
        TRgbImage rgb;
    };
    std::shared_ptr<Content> content_; // none while empty
};
