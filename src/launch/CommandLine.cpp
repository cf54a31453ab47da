#include "CommandLine.h"

#include "Options.h"

#ifndef VIM_VERSION
#error "VIM_VERSION must be defined by the build"
#endif

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    const Options o = ParseOptions(args, {"--version"}, 0);
    CommandLine line;
    if (o.help)
        line.action = CommandLine::Action::Help;
    else if (!o.error.empty()) {
        line.action = CommandLine::Action::Refuse;
        line.error = o.error + " (try 'vimarel --help')";
    } else if (o.has("--version"))
        line.action = CommandLine::Action::Version;
    return line;
}

std::string UsageText() {
    return "Usage: vimarel [--help | --version]\n"
           "Ostrel's Vimarel: a reference catalogue, in Russian, of the creatures of Ostrel.\n"
           "\n"
           "  -h, --help   print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "The species pictures are read from the folder Images of the current directory; where there is\n"
           "none, the program uses the one in its data folder (../share/vimarel beside its bin folder).\n"
           "It needs an X display (or a Wayland session with XWayland).\n";
}

std::string VersionText() {
    return std::string("vimarel ") + VIM_VERSION + "\n";
}
