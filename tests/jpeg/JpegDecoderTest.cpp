// The decoder against libjpeg's own decode of the same bytes, on fixtures compressed in the test.
#include "JpegDecoder.h"

#include "Exceptions.h"
#include "jpeg/JpegFixtures.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>

#include <jerror.h>

#include <cstring>
#include <stdexcept>
#include <string>

using namespace jpegfx;

// The codes the user sees in "JPEG error #%d", as libjpeg-turbo 2.1.5 numbers them.
static_assert(JERR_IMAGE_TOO_BIG == 41 && JERR_INPUT_EMPTY == 42 && JERR_NO_QUANT_TABLE == 52 &&
              JERR_NO_SOI == 53);

namespace {

// The code of the EJPEG that f raises, or -1 when it raises none.
template <class F> int JpegErrorCode(F&& f) {
    try {
        f();
    } catch (const EJPEG& e) {
        const std::string prefix = "JPEG error #";
        EXPECT_EQ(e.Message().rfind(prefix, 0), 0u) << e.Message();
        return std::stoi(e.Message().substr(prefix.size()));
    }
    return -1;
}

PixelStore Decoded(const std::vector<std::uint8_t>& bytes, const JpegOptions& options = {}) {
    PixelStore out;
    DecodeJpeg(bytes.data(), bytes.size(), options, out);
    return out;
}

// Every pixel of a 24-bit store against a reference decoded to RGB.
void ExpectSamePixels(const PixelStore& got, const Reference& ref, J_COLOR_SPACE refSpace = JCS_EXT_RGB) {
    ASSERT_EQ(ref.errorCode, 0);
    ASSERT_EQ(got.width(), ref.width);
    ASSERT_EQ(got.height(), ref.height);
    int mismatches = 0;
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            if (got.rgb(x, y) != RefRgb(ref, x, y, refSpace) && ++mismatches <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got.rgb(x, y) << " vs "
                              << RefRgb(ref, x, y, refSpace);
    EXPECT_EQ(mismatches, 0);
}

struct Case {
    const char* name;
    Encoding encoding;
};

using named_cases::PrintTo;

// -- Header ----------------------------------------------------------------------------------------

struct HeaderCase {
    const char* name;
    Encoding encoding;
    bool grayscale;
    bool progressive;
};

class JpegHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(JpegHeaderTest, ReportsSizeAndFlags) {
    const HeaderCase& c = GetParam();
    const auto bytes = Encode(c.encoding);
    ASSERT_FALSE(bytes.empty());
    const JpegHeader h = ReadJpegHeader(bytes.data(), bytes.size());
    EXPECT_EQ(h.width, c.encoding.width);
    EXPECT_EQ(h.height, c.encoding.height);
    EXPECT_EQ(h.grayscale, c.grayscale);
    EXPECT_EQ(h.progressive, c.progressive);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegHeaderTest,
    testing::Values(HeaderCase{"Baseline420", Enc(121, 121, 3, false), false, false},
                    HeaderCase{"Progressive444", Enc(64, 48, 3, true, 1, 1), false, true},
                    HeaderCase{"Grayscale", Enc(33, 17, 1, false, 1, 1), true, false},
                    HeaderCase{"ProgressiveGrayscale", Enc(40, 40, 1, true, 1, 1), true, true},
                    HeaderCase{"OnePixel", Enc(1, 1, 3, false), false, false},
                    HeaderCase{"Cmyk", Enc(20, 10, 4, false, 1, 1), false, false}),
    named_cases::CaseName());

class JpegHeaderErrorTest : public testing::TestWithParam<FatalCase> {};

TEST_P(JpegHeaderErrorTest, RaisesTheLibraryCode) {
    const auto& c = GetParam();
    EXPECT_EQ(JpegErrorCode([&] { ReadJpegHeader(c.bytes.data(), c.bytes.size()); }), c.code);
}

std::vector<std::uint8_t> BitmapFileBytes() {
    // The start of a Windows bitmap file: "BM", sizes, a 40-byte info header.
    std::vector<std::uint8_t> b(54 + 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    b[14] = 40;
    b[18] = b[22] = 1;
    b[26] = 1;
    b[28] = 24;
    return b;
}

std::vector<std::uint8_t> Sized(int w, int h) {
    return WithFrameSize(Encode(Enc(16, 16, 3, false)), w, h);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegHeaderErrorTest,
    testing::Values(FatalCase{"Empty", {}, JERR_INPUT_EMPTY},
                    FatalCase{"Bitmap", BitmapFileBytes(), JERR_NO_SOI},
                    FatalCase{"StartOfImageOnly", {0xFF, 0xD8}, JERR_NO_IMAGE},
                    FatalCase{"TablesOnly", WithoutSegments(Encode(Enc(16, 16, 3, false)), 0xC0),
                              JERR_SOS_NO_SOF},
                    FatalCase{"ZeroHeight", Sized(16, 0), JERR_EMPTY_IMAGE},
                    // width * height * 3 just above 256 MiB, and the largest frame a file can state.
                    FatalCase{"JustTooBig", Sized(9460, 9460), JERR_IMAGE_TOO_BIG},
                    FatalCase{"LargestFrame", Sized(65500, 65500), JERR_IMAGE_TOO_BIG}),
    named_cases::CaseName());

TEST(JpegHeader, LargestAcceptedSizeLoads) {
    const auto bytes = Sized(9459, 9459); // 9459 * 9459 * 3 is just under 256 MiB
    const JpegHeader h = ReadJpegHeader(bytes.data(), bytes.size());
    EXPECT_EQ(h.width, 9459);
    EXPECT_EQ(h.height, 9459);
}

// -- Colour decoding -------------------------------------------------------------------------------

class JpegColourTest : public testing::TestWithParam<Case> {};

TEST_P(JpegColourTest, MatchesLibjpegPixelForPixel) {
    const auto bytes = Encode(GetParam().encoding);
    ASSERT_FALSE(bytes.empty());
    const PixelStore got = Decoded(bytes);
    EXPECT_EQ(got.bitsPerPixel(), 24);
    EXPECT_FALSE(got.hasPalette());
    ExpectSamePixels(got, Decode(bytes));
}

INSTANTIATE_TEST_SUITE_P(Files, JpegColourTest,
                         testing::Values(Case{"Baseline420", Enc(121, 121, 3, false)},
                                         Case{"Baseline444", Enc(64, 48, 3, false, 1, 1)},
                                         Case{"Baseline422", Enc(50, 31, 3, false, 2, 1)},
                                         Case{"Progressive420", Enc(121, 121, 3, true)},
                                         Case{"Progressive444", Enc(77, 45, 3, true, 1, 1)},
                                         Case{"Restarts420", Enc(100, 60, 3, false, 2, 2, 3)},
                                         Case{"RestartsProgressive", Enc(90, 70, 3, true, 2, 2, 1)},
                                         Case{"OnePixel", Enc(1, 1, 3, false)},
                                         Case{"OddSize", Enc(17, 9, 3, false)}),
                         named_cases::CaseName());

void ExpectNear(std::uint32_t got, std::uint32_t want, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int g = static_cast<int>((got >> shift) & 0xFF), w = static_cast<int>((want >> shift) & 0xFF);
        EXPECT_NEAR(g, w, tolerance) << std::hex << "got " << got << " want " << want;
    }
}

TEST(JpegColour, ChannelsLandInBlueGreenRedOrder) {
    const std::uint32_t colors[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    Encoding e = Enc(32, 32, 3, false, 1, 1);
    e.quality = 100;
    const PixelStore got = Decoded(Encode(e, Quadrants(32, 3, colors)));
    ASSERT_EQ(got.bitsPerPixel(), 24);
    ExpectNear(got.rgb(4, 4), 0xFF0000, 3);
    ExpectNear(got.rgb(27, 4), 0x00FF00, 3);
    ExpectNear(got.rgb(4, 27), 0x0000FF, 3);
    ExpectNear(got.rgb(27, 27), 0xFFFFFF, 3);
    EXPECT_EQ(got.row(4)[4 * 3 + 2], got.rgb(4, 4) >> 16) << "red is the third byte of a pixel";
}

// -- Grayscale and the 8-bit branch ----------------------------------------------------------------

class JpegGrayscaleTest : public testing::TestWithParam<Case> {};

TEST_P(JpegGrayscaleTest, DitheredToAtMost236GreyLevels) {
    const auto bytes = Encode(GetParam().encoding);
    const PixelStore got = Decoded(bytes);
    ASSERT_EQ(got.bitsPerPixel(), 8);
    ASSERT_TRUE(got.hasPalette());
    EXPECT_LE(got.colorTable().size(), 236u);
    for (std::uint32_t entry : got.colorTable())
        EXPECT_EQ(entry, (entry & 0xFF) * 0x010101u) << std::hex << entry;

    const Reference ref = Decode(bytes, {JCS_GRAYSCALE, true, false});
    ASSERT_EQ(ref.errorCode, 0);
    EXPECT_EQ(got.colorTable(), ref.colors);
    ASSERT_EQ(got.width(), ref.width);
    ASSERT_EQ(got.height(), ref.height);
    for (int y = 0; y < ref.height; ++y)
        ASSERT_EQ(0, std::memcmp(got.row(y), ref.pixels.data() + static_cast<std::size_t>(y) * ref.width,
                                 static_cast<std::size_t>(ref.width)))
            << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Files, JpegGrayscaleTest,
                         testing::Values(Case{"Baseline", Enc(121, 121, 1, false, 1, 1)},
                                         Case{"Progressive", Enc(64, 64, 1, true, 1, 1)},
                                         Case{"Restarts", Enc(45, 30, 1, false, 1, 1, 2)}),
                         named_cases::CaseName());

TEST(JpegEightBit, ColourIsQuantisedInTwoPassesWithAPaletteInBlueGreenRedOrder) {
    const auto bytes = Encode(Enc(121, 121, 3, false));
    JpegOptions options;
    options.pixelFormat = JpegPixelFormat::Bits8;
    const PixelStore got = Decoded(bytes, options);
    ASSERT_EQ(got.bitsPerPixel(), 8);
    ASSERT_TRUE(got.hasPalette());
    EXPECT_LE(got.colorTable().size(), 236u);

    const Reference ref = Decode(bytes, {JCS_EXT_RGB, true, true});
    ASSERT_EQ(ref.errorCode, 0);
    EXPECT_EQ(got.colorTable(), ref.colors);
    ASSERT_EQ(got.width(), ref.width);
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            ASSERT_EQ(got.rgb(x, y), RefRgb(ref, x, y)) << x << "," << y;
}

TEST(JpegEightBit, PaletteHoldsOnlyTheColoursInUse) {
    const std::uint32_t colors[4] = {0xC02010, 0x10C020, 0x2010C0, 0xF0F0F0};
    Encoding e = Enc(32, 32, 3, false, 1, 1);
    e.quality = 100;
    JpegOptions options;
    options.pixelFormat = JpegPixelFormat::Bits8;
    const PixelStore got = Decoded(Encode(e, Quadrants(32, 3, colors)), options);
    ASSERT_EQ(got.bitsPerPixel(), 8);
    EXPECT_GE(got.colorTable().size(), 4u);
    EXPECT_LT(got.colorTable().size(), 16u);
    ExpectNear(got.rgb(4, 4), 0xC02010, 8);
    ExpectNear(got.rgb(27, 27), 0xF0F0F0, 8);
}

// -- Four-component files --------------------------------------------------------------------------

struct CmykCase {
    const char* name;
    bool ycck;
    bool adobeMarker;
    JpegPixelFormat format;
};

class JpegCmykTest : public testing::TestWithParam<CmykCase> {};

TEST_P(JpegCmykTest, ConvertedToRgbAndNeverQuantised) {
    const CmykCase& c = GetParam();
    // Ink amounts C, M, Y, K; Adobe's files store them inverted.
    const std::uint32_t inks[4] = {0x00000000, 0xFF000000, 0x000000FF, 0x00FFFF00};
    const std::uint32_t expected[4] = {0xFFFFFF, 0x00FFFF, 0x000000, 0xFF0000};
    std::uint32_t stored[4];
    for (int i = 0; i < 4; ++i)
        stored[i] = c.adobeMarker ? ~inks[i] : inks[i];
    Encoding e = Enc(32, 32, 4, false, 1, 1);
    e.quality = 100;
    e.ycck = c.ycck;
    e.adobeMarker = c.adobeMarker;
    const auto bytes = Encode(e, Quadrants(32, 4, stored));
    ASSERT_FALSE(bytes.empty());
    JpegOptions options;
    options.pixelFormat = c.format;
    const PixelStore got = Decoded(bytes, options);
    ASSERT_EQ(got.bitsPerPixel(), 24);
    EXPECT_FALSE(got.hasPalette());
    ExpectNear(got.rgb(4, 4), expected[0], 6);
    ExpectNear(got.rgb(27, 4), expected[1], 6);
    ExpectNear(got.rgb(4, 27), expected[2], 6);
    ExpectNear(got.rgb(27, 27), expected[3], 6);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegCmykTest,
                         testing::Values(CmykCase{"AdobeCmyk", false, true, JpegPixelFormat::Bits24},
                                         CmykCase{"AdobeYcck", true, true, JpegPixelFormat::Bits24},
                                         CmykCase{"PlainCmyk", false, false, JpegPixelFormat::Bits24},
                                         CmykCase{"AdobeCmykEightBit", false, true, JpegPixelFormat::Bits8}),
                         named_cases::CaseName());

// -- Damaged files ---------------------------------------------------------------------------------

struct TruncationCase {
    const char* name;
    Encoding encoding;
    double keep; // the share of the entropy data kept
};

class JpegTruncatedTest : public testing::TestWithParam<TruncationCase> {};

TEST_P(JpegTruncatedTest, ShowsWhatTheDecoderRecoversWithoutError) {
    const auto& c = GetParam();
    const auto whole = Encode(c.encoding);
    const std::size_t start = ScanDataOffsets(whole).front();
    std::vector<std::uint8_t> cut(
        whole.begin(),
        whole.begin() +
            static_cast<std::ptrdiff_t>(start + static_cast<std::size_t>(c.keep * (whole.size() - start))));
    PixelStore got;
    EXPECT_NO_THROW(DecodeJpeg(cut.data(), cut.size(), {}, got));
    ExpectSamePixels(got, Decode(cut));
}

INSTANTIATE_TEST_SUITE_P(Files, JpegTruncatedTest,
                         testing::Values(TruncationCase{"BaselineHalf", Enc(121, 121, 3, false), 0.5},
                                         TruncationCase{"BaselineNoData", Enc(121, 121, 3, false), 0.0},
                                         TruncationCase{"ProgressiveHalf", Enc(121, 121, 3, true), 0.5}),
                         named_cases::CaseName());

TEST(JpegTruncated, RowsBeforeTheCutAreThePicturesOwn) {
    const auto whole = Encode(Enc(121, 121, 3, false));
    const std::vector<std::uint8_t> cut(whole.begin(),
                                        whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 3 / 4));
    const PixelStore got = Decoded(cut);
    const Reference full = Decode(whole);
    for (int x = 0; x < 121; ++x)
        ASSERT_EQ(got.rgb(x, 0), RefRgb(full, x, 0)) << x;
}

TEST(JpegDamaged, NoQuantisationTablesPassesTheHeaderAndFailsAtDecode) {
    const auto bytes = WithoutSegments(Encode(Enc(40, 30, 3, false)), 0xDB);
    const JpegHeader h = ReadJpegHeader(bytes.data(), bytes.size());
    EXPECT_EQ(h.width, 40);
    PixelStore got(5, 5, 24); // whatever the caller held is replaced
    EXPECT_EQ(JpegErrorCode([&] { DecodeJpeg(bytes.data(), bytes.size(), {}, got); }), JERR_NO_QUANT_TABLE);
    EXPECT_TRUE(got.empty());
}

TEST(JpegDamaged, FatalErrorAfterTheRowsKeepsThem) {
    const auto whole = Encode(Enc(48, 32, 3, false));
    const auto bytes = WithSecondFrameHeader(whole);
    PixelStore got;
    EXPECT_EQ(JpegErrorCode([&] { DecodeJpeg(bytes.data(), bytes.size(), {}, got); }), JERR_SOF_DUPLICATE);
    ExpectSamePixels(got, Decode(whole));
}

// -- The reader a load keeps for the first drawing -------------------------------------------------

struct Outcome {
    int code = -1;
    PixelStore store;
};

// The same size, depth, colour table and pixel bytes (the padding after each row is nobody's).
bool SameStore(const PixelStore& a, const PixelStore& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bitsPerPixel() != b.bitsPerPixel() ||
        a.colorTable() != b.colorTable())
        return false;
    const std::size_t rowBytes =
        static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.bitsPerPixel()) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), rowBytes) != 0)
            return false;
    return true;
}

struct ReaderCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    JpegOptions options;
};

JpegOptions EightBit() {
    JpegOptions o;
    o.pixelFormat = JpegPixelFormat::Bits8;
    return o;
}

class JpegReaderTest : public testing::TestWithParam<ReaderCase> {};

// Decoding from the decompressor that read the header gives what a decode from the bytes alone gives,
// pixels and fatal errors alike, and so does a second decode, which reads the header again.
TEST_P(JpegReaderTest, DecodesAsAFreshDecompressorDoes) {
    const ReaderCase& c = GetParam();
    Outcome fresh;
    fresh.code = JpegErrorCode([&] { DecodeJpeg(c.bytes.data(), c.bytes.size(), c.options, fresh.store); });
    JpegReader reader(c.bytes.data(), c.bytes.size());
    const JpegHeader h = ReadJpegHeader(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(reader.Header().width, h.width);
    EXPECT_EQ(reader.Header().height, h.height);
    EXPECT_EQ(reader.Header().grayscale, h.grayscale);
    EXPECT_EQ(reader.Header().progressive, h.progressive);
    for (int pass = 0; pass < 2; ++pass) {
        Outcome kept;
        kept.store = PixelStore(3, 3, 8); // whatever the caller held is replaced
        kept.code = JpegErrorCode([&] { reader.Decode(c.options, kept.store); });
        EXPECT_EQ(kept.code, fresh.code) << "pass " << pass;
        EXPECT_TRUE(SameStore(kept.store, fresh.store)) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegReaderTest,
    testing::Values(
        ReaderCase{"Baseline420", Encode(Enc(121, 121, 3)), {}},
        ReaderCase{"Progressive444", Encode(Enc(77, 45, 3, true, 1, 1)), {}},
        ReaderCase{"Grey", Encode(Enc(64, 48, 1)), {}},
        ReaderCase{"EightBitColour", Encode(Enc(50, 40, 3)), EightBit()},
        ReaderCase{"Cmyk", Encode(Enc(30, 20, 4)), {}},
        ReaderCase{"NoQuantisationTables", WithoutSegments(Encode(Enc(40, 30, 3)), 0xDB), {}},
        ReaderCase{"SecondFrameAfterTheRows", WithSecondFrameHeader(Encode(Enc(48, 32, 3))), {}},
        ReaderCase{"OverTheMemoryCap", WithFrameSize(Encode(Enc(16, 16, 3, true, 1, 1)), 9400, 9400), {}}),
    named_cases::CaseName());

TEST(JpegReader, AHeaderThatFailsThrowsAsReadingItDoes) {
    const std::vector<std::uint8_t> notJpeg = {'B', 'M', 0, 0, 0, 0};
    EXPECT_EQ(JpegErrorCode([&] { JpegReader(notJpeg.data(), notJpeg.size()); }), JERR_NO_SOI);
}

// -- Limits against hostile files ------------------------------------------------------------------

// One component, every AC coefficient in its own scan, refined twice: a legal file of 190 scans.
std::vector<jpeg_scan_info> ManyScans() {
    std::vector<jpeg_scan_info> scans;
    auto add = [&](int ss, int se, int ah, int al) {
        jpeg_scan_info s{};
        s.comps_in_scan = 1;
        s.component_index[0] = 0;
        s.Ss = ss;
        s.Se = se;
        s.Ah = ah;
        s.Al = al;
        scans.push_back(s);
    };
    add(0, 0, 0, 0);
    for (int k = 1; k < 64; ++k)
        add(k, k, 0, 2);
    for (int ah = 2; ah > 0; --ah)
        for (int k = 1; k < 64; ++k)
            add(k, k, ah, ah - 1);
    return scans;
}

TEST(JpegLimits, ScansBeyondTheLimitAreNotRead) {
    Encoding e = Enc(64, 64, 1, true, 1, 1);
    e.scans = ManyScans();
    static_assert(kJpegMaxScans + 2 < 190);
    // Noise, so that every coefficient and so every scan counts.
    std::vector<std::uint8_t> noise(64 * 64);
    std::uint32_t seed = 7;
    for (auto& v : noise)
        v = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    const auto whole = Encode(e, noise);
    ASSERT_FALSE(whole.empty());
    const auto scans = ScanDataOffsets(whole);
    ASSERT_EQ(scans.size(), 190u);
    const PixelStore got = Decoded(whole);
    // As if the file ended right after the header of the first scan beyond the limit ...
    auto prefix = [&](std::size_t end) {
        return std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(end));
    };
    const Reference expected = Decode(prefix(scans[kJpegMaxScans]), {JCS_GRAYSCALE, true, false});
    ASSERT_EQ(expected.errorCode, 0);
    ASSERT_EQ(got.width(), expected.width);
    auto sameAs = [&](const Reference& r) {
        for (int y = 0; y < r.height; ++y)
            if (std::memcmp(got.row(y), r.pixels.data() + static_cast<std::size_t>(y) * r.width, 64) != 0)
                return false;
        return true;
    };
    EXPECT_TRUE(sameAs(expected));
    // ... and the scans cut off did carry information.
    EXPECT_FALSE(sameAs(Decode(whole, {JCS_GRAYSCALE, true, false})));
    EXPECT_FALSE(sameAs(Decode(prefix(scans[kJpegMaxScans - 1]), {JCS_GRAYSCALE, true, false})));
}

TEST(JpegLimits, DecoderMemoryIsCapped) {
    // A small progressive file whose frame claims 9400 x 9400: legal at the header (just under 256 MiB
    // of pixels), but its coefficient buffer alone would take 500 MB.
    const auto bytes = WithFrameSize(Encode(Enc(16, 16, 3, true, 1, 1)), 9400, 9400);
    const JpegHeader h = ReadJpegHeader(bytes.data(), bytes.size());
    EXPECT_EQ(h.width, 9400);
    PixelStore got;
    EXPECT_EQ(JpegErrorCode([&] { DecodeJpeg(bytes.data(), bytes.size(), {}, got); }), JERR_NO_BACKING_STORE);
    EXPECT_TRUE(got.empty());
}

// -- Progress --------------------------------------------------------------------------------------

TEST(JpegProgressReports, OnlyChangedPercentagesInOrder) {
    const auto bytes = Encode(Enc(121, 121, 3, true));
    std::vector<int> seen;
    JpegProgress progress{[&](int p) { seen.push_back(p); }, std::chrono::milliseconds(0)};
    PixelStore got;
    DecodeJpeg(bytes.data(), bytes.size(), {}, got, &progress);
    ASSERT_GE(seen.size(), 3u);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT(seen[i - 1], seen[i]);
    EXPECT_GE(seen.front(), 0);
    EXPECT_LE(seen.back(), 100);
}

TEST(JpegProgressReports, NoneWithinTheInterval) {
    const auto bytes = Encode(Enc(121, 121, 3, true));
    int calls = 0;
    JpegProgress progress{[&](int) { ++calls; }, std::chrono::hours(1)};
    PixelStore got;
    DecodeJpeg(bytes.data(), bytes.size(), {}, got, &progress);
    EXPECT_EQ(calls, 0);
}

TEST(JpegProgressReports, AThrowingReceiverCannotBreakTheDecode) {
    const auto bytes = Encode(Enc(121, 121, 3, true));
    int calls = 0;
    JpegProgress progress{[&](int) {
                              ++calls;
                              throw std::runtime_error("receiver failed");
                          },
                          std::chrono::milliseconds(0)};
    PixelStore got;
    EXPECT_NO_THROW(DecodeJpeg(bytes.data(), bytes.size(), {}, got, &progress));
    EXPECT_GT(calls, 1);
    ExpectSamePixels(got, Decode(bytes));
}

} // namespace
