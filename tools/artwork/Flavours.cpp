#include "Flavours.h"

#include "BmpWriter.h"
#include "Quantise.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

constexpr std::array<BitmapFlavour, kBitmapFlavourCount> kBitmapCycle = {
    BitmapFlavour::Indexed8, BitmapFlavour::Rgb24,       BitmapFlavour::Rle8,      BitmapFlavour::Fields565,
    BitmapFlavour::Indexed4, BitmapFlavour::Core8,       BitmapFlavour::TopDown24, BitmapFlavour::Fields555V4,
    BitmapFlavour::TopDown8, BitmapFlavour::Fields565V5,
};

constexpr std::array<JpegFlavour, 5> kJpegCycle = {
    JpegFlavour::Baseline420,      JpegFlavour::Progressive, JpegFlavour::Baseline444,
    JpegFlavour::OptimisedHuffman, JpegFlavour::Restarts,
};

// Grey by nature, and alone in their families, so no relative shows in colour beside them: the mist
// ghost seen only as a grey shadow (157), the lizard in dark iron scales (194) and the grey, hammered
// beast taken for a statue (233).
constexpr int kGreySpecies[] = {157, 194, 233};

constexpr BitMasks kMasks565{0xF800, 0x07E0, 0x001F};

std::vector<std::uint32_t> RgbPixels(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            out.push_back(line[x] & 0xFFFFFFu);
    }
    return out;
}

// An 8-bit store of at most colours entries, or a 4-bit one for 16.
PixelStore Indexed(const QImage& picture, int bitsPerPixel) {
    const std::vector<std::uint32_t> rgb = RgbPixels(picture);
    const int colours = 1 << bitsPerPixel;
    PixelStore eight = Quantise(picture.width(), picture.height(), rgb, rgb.front(), colours);
    if (bitsPerPixel == 8)
        return eight;
    std::vector<std::uint32_t> table(eight.colorTable().begin(), eight.colorTable().begin() + colours);
    return bmp::MakeStore(
        picture.width(), picture.height(), bitsPerPixel, [&](int x, int y) { return eight.row(y)[x]; },
        table);
}

PixelStore Direct(const QImage& picture, int bitsPerPixel, const BitMasks& masks) {
    const std::vector<std::uint32_t> rgb = RgbPixels(picture);
    const int w = picture.width();
    return bmp::MakeStore(
        w, picture.height(), bitsPerPixel,
        [&](int x, int y) {
            const std::uint32_t c = rgb[static_cast<std::size_t>(y) * w + x];
            return bitsPerPixel == 16 ? bmp::Pack(masks, c) : c;
        },
        {}, bitsPerPixel == 16 ? std::optional<BitMasks>(masks) : std::nullopt);
}

JpegSettings SettingsOf(JpegFlavour flavour) {
    JpegSettings s;
    s.quality = 90;
    switch (flavour) {
    case JpegFlavour::Baseline420:
        break;
    case JpegFlavour::Baseline444:
        s.chroma = Chroma::Full444;
        break;
    case JpegFlavour::Progressive:
        s.progressive = true;
        break;
    case JpegFlavour::OptimisedHuffman:
        s.optimiseHuffman = true;
        break;
    case JpegFlavour::Restarts:
        s.chroma = Chroma::Full444;
        s.restartRows = 2;
        break;
    case JpegFlavour::Grayscale:
        s.grayscale = true;
        break;
    }
    return s;
}

} // namespace

BitmapFlavour BitmapFlavourOf(int number) {
    return kBitmapCycle[static_cast<std::size_t>(number - 1) % kBitmapCycle.size()];
}

bool IsGreySpecies(int number) {
    return std::find(std::begin(kGreySpecies), std::end(kGreySpecies), number) != std::end(kGreySpecies);
}

JpegFlavour JpegFlavourOf(int number) {
    if (IsGreySpecies(number))
        return JpegFlavour::Grayscale;
    return kJpegCycle[static_cast<std::size_t>(number - 152) % kJpegCycle.size()];
}

std::string_view NameOf(BitmapFlavour flavour) {
    switch (flavour) {
    case BitmapFlavour::Indexed8:
        return "8-bit, colour table";
    case BitmapFlavour::Indexed4:
        return "4-bit, 16 colours";
    case BitmapFlavour::Rgb24:
        return "24-bit";
    case BitmapFlavour::Fields565:
        return "16-bit 5-6-5, 40-byte header and masks";
    case BitmapFlavour::Fields555V4:
        return "16-bit 5-5-5, 108-byte header";
    case BitmapFlavour::Fields565V5:
        return "16-bit 5-6-5, 124-byte header";
    case BitmapFlavour::Rle8:
        return "8-bit run-length, bottom-up";
    case BitmapFlavour::Core8:
        return "8-bit, 12-byte core header";
    case BitmapFlavour::TopDown24:
        return "24-bit, top-down";
    case BitmapFlavour::TopDown8:
        return "8-bit, colour table, top-down";
    }
    return "?";
}

std::string_view NameOf(JpegFlavour flavour) {
    switch (flavour) {
    case JpegFlavour::Baseline420:
        return "baseline 4:2:0";
    case JpegFlavour::Baseline444:
        return "baseline 4:4:4";
    case JpegFlavour::Progressive:
        return "progressive 4:2:0";
    case JpegFlavour::OptimisedHuffman:
        return "baseline 4:2:0, optimised Huffman tables";
    case JpegFlavour::Restarts:
        return "baseline 4:4:4, restart markers";
    case JpegFlavour::Grayscale:
        return "grayscale";
    }
    return "?";
}

std::vector<std::uint8_t> EncodeBitmap(const QImage& picture, BitmapFlavour flavour) {
    bmp::WriteOptions o;
    switch (flavour) {
    case BitmapFlavour::Indexed8:
        return bmp::Write(Indexed(picture, 8), o);
    case BitmapFlavour::Indexed4:
        return bmp::Write(Indexed(picture, 4), o);
    case BitmapFlavour::Rgb24:
        return bmp::Write(Direct(picture, 24, {}), o);
    case BitmapFlavour::Fields565:
        o.compression = bmp::kBitFields;
        return bmp::Write(Direct(picture, 16, kMasks565), o);
    case BitmapFlavour::Fields555V4:
        o.headerSize = 108;
        o.compression = bmp::kBitFields;
        return bmp::Write(Direct(picture, 16, BitMasks::rgb555()), o);
    case BitmapFlavour::Fields565V5:
        o.headerSize = 124;
        o.compression = bmp::kBitFields;
        return bmp::Write(Direct(picture, 16, kMasks565), o);
    case BitmapFlavour::Rle8:
        o.compression = bmp::kRle8;
        return bmp::Write(Indexed(picture, 8), o);
    case BitmapFlavour::Core8:
        o.headerSize = 12;
        return bmp::Write(Indexed(picture, 8), o);
    case BitmapFlavour::TopDown24:
        o.topDown = true;
        return bmp::Write(Direct(picture, 24, {}), o);
    case BitmapFlavour::TopDown8:
        o.topDown = true;
        return bmp::Write(Indexed(picture, 8), o);
    }
    return {};
}

std::vector<std::uint8_t> EncodeJpeg(const QImage& picture, JpegFlavour flavour) {
    return EncodeJpeg(picture, SettingsOf(flavour));
}

} // namespace art
