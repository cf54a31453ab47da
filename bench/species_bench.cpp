// The species window's costs: one list click near the end of the first list, the window's creation, and
// one full paint of its windowless controls, with the star field beneath them alone for comparison.
#include "OffscreenMain.h"
#include "Unit4.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A click walks all 151 records with one guarded query per assignment; the picture loader is replaced
// so the figure is the rule and the fields, not the file system. The rows alternate, since a row
// already shown only compares its texts.
void BM_ListBox2ClickNearEnd(benchmark::State& state) {
    TForm4 form;
    int loads = 0;
    form.LoadPicture = [&loads](const AnsiString&) { ++loads; };
    int row = 149;
    for (auto _ : state) {
        row = row == 149 ? 148 : 149;
        form.ListBox2->SetItemIndex(row);
        form.ListBox2Click(nullptr);
    }
    state.counters["loads"] = loads;
}
BENCHMARK(BM_ListBox2ClickNearEnd)->Unit(benchmark::kMicrosecond);

void BM_SpeciesWindowCreation(benchmark::State& state) {
    for (auto _ : state) {
        auto form = std::make_unique<TForm4>();
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_SpeciesWindowCreation)->Unit(benchmark::kMillisecond);

void BM_StarFieldPaint(benchmark::State& state) {
    TForm form;
    form.SetClientSize(536, 370);
    auto frame = MakeFrame(form, clYellow, 15);
    for (auto _ : state)
        form.PaintControls({0, 0, 536, 370});
}
BENCHMARK(BM_StarFieldPaint)->Unit(benchmark::kMicrosecond);

void BM_SpeciesWindowPaint(benchmark::State& state) {
    TForm4 form;
    for (auto _ : state)
        form.PaintControls({0, 0, 536, 370});
}
BENCHMARK(BM_SpeciesWindowPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
