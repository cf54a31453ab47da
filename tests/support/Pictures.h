#pragma once
// Small pictures made by the tests themselves, in memory and as bitmap files; colours are 0x00RRGGBB.
#include "Bitmap.h"
#include "BmpWriter.h"

#include <cstdint>
#include <vector>

// A 24-bit picture whose pixel colours come from f(x, y).
inline TBitmap MakeBitmap(int w, int h, const bmp::PixelFunction& f) {
    TBitmap b;
    b.SetPixels(bmp::MakeStore(w, h, 24, f));
    return b;
}

// The same as a 24-bit bitmap file.
inline std::vector<std::uint8_t> BitmapFile(int width, int height, const bmp::PixelFunction& rgb) {
    return bmp::Write(bmp::MakeStore(width, height, 24, rgb));
}

// A colour that differs from pixel to pixel and between pictures with another seed.
inline std::uint32_t Gradient(int x, int y, std::uint32_t seed = 0) {
    return ((static_cast<std::uint32_t>(x) * 2 + seed) & 0xFF) << 16 |
           ((static_cast<std::uint32_t>(y) * 2 + seed) & 0xFF) << 8 | 0x40;
}
