// The anchor of the start-up benchmark: a bare Qt Widgets program of our main window's shape (one
// 536 x 370 window with a 151-row list), stopped after its first frame the same way as ours. With
// --two-fonts it starts with the program's own two-file font configuration instead of the desktop's.
#include "FirstFrame.h"
#include "FontConfiguration.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (argc > 1 && std::strcmp(argv[1], "--two-fonts") == 0)
        UseOwnFontConfiguration();
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(536, 370);
    window.setWindowTitle(QStringLiteral("Anchor"));
    auto* list = new QListWidget(&window);
    list->setGeometry(8, 8, 121, 321);
    for (int i = 1; i <= 151; ++i)
        list->addItem(QString::asprintf("%03d", i));
    startup::FirstFrameStop stop;
    window.show();
    return app.exec();
}
