#include "PixelStore.h"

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

namespace {

// Rows of 24-bit pixels, rowStride bytes apart, to rows of drawn pixels outStride apart. The row loop
// runs inside the vector code: a call per row and its dispatch would cost the box's 121 rows a third
// of their conversion.
struct BgrRows {
    const std::uint8_t* first;
    std::size_t rowStride;
    int rows;
    std::size_t width;
    std::uint32_t* out;
    std::size_t outStride;
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Four 24-bit pixels a shuffle; each 16-byte load reads 4 bytes past the 12 it uses, so it stops while
// 6 pixels remain. Returns how many pixels it converted.
__attribute__((target("ssse3"))) std::size_t bgrToRgb32Ssse3(const std::uint8_t* p, std::size_t w,
                                                             std::uint32_t* out) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    std::size_t i = 0;
    for (; i + 6 <= w; i += 4, p += 12) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_shuffle_epi8(v, spread), opaque));
    }
    return i;
}

// The eight pixels of a 32-byte load whose dwords order moves to where the shuffle expects them.
__attribute__((target("avx2"))) inline void bgrBlockAvx2(const std::uint8_t* from, __m256i order,
                                                         std::uint32_t* out) {
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1,
                                            3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i v =
        _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_or_si256(_mm256_shuffle_epi8(v, spread), opaque));
}

// Eight pixels a shuffle: the 24 bytes are spread over the two 128-bit lanes first. Each 32-byte load
// reads 8 bytes past the 24 it uses, so the loop stops while 11 pixels remain; the row's last 11 are
// then done by two blocks that overlap what went before, the second from a load that ends with the
// row. After the first block the stores start over at the first 32-byte boundary of the output, as a
// store across two cache lines costs twice. Rows of at least 11 pixels.
__attribute__((target("avx2"))) inline void bgrRowAvx2(const std::uint8_t* p, std::size_t w,
                                                       std::uint32_t* out) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
    bgrBlockAvx2(p, lanes, out);
    for (std::size_t i = 8 - ((reinterpret_cast<std::uintptr_t>(out) / 4) & 7); i + 11 <= w; i += 8)
        bgrBlockAvx2(p + i * 3, lanes, out + i);
    bgrBlockAvx2(p + (w - 11) * 3, lanes, out + w - 11);
    bgrBlockAvx2(p + w * 3 - 32, _mm256_setr_epi32(2, 3, 4, 5, 5, 6, 7, 7), out + w - 8);
}

// The byte permutation that spreads sixteen 3-byte pixels, starting at byte first of a 64-byte load,
// over 4 bytes each; the fourth byte is the alpha, which the permutation does not write.
constexpr std::array<std::uint8_t, 64> SpreadFrom(int first) {
    std::array<std::uint8_t, 64> index{};
    for (int i = 0; i < 64; ++i)
        index[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(i % 4 == 3 ? 0 : first + i / 4 * 3 + i % 4);
    return index;
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline void
bgrBlockVbmi(const std::uint8_t* from, const std::array<std::uint8_t, 64>& spread, std::uint32_t* out) {
    const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    constexpr __mmask64 colourBytes = 0x7777777777777777ull;
    _mm512_storeu_si512(out,
                        _mm512_mask_permutexvar_epi8(opaque, colourBytes, _mm512_loadu_si512(spread.data()),
                                                     _mm512_loadu_si512(from)));
}

// Sixteen pixels a byte permutation, laid out as the AVX2 conversion's eights: each 64-byte load reads
// 16 bytes past the 48 it uses, so the loop stops while 22 pixels remain, and two overlapping blocks
// end the row, the second from a load that ends with it; stores aligned to 64 bytes after the first.
// Rows of at least 22 pixels.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline void
bgrRowVbmi(const std::uint8_t* p, std::size_t w, std::uint32_t* out) {
    static constexpr std::array<std::uint8_t, 64> fromStart = SpreadFrom(0), fromByte16 = SpreadFrom(16);
    bgrBlockVbmi(p, fromStart, out);
    for (std::size_t i = 16 - ((reinterpret_cast<std::uintptr_t>(out) / 4) & 15); i + 22 <= w; i += 16)
        bgrBlockVbmi(p + i * 3, fromStart, out + i);
    bgrBlockVbmi(p + (w - 22) * 3, fromStart, out + w - 22);
    bgrBlockVbmi(p + w * 3 - 64, fromByte16, out + w - 16);
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void bgrRowsVbmi(const BgrRows& r) {
    const std::uint8_t* p = r.first;
    std::uint32_t* out = r.out;
    for (int y = 0; y < r.rows; ++y, p += r.rowStride, out += r.outStride)
        bgrRowVbmi(p, r.width, out);
}

__attribute__((target("avx2"))) void bgrRowsAvx2(const BgrRows& r) {
    const std::uint8_t* p = r.first;
    std::uint32_t* out = r.out;
    for (int y = 0; y < r.rows; ++y, p += r.rowStride, out += r.outStride)
        bgrRowAvx2(p, r.width, out);
}

// Converts the rows whole and says so, or leaves them to the caller.
bool bgrRowsToRgb32Fast(const BgrRows& r) {
    // Drawing a decoded photograph converts every pixel of the box, which a first drawing feels.
    static const bool vbmi = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (vbmi && r.width >= 22)
        bgrRowsVbmi(r);
    else if (avx2 && r.width >= 11)
        bgrRowsAvx2(r);
    else
        return false;
    return true;
}

// The part of a row the SSSE3 shuffle converts, in pixels.
std::size_t bgrToRgb32Fast(const std::uint8_t* p, std::size_t w, std::uint32_t* out) {
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    return ssse3 ? bgrToRgb32Ssse3(p, w, out) : 0;
}
#else
bool bgrRowsToRgb32Fast(const BgrRows&) {
    return false;
}
std::size_t bgrToRgb32Fast(const std::uint8_t*, std::size_t, std::uint32_t*) {
    return 0;
}
#endif

} // namespace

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
    case 32: {
        // 32 bits with the usual 8-8-8 masks are 24-bit pixels with an unused byte after each.
        const BitMasks plain = BitMasks::rgb888();
        if (bpp_ == 32 &&
            (masks_.red != plain.red || masks_.green != plain.green || masks_.blue != plain.blue)) {
            maskedToRgb32<4>(r, out, stride);
            return;
        }
        const std::size_t step = static_cast<std::size_t>(bpp_ / 8);
        // 24-bit rows four pixels at a time, from three little-endian 32-bit loads: twice as fast as
        // byte by byte, which drawing a decoded photograph feels; with SSSE3 one shuffle does the four.
        const bool packed = step == 3 && std::endian::native == std::endian::little;
        if (packed && r.height > 0 &&
            bgrRowsToRgb32Fast(
                {row(r.y) + static_cast<std::size_t>(r.x) * 3, stride_, r.height, w, out, stride}))
            return;
        for (int y = r.y; y < r.y + r.height; ++y, out += stride) {
            const std::uint8_t* p = row(y) + static_cast<std::size_t>(r.x) * step;
            std::size_t i = 0;
            if (packed) {
                i = bgrToRgb32Fast(p, w, out);
                p += i * 3;
            }
            for (; packed && i + 4 <= w; i += 4, p += 12) {
                std::uint32_t a, b, c;
                std::memcpy(&a, p, 4);
                std::memcpy(&b, p + 4, 4);
                std::memcpy(&c, p + 8, 4);
                out[i] = 0xFF000000u | a;
                out[i + 1] = 0xFF000000u | (a >> 24) | (b << 8);
                out[i + 2] = 0xFF000000u | (b >> 16) | (c << 16);
                out[i + 3] = 0xFF000000u | (c >> 8);
            }
            for (; i < w; ++i, p += step)
                out[i] = 0xFF000000u | bgr(p);
        }
        return;
    }
    default:
        for (int y = 0; y < r.height; ++y, out += stride)
            std::fill(out, out + w, 0xFF000000u);
        return;
    }
}
