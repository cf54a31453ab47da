#pragma once
// Rows of 24-bit pixels (blue, green, red) to rows of drawn pixels, 0xFFRRGGBB: a decoded photograph
// passes through here on every first drawing. The portable loop converts any rows; the AVX2 one, where
// the processor has it, the rows wide enough for it. Both take the whole block of rows, as a call per
// row would cost the picture box's 121 rows a third of their conversion.
#include <cstddef>
#include <cstdint>

struct BgrRows {
    const std::uint8_t* first;
    std::size_t rowStride; // bytes
    int rows;
    std::size_t width; // pixels
    std::uint32_t* out;
    std::size_t outStride; // pixels
};

// Four pixels from three 32-bit loads on a little-endian machine, byte by byte elsewhere.
void BgrRowsToRgb32(const BgrRows& rows);

// Eight pixels a shuffle. Converts nothing and returns false without AVX2 or for rows narrower than
// kBgrAvx2MinWidth pixels. Reads and writes nothing outside the rows.
inline constexpr std::size_t kBgrAvx2MinWidth = 11;
bool BgrRowsToRgb32Avx2(const BgrRows& rows);

// The vector conversion where it applies, the portable loop otherwise.
inline void ConvertBgrRows(const BgrRows& rows) {
    if (!BgrRowsToRgb32Avx2(rows))
        BgrRowsToRgb32(rows);
}
