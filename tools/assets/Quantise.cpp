#include "Quantise.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

struct Entry {
    std::uint32_t rgb;
    std::uint32_t count;
};

int Channel(std::uint32_t rgb, int c) {
    return int((rgb >> (16 - 8 * c)) & 0xFF);
}

// One box of the median cut: a range of the colour list.
struct Box {
    std::size_t begin, end;
    int widest = 0, spread = 0;
};

void Measure(const std::vector<Entry>& e, Box& b) {
    b.spread = -1;
    for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            lo = std::min(lo, Channel(e[i].rgb, c));
            hi = std::max(hi, Channel(e[i].rgb, c));
        }
        if (hi - lo > b.spread) {
            b.spread = hi - lo;
            b.widest = c;
        }
    }
}

std::uint32_t Average(const std::vector<Entry>& e, const Box& b) {
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t n = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += std::uint64_t(Channel(e[i].rgb, c)) * e[i].count;
        n += e[i].count;
    }
    std::uint32_t out = 0;
    for (int c = 0; c < 3; ++c)
        out = (out << 8) | std::uint32_t((sum[c] + n / 2) / n);
    return out;
}

int Distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d += (Channel(a, c) - Channel(b, c)) * (Channel(a, c) - Channel(b, c));
    return d;
}

} // namespace

PixelStore Quantise(int width, int height, const std::vector<std::uint32_t>& rgb, std::uint32_t background,
                    int maxColours) {
    const auto others = static_cast<std::size_t>(std::clamp(maxColours, 2, 256) - 1);
    std::map<std::uint32_t, std::uint32_t> histogram; // ordered, so the cut never depends on hashing
    for (std::uint32_t c : rgb)
        if (c != background)
            ++histogram[c];
    std::vector<Entry> colours;
    for (auto [c, n] : histogram)
        colours.push_back({c, n});

    std::vector<std::uint32_t> table{background};
    if (colours.size() <= others) {
        for (const Entry& e : colours)
            table.push_back(e.rgb);
    } else {
        std::vector<Box> boxes{{0, colours.size()}};
        Measure(colours, boxes[0]);
        while (boxes.size() < others) {
            // Split the box with the widest channel spread at its weighted median.
            auto it = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.spread < b.spread; });
            if (it->spread <= 0)
                break;
            Box b = *it;
            std::stable_sort(colours.begin() + std::ptrdiff_t(b.begin),
                             colours.begin() + std::ptrdiff_t(b.end), [&](const Entry& x, const Entry& y) {
                                 return Channel(x.rgb, b.widest) < Channel(y.rgb, b.widest);
                             });
            std::uint64_t total = 0, run = 0;
            for (std::size_t i = b.begin; i < b.end; ++i)
                total += colours[i].count;
            std::size_t cut = b.begin + 1;
            for (std::size_t i = b.begin; i + 1 < b.end; ++i) {
                run += colours[i].count;
                cut = i + 1;
                if (2 * run >= total)
                    break;
            }
            Box lo{b.begin, cut}, hi{cut, b.end};
            Measure(colours, lo);
            Measure(colours, hi);
            *it = lo;
            boxes.push_back(hi);
        }
        for (const Box& b : boxes)
            table.push_back(Average(colours, b));
    }

    PixelStore store(width, height, 8);
    store.colorTable() = table;
    store.colorTable().resize(256, 0);
    std::map<std::uint32_t, std::uint8_t> nearest;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = rgb[std::size_t(y) * width + x];
            auto [it, fresh] = nearest.try_emplace(c, 0);
            if (fresh) {
                int best = 1 << 30;
                for (std::size_t i = 0; i < table.size(); ++i)
                    if (const int d = Distance(c, table[i]); d < best) {
                        best = d;
                        it->second = std::uint8_t(i);
                    }
            }
            store.row(y)[x] = it->second;
        }
    return store;
}
