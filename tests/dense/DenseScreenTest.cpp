// The windows on dense screens: Qt scales each window by the device pixel ratio, and the surface that the
// windowless controls and pictures are drawn into must become sharp blocks at an integer ratio and stay
// unblended at a fractional one, the same whether a window repaints whole or in parts.
#include "support/ProgramFixture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace {

class DenseScreen : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        qputenv("QT_SCALE_FACTOR", GetParam());
        ProgramFixture::SetUp();
        Form4->Show();
        Form4->ListBox2->SetItemIndex(0);
        processEvents();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        qunsetenv("QT_SCALE_FACTOR");
    }
    static double ratio() { return std::atof(GetParam()); }
    // The window's client area as the screen gets it, in device pixels, painting only region.
    static QImage render(TForm& form, const QRegion& region) {
        QWidget* w = form.Window();
        const qreal dpr = w->devicePixelRatioF();
        QPixmap pixmap(w->size() * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::magenta);
        // The region keeps its place in the picture.
        w->render(&pixmap, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage surface(TForm& form) {
        form.Window()->repaint();
        const TPixelBuffer b = form.Buffer();
        QImage img(reinterpret_cast<const uchar*>(b.Bits), b.Width, b.Height, int(b.Stride * 4),
                   QImage::Format_RGB32);
        return img.copy();
    }
};

// Every device pixel shows one surface pixel unchanged: the one nearest below it; at 2 that makes each
// surface pixel a 2 x 2 block.
TEST_P(DenseScreen, SpeciesPictureAndButtonsAreNotSmoothed) {
    ASSERT_DOUBLE_EQ(Form4->Window()->devicePixelRatioF(), ratio());
    const QImage shown = render(*Form4, QRegion(0, 0, 536, 370));
    const QImage source = surface(*Form4);
    const QRect areas[] = {{408, 32, 121, 121}, {8, 336, 121, 30}, {5, 0, 65, 30}};
    for (const QRect& a : areas) {
        int wrong = 0;
        for (int y = int(std::ceil(a.top() * ratio())); y < int((a.bottom() + 1) * ratio()); ++y)
            for (int x = int(std::ceil(a.left() * ratio())); x < int((a.right() + 1) * ratio()); ++x) {
                const QRgb d = shown.pixel(x, y);
                // Nearest sampling picks from the pixel under the device pixel's centre or beside it.
                const int sx = int((x + 0.5) / ratio()), sy = int((y + 0.5) / ratio());
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = source.valid(sx + dx, sy + dy) && source.pixel(sx + dx, sy + dy) == d;
                wrong += !found;
                if (ratio() == 2 && source.pixel(x / 2, y / 2) != d)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "area " << a.x() << "," << a.y() << " at ratio " << ratio();
    }
}

// A repaint of a part (a button under the mouse, a new picture) matches the same part of a whole one, so
// no seams are left where parts meet.
TEST_P(DenseScreen, PartialRepaintsMatchTheWholeWindow) {
    const QImage whole = render(*Form4, QRegion(0, 0, 536, 370));
    for (const QRect part : {QRect(128, 336, 81, 30), QRect(408, 32, 121, 121), QRect(7, 3, 13, 11)}) {
        const QImage partial = render(*Form4, QRegion(part));
        int differ = 0;
        const QRect device(int(std::ceil(part.left() * ratio())), int(std::ceil(part.top() * ratio())),
                           int(part.width() * ratio()) - 1, int(part.height() * ratio()) - 1);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                differ += partial.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differ, 0) << "part at " << part.x() << "," << part.y() << " ratio " << ratio();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DenseScreen, ::testing::Values("1", "2", "1.5"));

} // namespace
