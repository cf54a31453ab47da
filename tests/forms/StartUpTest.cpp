// Start-up as the program does it: the species window's first frame comes before the other three
// windows are made, and they are there before any program code can reach them.
#include "support/ProgramFixture.h"

#include <QTimer>

namespace {

class StartUp : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateProgram(*app);
    }
    static bool othersMade() { return Form1 && Form2 && Form3; }
};

// Whether the other windows existed at the main window's first paint.
class FirstPaintSpy : public QObject {
public:
    bool painted = false;
    bool othersThen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            othersThen = Form1 || Form2 || Form3;
        }
        return false;
    }
};

TEST_F(StartUp, TheOtherWindowsAreMadeRightAfterTheMainWindowsFirstFrame) {
    ASSERT_NE(Form4, nullptr);
    EXPECT_FALSE(Form1 || Form2 || Form3);
    FirstPaintSpy spy;
    Form4->Window()->installEventFilter(&spy);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (othersMade())
            app->Terminate();
    });
    poll.start(1);
    QTimer::singleShot(10000, [&] { app->Terminate(); });
    app->Run();
    EXPECT_TRUE(spy.painted);
    EXPECT_FALSE(spy.othersThen);
    ASSERT_TRUE(othersMade());
    EXPECT_EQ(app->MainForm(), Form4);
    EXPECT_FALSE(Form1->Visible() || Form2->Visible() || Form3->Visible());
}

TEST_F(StartUp, ProgramCodeNeverFindsAWindowMissingEvenBeforeTheFirstFrame) {
    bool seen = false;
    app->Dispatch([&] { seen = othersMade(); });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(reports.empty());

    // A button pressed on the species window before it has painted still reaches its window.
    TearDown();
    AppFixture::SetUp();
    CreateProgram(*app);
    Form4->Show();
    QTest::mouseClick(handle(*Form4), Qt::LeftButton, {},
                      QPoint(Form4->OutlookBtn2->Left() + 4, Form4->OutlookBtn2->Top() + 4));
    ASSERT_NE(Form1, nullptr);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form4->Visible());
}

} // namespace
