#include "Application.h"
#include "CommandLine.h"
#include "DataFolder.h"
#include "DisplayCheck.h"
#include "PlainNotice.h"
#include "Program.h"
#include "ShallowDisplay.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Returns the exit code when the command line ends the program before any window, or -1 to run it.
int handleCommandLine(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "vimarel: %s\n", line.error.c_str());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

// The pictures are read by relative name: start in a folder that holds Images.
void enterDataFolder() {
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    const DataFolderChoice choice = ChooseDataFolder(current, ProgramFile(), VIM_DATA_FROM_BIN);
    if (choice.changeTo) {
        std::filesystem::current_path(*choice.changeTo, ec);
        if (ec)
            std::fprintf(stderr, "vimarel: warning: cannot enter the picture folder %s: %s\n",
                         choice.changeTo->c_str(), ec.message().c_str());
    }
    if (!choice.warning.empty())
        std::fprintf(stderr, "%s\n", choice.warning.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (const int code = handleCommandLine(argc, argv); code >= 0)
        return code;
    // The windows place themselves, which X11 allows and a Wayland desktop does not.
    TApplication::PreferX11();
    const TDisplayCheck display = CheckDisplay();
    if (!display.reachable) {
        std::fputs("vimarel: cannot open a display: the program needs an X display (or a Wayland session "
                   "with XWayland)\n",
                   stderr);
        return 1;
    }
    if (!display.ShowsWindows()) {
        // Qt would draw every window black there: say so where the user looks, in a box the server draws.
        constexpr int least = TDisplayCheck::kLeastDepth;
        std::fprintf(stderr, "%s\n", ShallowDisplayLine(display.depth, least).c_str());
        ShowPlainNotice({kProgramTitle, ShallowDisplayNotice(display.depth, least),
                         ShallowDisplayAsciiNotice(display.depth, least)});
        return 1;
    }
    enterDataFolder();
    TApplication app(argc, argv);
    if (!TApplication::PlacesWindows())
        std::fputs("vimarel: warning: on Wayland the four pages cannot be placed on one another; run through "
                   "XWayland (leave QT_QPA_PLATFORM unset) for that\n",
                   stderr);
    CreateProgram(app);
    return app.Run();
}
