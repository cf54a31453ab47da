// Our program exactly as main() builds it, stopped right after its first frame.
#include "Application.h"
#include "FirstFrame.h"
#include "Program.h"

int main(int argc, char** argv) {
    TApplication::PreferX11();
    TApplication app(argc, argv);
    CreateProgram(app);
    startup::FirstFrameStop stop;
    return app.Run();
}
