#include "Bitmap.h"

#include "BmpReader.h"
#include "FileSource.h"

#include <algorithm>
#include <cstring>

TBitmap::TBitmap(const TBitmap& other) : TGraphic(), content_(other.content_) {}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        content_ = other.content_;
        Changed();
    }
    return *this;
}

const PixelStore& TBitmap::Pixels() const {
    static const PixelStore none;
    return content_ ? content_->pixels : none;
}

void TBitmap::LoadFromStream(std::span<const std::uint8_t> data) {
    SetPixels(bmp::Read(data));
    announceLoad();
}

void TBitmap::announceLoad() {
    if (HasPalette())
        PaletteModified = true;
    Changed();
}

void TBitmap::LoadFromOpenFile(TPictureFile& file) {
    FileSource source(file);
    SetPixels(bmp::Read(source));
    announceLoad();
}

void TBitmap::SetPixels(PixelStore pixels) {
    content_ = std::make_shared<Content>(std::move(pixels));
}

const TRgbImage& TBitmap::Rgb() const {
    static const TRgbImage none;
    if (!content_)
        return none;
    Content& c = *content_;
    std::call_once(c.rgbMade, [&c] {
        c.rgb.Width = c.pixels.width();
        c.rgb.Height = c.pixels.height();
        c.rgb.Pixels.resize(static_cast<std::size_t>(c.rgb.Width) * c.rgb.Height);
        c.pixels.rowsToRgb32(0, c.rgb.Height, c.rgb.Pixels.data());
    });
    return c.rgb;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
    // Only the part the canvas can show is converted, straight into the surface. A picture far larger
    // than its box (a small broken file may declare one within the reader's limit) would otherwise need
    // up to 32 bytes of RGB for each byte of its own, gigabytes for a 1-bit picture.
    canvas.DrawBlock(rect.Left, rect.Top, Width(), Height(),
                     [&pixels = Pixels()](int sx, int sy, int w, int h, Rgb32* target, std::size_t stride) {
                         pixels.regionToRgb32({sx, sy, w, h}, target, stride);
                     });
}

Rgb32 TBitmap::TransparentColor() const {
    const PixelStore& pixels = Pixels();
    if (pixels.bitsPerPixel() == 1)
        return 0xFFFFFFFFu;
    if (pixels.empty())
        return 0xFF000000u;
    return 0xFF000000u | pixels.rgb(0, pixels.height() - 1);
}

TBitmap TBitmap::CopyRegion(int w, int h) const {
    const PixelStore& source = Pixels();
    if (source.empty())
        return {};
    PixelStore crop(source.width(), source.height(), source.bitsPerPixel());
    crop.colorTable() = source.colorTable();
    crop.setMasks(source.masks());
    const int bpp = source.bitsPerPixel();
    const int rows = std::clamp(h, 0, source.height());
    const int cols = std::clamp(w, 0, source.width());
    if (bpp % 8 == 0) {
        const std::size_t bytes = static_cast<std::size_t>(cols) * (bpp / 8);
        for (int y = 0; y < rows; ++y)
            std::memcpy(crop.row(y), source.row(y), bytes);
    } else {
        const int perByte = 8 / bpp;
        for (int y = 0; y < rows; ++y) {
            std::memcpy(crop.row(y), source.row(y), static_cast<std::size_t>(cols / perByte));
            for (int x = cols / perByte * perByte; x < cols; ++x) {
                const int shift = 8 - bpp * (x % perByte + 1);
                const std::uint8_t mask = static_cast<std::uint8_t>(((1 << bpp) - 1) << shift);
                crop.row(y)[x / perByte] = static_cast<std::uint8_t>((crop.row(y)[x / perByte] & ~mask) |
                                                                     (source.row(y)[x / perByte] & mask));
            }
        }
    }
    TBitmap out;
    out.SetPixels(std::move(crop));
    return out;
}
