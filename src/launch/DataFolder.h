#pragma once
// Where the species pictures are found. The windows read them by relative name ("Images\001.bmp"), so
// start-up only picks the working directory: the current one if it holds Images, else the installed data
// folder beside the program's own bin folder.
#include <filesystem>
#include <optional>
#include <string>

struct DataFolderChoice {
    // The folder to change to, if not the current one.
    std::optional<std::filesystem::path> changeTo;
    // A warning for standard error when no Images folder was found; empty otherwise.
    std::string warning;
};

// current: the working directory; program: the program's own file; fromBin: the data folder relative to
// the folder that holds the program.
DataFolderChoice ChooseDataFolder(const std::filesystem::path& current, const std::filesystem::path& program,
                                  const std::filesystem::path& fromBin);

// The running program's own file, or an empty path where the system does not say.
std::filesystem::path ProgramFile();
