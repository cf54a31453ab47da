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

bool addFace(FcConfig* config, std::span<const char* const> folders, const char* file) {
    for (const char* folder : folders) {
        const std::string path = std::string(folder) + file;
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
            return true;
    }
    return false;
}

} // namespace

bool UseOwnFace(std::span<const char* const> folders, std::FILE* warnings) {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    bool used = addFace(config, folders, kRegular);
    if (used) {
        addFace(config, folders, kBold); // without it, bold is made from the regular face
        used = FcConfigSetCurrent(config);
    } else {
        std::fputs("vimarel: warning: the face Liberation Sans is missing (Debian package fonts-liberation); "
                   "the labels are drawn in another face and may not fit\n",
                   warnings);
    }
    FcConfigDestroy(config); // the current configuration holds a reference of its own
    return used;
}

bool UseOwnFontConfiguration() {
    // The configuration is the process's; a second application keeps the first one's.
    static const bool used = UseOwnFace(kFolders, stderr);
    return used;
}
