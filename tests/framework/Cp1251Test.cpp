#include "Cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, EveryAssignedByteSurvivesTheRoundTrip) {
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = cp1251::toUtf8(one);
        if (b == 0x98) { // the one unassigned byte
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");
            continue;
        }
        EXPECT_EQ(cp1251::fromUtf8(utf8), one) << b;
    }
    EXPECT_EQ(cp1251::fromUtf8(reinterpret_cast<const char*>(u8"Ёж и ёлка")), AnsiString(cp(u8"Ёж и ёлка")));
}

TEST(Cp1251, MalformedOrForeignInputIsRefused) {
    const char* const bad[] = {
        "\xC0\x89",         // an over-long tab
        "\xE0\x80\xAE",     // an over-long dot
        "\xF0\x80\x80\xAE", // and in four bytes
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xD0",     // cut short
        "\x80",     // a lone continuation byte
        "\xCE\xA9", // a Greek omega, which the code page lacks
    };
    for (const char* s : bad)
        EXPECT_FALSE(cp1251::fromUtf8(s).has_value()) << testing::PrintToString(s);
}

} // namespace
