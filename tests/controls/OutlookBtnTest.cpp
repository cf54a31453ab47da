#include "OutlookBtn.h"
#include "Edit.h"
#include "Exceptions.h"
#include "ListBox.h"
#include "support/AppFixture.h"
#include "support/Ink.h"
#include "support/Pattern.h"
#include "support/Pictures.h"

#include <QTest>

namespace {

class OutlookBtnTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(200, 100);
        pattern = std::make_unique<Pattern>(form.get());
        pattern->SetBounds(0, 0, 200, 100);
        button = std::make_unique<TOutlookBtn>(form.get());
        button->SetStyle(bsMSOffice);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        button.reset();
        pattern.reset();
        form.reset();
        AppFixture::TearDown();
    }
    Rgb32 at(int x, int y) { return pixel(*form, button->Left() + x, button->Top() + y); }
    QPoint onButton(int x, int y) const { return {button->Left() + x, button->Top() + y}; }

    std::unique_ptr<TForm> form;
    std::unique_ptr<Pattern> pattern;
    std::unique_ptr<TOutlookBtn> button;
};

TEST_F(OutlookBtnTest, ValuesAfterConstruction) {
    TOutlookBtn b(form.get());
    EXPECT_EQ(b.Width(), 30);
    EXPECT_EQ(b.Height(), 30);
    EXPECT_EQ(b.Style(), bsNormal);
    EXPECT_FALSE(b.Checked());
    EXPECT_TRUE(b.Caption().empty());
    EXPECT_TRUE(b.Bitmap().Empty());
    EXPECT_FALSE(b.Hot());
    EXPECT_FALSE(b.Pressed());
    EXPECT_TRUE(b.ParentFont());
}

// The buttons of the four windows: button size, picture size, where the picture lands.
struct Placement {
    int w, h, bw, bh, x, y;
};

TEST_F(OutlookBtnTest, PictureLandsCentredWithTruncatingDivisionAndMovesWhenPressed) {
    const Placement cases[] = {{121, 30, 113, 28, 4, 1}, {81, 30, 76, 29, 2, 0},   {89, 30, 84, 23, 2, 3},
                               {121, 30, 118, 28, 1, 1}, {65, 30, 66, 28, 0, 1},   {65, 30, 64, 26, 0, 2},
                               {89, 25, 84, 23, 2, 1},   {122, 30, 118, 28, 2, 1}, {113, 30, 113, 28, 0, 1},
                               {120, 30, 118, 28, 1, 1}};
    constexpr Rgb32 marker = 0xFFFFEE00;
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " with " << c.bw << "x" << c.bh);
        button->SetBounds(40, 30, c.w, c.h);
        // Only the top-left pixel is opaque; the black bottom-left pixel makes black transparent.
        button->SetBitmap(
            MakeBitmap(c.bw, c.bh, [](int x, int y) { return x == 0 && y == 0 ? 0xFFEE00u : 0u; }));
        EXPECT_EQ(at(c.x, c.y), marker);
        EXPECT_EQ(button->BitmapRect(), (TRect{c.x, c.y, c.x + c.bw, c.y + c.bh}));
        QTest::mousePress(handle(*form), Qt::LeftButton, {}, onButton(c.w / 2, c.h / 2));
        EXPECT_TRUE(button->Pressed());
        EXPECT_EQ(at(c.x + 1, c.y + 1), marker);
        if (c.x > 0 && c.y > 0) { // off the sunken edge
            EXPECT_EQ(at(c.x, c.y), patternAt(40 + c.x, 30 + c.y));
        }
        QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, onButton(c.w / 2, c.h / 2));
        QTest::mouseMove(handle(*form), QPoint(1, 1)); // idle again: no edge over the picture
        processEvents();
    }
}

TEST_F(OutlookBtnTest, ExactlyTheBlackPixelsLetWhatLiesBeneathThrough) {
    button->SetBounds(20, 20, 121, 30);
    // Black where (x * 7 + y * 3) % 5 == 0 and in the bottom-left corner; colours elsewhere.
    auto colour = [](int x, int y) -> std::uint32_t {
        if ((x * 7 + y * 3) % 5 == 0 || (x == 0 && y == 27))
            return 0;
        return 0x010203u * static_cast<std::uint32_t>(1 + (x + y) % 80);
    };
    button->SetBitmap(MakeBitmap(113, 28, colour));
    form->Window()->repaint();
    int through = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 113; ++x) {
            const std::uint32_t c = colour(x, y);
            const Rgb32 expected = c == 0 ? patternAt(20 + 4 + x, 20 + 1 + y) : (0xFF000000u | c);
            ASSERT_EQ(at(4 + x, 1 + y), expected) << x << "," << y;
            through += c == 0;
        }
    EXPECT_GT(through, 500);
}

TEST_F(OutlookBtnTest, LastColumnOfAWiderPictureIsCutByTheButton) {
    button->SetBounds(10, 10, 65, 30);
    button->SetBitmap(MakeBitmap(66, 28, [](int x, int y) { return x == 65 && y < 27 ? 0xFF0000u : 0u; }));
    // Column 65 of the picture would land on the button's column 65, just outside it: nothing is drawn.
    EXPECT_EQ(pixel(*form, 10 + 65, 10 + 5), patternAt(75, 15));
}

enum class Look { None, Raised, Sunken };

Look edge(OutlookBtnTest& t, std::function<Rgb32(int, int)> at, int w, int h) {
    (void)t;
    const Rgb32 hi = ColorToRGB(clBtnHighlight), sh = ColorToRGB(clBtnShadow);
    const Rgb32 tl = at(0, 0), br = at(w - 1, h - 1), tr = at(w - 1, 0), bl = at(0, h - 1);
    if (tl == hi && tr == sh && bl == sh && br == sh)
        return Look::Raised;
    if (tl == sh && tr == hi && bl == hi && br == hi)
        return Look::Sunken;
    return Look::None;
}

TEST_F(OutlookBtnTest, EdgesOfIdleHotAndPressedButtons) {
    button->SetBounds(50, 40, 60, 30);
    auto look = [&] {
        return edge(
            *this, [&](int x, int y) { return at(x, y); }, 60, 30);
    };
    struct Case {
        BStyle style;
        Look idle, hot, pressed;
    };
    for (const Case& c : {Case{bsMSOffice, Look::None, Look::Raised, Look::Sunken},
                          Case{bsNormal, Look::Raised, Look::Raised, Look::Sunken},
                          Case{bsNone, Look::None, Look::None, Look::None}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        button->SetStyle(c.style);
        QTest::mouseMove(handle(*form), QPoint(5, 95));
        processEvents();
        EXPECT_EQ(look(), c.idle);
        QTest::mouseMove(handle(*form), onButton(10, 10));
        processEvents();
        EXPECT_EQ(look(), c.hot);
        QTest::mousePress(handle(*form), Qt::LeftButton, {}, onButton(10, 10));
        EXPECT_EQ(look(), c.pressed);
        QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, onButton(10, 10));
        EXPECT_EQ(look(), c.hot);
    }
}

TEST_F(OutlookBtnTest, ClicksOnlyWhenReleasedOnTheButtonAndOncePerDoubleClick) {
    button->SetBounds(50, 40, 60, 30);
    int clicks = 0;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button.get());
        EXPECT_TRUE(button->Pressed()); // the handler runs before pressed is cleared
        ++clicks;
    };
    QWindow* w = handle(*form);

    QTest::mouseClick(w, Qt::LeftButton, {}, onButton(20, 15));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->Hot());

    // Press, drag off, release: no click, and the idle look afterwards.
    QTest::mousePress(w, Qt::LeftButton, {}, onButton(20, 15));
    QTest::mouseMove(w, QPoint(5, 5));
    EXPECT_TRUE(button->Pressed());
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
    processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Pressed());
    EXPECT_FALSE(button->Hot());
    EXPECT_EQ(edge(
                  *this, [&](int x, int y) { return at(x, y); }, 60, 30),
              Look::None);

    // The second press of a double click is not a press.
    QTest::mouseDClick(w, Qt::LeftButton, {}, onButton(20, 15));
    processEvents();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->Pressed());
}

// Released off the button, it is drawn up again in every style, also where leaving it repaints nothing.
TEST_F(OutlookBtnTest, ReleasedOffTheButtonItIsDrawnUpAgain) {
    button->SetBounds(50, 40, 60, 30);
    QWindow* w = handle(*form);
    struct Case {
        BStyle style;
        Look idle;
    };
    for (const Case& c :
         {Case{bsNormal, Look::Raised}, Case{bsMSOffice, Look::None}, Case{bsOutlook, Look::None}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        button->SetStyle(c.style);
        processEvents();
        QTest::mousePress(w, Qt::LeftButton, {}, onButton(20, 15));
        QTest::mouseMove(w, QPoint(5, 5));
        processEvents();
        ASSERT_EQ(edge(
                      *this, [&](int x, int y) { return at(x, y); }, 60, 30),
                  Look::Sunken);
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
        processEvents();
        EXPECT_EQ(edge(
                      *this, [&](int x, int y) { return at(x, y); }, 60, 30),
                  c.idle);
    }
}

// A jump in one motion leaves no move over the form itself between the button and the child window.
TEST_F(OutlookBtnTest, JumpingStraightIntoAnotherWindowLeavesTheButton) {
    button->SetBounds(10, 10, 60, 30);
    TListBox list(form.get());
    list.SetBounds(100, 10, 80, 40);
    list.SetItems({"one", "two"});
    TEdit edit(form.get());
    edit.SetBounds(100, 60, 80, 21);
    TForm other;
    other.SetClientSize(50, 50);
    other.Show();
    processEvents();
    QWindow* w = handle(*form);
    const struct {
        const char* what;
        QWindow* window;
        QPoint at;
    } jumps[] = {{"list", w, {140, 30}}, {"edit", w, {140, 70}}, {"other form", handle(other), {25, 25}}};
    for (const auto& jump : jumps) {
        QTest::mouseMove(w, onButton(20, 15));
        ASSERT_TRUE(button->Hot()) << jump.what;
        QTest::mouseMove(jump.window, jump.at);
        processEvents();
        EXPECT_FALSE(button->Hot()) << jump.what;
        EXPECT_EQ(edge(
                      *this, [&](int x, int y) { return at(x, y); }, 60, 30),
                  Look::None)
            << jump.what;
    }
}

TEST_F(OutlookBtnTest, PropertyWritesRepaintOnlyOnChangeButBitmapAlways) {
    // With pixels of its own, a full repaint of the window paints only what was asked for.
    form->Buffer();
    button->SetBounds(50, 40, 60, 30);
    button->SetBitmap(MakeBitmap(20, 20, [](int, int) { return 0x00FF00u; }));
    form->Window()->repaint();
    // A write that schedules a repaint makes the next paint draw the button again; overwrite the surface
    // to see whether it does.
    auto repaintsAfter = [&](const std::function<void()>& write) {
        TCanvas& c = pattern->Canvas();
        c.SetPixel(button->Left() + 30, button->Top() + 15, 0xFF0000FF);
        write();
        processEvents();
        form->Window()->repaint();
        return pixel(*form, button->Left() + 30, button->Top() + 15) != 0xFF0000FF;
    };
    EXPECT_FALSE(repaintsAfter([&] { button->SetStyle(bsMSOffice); }));
    EXPECT_FALSE(repaintsAfter([&] { button->SetChecked(false); }));
    EXPECT_FALSE(repaintsAfter([&] { button->SetCaption(""); }));
    EXPECT_TRUE(repaintsAfter([&] { button->SetBitmap(button->Bitmap()); }));
    EXPECT_TRUE(repaintsAfter([&] { button->SetStyle(bsNormal); }));
    EXPECT_TRUE(repaintsAfter([&] { button->SetChecked(true); }));
}

TEST_F(OutlookBtnTest, CaptionGoesThreePixelsBelowThePicture) {
    button->SetBounds(10, 10, 60, 40);
    button->SetBitmap(MakeBitmap(16, 16, [](int, int) { return 0x00FF00u; }));
    TFont font = button->Font();
    font.Color = clYellow;
    button->SetFont(font);
    button->SetCaption("Ab");
    form->Window()->repaint();
    const int th = button->Canvas().TextHeight("W");
    const int y = (40 - 16 - th) / 2;
    EXPECT_EQ(button->BitmapRect(), (TRect{22, y, 38, y + 16}));

    // Where the same text's ink lies in a line drawn at the top of a plain canvas.
    const auto yellow = [](Rgb32 p) { return (p | 0xFF000000u) == ColorToRGB(clYellow); };
    std::vector<Rgb32> plain(60 * 40, 0xFF000000u);
    TCanvas c({plain.data(), 60, 40, 60}, {0, 0}, {0, 0, 60, 40});
    c.Font = button->Font();
    c.Brush.Style = TBrushStyle::bsClear;
    TRect line{0, 0, 60, th};
    c.DrawText("Ab", line, DT_CENTER);
    const TRect expected = InkBox({0, 0, 60, 40}, [&](int px, int py) {
        return yellow(plain[static_cast<std::size_t>(py) * 60 + px]);
    });
    ASSERT_FALSE(expected.IsEmpty());
    const TRect caption = InkBox({0, 0, 60, 40}, [&](int px, int py) { return yellow(at(px, py)); });
    const int below = y + 16 + 3;
    EXPECT_EQ(caption, (TRect{expected.Left, expected.Top + below, expected.Right, expected.Bottom + below}));
}

TEST_F(OutlookBtnTest, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
    button->SetBounds(50, 40, 60, 30);
    button->OnClick = [](TObject*) { throw EFOpenError("Cannot open file Images\\001.bmp"); };
    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, onButton(5, 5));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Cannot open file Images\\001.bmp.");
    EXPECT_EQ(captions[0], "Ostrel's Vimarel");
    button->OnClick = [](TObject*) { throw EListError("List index out of bounds (151)"); };
    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, onButton(5, 5));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], "List index out of bounds (151)");
    EXPECT_FALSE(button->Pressed());
}

} // namespace
