// The click harness's Qt anchor: a bare Qt window doing the species window's job (the same lists, rows,
// texts and picture files, Qt's own widgets and readers), with the program's two-file font configuration.
#include "CatalogueWindow.h"
#include "FontConfiguration.h"
#include "QtAnnounce.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    UseOwnFontConfiguration();
    QApplication app(argc, argv);
    anchor::CatalogueWindow window("Form4");
    window.show();
    click::AnnounceWhenShown(&window, [&window] {
        QListWidget* list = window.FirstList();
        const auto centre = [&](int row) {
            return list->viewport()->mapTo(&window, list->visualItemRect(list->item(row)).center());
        };
        const QPoint a = centre(click::kRowA), b = centre(click::kRowB);
        return click::Layout{
            0,     a.x(),
            a.y(), b.x(),
            b.y(), {click::AreaIn(&window, window.Picture()), click::AreaIn(&window, window.Field("Edit1"))}};
    });
    return app.exec();
}
