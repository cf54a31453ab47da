#pragma once
// Xvfb with openbox on a display the server chooses itself (-displayfd: other programs on the machine
// run displays too), both stopped when this object goes. Name() is empty when Xvfb could not start.
#include "Spawn.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace benchproc {

class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& screen = "1024x768x24") {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        xvfb_ =
            Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                  EnvironmentWith({}), -1, fds[0]);
        close(fds[1]);
        const std::string number = xvfb_ > 0 ? ReadLine(fds[0]) : std::string();
        close(fds[0]);
        if (number.empty())
            return;
        name_ = ":" + number;
        wm_ = Spawn({"openbox"}, EnvironmentWith({"DISPLAY=" + name_}), -1);
        usleep(500000); // openbox takes its screen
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

} // namespace benchproc
