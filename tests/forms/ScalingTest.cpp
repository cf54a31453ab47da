// Scaled windows follow the screen's logical density once, when they are created; the move list window
// keeps its pixel sizes, and pictures never scale. Qt reads the density once a process, so each density
// gets a child process of its own.
#include "Application.h"
#include "AttakNewPas.h"
#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

class Checks {
public:
    explicit Checks(int dpi) : dpi_(dpi) {}
    // The layout's value at the screen's density, halves rounded up.
    int at(int value) const { return (value * dpi_ + 48) / 96; }
    void equal(const std::string& what, long long actual, long long expected) {
        if (actual != expected) {
            std::fprintf(stderr, "%s: %lld, expected %lld\n", what.c_str(), actual, expected);
            ++faults_;
        }
    }
    void bounds(const std::string& what, const TRect& actual, const TRect& expected) {
        equal(what + " left", actual.Left, expected.Left);
        equal(what + " top", actual.Top, expected.Top);
        equal(what + " width", actual.Width(), expected.Width());
        equal(what + " height", actual.Height(), expected.Height());
    }
    int faults() const { return faults_; }

private:
    int dpi_;
    int faults_ = 0;
};

// Starts the program with Qt's own scaling off, so that Qt reports the density it is given, and returns
// how many values differ from the scaled layout.
int scaledLayoutFaults(int dpi) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", QByteArray::number(dpi));
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    TApplication app(argc, argv);
    app.CreateForm(Form4);
    app.CreateForm(Form1);
    app.CreateForm(Form2);
    app.CreateForm(Form3);
    Checks c(dpi);
    c.equal("screen dots per inch", TForm::ScreenPixelsPerInch(), dpi);
    for (TForm* f : {static_cast<TForm*>(Form4), static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)}) {
        c.equal(f->Name + " scaled", f->Scaled(), true);
        c.equal(f->Name + " client width", f->ClientWidth(), c.at(536));
        c.equal(f->Name + " client height", f->ClientHeight(), c.at(370));
        c.equal(f->Name + " font", f->Font().Height, c.at(f == Form4 ? 15 : 11));
    }
    // The frame fills the scaled client area, taking its size once.
    c.bounds("Form4 Frame1", Form4->Frame1->BoundsRect(), Bounds(0, 0, c.at(536), c.at(370)));
    c.bounds("Form2 Frame1", Form2->Frame1->BoundsRect(), Bounds(0, 0, c.at(536), c.at(370)));
    c.bounds("Form3 Frame1", Form3->Frame1->BoundsRect(), Bounds(0, 0, c.at(536), c.at(370)));
    c.bounds("Form1 Frame1", Form1->Frame1->BoundsRect(), Bounds(0, 0, 536, 370));
    c.equal("Form1 scaled", Form1->Scaled(), false);
    c.equal("Form1 client width", Form1->ClientWidth(), 536);
    c.equal("Form1 client height", Form1->ClientHeight(), 370);
    c.bounds("Form1 ListBox1", Form1->ListBox1->BoundsRect(), Bounds(16, 8, 121, 321));
    c.equal("Form1 ListBox1 font", Form1->ListBox1->Font().Height, 11);
    c.equal("Form1 Label1 font", Form1->Label1->Font().Height, 15);

    c.bounds("Form2 ListBox1", Form2->ListBox1->BoundsRect(),
             Bounds(c.at(16), c.at(40), c.at(57), c.at(281)));
    c.bounds("Form2 ListBox2", Form2->ListBox2->BoundsRect(), Form2->ListBox1->BoundsRect());
    c.equal("Form2 ListBox1 item height", Form2->ListBox1->ItemHeight(), c.at(13));
    c.equal("Form2 ListBox1 font", Form2->ListBox1->Font().Height, c.at(11));
    c.equal("Form2 Label5 left", Form2->Label5->Left(), c.at(80));
    c.equal("Form2 Label5 font", Form2->Label5->Font().Height, c.at(15));
    c.bounds("Form2 RichEdit1", Form2->RichEdit1->BoundsRect(),
             Bounds(c.at(96), c.at(232), c.at(417), c.at(89)));
    c.bounds("Form4 Edit4", Form4->Edit4->BoundsRect(), Bounds(c.at(136), c.at(176), c.at(393), c.at(21)));
    c.equal("Form4 Label1 font, the window's", Form4->Label1->Font().Height, c.at(15));
    // Pictures keep their pixels: a button centres its picture, the picture box shows it as it is.
    Form2->PaintControls({0, 0, Form2->ClientWidth(), Form2->ClientHeight()});
    const TOutlookBtn& button = *Form2->OutlookBtn1;
    c.equal("Form2 OutlookBtn1 width", button.Width(), c.at(65));
    c.equal("Form2 OutlookBtn1 picture width", button.BitmapRect().Width(), button.Bitmap().Width());
    c.equal("Form2 OutlookBtn1 picture left", button.BitmapRect().Left,
            (button.Width() - button.Bitmap().Width()) / 2);
    c.equal("Form4 Image1 width", Form4->Image1->Width(), c.at(121));
    c.equal("Form4 Image1 picture width", Form4->Image1->Picture().Width(), 121);
    return c.faults();
}

TEST(Scaling, ScaledWindowsGrowByTheDensityOnceAndTheMoveListKeepsItsPixels) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, in which Qt reads the density anew
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(std::to_string(dpi) + " dots per inch");
        EXPECT_EXIT(std::_Exit(scaledLayoutFaults(dpi)), ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
