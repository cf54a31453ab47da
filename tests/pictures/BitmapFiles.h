#pragma once
// Bitmap files made by the tests: 24-bit pictures whose colour at (x, y) comes from a function.
#include "BmpWriter.h"

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> BitmapFile(int width, int height, const bmp::PixelFunction& rgb) {
    bmp::WriteOptions o;
    o.bitsPerPixel = 24;
    return bmp::Write(width, height, rgb, {}, o);
}

// A colour that differs from pixel to pixel and between pictures with another seed.
inline std::uint32_t Gradient(int x, int y, std::uint32_t seed = 0) {
    return ((static_cast<std::uint32_t>(x) * 2 + seed) & 0xFF) << 16 |
           ((static_cast<std::uint32_t>(y) * 2 + seed) & 0xFF) << 8 | 0x40;
}
