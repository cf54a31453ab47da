#pragma once
// The Windows bitmap reader: a complete file in memory becomes a pixel store of the file's own depth.
#include "PixelStore.h"

#include <cstdint>
#include <span>

namespace bmp {

// Compression values of the info header.
inline constexpr std::uint32_t kRgb = 0;       // uncompressed
inline constexpr std::uint32_t kRle8 = 1;      // 8-bit run-length encoding
inline constexpr std::uint32_t kRle4 = 2;      // 4-bit run-length encoding
inline constexpr std::uint32_t kBitFields = 3; // 16 or 32 bits with colour masks

// The largest pixel store a file may ask for (row size times height); larger ones are refused before
// anything is allocated.
inline constexpr std::uint64_t kMaxPixelBytes = 256ull << 20;

// Decodes a complete Windows bitmap file.
//  - A zero-length file gives an empty store (0 x 0) without error.
//  - Uncompressed and bit-field files keep their depth (1, 4, 8, 16, 24 or 32 bits), colour table and
//    masks; run-length files decode to 8 or 4 bits with their table. Rows are top-down in the store.
//  - Throws EReadError "Stream read error" when the file ends inside its file header, colour masks or
//    colour table, or declares a header longer than the whole file; EInvalidGraphic "Bitmap image is not
//    valid" for everything else it refuses (no "BM", planes other than 1, an unknown header size, an end
//    inside the info header, a depth and compression that do not go together, more than 256 colour
//    entries, a width or height out of range, a top-down run-length file, a store over maxPixelBytes).
//  - Pixel data that ends early leaves the rest zero (index 0); a colour index beyond the table reads as
//    black. Nothing is read outside the span.
PixelStore Read(std::span<const std::uint8_t> file, std::uint64_t maxPixelBytes = kMaxPixelBytes);

} // namespace bmp
