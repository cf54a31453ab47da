#pragma once
// The species description window's catalogue: per species its first-version and second-version text.
#include "Assignment.h"

// "Form3", "ListBox1": species 001 to 251, items "001 - " and the species' English name.
const CatalogueList& DescriptionCatalogue();
// The list's rows alone, the catalogue's items; the records wait for the first row chosen.
const std::vector<AnsiString>& DescriptionItems();
