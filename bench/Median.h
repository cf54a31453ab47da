#pragma once
// The median of a sample, the mean of the middle two when it has an even size; 0 when it is empty.
#include <algorithm>
#include <cstddef>
#include <vector>

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
