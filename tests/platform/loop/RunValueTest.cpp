/*
 * Checks variables that are declared once as statics but hold a separate value in each run. Reads
 * and writes go to the run whose scope is current, so nested runs do not see each other's writes
 * and a finished run leaves nothing behind. With no run current, reads give the starting value and
 * writes throw.
 */
#include "platform/loop/RunValue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace {

struct Fields {
    static inline platform::RunValue<std::string> name{"guest"};
    static inline platform::RunValue<int> level{1};
    static inline platform::RunValue<double> scale{0};
    static inline platform::RunValue<std::vector<int>> list;
};

// Constructing one begins a run and destroying it ends the run; the scope is declared last so that
// it ends before the loop.
struct OneRun {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
};

TEST(RunValueTest, WhatARunWritesGoesWithItAndTheNextRunStartsFromTheStartingValue) {
    {
        OneRun first;
        EXPECT_EQ(Fields::name, "guest");
        Fields::name = "alice";
        Fields::level = 7;
        // Changing the vector in place goes through ref(), which gives the run's own copy rather
        // than the starting value.
        Fields::list.ref().push_back(3);
        EXPECT_EQ(Fields::name, "alice");
        EXPECT_EQ(Fields::level, 7);
        EXPECT_EQ(Fields::list.size(), 1u);
        {
            // A run inside the run (a tool's own loop) has values of its own.
            OneRun inner;
            EXPECT_EQ(Fields::name, "guest");
            Fields::name = "bob";
        }
        EXPECT_EQ(Fields::name, "alice");
    }
    // Outside a run the starting values read, and nothing can be written.
    EXPECT_EQ(Fields::name, "guest");
    EXPECT_TRUE(Fields::list.empty());
    EXPECT_THROW(Fields::name = "carol", std::logic_error);

    OneRun second;
    EXPECT_EQ(Fields::name, "guest");
    EXPECT_EQ(Fields::level, 1);
    EXPECT_TRUE(Fields::list.empty());
}

TEST(RunValueTest, ReadsAndWritesLikeThePlainField) {
    OneRun run;
    Fields::name = std::string("al");
    Fields::name = Fields::name + "ice";
    EXPECT_EQ("x" + Fields::name, "xalice");
    EXPECT_TRUE(Fields::name != "bob");
    const std::string& ref = Fields::name;
    std::string_view view = Fields::name;
    EXPECT_EQ(view, ref);
    Fields::name.clear();
    EXPECT_TRUE(Fields::name.empty());

    Fields::scale = 1.5;
    const double scale = Fields::scale > 0 ? Fields::scale.get() : 1;
    EXPECT_EQ(scale, 1.5);
    EXPECT_EQ(Fields::scale * 2, 3.0);
    // Nothing in this run wrote the level, so it reads the starting 1.
    EXPECT_TRUE(Fields::level < 2);
}

}  // namespace
