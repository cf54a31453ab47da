// A JPEG in the picture box: read and header-parsed when loaded by name, decoded when the box paints;
// a fatal error at that paint is reported once, after it, and the box is not decoded again.
#include "Image.h"
#include "JpegImage.h"

#include "jpeg/JpegFixtures.h"
#include "support/AppFixture.h"
#include "support/ScratchFolder.h"

using namespace jpegfx;

namespace {

// A window with a 121 x 121 picture box at the species window's place, over a uniform background,
// in a scratch working directory with a folder Images.
class JpegPictureBox : public AppFixture {
protected:
    static constexpr int kLeft = 408, kTop = 32, kSize = 121;

    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(560, 200);
        form->Color = kBackground;
        image = std::make_unique<TImage>(form.get());
        image->SetBounds(kLeft, kTop, kSize, kSize);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        image.reset();
        form.reset();
        AppFixture::TearDown();
    }
    // What the row's first assignment does; a failure is reported as the window's handler would.
    void load(const char* name) {
        app->Dispatch([&] { image->Picture().LoadFromFile(AnsiString("Images\\") + name); });
    }
    // The load, then the repaint that it asked for.
    void select(const char* name) {
        load(name);
        processEvents();
    }
    // Repaints the box and lets a report queued after the paint arrive.
    Rgb32 boxPixel(int x, int y) {
        image->Invalidate();
        const Rgb32 p = pixel(*form, kLeft + x, kTop + y);
        processEvents();
        return p;
    }
    TJPEGImage* shown() const { return dynamic_cast<TJPEGImage*>(image->Picture().Graphic()); }

    static constexpr TColor kBackground = 0x00402010; // 0x00BBGGRR
    static constexpr Rgb32 kBackgroundRgb = 0xFF102040u;
    std::unique_ptr<TForm> form;
    std::unique_ptr<TImage> image;

private:
    ScratchFolder folder_;
};

TEST_F(JpegPictureBox, ALoadedPictureIsDecodedAtThePaintAndShownPixelForPixel) {
    const auto bytes = Encode(Enc(121, 121, 3));
    ScratchFolder::Put("152.jpg", bytes);
    load("152.jpg");
    ASSERT_TRUE(reports.empty()) << reports.front();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->DecodedBitmap(), nullptr) << "loading reads the header only";
    EXPECT_TRUE(image->Opaque());
    processEvents();
    EXPECT_NE(shown()->DecodedBitmap(), nullptr) << "the repaint that the load asked for decodes";
    const Reference ref = Decode(bytes);
    for (int y : {0, 60, 120})
        for (int x : {0, 77, 120})
            EXPECT_EQ(boxPixel(x, y), 0xFF000000u | RefRgb(ref, x, y)) << x << "," << y;
    EXPECT_TRUE(reports.empty());
}

TEST_F(JpegPictureBox, ALargerPictureShowsItsTopLeftCorner) {
    const auto bytes = Encode(Enc(200, 150, 3));
    ScratchFolder::Put("152.jpg", bytes);
    select("152.jpg");
    const Reference ref = Decode(bytes);
    EXPECT_EQ(boxPixel(120, 120), 0xFF000000u | RefRgb(ref, 120, 120));
    EXPECT_EQ(boxPixel(121, 0), kBackgroundRgb);
    EXPECT_EQ(boxPixel(0, 121), kBackgroundRgb);
    EXPECT_TRUE(reports.empty());
}

TEST_F(JpegPictureBox, AGreyPictureIsShownThroughItsGreyPalette) {
    const auto bytes = Encode(Enc(100, 90, 1));
    ScratchFolder::Put("200.jpg", bytes);
    select("200.jpg");
    EXPECT_FALSE(image->Opaque());
    const Reference ref = Decode(bytes, {JCS_GRAYSCALE, true, false});
    EXPECT_EQ(boxPixel(50, 40), 0xFF000000u | RefRgb(ref, 50, 40));
    EXPECT_EQ(boxPixel(100, 40), kBackgroundRgb);
    EXPECT_EQ(boxPixel(50, 90), kBackgroundRgb);
    EXPECT_FALSE(shown()->PaletteModified) << "the box takes the palette announced while it paints";
    EXPECT_TRUE(reports.empty());
}

TEST_F(JpegPictureBox, AnEmptyFileLoadsAndItsFirstPaintIsReportedOnceUntilTheNextLoad) {
    ScratchFolder::Put("152.jpg", {});
    load("152.jpg");
    ASSERT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(image->Picture().Width(), 0);
    processEvents();
    EXPECT_EQ(reports, std::vector<AnsiString>{"JPEG error #42."});
    EXPECT_EQ(captions, std::vector<AnsiString>{"Ostrel's Vimarel"});
    EXPECT_EQ(boxPixel(0, 0), kBackgroundRgb);
    EXPECT_EQ(reports.size(), 1u);
    select("152.jpg");
    boxPixel(0, 0);
    EXPECT_EQ(reports.size(), 2u) << "selecting the row again reads and decodes again";
}

TEST_F(JpegPictureBox, ABitmapUnderJpgIsRefusedAtLoadAndThePreviousPictureStays) {
    ScratchFolder::Put("152.jpg", Encode(Enc(60, 50, 3)));
    ScratchFolder::Put("153.jpg", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0});
    select("152.jpg");
    TGraphic* before = image->Picture().Graphic();
    select("153.jpg");
    EXPECT_EQ(reports, std::vector<AnsiString>{"JPEG error #53."});
    EXPECT_EQ(image->Picture().Graphic(), before);
    EXPECT_EQ(image->Picture().Width(), 60);
}

TEST_F(JpegPictureBox, ATruncatedFileShowsWhatWasRecoveredWithoutAMessage) {
    const auto whole = Encode(Enc(121, 121, 3));
    ScratchFolder::Put(
        "152.jpg", std::vector<std::uint8_t>(whole.begin(),
                                             whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
    select("152.jpg");
    const Reference full = Decode(whole);
    EXPECT_EQ(boxPixel(5, 0), 0xFF000000u | RefRgb(full, 5, 0));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

} // namespace
