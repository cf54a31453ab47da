#pragma once
// The Qt click targets' announcement: once the window is exposed and active (before that a press would
// meet no painting), its layout goes to the harness.
#include "ClickLayout.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace click {

inline Area AreaIn(QWidget* window, QWidget* w) {
    const QPoint p = w->mapTo(window, QPoint(0, 0));
    return {p.x(), p.y(), w->width(), w->height()};
}

// layout is asked once the window is shown; it gives everything but the window.
inline void AnnounceWhenShown(QWidget* window, std::function<Layout()> layout) {
    QTimer::singleShot(0, window, [window, layout] {
        (void)QTest::qWaitForWindowExposed(window);
        (void)QTest::qWaitForWindowActive(window);
        QApplication::processEvents();
        Layout l = layout();
        l.window = static_cast<std::uint32_t>(window->winId());
        Announce(l);
    });
}

} // namespace click
