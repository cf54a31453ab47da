#include "Application.h"
#include "Program.h"

int main(int argc, char** argv) {
    // The windows place themselves, which X11 allows and a Wayland desktop does not.
    TApplication::PreferX11();
    TApplication app(argc, argv);
    CreateProgram(app);
    return app.Run();
}
