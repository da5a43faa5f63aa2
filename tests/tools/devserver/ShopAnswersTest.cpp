// The stand-in's shop section written as 4503 reads back with the client's
// reader: its categories behind the empty first one, each goods' fields; and
// the stand-in's reading of 4505 refuses a body without its fields.
#include <gtest/gtest.h>

#include <fstream>

#include "client/shareDataModule/state/ShopState.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tools/devserver/ShopAnswers.h"

namespace {

TEST(ShopAnswers, TheSampleCatalogueReadsBackWithTheClientsReader) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/devserver/features/shop.json");
    const auto scenario = platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    auto body = std::make_shared<platform::ByteArray>(devserver::catalogueBody(scenario["shop"]));
    // The byte order is a setting of the array, not part of its bytes, so it has to be set before
    // getData reads the numbers.
    body->setEndian(platform::Endian::Little);
    shareDataModule::MallInfoResponseProtocol msg(4503);
    msg.setData(body);
    msg.getData();
    ASSERT_EQ(msg.categorys.size(), 5u) << "the empty category, then the four of the section";
    EXPECT_TRUE(msg.categorys[0]->goods.empty());
    EXPECT_EQ(msg.categorys[1]->labelName, "道具");
    EXPECT_EQ(msg.categorys[2]->labelName, "VIP礼包");
    EXPECT_EQ(msg.categorys[4]->goods.front()->moneyType, 0) << "the festival gold bag, for real money";
    const auto& props = msg.categorys[1]->goods;
    // An ASSERT, because the lines below index up to props[3] and would read past the end of a
    // shorter list.
    ASSERT_GE(props.size(), 7u) << "more than a page";
    EXPECT_EQ(props[1]->sortid(), 2);
    EXPECT_EQ(props[1]->price, 30);
    EXPECT_EQ(props[1]->discount, 80);
    EXPECT_EQ(props[3]->moneyType, -2) << "a goods for coins";
    const auto& packs = msg.categorys[2]->goods;
    ASSERT_FALSE(packs.empty());
    EXPECT_GT(packs.back()->needLevel, 0);
    EXPECT_EQ(packs[0]->canbuy, packs[0]->num) << "a sold-out pack";
}

TEST(ShopAnswers, ABuyRequestWithoutItsFieldsIsRefused) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    b.writeString("道具");
    b.writeInt(2);
    // The body holds the label and one int so far; the count is missing, and the read has to throw
    // instead of making one up.
    EXPECT_THROW(devserver::readBuyGoods(b.bytes()), platform::FormatError);
    // Appended to the same array, which now reads as label, 2, 3.
    b.writeInt(3);
    const auto r = devserver::readBuyGoods(b.bytes());
    EXPECT_EQ(r.label, "道具");
    EXPECT_EQ(r.sortid, 2);
    EXPECT_EQ(r.num, 3);
}

}  // namespace
