#include "platform/loop/RunField.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace {

struct Profile {
    static constexpr std::string_view SERVICE_NAME = "profile";
    std::string name = "guest";
    int level = 1;
    double scale = 0;
    std::vector<int> list;
};

struct Fields {
    static inline platform::RunField<&Profile::name> name;
    static inline platform::RunField<&Profile::level> level;
    static inline platform::RunField<&Profile::scale> scale;
    static inline platform::RunField<&Profile::list> list;
};

struct OneRun {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
};

TEST(RunFieldTest, WhatARunWritesGoesWithItAndTheNextRunStartsFromTheStartingValue) {
    {
        OneRun first;
        EXPECT_EQ(Fields::name, "guest");
        Fields::name = "alice";
        Fields::level = 7;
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

TEST(RunFieldTest, TheFieldsAreTheMembersOfTheStateTheRunHolds) {
    OneRun run;
    // The owner of a run holds its state and provides it; whoever is given
    // the state reads what the fields wrote, and the other way round.
    auto profile = std::make_shared<Profile>();
    profile->name = "dora";
    run.loop.services().provide(profile);
    EXPECT_EQ(Fields::name, "dora");
    Fields::level = 4;
    EXPECT_EQ(profile->level, 4);
    EXPECT_EQ(run.loop.services().share<Profile>(), profile);

    // Once the owner takes it back, the fields read the starting values.
    run.loop.services().withdraw<Profile>();
    EXPECT_EQ(Fields::name, "guest");
    EXPECT_EQ(Fields::level, 1);
}

TEST(RunFieldTest, ReadsAndWritesLikeThePlainField) {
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
    EXPECT_TRUE(Fields::level < 2);
}

}  // namespace
