#include "Bitmap.h"

#include "BmpReader.h"

#include <algorithm>
#include <cstring>

TBitmap::TBitmap(const TBitmap& other) : TGraphic(), pixels_(other.pixels_) {}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        pixels_ = other.pixels_;
        rgbValid_ = false;
        Changed();
    }
    return *this;
}

void TBitmap::LoadFromStream(std::span<const std::uint8_t> data) {
    SetPixels(bmp::Read(data));
    if (HasPalette())
        PaletteModified = true;
    Changed();
}

void TBitmap::LoadFromOpenFile(TPictureFile& file) {
    const std::uint64_t length = file.Size();
    std::vector<std::uint8_t> bytes = file.ReadStart(std::min<std::uint64_t>(length, bmp::kHeadBytes));
    const std::uint64_t used = bmp::BytesUsed(bytes, length);
    if (used > bytes.size())
        bytes = file.ReadStart(used);
    LoadFromStream(bytes);
}

void TBitmap::SetPixels(PixelStore pixels) {
    pixels_ = std::move(pixels);
    rgbValid_ = false;
}

const TRgbImage& TBitmap::Rgb() const {
    if (!rgbValid_) {
        rgb_.Width = pixels_.width();
        rgb_.Height = pixels_.height();
        rgb_.Pixels.resize(static_cast<std::size_t>(rgb_.Width) * rgb_.Height);
        pixels_.rowsToRgb32(0, rgb_.Height, rgb_.Pixels.data());
        rgbValid_ = true;
    }
    return rgb_;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
    // Only the part the canvas can show is converted, straight into the surface. A picture far larger
    // than its box (a small broken file may declare one within the reader's limit) would otherwise need
    // up to 32 bytes of RGB for each byte of its own, gigabytes for a 1-bit picture.
    canvas.DrawBlock(rect.Left, rect.Top, Width(), Height(),
                     [this](int sx, int sy, int w, int h, Rgb32* target, std::size_t stride) {
                         pixels_.regionToRgb32({sx, sy, w, h}, target, stride);
                     });
}

Rgb32 TBitmap::TransparentColor() const {
    if (pixels_.bitsPerPixel() == 1)
        return 0xFFFFFFFFu;
    if (pixels_.empty())
        return 0xFF000000u;
    return 0xFF000000u | pixels_.rgb(0, pixels_.height() - 1);
}

TBitmap TBitmap::CopyRegion(int w, int h) const {
    TBitmap out;
    if (pixels_.empty())
        return out;
    PixelStore crop(pixels_.width(), pixels_.height(), pixels_.bitsPerPixel());
    crop.colorTable() = pixels_.colorTable();
    crop.setMasks(pixels_.masks());
    const int bpp = pixels_.bitsPerPixel();
    const int rows = std::clamp(h, 0, pixels_.height());
    const int cols = std::clamp(w, 0, pixels_.width());
    if (bpp % 8 == 0) {
        const std::size_t bytes = static_cast<std::size_t>(cols) * (bpp / 8);
        for (int y = 0; y < rows; ++y)
            std::memcpy(crop.row(y), pixels_.row(y), bytes);
    } else {
        const int perByte = 8 / bpp;
        for (int y = 0; y < rows; ++y) {
            std::memcpy(crop.row(y), pixels_.row(y), static_cast<std::size_t>(cols / perByte));
            for (int x = cols / perByte * perByte; x < cols; ++x) {
                const int shift = 8 - bpp * (x % perByte + 1);
                const std::uint8_t mask = static_cast<std::uint8_t>(((1 << bpp) - 1) << shift);
                crop.row(y)[x / perByte] = static_cast<std::uint8_t>((crop.row(y)[x / perByte] & ~mask) |
                                                                     (pixels_.row(y)[x / perByte] & mask));
            }
        }
    }
    out.pixels_ = std::move(crop);
    return out;
}
