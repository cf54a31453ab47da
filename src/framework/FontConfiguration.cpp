#include "FontConfiguration.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The face every font maps to (see Fonts.cpp), from fonts-liberation, or fonts-liberation2 where only
// that is installed.
const char* const kFolders[] = {"/usr/share/fonts/truetype/liberation/",
                                "/usr/share/fonts/truetype/liberation2/"};
const char* const kRegular = "LiberationSans-Regular.ttf";
const char* const kBold = "LiberationSans-Bold.ttf";

// The regular face's file while the program's configuration is the current one.
std::string& ownFace() {
    static std::string path;
    return path;
}

// The path of the file added, empty when no folder holds it.
std::string addFace(FcConfig* config, std::span<const char* const> folders, const char* file) {
    for (const char* folder : folders) {
        std::string path = std::string(folder) + file;
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
            return path;
    }
    return {};
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

class File {
public:
    explicit File(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    // Whether all size bytes at offset were read.
    bool Read(void* to, std::size_t size, off_t offset) const {
        return fd_ >= 0 && ::pread(fd_, to, size, offset) == static_cast<ssize_t>(size);
    }

private:
    int fd_;
};

} // namespace

bool UseOwnFace(std::span<const char* const> folders, std::FILE* warnings) {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    std::string regular = addFace(config, folders, kRegular);
    bool used = !regular.empty();
    if (used) {
        addFace(config, folders, kBold); // without it, bold is made from the regular face
        used = FcConfigSetCurrent(config);
        if (used)
            ownFace() = std::move(regular);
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

std::optional<std::uint32_t> FaceChecksum(const char* path) {
    const File file(path);
    // The table directory: a 12-byte header, then 16 bytes a table (tag, checksum, offset, length).
    std::array<std::uint8_t, 12> header{};
    if (!file.Read(header.data(), header.size(), 0))
        return std::nullopt;
    const std::size_t tables = std::size_t{header[4]} << 8 | header[5];
    std::vector<std::uint8_t> directory(tables * 16);
    if (!file.Read(directory.data(), directory.size(), static_cast<off_t>(header.size())))
        return std::nullopt;
    for (std::size_t at = 0; at < directory.size(); at += 16) {
        const std::uint8_t* entry = directory.data() + at;
        if (std::memcmp(entry, "head", 4) != 0)
            continue;
        // checksumAdjustment, 8 bytes into the table, makes the whole file's sum a constant.
        std::array<std::uint8_t, 4> sum{};
        const std::uint32_t offset = bigEndian(entry + 8), length = bigEndian(entry + 12);
        if (length < 12 || !file.Read(sum.data(), sum.size(), static_cast<off_t>(offset) + 8))
            return std::nullopt;
        return bigEndian(sum.data());
    }
    return std::nullopt;
}

std::optional<std::uint32_t> OwnFaceChecksum() {
    if (ownFace().empty())
        return std::nullopt;
    return FaceChecksum(ownFace().c_str());
}
