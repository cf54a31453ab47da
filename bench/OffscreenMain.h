#pragma once
// The main of a benchmark that creates windows: an application on Qt's offscreen platform, unless the
// caller chose another, around the benchmark run.
#include "Application.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

inline int RunWindowBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
