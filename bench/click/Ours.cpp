// The click harness's target: our program as main() builds it, announcing the species window's layout.
#include "Application.h"
#include "Program.h"
#include "QtAnnounce.h"
#include "Unit4.h"

#include <QAbstractScrollArea>

int main(int argc, char** argv) {
    TApplication::PreferX11();
    TApplication app(argc, argv);
    CreateProgram(app);
    QWidget* window = Form4->ListBox2->Widget()->window();
    click::AnnounceWhenShown(window, [window] {
        QWidget* viewport = static_cast<QAbstractScrollArea*>(Form4->ListBox2->Widget())->viewport();
        const int h = Form4->ListBox2->ItemHeight();
        const QPoint a = viewport->mapTo(window, QPoint(20, click::kRowA * h + h / 2));
        const QPoint b = viewport->mapTo(window, QPoint(20, click::kRowB * h + h / 2));
        const TRect image = Form4->Image1->BoundsRect();
        return click::Layout{0,
                             a.x(),
                             a.y(),
                             b.x(),
                             b.y(),
                             {{image.Left, image.Top, image.Width(), image.Height()},
                              click::AreaIn(window, Form4->Edit1->Widget())}};
    });
    return app.Run();
}
