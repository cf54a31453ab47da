// Both 24-bit conversions on every machine, whichever the drawing would choose: the vector one where
// the processor has it.
#include "BgrRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Kernel {
    const char* name;
    std::function<bool(const BgrRows&)> convert; // false: not available here
};

const Kernel kKernels[] = {
    {"portable",
     [](const BgrRows& r) {
         BgrRowsToRgb32(r);
         return true;
     }},
    {"AVX2", BgrRowsToRgb32Avx2},
};

bool HasAvx2() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

constexpr std::uint32_t kUntouched = 0x12345678u;

// Rows of width pixels, rowStride bytes apart, the last ending with the buffer so that a read past it
// shows under the address sanitizer; the output starts outShift pixels into its buffer, with room
// after each row that must stay untouched.
void Check(const Kernel& k, std::size_t width, std::size_t padding, std::size_t outShift, int rows) {
    const std::size_t rowStride = width * 3 + padding;
    const std::size_t sourceSize = rows ? rowStride * static_cast<std::size_t>(rows - 1) + width * 3 : 0;
    std::vector<std::uint8_t> source(sourceSize);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint8_t>(i * 151 + 7 + i / 256);
    const std::size_t outStride = width + 3;
    std::vector<std::uint32_t> out(outShift + outStride * static_cast<std::size_t>(rows), kUntouched);
    const BgrRows r{source.data(), rowStride, rows, width, out.data() + outShift, outStride};
    if (!k.convert(r)) {
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint32_t v) { return v == kUntouched; }))
            << k.name << " refused the rows but wrote into them";
        return;
    }
    const std::string where = std::string(k.name) + ", width " + std::to_string(width) + ", padding " +
                              std::to_string(padding) + ", output shifted by " + std::to_string(outShift);
    for (std::size_t i = 0; i < outShift; ++i)
        ASSERT_EQ(out[i], kUntouched) << where << ": before the first row";
    for (int y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < outStride; ++x) {
            const std::uint32_t got = out[outShift + static_cast<std::size_t>(y) * outStride + x];
            if (x >= width) {
                ASSERT_EQ(got, kUntouched) << where << ": past row " << y;
                continue;
            }
            const std::uint8_t* p = source.data() + static_cast<std::size_t>(y) * rowStride + x * 3;
            const std::uint32_t want =
                0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
            ASSERT_EQ(got, want) << where << ": pixel " << x << "," << y;
        }
}

} // namespace

TEST(BgrRows, EveryConversionMatchesThePixelsByteByByte) {
    for (const Kernel& k : kKernels)
        for (std::size_t width = 0; width <= 40; ++width)
            for (std::size_t padding : {0, 1, 3})
                for (std::size_t outShift : {0, 1, 5})
                    Check(k, width, padding, outShift, 3);
    // The picture box's rows, and rows long enough for the aligned middle part.
    for (const Kernel& k : kKernels)
        for (std::size_t width : {121, 200, 333})
            for (std::size_t outShift : {0, 3, 7})
                Check(k, width, width % 4, outShift, 4);
}

TEST(BgrRows, VectorConversionTakesRowsFromItsWidthOnWhereTheProcessorHasIt) {
    std::vector<std::uint8_t> source(64 * 3);
    std::vector<std::uint32_t> out(64);
    const bool avx2 = HasAvx2();
    for (std::size_t width : {kBgrAvx2MinWidth - 1, kBgrAvx2MinWidth, std::size_t{64}})
        EXPECT_EQ(BgrRowsToRgb32Avx2({source.data(), width * 3, 1, width, out.data(), width}),
                  avx2 && width >= kBgrAvx2MinWidth)
            << "width " << width;
    if (!avx2)
        GTEST_SKIP() << "this processor has no AVX2: only the portable conversion was checked";
}
