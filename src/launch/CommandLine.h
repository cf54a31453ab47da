#pragma once
// The program's few options, read before any window exists: the windows themselves take no command line.
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // For Refuse: the one line that says why.
    std::string error;
};

// args[0] is the program's name and is not an option.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints, ending with a newline.
std::string UsageText();
// The line --version prints, ending with a newline.
std::string VersionText();
