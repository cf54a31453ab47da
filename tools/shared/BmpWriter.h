#pragma once
// The repository's own Windows bitmap writer: the asset and artwork tools make their pictures with it, and
// the tests build every flavour of file the reader must handle (and broken ones) from a few lines.
// Output is deterministic: the same store and options always give the same bytes.
#include "BmpReader.h"
#include "PixelStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace bmp {

struct WriteOptions {
    // 12 (the old core header), 40, 52, 56, 64 (OS/2 2.x), 108 or 124.
    std::uint32_t headerSize = 40;
    // 0 takes the store's depth. A different depth is written as stated (for broken files); the rows are
    // then cut or zero-padded to the new row size.
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    // Written after a 40-byte header with bit fields, or into the header of 52 bytes and more. Unset: the
    // store's masks with bit fields, zero otherwise.
    std::optional<BitMasks> masks;
    std::uint32_t alphaMask = 0; // only headers of 56 bytes and more have room for it
    // Rows top-down with a negative height (not for the core header, whose height is unsigned).
    bool topDown = false;
    // Colour-table entries written. Unset: the full 2^bpp at 1, 4 and 8 bits (the store's entries, black
    // beyond them), none above. The info header's count of used colours states the number written.
    std::optional<int> colorTableEntries;

    // For files that break the rules on purpose.
    std::uint16_t planes = 1;
    std::optional<std::uint32_t> colorsUsedField; // replaces the count of used colours
    std::optional<std::uint32_t> imageSizeField;  // replaces the image size (the true size otherwise)
    std::optional<std::uint32_t> dataOffsetField; // replaces the file header's pixel data offset
    std::uint32_t gap = 0;                        // zero bytes between the colour table and the pixel data
    std::optional<std::vector<std::uint8_t>> pixelData; // written verbatim instead of the encoded rows
};

// A complete bitmap file of the store's pixels. Run-length encodings need 8 (kRle8) or 4 (kRle4) bits.
std::vector<std::uint8_t> Write(const PixelStore& store, const WriteOptions& options = {});

// The raw value of a pixel: the palette index at 1, 4 and 8 bits, the packed word at 16 and 32 bits (see
// Pack), 0x00RRGGBB at 24 bits.
using PixelFunction = std::function<std::uint32_t(int x, int y)>;

// A store of the given size and depth filled from pixel(x, y), with the colour table and (at 16 and 32
// bits) the masks given, 5-5-5 or 8-8-8 when unset.
PixelStore MakeStore(int width, int height, int bitsPerPixel, const PixelFunction& pixel,
                     const std::vector<std::uint32_t>& colorTable = {}, std::optional<BitMasks> masks = {});

// The same from a pixel function; options.bitsPerPixel must name the depth.
inline std::vector<std::uint8_t> Write(int width, int height, const PixelFunction& pixel,
                                       const std::vector<std::uint32_t>& colorTable,
                                       const WriteOptions& options) {
    return Write(MakeStore(width, height, options.bitsPerPixel, pixel, colorTable, options.masks), options);
}

// Packs 0x00RRGGBB into a pixel word of the masks, keeping the top bits of each channel.
std::uint32_t Pack(const BitMasks& masks, std::uint32_t rgb);

// The run-length encoded rows of an 8- (kRle8) or 4-bit (kRle4) store, bottom-up unless topDown, with an
// end-of-line after each row and an end-of-bitmap at the end.
std::vector<std::uint8_t> EncodeRle(const PixelStore& store, std::uint32_t compression, bool topDown = false);

} // namespace bmp
