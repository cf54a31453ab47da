// Bitmaps against Qt's reader, in the same run.
//  - 121 x 121, every flavour, from memory: "Reader" is our reader alone (the store keeps the file's
//    depth), "Drawn" adds the conversion of every row to 32-bit colour that drawing does. Qt converts
//    16-, 24- and 32-bit files to 32-bit colour while reading and keeps indexed ones indexed, so the fair
//    column takes Drawn for the former and Reader for the latter. Goal: fair / Qt at most 0.5.
//  - 4000 x 4000, each depth, from a file: our load of the file plus the first drawing into the picture
//    box's 121 x 121 against Qt reading the same file into an image and painting it into a 121 x 121
//    one. Goal: ours / Qt at most 1.5.
#include "Bitmap.h"
#include "BmpFlavours.h"
#include "BmpReader.h"
#include "PairedRuns.h"
#include "RatioReporter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using benchbmp::Flavour;
using benchbmp::Options;

constexpr int kSmall = 121;
constexpr int kLarge = 4000;

std::vector<Flavour> smallFlavours() {
    return {
        {"core_8", Options(12, 8)},
        {"core_24", Options(12, 24)},
        {"info_1", Options(40, 1)},
        {"info_4", Options(40, 4)},
        {"info_8", Options(40, 8)},
        {"info_8_topdown", Options(40, 8, bmp::kRgb, {}, true)},
        {"info_rle4", Options(40, 4, bmp::kRle4)},
        {"info_rle8", Options(40, 8, bmp::kRle8)},
        {"info_16_555", Options(40, 16)},
        {"info_16_bitfields_565", Options(40, 16, bmp::kBitFields, BitMasks{0xF800, 0x07E0, 0x001F})},
        {"info_24", Options(40, 24)},
        {"info_32", Options(40, 32)},
        {"v4_32_bitfields", Options(108, 32, bmp::kBitFields, BitMasks::rgb888())},
        {"v5_24", Options(124, 24)},
        {"v5_rle8", Options(124, 8, bmp::kRle8)},
    };
}

std::vector<Flavour> largeFlavours() {
    return {
        {"1", Options(40, 1)},   {"4", Options(40, 4)},
        {"8", Options(40, 8)},   {"rle8", Options(40, 8, bmp::kRle8)},
        {"16", Options(40, 16)}, {"24", Options(40, 24)},
        {"32", Options(40, 32)},
    };
}

void Reader(benchmark::State& state, std::vector<std::uint8_t> file) {
    for (auto _ : state) {
        PixelStore s = bmp::Read(file);
        benchmark::DoNotOptimize(s.bits());
    }
}

void Drawn(benchmark::State& state, std::vector<std::uint8_t> file) {
    std::vector<std::uint32_t> out(kSmall * kSmall);
    for (auto _ : state) {
        PixelStore s = bmp::Read(file);
        s.rowsToRgb32(0, s.height(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

void QtReader(benchmark::State& state, std::vector<std::uint8_t> file) {
    for (auto _ : state) {
        QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
        if (image.isNull())
            state.SkipWithError("Qt refused the file");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The picture box's 121 x 121 surface.
void OursFromFile(benchmark::State& state, std::string path) {
    std::vector<Rgb32> surface(kSmall * kSmall);
    TCanvas canvas({surface.data(), kSmall, kSmall, kSmall}, {0, 0}, {0, 0, kSmall, kSmall});
    for (auto _ : state) {
        TBitmap b;
        b.LoadFromFile(path);
        b.Draw(canvas, {0, 0, b.Width(), b.Height()});
        benchmark::DoNotOptimize(surface.data());
    }
}

void QtFromFile(benchmark::State& state, std::string path) {
    QImage surface(kSmall, kSmall, QImage::Format_RGB32);
    for (auto _ : state) {
        QImage image(QString::fromStdString(path), "BMP");
        if (image.isNull())
            state.SkipWithError("Qt refused the file");
        QPainter painter(&surface);
        painter.drawImage(0, 0, image);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const auto small = smallFlavours();
    for (const Flavour& f : small) {
        const auto file = benchbmp::FileOf(f.options, kSmall);
        const std::string n = f.name;
        benchmark::RegisterBenchmark(("Reader/" + n).c_str(), Reader, file);
        benchmark::RegisterBenchmark(("Drawn/" + n).c_str(), Drawn, file);
        benchmark::RegisterBenchmark(("Qt/" + n).c_str(), QtReader, file);
    }
    // The large files go to a scratch folder for the run.
    std::string folderName = (fs::temp_directory_path() / "bmp_bench.XXXXXX").string();
    const fs::path folder = ::mkdtemp(folderName.data()) ? fs::path(folderName) : fs::path();
    const auto large = largeFlavours();
    if (!folder.empty())
        for (const Flavour& f : large) {
            const auto file = benchbmp::FileOf(f.options, kLarge);
            const std::string path = (folder / (std::string(f.name) + ".bmp")).string();
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
            const std::string n = std::string("4000x4000_") + f.name;
            benchmark::RegisterBenchmark(("OursFile/" + n).c_str(), OursFromFile, path)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("QtFile/" + n).c_str(), QtFromFile, path)
                ->Unit(benchmark::kMillisecond);
        }
    InitializePairedRuns(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!folder.empty())
        fs::remove_all(folder);

    std::printf("\n121 x 121 from memory (medians); fair = drawn for 16/24/32 bits, reader otherwise\n");
    std::printf("%-24s %12s %12s %12s\n", "flavour", "reader/Qt", "drawn/Qt", "fair/Qt");
    for (const Flavour& f : small) {
        const double qt = reporter.Time(std::string("Qt/") + f.name);
        const double reader = reporter.Time(std::string("Reader/") + f.name);
        const double drawn = reporter.Time(std::string("Drawn/") + f.name);
        if (qt > 0 && reader > 0 && drawn > 0)
            std::printf("%-24s %12.3f %12.3f %12.3f\n", f.name, reader / qt, drawn / qt,
                        (f.qtConverts() ? drawn : reader) / qt);
    }
    std::printf("\n4000 x 4000 from a file, load and first drawing (medians)\n");
    std::printf("%-24s %12s\n", "depth", "ours/Qt");
    for (const Flavour& f : large) {
        const std::string n = std::string("4000x4000_") + f.name;
        const double qt = reporter.Time("QtFile/" + n);
        const double ours = reporter.Time("OursFile/" + n);
        if (qt > 0 && ours > 0)
            std::printf("%-24s %12.3f\n", f.name, ours / qt);
    }
    benchmark::Shutdown();
    return 0;
}
