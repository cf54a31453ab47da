// A JPEG's load plus its first drawing (header parse, the full decode into the graphic's bitmap, the
// picture box's drawing of its 121 x 121) against libjpeg alone decoding the same bytes straight into a
// buffer with the same parameters, both from the same bytes in memory, in the same run: every shipped
// species picture Images/152.jpg to Images/251.jpg (when the benchmark runs in the repository's root),
// a noisy 121 x 121 picture and a noisy 4000 x 4000 one, both 4:2:0 baseline at quality 90. Printed at
// the end: ours / libjpeg of the medians for each, and the median and worst over the shipped pictures.
// Goal: at most 1.1 everywhere.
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
        g.LoadFromStream(file);
        g.Draw(canvas, {0, 0, g.Width(), g.Height()});
        benchmark::DoNotOptimize(surface.data());
    }
}

void Libjpeg(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        benchjpeg::Pixels out;
        if (!benchjpeg::Decode(file, out))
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

int main(int argc, char** argv) {
    const std::vector<Picture> all = pictures();
    for (const Picture& p : all) {
        const bool large = p.bytes.size() > (1u << 20);
        auto* ours = benchmark::RegisterBenchmark(("Ours/" + p.name).c_str(), Ours, p.bytes);
        auto* lib = benchmark::RegisterBenchmark(("Libjpeg/" + p.name).c_str(), Libjpeg, p.bytes);
        for (auto* b : {ours, lib}) {
            b->Unit(large ? benchmark::kMillisecond : benchmark::kMicrosecond);
            // A hundred small pictures: a shorter run each keeps the whole within a few minutes.
            if (p.shipped)
                b->MinTime(0.05);
        }
    }
    InitializePairedRuns(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-16s %14s\n", "picture", "ours/libjpeg");
    std::vector<double> shipped;
    std::string worst;
    for (const Picture& p : all) {
        const double ours = reporter.Time("Ours/" + p.name);
        const double lib = reporter.Time("Libjpeg/" + p.name);
        if (ours <= 0 || lib <= 0)
            continue;
        std::printf("%-16s %14.3f\n", p.name.c_str(), ours / lib);
        if (p.shipped) {
            if (shipped.empty() || ours / lib > *std::max_element(shipped.begin(), shipped.end()))
                worst = p.name;
            shipped.push_back(ours / lib);
        }
    }
    if (!shipped.empty()) {
        std::sort(shipped.begin(), shipped.end());
        const std::size_t n = shipped.size();
        const double median = n % 2 ? shipped[n / 2] : (shipped[n / 2 - 1] + shipped[n / 2]) / 2;
        std::printf("\nshipped pictures: %zu, median %.3f, worst %.3f (%s)\n", n, median, shipped.back(),
                    worst.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
