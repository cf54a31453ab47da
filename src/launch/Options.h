#pragma once
// The one option reader of the program and its tools: flags from a fixed set, --help, and at most a given
// number of operands. Anything else is refused with a one-line reason.
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Options {
    bool help = false;
    std::set<std::string, std::less<>> flags;
    std::vector<std::string> operands;
    // Why the command line was refused; empty when it was not.
    std::string error;

    bool has(std::string_view flag) const { return flags.contains(flag); }
};

// args[0] is the program's name. "--" ends the options; "-h" is "--help".
Options ParseOptions(const std::vector<std::string>& args, const std::vector<std::string_view>& known,
                     std::size_t maxOperands);

// What a tool does with its command line before its work: --help prints usage (the tool then exits 0); a
// refused line or too few operands prints the reason and the usage's first line on standard error (exit
// 2). Returns the exit code, or -1 to go on.
int AnswerToolOptions(const Options& options, std::string_view tool, std::string_view usage,
                      std::size_t minOperands);
