#include "DataFolder.h"

#include <system_error>

namespace {

bool holdsImages(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / "Images", ec);
}

} // namespace

DataFolderChoice ChooseDataFolder(const std::filesystem::path& current, const std::filesystem::path& program,
                                  const std::filesystem::path& fromBin) {
    DataFolderChoice choice;
    if (holdsImages(current))
        return choice;
    if (!program.empty()) {
        std::error_code ec;
        const std::filesystem::path data =
            std::filesystem::weakly_canonical(program.parent_path() / fromBin, ec);
        if (!ec && holdsImages(data)) {
            choice.changeTo = data;
            return choice;
        }
    }
    choice.warning = "vimarel: warning: no folder Images in " + current.string() +
                     "; the species pictures cannot be shown";
    return choice;
}

std::filesystem::path ProgramFile() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}
