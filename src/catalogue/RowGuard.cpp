#include "RowGuard.h"

void RowGuardedAssign(const CatalogueList& list, const std::function<bool(int)>& selected,
                      AssignmentTarget& target) {
    const int rows = static_cast<int>(list.records.size());
    for (int row = 0; row < rows; ++row)
        for (const FieldAssignment& field : list.records[row].fields)
            if (selected(row))
                target.Assign(field);
}
