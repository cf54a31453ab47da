// The move list and TM/HM windows' costs: one list click at the end of each list, alternating between
// the last two rows so that every click really replaces the five or six texts.
#include "AttakNewPas.h"
#include "OffscreenMain.h"
#include "TMHM1.h"

#include <benchmark/benchmark.h>

namespace {

template <class Form>
void alternate(benchmark::State& state, Form& form, TListBox& list, void (Form::*click)(TObject*)) {
    const int last = list.Count() - 1;
    int row = last;
    for (auto _ : state) {
        row = row == last ? last - 1 : last;
        list.SetItemIndex(row);
        (form.*click)(nullptr);
    }
}

void BM_MoveListClickRows248And249(benchmark::State& state) {
    TForm1 form;
    alternate(state, form, *form.ListBox1, &TForm1::ListBox1Click);
}
BENCHMARK(BM_MoveListClickRows248And249)->Unit(benchmark::kMicrosecond);

void BM_TmHmFirstListClickRows53And54(benchmark::State& state) {
    TForm2 form;
    alternate(state, form, *form.ListBox1, &TForm2::ListBox1Click);
}
BENCHMARK(BM_TmHmFirstListClickRows53And54)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
