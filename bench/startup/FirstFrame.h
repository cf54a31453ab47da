#pragma once
// The start-up benchmark's stop, the same for our program and for the anchor: once the first top-level
// window has painted (its children and the flush happen in the same repaint), a posted call prints the
// monotonic clock and the peak resident memory on standard output and ends the process at once, so no
// teardown is measured.
#include "process/Status.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace startup {

inline void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                benchproc::StatusKb("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstFrameStop : public QObject {
public:
    FirstFrameStop() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!armed_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            armed_ = true;
            QTimer::singleShot(0, [] { ReportAndExit(); });
        }
        return false;
    }

private:
    bool armed_ = false;
};

} // namespace startup
