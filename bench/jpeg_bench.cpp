// A JPEG's load plus its first drawing (header parse, the full decode into the graphic's bitmap, the
// picture box's drawing of its 121 x 121) against libjpeg alone decoding the same bytes straight into a
// buffer with the same parameters, both from the same bytes in memory, in the same run: every shipped
// species picture Images/152.jpg to Images/251.jpg (when the benchmark runs in the repository's root),
// a noisy 121 x 121 picture and a noisy 4000 x 4000 one, both 4:2:0 baseline at quality 90. The graphic
// has a progress receiver, as every graphic the picture container loads does. Printed at the end, of
// the medians for each: the fair column, our load and first drawing over libjpeg's decode alone into
// rows laid out as the bitmap's (padded to 4 bytes), with its median and worst over the shipped
// pictures; and beside it the same over libjpeg's decode into packed rows, which the bitmap cannot
// have, to show what the layout alone costs libjpeg. Goal: at most 1.1 everywhere in the fair column.
#include "Exceptions.h"
#include "JpegImage.h"
#include "LibjpegAlone.h"
#include "PairedRuns.h"
#include "RatioReporter.h"

#include "../tests/jpeg/JpegFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool shipped = false;
};

void Ours(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    // The picture box's 121 x 121 area: drawing is clipped to it.
    std::vector<Rgb32> surface(121 * 121);
    TCanvas canvas({surface.data(), 121, 121, 121}, {0, 0}, {0, 0, 121, 121});
    for (auto _ : state) {
        TJPEGImage g;
        g.OnProgress = [](TObject*) {};
        g.LoadFromStream(file);
        g.Draw(canvas, {0, 0, g.Width(), g.Height()});
        benchmark::DoNotOptimize(surface.data());
    }
}

void Libjpeg(benchmark::State& state, const std::vector<std::uint8_t>& file, benchjpeg::Rows rows) {
    for (auto _ : state) {
        benchjpeg::Pixels out;
        if (!benchjpeg::Decode(file, out, rows))
            state.SkipWithError("libjpeg refused the file");
        benchmark::DoNotOptimize(out.data());
    }
}

std::vector<Picture> pictures() {
    std::vector<Picture> out;
    out.push_back({"noise_121x121", jpegfx::Encode(jpegfx::Enc(121, 121, 3))});
    out.push_back({"noise_4000x4000", jpegfx::Encode(jpegfx::Enc(4000, 4000, 3))});
    for (int n = 152; n <= 251; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Images\\%03d.jpg", n);
        try {
            out.push_back({name + 7, ReadWholeFile(name), true});
        } catch (const EFOpenError&) {
        }
    }
    return out;
}

} // namespace

// The median and the worst of ratios, with the name of the worst.
struct Spread {
    std::vector<std::pair<double, std::string>> ratios;
    void print(const char* what) {
        if (ratios.empty())
            return;
        std::sort(ratios.begin(), ratios.end());
        const std::size_t n = ratios.size();
        const double median =
            n % 2 ? ratios[n / 2].first : (ratios[n / 2 - 1].first + ratios[n / 2].first) / 2;
        std::printf("%s: %zu shipped pictures, median %.3f, worst %.3f (%s)\n", what, n, median,
                    ratios.back().first, ratios.back().second.c_str());
    }
};

int main(int argc, char** argv) {
    const std::vector<Picture> all = pictures();
    for (const Picture& p : all) {
        const bool large = p.bytes.size() > (1u << 20);
        benchmark::internal::Benchmark* runs[] = {
            benchmark::RegisterBenchmark(("Ours/" + p.name).c_str(), Ours, p.bytes),
            benchmark::RegisterBenchmark(("Libjpeg/" + p.name).c_str(), Libjpeg, p.bytes,
                                         benchjpeg::Rows::AsTheBitmap),
            benchmark::RegisterBenchmark(("LibjpegPacked/" + p.name).c_str(), Libjpeg, p.bytes,
                                         benchjpeg::Rows::Packed)};
        for (auto* b : runs) {
            b->Unit(large ? benchmark::kMillisecond : benchmark::kMicrosecond);
            // A hundred small pictures: a shorter run each keeps the whole within a few minutes.
            if (p.shipped)
                b->MinTime(0.05);
        }
    }
    InitializePairedRuns(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nload and first drawing over libjpeg's decode alone\n%-16s %12s %14s\n", "picture",
                "fair: rows", "packed rows");
    std::printf("%-16s %12s %14s\n", "", "as bitmap's", "(not ours)");
    Spread fair, packed;
    for (const Picture& p : all) {
        const double ours = reporter.Time("Ours/" + p.name);
        const double lib = reporter.Time("Libjpeg/" + p.name);
        const double libPacked = reporter.Time("LibjpegPacked/" + p.name);
        if (ours <= 0 || lib <= 0 || libPacked <= 0)
            continue;
        std::printf("%-16s %12.3f %14.3f\n", p.name.c_str(), ours / lib, ours / libPacked);
        if (p.shipped) {
            fair.ratios.emplace_back(ours / lib, p.name);
            packed.ratios.emplace_back(ours / libPacked, p.name);
        }
    }
    std::printf("\n");
    fair.print("fair");
    packed.print("packed rows");
    benchmark::Shutdown();
    return 0;
}
