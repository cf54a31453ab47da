// The memory run's Qt anchor: four bare Qt windows doing our four windows' jobs, all made at start-up as
// ours are, with the program's two-file font configuration, walked the same way.
#include "CatalogueWindow.h"
#include "FontConfiguration.h"
#include "Visit.h"

#include <array>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    UseOwnFontConfiguration();
    QApplication app(argc, argv);
    std::array<anchor::CatalogueWindow, 4> windows{
        anchor::CatalogueWindow("Form4"), anchor::CatalogueWindow("Form1"), anchor::CatalogueWindow("Form2"),
        anchor::CatalogueWindow("Form3")};
    std::vector<memory::Window> walk;
    for (anchor::CatalogueWindow& w : windows)
        walk.push_back({&w, w.FirstList(), [&w] { w.show(); }, [&w] { w.hide(); }});
    memory::VisitAndReport(walk);
}
