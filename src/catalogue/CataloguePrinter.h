#pragma once
// The text that vimarel-catalogue prints: every list item and field assignment, one a line, UTF-8,
// window<TAB>list<TAB>row<TAB>kind<TAB>target<TAB>value.
#include "Assignment.h"

#include <string>
#include <vector>

// Throws Exception when any printed text holds a tab or a line break, since the line could then not
// be read back; nothing is returned in that case.
std::string PrintCatalogues(const std::vector<const CatalogueList*>& lists);
