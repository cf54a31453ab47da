// The JPEG graphic: registry entries, header-only loading, decoding once at the first drawing, the
// defaults record, and what a fatal decoder error at drawing leaves.
#include "JpegImage.h"
#include "FileFormats.h"
#include "Picture.h"

#include "Exceptions.h"
#include "jpeg/JpegFixtures.h"
#include "support/NamedCases.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <jerror.h>

#include <string>

using namespace jpegfx;

namespace {

using named_cases::PrintTo;

// A canvas over a buffer of its own, cleared to one colour.
struct Surface {
    static constexpr Rgb32 kBackground = 0xFF123456u;
    explicit Surface(int w, int h)
        : pixels(static_cast<std::size_t>(w) * h, kBackground),
          canvas({pixels.data(), w, h, w}, {0, 0}, {0, 0, w, h}) {}
    Rgb32 At(int x, int y) const { return canvas.Pixel(x, y); }
    std::vector<Rgb32> pixels;
    TCanvas canvas;
};

void Draw(TGraphic& g, Surface& s) {
    g.Draw(s.canvas, {0, 0, g.Width(), g.Height()});
}

std::unique_ptr<TJPEGImage> Loaded(const std::vector<std::uint8_t>& bytes) {
    auto g = std::make_unique<TJPEGImage>();
    g->LoadFromStream(bytes);
    return g;
}

// The message of the EJPEG that f raises, or "" when it raises none.
template <class F> std::string JpegError(F&& f) {
    try {
        f();
    } catch (const EJPEG& e) {
        return e.Message();
    }
    return {};
}

std::string ErrorText(int code) {
    return "JPEG error #" + std::to_string(code);
}

// Restores the process-wide defaults after a test changed them.
class DefaultsGuard {
public:
    DefaultsGuard() : saved_(JpegDefaults()) {}
    ~DefaultsGuard() { JpegDefaults() = saved_; }

private:
    JpegOptions saved_;
};

TEST(JpegRegistry, FollowsTheFourBuiltInFormats) {
    const auto& entries = TFileFormatsList::Instance().Entries();
    ASSERT_GE(entries.size(), 6u);
    const char* order[] = {"wmf", "emf", "ico", "bmp", "jpeg", "jpg"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(entries[i].Extension, order[i]) << i;
    for (std::size_t i = 4; i < 6; ++i) {
        EXPECT_EQ(entries[i].Description, "JPEG Image File");
        EXPECT_EQ(entries[i].Class.ClassName, "TJPEGImage");
        EXPECT_NE(dynamic_cast<TJPEGImage*>(entries[i].Class.Create().get()), nullptr);
    }
}

// Files in a scratch directory, loaded by the picture container as the species window does.
class JpegFiles : public testing::Test {
protected:
    static std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ScratchFolder::Put(name, bytes);
        return "Images\\" + name;
    }
    static TJPEGImage* Jpeg(TPicture& p) { return dynamic_cast<TJPEGImage*>(p.Graphic()); }

private:
    ScratchFolder folder_;
};

TEST_F(JpegFiles, EveryLetterCaseOfBothExtensionsLoadsTheHeaderOnly) {
    const auto bytes = Encode(Enc(40, 30, 3));
    for (const char* name : {"a.jpg", "b.JPG", "c.Jpg", "d.jpeg", "e.JPEG"}) {
        TPicture picture;
        picture.LoadFromFile(Put(name, bytes));
        TJPEGImage* g = Jpeg(picture);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_EQ(picture.Width(), 40) << name;
        EXPECT_EQ(picture.Height(), 30) << name;
        EXPECT_EQ(g->DecodedBitmap(), nullptr) << name;
    }
}

TEST_F(JpegFiles, ABitmapUnderJpgFailsAtLoadAndThePreviousPictureStays) {
    TPicture picture;
    picture.LoadFromFile(Put("good.jpg", Encode(Enc(40, 30, 3))));
    const TGraphic* before = picture.Graphic();
    const std::vector<std::uint8_t> bitmap = {'B', 'M', 0x3E, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 40, 0};
    EXPECT_EQ(JpegError([&] { picture.LoadFromFile(Put("bad.jpg", bitmap)); }), ErrorText(JERR_NO_SOI));
    EXPECT_EQ(picture.Graphic(), before);
    EXPECT_EQ(picture.Width(), 40);
}

TEST_F(JpegFiles, LoadingTheSameNameAgainReadsAndDecodesTheFileAgain) {
    const std::uint32_t red[4] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    const std::uint32_t blue[4] = {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF};
    Encoding e = Enc(16, 16, 3);
    e.quality = 100;
    TPicture picture;
    Surface s(16, 16);
    const std::string name = Put("same.jpg", Encode(e, Quadrants(16, 3, red)));
    picture.LoadFromFile(name);
    Draw(*picture.Graphic(), s);
    EXPECT_GT(s.At(8, 8) & 0xFF0000, 0xF00000u);
    Put("same.jpg", Encode(e, Quadrants(16, 3, blue)));
    picture.LoadFromFile(name);
    EXPECT_EQ(Jpeg(picture)->DecodedBitmap(), nullptr);
    Draw(*picture.Graphic(), s);
    EXPECT_GT(s.At(8, 8) & 0xFF, 0xF0u);
    EXPECT_LT(s.At(8, 8) & 0xFF0000, 0x100000u);
}

TEST(JpegImage, HeaderGivesSizeGrayscaleAndProgressiveEncoding) {
    const auto g = Loaded(Encode(Enc(33, 17, 1, true)));
    EXPECT_EQ(g->Width(), 33);
    EXPECT_EQ(g->Height(), 17);
    EXPECT_TRUE(g->Grayscale());
    EXPECT_TRUE(g->Options().progressiveEncoding);
    EXPECT_FALSE(Loaded(Encode(Enc(8, 8, 3)))->Options().progressiveEncoding);
}

TEST(JpegImage, OptionsAreCopiedFromTheDefaultsAtCreation) {
    const JpegOptions o = TJPEGImage().Options();
    EXPECT_EQ(o.compressionQuality, 90);
    EXPECT_FALSE(o.grayscale);
    EXPECT_EQ(o.performance, JpegPerformance::BestQuality);
    EXPECT_EQ(o.pixelFormat, JpegPixelFormat::Bits24);
    EXPECT_FALSE(o.progressiveDisplay);
    EXPECT_FALSE(o.progressiveEncoding);
    EXPECT_EQ(o.scale, JpegScale::FullSize);
    EXPECT_TRUE(o.smoothing);

    DefaultsGuard guard;
    TJPEGImage before;
    JpegDefaults().pixelFormat = JpegPixelFormat::Bits8;
    TJPEGImage after;
    EXPECT_EQ(before.Options().pixelFormat, JpegPixelFormat::Bits24);
    EXPECT_EQ(after.Options().pixelFormat, JpegPixelFormat::Bits8);
}

struct DrawCase {
    const char* name;
    Encoding encoding;
    JpegPixelFormat format;
    int bits;
    DecodeRequest reference;
};

class JpegDrawTest : public testing::TestWithParam<DrawCase> {};

// Drawn pixels against libjpeg's own decode: 24-bit colour, dithered grey, and the 8-bit branch that
// the defaults record reaches.
TEST_P(JpegDrawTest, FirstDrawingShowsLibjpegsPixels) {
    const DrawCase& c = GetParam();
    DefaultsGuard guard;
    JpegDefaults().pixelFormat = c.format;
    const auto bytes = Encode(c.encoding);
    const auto g = Loaded(bytes);
    int changes = 0;
    g->OnChange = [&](TObject*) { ++changes; };
    g->PaletteModified = false; // set by the load
    Surface s(g->Width() + 4, g->Height() + 4);
    Draw(*g, s);
    ASSERT_NE(g->DecodedBitmap(), nullptr);
    EXPECT_EQ(g->DecodedBitmap()->Pixels().bitsPerPixel(), c.bits);
    EXPECT_EQ(g->HasPalette(), c.bits == 8);
    // A palette is announced, once, while drawing.
    EXPECT_EQ(changes, c.bits == 8 ? 1 : 0);
    EXPECT_EQ(g->PaletteModified, c.bits == 8);

    const Reference ref = Decode(bytes, c.reference);
    ASSERT_EQ(ref.errorCode, 0);
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            ASSERT_EQ(s.At(x, y), 0xFF000000u | RefRgb(ref, x, y)) << x << "," << y;
    EXPECT_EQ(s.At(ref.width, 0), Surface::kBackground);
    EXPECT_EQ(s.At(0, ref.height), Surface::kBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegDrawTest,
    testing::Values(
        DrawCase{"Colour", Enc(121, 121, 3), JpegPixelFormat::Bits24, 24, {}},
        DrawCase{"ProgressiveColour", Enc(61, 45, 3, true), JpegPixelFormat::Bits24, 24, {}},
        DrawCase{"Grey", Enc(121, 121, 1), JpegPixelFormat::Bits24, 8, {JCS_GRAYSCALE, true, false}},
        DrawCase{"EightBitColour", Enc(121, 121, 3), JpegPixelFormat::Bits8, 8, {JCS_EXT_RGB, true, true}}),
    named_cases::CaseName());

// Only what the canvas can show is drawn, wherever the rectangle lies against its edges.
TEST(JpegImage, DrawsAtTheRectanglesCornerClippedToTheCanvas) {
    const auto bytes = Encode(Enc(40, 30, 3));
    const Reference ref = Decode(bytes);
    const auto g = Loaded(bytes);
    const TPoint corners[] = {{0, 0}, {-5, -7}, {10, 3}, {-39, 29}, {30, -30}};
    for (const TPoint at : corners) {
        Surface s(30, 20);
        g->Draw(s.canvas, {at.X, at.Y, at.X + g->Width(), at.Y + g->Height()});
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                const int px = x - at.X, py = y - at.Y;
                const bool inside = px >= 0 && py >= 0 && px < 40 && py < 30;
                ASSERT_EQ(s.At(x, y), inside ? 0xFF000000u | RefRgb(ref, px, py) : Surface::kBackground)
                    << "corner " << at.X << "," << at.Y << " pixel " << x << "," << y;
            }
    }
}

TEST(JpegImage, DecodesOncePerLoad) {
    const auto bytes = Encode(Enc(20, 20, 3));
    const auto g = Loaded(bytes);
    Surface s(20, 20);
    Draw(*g, s);
    const TBitmap* first = g->DecodedBitmap();
    Draw(*g, s);
    EXPECT_EQ(g->DecodedBitmap(), first);
    g->LoadFromStream(bytes);
    EXPECT_EQ(g->DecodedBitmap(), nullptr);
}

class JpegFatalAtDrawingTest : public testing::TestWithParam<FatalCase> {};

// Raised at the first drawing only; the graphic keeps its empty bitmap until the next load, which
// tries again.
TEST_P(JpegFatalAtDrawingTest, RaisedOnceUntilTheNextLoad) {
    const FatalCase& c = GetParam();
    const auto g = Loaded(c.bytes);
    Surface s(64, 64);
    EXPECT_EQ(JpegError([&] { Draw(*g, s); }), ErrorText(c.code));
    ASSERT_NE(g->DecodedBitmap(), nullptr);
    EXPECT_TRUE(g->DecodedBitmap()->Empty());
    EXPECT_EQ(JpegError([&] { Draw(*g, s); }), "");
    EXPECT_EQ(s.At(0, 0), Surface::kBackground);
    g->LoadFromStream(c.bytes);
    EXPECT_EQ(JpegError([&] { Draw(*g, s); }), ErrorText(c.code));
}

INSTANTIATE_TEST_SUITE_P(Files, JpegFatalAtDrawingTest,
                         testing::Values(FatalCase{"ZeroLength", {}, JERR_INPUT_EMPTY},
                                         FatalCase{"NoQuantisationTables",
                                                   WithoutSegments(Encode(Enc(40, 30, 3)), 0xDB),
                                                   JERR_NO_QUANT_TABLE}),
                         named_cases::CaseName());

TEST(JpegImage, ZeroLengthLoadsWithSizeZero) {
    const auto g = Loaded({});
    EXPECT_EQ(g->Width(), 0);
    EXPECT_EQ(g->Height(), 0);
    EXPECT_TRUE(g->Empty());
}

TEST(JpegImage, RowsDecodedBeforeAFatalErrorAreDrawnBeforeItIsRaised) {
    const auto whole = Encode(Enc(48, 32, 3));
    const auto bytes = WithSecondFrameHeader(whole);
    const auto g = Loaded(bytes);
    Surface s(48, 32);
    EXPECT_EQ(JpegError([&] { Draw(*g, s); }), ErrorText(JERR_SOF_DUPLICATE));
    const Reference ref = Decode(whole);
    EXPECT_EQ(s.At(47, 31), 0xFF000000u | RefRgb(ref, 47, 31));
}

TEST(JpegImage, ATruncatedFileDrawsWhatWasRecoveredWithoutError) {
    const auto whole = Encode(Enc(121, 121, 3));
    const std::vector<std::uint8_t> cut(whole.begin(),
                                        whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    const auto g = Loaded(cut);
    Surface s(121, 121);
    EXPECT_EQ(JpegError([&] { Draw(*g, s); }), "");
    const Reference full = Decode(whole);
    const Reference partial = Decode(cut);
    EXPECT_EQ(s.At(60, 0), 0xFF000000u | RefRgb(full, 60, 0));
    EXPECT_EQ(s.At(60, 120), 0xFF000000u | RefRgb(partial, 60, 120));
}

TEST(JpegImage, CopiesShareTheCompressedData) {
    const auto bytes = Encode(Enc(20, 10, 3));
    const auto g = Loaded(bytes);
    TJPEGImage copy(*g);
    EXPECT_EQ(&copy.Data(), &g->Data());
    TJPEGImage assigned;
    assigned = copy;
    EXPECT_EQ(&assigned.Data(), &g->Data());
    g->LoadFromStream(Encode(Enc(8, 8, 3)));
    EXPECT_NE(&copy.Data(), &g->Data());
    EXPECT_EQ(copy.Width(), 20);
    // Copies made before any drawing decode the shared bytes on their own, after the original has
    // loaded other ones.
    const Reference ref = Decode(bytes);
    for (TJPEGImage* drawn : {&copy, &assigned}) {
        Surface s(20, 10);
        Draw(*drawn, s);
        EXPECT_EQ(s.At(19, 9), 0xFF000000u | RefRgb(ref, 19, 9));
    }
}

} // namespace
