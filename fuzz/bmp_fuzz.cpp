// Feeds arbitrary bytes to the bitmap reader. Refusals are fine; crashes, leaks, reads outside the
// buffer and undefined behaviour are not. The small limit keeps every accepted store cheap.
#include "BmpReader.h"
#include "Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

volatile std::uint32_t sink;

// The region conversion that drawing uses is a faster road to the same colours as rgb(): any difference
// is a fault.
void checkRegion(const PixelStore& s, const PixelStore::Region& r) {
    const std::size_t stride = static_cast<std::size_t>(r.width);
    std::vector<std::uint32_t> drawn(stride * static_cast<std::size_t>(r.height));
    s.regionToRgb32(r, drawn.data(), stride);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (drawn[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] !=
                (0xFF000000u | s.rgb(r.x + x, r.y + y)))
                __builtin_trap();
}

// Loading a file reads only the bytes BytesUsed names from its headers: the reader must make the same
// picture of those as of the whole file.
void checkPrefix(const std::uint8_t* data, std::size_t size, const PixelStore& whole) {
    const std::size_t head = std::min(size, bmp::kHeadBytes);
    const std::uint64_t used = bmp::BytesUsed({data, head}, size, 1u << 20);
    if (used > size)
        __builtin_trap();
    const PixelStore part = bmp::Read({data, static_cast<std::size_t>(used)}, 1u << 20);
    if (part.width() != whole.width() || part.height() != whole.height() ||
        part.bitsPerPixel() != whole.bitsPerPixel() || part.colorTable() != whole.colorTable())
        __builtin_trap();
    for (int y = 0; y < whole.height(); ++y)
        if (!std::equal(whole.row(y), whole.row(y) + whole.stride(), part.row(y)))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const PixelStore s = bmp::Read({data, size}, 1u << 20);
        if (s.empty())
            return 0;
        checkPrefix(data, size, s);
        // Look at the pixels as the picture box would: single pixels through the palette and masks, and
        // regions as drawing converts them: the bottom rows whole (as many as fit in a small buffer) and a
        // window that starts at an odd place inside the picture.
        std::uint32_t sum = s.rgb(s.width() - 1, s.height() - 1);
        for (int y = 0; y < std::min(s.height(), 128); ++y)
            for (int x = 0; x < std::min(s.width(), 128); ++x)
                sum += s.rgb(x, y);
        sink = sum;
        const int rows = static_cast<int>(std::min<std::size_t>(s.height(), (1u << 16) / s.width()));
        if (rows > 0)
            checkRegion(s, {0, s.height() - rows, s.width(), rows});
        const int x0 = s.width() / 3, y0 = s.height() / 3;
        checkRegion(s, {x0, y0, std::min(s.width() - x0, 131), std::min(s.height() - y0, 17)});
    } catch (const EInvalidGraphic&) {
    } catch (const EReadError&) {
    }
    return 0;
}
