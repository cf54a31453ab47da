// The picture box painted through a form: the picture unscaled at the top-left corner, clipped to the
// box, what lies beneath wherever the picture does not reach, a repaint on every change and none for a
// change announced while painting.
#include "Image.h"
#include "Assets.h"
#include "Bitmap.h"
#include "Exceptions.h"
#include "support/AppFixture.h"
#include "support/Pattern.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"

namespace {

// A graphic that counts its drawings; the first one may make it grow and announce the change, as a
// picture decoded on its first drawing does.
class CountingGraphic : public TGraphic {
public:
    void LoadFromStream(std::span<const std::uint8_t>) override {}
    int Width() const override { return size; }
    int Height() const override { return size; }
    void Draw(TCanvas& canvas, const TRect& rect) override {
        ++draws;
        drawnInto = rect;
        if (growOnFirstDraw && draws == 1) {
            size = growOnFirstDraw;
            Changed();
        }
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x)
                canvas.SetPixel(x, y, 0xFF0000FFu);
    }
    void Announce() { Changed(); }

    int size = 0;
    int growOnFirstDraw = 0;
    int draws = 0;
    TRect drawnInto;
};

class ImageTest : public AppFixture {
protected:
    static constexpr int kLeft = 408, kTop = 32, kSide = 121;

    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(560, 200);
        pattern = std::make_unique<Pattern>(form.get());
        pattern->SetBounds(0, 0, 560, 200);
        image = std::make_unique<TImage>(form.get());
        image->SetBounds(kLeft, kTop, kSide, kSide);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        image.reset();
        pattern.reset();
        form.reset();
        AppFixture::TearDown();
    }

    // Paints what is invalid, then compares every pixel of the box, and a ring of one pixel around it,
    // with the picture where it reaches and the pattern elsewhere.
    ::testing::AssertionResult showsPictureOverPattern() {
        form->Window()->repaint();
        const QImage& shown = onScreen(*form);
        const auto* bitmap = dynamic_cast<const TBitmap*>(image->Picture().Graphic());
        const int w = image->Picture().Width(), h = image->Picture().Height();
        int bad = 0;
        auto failure = ::testing::AssertionFailure();
        for (int y = -1; y <= kSide; ++y)
            for (int x = -1; x <= kSide; ++x) {
                const bool covered = x >= 0 && y >= 0 && x < std::min(w, kSide) && y < std::min(h, kSide);
                const Rgb32 want =
                    covered ? 0xFF000000u | bitmap->Pixels().rgb(x, y) : patternAt(kLeft + x, kTop + y);
                const Rgb32 got = shown.pixel(kLeft + x, kTop + y);
                if (got != want && bad++ < 5)
                    failure << "(" << x << "," << y << "): 0x" << std::hex << got << " expected 0x" << want
                            << std::dec << "; ";
            }
        if (bad)
            return failure << bad << " pixels differ";
        return ::testing::AssertionSuccess();
    }
    // Paints the box the way its invalidation does: alone, whatever is kept of the window's pixels.
    void repaintBox() {
        image->Invalidate();
        form->Window()->repaint(kLeft, kTop, kSide, kSide);
    }

    ScratchFolder dir;
    std::unique_ptr<TForm> form;
    std::unique_ptr<Pattern> pattern;
    std::unique_ptr<TImage> image;
};

// Pictures larger, smaller and of the box's size in turn; each leaves nothing of the one before, and a
// failed load leaves the screen as it was.
TEST_F(ImageTest, DrawsUnscaledAtTheTopLeftClippedToTheBox) {
    const struct {
        int w, h;
        bool opaque;
    } cases[] = {{200, 150, true},  {100, 100, false}, {121, 121, true}, {121, 120, false},
                 {120, 200, false}, {0, 0, false},     {1, 1, false}};
    std::uint32_t seed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        seed += 17;
        ScratchFolder::Write("Images/001.bmp",
                             c.w ? BitmapFile(c.w, c.h, [&](int x, int y) { return Gradient(x, y, seed); })
                                 : std::vector<std::uint8_t>{});
        image->Picture().LoadFromFile("Images\\001.bmp");
        EXPECT_EQ(image->Opaque(), c.opaque);
        EXPECT_TRUE(showsPictureOverPattern());
        EXPECT_THROW(image->Picture().LoadFromFile("Images\\002.bmp"), EFOpenError);
        EXPECT_TRUE(showsPictureOverPattern());
    }
}

// A picture that sets every pixel of the box hides what lies beneath: a repaint of the box paints the
// box alone. One that falls short, or a graphic that may stop drawing part-way, lets it be painted.
TEST_F(ImageTest, APictureThatFillsTheBoxRepaintsTheBoxAlone) {
    const struct {
        int w, h;
        bool beneathPainted;
    } cases[] = {{121, 121, false}, {200, 150, false}, {121, 120, true}, {120, 121, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        ScratchFolder::Write("Images/001.bmp",
                             BitmapFile(c.w, c.h, [](int x, int y) { return Gradient(x, y, 5); }));
        image->Picture().LoadFromFile("Images\\001.bmp");
        form->Window()->repaint();
        pattern->paints = 0;
        repaintBox();
        EXPECT_EQ(pattern->paints > 0, c.beneathPainted);
        EXPECT_TRUE(showsPictureOverPattern());
    }
    auto owned = std::make_unique<CountingGraphic>();
    owned->size = 121;
    image->Picture().SetGraphic(std::move(owned));
    form->Window()->repaint();
    pattern->paints = 0;
    repaintBox();
    EXPECT_GT(pattern->paints, 0) << "a graphic that does not promise every pixel";
}

TEST_F(ImageTest, InitialPictureLeavesTheBottomRow) {
    image->Picture().LoadStored(InitialPictureStored());
    EXPECT_EQ(image->Picture().Height(), 120);
    EXPECT_FALSE(image->Opaque());
    EXPECT_TRUE(showsPictureOverPattern());
    EXPECT_EQ(pixel(*form, kLeft + 60, kTop + 120), patternAt(kLeft + 60, kTop + 120));
}

// The box asks its graphic to draw even when it has no size yet; without a graphic it draws nothing.
TEST_F(ImageTest, AlwaysAsksTheGraphicToDraw) {
    EXPECT_TRUE(showsPictureOverPattern());
    auto owned = std::make_unique<CountingGraphic>();
    CountingGraphic* g = owned.get();
    image->Picture().SetGraphic(std::move(owned));
    form->Window()->repaint();
    EXPECT_EQ(g->draws, 1);
    EXPECT_EQ(g->drawnInto, (TRect{0, 0, 0, 0}));
    EXPECT_EQ(pixel(*form, kLeft, kTop), patternAt(kLeft, kTop));
}

// A change announced while painting (a graphic that learns its size on its first drawing) updates the
// opaque flag but asks for no second repaint; one announced afterwards does.
TEST_F(ImageTest, ChangeWhilePaintingAsksForNoRepaint) {
    // With pixels of its own, a full repaint of the window paints only what was asked for.
    form->Buffer();
    auto owned = std::make_unique<CountingGraphic>();
    CountingGraphic* g = owned.get();
    g->growOnFirstDraw = 121;
    image->Picture().SetGraphic(std::move(owned));
    EXPECT_FALSE(image->Opaque());
    form->Window()->repaint();
    EXPECT_EQ(g->draws, 1);
    EXPECT_TRUE(image->Opaque());
    processEvents();
    form->Window()->repaint();
    EXPECT_EQ(g->draws, 1);
    g->Announce();
    form->Window()->repaint();
    EXPECT_EQ(g->draws, 2);
    EXPECT_EQ(g->drawnInto, (TRect{0, 0, 121, 121}));
    EXPECT_EQ(pixel(*form, kLeft + 120, kTop + 120), 0xFF0000FFu);
}

} // namespace
