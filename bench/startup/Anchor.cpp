// The anchor of the start-up benchmark: a bare Qt Widgets program of our main window's shape (one
// 536 x 370 window with a 151-row list), stopped after its first frame the same way as ours.
#include "FirstFrame.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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
