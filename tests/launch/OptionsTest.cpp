// The option reader shared by the program and its tools, and the program's own command line.
#include "Options.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> argv(std::initializer_list<const char*> rest) {
    std::vector<std::string> a{"prog"};
    a.insert(a.end(), rest.begin(), rest.end());
    return a;
}

TEST(Options, FlagsOperandsAndRefusals) {
    struct Case {
        std::vector<std::string> args;
        bool help;
        std::vector<std::string> operands;
        std::string error;
    } cases[] = {
        {argv({"--check", "Images"}), false, {"Images"}, ""},
        {argv({"Images", "--check"}), false, {"Images"}, ""},
        {argv({"--help", "--bogus"}), true, {}, ""},
        {argv({"-h"}), true, {}, ""},
        // The reported fault: "--help" must never become an output folder.
        {argv({"--bogus", "Images"}), false, {}, "unknown option '--bogus'"},
        {argv({"-x"}), false, {}, "unknown option '-x'"},
        {argv({"a", "b"}), false, {"a"}, "unexpected argument 'b'"},
        {argv({"--", "--help"}), false, {"--help"}, ""},
        {argv({"-"}), false, {"-"}, ""},
    };
    for (const Case& c : cases) {
        const Options o = ParseOptions(c.args, {"--check"}, 1);
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(o.operands, c.operands);
        }
    }
    EXPECT_TRUE(ParseOptions(argv({"--check", "x"}), {"--check"}, 1).has("--check"));
    EXPECT_FALSE(ParseOptions(argv({"x"}), {"--check"}, 1).has("--check"));
}

TEST(ProgramCommandLine, Actions) {
    using A = CommandLine::Action;
    EXPECT_EQ(ParseCommandLine(argv({})).action, A::Run);
    EXPECT_EQ(ParseCommandLine(argv({"--help"})).action, A::Help);
    EXPECT_EQ(ParseCommandLine(argv({"--version"})).action, A::Version);
    const CommandLine bad = ParseCommandLine(argv({"--geometry"}));
    EXPECT_EQ(bad.action, A::Refuse);
    EXPECT_EQ(bad.error, "unknown option '--geometry' (try 'vimarel --help')");
    EXPECT_EQ(ParseCommandLine(argv({"Images"})).action, A::Refuse);
    EXPECT_EQ(VersionText().back(), '\n');
}

} // namespace
