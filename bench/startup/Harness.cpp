// Start-up to the first painted frame: our program against a bare Qt program of the same window shape,
// in runs of the three (the order rotating) in one invocation, offscreen and on a virtual X display of
// our own. The anchor runs twice: with the desktop's whole font configuration, and with the program's
// own two-file one, the advantage the program gives itself; the fair figure is ours over the latter.
// Peak memory is the resident high-water mark at the first frame. Usage: startup_bench [rounds]
#include "Median.h"
#include "process/ImagesFolder.h"
#include "process/Spawn.h"
#include "process/VirtualDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using benchproc::EnvironmentWith;

struct Sample {
    double ms = 0;
    double peakMiB = 0;
};

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// One start of a program to its first frame; a negative time when it failed.
Sample runOnce(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    const long long start = nowNs();
    const std::string out = benchproc::OutputOf(argv, env);
    long long frame = 0;
    long peakKb = 0;
    if (std::sscanf(out.c_str(), "%lld %ld", &frame, &peakKb) != 2)
        return {-1, 0};
    return {static_cast<double>(frame - start) / 1e6, static_cast<double>(peakKb) / 1024.0};
}

struct Programs {
    std::vector<std::string> ours, desktopAnchor, fontAnchor;
};

struct Figures {
    bool ok = false;
    double ratio = 0;    // ours over the font-equalised anchor
    double extraMiB = 0; // ours' peak over that anchor's
};

Figures measure(const char* label, const Programs& p, const std::vector<std::string>& env, int rounds) {
    const std::vector<std::string>* sides[] = {&p.ours, &p.desktopAnchor, &p.fontAnchor};
    std::vector<double> ms[3], mib[3];
    for (const auto* side : sides) // warm the page cache for all before counting
        runOnce(*side, env);
    for (int i = 0; i < rounds; ++i)
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3; // each side leads a third of the rounds
            const Sample s = runOnce(*sides[which], env);
            if (s.ms < 0) {
                std::printf("%-10s a start failed\n", label);
                return {};
            }
            ms[which].push_back(s.ms);
            mib[which].push_back(s.peakMiB);
        }
    const double om = Median(ms[0]), dm = Median(ms[1]), fm = Median(ms[2]);
    const double op = Median(mib[0]), dp = Median(mib[1]), fp = Median(mib[2]);
    std::printf("%-10s %9.2f %9.2f %9.2f %9.3f %9.3f %9.1f %9.1f %9.1f %9.1f\n", label, dm, fm, om, om / dm,
                om / fm, dp, fp, op, op - fp);
    return {true, om / fm, op - fp};
}

void verdict(const char* label, const Figures& f) {
    if (f.ok)
        std::printf(
            "%-10s ours / font-equalised anchor %.3f (goal at most 1.00), extra peak %.1f MiB (goal at "
            "most 1.5): %s\n",
            label, f.ratio, f.extraMiB, f.ratio <= 1.0 && f.extraMiB <= 1.5 ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv) {
    if (!benchproc::ImagesHere("startup_bench"))
        return 1;
    // A start varies by several per cent from one to the next; 21 rounds left the median's ratio that
    // much apart from one run to the next.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 61;
    const fs::path dir = fs::canonical("/proc/self/exe").parent_path();
    const std::string anchor = (dir / "startup_anchor").string();
    const Programs programs{{(dir / "startup_probe").string()}, {anchor}, {anchor, "--two-fonts"}};
    std::printf("Start-up to the first painted frame, %d rounds, medians; anchor D has the desktop's fonts, "
                "anchor F the program's two font files\n",
                rounds);
    std::printf("%-10s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", "platform", "D ms", "F ms", "ours ms",
                "ours/D", "ours/F", "D MiB", "F MiB", "ours MiB", "ours-F");
    const Figures offscreen =
        measure("offscreen", programs, EnvironmentWith({"QT_QPA_PLATFORM=offscreen"}), rounds);
    Figures xcb;
    {
        benchproc::VirtualDisplay display;
        if (display.Name().empty())
            std::printf("%-10s no virtual display (Xvfb) could be started\n", "xcb");
        else
            xcb = measure("xcb", programs,
                          EnvironmentWith({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.Name()}), rounds);
    }
    std::printf("earlier goals against D: ours/D at most 1.10, extra peak memory at most 4 MiB\n");
    verdict("offscreen", offscreen);
    verdict("xcb", xcb);
    return offscreen.ok && xcb.ok ? 0 : 1;
}
