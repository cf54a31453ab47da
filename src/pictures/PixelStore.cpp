#include "PixelStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

ChannelMask::ChannelMask(std::uint32_t mask) : mask_(mask) {
    if (mask == 0)
        return;
    shift_ = static_cast<std::uint32_t>(std::countr_zero(mask));
    // Only the lowest run of set bits forms the channel; gaps in a mask are not meaningful.
    const auto bits = static_cast<std::uint32_t>(std::countr_one(mask >> shift_));
    mask_ = ((bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u)) << shift_);
    if (bits >= 8) {
        repeat_ = 1;
        drop_ = bits - 8;
        return;
    }
    std::uint32_t copies = 0;
    for (; copies * bits < 8; ++copies)
        repeat_ |= 1u << (copies * bits);
    drop_ = copies * bits - 8;
}

PixelStore::PixelStore(int width, int height, int bitsPerPixel)
    : width_(width), height_(height), bpp_(bitsPerPixel), stride_(strideFor(width, bitsPerPixel)),
      bits_(stride_ * static_cast<std::size_t>(height)) {
    if (bpp_ == 16)
        setMasks(BitMasks::rgb555());
    else if (bpp_ == 32)
        setMasks(BitMasks::rgb888());
}

void PixelStore::setMasks(const BitMasks& m) {
    masks_ = m;
    r_ = ChannelMask(m.red);
    g_ = ChannelMask(m.green);
    b_ = ChannelMask(m.blue);
}

namespace {

std::uint32_t word16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t word32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint32_t bgr(const std::uint8_t* p) {
    return (p[2] << 16) | (p[1] << 8) | p[0];
}
std::uint32_t index1(const std::uint8_t* row, int x) {
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}
std::uint32_t index4(const std::uint8_t* row, int x) {
    return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
}

// The colour table as drawn pixels for every index 8 bits can hold; indices past its end are black.
std::array<std::uint32_t, 256> opaqueTable(const std::vector<std::uint32_t>& table) {
    std::array<std::uint32_t, 256> out;
    out.fill(0xFF000000u);
    const std::size_t n = std::min(table.size(), out.size());
    for (std::size_t i = 0; i < n; ++i)
        out[i] = 0xFF000000u | table[i];
    return out;
}

} // namespace

std::uint32_t PixelStore::rgb(int x, int y) const {
    const std::uint8_t* p = row(y);
    auto indexed = [&](unsigned i) { return i < colorTable_.size() ? colorTable_[i] & 0xFFFFFFu : 0u; };
    switch (bpp_) {
    case 1:
        return indexed(index1(p, x));
    case 4:
        return indexed(index4(p, x));
    case 8:
        return indexed(p[x]);
    case 16:
    case 32: {
        const std::uint32_t v = bpp_ == 16 ? word16(p + 2 * x) : word32(p + 4 * x);
        return (r_.expand(v) << 16) | (g_.expand(v) << 8) | b_.expand(v);
    }
    case 24:
        return bgr(p + 3 * x);
    default:
        return 0;
    }
}

template <int Bytes> void PixelStore::maskedRowsToRgb32(int first, int last, std::uint32_t* out) const {
    const ChannelMask r = r_, g = g_, b = b_;
    for (int y = first; y < last; ++y, out += width_) {
        const std::uint8_t* p = row(y);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t v = Bytes == 2 ? word16(p + 2 * x) : word32(p + 4 * x);
            out[x] = 0xFF000000u | (r.expand(v) << 16) | (g.expand(v) << 8) | b.expand(v);
        }
    }
}

void PixelStore::rowsToRgb32(int first, int last, std::uint32_t* out) const {
    const std::size_t w = static_cast<std::size_t>(width_);
    switch (bpp_) {
    case 1: {
        // Four pixels of a nibble at a time, from a table of the sixteen patterns.
        const std::array<std::uint32_t, 256> table = opaqueTable(colorTable_);
        std::array<std::array<std::uint32_t, 4>, 16> quads;
        for (unsigned n = 0; n < 16; ++n)
            for (unsigned k = 0; k < 4; ++k)
                quads[n][k] = table[(n >> (3 - k)) & 1];
        for (int y = first; y < last; ++y, out += w) {
            const std::uint8_t* p = row(y);
            std::size_t x = 0;
            for (; x + 8 <= w; x += 8) {
                std::memcpy(out + x, quads[p[x / 8] >> 4].data(), 16);
                std::memcpy(out + x + 4, quads[p[x / 8] & 0xF].data(), 16);
            }
            for (; x < w; ++x)
                out[x] = table[index1(p, static_cast<int>(x))];
        }
        return;
    }
    case 4: {
        // Both pixels of a byte with one look-up.
        const std::array<std::uint32_t, 256> table = opaqueTable(colorTable_);
        struct Pair {
            std::uint32_t left, right;
        };
        std::array<Pair, 256> pairs;
        for (unsigned b = 0; b < 256; ++b)
            pairs[b] = {table[b >> 4], table[b & 0xF]};
        for (int y = first; y < last; ++y, out += w) {
            const std::uint8_t* p = row(y);
            for (std::size_t x = 0; x + 1 < w; x += 2) {
                const Pair& pair = pairs[p[x / 2]];
                out[x] = pair.left;
                out[x + 1] = pair.right;
            }
            if (w & 1)
                out[w - 1] = table[p[w / 2] >> 4];
        }
        return;
    }
    case 8: {
        const std::array<std::uint32_t, 256> table = opaqueTable(colorTable_);
        for (int y = first; y < last; ++y, out += w) {
            const std::uint8_t* p = row(y);
            for (std::size_t x = 0; x < w; ++x)
                out[x] = table[p[x]];
        }
        return;
    }
    case 16:
        maskedRowsToRgb32<2>(first, last, out);
        return;
    case 24:
    case 32: {
        // 32 bits with the usual 8-8-8 masks are 24-bit pixels with an unused byte after each.
        const BitMasks plain = BitMasks::rgb888();
        if (bpp_ == 32 &&
            (masks_.red != plain.red || masks_.green != plain.green || masks_.blue != plain.blue)) {
            maskedRowsToRgb32<4>(first, last, out);
            return;
        }
        const std::size_t step = static_cast<std::size_t>(bpp_ / 8);
        for (int y = first; y < last; ++y, out += w) {
            const std::uint8_t* p = row(y);
            for (std::size_t x = 0; x < w; ++x, p += step)
                out[x] = 0xFF000000u | bgr(p);
        }
        return;
    }
    default:
        std::fill(out, out + w * static_cast<std::size_t>(std::max(0, last - first)), 0xFF000000u);
        return;
    }
}
