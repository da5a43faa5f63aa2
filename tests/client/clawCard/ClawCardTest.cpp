// The card-draw hall opened from the town against a loopback game server: the
// prices and countdown of 5080, the draw checks before 5069, the result panels
// of 5070 and the hall's rotating shop (5055/5058/5056, 5054/5057).
// Screenshots: <build>/screenshots/clawcard_*.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/Const.h"
#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/clawCard/ClawCardCommand.h"
#include "client/clawCard/ClawCardMediator.h"
#include "client/clawCard/ClawCardProxy.h"
#include "client/clawCard/ClawCardView.h"
#include "client/clawCard/net/ClawCardMessages.h"
#include "client/clawCard/view/CardDrawPanel.h"
#include "client/clawCard/view/DrawArt.h"
#include "client/clawCard/view/MultipleCardPanel.h"
#include "client/clawCard/view/RandomShopPanel.h"
#include "client/clawCard/view/SingleCardPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "platform/codec/Json.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/NoviceGuid/GuideFixture.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using clawCard::CardDrawPanel;
using clawCard::ClawCardMediator;
using clawCard::ClawCardView;
using utils::Module;
namespace art = clawCard::art;

// One message box asked for, as the fixture's observer saw it. The id is 0 when the notification
// had no record or the record no id. The body is kept because a test fetches the box's OK callback
// from it.
struct Box {
    std::string kind;  // the notification's name
    int id = 0;
    com::RecordPtr body;
};

// Builds the body of 5080 in its field order. goldLeft is in seconds and 0 or more friend draws
// may be free. The defaults are a set of usual prices; a total of 0 is the case in which the hall
// shows no count.
nettest::Bytes info(int freeFriend, int goldLeft, int friendCost = 200, int goldCost = 280, int tenCost = 2680,
                    int total = 0) {
    return nettest::Body().i32(freeFriend).i32(goldLeft).i32(friendCost).i32(goldCost).i32(tenCost).i32(total).bytes();
}

// The item is encoded in an array of its own and appended as raw bytes. The byte order is set
// before writing because it applies to the numbers written after it.
void writeItem(nettest::Body& b, const std::string& json) {
    platform::ByteArray item;
    item.setEndian(platform::Endian::Little);
    recordbuilder::writeItem(item, platform::Json::parse(json));
    b.b.writeBytes(item);
}

// The same id serves the card and the fighter on it, and the two closing braces end the inner and
// the outer object. The star level is what the panels show as the frame of the card's class: 4
// stars give frame 4.
std::string fighterCard(int id, int appr, int star) {
    return R"({"kind": "card", "id": )" + std::to_string(id) + R"(, "fighter": {"id": )" + std::to_string(id) +
           R"(, "appr": )" + std::to_string(appr) + R"(, "starlv": )" + std::to_string(star) + "}}";
}
std::string expCard(int id) { return R"({"kind": "expCard", "id": )" + std::to_string(id) + "}"; }
// The stack matters to the shop, which writes "x5" behind the name for a stack of 5 and nothing
// for a single item.
std::string material(int id, int stack) {
    return R"({"kind": "material", "id": )" + std::to_string(id) + R"(, "stack": )" + std::to_string(stack) + "}";
}

// The count goes first and the items follow without separators. An empty list gives a body of just
// the count 0, which is a valid result and differs from a body cut short.
nettest::Bytes result(const std::vector<std::string>& items) {
    nettest::Body b;
    b.i32(static_cast<int>(items.size()));
    for (const auto& i : items) writeItem(b, i);
    return b.bytes();
}

// One place of a rotating shop's list. It has no position field: the place in the vector is the
// position that the buy request and its reply use later.
struct Slot {
    std::string item;
    bool buyed = false;
    int price = 0;
};

nettest::Bytes shopList(const std::vector<Slot>& slots, int leftTime, int type) {
    nettest::Body b;
    b.i32(static_cast<int>(slots.size()));
    for (const auto& s : slots) {
        writeItem(b, s.item);
        // Two numbers follow the sold flag and the tile shows the second. The -17 makes a mix-up
        // visible, since a reader that took the first for the price would show it.
        b.flag(s.buyed).i32(-17).i32(s.price);
    }
    // The time left is in seconds, so 3725 appears as 01:02:05. The type at the end decides which
    // screen gets the list; the hall's own shop is type 2.
    b.i32(0).i32(leftTime).i32(type);
    return b.bytes();
}

// Adds to the town a small item table, a player with 5000 gold, an empty bag and two recorders,
// one for message boxes and one for shared-data commands. The tests write bag and purse directly
// and play the server with push(), and draws() tells which requests the checks let through.
class ClawCardTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<Box> boxes;
    std::vector<std::string> charges;
    // Its address serves as the observer key for both box notifications; the value is not used.
    int boxKey = 0;

    // The order matters in several places. The item table is set before it is loaded, the factory
    // and the observers are in place before the town opens, and the bag is filled last because
    // setBag() needs the shared data proxy to exist.
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        // Two items are enough: 2001 is an ordinary item with quality 2, and 5051 is the draw
        // ticket that can stand in for gold.
        tables.set(
            "item.xml",
            testing_tables::row("i", {{"编号", "2001"}, {"道具类型", "2"}, {"道具名", "回气丹"}, {"品质", "2"}}) +
                testing_tables::row("i", {{"编号", "5051"}, {"道具类型", "2"}, {"道具名", "抽卡券"}}));
        utils::ConfigResManager::instance().preLoadItemXml(nullptr);
        runtime::ModuleCommandTable::setFactory("ClawCardCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<clawCard::ClawCardCommand>());
        });
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen})
            facade->registerObserver(std::string(name), &boxKey, [this](platform::Notification& n) {
                // The pointer form of any_cast gives null for a body of another type instead of
                // throwing, and the record pointer itself may be null, so both are checked before
                // the id is read.
                const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                boxes.push_back({n.name(), r && *r ? (*r)->value<int>("id", 0) : 0, r ? *r : nullptr});
            });
        // Keeps the type of each shared-data command. The draw checks look for "openChargeConfirm"
        // in it, the way a lack of gold leaves the hall.
        facade->registerObserver(std::string(utils::ModuleDefined::ShareDataCommand), &charges,
                                 [this](platform::Notification& n) { charges.push_back(n.type()); });
        pushNow(4352, towntest::player("秋原", 3, 5000, 56000, 40, 120, 20, "10", "100"));
        loop.advance(0);
        openTown();
        setBag(40, 0, 0);
    }
    void TearDown() override {
        // The observers go first because their callbacks hold this fixture, and closing the module
        // afterwards may still send notifications.
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen})
            facade->removeObserver(std::string(name), &boxKey);
        facade->removeObserver(std::string(utils::ModuleDefined::ShareDataCommand), &charges);
        if (Module::GetMediator("ClawCardModule")) Module::CloseModule("ClawCardModule");
        // The proxy with its shop countdown stays registered when the hall closes, so each test
        // has to remove it by name.
        Module::RemoveProxy(clawCard::ClawCardProxy::NAME);
        runtime::ModuleCommandTable::setFactory("ClawCardCommand", {});
        com::LoadCache::releaseCache("ClawCardModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<shareDataModule::ShareDataProxy> share() {
        return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    }
    // A bag of `size` places holding `used` items, `tickets` of them draw tickets (one each).
    void setBag(int size, int used, int tickets) {
        auto s = share();
        ASSERT_TRUE(s);
        s->bagSize = size;
        s->bagMap = std::make_shared<std::map<std::int32_t, std::shared_ptr<GameLogic::Item>>>();
        // Places are filled from 0 up, tickets first, so (40, 9, 9) is nine tickets and 31 free
        // places. The caller keeps used within size and tickets within used; nothing here checks
        // it.
        for (int i = 0; i < used; ++i)
            (*s->bagMap)[i] = GameLogic::ItemFactory::CreateItemById(i < tickets ? 5051 : 2001, 1);
    }
    // Writes the two amounts into the player's data without a push from the server, so the draw
    // checks see them while no update is announced to the screen.
    void setPurse(int gold, int friendPt) {
        auto p = utils::CommonUtils::GetPlayer();
        ASSERT_TRUE(p && p->baseInfo);
        p->baseInfo->gold = gold;
        p->baseInfo->friendPt = friendPt;
    }
    std::shared_ptr<ClawCardMediator> mediator() {
        return std::dynamic_pointer_cast<ClawCardMediator>(Module::GetMediator("ClawCardModule"));
    }
    // Drops the earlier requests first, so that sent() afterwards holds what the opening itself
    // asked for. Like the chat's opening it needs the turns of the loop and LOAD_UI_DELAY. The
    // result is null when the module did not open. It also reopens a closed hall.
    std::shared_ptr<ClawCardView> open() {
        frames(server);
        received.clear();
        Module::OpenModule("ClawCardModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        // One turn is not counted on to be enough, since a reply may open a panel whose own work
        // is queued behind it.
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Takes the frames away as it returns them, so two calls in a row give separate sets.
    // bodiesOf() leaves them in place, and its counts add up until the next sent().
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // The draw types of the 5069 requests sent since the last call.
    std::vector<int> draws() {
        std::vector<int> out;
        for (const auto& f : sent()) {
            // Frames of other commands are lost here, because sent() has already cleared them. A
            // test that wants such a request as well has to look for it before calling draws().
            if (f.cmd != 5069) continue;
            platform::ByteArray b(f.body);
            b.setEndian(platform::Endian::Little);
            out.push_back(b.readInt());
        }
        return out;
    }
    void shot(const std::string& name) {
        // Thirty frames let the movements on the screen settle before the picture. They also move
        // the clock, so countdowns run on during a shot and exact times are compared before it.
        for (int i = 0; i < 30; ++i) loop.advance(kFrame);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_SCREENSHOT_DIR) / (name + ".png"));
    }
    template <class T>
    static void click(T& target) {
        // The click is dispatched on the target itself, without a position on the stage. Nothing
        // lying over a button, such as a guide mask, can catch it.
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        target.dispatchEvent(e);
    }
    platform::DisplayObjectContainer* hall(const std::shared_ptr<ClawCardView>& v) { return v->ui().get(); }
    // Field names repeat, as takeTxt stands both in the tips and on the hall itself. The name of
    // the tip's clip says which one is meant.
    static std::string tipText(platform::DisplayObjectContainer* parent, const char* tip, const char* field) {
        return art::textOf(art::clip(parent, tip).get(), field);
    }
};

TEST_F(ClawCardTest, OpensAsksForThePricesAndShowsTheTipsOf5080) {
    auto v = open();
    ASSERT_TRUE(v);
    const auto ids = sent();
    EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](const auto& f) { return f.cmd == 5068 && f.body.empty(); }))
        << "5068 with no body";
    // Two free friend draws put the friend tip on its free frame, while five seconds left on the
    // gold draw keep that tip on the price frame with a countdown. The last number, 3, fills the
    // count of leftTimesMc.
    push(5080, info(2, 5, 200, 280, 2680, 3));
    auto* h = hall(v);
    EXPECT_EQ(art::frameOf(h, "friendMoney"), CardDrawPanel::FRAME_FREE);
    EXPECT_EQ(tipText(h, "friendMoney", "takeTxt"), art::freeDraws(2));
    EXPECT_EQ(art::frameOf(h, "goldMoney"), CardDrawPanel::FRAME_PRICE);
    EXPECT_EQ(tipText(h, "goldMoney", "takeTxt"), art::price(280));
    EXPECT_EQ(tipText(h, "goldMoney", "cdTxt"), art::countdown(5));
    EXPECT_NE(art::countdown(5).find("00:00:05"), std::string::npos);
    EXPECT_EQ(art::textOf(h, "takeTxt"), art::price(2680));
    EXPECT_EQ(art::frameOf(h, "leftTimesMc"), 1);
    EXPECT_EQ(art::textOf(art::clip(h, "leftTimesMc").get(), "numTf"), "3");
    EXPECT_EQ(art::textOf(h, "goldTf"), "5000");
    shot("clawcard_hall");

    // Five steps of the local countdown: the gold tip turns free and the gold button asks for a free draw.
    loop.advance(5000);
    EXPECT_EQ(art::frameOf(h, "goldMoney"), CardDrawPanel::FRAME_FREE);
    EXPECT_EQ(tipText(h, "goldMoney", "cdTxt"), "");
    // The click sends no type of its own choosing by the test: the button picks the free gold draw
    // because its tip has turned free, without a new 5080 from the server.
    click(*v->drawPanel()->goldDrawBtn());
    EXPECT_EQ(draws(), std::vector<int>{clawCard::DrawCardType::DRAWCARD_FREE_GOLD});
}

TEST_F(ClawCardTest, TheCountdownWritesTheFixedGoldPriceAndTheTicketsAtItsSteps) {
    auto v = open();
    ASSERT_TRUE(v);
    // The prices differ on purpose from the usual 200, 280 and 2680, so that the text shows
    // whether it came from the server or from the countdown's own step.
    push(5080, info(0, 10, 150, 300, 2500));
    auto* h = hall(v);
    EXPECT_EQ(tipText(h, "friendMoney", "takeTxt"), art::price(150));
    EXPECT_EQ(tipText(h, "goldMoney", "takeTxt"), art::price(300)) << "the server's price until the next step";
    loop.advance(1000);
    EXPECT_EQ(tipText(h, "goldMoney", "takeTxt"), art::price(280)) << "the step writes the fixed 280";
    EXPECT_EQ(art::frameOf(art::clip(h, "goldMoney").get(), "typeMc"), CardDrawPanel::ICON_GOLD);
    // A ticket gained shows at the next step; the ten-draw price only at the next 5080.
    setBag(40, 10, 10);
    // The step counts the tickets in the bag again. Ten tickets make a single gold draw cost one
    // ticket, but the ten-draw still shows 2500, since the step does not write that text.
    loop.advance(1000);
    EXPECT_EQ(tipText(h, "goldMoney", "takeTxt"), art::price(1));
    EXPECT_EQ(art::frameOf(art::clip(h, "goldMoney").get(), "typeMc"), CardDrawPanel::ICON_TICKET);
    EXPECT_EQ(art::textOf(h, "takeTxt"), art::price(2500));
    // The reply repeats the old prices, yet the ten-draw now shows 10 tickets. Both the text and
    // the icon come from the bag and not from the 2500 in the body.
    push(5080, info(0, 10, 150, 300, 2500));
    EXPECT_EQ(art::textOf(h, "takeTxt"), art::price(10));
    EXPECT_EQ(art::frameOf(h, "typeMc"), CardDrawPanel::ICON_TICKET);
    EXPECT_EQ(art::frameOf(h, "leftTimesMc"), 2) << "no count: the clip's second frame";
}

TEST_F(ClawCardTest, DrawChecksRunInOrderBeforeTheRequest) {
    // One draw with its bag and purse. The types are 0 free friend draw, 1 free gold draw, 2
    // friendship points, 3 gold and 4 ten at once.
    struct Case {
        const char* what;
        int type, bagSize, used, tickets, gold, friendPt;
        int sent;  // the draw type sent, -1 none
        int box;   // the confirm box or warning raised, 0 none (3000 through the shared data)
        bool charge;
    };
    // The rows stand on both sides of each limit: 199 and 200 points, 2679 and 2680 gold, 9 and 10
    // tickets. Nine tickets do not lower the price of a ten-draw. The ten-draw with one free place
    // has no gold either and still gets 2101, so the room in the bag is checked before the
    // currency.
    const std::vector<Case> cases = {
        {"199 friendship points", 2, 40, 0, 0, 5000, 199, -1, 3700, false},
        {"200 friendship points", 2, 40, 0, 0, 0, 200, 2, 0, false},
        {"100 gold and one ticket", 3, 40, 1, 1, 100, 0, 3, 0, false},
        {"100 gold and no ticket", 3, 40, 0, 0, 100, 0, -1, 3000, true},
        {"one gold short of 2680, 9 tickets", 4, 40, 9, 9, 2679, 0, -1, 3000, true},
        {"2680 gold", 4, 40, 0, 0, 2680, 0, 4, 0, false},
        {"10 tickets", 4, 40, 10, 10, 0, 0, 4, 0, false},
        {"one free place, a ten-draw", 4, 40, 39, 0, 0, 0, -1, 2101, false},
        {"a full bag, a free gold draw", 1, 40, 40, 0, 5000, 500, -1, 2100, false},
        {"a full bag, a free friend draw", 0, 40, 40, 0, 5000, 500, -1, 2100, false},
        {"free draws check no currency", 0, 40, 0, 0, 0, 0, 0, 0, false},
    };
    auto v = open();
    ASSERT_TRUE(v);
    for (const Case& c : cases) {
        // One hall serves the whole table, so bag, purse, requests and recorders are set anew for
        // each row; otherwise a box or request of the row before would count again.
        setBag(c.bagSize, c.used, c.tickets);
        setPurse(c.gold, c.friendPt);
        sent();
        boxes.clear();
        charges.clear();
        // The request notification is sent directly, because a button picks its type from the tips
        // and could not produce each combination of the table.
        Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, c.type);
        loop.advance(0);
        EXPECT_EQ(draws(), c.sent < 0 ? std::vector<int>{} : std::vector<int>{c.sent}) << c.what;
        EXPECT_EQ(boxes.empty() ? 0 : boxes.back().id, c.box) << c.what;
        // A lack of gold has to ask for the charge window exactly once. The other refusals raise a
        // box but do not lead there.
        EXPECT_EQ(std::count(charges.begin(), charges.end(), "openChargeConfirm"), c.charge ? 1 : 0) << c.what;
        if (c.sent >= 0) {
            EXPECT_EQ(mediator()->lastDrawType(), c.sent) << c.what;
        }
    }
}

TEST_F(ClawCardTest, OneItemShowsTheSinglePanelAndAnyOtherCountTheTenPanel) {
    auto v = open();
    ASSERT_TRUE(v);
    // Enough for the gold draw and the ten-draw below. The test server takes nothing from the
    // purse, so the amounts stay as they are.
    setPurse(5000, 500);
    push(5080, info(1, 3));
    // A friend-point draw of one fighter card.
    Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, 0);
    push(5070, result({fighterCard(3001, 101, 4)}));
    auto* single = v->singlePanel();
    ASSERT_TRUE(single && single->mc());
    EXPECT_TRUE(single->root()->parent()) << "on the hall";
    EXPECT_EQ(single->mc()->currentFrame(), 2) << "the fighter layout";
    EXPECT_EQ(art::frameOf(single->mc().get(), "CardTypeMc"), 4);
    EXPECT_TRUE(art::clip(single->mc().get(), "friendMoney")->visible());
    EXPECT_FALSE(art::clip(single->mc().get(), "goldMoney")->visible());
    push(5080, info(1, 3));
    // The again button follows the tip at the moment of asking: with one free friend draw it gives
    // type 0, and after a 5080 with none it gives 2, paid with points.
    EXPECT_EQ(single->againType(), 0) << "the friend tip shows its free frame";
    push(5080, info(0, 3));
    EXPECT_EQ(single->againType(), 2);
    shot("clawcard_single");
    // Hiding takes the panel off the hall but keeps the object, which the next result fills again.
    single->hide();
    EXPECT_FALSE(single->root()->parent());

    // A gold draw with the countdown at 3 s: three steps later the again button draws free.
    Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, 3);
    push(5070, result({expCard(70002)}));
    EXPECT_EQ(v->singlePanel(), single) << "the panel is reused";
    EXPECT_EQ(single->mc()->currentFrame(), 1) << "the exp layout";
    EXPECT_EQ(art::frameOf(single->mc().get(), "CardTypeMc"), 3) << "class A";
    // The panel still held the fighter card of the first result. Each field has to be set again
    // for an experience card, or the badge of the old card would stay.
    EXPECT_EQ(art::frameOf(single->mc().get(), "sugongfang"), 4) << "the exp badge, not the last fighter's type";
    EXPECT_TRUE(art::clip(single->mc().get(), "goldMoney")->visible());
    push(5080, info(0, 3));
    EXPECT_EQ(single->againType(), 3);
    // Three steps of the local countdown bring the gold draw from 3 s to 0. The tip turns free and
    // the again button changes from type 3 to type 1, though no new 5080 came.
    loop.advance(3000);
    EXPECT_EQ(art::frameOf(single->mc().get(), "goldMoney"), CardDrawPanel::FRAME_FREE);
    EXPECT_EQ(art::textOf(art::clip(single->mc().get(), "goldMoney").get(), "cdTxt"), "");
    EXPECT_EQ(single->againType(), 1);

    // Ten items: the ten-draw panel.
    EXPECT_FALSE(v->multiplePanel());
    std::vector<std::string> ten = {expCard(70002)};
    // Entry 4 is the one fighter among the materials, with five stars. The test taps its slot by
    // the name item4 below, so index and name have to agree.
    for (int i = 1; i < 10; ++i) ten.push_back(i == 4 ? fighterCard(3002, 102, 5) : material(2001, 1));
    Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, 4);
    push(5070, result(ten));
    auto* multiple = v->multiplePanel();
    ASSERT_TRUE(multiple && multiple->mc());
    EXPECT_TRUE(multiple->mc()->parent());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(multiple->slot(i)->visible()) << i;
    // The first entry is shown large without a tap. It is an experience card, so the large card
    // starts on frame 1 and moves to frame 2 when the fighter is tapped.
    EXPECT_EQ(multiple->shown()->ItemID(), 70002) << "entry 0 shows large";
    EXPECT_EQ(art::frameOf(multiple->mc().get(), "cardType"), 3);
    EXPECT_EQ(art::frameOf(multiple->mc().get(), "gongsufang"), 4);
    EXPECT_EQ(art::frameOf(multiple->mc().get(), "cardMc"), 1);
    EXPECT_EQ(art::textOf(multiple->mc().get(), "takeTxt"), art::price(2680)) << "no 10 tickets";
    // Tapping the fighter card's slot shows that fighter large.
    multiple->tapSlot("item4");
    EXPECT_EQ(multiple->shown()->ItemID(), 3002);
    EXPECT_EQ(art::frameOf(multiple->mc().get(), "cardMc"), 2);
    EXPECT_EQ(art::frameOf(multiple->mc().get(), "cardType"), 5);
    auto sel = multiple->mc()->getChildByName("selMc");
    // The selection mark takes the position of the tapped slot, so it shows which entry is the
    // large one.
    EXPECT_DOUBLE_EQ(sel->x(), multiple->slot(4)->x());
    shot("clawcard_ten");
}

TEST_F(ClawCardTest, AResultOfOtherThanTenShowsWhatCameAndAnEmptyOneNothing) {
    auto v = open();
    ASSERT_TRUE(v);
    setBag(40, 12, 12);
    // An empty result makes neither panel. Both are created on first use, so the null pointers
    // also prove that no earlier step built them.
    push(5070, result({}));
    EXPECT_FALSE(v->singlePanel());
    EXPECT_FALSE(v->multiplePanel());
    // No draw was requested before this push. The number of items alone picks the panel: one gives
    // the single panel, three already give the ten-draw panel with seven slots hidden.
    push(5070, result({material(2001, 1), material(2001, 2), fighterCard(3001, 101, 2)}));
    auto* multiple = v->multiplePanel();
    ASSERT_TRUE(multiple);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(multiple->slot(i)->visible(), i < 3) << i;
    // Twelve tickets still show the price 10, which is the cost of a ten-draw and not the number
    // in the bag.
    EXPECT_EQ(art::textOf(multiple->mc().get(), "takeTxt"), art::price(10)) << "12 tickets";
    EXPECT_EQ(art::frameOf(multiple->mc().get(), "typeMc"), CardDrawPanel::ICON_TICKET);
    multiple->tapSlot("item7");
    EXPECT_EQ(multiple->shown()->ItemID(), 2001) << "an empty slot changes nothing";
    std::vector<std::string> twelve(12, material(2001, 1));
    push(5070, result(twelve));
    // Twelve items meet ten slots. The first ten are shown, and the two beyond them must not reach
    // for a slot that does not exist.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(multiple->slot(i)->visible()) << i;
}

TEST_F(ClawCardTest, TheHallsShopShowsItsListBuysByPositionAndAsksOncePerShowing) {
    auto v = open();
    ASSERT_TRUE(v);
    auto p = utils::CommonUtils::GetPlayer();
    p->baseInfo->soul = 640;
    // 5055 with type 2 from the shop button.
    auto m = mediator();
    // The list is pushed without a request, and type 2 makes the hall show its shop. The three
    // slots cover a stack, a single item and one already sold; 3725 s is 1 h, 2 min and 5 s.
    push(5054,
         shopList({{material(2001, 5), false, 120}, {material(2001, 1), false, 80}, {material(2001, 1), true, 60}},
                  3725, 2));
    auto* shop = m->shopPanel();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->showing());
    EXPECT_EQ(art::textOf(shop->ui().get(), "timeTf"), "01:02:05");
    EXPECT_EQ(art::textOf(shop->ui().get(), "soulTf"), "640");
    EXPECT_EQ(art::textOf(shop->tile(0).ui().get(), "nameTf"), "回气丹 x5");
    EXPECT_EQ(art::textOf(shop->tile(1).ui().get(), "nameTf"), "回气丹");
    EXPECT_EQ(art::textOf(shop->tile(0).ui().get(), "priceTf"), "120");
    EXPECT_EQ(shop->tile(1).vo().pos, 1);
    EXPECT_TRUE(shop->tile(2).ui()->getChildByName("soldOut_mc")->visible());
    EXPECT_FALSE(shop->tile(2).buyBtn()->enabled());
    EXPECT_FALSE(shop->tile(3).ui()->visible()) << "a short list leaves the other tiles";
    loop.advance(2000);
    EXPECT_EQ(art::textOf(shop->ui().get(), "timeTf"), "01:02:03") << "the proxy's countdown";
    shot("clawcard_shop");

    // Clears the requests so far. From here to the end of the test nothing clears them, which is
    // why the count of 5058 grows to 2 further down.
    sent();
    click(*shop->tile(1).buyBtn());
    const auto buys = bodiesOf(server, 5056);
    ASSERT_EQ(buys.size(), 1u);
    platform::ByteArray b = buys[0];
    // The request names the shop type and then the position in the list, 1 for the second tile. It
    // does not name the item, and two tiles here do sell the same one.
    EXPECT_EQ(b.readInt(), 2);
    EXPECT_EQ(b.readInt(), 1);
    // The reply also has type and position. The position fits the tile, but the type is 4, so the
    // tile must stay on sale until the reply for type 2 comes.
    push(5057, nettest::Body().i32(4).i32(1).bytes());
    EXPECT_TRUE(shop->tile(1).buyBtn()->enabled()) << "another shop's reply";
    push(5057, nettest::Body().i32(2).i32(1).bytes());
    EXPECT_FALSE(shop->tile(1).buyBtn()->enabled());
    EXPECT_TRUE(shop->tile(1).ui()->getChildByName("soldOut_mc")->visible());
    push(5057, nettest::Body().i32(2).i32(9).bytes());  // out of range: no tile

    // Refresh: box 3800 on the first tap of a showing only.
    boxes.clear();
    click(*shop->refreshBtn());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].id, 3800);
    EXPECT_TRUE(bodiesOf(server, 5058).empty()) << "nothing before OK";
    // No box is on the screen, the observer just recorded the request for one. The test plays the
    // OK by calling the callback from the record with the box's id.
    auto ok = boxes[0].body->value<std::function<void(int)>>("okCall", nullptr);
    ASSERT_TRUE(ok);
    ok(3800);
    auto refresh = bodiesOf(server, 5058);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].readInt(), 2);
    EXPECT_TRUE(refresh[0].readBoolean());
    // A new list while the shop is showing does not renew the confirmation, so the next tap on
    // refresh sends its request directly.
    push(5054, shopList({{material(2001, 2), false, 10}}, 60, 2));
    click(*shop->refreshBtn());
    EXPECT_EQ(boxes.size(), 1u) << "asked once in this showing";
    EXPECT_EQ(bodiesOf(server, 5058).size(), 2u);
    // Closed and shown again: the confirmation is due again.
    shop->remove();
    push(5054, shopList({{material(2001, 2), false, 10}}, 60, 2));
    EXPECT_TRUE(shop->showing());
    // The box count rises to 2 again instead of a third request going out: taking the shop off the
    // screen has reset the confirmation, although the same shop object is shown again.
    click(*shop->refreshBtn());
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ClawCardTest, RotatingShopListsGoToTheScreenOfTheirType) {
    std::vector<std::string> heard;
    for (auto name :
         {"PROTOCOL_RandomShopRes", "PROTOCOL_SupplyDepotRes", "PROTOCOL_GuildShopRes", "PROTOCOL_teamraidShopRes"})
        facade->registerObserver(name, &heard, [&heard](platform::Notification& n) { heard.push_back(n.name()); });
    // The hall is not open here, so the lists are handed on without it. Types 3, 7 and 5 each
    // raise one notification, in the order pushed, and type 4 raises none of the four observed.
    for (int type : {3, 7, 5, 4}) push(5054, shopList({{material(2001, 1), false, 1}}, 1, type));
    EXPECT_EQ(heard, (std::vector<std::string>{"PROTOCOL_SupplyDepotRes", "PROTOCOL_teamraidShopRes",
                                               "PROTOCOL_GuildShopRes"}));
    for (auto name :
         {"PROTOCOL_RandomShopRes", "PROTOCOL_SupplyDepotRes", "PROTOCOL_GuildShopRes", "PROTOCOL_teamraidShopRes"})
        facade->removeObserver(name, &heard);
}

TEST_F(ClawCardTest, TheProxyAndItsShopCountdownOutliveTheHall) {
    auto v = open();
    ASSERT_TRUE(v);
    // 100 s are left when the hall closes. Closing takes no time on the test clock, so 3 s later
    // the timer holds 100000 - 3000 = 97000 ms.
    push(5054, shopList({{material(2001, 1), false, 1}}, 100, 2));
    Module::CloseModule("ClawCardModule");
    loop.advance(0);
    EXPECT_FALSE(mediator());
    auto proxy =
        std::dynamic_pointer_cast<clawCard::ClawCardProxy>(Module::RetrieveProxy(clawCard::ClawCardProxy::NAME));
    ASSERT_TRUE(proxy && proxy->timer());
    loop.advance(3000);
    EXPECT_EQ(proxy->timer()->getCD(clawCard::ClawCardProxy::CC_REFRESH_SHOP), 97000);
    // A list while the hall is closed shows nothing; the reopened hall keeps the first proxy.
    push(5054, shopList({{material(2001, 1), false, 1}}, 100, 2));
    v = open();
    ASSERT_TRUE(v);
    // The same pointer means that reopening did not register a new proxy, which would have lost
    // the running countdown.
    EXPECT_EQ(Module::RetrieveProxy(clawCard::ClawCardProxy::NAME), proxy);
    EXPECT_FALSE(mediator()->shopPanel());
}

TEST_F(ClawCardTest, TheHallDimsTheScreenOpaquelyOnTheIpadBuildOnly) {
    auto v = open();
    ASSERT_TRUE(v);
    // The value is checked on a normal build first. The build type is changed after this hall is
    // closed, so the second check is made on a newly built view.
    EXPECT_DOUBLE_EQ(v->dimAlpha(), 0.5);
    Module::CloseModule("ClawCardModule");
    loop.advance(0);
    client::Const::CUR_VERSION_TYPE = ClawCardView::IPAD_BUILD;
    v = open();
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->dimAlpha(), 1);
}

TEST(ClawCardMessages, TheResultReadsItsItemsAndRefusesAShortBody) {
    // The messages are read without a town: a manual clock and a loop made current for this scope
    // are enough.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    nettest::Body b;
    b.i32(2);
    writeItem(b, expCard(70001));
    writeItem(b, material(2001, 3));
    platform::ByteArray body(b.bytes());
    body.setEndian(platform::Endian::Little);
    clawCard::ReturnClawCardResSrvPtl msg(body);
    ASSERT_EQ(msg.items.size(), 2u);
    EXPECT_EQ(msg.items[0]->ItemID(), 70001);
    EXPECT_EQ(msg.items[1]->Stack(), 3);
    // Three ways to be too short: no count at all, a count of 5 followed by two bytes, and four
    // bytes of 255, which read as the signed count -1. Each has to end in RangeError and not in an
    // empty list.
    for (const nettest::Bytes& bad :
         {nettest::Bytes{}, nettest::Bytes{5, 0, 0, 0, 2, 0}, nettest::Bytes{255, 255, 255, 255}}) {
        platform::ByteArray s(bad);
        s.setEndian(platform::Endian::Little);
        EXPECT_THROW(clawCard::ReturnClawCardResSrvPtl{s}, platform::RangeError);
    }
    clawCard::ReqBeginClawCardCntPtl begin(4);
    ASSERT_TRUE(begin.data());
    EXPECT_EQ(begin.data()->length(), 4u);
    // A request without fields has no data object at all, which matches the empty 5068 body seen
    // when the hall opens.
    clawCard::ReqClawCardInfoCntPtl ask;
    EXPECT_FALSE(ask.data());
}

}  // namespace

namespace {

// The hall's feature guide run by the feature guides' mediator over the run's
// guide runner: each step masks all but its control, the dialogue's tap takes
// the single result away, the close button under a mask ends the step and
// opens the bag.
class ClawCardGuideTest : public ClawCardTest {
protected:
    std::shared_ptr<guide::GuideManager> runner;
    // The tutorial's port over the runner, whose mask the feature guides take away.
    std::unique_ptr<NoviceGuid::TutorialSteps> tutorial;
    std::shared_ptr<FunctionControler::FunctionControlerProxy> guides;
    std::vector<std::string> opened;

    void SetUp() override {
        // The base opens the town first. The hall stays closed, so the guide's parts can be put in
        // place before the first opening looks for them.
        ClawCardTest::SetUp();
        runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
        loop.services().provide(runner);
        tutorial = std::make_unique<NoviceGuid::TutorialSteps>(runner);
        // The town fixture's own tutorial port is withdrawn before the new one takes its place.
        // TearDown makes the same exchange the other way round.
        platform::Ports::current().withdraw<client::TutorialPort>(*guide);
        platform::Ports::current().provide<client::TutorialPort>(*tutorial);
        // Replaces the factory set by ClawCardTest, so that the command is made with the services
        // in which the runner was provided above.
        runtime::ModuleCommandTable::setFactory("ClawCardCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<clawCard::ClawCardCommand>(loop.services()));
        });
        FunctionControler::GuideScripts scripts;
        auto vo = std::make_shared<FunctionControler::FunctionGuidVO>();
        // Four steps: the friend draw button, a dialogue, the gold draw button and the close
        // button. Their index from 0 is what systemGuideMap records, so 2 stands for the gold step
        // and 3 for the close.
        vo->steps = {guidetest::row("名忍堂", "友情点抽卡按钮", 1, "点这里", 10),
                     guidetest::row("名忍堂", "剧情", 0, "不错的伙伴", 20),
                     guidetest::row("名忍堂", "金币抽卡按钮", 1, "", 30),
                     guidetest::row("名忍堂", "关闭按钮", 1, "", 40)};
        scripts["名忍堂"] = vo;
        guides = std::make_shared<FunctionControler::FunctionControlerProxy>(scripts);
        Module::RegisterProxy(guides);
        Module::RegisterMediator(std::make_shared<FunctionControler::FunctionControlerMediator>(nullptr));
        facade->registerObserver(std::string(Module::Module_OpenModule), &opened,
                                 [this](platform::Notification& n) { opened.push_back(n.type()); });
    }
    void TearDown() override {
        facade->removeObserver(std::string(Module::Module_OpenModule), &opened);
        // The hall is closed while the guide's mediator and proxy are still registered, because
        // its closing takes the guide mask away. The base's TearDown then finds no open module and
        // skips that step.
        if (Module::GetMediator("ClawCardModule")) Module::CloseModule("ClawCardModule");
        Module::RemoveMediator(FunctionControler::FunctionControlerMediator::NAME);
        Module::RemoveProxy(FunctionControler::FunctionControlerProxy::NAME);
        platform::Ports::current().withdraw<client::TutorialPort>(*tutorial);
        guide->provide();
        loop.services().withdraw<guide::GuideManager>();
        ClawCardTest::TearDown();
    }
    // The guide mask is over the hall's parent and its pointer frame round the target.
    bool maskedAllBut(const std::shared_ptr<ClawCardView>& v, const platform::DisplayObject* target) {
        auto mask = runner->mask();
        // The mask has to be a sibling of the hall, under the same parent, to cover it. A mask
        // that hangs elsewhere counts as none.
        if (!runner->hasScreenMask() || !mask || !target || mask->parent() != v->parent()) return false;
        const auto* effect = runner->frameEffect();
        const auto frame = effect ? effect->frame() : nullptr;
        if (!frame || !frame->parent()) return false;
        // The target's bounds are asked for in the coordinates of the frame's parent, which makes
        // them comparable with the frame's own x and y. The centre alone has to lie inside, so the
        // frame may have a margin round the button.
        const auto t = target->getBounds(frame->parent());
        const double cx = t.x + t.width / 2, cy = t.y + t.height / 2;
        return cx >= frame->x() && cx <= frame->x() + frame->width() && cy >= frame->y() &&
               cy <= frame->y() + frame->height();
    }
    static void next() { Module::SendNotification(FunctionControler::FunctionControlerMediator::SYSTEM_GUIDE_NEXT); }
};

TEST_F(ClawCardGuideTest, TheStepsMaskTheirButtonsTheDialogueTakesTheResultAwayAndTheCloseOpensTheBag) {
    auto v = open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->drawPanel());
    EXPECT_TRUE(maskedAllBut(v, v->drawPanel()->friendDrawBtn()->skin.get())) << "the first step: the friend button";

    // A one-card result, then the dialogue step over it.
    Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, 0);
    push(5070, result({fighterCard(1101, 11010, 3)}));
    ASSERT_TRUE(v->singlePanel());
    ASSERT_TRUE(v->singlePanel()->root()->parent());
    // The draw was requested by notification and not by a click on the button, so the first step
    // is finished by hand here.
    next();
    auto& drama = runner->drama();
    ASSERT_TRUE(drama.showing()) << "the dialogue step shows the guide's dialogue";
    EXPECT_TRUE(runner->hasScreenMask());
    EXPECT_TRUE(v->singlePanel()->root()->parent()) << "the result stays until the dialogue is tapped";
    // This one tap has three effects, checked below: the dialogue closes, the single result leaves
    // the hall and the guide goes on to the gold button, without another next().
    click(*drama.mc());
    loop.advance(0);
    EXPECT_FALSE(drama.showing());
    EXPECT_FALSE(v->singlePanel()->root()->parent()) << "the tap takes the single result off the screen";
    EXPECT_TRUE(maskedAllBut(v, v->drawPanel()->goldDrawBtn()->skin.get())) << "the tap advances to the gold button";

    // The gold button itself finishes its step; the close button's step follows.
    setPurse(5000, 500);
    // The purse covers the price, and the click itself ends the step. The mask moves on to the
    // close button before a result has come.
    click(*v->drawPanel()->goldDrawBtn());
    loop.advance(0);
    EXPECT_TRUE(maskedAllBut(v, v->closeBtn().get()));
    EXPECT_EQ(guides->systemGuideMap.at(21), 2) << "the gold step is recorded";

    // The recorder also holds the request that opened the hall, so it is emptied to leave what the
    // close button asks for.
    opened.clear();
    v->onCloseViewHandler();
    for (int i = 0; i < 3; ++i) loop.advance(0);
    EXPECT_FALSE(Module::GetMediator("ClawCardModule")) << "the hall closes";
    // Counted for exactly one, since the handler and the end of the guide's last step could each
    // ask for the bag.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), std::string(utils::ModuleDefined::RoleBagModule)), 1);
    EXPECT_EQ(guides->systemGuideMap.at(21), 3) << "the close finishes the last step";
    EXPECT_FALSE(runner->hasScreenMask());
}

TEST_F(ClawCardGuideTest, WithoutAGuideMaskTheCloseButtonOnlyCloses) {
    // Set before the hall opens, because the guide is started by the opening. With 3 recorded no
    // step is left, and the same close handler that opens the bag under a mask asks for no module
    // here.
    guides->systemGuideMap[21] = 3;  // the guide is done
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_FALSE(runner->hasScreenMask());
    opened.clear();
    v->onCloseViewHandler();
    for (int i = 0; i < 3; ++i) loop.advance(0);
    EXPECT_FALSE(Module::GetMediator("ClawCardModule"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ClawCardGuideTest, AFullBagKeepsTheGuideAwayAndAClosedHallLeavesNoMask) {
    // All 40 places are taken. This is the state in which the draw checks would refuse even a free
    // draw, so the guide's first step could not be carried out.
    setBag(40, 40, 0);
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_FALSE(runner->hasScreenMask()) << "the hall's guide runs only with a free bag place";
    Module::CloseModule("ClawCardModule");
    setBag(40, 0, 0);
    v = open();
    ASSERT_TRUE(v);
    EXPECT_TRUE(runner->hasScreenMask()) << "a reopened hall registers again";
    // The guide is still at its first step when the module is closed from outside, without the
    // close handler. The mask has to go with the hall, or it would stay over the town.
    Module::CloseModule("ClawCardModule");
    for (int i = 0; i < 3; ++i) loop.advance(0);
    EXPECT_FALSE(runner->hasScreenMask()) << "a hall closed by other means takes its mask away";
}

}  // namespace
