// A JPEG's load plus its first drawing (header parse, the full decode into the graphic's bitmap, the
// picture box's drawing of its 121 x 121) against libjpeg alone decoding the same bytes straight into a
// buffer with the same parameters, both from the same bytes in memory, in turns within each iteration: every
// shipped species picture Images/152.jpg to Images/251.jpg (when the benchmark runs in the repository's
// root), a noisy 121 x 121 picture and a noisy 4000 x 4000 one, both 4:2:0 baseline at quality 90. The
// graphic has a progress receiver, as every graphic the picture container loads does. Printed at the end, of
// the medians for each: the fair column, our load and first drawing over libjpeg's decode alone into
// rows laid out as the bitmap's (padded to 4 bytes), with its median and worst over the shipped
// pictures; and beside it the same over libjpeg's decode into packed rows, which the bitmap cannot
// have, to show what the layout alone costs libjpeg. Goal: at most 1.1 everywhere in the fair column.
#include "Exceptions.h"
#include "JpegImage.h"
#include "LibjpegAlone.h"
#include "Median.h"
#include "PairedRuns.h"
#include "RatioReporter.h"

#include "../tests/jpeg/JpegFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool shipped = false;
};

// The picture box's 121 x 121 area: drawing is clipped to it.
class Box {
public:
    void LoadAndDraw(const std::vector<std::uint8_t>& file) {
        TJPEGImage g;
        g.OnProgress = [](TObject*) {};
        g.LoadFromStream(file);
        g.Draw(canvas_, {0, 0, g.Width(), g.Height()});
        benchmark::DoNotOptimize(surface_.data());
    }

private:
    std::vector<Rgb32> surface_ = std::vector<Rgb32>(121 * 121);
    TCanvas canvas_{{surface_.data(), 121, 121, 121}, {0, 0}, {0, 0, 121, 121}};
};

bool LibjpegAlone(const std::vector<std::uint8_t>& file, benchjpeg::Rows rows) {
    benchjpeg::Pixels out;
    const bool ok = benchjpeg::Decode(file, out, rows);
    benchmark::DoNotOptimize(out.data());
    return ok;
}

// Ours and libjpeg in turns within every iteration, each timed on its own and the order changed each
// time: a burst of load on a shared machine falls on both sides alike, so their ratio holds where the
// medians of separate runs scatter by a third. The iteration's time is the three together.
void Paired(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    using Clock = std::chrono::steady_clock;
    Box box;
    const std::function<bool()> sides[] = {[&] {
                                               box.LoadAndDraw(file);
                                               return true;
                                           },
                                           [&] { return LibjpegAlone(file, benchjpeg::Rows::AsTheBitmap); },
                                           [&] { return LibjpegAlone(file, benchjpeg::Rows::Packed); }};
    Clock::duration spent[3] = {};
    int turn = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) {
            const int side = (turn + k) % 3;
            const Clock::time_point start = Clock::now();
            if (!sides[side]())
                state.SkipWithError("libjpeg refused the file");
            spent[side] += Clock::now() - start;
        }
        turn = (turn + 1) % 3;
    }
    const auto us = [&](int side) {
        return std::chrono::duration<double, std::micro>(spent[side]).count() / state.iterations();
    };
    state.counters["ours_us"] = us(0);
    state.counters["libjpeg_us"] = us(1);
    state.counters["packed_us"] = us(2);
    state.counters["fair"] = us(0) / us(1);
    state.counters["packed"] = us(0) / us(2);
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
        std::vector<double> values;
        for (const auto& r : ratios)
            values.push_back(r.first);
        const auto worst = std::max_element(ratios.begin(), ratios.end());
        std::printf("%s: %zu shipped pictures, median %.3f, worst %.3f (%s)\n", what, ratios.size(),
                    Median(values), worst->first, worst->second.c_str());
    }
};

int main(int argc, char** argv) {
    const std::vector<Picture> all = pictures();
    for (const Picture& p : all) {
        const bool large = p.bytes.size() > (1u << 20);
        auto* b = benchmark::RegisterBenchmark(("Paired/" + p.name).c_str(), Paired, p.bytes);
        b->Unit(large ? benchmark::kMillisecond : benchmark::kMicrosecond);
        // A hundred small pictures: a shorter run each keeps the whole within a few minutes.
        if (p.shipped)
            b->MinTime(0.1);
    }
    InitializePairedRuns(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nload and first drawing over libjpeg's decode alone\n%-16s %12s %14s\n", "picture",
                "fair: rows", "packed rows");
    std::printf("%-16s %12s %14s\n", "", "as bitmap's", "(not ours)");
    Spread fair, packed;
    for (const Picture& p : all) {
        const double toRows = reporter.Counter("Paired/" + p.name, "fair");
        const double toPacked = reporter.Counter("Paired/" + p.name, "packed");
        if (toRows <= 0 || toPacked <= 0)
            continue;
        std::printf("%-16s %12.3f %14.3f\n", p.name.c_str(), toRows, toPacked);
        if (p.shipped) {
            fair.ratios.emplace_back(toRows, p.name);
            packed.ratios.emplace_back(toPacked, p.name);
        }
    }
    std::printf("\n");
    fair.print("fair");
    packed.print("packed rows");
    benchmark::Shutdown();
    return 0;
}
