#pragma once
// Small pictures made by the tests themselves.
#include "Bitmap.h"

#include <functional>

// A 24-bit picture whose pixel colours come from f(x, y) (0x00RRGGBB).
inline TBitmap MakeBitmap(int w, int h, const std::function<std::uint32_t(int, int)>& f) {
    PixelStore s(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = f(x, y);
            std::uint8_t* p = s.row(y) + 3 * x;
            p[0] = c & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = (c >> 16) & 0xFF;
        }
    TBitmap b;
    b.SetPixels(std::move(s));
    return b;
}
