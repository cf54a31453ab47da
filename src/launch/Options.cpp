#include "Options.h"

#include <algorithm>
#include <cstdio>

Options ParseOptions(const std::vector<std::string>& args, const std::vector<std::string_view>& known,
                     std::size_t maxOperands) {
    Options o;
    bool operandsOnly = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!operandsOnly && a == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && (a == "--help" || a == "-h")) {
            o.help = true;
            return o;
        } else if (!operandsOnly && a.size() > 1 && a.front() == '-') {
            if (std::find(known.begin(), known.end(), a) == known.end()) {
                o.error = "unknown option '" + a + "'";
                return o;
            }
            o.flags.insert(a);
        } else if (o.operands.size() < maxOperands) {
            o.operands.push_back(a);
        } else {
            o.error = "unexpected argument '" + a + "'";
            return o;
        }
    }
    return o;
}

int AnswerToolOptions(const Options& options, std::string_view tool, std::string_view usage,
                      std::size_t minOperands) {
    if (options.help) {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    std::string reason = options.error;
    if (reason.empty() && options.operands.size() < minOperands)
        reason = "missing operand";
    if (reason.empty())
        return -1;
    const std::string_view first = usage.substr(0, usage.find('\n'));
    std::fprintf(stderr, "%.*s: %s\n%.*s\n", int(tool.size()), tool.data(), reason.c_str(), int(first.size()),
                 first.data());
    return 2;
}
