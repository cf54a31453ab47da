#pragma once
// A fresh temporary folder made the current directory, with an empty folder Images in it, so pictures
// load by the relative names the program uses. The previous working directory comes back and the folder
// goes on destruction, whatever the test did.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vimarel-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::create_directory(path_ / "Images");
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes a file by its path relative to the folder (with "/"), making its folders.
    static void Write(const std::filesystem::path& name, const std::vector<std::uint8_t>& bytes) {
        if (name.has_parent_path())
            std::filesystem::create_directories(name.parent_path());
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << name;
    }
    // Writes Images/<name>.
    static void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        Write(std::filesystem::path("Images") / name, bytes);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
