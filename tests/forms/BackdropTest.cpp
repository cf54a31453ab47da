// Every window's backdrop: Frame1, created first, tiles the star field beneath all other controls.
#include "support/ProgramFixture.h"

#include <QWidget>

namespace {

using Backdrop = ProgramFixture;

TFrame* frameOf(int i) {
    TFrame* all[] = {Form4->Frame1.get(), Form1->Frame1.get(), Form2->Frame1.get(), Form3->Frame1.get()};
    return all[i];
}

TEST_F(Backdrop, EveryWindowCreatesFrame1FirstWithItsStoredValues) {
    struct FontOf {
        TColor color;
        int height;
    };
    // Species, move list, TM/HM and description windows.
    const FontOf fonts[] = {{clYellow, 15}, {clWindowText, 11}, {clWindowText, 11}, {clYellow, 11}};
    const TRgbImage& sky = SharedStarField().Rgb();
    for (int i = 0; i < 4; ++i) {
        TForm& f = *form(i);
        TFrame& frame = *frameOf(i);
        SCOPED_TRACE(f.Name);
        ASSERT_FALSE(f.GraphicControls().empty());
        EXPECT_EQ(f.GraphicControls().front(), &frame);
        EXPECT_EQ(frame.Name, "Frame1");
        EXPECT_EQ(frame.BoundsRect(), (TRect{0, 0, 536, 370}));
        EXPECT_EQ(frame.Align(), alClient);
        EXPECT_EQ(frame.Alignment(), taCenter);
        EXPECT_TRUE(frame.Actived());
        EXPECT_EQ(frame.Attach(), Atnone);
        EXPECT_EQ(frame.Border(), 1);
        EXPECT_EQ(frame.BorderStyle(), Bsnone);
        EXPECT_TRUE(frame.Caption().empty());
        EXPECT_FALSE(frame.OnClick);
        EXPECT_EQ(frame.Font(), (TFont{"Arial", fonts[i].height, fonts[i].color}));
        EXPECT_EQ(frame.Color(), f.Color);
        for (const TBitmap* picture : {&frame.ActiveBitmap(), &frame.InActiveBitmap()}) {
            EXPECT_EQ(picture->Width(), 99);
            EXPECT_EQ(picture->Height(), 100);
            EXPECT_EQ(picture->Rgb().Pixels, sky.Pixels);
        }
    }
}

TEST_F(Backdrop, StarFieldRepeatsEvery99AcrossAnd100DownWhereverNoControlCoversIt) {
    const TRgbImage& sky = SharedStarField().Rgb();
    for (int i = 0; i < 4; ++i) {
        TForm& f = *form(i);
        SCOPED_TRACE(f.Name);
        f.PaintControls({0, 0, 536, 370});
        const TPixelBuffer buf = f.Buffer();
        const auto& controls = f.GraphicControls();
        int open = 0, wrong = 0;
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 536; ++x) {
                bool covered = false;
                for (std::size_t c = 1; c < controls.size() && !covered; ++c)
                    covered = controls[c]->Visible() && controls[c]->BoundsRect().Contains({x, y});
                if (covered)
                    continue;
                ++open;
                wrong += (buf.Bits[static_cast<std::size_t>(y) * buf.Stride + x] | 0xFF000000u) !=
                         (sky.At(x % 99, y % 100) | 0xFF000000u);
            }
        EXPECT_GT(open, 536 * 370 / 2);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Backdrop, ClickOnTheBackgroundChangesNothingVisible) {
    Form4->Show();
    processEvents();
    // A point where only the frame lies: no windowless control above it and no windowed one.
    QPoint spot(-1, -1);
    for (int y = 0; y < 370 && spot.x() < 0; y += 7)
        for (int x = 0; x < 536 && spot.x() < 0; x += 7)
            if (Form4->ControlAt({x, y}) == Form4->Frame1.get() && !Form4->Window()->childAt(x, y))
                spot = QPoint(x, y);
    ASSERT_GE(spot.x(), 0);
    const QImage before = Form4->Window()->grab().toImage();
    QTest::mouseClick(handle(*Form4), Qt::LeftButton, {}, spot);
    processEvents();
    EXPECT_EQ(Form4->Window()->grab().toImage(), before);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_FALSE(Form1->Visible() || Form2->Visible() || Form3->Visible());
    EXPECT_TRUE(reports.empty());
}

} // namespace
