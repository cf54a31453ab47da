#pragma once
// The row-guarded assignment every list handler performs.
#include "Assignment.h"

#include <functional>

class AssignmentTarget {
public:
    virtual ~AssignmentTarget() = default;
    virtual void Assign(const FieldAssignment&) = 0;
};

// Walks every record in ascending row order and every assignment of it, asking selected(row) afresh
// for each single assignment and performing it only on true. An exception from either callback ends
// the walk where it arises; the assignments made before it stay made.
void RowGuardedAssign(const CatalogueList& list, const std::function<bool(int)>& selected,
                      AssignmentTarget& target);
