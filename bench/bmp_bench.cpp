// Reading 121 x 121 bitmaps of each flavour from memory: our reader against Qt's on the same bytes, in the
// same run. "Ours" is the reader alone (the store keeps the file's depth); "OursRgb" adds the conversion
// of every row to 32-bit RGB that drawing does, the fairer match for flavours Qt converts while reading.
// At the end the ratios ours / Qt are printed (at most 1.0 is the goal).
#include "BmpReader.h"
#include "BmpWriter.h"
#include "RatioReporter.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 121;

struct Flavour {
    const char* name;
    bmp::WriteOptions options;
};

std::vector<std::uint8_t> fileOf(const bmp::WriteOptions& o) {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < 256; ++i)
        table.push_back(static_cast<std::uint32_t>(i * 0x010305) & 0xFFFFFF);
    const int colours = o.bitsPerPixel <= 8 ? 1 << o.bitsPerPixel : 0;
    // A drawing-like picture: a flat background with a blob of varied pixels, so run-length files hold
    // both long runs and absolute stretches.
    auto pixel = [&](int x, int y) -> std::uint32_t {
        const int dx = x - 60, dy = y - 60;
        const bool inside = dx * dx + dy * dy < 40 * 40;
        const std::uint32_t v = inside ? static_cast<std::uint32_t>(x * 7 + y * 13) : 1;
        if (o.bitsPerPixel <= 8)
            return v % static_cast<std::uint32_t>(colours);
        const std::uint32_t rgb = inside ? (v * 0x030507) & 0xFFFFFF : 0xF1E612;
        if (o.bitsPerPixel == 24)
            return rgb;
        const BitMasks m = o.masks                ? *o.masks
                           : o.bitsPerPixel == 16 ? BitMasks::rgb555()
                                                  : BitMasks::rgb888();
        return bmp::Pack(m, rgb);
    };
    return bmp::Write(kSize, kSize, pixel, {table.begin(), table.begin() + colours}, o);
}

std::vector<Flavour> flavours() {
    auto opt = [](std::uint32_t header, int bpp, std::uint32_t compression = bmp::kRgb,
                  std::optional<BitMasks> masks = {}, bool topDown = false) {
        bmp::WriteOptions o;
        o.headerSize = header;
        o.bitsPerPixel = bpp;
        o.compression = compression;
        o.masks = masks;
        o.topDown = topDown;
        return o;
    };
    return {
        {"core_8", opt(12, 8)},
        {"core_24", opt(12, 24)},
        {"info_1", opt(40, 1)},
        {"info_4", opt(40, 4)},
        {"info_8", opt(40, 8)},
        {"info_8_topdown", opt(40, 8, bmp::kRgb, {}, true)},
        {"info_rle4", opt(40, 4, bmp::kRle4)},
        {"info_rle8", opt(40, 8, bmp::kRle8)},
        {"info_16_555", opt(40, 16)},
        {"info_16_bitfields_565", opt(40, 16, bmp::kBitFields, BitMasks{0xF800, 0x07E0, 0x001F})},
        {"info_24", opt(40, 24)},
        {"info_32", opt(40, 32)},
        {"v4_32_bitfields", opt(108, 32, bmp::kBitFields, BitMasks::rgb888())},
        {"v5_24", opt(124, 24)},
        {"v5_rle8", opt(124, 8, bmp::kRle8)},
    };
}

void Ours(benchmark::State& state, std::vector<std::uint8_t> file) {
    for (auto _ : state) {
        PixelStore s = bmp::Read(file);
        benchmark::DoNotOptimize(s.bits());
    }
}

void OursRgb(benchmark::State& state, std::vector<std::uint8_t> file) {
    std::vector<std::uint32_t> out(kSize * kSize);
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

} // namespace

int main(int argc, char** argv) {
    const auto all = flavours();
    for (const Flavour& f : all) {
        const auto file = fileOf(f.options);
        benchmark::RegisterBenchmark((std::string("Ours/") + f.name).c_str(), Ours, file);
        benchmark::RegisterBenchmark((std::string("OursRgb/") + f.name).c_str(), OursRgb, file);
        benchmark::RegisterBenchmark((std::string("Qt/") + f.name).c_str(), QtReader, file);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-24s %12s %12s\n", "flavour", "ours/Qt", "oursRgb/Qt");
    for (const Flavour& f : all) {
        const double qt = reporter.Time(std::string("Qt/") + f.name);
        const double ours = reporter.Time(std::string("Ours/") + f.name);
        const double rgb = reporter.Time(std::string("OursRgb/") + f.name);
        if (qt > 0 && ours > 0 && rgb > 0)
            std::printf("%-24s %12.3f %12.3f\n", f.name, ours / qt, rgb / qt);
    }
    benchmark::Shutdown();
    return 0;
}
