#include "BgrRows.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VIM_BGR_AVX2 1
#include <immintrin.h>
// The C library's header spells C's _Bool, which GCC takes in C++ and clang does not.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#endif

void BgrRowsToRgb32(const BgrRows& r) {
    const std::uint8_t* row = r.first;
    std::uint32_t* out = r.out;
    for (int y = 0; y < r.rows; ++y, row += r.rowStride, out += r.outStride) {
        const std::uint8_t* p = row;
        std::size_t i = 0;
        // Twice as fast as byte by byte.
        for (; std::endian::native == std::endian::little && i + 4 <= r.width; i += 4, p += 12) {
            std::uint32_t a, b, c;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + 4, 4);
            std::memcpy(&c, p + 8, 4);
            out[i] = 0xFF000000u | a;
            out[i + 1] = 0xFF000000u | (a >> 24) | (b << 8);
            out[i + 2] = 0xFF000000u | (b >> 16) | (c << 16);
            out[i + 3] = 0xFF000000u | (c >> 8);
        }
        for (; i < r.width; ++i, p += 3)
            out[i] = 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
}

#if VIM_BGR_AVX2
namespace {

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

// The 24 bytes are spread over the two 128-bit lanes first. Each 32-byte load reads 8 bytes past the
// 24 it uses, so the loop stops while 11 pixels remain; the row's last 11 are then done by two blocks
// that overlap what went before, the second from a load that ends with the row. After the first block
// the stores start over at the first 32-byte boundary of the output, as a store across two cache lines
// costs twice.
__attribute__((target("avx2"))) void bgrRowsAvx2(const BgrRows& r) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
    const __m256i lastLanes = _mm256_setr_epi32(2, 3, 4, 5, 5, 6, 7, 7);
    const std::size_t w = r.width;
    const std::uint8_t* p = r.first;
    std::uint32_t* out = r.out;
    for (int y = 0; y < r.rows; ++y, p += r.rowStride, out += r.outStride) {
        bgrBlockAvx2(p, lanes, out);
        for (std::size_t i = 8 - ((reinterpret_cast<std::uintptr_t>(out) / 4) & 7); i + 11 <= w; i += 8)
            bgrBlockAvx2(p + i * 3, lanes, out + i);
        bgrBlockAvx2(p + (w - 11) * 3, lanes, out + w - 11);
        bgrBlockAvx2(p + w * 3 - 32, lastLanes, out + w - 8);
    }
}

} // namespace
#endif

bool BgrRowsToRgb32Avx2(const BgrRows& r) {
#if VIM_BGR_AVX2
    // The C library's reading of the processor, made as it loaded: the compiler's own check runs CPUID at
    // every start, which a virtual machine answers slowly.
    static const bool avx2 = CPU_FEATURE_ACTIVE(AVX2);
    if (!avx2 || r.width < kBgrAvx2MinWidth)
        return false;
    bgrRowsAvx2(r);
    return true;
#else
    (void)r;
    return false;
#endif
}
