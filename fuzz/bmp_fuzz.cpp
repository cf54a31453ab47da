// Feeds arbitrary bytes to the bitmap reader. Refusals are fine; crashes, leaks, reads outside the
// buffer and undefined behaviour are not. The small limit keeps every accepted store cheap.
#include "BmpReader.h"
#include "Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

static volatile std::uint32_t sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const PixelStore s = bmp::Read({data, size}, 1u << 20);
        if (s.empty())
            return 0;
        // Look at the pixels as the picture box would: single pixels through the palette and masks, and
        // whole rows as drawing converts them (the bottom rows, as many as fit in a small buffer).
        std::uint32_t sum = s.rgb(s.width() - 1, s.height() - 1);
        for (int y = 0; y < std::min(s.height(), 128); ++y)
            for (int x = 0; x < std::min(s.width(), 128); ++x)
                sum += s.rgb(x, y);
        const std::size_t width = static_cast<std::size_t>(s.width());
        const int rows = static_cast<int>(std::min<std::size_t>(s.height(), (1u << 16) / width));
        if (rows > 0) {
            std::vector<std::uint32_t> drawn(width * static_cast<std::size_t>(rows));
            const int first = s.height() - rows;
            s.rowsToRgb32(first, s.height(), drawn.data());
            // The row conversion is a faster road to the same colours as rgb(): any difference is a fault.
            for (int y = first; y < s.height(); ++y)
                for (std::size_t x = 0; x < width; ++x)
                    if (drawn[(y - first) * width + x] != (0xFF000000u | s.rgb(static_cast<int>(x), y)))
                        __builtin_trap();
        }
        sink = sum;
    } catch (const EInvalidGraphic&) {
    } catch (const EReadError&) {
    }
    return 0;
}
