#pragma once
// Which kind of file each species' picture becomes. The pictures are the program's own test data for its
// readers, so the bitmaps and the JPEG files spread over the variants those readers must handle; the
// choice follows the species number alone.
#include "JpegWriter.h"

#include <QImage>
#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

enum class BitmapFlavour {
    Indexed8,    // 8 bits, 40-byte header, full colour table
    Indexed4,    // 4 bits, 16 colours
    Rgb24,       // 24 bits
    Fields565,   // 16 bits, 40-byte header followed by the three masks
    Fields555V4, // 16 bits, 108-byte header holding the masks
    Fields565V5, // 16 bits, 124-byte header holding the masks
    Rle8,        // 8 bits run-length encoded, bottom-up
    Core8,       // the old 12-byte core header with its full 256-entry table of three-byte colours
    TopDown24,   // 24 bits, rows top-down
    TopDown8,    // 8 bits with a table, rows top-down
};
inline constexpr int kBitmapFlavourCount = 10;

enum class JpegFlavour {
    Baseline420,
    Baseline444,
    Progressive,
    OptimisedHuffman,
    Restarts,
    Grayscale,
};

BitmapFlavour BitmapFlavourOf(int number);
JpegFlavour JpegFlavourOf(int number);
std::string_view NameOf(BitmapFlavour flavour);
std::string_view NameOf(JpegFlavour flavour);

// The species whose nature is grey, drawn as grayscale JPEG files.
bool IsGreySpecies(int number);

// The complete file of a picture in the flavour. The top-left pixel is taken for the plain background,
// which every colour table keeps exact.
std::vector<std::uint8_t> EncodeBitmap(const QImage& picture, BitmapFlavour flavour);
std::vector<std::uint8_t> EncodeJpeg(const QImage& picture, JpegFlavour flavour);

} // namespace art
