// The row-guarded assignment against a small list whose selection and targets the test controls.
#include "RowGuard.h"
#include "Exceptions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Three rows of unequal length; each value names its row and place, so order mistakes show.
CatalogueList SmallList() {
    CatalogueList list{"Form9", "ListBox7", {"a", "b", "c"}, {}, {}};
    list.records.push_back({{{AssignKind::Picture, "Image1", "0.0"}, {AssignKind::Text, "Edit1", "0.1"}}});
    list.records.push_back({{{AssignKind::Text, "Edit1", "1.0"},
                             {AssignKind::Clear, "RichEdit1", ""},
                             {AssignKind::Line, "RichEdit1", "1.2"}}});
    list.records.push_back({{{AssignKind::Text, "RichEdit1", "2.0"}}});
    return list;
}
constexpr int kAssignments = 6;

// Records what it is given; fails on the value named, as a missing picture does.
class Recorder : public AssignmentTarget {
public:
    explicit Recorder(std::optional<std::string> failOn = {}) : failOn_(std::move(failOn)) {}
    void Assign(const FieldAssignment& a) override {
        if (a.value == failOn_)
            throw EFOpenError("cannot assign " + std::string(a.value));
        made.emplace_back(a.value);
    }
    std::vector<std::string> made;

private:
    std::optional<std::string> failOn_;
};

// A list box of `rows` rows with `selected` selected (-1: none); counts the queries and, like a list
// box, refuses a row it does not have.
struct FakeList {
    int rows;
    int selected;
    int queries = 0;
    bool operator()(int row) {
        ++queries;
        if (row < 0 || row >= rows)
            throw EListError(FmtStr("List index out of bounds (%d)", row));
        return row == selected;
    }
};

struct SelectionCase {
    int selected;
    std::vector<std::string> made;
};

TEST(RowGuard, OnlyTheSelectedRowsAssignmentsAreMadeInOrderWithOneQueryEach) {
    const SelectionCase cases[] = {
        {-1, {}},
        {0, {"0.0", "0.1"}},
        {1, {"1.0", "", "1.2"}},
        {2, {"2.0"}},
    };
    const CatalogueList list = SmallList();
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE("selected row " + std::to_string(c.selected));
        FakeList box{3, c.selected};
        Recorder target;
        RowGuardedAssign(list, std::ref(box), target);
        EXPECT_EQ(target.made, c.made);
        EXPECT_EQ(box.queries, kAssignments); // the whole catalogue is walked whichever row is selected
    }
}

TEST(RowGuard, QueriesAskForEachRowOncePerAssignmentInAscendingOrder) {
    std::vector<int> asked;
    Recorder target;
    RowGuardedAssign(
        SmallList(),
        [&](int row) {
            asked.push_back(row);
            return false;
        },
        target);
    EXPECT_EQ(asked, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    EXPECT_TRUE(target.made.empty());
}

TEST(RowGuard, AFailingAssignmentEndsTheWalkAndKeepsWhatWasMadeBeforeIt) {
    FakeList box{3, 1};
    Recorder target("1.2");
    EXPECT_THROW(RowGuardedAssign(SmallList(), std::ref(box), target), EFOpenError);
    EXPECT_EQ(target.made, (std::vector<std::string>{"1.0", ""}));
    EXPECT_EQ(box.queries, 5); // row 2 is never asked about
}

TEST(RowGuard, ARowTheListDoesNotHaveEndsTheWalkWithTheListError) {
    // The catalogue holds one row more than the list box: the selected row's assignments are made,
    // then the query for the missing row raises.
    FakeList box{2, 0};
    Recorder target;
    try {
        RowGuardedAssign(SmallList(), std::ref(box), target);
        FAIL() << "no list error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (2)");
    }
    EXPECT_EQ(target.made, (std::vector<std::string>{"0.0", "0.1"}));
    EXPECT_EQ(box.queries, kAssignments);
}

} // namespace
