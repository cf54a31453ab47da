// The species pictures in Images/ as the program reads them: exactly the 251 files, every one loads and
// draws at 121 x 121, bitmaps hold all their pixel data, JPEG files decode without a libjpeg warning, and
// the files spread over the format variants the readers must handle.
#include "BmpReader.h"
#include "BmpWriter.h"
#include "Canvas.h"
#include "Cp1251.h"
#include "LittleEndian.h"
#include "Picture.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace pictures;

// A picture is its own creature on a light plain background: the border is one light colour, and the
// creature covers a fair share of the box.
::testing::AssertionResult LooksLikeAPicture(const std::function<std::uint32_t(int, int)>& rgb,
                                             int tolerance) {
    const std::uint32_t bg = rgb(0, 0);
    auto channel = [](std::uint32_t c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFF); };
    auto near = [&](std::uint32_t c, int tol) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(channel(c, i) - channel(bg, i)) > tol)
                return false;
        return true;
    };
    const int luma = (channel(bg, 2) * 299 + channel(bg, 1) * 587 + channel(bg, 0) * 114) / 1000;
    if (luma < 200)
        return ::testing::AssertionFailure() << "background " << std::hex << bg << " is not light";
    for (int i = 0; i < kSize; ++i)
        for (const auto& [x, y] : {std::pair{i, 0}, {i, kSize - 1}, {0, i}, {kSize - 1, i}})
            if (!near(rgb(x, y), tolerance))
                return ::testing::AssertionFailure()
                       << "border pixel (" << x << "," << y << ") is not background";
    int covered = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            covered += near(rgb(x, y), 24) ? 0 : 1;
    const double share = static_cast<double>(covered) / (kSize * kSize);
    if (share < 0.04 || share > 0.8)
        return ::testing::AssertionFailure() << "the creature covers " << share * 100 << " % of the box";
    return ::testing::AssertionSuccess();
}

// Whether the reader needed nothing beyond the file: the same file followed by more bytes decodes to the
// same pixels. A short file would take the extra bytes for its missing rows or runs.
bool PixelDataComplete(const Bytes& file) {
    const PixelStore own = bmp::Read(file);
    Bytes longer = file;
    longer.resize(file.size() + 64 * 1024, 0xFF);
    const PixelStore padded = bmp::Read(longer);
    return own.byteSize() == padded.byteSize() &&
           std::equal(own.bits(), own.bits() + own.byteSize(), padded.bits());
}

// The markers before the first scan: what kind of JPEG file it is.
struct JpegLayout {
    bool baseline = false, progressive = false, restarts = false, optimisedTables = false;
    int components = 0;
    int lumaH = 0, lumaV = 0;
};

JpegLayout ReadLayout(const Bytes& f) {
    JpegLayout l;
    std::size_t i = 2;
    while (i + 4 <= f.size() && f[i] == 0xFF) {
        const int marker = f[i + 1];
        const std::size_t len = (f[i + 2] << 8) | f[i + 3];
        const std::size_t body = i + 4;
        if (body + len - 2 > f.size() || marker == 0xDA)
            break;
        if (marker == 0xC0 || marker == 0xC2) {
            l.baseline = marker == 0xC0;
            l.progressive = marker == 0xC2;
            l.components = f[body + 5];
            l.lumaH = f[body + 7] >> 4;
            l.lumaV = f[body + 7] & 15;
        } else if (marker == 0xDD) {
            l.restarts = ((f[body] << 8) | f[body + 1]) != 0;
        } else if (marker == 0xC4) {
            // The standard tables hold 12 DC and 162 AC symbols; tables made for the picture hold fewer.
            for (std::size_t t = body; t + 17 <= body + len - 2;) {
                const bool ac = (f[t] >> 4) != 0;
                std::size_t symbols = 0;
                for (int k = 1; k <= 16; ++k)
                    symbols += f[t + k];
                if (symbols != (ac ? 162u : 12u))
                    l.optimisedTables = true;
                t += 17 + symbols;
            }
        }
        i = body + len - 2;
    }
    return l;
}

// The program's picture container loads by the relative name the species rows use, so the tests run
// in the repository's folder.
class ImagesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        fs::current_path(SourceDir());
    }
    void TearDown() override { fs::current_path(home_); }

    static Bytes File(int number) { return PictureFile(number); }

    // Draws the picture into a 121 x 121 buffer twice, over two different fillings, and returns the
    // pixels; ok is false when a pixel kept the filling both times.
    static std::vector<Rgb32> DrawnPixels(TGraphic& graphic, bool& ok) {
        std::vector<Rgb32> first, second;
        for (Rgb32 fill : {0xFF010203u, 0xFFFEFDFCu}) {
            std::vector<Rgb32> pixels(kSize * kSize, fill);
            TCanvas canvas({pixels.data(), kSize, kSize, kSize}, {0, 0}, {0, 0, kSize, kSize});
            graphic.Draw(canvas, {0, 0, kSize, kSize});
            (first.empty() ? first : second) = std::move(pixels);
        }
        ok = true;
        for (std::size_t i = 0; i < first.size(); ++i)
            if (first[i] == 0xFF010203u && second[i] == 0xFFFEFDFCu)
                ok = false;
        return first;
    }

    // Loads the picture as the species window does, by its relative name, and draws it.
    static void LoadAndDraw(int number, std::vector<Rgb32>& drawn) {
        TPicture picture;
        ASSERT_NO_THROW(picture.LoadFromFile("Images\\" + FileName(number)));
        ASSERT_EQ(picture.Width(), kSize);
        ASSERT_EQ(picture.Height(), kSize);
        bool covered = false;
        ASSERT_NO_THROW(drawn = DrawnPixels(*picture.Graphic(), covered));
        EXPECT_TRUE(covered) << "part of the box is left undrawn";
    }

    fs::path home_;
};

TEST_F(ImagesFolder, HoldsExactlyTheSpeciesPictures) {
    std::set<std::string> expected, found;
    for (int n = 1; n <= kLastSpecies; ++n)
        expected.insert(FileName(n));
    for (const fs::directory_entry& e : fs::directory_iterator(SourceDir() / "Images"))
        found.insert(e.path().filename().string());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                        std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first "
                                 << (missing.empty() ? "" : missing[0]);
    EXPECT_TRUE(extra.empty()) << extra.size() << " extra, the first " << (extra.empty() ? "" : extra[0]);
}

TEST_F(ImagesFolder, EveryBitmapLoadsAndDrawsAt121ThroughThePicture) {
    for (int n = 1; n <= kLastBitmap; ++n) {
        SCOPED_TRACE(FileName(n));
        std::vector<Rgb32> drawn;
        LoadAndDraw(n, drawn);
        if (HasFatalFailure())
            return;
        const PixelStore decoded = bmp::Read(File(n));
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                differing += (drawn[y * kSize + x] & 0xFFFFFF) != decoded.rgb(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(LooksLikeAPicture([&](int x, int y) { return decoded.rgb(x, y); }, 0));
    }
}

TEST_F(ImagesFolder, EveryJpegLoadsAndDrawsAt121ThroughThePicture) {
    for (int n = kLastBitmap + 1; n <= kLastSpecies; ++n) {
        SCOPED_TRACE(FileName(n));
        std::vector<Rgb32> drawn;
        LoadAndDraw(n, drawn);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(LooksLikeAPicture([&](int x, int y) { return drawn[y * kSize + x] & 0xFFFFFF; }, 20));
    }
}

TEST_F(ImagesFolder, EveryJpegDecodesWithoutAWarning) {
    for (int n = kLastBitmap + 1; n <= kLastSpecies; ++n) {
        SCOPED_TRACE(FileName(n));
        const JpegResult r = DecodeWithLibjpeg(File(n));
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.warnings, 0);
        ASSERT_EQ(r.width, kSize);
        ASSERT_EQ(r.height, kSize);
        EXPECT_TRUE(LooksLikeAPicture([&](int x, int y) { return r.rgb(x, y); }, 20));
    }
}

// The warning count is what the test above relies on: a file cut short must raise one.
TEST(JpegWarnings, AreCountedForACutFile) {
    const fs::path any = SourceDir() / "Images" / FileName(kLastSpecies);
    Bytes file = ReadBytes(any);
    ASSERT_GT(file.size(), 600u);
    file.resize(file.size() / 2);
    const JpegResult r = DecodeWithLibjpeg(file);
    EXPECT_EQ(r.error, "");
    EXPECT_GT(r.warnings, 0);
}

TEST_F(ImagesFolder, EveryBitmapHoldsAllItsPixelData) {
    for (int n = 1; n <= kLastBitmap; ++n) {
        SCOPED_TRACE(FileName(n));
        EXPECT_TRUE(PixelDataComplete(File(n)));
    }
}

// The completeness check itself, on small files of the kinds above that lose their last bytes.
TEST(PixelDataCheck, TellsACompleteFileFromAShortOne) {
    struct Case {
        const char* name;
        int bpp;
        std::uint32_t compression;
        bool topDown;
    };
    const Case cases[] = {{"24-bit", 24, bmp::kRgb, false},
                          {"8-bit top-down", 8, bmp::kRgb, true},
                          {"4-bit", 4, bmp::kRgb, false},
                          {"8-bit run-length", 8, bmp::kRle8, false}};
    std::vector<std::uint32_t> table;
    for (std::uint32_t i = 0; i < 16; ++i)
        table.push_back(i * 0x0F0F0F);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bmp::WriteOptions o;
        o.bitsPerPixel = c.bpp;
        o.compression = c.compression;
        o.topDown = c.topDown;
        const Bytes file = bmp::Write(
            9, 7, [](int x, int y) { return static_cast<std::uint32_t>((x / 3 + y) % 16); },
            c.bpp == 24 ? std::vector<std::uint32_t>{} : table, o);
        EXPECT_TRUE(PixelDataComplete(file));
        const Bytes cut(file.begin(), file.end() - 6);
        EXPECT_FALSE(PixelDataComplete(cut));
    }
}

TEST_F(ImagesFolder, SpreadOverTheFormatVariants) {
    std::map<std::string, int> kinds;
    for (int n = 1; n <= kLastBitmap; ++n) {
        const Bytes f = File(n);
        ASSERT_GE(f.size(), 26u);
        const std::uint32_t header = le::U32(f.data() + 14);
        if (header == 12) {
            // The core header's colour table has three bytes an entry; a full one for 8 bits is 256.
            if (le::U16(f.data() + 24) == 8 && le::U32(f.data() + 10) == 14 + 12 + 3 * 256)
                ++kinds["core header, full table"];
            continue;
        }
        const int bpp = static_cast<int>(le::U16(f.data() + 28));
        const std::uint32_t compression = le::U32(f.data() + 30);
        const bool topDown = static_cast<std::int32_t>(le::U32(f.data() + 22)) < 0;
        if (topDown)
            ++kinds["top-down"];
        if (compression == bmp::kRle8 && !topDown)
            ++kinds["8-bit run-length, bottom-up"];
        if (compression == bmp::kRgb && bpp == 8)
            ++kinds["8-bit with table"];
        if (compression == bmp::kRgb && bpp == 4)
            ++kinds["4-bit"];
        if (compression == bmp::kRgb && bpp == 24)
            ++kinds["24-bit"];
        if (compression == bmp::kBitFields && bpp == 16 && header == 40)
            ++kinds["16-bit, masks after a 40-byte header"];
        if (compression == bmp::kBitFields && bpp == 16 && (header == 108 || header == 124))
            ++kinds["16-bit, masks in a 108- or 124-byte header"];
    }
    for (int n = kLastBitmap + 1; n <= kLastSpecies; ++n) {
        const JpegLayout l = ReadLayout(File(n));
        if (l.components == 1) {
            ++kinds["grayscale"];
            continue;
        }
        if (l.baseline && l.lumaH == 2 && l.lumaV == 2)
            ++kinds["baseline 4:2:0"];
        if (l.baseline && l.lumaH == 1 && l.lumaV == 1)
            ++kinds["baseline 4:4:4"];
        if (l.progressive)
            ++kinds["progressive"];
        if (l.baseline && l.optimisedTables)
            ++kinds["optimised Huffman tables"];
        if (l.restarts)
            ++kinds["restart intervals"];
    }
    const char* required[] = {"core header, full table",
                              "top-down",
                              "8-bit run-length, bottom-up",
                              "8-bit with table",
                              "4-bit",
                              "24-bit",
                              "16-bit, masks after a 40-byte header",
                              "16-bit, masks in a 108- or 124-byte header",
                              "baseline 4:2:0",
                              "baseline 4:4:4",
                              "progressive",
                              "optimised Huffman tables",
                              "restart intervals",
                              "grayscale"};
    for (const char* kind : required)
        EXPECT_GE(kinds[kind], 3) << kind;
    // Grey only for the few species whose nature is grey.
    EXPECT_LE(kinds["grayscale"], 12);
}

#ifdef VIM_ARTWORK_TOOL
// What the tool prints for the arguments; empty when it fails.
std::string ToolOutput(const QStringList& arguments) {
    QProcess tool;
    tool.start(VIM_ARTWORK_TOOL, arguments);
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
        return "";
    return tool.readAllStandardOutput().toStdString();
}

// The committed pictures are what the tool draws from the compiled catalogue today. Only the libraries
// that drew them draw the same bytes, so elsewhere (a point release of Qt or libjpeg) the comparison is
// skipped and says why.
TEST(ArtworkTool, ReproducesTheFolder) {
    const std::string here = ToolOutput({"--toolchain"});
    ASSERT_FALSE(here.empty()) << "vimarel-artwork --toolchain failed";
    const Bytes record = ReadBytes(SourceDir() / "tools" / "artwork" / "drawn-with.txt");
    const std::string drawnWith(record.begin(), record.end());
    if (here != drawnWith)
        GTEST_SKIP() << "the pictures were drawn with " << drawnWith << "this build has " << here
                     << "(redraw them, then: vimarel-artwork --toolchain > tools/artwork/drawn-with.txt)";
    QProcess tool;
    tool.start(VIM_ARTWORK_TOOL,
               QStringList{"--check", QString::fromStdString((SourceDir() / "Images").string())});
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardOutput().toStdString()
                                  << tool.readAllStandardError().toStdString();
}
#endif

} // namespace
