// The embedded pictures: what the program carries is exactly what assets/ holds, and each picture has the
// size, depth and colours the windows are laid out for.
#include "Assets.h"
#include "BmpReader.h"
#include "LittleEndian.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The repository root, where assets lies.
std::filesystem::path SourceDir() {
    return VIM_SOURCE_ROOT;
}

std::vector<std::uint8_t> Committed(const std::string& name) {
    std::ifstream in(SourceDir() / "assets" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Header {
    std::uint32_t infoSize, compression, colorsUsed, dataOffset;
    std::int32_t width, height;
    std::uint16_t planes, bitsPerPixel;
};

Header ReadHeader(std::span<const std::uint8_t> f) {
    EXPECT_GE(f.size(), 54u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(le::U32(f.data() + 2), f.size()) << "file size field";
    return {le::U32(f.data() + 14),
            le::U32(f.data() + 30),
            le::U32(f.data() + 46),
            le::U32(f.data() + 10),
            std::int32_t(le::U32(f.data() + 18)),
            std::int32_t(le::U32(f.data() + 22)),
            le::U16(f.data() + 26),
            le::U16(f.data() + 28)};
}

// A 24-bit picture stored uncompressed behind the 40-byte header, read back.
PixelStore Read24Bit(std::span<const std::uint8_t> file) {
    const Header h = ReadHeader(file);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.bitsPerPixel, 24);
    EXPECT_EQ(h.compression, 0u);
    PixelStore p = bmp::Read(file);
    EXPECT_EQ(p.bitsPerPixel(), 24);
    return p;
}

int R(std::uint32_t c) {
    return int(c >> 16) & 0xFF;
}
int G(std::uint32_t c) {
    return int(c >> 8) & 0xFF;
}
int B(std::uint32_t c) {
    return int(c) & 0xFF;
}

TEST(Assets, EmbeddedFilesAreTheCommittedOnes) {
    for (const char* name : {"vimarel.bmp", "ataki.bmp", "tmhm.bmp", "opisaniya.bmp", "rby.bmp", "gsc.bmp",
                             "icon.bmp", "initial.bmp", "initial.tbitmap", "starfield.bmp"}) {
        const std::span<const std::uint8_t> embedded = AssetFile(name);
        const std::vector<std::uint8_t> file = Committed(name);
        ASSERT_FALSE(embedded.empty()) << name;
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin(), file.end())) << name;
    }
    EXPECT_TRUE(AssetFile("missing.bmp").empty());
}

struct ButtonCase {
    ButtonPicture picture;
    const char* file;
    int width, height;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.file;
}

class ButtonPictures : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPictures, AreUncompressed555OfTheirSize) {
    const ButtonCase& c = GetParam();
    const auto file = ButtonPictureFile(c.picture);
    EXPECT_TRUE(std::ranges::equal(file, AssetFile(c.file)));
    const Header h = ReadHeader(file);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitsPerPixel, 16);
    EXPECT_EQ(h.compression, 0u) << "BI_RGB: 16 bits without masks are 5-5-5";
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, c.height);

    const PixelStore p = bmp::Read(file);
    ASSERT_EQ(p.width(), c.width);
    ASSERT_EQ(p.height(), c.height);
    EXPECT_EQ(p.bitsPerPixel(), 16);
    EXPECT_EQ(p.masks().red, 0x7C00u);
    EXPECT_EQ(p.masks().green, 0x03E0u);
    EXPECT_EQ(p.masks().blue, 0x001Fu);
}

TEST_P(ButtonPictures, AreYellowAndVioletOnEnoughBlack) {
    const ButtonCase& c = GetParam();
    const PixelStore p = bmp::Read(ButtonPictureFile(c.picture));
    ASSERT_EQ(p.width() * p.height(), c.width * c.height);
    // The bottom-left pixel names the transparent colour: it must be the black background.
    EXPECT_EQ(p.rgb(0, p.height() - 1), 0u);
    int black = 0, yellow = 0, violet = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const std::uint32_t v = p.rgb(x, y);
            black += v == 0;
            yellow += R(v) >= 230 && G(v) >= 170 && B(v) <= 180;
            violet += B(v) >= 40 && B(v) > R(v) && B(v) > G(v);
        }
    const double area = c.width * c.height;
    EXPECT_GE(black / area, 0.16) << c.file;
    EXPECT_LE(black / area, 0.32) << c.file;
    // Letters fill a good part of the picture, and the dark glow and rim around them even more.
    EXPECT_GE(yellow / area, 0.15) << c.file;
    EXPECT_GE(violet / area, 0.25) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Assets, ButtonPictures,
                         testing::Values(ButtonCase{ButtonPicture::Vimarel, "vimarel.bmp", 113, 28},
                                         ButtonCase{ButtonPicture::Ataki, "ataki.bmp", 76, 29},
                                         ButtonCase{ButtonPicture::TmHm, "tmhm.bmp", 84, 23},
                                         ButtonCase{ButtonPicture::Opisaniya, "opisaniya.bmp", 118, 28},
                                         ButtonCase{ButtonPicture::Rby, "rby.bmp", 66, 28},
                                         ButtonCase{ButtonPicture::Gsc, "gsc.bmp", 64, 26}),
                         [](const auto& param) {
                             std::string n = param.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(Assets, IconIsA24BitRedDeviceWithALightBlueScreen) {
    const PixelStore p = Read24Bit(IconFile());
    ASSERT_TRUE(p.width() == 32 && p.height() == 32);
    int red = 0, lightBlue = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t v = p.rgb(x, y);
            red += R(v) >= 140 && G(v) < 100 && B(v) < 100;
            lightBlue += B(v) >= 220 && G(v) >= 170 && R(v) < B(v);
        }
    EXPECT_GE(red, 32 * 32 / 4);
    EXPECT_GE(lightBlue, 80);
}

TEST(Assets, InitialPictureIsAn8BitDrawingOnYellow) {
    const auto file = InitialPictureFile();
    const Header h = ReadHeader(file);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.bitsPerPixel, 8);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.colorsUsed, 256u);
    EXPECT_EQ(h.dataOffset, 14u + 40u + 256u * 4u) << "a full 256-entry colour table";
    const PixelStore p = bmp::Read(file);
    ASSERT_EQ(p.width(), 121);
    ASSERT_EQ(p.height(), 120);
    EXPECT_EQ(p.bitsPerPixel(), 8);
    EXPECT_EQ(p.colorTable().size(), 256u);

    constexpr std::uint32_t yellow = (241u << 16) | (230u << 8) | 18u;
    for (auto [x, y] : {std::pair{0, 0}, {120, 0}, {0, 119}, {120, 119}})
        EXPECT_EQ(p.rgb(x, y), yellow) << x << "," << y;
    int background = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            background += p.rgb(x, y) == yellow;
    // Plain yellow around a creature that takes a good share of the picture.
    EXPECT_GT(background, 121 * 120 / 4);
    EXPECT_LT(background, 121 * 120 * 3 / 4);
}

TEST(Assets, StarFieldIsA24BitDarkBlueSkyWithBlueWhiteStars) {
    const PixelStore p = Read24Bit(StarFieldFile());
    ASSERT_TRUE(p.width() == 99 && p.height() == 100);
    double r = 0, g = 0, b = 0;
    std::uint32_t brightest = 0;
    int stars = 0, notBlue = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 99; ++x) {
            const std::uint32_t v = p.rgb(x, y);
            r += R(v);
            g += G(v);
            b += B(v);
            if (R(v) + G(v) + B(v) > R(brightest) + G(brightest) + B(brightest))
                brightest = v;
            stars += B(v) >= 60;
            notBlue += B(v) < G(v) || G(v) < R(v);
        }
    const double n = 99 * 100;
    EXPECT_NEAR(r / n, 4, 1);
    EXPECT_NEAR(g / n, 8, 1);
    EXPECT_NEAR(b / n, 15, 1);
    EXPECT_NEAR(R(brightest), 198, 8);
    EXPECT_NEAR(G(brightest), 214, 8);
    EXPECT_NEAR(B(brightest), 250, 8);
    // Scattered points, not a wash: a few per cent of the pixels, and every pixel white or bluish.
    EXPECT_GE(stars, 50);
    EXPECT_LE(stars, 400);
    EXPECT_EQ(notBlue, 0);
}

TEST(Assets, InitialPictureIsStoredWithItsClassNameAndByteCount) {
    const auto stored = InitialPictureStored();
    const auto file = InitialPictureFile();
    ASSERT_EQ(stored.size(), 1 + 7 + 4 + file.size());
    EXPECT_EQ(stored[0], 7);
    EXPECT_EQ(std::string(stored.begin() + 1, stored.begin() + 8), "TBitmap");
    EXPECT_EQ(le::U32(stored.data() + 8), file.size());
    EXPECT_TRUE(std::ranges::equal(stored.subspan(12), file));
}

} // namespace
