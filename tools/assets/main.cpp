// vimarel-assets FOLDER: draws the button pictures, the icon and the species window's first picture and
// writes them into FOLDER (the repository's assets/). Run by hand after changing a drawing; the build
// embeds whatever lies in assets/. With --check it writes nothing and reports files that differ.
#include "Pictures.h"

#include "BmpWriter.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Button {
    const char* file;
    const char* text; // UTF-8
    int width, height;
};

constexpr Button kButtons[] = {
    {"vimarel.bmp", "Вимарел", 113, 28},    {"ataki.bmp", "Атаки", 76, 29}, {"tmhm.bmp", "TM\\HM", 84, 23},
    {"opisaniya.bmp", "Описания", 118, 28}, {"rby.bmp", "R\\B\\Y", 66, 28}, {"gsc.bmp", "G\\S\\C", 64, 26},
};

// The share of pure black the buttons need: enough background for the star field to show around the
// words, not so much that the glow behind them thins to an outline.
constexpr double kMinBlack = 0.16, kMaxBlack = 0.32;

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

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check")
            check = true;
        else
            folder = a;
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: vimarel-assets [--check] FOLDER\n");
        return 2;
    }
    // Only the font rasteriser is wanted: no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    bool ok = true;
    try {
        for (const Button& b : kButtons) {
            const ButtonPictureResult r = DrawButtonPicture(QString::fromUtf8(b.text), b.width, b.height);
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
