#pragma once
// Every compiled catalogue, in window order.
#include "Assignment.h"

#include <vector>

std::vector<const CatalogueList*> AllCatalogues();
