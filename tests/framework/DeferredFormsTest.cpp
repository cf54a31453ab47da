// Forms made after the main form's first frame: in the order asked for, and a form that cannot be made
// is reported and tried again, with no program code run while it is missing.
#include "Exceptions.h"
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> made;
int failuresLeft = 0;

class DeferredForms : public AppFixture {};

struct MainForm : TForm {};
template <char Tag> struct Later : TForm {
    Later() {
        if (Tag == 'b' && failuresLeft-- > 0)
            throw EOutOfMemory();
        made.push_back(std::string(1, Tag));
    }
};

TEST_F(DeferredForms, AreMadeInOrderAndAFailedOneIsTriedAgainBeforeAnyCode) {
    made.clear();
    failuresLeft = 1;
    MainForm* main = nullptr;
    Later<'a'>* a = nullptr;
    Later<'b'>* b = nullptr;
    Later<'c'>* c = nullptr;
    app->CreateForm(main);
    app->CreateFormAfterFirstFrame(a);
    app->CreateFormAfterFirstFrame(b);
    app->CreateFormAfterFirstFrame(c);
    EXPECT_TRUE(made.empty());

    int runs = 0;
    app->Dispatch([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "code ran while a form was missing";
    EXPECT_EQ(reports, std::vector<AnsiString>{"Out of memory."});
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);

    app->Dispatch([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(made, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(a && b && c);
    EXPECT_EQ(app->MainForm(), main);
}

} // namespace
