#include "Application.h"
#include "AttakNewPas.h"
#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WindowKit.h"

int main(int argc, char** argv) {
    // The windows place themselves, which X11 allows and a Wayland desktop does not.
    TApplication::PreferX11();
    TApplication app(argc, argv);
    app.SetTitle("Ostrel's Vimarel");
    app.SetIcon(ProgramIcon());
    app.CreateForm(Form4);
    app.CreateForm(Form1);
    app.CreateForm(Form2);
    app.CreateForm(Form3);
    return app.Run();
}
