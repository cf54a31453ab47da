// The memory run's target: our program as main() builds it, walked through its four windows.
#include "Application.h"
#include "AttakNewPas.h"
#include "Program.h"
#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Visit.h"

#include "WinControl.h"

namespace {

memory::Window walked(TForm& form) {
    QWidget* list = form.ActiveControl()->Widget();
    return {list->window(), list, [&form] { form.Show(); }, [&form] { form.Hide(); }};
}

} // namespace

int main(int argc, char** argv) {
    TApplication::PreferX11();
    TApplication app(argc, argv);
    CreateProgram(app);
    memory::VisitAndReport({walked(*Form4), walked(*Form1), walked(*Form2), walked(*Form3)});
}
