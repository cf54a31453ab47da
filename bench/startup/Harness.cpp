// Start-up to the first painted frame: our program against a bare Qt program of the same window shape,
// in paired runs (the order alternating) in one invocation, offscreen and on a virtual X display of our
// own. The fair column is "ours / anchor" of the medians; peak memory is the resident high-water mark
// at the first frame. Usage: startup_bench [pairs]
#include "Median.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Sample {
    double ms = 0;
    double peakMiB = 0;
};

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) {
            return o.compare(0, key.size() + 1, key + "=") == 0;
        });
        if (!overridden)
            env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int outFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, outFd);
    } else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// One start of a program to its first frame; a negative time when it failed.
Sample runOnce(const std::string& exe, const std::vector<std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0)
        return {-1, 0};
    const long long start = nowNs();
    const pid_t pid = spawn({exe}, env, fds[1]);
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    long long frame = 0;
    long peakKb = 0;
    if (pid <= 0 || std::sscanf(out.c_str(), "%lld %ld", &frame, &peakKb) != 2)
        return {-1, 0};
    return {static_cast<double>(frame - start) / 1e6, static_cast<double>(peakKb) / 1024.0};
}

// Xvfb with openbox on a free display, stopped when this object goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int n = 700; n < 800 && name_.empty(); ++n)
            if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                name_ = ":" + std::to_string(n);
        if (name_.empty())
            return;
        const auto env = environmentWith({"DISPLAY=" + name_});
        xvfb_ = spawn({"Xvfb", name_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, env, -1);
        const std::string socket = "/tmp/.X11-unix/X" + name_.substr(1);
        for (int i = 0; i < 200 && !fs::exists(socket); ++i)
            usleep(25000);
        if (xvfb_ <= 0 || !fs::exists(socket)) {
            name_.clear();
            return;
        }
        wm_ = spawn({"openbox"}, env, -1);
        usleep(500000);
    }
    ~VirtualDisplay() {
        for (pid_t p : {wm_, xvfb_})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    pid_t xvfb_ = -1;
    pid_t wm_ = -1;
};

bool measure(const char* label, const std::string& ours, const std::string& anchor,
             const std::vector<std::string>& env, int pairs) {
    std::vector<double> oursMs, anchorMs, oursMiB, anchorMiB;
    runOnce(anchor, env); // warm the page cache for both before counting
    runOnce(ours, env);
    for (int i = 0; i < pairs; ++i) {
        const bool oursFirst = i % 2 == 1;
        Sample a, o;
        if (oursFirst) {
            o = runOnce(ours, env);
            a = runOnce(anchor, env);
        } else {
            a = runOnce(anchor, env);
            o = runOnce(ours, env);
        }
        if (a.ms < 0 || o.ms < 0) {
            std::printf("%-10s a start failed\n", label);
            return false;
        }
        oursMs.push_back(o.ms);
        anchorMs.push_back(a.ms);
        oursMiB.push_back(o.peakMiB);
        anchorMiB.push_back(a.peakMiB);
    }
    const double om = Median(oursMs), am = Median(anchorMs);
    const double op = Median(oursMiB), ap = Median(anchorMiB);
    std::printf("%-10s %10.2f %10.2f %12.3f %12.1f %10.1f %10.1f\n", label, am, om, om / am, ap, op, op - ap);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const fs::path dir = fs::canonical("/proc/self/exe").parent_path();
    const std::string ours = (dir / "startup_probe").string(), anchor = (dir / "startup_anchor").string();
    std::printf("Start-up to the first painted frame, %d paired runs, medians\n", pairs);
    std::printf("%-10s %10s %10s %12s %12s %10s %10s\n", "platform", "anchor ms", "ours ms", "ours/anchor",
                "anchor MiB", "ours MiB", "extra MiB");
    bool ok = measure("offscreen", ours, anchor, environmentWith({"QT_QPA_PLATFORM=offscreen"}), pairs);
    {
        VirtualDisplay display;
        if (display.Name().empty())
            std::printf("%-10s no virtual display (Xvfb) could be started\n", "xcb");
        else
            ok = measure("xcb", ours, anchor,
                         environmentWith({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.Name()}), pairs) &&
                 ok;
    }
    std::printf("goals: ours/anchor at most 1.10, extra peak memory at most 4 MiB\n");
    return ok ? 0 : 1;
}
