// vimarel-assets FOLDER: draws the button pictures, the icon, the species window's first picture and the
// windows' star field and writes them into FOLDER (the repository's assets/). Run by hand after changing a
// drawing; the build embeds whatever lies in assets/. With --check it writes nothing and reports files that
// differ.
#include "Pictures.h"

#include "Assets.h"

#include "BmpWriter.h"
#include "Options.h"

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: vimarel-assets [--check] FOLDER\n"
    "Draws the button pictures, the program's icon and the species window's first picture into FOLDER\n"
    "(the repository's assets).\n"
    "\n"
    "  --check   write nothing; report the files that differ from the drawing (exit 1 if any)\n"
    "  --icons   write only the desktop's icons instead, as FOLDER/32x32/apps/vimarel.png (the\n"
    "            program's icon, its black surround transparent) and FOLDER/128x128/apps/vimarel.png\n"
    "  --help    print this help and exit\n";

struct Button {
    const char* file;
    ButtonPicture picture; // the word it shows
    int width, height;
};

constexpr Button kButtons[] = {
    {"vimarel.bmp", ButtonPicture::Vimarel, 113, 28}, {"ataki.bmp", ButtonPicture::Ataki, 76, 29},
    {"tmhm.bmp", ButtonPicture::TmHm, 84, 23},        {"opisaniya.bmp", ButtonPicture::Opisaniya, 118, 28},
    {"rby.bmp", ButtonPicture::Rby, 66, 28},          {"gsc.bmp", ButtonPicture::Gsc, 64, 26},
};

// The share of pure black the buttons need: enough background for the star field to show around the
// words, not so much that the glow behind them thins to an outline.
constexpr double kMinBlack = 0.16, kMaxBlack = 0.32;

// The star field's figures: the windows are laid out for a sky of this mean colour and brightest star.
constexpr double kSkyMean[3] = {4, 8, 15}, kSkyMeanSlack = 1;
constexpr int kBrightest[3] = {198, 214, 250}, kBrightestSlack = 8;

bool CheckStarField(const PixelStore& sky) {
    double sum[3] = {};
    std::uint32_t brightest = 0;
    const auto channels = [](std::uint32_t c) {
        return std::array<int, 3>{int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF};
    };
    const auto weight = [&](std::uint32_t c) {
        const auto ch = channels(c);
        return ch[0] + ch[1] + ch[2];
    };
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x) {
            const std::uint32_t c = sky.rgb(x, y);
            const auto ch = channels(c);
            for (int i = 0; i < 3; ++i)
                sum[i] += ch[i];
            if (weight(c) > weight(brightest))
                brightest = c;
        }
    const double n = double(sky.width()) * sky.height();
    const auto top = channels(brightest);
    std::printf("%-14s %3d x %3d  mean %.1f, %.1f, %.1f  brightest %d, %d, %d\n", "starfield.bmp",
                sky.width(), sky.height(), sum[0] / n, sum[1] / n, sum[2] / n, top[0], top[1], top[2]);
    bool ok = sky.width() == 99 && sky.height() == 100 && sky.bitsPerPixel() == 24;
    for (int i = 0; i < 3; ++i)
        ok = ok && std::abs(sum[i] / n - kSkyMean[i]) <= kSkyMeanSlack &&
             std::abs(top[i] - kBrightest[i]) <= kBrightestSlack;
    if (!ok)
        std::fprintf(stderr,
                     "starfield.bmp: must be 99 x 100 at 24 bits, mean about 4, 8, 15, brightest about "
                     "198, 214, 250\n");
    return ok;
}

// The picture as the species window's layout stores it: the class name with its length byte, the byte
// count, then the bitmap file.
std::vector<std::uint8_t> StoredPicture(const std::vector<std::uint8_t>& file) {
    const std::string name = "TBitmap";
    std::vector<std::uint8_t> out;
    out.push_back(std::uint8_t(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    const auto n = std::uint32_t(file.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(n >> (8 * i)));
    out.insert(out.end(), file.begin(), file.end());
    return out;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The icons of the desktop's icon theme: the program's own 32 x 32 icon, and a larger rendering of the
// same drawing for menus and launchers.
bool WriteDesktopIcons(const std::filesystem::path& folder) {
    QImage small = PaintIcon(32, QColor(0, 0, 0)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < small.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0)
                row[x] = 0;
    }
    const std::pair<int, QImage> icons[] = {{32, small}, {128, PaintIcon(128, Qt::transparent)}};
    for (const auto& [size, image] : icons) {
        const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = folder / dimension / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::filesystem::path file = dir / "vimarel.png";
        if (ec || !image.save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const Options options =
        ParseOptions(std::vector<std::string>(argv, argv + argc), {"--check", "--icons"}, 1);
    if (const int code = AnswerToolOptions(options, "vimarel-assets", kUsage, 1); code >= 0)
        return code;
    const bool check = options.has("--check");
    const std::filesystem::path folder = options.operands.front();
    // Only the font rasteriser is wanted: no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (options.has("--icons"))
        return WriteDesktopIcons(folder) ? 0 : 1;

    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    bool ok = true;
    try {
        for (const Button& b : kButtons) {
            const ButtonPictureResult r =
                DrawButtonPicture(QString::fromUtf8(ButtonPictureText(b.picture)), b.width, b.height);
            std::printf("%-14s %3d x %2d  black %.1f %%\n", b.file, b.width, b.height, 100 * r.blackFraction);
            if (r.pixels.empty() || !r.bottomLeftBlack || r.blackFraction < kMinBlack ||
                r.blackFraction > kMaxBlack) {
                std::fprintf(stderr, "%s: black must cover the bottom-left pixel and %.0f to %.0f %%\n",
                             b.file, 100 * kMinBlack, 100 * kMaxBlack);
                ok = false;
            }
            files.emplace_back(b.file, bmp::Write(r.pixels));
        }
        files.emplace_back("icon.bmp", bmp::Write(DrawIcon()));
        const PixelStore sky = DrawStarField();
        ok = CheckStarField(sky) && ok;
        files.emplace_back("starfield.bmp", bmp::Write(sky));
        const std::vector<std::uint8_t> initial = bmp::Write(DrawInitialPicture());
        files.emplace_back("initial.bmp", initial);
        files.emplace_back("initial.tbitmap", StoredPicture(initial));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimarel-assets: %s\n", e.what());
        return 1;
    }
    if (!ok)
        return 1;

    for (const auto& [name, bytes] : files) {
        const std::filesystem::path p = folder / name;
        if (check) {
            if (ReadFile(p) != bytes) {
                std::fprintf(stderr, "%s differs from the drawing\n", p.c_str());
                ok = false;
            }
            continue;
        }
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", p.c_str());
            return 1;
        }
    }
    return ok ? 0 : 1;
}
