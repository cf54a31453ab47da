// The species click as a user makes it, on the shown window with the real picture files: rows
// alternate so that every assignment really happens (a repeated row would only compare texts).
// "Handler" is the click handler's own work with what it leaves for the loop's next turn; "PressToPixels" is
// a mouse press on the list row through the event loop until the window has repainted the new picture and
// fields. Run from the repository root, where Images lies.
#include "Application.h"
#include "PairedRuns.h"
#include "Program.h"
#include "RatioReporter.h"
#include "Unit4.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

struct Rows {
    TListBox* list;
    int a;
    int b;
};

Rows rowsOf(int which) {
    // Near the end of each list, so the guarded walk is nearly complete before the assignments.
    return which == 0 ? Rows{Form4->ListBox2.get(), 147, 148} : Rows{Form4->ListBox1.get(), 97, 98};
}

void showSpecies(int which) {
    Form4->Show();
    Form4->ListBox2->SetVisible(which == 0);
    Form4->ListBox1->SetVisible(which == 1);
    // On a real display the window paints only once the window manager has mapped and activated it;
    // before that a press would measure no painting at all.
    QWidget* window = Form4->ListBox2->Widget()->window();
    (void)QTest::qWaitForWindowExposed(window);
    (void)QTest::qWaitForWindowActive(window);
    QApplication::processEvents();
}

void BM_Handler(benchmark::State& state) {
    const Rows r = rowsOf(static_cast<int>(state.range(0)));
    showSpecies(static_cast<int>(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        r.list->SetItemIndex(flip ? r.a : r.b);
        flip = !flip;
        if (r.list == Form4->ListBox2.get())
            Form4->ListBox2Click(nullptr);
        else
            Form4->ListBox1Click(nullptr);
        // A description given line by line is laid out once at the next turn of the loop, before any
        // painting: that is the click's work too, though it runs after the handler has returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        state.PauseTiming();
        QApplication::processEvents(); // the repaint the handler asked for, outside the figure
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Handler)->Arg(0)->Arg(1)->ArgName("list")->Unit(benchmark::kMicrosecond);

// Rows within the list's first page, so the press lands on them without scrolling.
void BM_PressToPixels(benchmark::State& state) {
    const Rows r = rowsOf(static_cast<int>(state.range(0)));
    showSpecies(static_cast<int>(state.range(0)));
    QWidget* viewport = static_cast<QAbstractScrollArea*>(r.list->Widget())->viewport();
    bool flip = false;
    for (auto _ : state) {
        const QPoint at(10, (flip ? 20 : 21) * r.list->ItemHeight() + 6);
        flip = !flip;
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        state.PauseTiming();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressToPixels)->Arg(0)->Arg(1)->ArgName("list")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    CreateProgram(app);
    InitializePairedRuns(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto row = [&](const char* what, const std::string& name) {
        std::printf("%-32s %12.1f %12.1f\n", what, reporter.Time(name + "/list:0"),
                    reporter.Time(name + "/list:1"));
    };
    std::printf("\nthe species click on the shown window, medians in us, platform %s\n",
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("%-32s %12s %12s\n", "", "bitmap rows", "JPEG rows");
    row("handler with its deferred layout", "BM_Handler");
    row("press to painted pixels", "BM_PressToPixels");
    // The handler's goal is about its work, measured here where nothing waits; on X every click follows
    // a wait for the server, and after a sleep the same instructions run markedly slower on a virtual
    // machine.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        std::printf("goal: press to painted pixels at most 500 us for a bitmap row; the handler's work is "
                    "the offscreen run's\n");
    else
        std::printf("goal: the handler with its deferred layout at most 60 us; press to pixels is judged "
                    "on X\n");
    benchmark::Shutdown();
    return 0;
}
