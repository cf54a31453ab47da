#include "PixelStore.h"

#include "BgrRows.h"
#include "LittleEndian.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
        indexShift_ = shift_ + drop_;
        return;
    }
    indexShift_ = shift_;
    std::uint32_t copies = 0;
    for (; copies * bits < 8; ++copies)
        repeat_ |= 1u << (copies * bits);
    drop_ = copies * bits - 8;
}

PixelStore::PixelStore(int width, int height, int bitsPerPixel)
    : PixelStore(width, height, bitsPerPixel, Unfilled{}) {
    std::fill(bits_.begin(), bits_.end(), std::uint8_t{0});
}

PixelStore::PixelStore(int width, int height, int bitsPerPixel, Unfilled)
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
        const std::uint32_t v = bpp_ == 16 ? le::U16(p + 2 * x) : le::U32(p + 4 * x);
        return (r_.expand(v) << 16) | (g_.expand(v) << 8) | b_.expand(v);
    }
    case 24:
        return bgr(p + 3 * x);
    default:
        return 0;
    }
}

namespace {

#if defined(__x86_64__)
// Eight 16-bit pixels at a time with SSE2, which every x86-64 has. Every step of expand fits 16 bits
// here: a channel of a 16-bit pixel holds at most 16 bits, and a narrow one repeated stays below 2^15.
// Returns how many pixels it converted.
std::size_t words16ToRgb32(const std::uint8_t* p, std::size_t w, std::uint32_t* out, const ChannelMask& r,
                           const ChannelMask& g, const ChannelMask& b) {
    struct Steps {
        __m128i mask, shift, repeat, drop;
    };
    auto steps = [](const ChannelMask& m) {
        return Steps{_mm_set1_epi16(static_cast<short>(m.mask() & 0xFFFF)),
                     _mm_cvtsi32_si128(static_cast<int>(m.shift())),
                     _mm_set1_epi16(static_cast<short>(m.repeat())),
                     _mm_cvtsi32_si128(static_cast<int>(m.drop()))};
    };
    auto expand = [](__m128i v, const Steps& s) {
        const __m128i c = _mm_srl_epi16(_mm_and_si128(v, s.mask), s.shift);
        return _mm_srl_epi16(_mm_mullo_epi16(c, s.repeat), s.drop);
    };
    const Steps red = steps(r), green = steps(g), blue = steps(b);
    const __m128i opaque = _mm_set1_epi16(static_cast<short>(0xFF00));
    std::size_t i = 0;
    for (; i + 8 <= w; i += 8, p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i low = _mm_or_si128(expand(v, blue), _mm_slli_epi16(expand(v, green), 8));
        const __m128i high = _mm_or_si128(expand(v, red), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(low, high));
    }
    return i;
}
#else
std::size_t words16ToRgb32(const std::uint8_t*, std::size_t, std::uint32_t*, const ChannelMask&,
                           const ChannelMask&, const ChannelMask&) {
    return 0;
}
#endif

} // namespace

template <int Bytes>
void PixelStore::maskedToRgb32(const Region& r, std::uint32_t* out, std::size_t stride) const {
    if constexpr (Bytes == 2) {
        // The few pixels a row leaves after the eights are expanded one by one.
        for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
            const std::uint8_t* p = row(y) + static_cast<std::size_t>(r.x) * 2;
            for (auto x =
                     static_cast<int>(words16ToRgb32(p, static_cast<std::size_t>(r.width), out, r_, g_, b_));
                 x < r.width; ++x) {
                const std::uint32_t v = le::U16(p + 2 * x);
                out[x] = 0xFF000000u | (r_.expand(v) << 16) | (g_.expand(v) << 8) | b_.expand(v);
            }
        }
        return;
    }
    // Each channel's value in place, looked up by the at most 8 bits that decide it.
    struct Channel {
        std::uint32_t mask, shift;
        std::array<std::uint32_t, 256> value;
    };
    auto channel = [](const ChannelMask& m, int place) {
        Channel c{m.mask(), m.indexShift(), {}};
        for (std::uint32_t i = 0; i < 256; ++i)
            c.value[i] = m.expand(i << c.shift) << place;
        return c;
    };
    const Channel red = channel(r_, 16), green = channel(g_, 8), blue = channel(b_, 0);
    for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
        const std::uint8_t* p = row(y) + static_cast<std::size_t>(r.x) * Bytes;
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t v = le::U32(p + 4 * x);
            out[x] = 0xFF000000u | red.value[(v & red.mask) >> red.shift] |
                     green.value[(v & green.mask) >> green.shift] | blue.value[(v & blue.mask) >> blue.shift];
        }
    }
}

void PixelStore::regionToRgb32(const Region& r, std::uint32_t* out, std::size_t stride) const {
    const std::size_t w = static_cast<std::size_t>(r.width);
    switch (bpp_) {
    case 1: {
        // Four pixels of a nibble at a time, from a table of the sixteen patterns, once the region's
        // first pixels have brought x to a byte boundary.
        const std::array<std::uint32_t, 256> table = opaqueTable(colorTable_);
        std::array<std::array<std::uint32_t, 4>, 16> quads;
        for (unsigned n = 0; n < 16; ++n)
            for (unsigned k = 0; k < 4; ++k)
                quads[n][k] = table[(n >> (3 - k)) & 1];
        for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
            const std::uint8_t* p = row(y);
            std::size_t i = 0;
            int x = r.x;
            for (; i < w && (x & 7); ++i, ++x)
                out[i] = table[index1(p, x)];
            for (; i + 8 <= w; i += 8, x += 8) {
                std::memcpy(out + i, quads[p[x / 8] >> 4].data(), 16);
                std::memcpy(out + i + 4, quads[p[x / 8] & 0xF].data(), 16);
            }
            for (; i < w; ++i, ++x)
                out[i] = table[index1(p, x)];
        }
        return;
    }
    case 4: {
        // Both pixels of a byte with one look-up, once x stands at a byte boundary.
        const std::array<std::uint32_t, 256> table = opaqueTable(colorTable_);
        struct Pair {
            std::uint32_t left, right;
        };
        std::array<Pair, 256> pairs;
        for (unsigned b = 0; b < 256; ++b)
            pairs[b] = {table[b >> 4], table[b & 0xF]};
        for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
            const std::uint8_t* p = row(y);
            std::size_t i = 0;
            int x = r.x;
            if (i < w && (x & 1))
                out[i++] = table[index4(p, x++)];
            for (; i + 2 <= w; i += 2, x += 2) {
                const Pair& pair = pairs[p[x / 2]];
                out[i] = pair.left;
                out[i + 1] = pair.right;
            }
            if (i < w)
                out[i] = table[index4(p, x)];
        }
        return;
    }
    case 8: {
        const std::array<std::uint32_t, 256> table = opaqueTable(colorTable_);
        for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
            const std::uint8_t* p = row(y) + r.x;
            for (std::size_t i = 0; i < w; ++i)
                out[i] = table[p[i]];
        }
        return;
    }
    case 16:
        maskedToRgb32<2>(r, out, stride);
        return;
    case 24:
        if (r.height > 0)
            ConvertBgrRows({row(r.y) + static_cast<std::size_t>(r.x) * 3, stride_, r.height, w, out, stride});
        return;
    case 32: {
        // With the usual 8-8-8 masks, 24-bit pixels with an unused byte after each.
        const BitMasks plain = BitMasks::rgb888();
        if (masks_.red != plain.red || masks_.green != plain.green || masks_.blue != plain.blue) {
            maskedToRgb32<4>(r, out, stride);
            return;
        }
        for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
            const std::uint8_t* p = row(y) + static_cast<std::size_t>(r.x) * 4;
            for (std::size_t i = 0; i < w; ++i)
                out[i] = 0xFF000000u | bgr(p + 4 * i);
        }
        return;
    }
    default:
        for (int y = 0; y < r.height; ++y, out += stride)
            std::fill(out, out + w, 0xFF000000u);
        return;
    }
}
