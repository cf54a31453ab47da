#pragma once
// The harnesses that start our program time it showing the species pictures of the folder Images in the
// current directory; anywhere else they would time error boxes, or wait for pixels that never change.
#include <cstdio>
#include <filesystem>

namespace benchproc {

inline bool ImagesHere(const char* bench) {
    if (std::filesystem::is_directory("Images"))
        return true;
    std::printf("%s: no folder Images here; run it from the repository's root, as make bench does\n", bench);
    return false;
}

} // namespace benchproc
