#pragma once
// Small helpers shared by the bitmap reader's tests.
#include "BmpReader.h"
#include "BmpWriter.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bmptest {

using Bytes = std::vector<std::uint8_t>;

inline void putU16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    putU16(b, at, v);
    putU16(b, at + 2, v >> 16);
}

// A channel of `bits` bits as 8 bits, spelled out bit by bit: narrower channels repeat their pattern
// from the top, wider ones keep their top 8 bits.
inline std::uint32_t replicate(std::uint32_t v, int bits) {
    if (bits == 0)
        return 0;
    if (bits >= 8)
        return (v >> (bits - 8)) & 0xFF;
    std::uint32_t out = 0;
    for (int i = 0; i < 8; ++i)
        out = (out << 1) | ((v >> (bits - 1 - i % bits)) & 1);
    return out;
}

// What a read threw: "" when nothing, otherwise the class and the message.
inline std::string readOutcome(const Bytes& file, std::uint64_t limit = bmp::kMaxPixelBytes) {
    try {
        bmp::Read(file, limit);
        return "";
    } catch (const EReadError& e) {
        return "EReadError: " + e.Message();
    } catch (const EInvalidGraphic& e) {
        return "EInvalidGraphic: " + e.Message();
    }
}

inline const std::string kNotValid = "EInvalidGraphic: Bitmap image is not valid";
inline const std::string kReadError = "EReadError: Stream read error";

// Every pixel's RGB differs from expected(x, y) nowhere; reports the first few differences.
inline ::testing::AssertionResult samePixels(const PixelStore& s, int width, int height,
                                             const std::function<std::uint32_t(int, int)>& expected) {
    if (s.width() != width || s.height() != height)
        return ::testing::AssertionFailure()
               << "size " << s.width() << "x" << s.height() << ", expected " << width << "x" << height;
    int bad = 0;
    auto failure = ::testing::AssertionFailure();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (s.rgb(x, y) != expected(x, y) && bad++ < 5)
                failure << "(" << x << "," << y << "): 0x" << std::hex << s.rgb(x, y) << " expected 0x"
                        << expected(x, y) << std::dec << "; ";
    if (bad)
        return failure << bad << " pixels differ";
    return ::testing::AssertionSuccess();
}

} // namespace bmptest
