// vimarel-artwork [--demo] [--check] FOLDER: draws one picture per species of the compiled catalogue and
// writes FOLDER/NNN.bmp for the first list and FOLDER/NNN.jpg for the second (the repository's Images/).
// --demo draws a made-up list of species instead, for working on the drawing; --check writes nothing and
// reports the files that differ from what would be written.
// vimarel-artwork --toolchain: prints the libraries the pictures are drawn with (for
// tools/artwork/drawn-with.txt, which records those of the committed pictures).
#include "Creature.h"
#include "Demo.h"
#include "Families.h"
#include "Flavours.h"
#include "Toolchain.h"

#include "Options.h"
#include "Species.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLastBitmap = 151;

constexpr const char* kUsage =
    "Usage: vimarel-artwork [--demo] [--check] FOLDER | --toolchain\n"
    "Draws one picture per species of the compiled catalogue into FOLDER (the repository's Images):\n"
    "NNN.bmp for the first generation list, NNN.jpg for the second.\n"
    "\n"
    "  --demo       draw a made-up list of species instead, for working on the drawing\n"
    "  --check      write nothing; report the files that differ from the drawing (exit 1 if any)\n"
    "  --toolchain  print the libraries the pictures are drawn with (for tools/artwork/drawn-with.txt)\n"
    "  --help       print this help and exit\n";

std::vector<art::SpeciesTraits> CatalogueSpecies() {
    std::vector<art::SpeciesTraits> out;
    for (const Species& s : AllSpecies())
        out.push_back({s.number, AnsiString(s.type), s.family, s.stage});
    return out;
}

std::string FileName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.%s", number, number <= kLastBitmap ? "bmp" : "jpg");
    return name;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    const Options options =
        ParseOptions(std::vector<std::string>(argv, argv + argc), {"--demo", "--check", "--toolchain"}, 1);
    const bool toolchain = options.has("--toolchain");
    if (const int code = AnswerToolOptions(options, "vimarel-artwork", kUsage, toolchain ? 0 : 1); code >= 0)
        return code;
    if (toolchain) {
        std::printf("%s\n", art::Toolchain().c_str());
        return 0;
    }
    const bool demo = options.has("--demo"), check = options.has("--check");
    const std::filesystem::path folder = options.operands.front();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    try {
        const std::vector<art::SpeciesTraits> rows = demo ? art::DemoSpecies() : CatalogueSpecies();
        if (rows.empty())
            throw std::runtime_error("the catalogue holds no species");
        const std::vector<art::Portrait> portraits = art::MakePortraits(rows);
        if (!check)
            std::filesystem::create_directories(folder);
        int differing = 0;
        if (check) {
            // The folder must hold the pictures and nothing else.
            std::set<std::string> expected;
            for (const art::Portrait& p : portraits)
                expected.insert(FileName(p.number));
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (!expected.count(entry.path().filename().string())) {
                    std::printf("%s is not a picture of the catalogue\n", entry.path().string().c_str());
                    ++differing;
                }
        }
        std::uintmax_t total = 0;
        for (const art::Portrait& p : portraits) {
            const QImage picture = art::DrawCreature(p);
            const bool bitmap = p.number <= kLastBitmap;
            const std::vector<std::uint8_t> bytes =
                bitmap ? art::EncodeBitmap(picture, art::BitmapFlavourOf(p.number))
                       : art::EncodeJpeg(picture, art::JpegFlavourOf(p.number));
            const std::filesystem::path path = folder / FileName(p.number);
            const std::string_view flavour = bitmap ? art::NameOf(art::BitmapFlavourOf(p.number))
                                                    : art::NameOf(art::JpegFlavourOf(p.number));
            total += bytes.size();
            if (check) {
                if (ReadFile(path) != bytes) {
                    std::printf("%s differs\n", path.string().c_str());
                    ++differing;
                }
                continue;
            }
            if (!WriteFile(path, bytes)) {
                std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
                return 1;
            }
            std::printf("%s  %6zu bytes  %.*s\n", FileName(p.number).c_str(), bytes.size(),
                        static_cast<int>(flavour.size()), flavour.data());
        }
        std::printf("%zu pictures, %ju bytes\n", portraits.size(), total);
        return differing == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimarel-artwork: %s\n", e.what());
        return 1;
    }
}
