#pragma once
// The species window's two catalogues, built from the species data.
#include "Assignment.h"

// "Form4", "ListBox2": species 001 to 151, pictures "Images\001.bmp" onward.
const CatalogueList& FirstGenerationCatalogue();
// "Form4", "ListBox1": species 152 to 251, pictures "Images\152.jpg" onward.
const CatalogueList& SecondGenerationCatalogue();

// The two lists' rows alone, the catalogues' items: what a list needs from start-up on, while the
// records wait for the first row chosen.
const std::vector<AnsiString>& FirstGenerationItems();
const std::vector<AnsiString>& SecondGenerationItems();
