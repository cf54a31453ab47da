// A bitmap's drawing: a one-to-one transfer of the part the canvas can show, wherever the picture lies
// against the canvas's clip, and only that part converted, so a huge picture costs what its box costs.
#include "Bitmap.h"
#include "BmpWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr Rgb32 kBack = 0xFF123456;

std::uint32_t colourOf(int i) {
    return 0x0F1E2Du * static_cast<std::uint32_t>(i + 1) & 0xFFFFFFu;
}

TBitmap picture(int w, int h, int bpp) {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < 16; ++i)
        table.push_back(colourOf(i));
    const int colours = bpp == 1 ? 2 : 16;
    TBitmap b;
    b.SetPixels(bmp::MakeStore(
        w, h, bpp,
        [&](int x, int y) -> std::uint32_t {
            const auto i = static_cast<std::uint32_t>((x * 3 + y * 5 + x * y) % colours);
            return bpp == 24 ? colourOf(static_cast<int>(i)) : i;
        },
        table));
    return b;
}

TEST(BitmapDraw, TransfersThePartInsideTheClip) {
    struct Case {
        int w, h;
        TPoint at;     // where the picture is drawn, in canvas coordinates
        TPoint origin; // where the canvas's (0, 0) lies in the buffer
        TRect clip;    // in buffer coordinates
    } cases[] = {
        {5, 4, {2, 3}, {0, 0}, {0, 0, 20, 15}},     {30, 20, {0, 0}, {0, 0}, {0, 0, 20, 15}},
        {30, 20, {-9, -3}, {0, 0}, {0, 0, 20, 15}}, {30, 20, {0, 0}, {4, 2}, {4, 2, 15, 13}},
        {30, 20, {-3, -1}, {6, 1}, {5, 3, 17, 11}}, {13, 9, {11, 10}, {0, 0}, {0, 0, 20, 15}},
        {10, 10, {25, 0}, {0, 0}, {0, 0, 20, 15}},  {10, 10, {-10, -10}, {0, 0}, {0, 0, 20, 15}},
    };
    for (int bpp : {1, 4, 24})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << bpp << " bits, " << c.w << "x" << c.h << " at " << c.at.X << "," << c.at.Y
                         << " origin " << c.origin.X << "," << c.origin.Y);
            const int bw = 20, bh = 15;
            std::vector<Rgb32> buffer(bw * bh, kBack);
            TCanvas canvas({buffer.data(), bw, bh, bw}, c.origin, c.clip);
            TBitmap b = picture(c.w, c.h, bpp);
            b.Draw(canvas, {c.at.X, c.at.Y, c.at.X + c.w, c.at.Y + c.h});
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    const int px = x - c.origin.X - c.at.X, py = y - c.origin.Y - c.at.Y;
                    const bool shown = c.clip.Contains({x, y}) && px >= 0 && py >= 0 && px < c.w && py < c.h;
                    const Rgb32 want = shown ? 0xFF000000u | b.Pixels().rgb(px, py) : kBack;
                    ASSERT_EQ(buffer[static_cast<std::size_t>(y * bw + x)], want) << x << "," << y;
                }
        }
}

// The address space the process uses now, from /proc.
std::size_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// A 1-bit picture of 65 536 x 16 384 pixels (128 MiB of its own, within the reader's limit) is 4 GiB as
// RGB. Drawn into a 121 x 121 box with room for little more than itself, it must draw the box's part.
// Run in a child process, whose address space is limited: 0 drawn, 1 drawn wrong, 2 out of memory.
int drawHugePictureInABox() {
    TBitmap b;
    PixelStore s(65536, 16384, 1);
    s.colorTable() = {0x00FF00u, 0xFF0000u};
    s.row(0)[0] = 0x80;
    b.SetPixels(std::move(s));
    const rlimit limit{addressSpace() + (256u << 20), RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &limit);
    std::vector<Rgb32> buffer(121 * 121, kBack);
    TCanvas canvas({buffer.data(), 121, 121, 121}, {0, 0}, {0, 0, 121, 121});
    try {
        b.Draw(canvas, {0, 0, b.Width(), b.Height()});
    } catch (const std::bad_alloc&) {
        return 2;
    }
    const bool right =
        buffer[0] == 0xFFFF0000u && buffer[1] == 0xFF00FF00u && buffer[120 * 121 + 120] == 0xFF00FF00u;
    return right ? 0 : 1;
}

TEST(BitmapDraw, HugePictureCostsOnlyWhatItsBoxShows) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // other tests of this binary may have started threads
    EXPECT_EXIT(std::_Exit(drawHugePictureInABox()), ::testing::ExitedWithCode(0), "");
}

} // namespace
