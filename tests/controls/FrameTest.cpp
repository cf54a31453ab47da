#include "Frame3ds.h"
#include "support/AppFixture.h"
#include "support/Pattern.h"
#include "support/Pictures.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

constexpr TColor kFill = 0x00402010; // the frame's Color where no picture is used
constexpr Rgb32 kFillRgb = 0xFF102040;
constexpr Rgb32 kScribble = 0xFF0B0B0B;

// Picture pixels that name their own position, so a pixel on the surface tells where it came from.
std::uint32_t tileColour(int x, int y) {
    return 0x400000u | (static_cast<std::uint32_t>(x) << 8) | static_cast<std::uint32_t>(y);
}
std::uint32_t otherColour(int x, int y) {
    return 0x800000u | (static_cast<std::uint32_t>(x) << 8) | static_cast<std::uint32_t>(y);
}

class FrameTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(536, 370);
        pattern = std::make_unique<Pattern>(form.get());
        pattern->SetBounds(0, 0, 240, 120); // beneath the frame where the tests place it
        frame = std::make_unique<TFrame>(form.get());
        frame->SetBounds(20, 10, 200, 100);
        frame->SetColor(kFill);
        frame->SetBorderStyle(Bsnone);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        frame.reset();
        pattern.reset();
        form.reset();
        AppFixture::TearDown();
    }
    // The surface as it is now, nothing painted first (frame coordinates).
    Rgb32 raw(int x, int y) {
        const TPixelBuffer b = form->Buffer();
        return b.Bits[static_cast<std::size_t>(frame->Top() + y) * b.Stride + frame->Left() + x] |
               0xFF000000u;
    }
    // Paints the frame's whole area again, as the window does when uncovered.
    void repaintArea() {
        frame->Invalidate();
        form->Window()->repaint();
    }
    void scribble() {
        const TPixelBuffer b = form->Buffer();
        for (int y = frame->Top(); y < frame->Top() + frame->Height(); ++y)
            for (int x = frame->Left(); x < frame->Left() + frame->Width(); ++x)
                b.Bits[static_cast<std::size_t>(y) * b.Stride + x] = kScribble;
    }
    QPoint onFrame(int x, int y) const { return {frame->Left() + x, frame->Top() + y}; }
    // One character per pixel of a row: H highlight, S shadow, . the Color fill.
    std::string row(int y, int width) {
        std::string s;
        for (int x = 0; x < width; ++x) {
            const Rgb32 p = raw(x, y);
            s += p == ColorToRGB(clBtnHighlight) ? 'H'
                 : p == ColorToRGB(clBtnShadow)  ? 'S'
                 : p == kFillRgb                 ? '.'
                                                 : '?';
        }
        return s;
    }

    std::unique_ptr<TForm> form;
    std::unique_ptr<Pattern> pattern;
    std::unique_ptr<TFrame> frame;
};

TEST_F(FrameTest, ValuesAfterConstruction) {
    form->Color = clRed;
    TFrame f(form.get());
    EXPECT_EQ(f.Width(), 60);
    EXPECT_EQ(f.Height(), 22);
    EXPECT_EQ(f.Font().Name, "Arial");
    EXPECT_FALSE(f.ParentFont());
    EXPECT_EQ(f.Alignment(), taCenter);
    EXPECT_EQ(f.Attach(), Atnone);
    EXPECT_EQ(f.BorderStyle(), bsRaised);
    EXPECT_EQ(f.Border(), 1);
    EXPECT_FALSE(f.Actived());
    EXPECT_TRUE(f.ActiveBitmap().Empty());
    EXPECT_TRUE(f.InActiveBitmap().Empty());
    EXPECT_TRUE(f.Caption().empty());
    // The colour follows the window's until it is set.
    EXPECT_EQ(f.Color(), clRed);
    form->Color = clYellow;
    EXPECT_EQ(f.Color(), clYellow);
    f.SetColor(kFill);
    form->Color = clBlack;
    EXPECT_EQ(f.Color(), kFill);
}

TEST_F(FrameTest, BackgroundRulesForEmptyPictures) {
    const TBitmap active = MakeBitmap(300, 200, tileColour), inactive = MakeBitmap(300, 200, otherColour);
    enum class Shows { Fill, Active, Inactive, Beneath };
    struct Case {
        bool activeSet, inactiveSet, actived;
        Shows shows;
    };
    const Case cases[] = {
        {false, true, false, Shows::Fill},    {false, true, true, Shows::Fill},
        {false, false, false, Shows::Fill},   {true, false, false, Shows::Beneath},
        {true, true, true, Shows::Active},    {true, false, true, Shows::Active},
        {true, true, false, Shows::Inactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.activeSet << c.inactiveSet << c.actived);
        frame->SetActiveBitmap(c.activeSet ? active : TBitmap());
        frame->SetInActiveBitmap(c.inactiveSet ? inactive : TBitmap());
        frame->SetActived(c.actived);
        repaintArea();
        for (auto [x, y] : {std::pair{0, 0}, {57, 33}, {199, 99}}) {
            const Rgb32 expected = c.shows == Shows::Fill     ? kFillRgb
                                   : c.shows == Shows::Active ? 0xFF000000u | tileColour(x, y)
                                   : c.shows == Shows::Inactive
                                       ? 0xFF000000u | otherColour(x, y)
                                       : patternAt(frame->Left() + x, frame->Top() + y);
            EXPECT_EQ(raw(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(FrameTest, PictureIsTiledWhenEitherSideIsShorterAndDrawnOnceUnscaledOtherwise) {
    struct Case {
        int w, h;
    };
    // The star field's size (6 across, 4 down), as large as the frame, larger, and wider but lower.
    for (const Case& c : {Case{99, 100}, Case{536, 370}, Case{600, 400}, Case{600, 50}, Case{50, 400}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        frame->SetBounds(0, 0, 536, 370);
        frame->SetActiveBitmap(MakeBitmap(c.w, c.h, tileColour));
        frame->SetActived(true);
        repaintArea();
        int wrong = 0;
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 536; ++x)
                wrong += raw(x, y) != (0xFF000000u | tileColour(x % c.w, y % c.h));
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(FrameTest, EdgesByAttachStyleAndBorder) {
    struct Case {
        Tattach attach;
        TBevelStyle style;
        int border, w, h;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {AtLeft, Bsnone, 3, 6, 4, {"......", "......", "......", "......"}},
        // Three nested rings, the highlight owning the top-left corner.
        {Atnone,
         bsRaised,
         3,
         10,
         8,
         {"HHHHHHHHHS", "HHHHHHHHSS", "HHHHHHHSSS", "HHH....SSS", "HHH....SSS", "HHSSSSSSSS", "HSSSSSSSSS",
          "SSSSSSSSSS"}},
        // One line 3 pixels wide, centred on the control's outermost pixels: 2 of them show.
        {AtLeft,
         bsRaised,
         3,
         10,
         6,
         {"HHHHHHHHSS", "HHHHHHHHSS", "........SS", "........SS", "SSSSSSSSSS", "SSSSSSSSSS"}},
        {AtLeft, bsRaised, 1, 6, 4, {"HHHHHS", ".....S", ".....S", "SSSSSS"}},
        {Atright, bsRaised, 1, 6, 4, {"HHHHH.", "H.....", "H.....", "SSSSSS"}},
        {Attop, bsRaised, 1, 6, 4, {".....S", "H....S", "H....S", "SSSSSS"}},
        {AtBottom, bsRaised, 1, 6, 4, {"HHHHHS", "H....S", "H....S", "H....."}},
    };
    auto swapped = [](std::string s) {
        for (char& ch : s)
            ch = ch == 'H' ? 'S' : ch == 'S' ? 'H' : ch;
        return s;
    };
    for (const Case& c : cases)
        for (TBevelStyle style : {c.style, c.style == bsRaised ? bsLowered : c.style}) {
            SCOPED_TRACE(testing::Message()
                         << "attach " << c.attach << " style " << style << " border " << c.border);
            frame->SetBounds(20, 10, c.w, c.h);
            frame->SetAttach(c.attach);
            frame->SetBorderStyle(style);
            frame->SetBorder(c.border);
            repaintArea();
            for (int y = 0; y < c.h; ++y) {
                const std::string& r = c.rows[static_cast<std::size_t>(y)];
                EXPECT_EQ(row(y, c.w), style == bsLowered ? swapped(r) : r) << "row " << y;
            }
        }
}

// The caption's ink: the bounding box of the pixels in the font's colour.
TRect ink(FrameTest& t, const std::function<Rgb32(int, int)>& at, int w, int h) {
    (void)t;
    TRect box{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) == ColorToRGB(clYellow))
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box;
}

TEST_F(FrameTest, CaptionBandIsCentredInTheControlAndAlignedInsideTheRings) {
    frame->SetBounds(20, 10, 120, 40);
    frame->SetFont({"Arial", 11, clYellow});
    frame->SetCaption("Wq");
    frame->SetBorder(3);
    frame->SetBorderStyle(bsRaised);
    auto captionInk = [&](Tattach attach, TAlignment alignment) {
        frame->SetAttach(attach);
        frame->SetAlignment(alignment);
        repaintArea();
        return ink(
            *this, [&](int x, int y) { return raw(x, y); }, 120, 40);
    };
    for (TAlignment a : {taLeftJustify, taRightJustify}) {
        SCOPED_TRACE(a);
        const TRect inRings = captionInk(Atnone, a), whole = captionInk(AtLeft, a);
        ASSERT_FALSE(inRings.IsEmpty());
        // Atnone aligns within the rectangle inside the three rings, AtLeft within the whole control.
        EXPECT_EQ(inRings.Left - whole.Left, a == taLeftJustify ? 3 : -3);
        EXPECT_EQ(inRings.Right - whole.Right, a == taLeftJustify ? 3 : -3);
        EXPECT_EQ(inRings.Top, whole.Top);
        EXPECT_EQ(inRings.Bottom, whole.Bottom);
    }
    const TRect centred = captionInk(AtLeft, taCenter);
    EXPECT_LE(std::abs((centred.Left + centred.Right) - 120), 3);
    EXPECT_LE(std::abs((centred.Top + centred.Bottom) - 40), 4);
}

TEST_F(FrameTest, CaptionShowsOnlyItsFirstLine) {
    frame->SetBounds(20, 10, 120, 60);
    frame->SetFont({"Arial", 11, clYellow});
    auto captionInk = [&](const AnsiString& caption) {
        frame->SetCaption(caption);
        repaintArea();
        return ink(
            *this, [&](int x, int y) { return raw(x, y); }, 120, 60);
    };
    const TRect first = captionInk("AB");
    for (const char* caption : {"AB\r\nCD", "AB\nCD\nEF"})
        EXPECT_EQ(captionInk(caption), first) << caption;
}

// Each write repaints at once, straight onto the surface, even with the value already there; only the
// inactive picture waits for the next repaint.
TEST_F(FrameTest, WritesRepaintAtOnceWithoutComparing) {
    const TBitmap picture = MakeBitmap(50, 50, tileColour);
    frame->SetActiveBitmap(picture);
    frame->SetActived(true);
    struct Write {
        const char* name;
        std::function<void(TFrame&)> write;
        bool repaints;
    };
    const Write writes[] = {
        {"Alignment", [](TFrame& f) { f.SetAlignment(f.Alignment()); }, true},
        {"Actived", [](TFrame& f) { f.SetActived(true); }, true},
        {"Attach", [](TFrame& f) { f.SetAttach(f.Attach()); }, true},
        {"BorderStyle", [](TFrame& f) { f.SetBorderStyle(f.BorderStyle()); }, true},
        {"Border 0", [](TFrame& f) { f.SetBorder(0); }, true},
        {"Border -5", [](TFrame& f) { f.SetBorder(-5); }, true},
        {"ActiveBitmap", [&](TFrame& f) { f.SetActiveBitmap(picture); }, true},
        {"InActiveBitmap", [&](TFrame& f) { f.SetInActiveBitmap(picture); }, false},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        scribble();
        w.write(*frame);
        EXPECT_EQ(raw(60, 70), w.repaints ? 0xFF000000u | tileColour(10, 20) : kScribble);
    }
    EXPECT_EQ(frame->Border(), 1);
    frame->SetBorder(4);
    EXPECT_EQ(frame->Border(), 4);
}

TEST_F(FrameTest, DirectRepaintKeepsTheControlsAboveTheFrame) {
    frame->SetActiveBitmap(MakeBitmap(50, 50, tileColour));
    frame->SetActived(true);
    Pattern above(form.get());
    above.SetBounds(60, 40, 30, 20);
    form->Window()->repaint();
    frame->SetAlignment(taCenter);
    EXPECT_EQ(raw(50, 35), patternAt(70, 45)); // beneath the control above
    EXPECT_EQ(raw(5, 5), 0xFF000000u | tileColour(5, 5));
}

TEST_F(FrameTest, InactivePictureWrittenWhileShownChangesTheScreenOnlyAtTheNextRepaint) {
    frame->SetActiveBitmap(MakeBitmap(50, 50, tileColour));
    TBitmap given = MakeBitmap(50, 50, tileColour);
    frame->SetInActiveBitmap(given);
    frame->SetActived(false);
    EXPECT_EQ(raw(3, 4), 0xFF000000u | tileColour(3, 4));
    given = MakeBitmap(50, 50, otherColour);
    frame->SetInActiveBitmap(given);
    given = TBitmap(); // the frame keeps its own copy
    EXPECT_EQ(raw(3, 4), 0xFF000000u | tileColour(3, 4));
    repaintArea();
    EXPECT_EQ(raw(3, 4), 0xFF000000u | otherColour(3, 4));
}

TEST_F(FrameTest, ClickActivatesAnInactiveFrameBeforeOnClickAndOnlyRunsOnClickOnAnActiveOne) {
    frame->SetActiveBitmap(MakeBitmap(50, 50, tileColour));
    frame->SetInActiveBitmap(MakeBitmap(50, 50, otherColour));
    frame->SetActived(false);
    std::vector<bool> activeInOnClick;
    std::vector<Rgb32> shownInOnClick;
    frame->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, frame.get());
        activeInOnClick.push_back(frame->Actived());
        shownInOnClick.push_back(raw(3, 4));
    };
    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, onFrame(3, 4));
    ASSERT_EQ(activeInOnClick.size(), 1u);
    EXPECT_TRUE(activeInOnClick[0]);
    EXPECT_EQ(shownInOnClick[0], 0xFF000000u | tileColour(3, 4)) << "repainted before OnClick";

    scribble();
    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, onFrame(3, 4));
    ASSERT_EQ(activeInOnClick.size(), 2u);
    EXPECT_EQ(shownInOnClick[1], kScribble) << "an active frame does not repaint";
    EXPECT_TRUE(reports.empty());
}

} // namespace
