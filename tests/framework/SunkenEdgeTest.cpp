// The sunken edge of the windowed controls against the style's sunken window panel that it stands in
// for: every pixel must agree, at the device pixel ratios of dense screens and at the places and sizes
// of the program's fields.
#include "SunkenEdge.h"
#include "Edit.h"
#include "support/AppFixture.h"

#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

class SunkenEdges : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        edit = std::make_unique<TEdit>(form.get());
    }
    void TearDown() override {
        edit.reset();
        form.reset();
        AppFixture::TearDown();
    }
    // The edge drawn into a black picture of the given ratio, moved by offset.
    static QImage drawn(qreal ratio, QPoint offset, QSize size, const std::function<void(QPainter&)>& draw) {
        QImage image(int(std::ceil((size.width() + 2 * offset.x() + 2) * ratio)),
                     int(std::ceil((size.height() + 2 * offset.y() + 2) * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter p(&image);
        p.translate(offset);
        draw(p);
        return image;
    }
    std::unique_ptr<TForm> form;
    std::unique_ptr<TEdit> edit;
};

TEST_F(SunkenEdges, DrawTheStylesSunkenPanel) {
    QLineEdit* line = edit->Line();
    const QPalette palette = line->palette();
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
        for (const QPoint offset : {QPoint(0, 0), QPoint(3, 7), QPoint(175, 33)})
            for (const QSize size :
                 {QSize(265, 21), QSize(393, 105), QSize(5, 5), QSize(4, 9), QSize(1, 6)}) {
                const QRect r(QPoint(0, 0), size);
                const QImage ours =
                    drawn(ratio, offset, size, [&](QPainter& p) { DrawSunkenEdge(p, r, palette); });
                const QImage style = drawn(ratio, offset, size, [&](QPainter& p) {
                    QStyleOptionFrame edge;
                    edge.initFrom(line);
                    edge.palette = palette;
                    edge.rect = r;
                    edge.frameShape = QFrame::WinPanel;
                    edge.state |= QStyle::State_Sunken;
                    edge.lineWidth = 2;
                    line->style()->drawControl(QStyle::CE_ShapedFrame, &edge, &p, line);
                });
                EXPECT_TRUE(ours == style) << "ratio " << ratio << ", at " << offset.x() << "," << offset.y()
                                           << ", " << size.width() << " x " << size.height();
            }
}

} // namespace
