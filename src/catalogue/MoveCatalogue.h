#pragma once
// The catalogues of the move list and TM/HM windows, built from the move and TM/HM data.
#include "Assignment.h"

// "Form1", "ListBox1": the moves; per row description, type, PP, power, accuracy.
const CatalogueList& MoveCatalogue();
// "Form2", "ListBox1" and "ListBox2": per row description, move name, type, PP, power, accuracy.
const CatalogueList& FirstTmHmCatalogue();
const CatalogueList& SecondTmHmCatalogue();

// The lists' rows alone, the catalogues' items; the records wait for the first row chosen.
const std::vector<AnsiString>& MoveItems();
const std::vector<AnsiString>& FirstTmHmItems();
const std::vector<AnsiString>& SecondTmHmItems();
