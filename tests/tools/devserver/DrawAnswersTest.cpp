// The stand-in's reading of the rotating-shop requests: each keeps its
// fields in order, and a body cut short is refused.
#include <gtest/gtest.h>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/DrawAnswers.h"

namespace {

devserver::Bytes body(std::initializer_list<std::int32_t> ints, bool flag = false, bool withFlag = false) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    for (std::int32_t v : ints) b.writeInt(v);
    if (withFlag) b.writeBoolean(flag);
    return b.bytes();
}

TEST(DrawAnswers, TheRotatingShopRequestsReadTheirFields) {
    EXPECT_EQ(devserver::readRandomShop(5055, body({3})).type, 3);
    const auto refresh = devserver::readRandomShop(5058, body({2}, true, true));
    EXPECT_EQ(refresh.type, 2);
    EXPECT_TRUE(refresh.useGold);
    const auto buy = devserver::readRandomShop(5056, body({2, 4}));
    EXPECT_EQ(buy.type, 2);
    EXPECT_EQ(buy.pos, 4);
    for (auto [cmd, bytes] : std::vector<std::pair<int, devserver::Bytes>>{
             {5055, {}}, {5058, body({2})}, {5056, body({2})}, {5056, {1, 0}}})
        EXPECT_THROW(devserver::readRandomShop(cmd, bytes), platform::FormatError) << cmd;
}

}  // namespace
