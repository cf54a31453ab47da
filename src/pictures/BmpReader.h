#pragma once
// The Windows bitmap reader: a complete file in memory becomes a pixel store of the file's own depth.
#include "PixelStore.h"

#include <cstddef>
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

// The longest file the reader takes: room for the largest pixel store, also run-length coded.
inline constexpr std::uint64_t kMaxFileBytes = 2 * kMaxPixelBytes;
// How much of a file's start its headers and masks may take: what BytesUsed needs to see.
inline constexpr std::size_t kHeadBytes = 14 + 124;

// How many bytes from the start of a file of fileLength bytes Read looks at, decided from head, its first
// kHeadBytes (or all of it when it is shorter); Read on just those bytes gives what it gives on the whole
// file. Refuses, as Read would, whatever the headers alone decide, and refuses a file longer than
// kMaxFileBytes with EInvalidGraphic "Bitmap image is not valid" whatever its headers say.
std::uint64_t BytesUsed(std::span<const std::uint8_t> head, std::uint64_t fileLength,
                        std::uint64_t maxPixelBytes = kMaxPixelBytes);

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
