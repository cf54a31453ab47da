// A label takes the size of its caption in its font, whatever other labels measured before it.
#include "Label.h"
#include "support/AppFixture.h"

#include <vector>

namespace {

class LabelSize : public AppFixture {
protected:
    // The caption measured afresh on a canvas of its own.
    static TSize direct(const TFont& font, const AnsiString& caption) {
        std::vector<Rgb32> pixels(4);
        TCanvas canvas({pixels.data(), 2, 2, 2}, {0, 0}, {0, 0, 2, 2});
        canvas.Font = font;
        return canvas.TextExtent(caption);
    }
    static TSize sizeOf(const TLabel& label) { return {label.Width(), label.Height()}; }
};

TEST_F(LabelSize, EveryLabelHasItsCaptionsSizeInItsFont) {
    TForm form;
    const TFont small{"MS Sans Serif", 11, clYellow};
    TFont large = small;
    large.Height = 15;
    TFont bold = large;
    bold.Bold = true;
    TFont other = large;
    other.Color = clWhite;
    struct Case {
        TFont font;
        AnsiString caption;
    };
    // The same captions again in another height, weight and colour, and other captions in the same fonts.
    const std::vector<Case> cases{{small, "Wide caption"},
                                  {large, "Wide caption"},
                                  {bold, "Wide caption"},
                                  {other, "Wide caption"},
                                  {small, "i"},
                                  {large, "Wide caption"},
                                  {small, "Wide caption"},
                                  {large, "i"},
                                  {small, ""}};
    for (const Case& c : cases) {
        TLabel label(&form);
        label.SetFont(c.font);
        label.SetCaption(c.caption);
        EXPECT_EQ(sizeOf(label), direct(c.font, c.caption))
            << c.caption << " at " << c.font.Height << (c.font.Bold ? " bold" : "");
    }
    EXPECT_LT(direct(small, "Wide caption").cx, direct(large, "Wide caption").cx);
    EXPECT_LT(direct(small, "Wide caption").cy, direct(large, "Wide caption").cy);
    EXPECT_LT(direct(large, "i").cx, direct(large, "Wide caption").cx);
}

TEST_F(LabelSize, ANewCaptionResizesTheLabel) {
    TForm form;
    TLabel label(&form);
    label.SetBounds(7, 9, 0, 0);
    label.SetCaption("Wide caption");
    const TSize wide = sizeOf(label);
    label.SetCaption("i");
    EXPECT_EQ(sizeOf(label), direct(label.Font(), "i"));
    EXPECT_LT(label.Width(), wide.cx);
    label.SetCaption("Wide caption");
    EXPECT_EQ(sizeOf(label), wide);
    EXPECT_EQ(label.Left(), 7);
    EXPECT_EQ(label.Top(), 9);
}

// A window never shown measures its labels only when their bounds are read; they come out the same as on
// a shown window, and bounds the program sets after the caption stay.
TEST_F(LabelSize, MeasuredAlikeOnAWindowShownOrNotAndLaterBoundsStay) {
    TForm hidden;
    TForm shown;
    shown.SetClientSize(200, 100);
    shown.Show();
    processEvents();
    for (TForm* form : {&hidden, &shown}) {
        TLabel label(form);
        label.SetBounds(7, 9, 0, 0);
        label.SetCaption("Wide caption");
        EXPECT_EQ(sizeOf(label), direct(label.Font(), "Wide caption")) << form->ShownOnce();
        EXPECT_EQ(label.Left(), 7);
        TLabel fixed(form);
        fixed.SetCaption("Wide caption");
        fixed.SetBounds(1, 2, 3, 4);
        EXPECT_TRUE(fixed.BoundsRect() == Bounds(1, 2, 3, 4)) << form->ShownOnce();
    }
}

} // namespace
