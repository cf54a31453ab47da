#pragma once
// Runs on a shared machine are noisy: unless told otherwise on the command line, every benchmark of a
// binary runs five times, the runs of all benchmarks shuffled together so that ours and the reference
// meet the same load, and only the aggregates (the median among them) are reported.
#include <benchmark/benchmark.h>

#include <vector>

inline void InitializePairedRuns(int& argc, char**& argv) {
    static std::vector<char*> args;
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.assign({argv[0], repetitions, interleave, aggregates});
    // Later flags win, so the caller's own come last.
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
}
