// A species click as the X server sees it: on a virtual display of our own, an XTest press on a list row
// after the user's pause, timed until the window's pixels have changed in every watched area (the
// picture box and the name field), for our program, a bare Qt window doing the same job and a raw X
// client that only fills the areas (the limit). The sides take turns, one process per side and round;
// the same rows far apart, the same pause. Besides the time, the CPU time the target spends from the
// press to the pixels (its task clock, all threads). Usage: click_bench [rounds] [clicks per round]
#include "ClickLayout.h"
#include "Median.h"
#include "process/ImagesFolder.h"
#include "process/Spawn.h"
#include "process/VirtualDisplay.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto kPause = std::chrono::milliseconds(50);

struct Samples {
    std::vector<double> us, cpuUs;
    int failed = 0;
};

// The CPU time of every thread a process has now, in nanoseconds.
class TaskClock {
public:
    explicit TaskClock(pid_t pid) {
        for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
            perf_event_attr a{};
            a.size = sizeof a;
            a.type = PERF_TYPE_SOFTWARE;
            a.config = PERF_COUNT_SW_TASK_CLOCK;
            const int fd = static_cast<int>(
                syscall(SYS_perf_event_open, &a, std::stoi(task.path().filename()), -1, -1, 0));
            if (fd >= 0)
                fds_.push_back(fd);
        }
    }
    ~TaskClock() {
        for (int fd : fds_)
            close(fd);
    }
    TaskClock(const TaskClock&) = delete;
    TaskClock& operator=(const TaskClock&) = delete;
    long long Ns() const {
        long long sum = 0;
        for (int fd : fds_) {
            long long v = 0;
            if (read(fd, &v, sizeof v) == sizeof v)
                sum += v;
        }
        return sum;
    }

private:
    std::vector<int> fds_;
};

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

class Server {
public:
    explicit Server(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(c_, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            return;
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        Reply<xcb_damage_query_version_reply_t> v{
            xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr), &std::free};
        // Every drawing on the screen, whichever window it lands in.
        damage_ = xcb_generate_id(c_);
        ok_ = v && !xcb_request_check(
                       c_, xcb_damage_create_checked(c_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY));
    }
    ~Server() { xcb_disconnect(c_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    bool Ok() const { return ok_; }

    void MoveTo(xcb_window_t window, int x, int y) {
        Reply<xcb_translate_coordinates_reply_t> r{
            xcb_translate_coordinates_reply(c_,
                                            xcb_translate_coordinates(c_, window, root_,
                                                                      static_cast<int16_t>(x),
                                                                      static_cast<int16_t>(y)),
                                            nullptr),
            &std::free};
        if (r)
            xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, r->dst_x, r->dst_y, 0);
        xcb_flush(c_);
    }
    void Button(bool press) {
        xcb_test_fake_input(c_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0,
                            0, 0);
        xcb_flush(c_);
    }
    // Forgets the damage so far.
    void ClearDamage() {
        xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
        xcb_flush(c_);
        while (Reply<xcb_generic_event_t> e{xcb_poll_for_event(c_), &std::free})
            ;
    }
    std::vector<std::vector<std::uint8_t>> Pixels(xcb_window_t window,
                                                  const std::vector<click::Area>& areas) {
        std::vector<xcb_get_image_cookie_t> cookies;
        for (const click::Area& a : areas)
            cookies.push_back(xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(a.x),
                                            static_cast<int16_t>(a.y), static_cast<uint16_t>(a.w),
                                            static_cast<uint16_t>(a.h), ~0u));
        std::vector<std::vector<std::uint8_t>> out;
        for (auto cookie : cookies) {
            Reply<xcb_get_image_reply_t> r{xcb_get_image_reply(c_, cookie, nullptr), &std::free};
            const std::uint8_t* d = r ? xcb_get_image_data(r.get()) : nullptr;
            out.emplace_back(d, d ? d + xcb_get_image_data_length(r.get()) : d);
        }
        return out;
    }
    // Waits for drawing until every area differs from before; false when that did not come in time.
    bool WaitForChange(xcb_window_t window, const std::vector<click::Area>& areas,
                       const std::vector<std::vector<std::uint8_t>>& before, Clock::time_point deadline) {
        for (;;) {
            bool damaged = false;
            while (Reply<xcb_generic_event_t> e{xcb_poll_for_event(c_), &std::free})
                damaged = damaged || (e->response_type & 0x7f) == damageEvent_;
            if (damaged) {
                xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
                const auto now = Pixels(window, areas);
                bool all = true;
                for (std::size_t i = 0; i < areas.size(); ++i)
                    all = all && now[i] != before[i];
                if (all)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_damage_damage_t damage_ = 0;
    std::uint8_t damageEvent_ = 0;
    bool ok_ = false;
};

// One click: the pointer moved to the row, the pause, then the press timed to the changed pixels.
void clickOnce(Server& x, const TaskClock& cpu, const click::Layout& l, int px, int py, Samples* out) {
    x.MoveTo(l.window, px, py);
    std::this_thread::sleep_for(kPause);
    x.ClearDamage();
    const auto before = x.Pixels(l.window, l.watched);
    const long long cpu0 = cpu.Ns();
    const auto t0 = Clock::now();
    x.Button(true);
    const bool changed = x.WaitForChange(l.window, l.watched, before, t0 + std::chrono::seconds(3));
    const auto t1 = Clock::now();
    const long long cpu1 = cpu.Ns();
    x.Button(false);
    if (!out)
        return;
    if (!changed) {
        ++out->failed;
        return;
    }
    out->us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    out->cpuUs.push_back(static_cast<double>(cpu1 - cpu0) / 1e3);
}

// One process of a side: started, two clicks to warm up, then the measured ones on alternating rows.
bool runSide(Server& x, const std::string& exe, const std::vector<std::string>& env, int clicks,
             Samples& out) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = benchproc::Spawn({exe}, env, fds[1], fds[0]);
    close(fds[1]);
    click::Layout l;
    const bool announced = pid > 0 && click::Parse(benchproc::ReadLine(fds[0]), l);
    if (announced) {
        const TaskClock cpu(pid);
        clickOnce(x, cpu, l, l.ax, l.ay, nullptr);
        clickOnce(x, cpu, l, l.bx, l.by, nullptr);
        for (int i = 0; i < clicks; ++i)
            clickOnce(x, cpu, l, i % 2 ? l.bx : l.ax, i % 2 ? l.by : l.ay, &out);
    }
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    close(fds[0]);
    return announced;
}

} // namespace

int main(int argc, char** argv) {
    if (!benchproc::ImagesHere("click_bench"))
        return 1;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int clicks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const fs::path dir = fs::canonical("/proc/self/exe").parent_path();
    const char* names[] = {"ours", "Qt anchor", "raw X limit"};
    const std::string exes[] = {(dir / "click_ours").string(), (dir / "click_anchor").string(),
                                (dir / "click_limit").string()};
    benchproc::VirtualDisplay display;
    if (display.Name().empty()) {
        std::printf("click_bench: no virtual display (Xvfb) could be started\n");
        return 1;
    }
    Server x(display.Name());
    if (!x.Ok()) {
        std::printf("click_bench: the X server lacks XTest or Damage\n");
        return 1;
    }
    const auto env = benchproc::EnvironmentWith({"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb"});
    Samples samples[3];
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < 3; ++k) {
            const int which = (r + k) % 3; // each side leads a third of the rounds
            if (!runSide(x, exes[which], env, clicks, samples[which])) {
                std::printf("click_bench: %s did not start\n", names[which]);
                return 1;
            }
        }
    std::printf(
        "A species click on Xvfb: XTest press to changed pixels (picture and name field), rows %d and "
        "%d alternating, %lld ms pause before each press; %d rounds of %d clicks, medians\n",
        click::kRowA, click::kRowB, static_cast<long long>(kPause.count()), rounds, clicks);
    std::printf("%-12s %14s %14s %8s\n", "side", "to pixels us", "CPU us", "missed");
    double us[3], cpu[3];
    for (int i = 0; i < 3; ++i) {
        us[i] = Median(samples[i].us);
        cpu[i] = Median(samples[i].cpuUs);
        std::printf("%-12s %14.1f %14.1f %8d\n", names[i], us[i], cpu[i], samples[i].failed);
    }
    const double ratio = us[0] / us[1];
    std::printf("ours / Qt anchor %.3f (goal at most 0.60): %s; CPU %.3f\n", ratio,
                ratio <= 0.6 ? "met" : "NOT MET", cpu[0] / cpu[1]);
    std::printf("ours / raw X limit %.3f, Qt anchor / raw X limit %.3f\n", us[0] / us[2], us[1] / us[2]);
    // A few missed clicks on a loaded machine are counted above; a side without a single one is a fault.
    const bool measured = !samples[0].us.empty() && !samples[1].us.empty() && !samples[2].us.empty();
    return measured ? 0 : 1;
}
