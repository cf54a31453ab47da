#pragma once
// The bitmap flavours the benchmarks read, as drawing-like pictures of any size: a flat background with
// a round blob of varied pixels, so run-length files hold both long runs and absolute stretches.
#include "BmpWriter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace benchbmp {

struct Flavour {
    const char* name;
    bmp::WriteOptions options;
    // Qt reads 16-, 24- and 32-bit files into 32-bit colour, so the fair match for them is our reader
    // plus the conversion drawing does; indexed files Qt keeps indexed, as ours does.
    bool qtConverts() const { return options.bitsPerPixel > 8; }
};

inline bmp::WriteOptions Options(std::uint32_t header, int bpp, std::uint32_t compression = bmp::kRgb,
                                 std::optional<BitMasks> masks = {}, bool topDown = false) {
    bmp::WriteOptions o;
    o.headerSize = header;
    o.bitsPerPixel = bpp;
    o.compression = compression;
    o.masks = masks;
    o.topDown = topDown;
    return o;
}

inline std::vector<std::uint8_t> FileOf(const bmp::WriteOptions& o, int size) {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < 256; ++i)
        table.push_back(static_cast<std::uint32_t>(i * 0x010305) & 0xFFFFFF);
    const int colours = o.bitsPerPixel <= 8 ? 1 << o.bitsPerPixel : 0;
    const int centre = size / 2, radius = size / 3;
    const BitMasks masks = o.masks                ? *o.masks
                           : o.bitsPerPixel == 16 ? BitMasks::rgb555()
                                                  : BitMasks::rgb888();
    auto pixel = [&](int x, int y) -> std::uint32_t {
        const long long dx = x - centre, dy = y - centre;
        const bool inside = dx * dx + dy * dy < static_cast<long long>(radius) * radius;
        const std::uint32_t v = inside ? static_cast<std::uint32_t>(x * 7 + y * 13) : 1;
        if (o.bitsPerPixel <= 8)
            return v % static_cast<std::uint32_t>(colours);
        const std::uint32_t rgb = inside ? (v * 0x030507) & 0xFFFFFF : 0xF1E612;
        return o.bitsPerPixel == 24 ? rgb : bmp::Pack(masks, rgb);
    };
    return bmp::Write(size, size, pixel, {table.begin(), table.begin() + colours}, o);
}

} // namespace benchbmp
