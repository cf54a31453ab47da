#include "Toolchain.h"

#include <QtGlobal>

#include <jpeglib.h>

#define ART_TEXT(x) #x
#define ART_EXPANDED_TEXT(x) ART_TEXT(x)

namespace art {

std::string Toolchain() {
    // The Qt that runs, which may be a point release newer than the one the tool was built with.
    return std::string("Qt ") + qVersion() + ", libjpeg-turbo " ART_EXPANDED_TEXT(LIBJPEG_TURBO_VERSION);
}

} // namespace art
