#include "XConnection.h"

#include <gtest/gtest.h>

TEST(DisplayName, OnlyALocalSocketCountsAsLocal) {
    struct Case {
        const char* name;
        bool local;
    };
    const Case cases[] = {
        {":0", true},
        {":1.0", true},
        {"unix:0", true},
        {"/tmp/.X11-unix/X0", true},
        {"localhost:10.0", false},
        {"host.example:0", false},
        {"127.0.0.1:0", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalDisplay(c.name), c.local) << (c.name ? c.name : "(none)");
}
