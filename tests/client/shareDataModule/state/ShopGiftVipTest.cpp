// VIP privilege table, shop state with its discount window, gift packs with
// the online counter on the manual clock, and what logging out clears.
#include "tests/client/shareDataModule/state/StateFixtures.h"

#include <limits>

#include "platform/core/Error.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "client/shareDataModule/state/GiftState.h"
#include "client/shareDataModule/state/PlayerMessages.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/TaskLists.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ConfigResManager.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/xml/Xml.h"

namespace {

using namespace shareDataModule;
using statetest::Body;
using statetest::Recorder;

// A vip.xml row: type index, switch flag and the values of levels 0..12 (nullptr: no child).
std::string vipRow(int type, bool isSwitch, std::vector<const char*> values) {
    // The second field is 1 for a switch and 2 for a number, which decides how the level values
    // are read. The sorting number is 100 + type, so that it cannot be mistaken for the type: type
    // 2 becomes 102 in propertyId.
    std::string row = "<vipfunction><类型>" + std::to_string(type) + "</类型><数值类型>" + (isSwitch ? "1" : "2") +
                      "</数值类型><特权名字>p" + std::to_string(type) + "</特权名字><前端排序>" +
                      std::to_string(100 + type) + "</前端排序>";
    // The index is the VIP level. A nullptr leaves the child out, and so does a list that ends
    // early: six values cover levels 0 to 5 and give 6 to 12 no child.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) row += "<Vip" + std::to_string(i) + ">" + values[i] + "</Vip" + std::to_string(i) + ">";
    return row + "</vipfunction>";
}

TEST(VipStateTest, TheTableSkipsUnknownTypesAndReadsMissingSwitchesAsOn) {
    // The vip table is the run's.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    // Types 9 and 40 are the unknown ones. They must leave no trace, so only the rows of types 2,
    // 19, 4 and 14 show up in the property lists below.
    const std::string text =
        "<root>" + vipRow(2, false, {"1", "2", "3", "4", "5", "6"}) + vipRow(9, false, {"7"}) +
        vipRow(40, false, {"7"}) + vipRow(19, true, {"0", "1", "0", "0", "0", nullptr, "0"}) +  // no Vip5 child
        vipRow(4, true, {"0", "x", "0", "0", "0", "0"}) + vipRow(14, false, {"abc", "150"}) +
        "<vipitem><vipLevel>3</vipLevel><itemID>900</itemID><oldcharge>10</oldcharge><newcharge>8</newcharge>"
        "<prize1>11</prize1><number1>1</number1><prize2>12</prize2><number2>2</number2><prize3>0</prize3>"
        "<number3>3</number3><prize4>14</prize4><number4>4</number4></vipitem></root>";
    auto doc = platform::XmlDocument::parse(text);
    // The table is parsed once and then kept, so the document has to be in place before the first
    // lookup.
    VipState::useDocument(doc);
    // The levels run from 0 to 12; the first one past the end gives null and not the nearest
    // level.
    EXPECT_EQ(VipState::getVipVOByLevel(13), nullptr);
    auto v0 = VipState::getVipVOByLevel(0);
    auto v1 = VipState::getVipVOByLevel(1);
    auto v5 = VipState::getVipVOByLevel(5);
    ASSERT_TRUE(v0 && v1 && v5);
    EXPECT_EQ(v1->maxBuyVigourTime, 2);
    EXPECT_EQ(v5->maxBuyVigourTime, 6);
    EXPECT_EQ(VipState::getVipVOByLevel(12)->maxBuyVigourTime, 0);  // absent number child: 0
    EXPECT_FALSE(v0->batchXilian);
    EXPECT_TRUE(v1->batchXilian);
    EXPECT_TRUE(v5->batchXilian);  // a switch without its child is on
    EXPECT_TRUE(v1->wentai);       // any text other than "0" switches on
    EXPECT_EQ(v0->vipupexp, 0);    // not a number
    EXPECT_EQ(v1->vipupexp, 150);
    // The order is that of the rows in the document, not of the type numbers: 19 stands before 4.
    // The four property lists run in parallel, with one index meaning the same property in each.
    EXPECT_EQ(VIPLevelVO::propertyNames,
              (std::vector<std::string>{"maxBuyVigourTime", "batchXilian", "wentai", "vipupexp"}));
    EXPECT_EQ(VIPLevelVO::propertyType, (std::vector<std::string>{"int", "Boolean", "Boolean", "int"}));
    EXPECT_EQ(VIPLevelVO::propertyLabel.get().front(), "p2");
    EXPECT_EQ(VIPLevelVO::propertyId, (std::vector<int>{102, 119, 104, 114}));
    EXPECT_EQ(&VipState::configVIPData(), &VipState::configVIPData());  // parsed once

    const auto& packs = VipState::vipPrizeDic();
    ASSERT_EQ(packs.count(3), 1u);
    const auto& p = packs.at(3);
    EXPECT_EQ(p.itemId, 900);
    ASSERT_EQ(p.prizeArr.size(), 3u);  // the third prize id is 0
    // The gap closes: the fourth prize moves up to index 2 and brings its own number 4 along. An
    // index in prizeArr is therefore not the number in the child's name.
    EXPECT_EQ(p.prizeArr[2].prizeId, 14);
    EXPECT_EQ(p.prizeArr[2].number, 4);
}

TEST(VipStateTest, TheVipStateMessageIsReadOnceForEveryScreen) {
    // The values are the run's.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    Body b;
    // Level 3, then one more number, experience 20 of 100, and another number. The range test
    // below writes the same head with named values.
    b.i32(3).i32(1).i32(20).i32(100).i32(0);
    // 22 privileges: int32 or a one-byte bool, in the message's order.
    const bool isFlag[22] = {false, false, false, true, true,  false, true,  true,  false, true,  true,
                             true,  true,  true,  true, false, false, false, false, false, false, false};
    // Each number is its place in the row, so a value tells which field was read: maxBuyVigourTime
    // is the second and teamDuplicateRefreshCount the last, 22. A field read with the wrong width
    // would shift all those after it.
    for (int i = 0; i < 22; ++i) isFlag[i] ? b.flag(true) : b.i32(i + 1);
    b.i32(1).i32(3).item(0, 700, 1).i32(1).i32(50).i32(40).i32(0);
    // These fields come after the item list but belong to the same vo as the privileges: the 6 is
    // read back as expeditionResetTime, the flag as wipeOutTenTime.
    b.i32(5).i32(6).flag(true);
    auto msg = std::make_shared<VIPInfoRespProtocol>(4689);
    msg->setData(std::any(std::make_shared<platform::ByteArray>(b.done())));
    msg->getData();
    // Every screen may ask for the data again. A second parse would find no bytes left, and the
    // list must still hold one item, not two.
    msg->getData();
    EXPECT_EQ(msg->level, 3);
    EXPECT_EQ(msg->vo->maxBuyVigourTime, 2);
    EXPECT_EQ(msg->vo->teamDuplicateRefreshCount, 22);
    EXPECT_TRUE(msg->vo->batchXilian);
    ASSERT_EQ(msg->items.size(), 1u);
    EXPECT_EQ(msg->items[0]->realPrize, 40);
    EXPECT_EQ(msg->vo->expeditionResetTime, 6);
    EXPECT_TRUE(msg->vo->wipeOutTenTime);
}

// A VIP state the screens cannot count with (a level past any table, a
// negative experience) is no state: it is dropped, whatever came before.
TEST(VipStateTest, AVipStateOutOfRangeIsRefused) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // Each refused row breaks just one of the three numbers, so a failure points to its check. The
    // ends of the range are accepted: level 0 and MAX_LEVEL, and experience up to the largest
    // int32.
    struct Case {
        std::int32_t level, exp, maxExp;
        bool kept;
    } cases[] = {{0, 0, 0, true},     {VIPInfoRespProtocol::MAX_LEVEL, max, max, true},  {max, 0, 100, false},
                 {-1, 0, 100, false}, {VIPInfoRespProtocol::MAX_LEVEL + 1, 0, 0, false}, {3, min, 100, false},
                 {3, 20, min, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.exp) + "/" + std::to_string(c.maxExp));
        Body b;
        b.i32(c.level).i32(0).i32(c.exp).i32(c.maxExp).i32(0);
        const bool isFlag[22] = {false, false, false, true, true,  false, true,  true,  false, true,  true,
                                 true,  true,  true,  true, false, false, false, false, false, false, false};
        for (int i = 0; i < 22; ++i) isFlag[i] ? b.flag(false) : b.i32(0);
        b.i32(0).i32(0).i32(0).flag(false);
        // A new message for each row, because a message keeps what it has read once.
        auto msg = std::make_shared<VIPInfoRespProtocol>(4689);
        msg->setData(std::any(std::make_shared<platform::ByteArray>(b.done())));
        if (c.kept) {
            EXPECT_NO_THROW(msg->getData());
            EXPECT_EQ(msg->level, c.level);
        } else {
            EXPECT_THROW(msg->getData(), platform::RangeError);
            // In the row with level 3 and a negative experience the level itself is fine, and it
            // still stays 0: all three numbers are checked before one is stored.
            EXPECT_EQ(msg->level, 0) << "nothing stored";
        }
    }
}

// The store, the recorder and the loop on a manual clock used below come from the base fixture.
class ShopGiftTest : public statetest::StoreTest {};

TEST_F(ShopGiftTest, TheDiscountWindowIncludesItsStartAndExcludesItsEnd) {
    // 1.0 is the factor for no discount, so callers can multiply without asking first.
    EXPECT_EQ(ShopState::getPayDiscount(store, 6, 1000), 1.0);  // no discount message yet
    Body b;
    b.i32(77).str("sale");
    // Each period is a number, its start, its end, a text and a counted list of pairs of kind and
    // num. The factor is num / 10, so 8 gives 0.8.
    b.i32(4);
    b.i32(1).i32(500).i32(900).str("old").i32(1).i32(6).i32(5);  // over before now
    b.i32(2).i32(1000).i32(2000).str("a").i32(2).i32(7).i32(0).i32(1).i32(9);
    b.i32(3).i32(1000).i32(3000).str("b").i32(1).i32(6).i32(8);  // the later period also lists 6
    b.i32(4).i32(900).i32(1000).str("c").i32(1).i32(1).i32(3);   // ends at 1000
    platform::ByteArray bytes = b.done();
    ShopState::commit(store, ReturnPayDiscount::parse(bytes));
    EXPECT_EQ(store.payDisIncomeId, 77);
    EXPECT_EQ(store.payDisCountStr, "sale");
    // At 1000 period 1 is over, period 4 has just ended, and periods 2 and 3 are open. Period 2
    // does not list kind 6, so the search goes on to period 3 and finds 8.
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 6, 1000), 0.8);  // start = now applies
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 1, 1000), 0.9);  // first period listing the kind
    // 0.0 is a real factor taken from the message and must not be confused with "nothing found",
    // which is 1.0.
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 7, 1999), 0.0);  // num 0 gives 0
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 7, 2000), 1.0);  // end = now does not apply
    // One step earlier only period 4 is open, from 900 up to but not including 1000, and its 3
    // gives 0.3.
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 1, 999), 0.3);
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 6, 3000), 1.0);
    // The 64-bit server time far beyond 32 bits still compares correctly.
    EXPECT_DOUBLE_EQ(ShopState::getPayDiscount(store, 6, (std::int64_t{1} << 32) + 1500), 1.0);
    // A truncated discount message keeps the periods of before.
    auto periods = store.payDiscountVec;
    // Announces two periods and ends after the first number of the first one.
    platform::ByteArray cut = Body().i32(1).str("x").i32(2).i32(1).done();
    // parse is an argument of commit, so it throws before commit starts and the store is not
    // touched.
    EXPECT_FALSE(parseOrDrop("5137", [&] { ShopState::commit(store, ReturnPayDiscount::parse(cut)); }));
    EXPECT_EQ(store.payDiscountVec, periods);
}

TEST_F(ShopGiftTest, RandomShopListsGoToTheScreenOfTheirType) {
    // Types 2 to 5 lead to one notification each, in the order expected below. Type 9 belongs to
    // no screen and is passed over silently: five messages, four notices.
    for (int type : {2, 3, 4, 5, 9}) {
        // Two goods, each made of an item, the bought flag and two numbers. After them come the
        // renewals made (3), one more number and, last of all, the shop type.
        platform::ByteArray b = Body()
                                    .i32(2)
                                    .item(0, 10)
                                    .flag(false)
                                    .i32(1)
                                    .i32(50)
                                    .item(0, 11)
                                    .flag(true)
                                    .i32(2)
                                    .i32(60)
                                    .i32(3)
                                    .i32(120)
                                    .i32(type)
                                    .done();
        auto msg = std::make_shared<ReturnRandomShopResPtl>(ReturnRandomShopResPtl::parse(b));
        // Both items are sent with position 0. The pos of a ware is its place in the list, counted
        // while parsing.
        EXPECT_EQ(msg->items[1].pos, 1);
        EXPECT_TRUE(msg->items[1].buyed);
        ShopState::commit(msg, rec.sink());
    }
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"PROTOCOL_RandomShopRes", "PROTOCOL_SupplyDepotRes",
                                                     "PROTOCOL_GuildShopRes", "PROTOCOL_teamraidShopRes"}));
    rec.clear();
    // State 1, then a reward with a single entry: the id -3 stands for gold, 100 of it. Silver is
    // -2 in the online prize test further down.
    platform::ByteArray fr = Body().i32(1).i32(1).i32(-3).i32(100).done();
    ShopState::commit(store, ReturnFirstRechargeSrvPtl::parse(fr), rec.sink());
    EXPECT_EQ(store.firstRechargeState, 1);
    EXPECT_EQ(store.firstRechargeAward->gold, 100);
    // State 2 counts as awarded and state 0 does not. The flag is kept in ConfigResManager and not
    // in the store, and the second commit sets it back to false.
    ShopState::commit(ReturnBetaChargeState{2}, rec.sink());
    EXPECT_TRUE(utils::ConfigResManager::instance().isBetaAwarded);
    ShopState::commit(ReturnBetaChargeState{0}, rec.sink());
    EXPECT_FALSE(utils::ConfigResManager::instance().isBetaAwarded);
    ShopState::commit(store, FestivalShopSrvPtl{true}, rec.sink());
    EXPECT_TRUE(store.festivalShopIsOPen);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"update_incom_award", "BETA_CHARGE_STATE_RESP",
                                                     "BETA_CHARGE_STATE_RESP", "protocol_open_festival_shop"}));
}

TEST(ShopMessagesTest, TalliesOutOfRangeAreRefused) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // A rotating shop's list with its renewals made.
    for (auto [renewals, kept] : {std::pair{0, true}, {max, true}, {-1, false}, {min, false}}) {
        // The list has no goods and is valid otherwise, so only the renewals can cause the
        // refusal. There is no upper limit short of the int32 range.
        platform::ByteArray b = Body().i32(0).i32(renewals).i32(60).i32(3).done();
        if (kept)
            EXPECT_EQ(ReturnRandomShopResPtl::parse(b).refreshTimes, renewals);
        else
            EXPECT_THROW(ReturnRandomShopResPtl::parse(b), platform::RangeError) << renewals;
    }
    // A pet's locked skills: it has twelve skill slots.
    for (auto [locks, kept] : {std::pair{0, true}, {12, true}, {13, false}, {max, false}, {-1, false}}) {
        Body pet;
        fixtures::Head h;
        h.kind = 17;
        h.itemId = 7001;
        h.guid = "p1";
        fixtures::head(pet.b, h);
        // Kind 17 in the head makes the factory read a pet, and the middle one of these three
        // numbers is the count of locked skills. 12 is still accepted, as all slots may be locked.
        pet.i32(3).i32(locks).i32(0);
        platform::ByteArray bytes = pet.done();
        if (kept) {
            auto item =
                std::dynamic_pointer_cast<GameLogic::PetItem>(GameLogic::ItemFactory::CreateItemByBinary(bytes));
            ASSERT_TRUE(item && item->pc) << locks;
            EXPECT_EQ(item->pc->lockNum, locks);
        } else {
            // An impossible count throws out of the factory; callers do not get a null item for
            // it.
            EXPECT_THROW(GameLogic::ItemFactory::CreateItemByBinary(bytes), platform::RangeError) << locks;
        }
    }
}

TEST(ShopMessagesTest, MallCatalogueKeepsItsLeadingEmptyCategory) {
    // The values are the run's.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    Body b;
    b.i32(2).str("热卖").i32(0).str("道具").i32(0);  // two categories without goods
    b.flag(true).i32(1).item(0, 1000, 1);            // the repository list
    // Two lists, each with its own count, so labelnames and displaynames need not be equally long.
    b.i32(2).str("a").str("b").i32(1).str("d");
    auto mall = std::make_shared<MallInfoResponseProtocol>(4503);
    mall->setData(std::any(std::make_shared<platform::ByteArray>(b.done())));
    mall->getData();
    // Two categories are sent and three are kept: one with an empty name is put in front. A
    // category's index is therefore one higher than its place in the message, as with the second
    // one at index 2.
    ASSERT_EQ(mall->categorys.size(), 3u);
    EXPECT_EQ(mall->categorys[0]->labelName, "");
    EXPECT_EQ(mall->categorys[2]->labelName, "道具");
    EXPECT_EQ(mall->items.size(), 1u);
    EXPECT_EQ(mall->labelnames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(mall->displaynames, std::vector<std::string>{"d"});

    // The buy-vigour request: 0 without a value, else the value's type.
    ToSrvBuyVigour plain;
    plain.getData();
    EXPECT_EQ(plain.clientData->bytes(), Body().i32(0).done().bytes());
    ToSrvBuyVigour stage;
    stage.setData(com::makeRecord({{"type", 105}}));
    // setData alone has filled clientData here, while the request without a value needed getData
    // to write its 0.
    EXPECT_EQ(stage.clientData->bytes(), Body().i32(105).done().bytes());
}

TEST_F(ShopGiftTest, AnOnlineTimeBeyondTheThirtyTwoBitMillisecondRangeCountsOn) {
    // 2,147,484 s is the first online time whose milliseconds pass INT32_MAX.
    platform::ByteArray bytes = Body().i32(2147484).i32(0).done();
    GiftState::commit(store, std::make_shared<ToCntLiBaoOnlineState>(ToCntLiBaoOnlineState::parse(bytes)), rec.sink());
    EXPECT_EQ(ToCntLiBaoOnlineState::onlineSeconds(), 2147484);
    loop.advance(2000);
    // This timer counts up: 2147484 s are 2147484000 ms, and the clock adds 2000. In 32 bits the
    // sum would turn negative, so the whole path has to stay in 64 bits.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD(ToCntLiBaoOnlineState::onLineTimer), std::int64_t{2147486000});
    EXPECT_EQ(ToCntLiBaoOnlineState::onlineSeconds(), 2147486);
}

TEST_F(ShopGiftTest, OnlinePrizeBoundariesOnTheManualClock) {
    // Prizes A (already claimed) and B (600 s online needed), 590 s online.
    Body b;
    b.i32(590).i32(2);
    // A prize is a number, a name, the seconds needed, a flag and a reward. The flag is false once
    // the prize is claimed, which is why lastCanGet passes over A and settles on B.
    b.i32(1).str("A").i32(300).flag(false).noReward();
    b.i32(2).str("B").i32(600).flag(true).i32(1).i32(-2).i32(500);
    platform::ByteArray bytes = b.done();
    auto online = std::make_shared<ToCntLiBaoOnlineState>(ToCntLiBaoOnlineState::parse(bytes));
    GiftState::commit(store, online, rec.sink());
    ASSERT_EQ(rec.names(), (std::vector<std::string>{"LiBaoProxy_ToCntLiBaoOnlineState_UPDATE",
                                                     "LiBaoProxy_LiBao_Online_LeftTime_UPDATE"}));
    // 600 needed less 590 online. The body is a 64-bit number, and any_cast to another integer
    // type would throw.
    EXPECT_EQ(std::any_cast<std::int64_t>(rec.sent[1].second), 10);
    ASSERT_NE(online->lastCanGet(), nullptr);
    EXPECT_EQ(online->lastCanGet()->name, "B");
    EXPECT_EQ(online->state(), 1);
    EXPECT_EQ(online->lefttime(), 10);
    EXPECT_FALSE(online->cangetprize());
    EXPECT_EQ(online->award()->silver, 500);
    EXPECT_FALSE(GiftState::hasGiftPackMark(store));
    // Now 600 s online with 0 left. The gift mark already shows, but cangetprize only turns true
    // one second later, at 601, when the time left is -1. The two tests differ at this boundary,
    // so neither can stand in for the other.
    loop.advance(10000);
    EXPECT_EQ(online->lefttime(), 0);
    EXPECT_FALSE(online->cangetprize());  // 600 is not strictly below 600
    EXPECT_TRUE(GiftState::hasGiftPackMark(store));
    loop.advance(1000);
    EXPECT_EQ(online->lefttime(), -1);
    EXPECT_TRUE(online->cangetprize());

    // A new state with 0 s online restarts the counter; an empty one leaves it alone.
    platform::ByteArray zero = Body().i32(0).i32(0).done();
    GiftState::commit(store, std::make_shared<ToCntLiBaoOnlineState>(ToCntLiBaoOnlineState::parse(zero)), rec.sink());
    EXPECT_EQ(ToCntLiBaoOnlineState::onlineSeconds(), 0);
    loop.advance(3000);
    // No bytes at all is not the same as a body that states 0 seconds. It names no online time, so
    // the counter runs on and stands at 3 after the three seconds above.
    platform::ByteArray empty;
    auto none = std::make_shared<ToCntLiBaoOnlineState>(ToCntLiBaoOnlineState::parse(empty));
    GiftState::commit(store, none, rec.sink());
    EXPECT_EQ(ToCntLiBaoOnlineState::onlineSeconds(), 3);
    EXPECT_EQ(none->state(), 0);
    // With no prize to wait for, the time left is 0 as well, so read it together with state.
    EXPECT_EQ(none->lefttime(), 0);
    EXPECT_EQ(none->award(), nullptr);
    // A truncated state neither restarts the counter nor replaces the stored one.
    platform::ByteArray cut = Body().i32(0).i32(1).i32(1).done();
    // Parsing alone does not touch the counter; only commit restarts it. The body announces one
    // prize and ends after its first number.
    EXPECT_FALSE(parseOrDrop("4727", [&] { (void)ToCntLiBaoOnlineState::parse(cut); }));
    EXPECT_EQ(ToCntLiBaoOnlineState::onlineSeconds(), 3);
    // The empty state did replace the stored one, although it left the counter alone.
    EXPECT_EQ(store.libaoOnlineStatePtl, none);
}

TEST_F(ShopGiftTest, SignInStateAndTheOtherGiftPacks) {
    // Builds a sign-in month from one state per day: two leading numbers, the count of days, pairs
    // of day and state starting with day 1, and a flag.
    auto month = [](std::vector<int> states) {
        Body b;
        b.i32(5).i32(1).i32(static_cast<int>(states.size()));
        for (std::size_t i = 0; i < states.size(); ++i) b.i32(static_cast<int>(i) + 1).i32(states[i]);
        platform::ByteArray bytes = b.flag(false).done();
        return std::make_shared<ToCntLiBaoLoginPrize>(ToCntLiBaoLoginPrize::parse(bytes));
    };
    auto first = month({2, 2, 0, 2});
    // Not sent but counted: three of the four days have state 2.
    EXPECT_EQ(first->signTimes, 3);
    GiftState::commit(store, first, rec.sink());
    EXPECT_FALSE(store.hasLoginPrize);
    // No online state yet: no left-time notification; the first state opens the gift packs.
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"LiBaoProxy_ToCntLiBaoLoginPrize_UPDATE",
                                                     "mainuimediator_OPEN_LOGINLIBAO_ONLINE"}));
    rec.clear();
    store.libaoOnlineStatePtl = std::make_shared<ToCntLiBaoOnlineState>();
    // A day in state 1 is a prize waiting, which sets hasLoginPrize. An online state is stored
    // now, so the time left is announced as well, and the notice that opens the gift packs does
    // not come a second time.
    GiftState::commit(store, month({2, 1}), rec.sink());
    EXPECT_TRUE(store.hasLoginPrize);
    EXPECT_TRUE(GiftState::hasGiftPackMark(store));
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"LiBaoProxy_ToCntLiBaoLoginPrize_UPDATE",
                                                     "LiBaoProxy_LiBao_Online_LeftTime_UPDATE"}));

    rec.clear();
    // Two level prizes: the flag is false for level 10 and true for level 20. One true flag is
    // enough for hasLevelPrize.
    platform::ByteArray lv = Body().i32(2).i32(10).flag(false).noReward().i32(20).flag(true).noReward().done();
    GiftState::commit(store, std::make_shared<ReturnLevelPrizeInfo>(ReturnLevelPrizeInfo::parse(lv)), rec.sink());
    EXPECT_TRUE(store.hasLevelPrize);
    // Reads as senondBool 2, contineyDay 4 and two pairs of day and state. Index 1 is the second
    // pair, day 2 with state 1.
    platform::ByteArray seven = Body().i32(2).i32(4).i32(2).i32(1).i32(2).i32(2).i32(1).done();
    GiftState::commit(store, std::make_shared<ToSevenLoginInfodata>(ToSevenLoginInfodata::parse(seven)), rec.sink());
    EXPECT_EQ(store.senondBool, 2);
    EXPECT_EQ(store.contineyDay, 4);
    EXPECT_EQ(store.sevenLoginInfo->at(1).state, 1);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"LIBAO_LEVEL_PRIZE_UPDATE", "updata_sevlogin_award"}));
}

// A bag size the pages cannot count with is refused before anything is stored.
TEST_F(ShopGiftTest, ABagSizeOutOfRangeIsRefused) {
    // -1 and MAX_BAG_SIZE + 1 lie just outside the range, the ends of int32 far outside. The body
    // is otherwise a valid empty bag, so only the size can be the cause.
    for (std::int32_t size : {std::numeric_limits<std::int32_t>::min(), -1, ToCntBagAllInfos::MAX_BAG_SIZE + 1,
                              std::numeric_limits<std::int32_t>::max()}) {
        platform::ByteArray bag = Body().i32(size).i32(0).flag(false).i32(0).done();
        EXPECT_THROW((void)ToCntBagAllInfos::parse(bag), platform::RangeError) << size;
    }
    platform::ByteArray most = Body().i32(ToCntBagAllInfos::MAX_BAG_SIZE).i32(0).flag(false).i32(0).done();
    EXPECT_EQ(ToCntBagAllInfos::parse(most).bagSize, ToCntBagAllInfos::MAX_BAG_SIZE);
}

TEST_F(ShopGiftTest, LogoutClearsThePerAccountStateAndKeepsTheRest) {
    // Every topic is filled first. A size of 0 or a null map is also what a new store has, so
    // without this the checks after destroy would pass even if nothing were cleared.
    platform::ByteArray bag = Body().i32(40).i32(0).flag(false).i32(1).item(0, 5).done();
    BagStore::commit(store, ToCntBagAllInfos::parse(bag), rec.sink());
    platform::ByteArray tasks = Body().i32(1).task(1, 0).i32(0).i32(0).done();
    TaskLists::commit(store, ReturnTaskListSrvPtl::parse(tasks), rec.sink());
    FeatureState::commitList(store, {10}, rec.sink());
    // From here on some fields are written directly and not through a message, as only their
    // clearing or survival matters.
    store.skillInfoMap[1] = std::make_shared<SkillInfoInZhenwei>();
    platform::ByteArray disc = Body().i32(7).str("s").i32(0).done();
    ShopState::commit(store, ReturnPayDiscount::parse(disc));
    platform::ByteArray fr = Body().i32(2).i32(0).done();
    ShopState::commit(store, ReturnFirstRechargeSrvPtl::parse(fr), rec.sink());
    store.festivalShopIsOPen = true;
    store.libaoLoginPrizePtl = std::make_shared<ToCntLiBaoLoginPrize>();
    store.libaoOnlineStatePtl = std::make_shared<ToCntLiBaoOnlineState>();
    store.levelPrizeInfo = std::make_shared<ReturnLevelPrizeInfo>();
    store.hasLevelPrize = true;
    store.contineyDay = 3;
    store.player = std::make_shared<GameLogic::Player>();

    store.destroy();
    EXPECT_EQ(store.bagSize, 0);
    EXPECT_EQ(store.bagMap, nullptr);
    // The kind lists hold positions in the bag map, so they have to go together with it.
    EXPECT_EQ(store.bagEquipArr, nullptr);
    EXPECT_FALSE(store.hasFunction(10));
    EXPECT_EQ(store.functions, nullptr);
    EXPECT_TRUE(store.skillInfoMap.empty());
    EXPECT_EQ(store.maintasks, nullptr);
    EXPECT_EQ(store.payDiscountVec, nullptr);
    EXPECT_EQ(store.payDisCountStr, "");
    EXPECT_EQ(store.payDisIncomeId, 0);
    EXPECT_EQ(store.firstRechargeState, 0);
    EXPECT_EQ(store.firstRechargeAward, nullptr);
    EXPECT_EQ(store.libaoLoginPrizePtl, nullptr);
    EXPECT_EQ(store.libaoOnlineStatePtl, nullptr);
    EXPECT_EQ(store.player, nullptr);
    // What survives a logout.
    EXPECT_TRUE(store.festivalShopIsOPen);
    // destroy leaves these fields at the values set above; a later message or write is what
    // changes them.
    EXPECT_NE(store.levelPrizeInfo, nullptr);
    EXPECT_TRUE(store.hasLevelPrize);
    EXPECT_EQ(store.contineyDay, 3);
    // The next sign-in state counts as the first again.
    rec.clear();
    GiftState::commit(store, std::make_shared<ToCntLiBaoLoginPrize>(), rec.sink());
    // The update notice goes out first, so the opening notice is looked for at the end.
    EXPECT_EQ(rec.names().back(), "mainuimediator_OPEN_LOGINLIBAO_ONLINE");
}

}  // namespace
