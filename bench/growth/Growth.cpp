// How the cost of a picture grows with its size: 121, 1000 and 4000 pixels square, bitmaps of 8 and 24
// bits and run-length coded 8 bits against Qt's reader, JPEG against libjpeg alone. Each side loads the
// file and draws the picture box's 121 x 121 of it. Every measurement runs in a child process of its
// own, started afresh: the peak is the resident high-water mark of the first load over what the child held
// before it, the time the median of repeated loads; ours and the reference alternate, five pairs, medians
// printed. Usage: growth_bench [pairs]
#include "Bitmap.h"
#include "BmpFlavours.h"
#include "JpegImage.h"
#include "LibjpegAlone.h"
#include "Median.h"
#include "process/Spawn.h"
#include "process/Status.h"

#include "../../tests/jpeg/JpegFixtures.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr int kBox = 121;

struct Sample {
    double ms = 0;
    double peakMiB = 0;
};

// Resets the high-water mark to what is resident now.
void resetPeak() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

std::vector<Rgb32> surface(kBox* kBox);
QImage qtSurface(kBox, kBox, QImage::Format_RGB32);

void oursBitmap(const std::string& path) {
    TCanvas canvas({surface.data(), kBox, kBox, kBox}, {0, 0}, {0, 0, kBox, kBox});
    TBitmap b;
    b.LoadFromFile(path);
    b.Draw(canvas, {0, 0, b.Width(), b.Height()});
}

void oursJpeg(const std::string& path) {
    TCanvas canvas({surface.data(), kBox, kBox, kBox}, {0, 0}, {0, 0, kBox, kBox});
    TJPEGImage g;
    g.LoadFromFile(path);
    g.Draw(canvas, {0, 0, g.Width(), g.Height()});
}

void qtReader(const std::string& path) {
    const QImage image(QString::fromStdString(path));
    QPainter painter(&qtSurface);
    painter.drawImage(0, 0, image);
}

// libjpeg alone: the file read into memory and decoded into a buffer of its size.
void libjpeg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    benchjpeg::Pixels out;
    benchjpeg::Decode(file, out);
}

using Loader = void (*)(const std::string&);

struct Side {
    const char* name;
    Loader load;
};
const Side kSides[] = {{"bitmap", oursBitmap}, {"jpeg", oursJpeg}, {"qt", qtReader}, {"libjpeg", libjpeg}};

// In the child: a load of a tiny file of the same kind first, for what either side sets up once; then
// the first load's peak, then the median time of loads repeated for at least 0.3 s, printed.
int child(const std::string& side, const std::string& path, const std::string& warmUp) {
    const auto it =
        std::find_if(std::begin(kSides), std::end(kSides), [&](const Side& s) { return side == s.name; });
    if (it == std::end(kSides))
        return 2;
    it->load(warmUp);
    resetPeak();
    const long before = benchproc::StatusKb("VmRSS:");
    it->load(path);
    const double peakMiB = static_cast<double>(benchproc::StatusKb("VmHWM:") - before) / 1024.0;
    std::vector<double> times;
    const auto start = std::chrono::steady_clock::now();
    while (times.size() < 3 || (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300) &&
                                times.size() < 2000)) {
        const auto t0 = std::chrono::steady_clock::now();
        it->load(path);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    std::printf("%.6f %.6f\n", times[times.size() / 2], peakMiB);
    return 0;
}

// A fresh process of this program for each measurement: a forked one would inherit the heap that
// writing the test files left behind, and fill its stores from that without growing.
Sample measure(const char* side, const std::string& path, const std::string& warmUp) {
    const std::string text = benchproc::OutputOf({"/proc/self/exe", "--child", side, path, warmUp},
                                                 benchproc::EnvironmentWith({}));
    Sample out;
    if (std::sscanf(text.c_str(), "%lf %lf", &out.ms, &out.peakMiB) != 2)
        return {};
    return out;
}

struct Case {
    std::string kind;
    int size;
    std::string path;
    std::string warmUp;
    const char* ours;
    const char* reference;
    const char* referenceName;
    double storeMiB; // the decoded picture's pixel store
};

void write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--child")
        return child(argv[2], argv[3], argv[4]);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string folderName = (fs::temp_directory_path() / "growth_bench.XXXXXX").string();
    if (!::mkdtemp(folderName.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path folder(folderName);
    struct Kind {
        const char* name;
        int bpp;
        std::uint32_t compression;
    };
    const Kind bitmaps[] = {{"bmp8", 8, bmp::kRgb}, {"bmp24", 24, bmp::kRgb}, {"rle8", 8, bmp::kRle8}};
    std::vector<Case> cases;
    auto fileName = [&](const std::string& kind, int size, const char* ext) {
        return (folder / (kind + "_" + std::to_string(size) + ext)).string();
    };
    for (const Kind& k : bitmaps)
        write(fileName(k.name, 16, ".bmp"),
              benchbmp::FileOf(benchbmp::Options(40, k.bpp, k.compression), 16));
    write(fileName("jpeg", 16, ".jpg"), jpegfx::Encode(jpegfx::Enc(16, 16, 3)));
    for (int size : {121, 1000, 4000}) {
        for (const Kind& k : bitmaps) {
            const std::string path = fileName(k.name, size, ".bmp");
            write(path, benchbmp::FileOf(benchbmp::Options(40, k.bpp, k.compression), size));
            const double store = static_cast<double>(PixelStore::strideFor(size, k.bpp)) * size / (1 << 20);
            cases.push_back({k.name, size, path, fileName(k.name, 16, ".bmp"), "bitmap", "qt", "Qt", store});
        }
        const std::string path = fileName("jpeg", size, ".jpg");
        write(path, jpegfx::Encode(jpegfx::Enc(size, size, 3)));
        const double store = static_cast<double>(PixelStore::strideFor(size, 24)) * size / (1 << 20);
        cases.push_back(
            {"jpeg", size, path, fileName("jpeg", 16, ".jpg"), "jpeg", "libjpeg", "libjpeg", store});
    }

    std::printf("%-6s %5s %10s %10s %7s %12s %12s %10s %9s\n", "kind", "size", "ours ms", "ref ms", "ratio",
                "ours MiB", "ref MiB", "store MiB", "ref");
    for (const Case& c : cases) {
        std::vector<double> oursMs, refMs, oursPeak, refPeak;
        for (int i = 0; i < pairs; ++i) {
            // The order alternates so that neither side always runs first.
            const bool oursFirst = i % 2 == 0;
            const Sample a = measure(oursFirst ? c.ours : c.reference, c.path, c.warmUp);
            const Sample b = measure(oursFirst ? c.reference : c.ours, c.path, c.warmUp);
            const Sample& o = oursFirst ? a : b;
            const Sample& r = oursFirst ? b : a;
            oursMs.push_back(o.ms);
            refMs.push_back(r.ms);
            oursPeak.push_back(o.peakMiB);
            refPeak.push_back(r.peakMiB);
        }
        const double om = Median(oursMs), rm = Median(refMs);
        std::printf("%-6s %5d %10.3f %10.3f %7.2f %12.2f %12.2f %10.2f %9s\n", c.kind.c_str(), c.size, om, rm,
                    rm > 0 ? om / rm : 0.0, Median(oursPeak), Median(refPeak), c.storeMiB, c.referenceName);
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
}
