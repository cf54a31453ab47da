#include "PixelStore.h"

#include <bit>

ChannelMask::ChannelMask(std::uint32_t mask) : mask_(mask) {
    if (mask == 0)
        return;
    shift_ = std::countr_zero(mask);
    // Only the lowest run of set bits forms the channel; gaps in a mask are not meaningful.
    bits_ = std::countr_one(mask >> shift_);
    mask_ = ((bits_ >= 32 ? 0xFFFFFFFFu : ((1u << bits_) - 1u)) << shift_);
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

std::uint32_t PixelStore::rgb(int x, int y) const {
    const std::uint8_t* p = row(y);
    auto indexed = [&](unsigned i) { return i < colorTable_.size() ? colorTable_[i] & 0xFFFFFFu : 0u; };
    switch (bpp_) {
    case 1: return indexed((p[x >> 3] >> (7 - (x & 7))) & 1);
    case 4: return indexed((p[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
    case 8: return indexed(p[x]);
    case 16:
    case 32: {
        std::uint32_t v = 0;
        if (bpp_ == 16)
            v = p[2 * x] | (p[2 * x + 1] << 8);
        else
            v = p[4 * x] | (p[4 * x + 1] << 8) | (p[4 * x + 2] << 16) | (static_cast<std::uint32_t>(p[4 * x + 3]) << 24);
        return (static_cast<std::uint32_t>(r_.expand(v)) << 16) | (g_.expand(v) << 8) | b_.expand(v);
    }
    case 24: return (p[3 * x + 2] << 16) | (p[3 * x + 1] << 8) | p[3 * x];
    default: return 0;
    }
}

void PixelStore::rowToRgb32(int y, std::uint32_t* out) const {
    if (bpp_ == 24) {
        const std::uint8_t* p = row(y);
        for (int x = 0; x < width_; ++x, p += 3)
            out[x] = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
        return;
    }
    if (bpp_ == 8) {
        const std::uint8_t* p = row(y);
        for (int x = 0; x < width_; ++x)
            out[x] = 0xFF000000u | (p[x] < colorTable_.size() ? colorTable_[p[x]] : 0u);
        return;
    }
    for (int x = 0; x < width_; ++x)
        out[x] = 0xFF000000u | rgb(x, y);
}
