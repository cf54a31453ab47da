// Memory after a user's walk: all four windows visited and 50 rows in each, our program against four
// bare Qt windows doing the same jobs, in alternating runs, offscreen and on a virtual X display of our
// own. The figure is the resident memory at the walk's end (and its peak), medians in MiB.
// Usage: memory_bench [pairs]
#include "Median.h"
#include "process/ImagesFolder.h"
#include "process/Spawn.h"
#include "process/VirtualDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using benchproc::EnvironmentWith;

struct Sample {
    double mib = -1;
    double peakMiB = -1;
};

Sample runOnce(const std::string& exe, const std::vector<std::string>& env) {
    long kb = 0, peakKb = 0;
    if (std::sscanf(benchproc::OutputOf({exe}, env).c_str(), "%ld %ld", &kb, &peakKb) != 2)
        return {};
    return {static_cast<double>(kb) / 1024.0, static_cast<double>(peakKb) / 1024.0};
}

bool measure(const char* label, const std::string& ours, const std::string& anchor,
             const std::vector<std::string>& env, int pairs) {
    std::vector<double> oursMiB, anchorMiB, oursPeak, anchorPeak;
    for (int i = 0; i < pairs; ++i) {
        const bool oursFirst = i % 2 == 1;
        const Sample first = runOnce(oursFirst ? ours : anchor, env);
        const Sample second = runOnce(oursFirst ? anchor : ours, env);
        const Sample& o = oursFirst ? first : second;
        const Sample& a = oursFirst ? second : first;
        if (o.mib < 0 || a.mib < 0) {
            std::printf("%-10s a run failed\n", label);
            return false;
        }
        oursMiB.push_back(o.mib);
        anchorMiB.push_back(a.mib);
        oursPeak.push_back(o.peakMiB);
        anchorPeak.push_back(a.peakMiB);
    }
    const double om = Median(oursMiB), am = Median(anchorMiB);
    std::printf(
        "%-10s %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f   ours - anchor %.1f MiB (goal at most 1.0): %s\n",
        label, am, om, om - am, Median(anchorPeak), Median(oursPeak), Median(oursPeak) - Median(anchorPeak),
        om - am, om - am <= 1.0 ? "met" : "NOT MET");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!benchproc::ImagesHere("memory_bench"))
        return 1;
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const fs::path dir = fs::canonical("/proc/self/exe").parent_path();
    const std::string ours = (dir / "memory_ours").string(), anchor = (dir / "memory_anchor").string();
    std::printf(
        "Resident memory after visiting all four windows and 50 rows in each, %d paired runs, medians "
        "in MiB; the anchor is four bare Qt windows with the program's two font files\n",
        pairs);
    std::printf("%-10s %10s %10s %10s %10s %10s %10s\n", "platform", "anchor", "ours", "extra", "anchor pk",
                "ours pk", "extra pk");
    bool ok = measure("offscreen", ours, anchor, EnvironmentWith({"QT_QPA_PLATFORM=offscreen"}), pairs);
    benchproc::VirtualDisplay display;
    if (display.Name().empty()) {
        std::printf("%-10s no virtual display (Xvfb) could be started\n", "xcb");
        return 1;
    }
    ok = measure("xcb", ours, anchor, EnvironmentWith({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.Name()}),
                 pairs) &&
         ok;
    return ok ? 0 : 1;
}
