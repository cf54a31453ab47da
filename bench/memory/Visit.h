#pragma once
// The memory run's walk, the same for our program and the anchor: each of the four windows in turn is
// shown (the one before hidden first), waited for until it is on the screen, and its list is moved 50
// rows down by the arrow key, each row painted before the next; then the resident memory now and at its
// peak goes to standard output (KiB) and the process ends at once, before any teardown.
#include "process/Status.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace memory {

constexpr int kRows = 50;

struct Window {
    QWidget* window;
    QWidget* list; // where the arrow keys go
    std::function<void()> show;
    std::function<void()> hide;
};

[[noreturn]] inline void VisitAndReport(const std::vector<Window>& windows) {
    const Window* shown = nullptr;
    for (const Window& w : windows) {
        if (shown)
            shown->hide();
        w.show();
        shown = &w;
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            (void)QTest::qWaitForWindowExposed(w.window);
        QApplication::processEvents();
        for (int i = 0; i < kRows; ++i) {
            QTest::keyClick(w.list, Qt::Key_Down);
            QApplication::processEvents();
        }
    }
    std::printf("%ld %ld\n", benchproc::StatusKb("VmRSS:"), benchproc::StatusKb("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace memory
