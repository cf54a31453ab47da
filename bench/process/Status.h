#pragma once
// A figure of this process's /proc/self/status in KiB, e.g. "VmRSS:" (resident now) or "VmHWM:" (the
// resident high-water mark); 0 when it cannot be read.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace benchproc {

inline long StatusKb(const char* field) {
    long kb = 0;
    const std::size_t n = std::strlen(field);
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, field, n) == 0)
                kb = std::strtol(line + n, nullptr, 10);
        std::fclose(f);
    }
    return kb;
}

} // namespace benchproc
