#pragma once
// Parameterised cases that carry a name: the name ends the test's name and is what gtest prints for the
// parameter, so ctest's list reads "…/Grey  # GetParam() = Grey" instead of the case's raw bytes.
// Free of gtest itself, so the fixtures that the benchmarks share can use it.
#include <ostream>
#include <string>

namespace named_cases {

template <class T>
concept Named = requires(const T& c) {
    std::string(c.name);
};

// gtest finds it by argument-dependent lookup: a using-declaration puts it beside the case type.
template <Named T> void PrintTo(const T& c, std::ostream* os) {
    *os << c.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P (its argument is gtest's TestParamInfo).
struct CaseName {
    template <class Info>
    requires Named<decltype(Info::param)> std::string operator()(const Info& p) const { return p.param.name; }
};

} // namespace named_cases
