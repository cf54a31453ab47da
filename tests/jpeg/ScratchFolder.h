#pragma once
// A fresh working directory holding an empty folder Images, for loading pictures by the relative names
// the program uses. The previous working directory comes back, and the folder goes, on destruction.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag)
        : home_(std::filesystem::current_path()),
          dir_(std::filesystem::temp_directory_path() /
               ("vimarel-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Images");
        std::filesystem::current_path(dir_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes Images/<name>.
    static void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(std::filesystem::path("Images") / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path home_, dir_;
};
