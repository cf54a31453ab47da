#include "support/ProgramFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace {

// What the window system saw, in order: "hide Form4", "show Form1 at x,y", "move Form1 to x,y".
class Recorder : public QObject {
public:
    std::vector<std::string> log;
    void watch(TForm* f) {
        names_[f->Window()] = f->Name;
        f->Window()->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        const std::string name = names_[o];
        const QPoint p = w->frameGeometry().topLeft(); // the outer position, as Left and Top give it
        const std::string at = std::to_string(p.x()) + "," + std::to_string(p.y());
        if (e->type() == QEvent::Hide)
            log.push_back("hide " + name);
        else if (e->type() == QEvent::Show)
            log.push_back("show " + name + " at " + at);
        else if (e->type() == QEvent::Move && w->isVisible())
            log.push_back("move " + name + " to " + at);
        return false;
    }

private:
    std::map<QObject*, std::string> names_;
};

struct Way {
    int from;
    TOutlookBtn* (*button)();
    int to; // -1: the button names its own window
};

const Way kMatrix[] = {
    {0, [] { return Form4->OutlookBtn2.get(); }, 1}, {0, [] { return Form4->OutlookBtn3.get(); }, 2},
    {0, [] { return Form4->OutlookBtn4.get(); }, 3}, {0, [] { return Form4->OutlookBtn1.get(); }, -1},
    {1, [] { return Form1->OutlookBtn4.get(); }, 0}, {1, [] { return Form1->OutlookBtn1.get(); }, 2},
    {1, [] { return Form1->OutlookBtn3.get(); }, 3}, {1, [] { return Form1->OutlookBtn2.get(); }, -1},
    {2, [] { return Form2->OutlookBtn6.get(); }, 0}, {2, [] { return Form2->OutlookBtn3.get(); }, 1},
    {2, [] { return Form2->OutlookBtn5.get(); }, 3}, {2, [] { return Form2->OutlookBtn4.get(); }, -1},
    {3, [] { return Form3->OutlookBtn4.get(); }, 0}, {3, [] { return Form3->OutlookBtn1.get(); }, 1},
    {3, [] { return Form3->OutlookBtn2.get(); }, 2}, {3, [] { return Form3->OutlookBtn3.get(); }, -1},
};

class NavigationTest : public ProgramFixture {
protected:
    // Makes window i the visible one at (left, top), as if the user had gone there and dragged it.
    void bringUp(int i, int left, int top) {
        form(i)->Show();
        form(i)->SetLeft(left);
        form(i)->SetTop(top);
        processEvents();
    }
};

TEST_F(NavigationTest, EachButtonHidesShowsCentredOnTheFirstVisitThenMovesInThatOrder) {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    for (const Way& way : kMatrix) {
        SCOPED_TRACE(testing::Message() << form(way.from)->Name << " " << way.button()->Name);
        TearDown();
        SetUp();
        bringUp(way.from, 77, 55);
        Recorder rec;
        for (int i = 0; i < 4; ++i)
            rec.watch(form(i));
        click(*way.button());
        processEvents();
        if (way.to < 0) {
            EXPECT_TRUE(rec.log.empty()) << rec.log.front();
            EXPECT_TRUE(form(way.from)->Visible());
            EXPECT_EQ(form(way.from)->Left(), 77);
            continue;
        }
        const std::string to = form(way.to)->Name;
        // Centred by the outer size, frame included.
        const int cx = (desktop.width() - form(way.to)->Width()) / 2;
        const int cy = (desktop.height() - form(way.to)->Height()) / 2;
        const std::vector<std::string> expected = {
            "hide " + form(way.from)->Name,
            "show " + to + " at " + std::to_string(cx) + "," + std::to_string(cy),
            "move " + to + " to 77," + std::to_string(cy), "move " + to + " to 77,55"};
        EXPECT_EQ(rec.log, expected);
        EXPECT_FALSE(form(way.from)->Visible());
        EXPECT_TRUE(form(way.to)->Visible());
        EXPECT_EQ(form(way.to)->Left(), 77);
        EXPECT_EQ(form(way.to)->Top(), 55);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form(i)->Visible(), i == way.to);
    }
}

TEST_F(NavigationTest, ALaterVisitStartsFromTheTargetsLastPositionAndCarriesTheNewOne) {
    bringUp(0, 100, 90);
    click(*Form4->OutlookBtn2);
    processEvents();
    Form1->SetLeft(300); // the user drags the move list window
    Form1->SetTop(200);
    click(*Form1->OutlookBtn4);
    processEvents();
    EXPECT_EQ(Form4->Left(), 300);
    EXPECT_EQ(Form4->Top(), 200);
    Recorder rec;
    rec.watch(Form1);
    Form4->SetLeft(10);
    Form4->SetTop(20);
    click(*Form4->OutlookBtn2);
    processEvents();
    ASSERT_FALSE(rec.log.empty());
    EXPECT_EQ(rec.log.front(), "show Form1 at 300,200");
    EXPECT_EQ(Form1->Left(), 10);
    EXPECT_EQ(Form1->Top(), 20);
}

// The window system reports a drag of the window that navigation has just placed: the drag, not the
// place asked for, is where the next window goes.
TEST_F(NavigationTest, ADragJustAfterArrivingIsWhereTheNextWindowGoes) {
    bringUp(0, 100, 90);
    click(*Form4->OutlookBtn2);
    Form1->Window()->move(400, 300);
    processEvents();
    click(*Form1->OutlookBtn4);
    processEvents();
    EXPECT_EQ(Form4->Left(), 400);
    EXPECT_EQ(Form4->Top(), 300);
}

TEST_F(NavigationTest, ClosingAnyWindowRunsItsFormCloseAndEndsTheLoopWithCodeZero) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TearDown();
        SetUp();
        bool hung = false;
        QTimer::singleShot(0, [i] {
            if (i > 0)
                GoTo(*Form4, *form(i));
        });
        QTimer::singleShot(20, [i] { form(i)->Window()->close(); });
        QTimer::singleShot(5000, [&] {
            hung = true;
            QCoreApplication::exit(1);
        });
        EXPECT_EQ(app->Run(), 0);
        EXPECT_FALSE(hung);
        EXPECT_TRUE(app->Terminated());
    }
}

TEST_F(NavigationTest, StartUpShowsOnlyTheSpeciesWindowCentredWithItsCaptions) {
    EXPECT_EQ(app->MainForm(), Form4);
    const char* expectedCaptions[] = {"Vimarel", "Attack List", "TM/HM", "Morvane Description"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form(i)->Caption(), expectedCaptions[i]);
        EXPECT_EQ(form(i)->ClientWidth(), 536);
        EXPECT_EQ(form(i)->ClientHeight(), 370);
        EXPECT_FALSE(form(i)->Visible());
    }
    // The move list and TM/HM windows carry the icon as their own; the other two show the program's.
    const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixel(16, 16) | 0xFF000000u, ProgramIcon().At(16, 16) | 0xFF000000u);
    for (int i = 0; i < 4; ++i) {
        // A widget without an icon of its own answers with the application's, so ask which it has.
        EXPECT_EQ(form(i)->Window()->testAttribute(Qt::WA_SetWindowIcon), i == 1 || i == 2) << i;
        EXPECT_EQ(form(i)->Window()->windowIcon().pixmap(32, 32).toImage().pixel(16, 16), icon.pixel(16, 16));
    }
    EXPECT_EQ(Form4->Left(), 190);
    EXPECT_EQ(Form4->Top(), 134);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    app->Run();
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(Form4->Visible());
    EXPECT_EQ(Form4->Left(), (desktop.width() - Form4->Width()) / 2);
    EXPECT_EQ(Form4->Top(), (desktop.height() - Form4->Height()) / 2);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(form(i)->Visible());
}

// A window never shown costs no widgets: each window makes its visible controls' widgets when it first
// shows, and a hidden control its own when it is shown.
TEST_F(NavigationTest, AWindowMakesItsControlsWidgetsWhenItFirstShows) {
    const auto made = [](int i) {
        int count = 0;
        for (const TWinControl* c : form(i)->WinControls())
            count += c->HasWidget() ? 1 : 0;
        return count;
    };
    for (int i = 1; i < 4; ++i) {
        ASSERT_FALSE(form(i)->WinControls().empty());
        EXPECT_EQ(made(i), 0) << form(i)->Name;
    }
    form(2)->Show();
    processEvents();
    // A control hidden in the shown window makes its widget only as it shows.
    std::vector<TWinControl*> hidden;
    for (TWinControl* c : form(2)->WinControls())
        if (!c->Visible())
            hidden.push_back(c);
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(made(2), static_cast<int>(form(2)->WinControls().size() - hidden.size()));
    EXPECT_EQ(made(1), 0);
    EXPECT_EQ(made(3), 0);
    for (TWinControl* c : hidden) {
        EXPECT_FALSE(c->HasWidget()) << c->Name;
        c->Show();
        EXPECT_TRUE(c->HasWidget()) << c->Name;
        EXPECT_TRUE(c->Widget()->isVisible()) << c->Name;
    }
}

} // namespace
