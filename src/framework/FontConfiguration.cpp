#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <string>

namespace {

// The face every font maps to (see Fonts.cpp), from fonts-liberation, or fonts-liberation2 where only
// that is installed.
const char* const kFolders[] = {"/usr/share/fonts/truetype/liberation/",
                                "/usr/share/fonts/truetype/liberation2/"};
const char* const kRegular = "LiberationSans-Regular.ttf";
const char* const kBold = "LiberationSans-Bold.ttf";

bool addFace(FcConfig* config, const char* file) {
    for (const char* folder : kFolders) {
        const std::string path = std::string(folder) + file;
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
            return true;
    }
    return false;
}

bool useOwn() {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    bool used = addFace(config, kRegular);
    if (used) {
        addFace(config, kBold); // without it, bold is made from the regular face
        used = FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config); // the current configuration holds a reference of its own
    return used;
}

} // namespace

bool UseOwnFontConfiguration() {
    // The configuration is the process's; a second application keeps the first one's.
    static const bool used = useOwn();
    return used;
}
