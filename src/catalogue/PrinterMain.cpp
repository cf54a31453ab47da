// vimarel-catalogue: prints the compiled catalogues for review and diffing.
#include "CataloguePrinter.h"
#include "Catalogues.h"
#include "Exceptions.h"

#include <cstdio>

int main() {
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
