#include "Catalogues.h"

#include "SpeciesCatalogue.h"

std::vector<const CatalogueList*> AllCatalogues() {
    return {&FirstGenerationCatalogue(), &SecondGenerationCatalogue()};
}
