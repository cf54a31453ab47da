// vimarel-catalogue: prints the compiled catalogues for review and diffing.
#include "CataloguePrinter.h"
#include "Catalogues.h"
#include "Exceptions.h"
#include "Options.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: vimarel-catalogue [--help]\n"
    "Prints every list item and field assignment of the compiled catalogues, tab-separated, in UTF-8.\n";

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(std::vector<std::string>(argv, argv + argc), {}, 0);
    if (const int code = AnswerToolOptions(options, "vimarel-catalogue", kUsage, 0); code >= 0)
        return code;
    std::string text;
    try {
        text = PrintCatalogues(AllCatalogues());
    } catch (const Exception& e) {
        std::fprintf(stderr, "vimarel-catalogue: %s\n", cp1251::toUtf8(e.Message()).c_str());
        return 1;
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::perror("vimarel-catalogue: writing the catalogue");
        return 1;
    }
    return 0;
}
