// The inline lists of the feedback records: values past the inline slots go
// to the heap, and copies and moves keep every value.
#include "client/GameLogic/protocols/battle/SmallList.h"

#include <gtest/gtest.h>

#include <utility>

using battle::proto::SmallList;

TEST(SmallList, KeepsEveryValueInlineAndBeyond) {
    for (int n : {0, 1, 3, 4, 5, 9, 40}) {
        SmallList<int, 4> list;
        std::vector<int> expected;
        for (int i = 0; i < n; ++i) {
            list.push_back(i * 7 - 3);
            expected.push_back(i * 7 - 3);
        }
        EXPECT_EQ(list.size(), expected.size()) << n;
        EXPECT_TRUE(list == expected) << n;
        SmallList<int, 4> copy = list;
        EXPECT_TRUE(copy == list) << n;
        copy.push_back(99);
        EXPECT_EQ(list.size(), expected.size()) << "a copy is its own list, " << n;
        SmallList<int, 4> moved = std::move(copy);
        expected.push_back(99);
        EXPECT_TRUE(moved == expected) << n;
        EXPECT_TRUE(copy.empty()) << n;
        copy = moved;
        moved = std::move(list);
        EXPECT_TRUE(copy == expected) << n;
        EXPECT_EQ(std::vector<int>(moved), std::vector<int>(expected.begin(), expected.end() - 1)) << n;
    }
}
