#pragma once
// What a click target tells the click harness on its first line, once its window is on the screen: the
// X window, the centres of the two rows the clicks alternate between and the areas a click changes, in
// window coordinates. The rows are far apart on the list's first page, as a user's clicks are.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace click {

constexpr int kRowA = 2;
constexpr int kRowB = 17;

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Layout {
    std::uint32_t window = 0;
    int ax = 0, ay = 0, bx = 0, by = 0;
    std::vector<Area> watched;
};

inline std::string Format(const Layout& l) {
    std::ostringstream out;
    out << l.window << ' ' << l.ax << ' ' << l.ay << ' ' << l.bx << ' ' << l.by << ' ' << l.watched.size();
    for (const Area& a : l.watched)
        out << ' ' << a.x << ' ' << a.y << ' ' << a.w << ' ' << a.h;
    return out.str();
}

// False for a line that is not a layout with at least one watched area.
inline bool Parse(const std::string& line, Layout& l) {
    std::istringstream in(line);
    std::size_t n = 0;
    if (!(in >> l.window >> l.ax >> l.ay >> l.bx >> l.by >> n) || n == 0 || n > 16)
        return false;
    l.watched.assign(n, {});
    for (Area& a : l.watched)
        if (!(in >> a.x >> a.y >> a.w >> a.h) || a.w <= 0 || a.h <= 0)
            return false;
    return true;
}

inline void Announce(const Layout& l) {
    std::printf("%s\n", Format(l).c_str());
    std::fflush(stdout);
}

} // namespace click
