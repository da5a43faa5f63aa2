// Message-box entry points, the client string writer and buying vigour.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/GameLogic/utils/Resource.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/utils/CommonUtils.h"
#include "platform/bytes/ByteArray.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "tests/support/ports/FakePlayer.h"

namespace GameLogic {
namespace {

struct Sent {
    std::string name;
    std::string type;
    std::any body;
    // Uses the pointer form of any_cast, which gives null on a type mismatch where the reference
    // form would throw. A body that is not a RecordPtr, such as a protocol message, therefore
    // reads as null.
    com::RecordPtr record() const {
        auto* r = std::any_cast<com::RecordPtr>(&body);
        return r ? *r : nullptr;
    }
};

class MathextBoxTest : public ::testing::Test {
protected:
    // The order of these three matters: loop is built from clock and scope from loop, and they are
    // destroyed in reverse, so neither outlives what it was built from.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("MathextBoxTest");
    // Holds the observed notifications in sending order, so an index in a test is the number of
    // the call that caused it.
    std::vector<Sent> sent;
    std::shared_ptr<Player> player;
    // The player's port: its pay discounts.
    ports_test::FakePlayer fakePlayer;

    void SetUp() override {
        utils::Module::setFacade(facade);
        // Notifications under other names are not recorded, so a test that counts entries in sent
        // counts these eight kinds.
        for (const char* n :
             {"MessageBoxOpen", "MessageBoxShopOpen", "MessageBoxClose", "MessageBoxWarnOpen", "MessageBoxWarnClose",
              "MessageBoxTextOpen", "ShareDataCommand", "NetMananger_SEND_PROTOCOL"}) {
            // Name, type and body are copied because the notification arrives by reference and the
            // tests look at it after the call has returned. The lambda captures the fixture, so
            // the observers must not outlive it.
            facade->registerObserver(n, this, [this](platform::Notification& note) {
                sent.push_back({note.name(), note.type(), note.body()});
            });
        }
        player = std::make_shared<Player>();
        player->baseInfo = std::make_shared<PlayerBaseInfo>();
        // The lambda reads the member when called, so code under test sees whatever the fixture's
        // player is at that moment.
        loop.services().ensure<utils::PlayerServices>().player = [this] { return player; };
        fakePlayer.provide();
        // The purchase limit is 10 plus the VIP level, so level 15 gives 25. Level 99 plays the
        // part of a level without a record.
        loop.services().ensure<GameLogic::VigourServices>().maxBuyVigourTime = [](int vip) -> std::optional<int> {
            if (vip == 99) return std::nullopt;
            return 10 + vip;
        };
    }
    void TearDown() override {
        utils::Module::setFacade(nullptr);
        // Uses the key given to getInstance. Removing the core drops the observers that point at
        // this fixture, and the next test starts with a new one.
        platform::Facade::removeCore("MathextBoxTest");
    }
};

TEST_F(MathextBoxTest, ConfirmBoxBodyHasAllTenFieldsWithDefaults) {
    mathext::openMessageBox(5);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "MessageBoxOpen");
    EXPECT_EQ(sent[0].type, "");
    auto r = sent[0].record();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fields().size(), 10u);
    EXPECT_EQ(r->value<int>("id"), 5);
    EXPECT_TRUE(r->value<bool>("hasCancel"));
    // The fallbacks "x" and -1 differ from the expected defaults, so a missing field fails here
    // and does not pass as an empty one.
    EXPECT_EQ(r->text("okName", "x"), "");
    EXPECT_EQ(r->text("cancelName", "x"), "");
    EXPECT_EQ(r->value<double>("updateDelay", -1), 0.0);
    for (const char* nullField : {"params", "okCall", "cancelCall", "updateCall", "checkCall"}) {
        // An argument that was left out still travels as a key with an empty value. Readers must
        // therefore test the value and not the presence of the key.
        ASSERT_TRUE(r->has(nullField)) << nullField;
        EXPECT_FALSE(r->fields().at(nullField).has_value()) << nullField;
    }
}

TEST_F(MathextBoxTest, ConfirmCallbacksTravelInTheBody) {
    int ok = 0;
    // The lambda is stored in the record as a mathext::OkCall, so it must be fetched as exactly
    // that type. Parameters may mix numbers and strings; paramText turns both into text.
    mathext::openMessageBox(7, mathext::BoxParams{3, std::string("x")}, false, [&](int id) { ok = id; });
    auto r = sent.at(0).record();
    auto* params = r->get<mathext::BoxParams>("params");
    ASSERT_TRUE(params);
    ASSERT_EQ(params->size(), 2u);
    EXPECT_EQ(mathext::paramText((*params)[0]), "3");
    EXPECT_EQ(mathext::paramText((*params)[1]), "x");
    // The fallback is true, so the check passes only if false was really written.
    EXPECT_FALSE(r->value<bool>("hasCancel", true));
    (*r->get<mathext::OkCall>("okCall"))(7);
    EXPECT_EQ(ok, 7);
}

TEST_F(MathextBoxTest, WarningsToastsAndCloses) {
    mathext::openWarning(2702, mathext::BoxParams{3});
    mathext::openWarning(14);
    mathext::openText(Resource::GOLD, 50);
    mathext::openText(9);
    mathext::closeMessageBox(103);
    mathext::closeWarning(14);
    ASSERT_EQ(sent.size(), 6u);
    auto* p = sent[0].record()->get<mathext::BoxParams>("params");
    ASSERT_TRUE(p);
    EXPECT_EQ(std::any_cast<int>(p->at(0)), 3);
    // A warning without parameters carries the params key with an empty value, as the confirm box
    // does.
    EXPECT_FALSE(sent[1].record()->fields().at("params").has_value());
    EXPECT_EQ(sent[2].name, "MessageBoxTextOpen");
    // The resource constant is sent as its plain number, so GOLD arrives as id -3.
    EXPECT_EQ(sent[2].record()->value<int>("id"), -3);
    EXPECT_EQ(sent[2].record()->value<int>("value", -1), 50);
    // openText(9) gave no amount, which is sent as 0 and not left out.
    EXPECT_EQ(sent[3].record()->value<int>("value", -1), 0);
    EXPECT_EQ(sent[4].name, "MessageBoxClose");
    EXPECT_EQ(sent[4].record()->value<int>("id"), 103);
    EXPECT_EQ(sent[5].name, "MessageBoxWarnClose");
}

TEST_F(MathextBoxTest, ShopBoxHasFiveFields) {
    mathext::openMessageShopBox(1, mathext::BoxParams{std::string("药"), 20});
    EXPECT_EQ(sent.at(0).name, "MessageBoxShopOpen");
    // Half the ten fields of the confirm box, so code that reads one kind of record cannot count
    // on the keys of the other.
    EXPECT_EQ(sent[0].record()->fields().size(), 5u);
}

TEST(MathextString, WritesClientStrings) {
    // A client string is a four-byte length, low byte first, followed by the UTF-8 bytes without a
    // terminator. The length counts bytes and not characters: the two characters of the last case
    // take three bytes each, hence 6. An empty string is still written, as a length of zero.
    struct Case {
        std::string text;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"", {0, 0, 0, 0}},
        {"abc", {3, 0, 0, 0, 0x61, 0x62, 0x63}},
        {"金币", {6, 0, 0, 0, 0xE9, 0x87, 0x91, 0xE5, 0xB8, 0x81}},
    };
    for (const auto& c : cases) {
        platform::ByteArray b;
        b.writeByte(0x7F);  // appends at the write position
        mathext::writeStrToByteData(c.text, b);
        std::vector<std::uint8_t> want{0x7F};
        want.insert(want.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(b.bytes(), want) << c.text;
    }
}

// The price depends on the purchases already made: 20 at 0, 40 from 1 to 5, 80 from 6 to 19 and
// 200 at 20. The cases sit on both edges of the middle steps. A discount multiplies the result, so
// 80 at 0.8 becomes 64.
TEST_F(MathextBoxTest, VigourPricesWithAndWithoutDiscount) {
    struct Case {
        int made;
        double discount;
        int cost;
    } cases[] = {{0, 1, 20},   {1, 1, 40},   {5, 1, 40},   {6, 1, 80},   {19, 1, 80},
                 {20, 1, 200}, {0, 0.8, 16}, {1, 0.8, 32}, {6, 0.8, 64}, {20, 0.8, 160}};
    for (const auto& c : cases) {
        sent.clear();
        // Two discounts are on offer, but the price uses the one under key 6. If key 7 were taken,
        // the first purchase would cost 10 in place of 20 or 16.
        fakePlayer.discounts = {{6, c.discount}, {7, 0.5}};
        mathext::buyVigour(c.made, 15);  // limit 25
        ASSERT_EQ(sent.size(), 1u) << c.made;
        auto r = sent[0].record();
        EXPECT_EQ(r->value<int>("id"), 103);
        auto* p = r->get<mathext::BoxParams>("params");
        ASSERT_TRUE(p);
        EXPECT_EQ(std::any_cast<int>(p->at(0)), c.cost) << c.made << " x" << c.discount;
        // The second parameter is the number of purchases left: after 20 of 25 it is 5.
        EXPECT_EQ(std::any_cast<int>(p->at(1)), 25 - c.made);
        EXPECT_FALSE(r->fields().at("cancelCall").has_value());
    }
}

TEST_F(MathextBoxTest, NoPurchasesLeftOnlyWarns) {
    for (int made : {10, 11, 40}) {  // limit 10 at VIP 0: zero and negative counts alike
        sent.clear();
        mathext::buyVigour(made, 0);
        // Exactly one notification means the warning replaces the confirm box and is not shown on
        // top of it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "MessageBoxWarnOpen");
        EXPECT_EQ(sent[0].record()->value<int>("id"), 2303);
    }
    sent.clear();
    mathext::buyVigour(0, 99);  // no VIP record: nothing shown
    EXPECT_TRUE(sent.empty());
}

TEST_F(MathextBoxTest, ConfirmChecksGoldAtConfirmation) {
    mathext::buyVigour(0, 0);  // cost 20
    // The callback is copied out of the record, because sent.clear() below drops the entry that
    // holds it.
    auto ok = *sent.at(0).record()->get<mathext::OkCall>("okCall");
    // One short of the price of 20. Gold is set after the box was opened, so the callback has to
    // read the balance when it runs and cannot rely on what it was at opening.
    player->baseInfo->gold = 19;
    sent.clear();
    ok(103);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "ShareDataCommand");
    EXPECT_EQ(sent[0].type, "openChargeConfirm");

    // Exactly the price is enough: the comparison lets an equal balance through, and the same
    // callback now sends the purchase.
    player->baseInfo->gold = 20;
    sent.clear();
    ok(103);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "NetMananger_SEND_PROTOCOL");
    // This body is a protocol message and not a record, so it is cast directly; record() would
    // return null here.
    auto* msg = std::any_cast<std::shared_ptr<ClientProtocol>>(&sent[0].body);
    ASSERT_TRUE(msg && *msg);
    EXPECT_EQ((*msg)->cmdID(), 4448);
    EXPECT_EQ((*msg)->clientData->bytes(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(MathextPages, OnlyWebAddressesReachTheOpener) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    std::vector<std::string> opened;
    // The opener is replaced by a recorder that joins address and target, so the final comparison
    // checks which addresses got through, in what order, and that both were sent to _blank.
    loop.services().ensure<GameLogic::WebPageServices>().openUrl =
        [&](const std::string& url, const std::string& target) { opened.push_back(url + "|" + target); };
    mathext::openPageByUrl("");
    mathext::openPageByUrl("javascript:alert(1)");
    mathext::openPageByUrl("file:///etc/passwd");
    mathext::openPageByUrl("https://example.com/a");
    // The scheme is matched without regard to case, and the address is passed on as written, not
    // lowered.
    mathext::openPageByUrl("HTTP://example.com/");
    // Refreshing must not go through the opener, so it adds no entry to the list.
    mathext::refreshPage();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a|_blank", "HTTP://example.com/|_blank"}));
}

}  // namespace
}  // namespace GameLogic
