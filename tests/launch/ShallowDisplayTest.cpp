// What start-up says of a display too shallow for the windows: the line, and the box's words in Russian
// agreeing with the number, or in plain ASCII.
#include "ShallowDisplay.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ShallowDisplay, SaysTheDepthInEachText) {
    // The depth as the line says it, and as the box says it in Russian.
    struct Case {
        int depth;
        const char* english;
        std::string russian;
    } cases[] = {
        {8, "8 bits", cp1251::toUtf8(cp(u8"8 бит"))},
        {4, "4 bits", cp1251::toUtf8(cp(u8"4 бита"))},
        {1, "1 bit", cp1251::toUtf8(cp(u8"1 бит"))},
        {12, "12 bits", cp1251::toUtf8(cp(u8"12 бит"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShallowDisplayLine(c.depth, 15),
                  std::string("vimarel: cannot show the windows on this display: its colour depth is ") +
                      c.english + ", and they need at least 15 (16 or 24)");
        const auto russian = ShallowDisplayNotice(c.depth, 15);
        ASSERT_EQ(russian.size(), 4u);
        EXPECT_EQ(cp1251::toUtf8(russian[0]), cp1251::toUtf8(cp(u8"Глубина цвета этого экрана — ")) +
                                                  c.russian + cp1251::toUtf8(cp(u8": окна программы")));
        EXPECT_EQ(cp1251::toUtf8(russian[1]),
                  cp1251::toUtf8(cp(u8"были бы на нём чёрными. Нужно не меньше 15 бит.")));
        const auto ascii = ShallowDisplayAsciiNotice(c.depth, 15);
        ASSERT_EQ(ascii.size(), russian.size()) << c.depth;
        EXPECT_NE(ascii[0].find(std::to_string(c.depth)), std::string::npos) << ascii[0];
        for (const AnsiString& line : ascii)
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch > 0x1F && ch < 0x7F; }))
                << line;
    }
}

} // namespace
