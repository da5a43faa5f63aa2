/*
 * Pins down how HashMap behaves: insertion order, the size that add returns, empty optionals for
 * missing keys, and matching of pointer keys by identity. Each test builds its own maps, so no
 * state passes between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "client/com/ds/HashMap.h"

namespace com {
namespace {

TEST(HashMap, AddReplaceRemoveAndLists) {
    HashMap<std::string, int> m;
    EXPECT_EQ(m.add("k", 1), 1u);
    EXPECT_EQ(m.add("k", 2), 1u);
    EXPECT_EQ(m.getValue("k"), 2);
    // Bound by reference because its address is compared below; a copy would fail that check and
    // would still hold "k".
    const auto& keys = m.getKeys();
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(m.remove("k"), 2);
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(&m.getKeys(), &keys);  // the one list, refilled
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(m.remove("k"), std::nullopt);
    EXPECT_EQ(m.getValue("k"), std::nullopt);
    EXPECT_EQ(m.removeFirst(), std::nullopt);
}

TEST(HashMap, OrderReverseLookupAndClone) {
    HashMap<int, std::string> m;
    m.add(3, "x");
    m.add(1, "y");
    m.add(2, "x");
    EXPECT_EQ(m.getKeys(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(m.getValues(), (std::vector<std::string>{"x", "y", "x"}));
    // "x" is stored under 3 and 2; the reverse lookup gives the key added first, not the smallest.
    EXPECT_EQ(m.getKey("x"), 3);
    EXPECT_EQ(m.getKey("z"), std::nullopt);
    auto copy = m.clone();
    copy.add(9, "w");
    EXPECT_EQ(m.length(), 3u);
    EXPECT_EQ(copy.length(), 4u);
    EXPECT_EQ(m.removeFirst(), "x");
    EXPECT_EQ(m.getKeys(), (std::vector<int>{1, 2}));
    m.clear();
    EXPECT_EQ(m.length(), 0u);
}

TEST(HashMap, ValueIdentityAndNullKeys) {
    HashMap<std::string, std::variant<int, std::string>> m;
    m.add("a", std::string("1"));
    // The int 1 and the string "1" are different variant alternatives, so they never compare
    // equal.
    EXPECT_FALSE(m.containsValue(1));
    EXPECT_TRUE(m.containsValue(std::string("1")));

    HashMap<std::shared_ptr<int>, int> byObject(true);
    auto k1 = std::make_shared<int>(5), k2 = std::make_shared<int>(5);
    byObject.add(k1, 1);
    EXPECT_FALSE(byObject.containsKey(k2));  // matched by identity
    EXPECT_TRUE(byObject.weakKeys());
    EXPECT_TRUE(byObject.clone().weakKeys());
    // The null key is refused before anything is stored, so the length stays 1.
    EXPECT_THROW(byObject.add(nullptr, 2), platform::RangeError);
    EXPECT_EQ(byObject.length(), 1u);
}

}  // namespace
}  // namespace com
