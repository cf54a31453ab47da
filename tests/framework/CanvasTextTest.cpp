// DrawText's line breaks and tab stops, told apart by the pixels they leave.
#include "Canvas.h"
#include "Fonts.h"
#include "support/AppFixture.h"

#include <vector>

namespace {

class CanvasText : public AppFixture {
protected:
    static constexpr int kW = 300, kH = 20;
    struct Surface {
        std::vector<Rgb32> pixels = std::vector<Rgb32>(kW * kH, 0xFF000000u);
        TCanvas canvas{{pixels.data(), kW, kH, kW}, {0, 0}, {0, 0, kW, kH}};
        Surface() {
            canvas.Font = kFont;
            canvas.Brush.Style = TBrushStyle::bsClear;
        }
        void draw(const AnsiString& text, int left, unsigned flags) {
            TRect r{left, 0, kW, kH};
            canvas.DrawText(text, r, flags);
        }
    };
    static constexpr TFont kFont{"MS Sans Serif", 11, clYellow};
    static int tabStop() { return 8 * TextMetrics(kFont).averageCharWidth(); }
};

TEST_F(CanvasText, WithoutTheSingleLineFlagOnlyTheFirstLineIsDrawn) {
    Surface firstLine;
    firstLine.draw("AB", 0, DT_LEFT);
    for (const char* text : {"AB\r\nCD", "AB\nCD", "AB\rCD"}) {
        Surface s;
        s.draw(text, 0, DT_LEFT);
        EXPECT_EQ(s.pixels, firstLine.pixels) << text;
        Surface single;
        single.draw(text, 0, DT_LEFT | DT_SINGLELINE);
        EXPECT_NE(single.pixels, firstLine.pixels) << text << ": one line, drawn whole";
    }
}

// A tab moves the pen to the next stop, every eight average character widths from the line's start; the
// text after it is drawn there as if it began the line at that stop.
TEST_F(CanvasText, ExpandedTabsGoToStopsOfEightAverageCharacterWidths) {
    const int stop = tabStop();
    const QFontMetrics fm = TextMetrics(kFont);
    // Eight blanks would land elsewhere, so the test tells the two apart.
    ASSERT_NE(fm.horizontalAdvance(QString(8, ' ')), stop);
    const int wide = fm.horizontalAdvance("WWWWWWWWW");
    ASSERT_GT(wide, stop);
    ASSERT_LT(wide, 2 * stop);
    struct Piece {
        const char* text;
        int x;
    };
    struct Case {
        const char* text;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"\tB", {{"B", stop}}},
        {"A\tB", {{"A", 0}, {"B", stop}}},
        {"A\t\tB", {{"A", 0}, {"B", 2 * stop}}},
        {"WWWWWWWWW\tB", {{"WWWWWWWWW", 0}, {"B", 2 * stop}}},
        {"\t&B", {{"&B", stop}}},
    };
    for (int left : {0, 7})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << " from " << left);
            Surface s, expected;
            s.draw(c.text, left, DT_LEFT | DT_EXPANDTABS);
            for (const Piece& p : c.pieces)
                expected.draw(p.text, left + p.x, DT_LEFT);
            EXPECT_EQ(s.pixels, expected.pixels);
        }
    // Centring takes the expanded width.
    Surface centred, expected;
    centred.draw("A\tB", 0, DT_CENTER | DT_EXPANDTABS);
    const int x = (kW - (stop + fm.horizontalAdvance("B"))) / 2;
    expected.draw("A", x, DT_LEFT);
    expected.draw("B", x + stop, DT_LEFT);
    EXPECT_EQ(centred.pixels, expected.pixels);
}

// The brush fills the text's extent and nothing beside it; an "&" underlines the next character one pixel
// below the baseline, over its advance, in the text's colour. For a compiled size and one Qt draws.
TEST_F(CanvasText, TheBrushFillsTheExtentAndTheMarkUnderlinesItsCharacter) {
    constexpr Rgb32 kBackground = 0xFF000000u;
    for (int size : {11, 14}) {
        SCOPED_TRACE(size);
        const TFont font{"MS Sans Serif", size, clYellow};
        const QFontMetrics fm = TextMetrics(font);
        const int left = 5, advanceA = fm.horizontalAdvance("A");
        const int width = fm.horizontalAdvance("ABC");
        Surface plain, marked, filled;
        for (Surface* s : {&plain, &marked, &filled})
            s->canvas.Font = font;
        filled.canvas.Brush = TBrush{clRed, TBrushStyle::bsSolid};
        TRect r{left, 0, kW, kH};
        plain.canvas.DrawText("ABC", r, DT_LEFT);
        marked.canvas.DrawText("A&BC", r, DT_LEFT);
        filled.canvas.DrawText("ABC", r, DT_LEFT | DT_NOPREFIX);
        const Rgb32 ink = ColorToRGB(clYellow), brush = ColorToRGB(clRed);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kW + x;
                const bool underline = y == fm.ascent() + 1 && x >= left + advanceA &&
                                       x < left + advanceA + fm.horizontalAdvance("B");
                EXPECT_EQ(marked.pixels[i], underline ? ink : plain.pixels[i]) << x << ", " << y;
                const bool inExtent = x >= left && x < left + width && y < fm.height();
                EXPECT_EQ(filled.pixels[i], plain.pixels[i] == ink ? ink
                                            : inExtent             ? brush
                                                                   : kBackground)
                    << x << ", " << y;
            }
    }
}

} // namespace
