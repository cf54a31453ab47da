#include "Catalogues.h"

#include "DescriptionCatalogue.h"
#include "MoveCatalogue.h"
#include "SpeciesCatalogue.h"

std::vector<const CatalogueList*> AllCatalogues() {
    return {&FirstGenerationCatalogue(), &SecondGenerationCatalogue(), &MoveCatalogue(),
            &FirstTmHmCatalogue(),       &SecondTmHmCatalogue(),       &DescriptionCatalogue()};
}
