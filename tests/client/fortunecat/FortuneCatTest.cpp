// The fortune cat against a loopback game server, opened from the town's
// fortune-cat button: its messages, the coins' flight and the crit text on
// the frames, the prices and attempts it shows, which touch opens which
// confirmation box (once per kind of spending), the fixed gold limits of the
// recharge prompt, the crit coins and texts of a gain, the crit marker by
// VIP record, the guide steps and twenty openings that give back what they
// made.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "client/NetManager/NetManagerMediator.h"
#include "client/fortunecat/FortuneCatCommand.h"
#include "client/fortunecat/FortuneCatMediator.h"
#include "client/fortunecat/FortuneCatProxy.h"
#include "client/fortunecat/FortuneCatView.h"
#include "client/fortunecat/net/FortuneCatMessages.h"
#include "client/fortunecat/view/CoinDisplayObject.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/loop/Services.h"
#include "platform/render/StageRenderer.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using fortunecat::FortuneCatView;
using utils::Module;

// Makes its own copy of the bytes and sets the byte order that the test bodies are written in;
// without it the integers could be read back to front.
platform::ByteArray bytesOf(const nettest::Bytes& raw) {
    platform::ByteArray b{std::vector<std::uint8_t>(raw)};
    b.setEndian(platform::Endian::Little);
    return b;
}

// Seven integers in the order of FortuneCatInfoVO. The first three are fixed because the tests
// vary only the gold price, the gain, the attempts left and the price of ten gains.
nettest::Bytes state(int goldReq, int gains, int left, int quick) {
    return nettest::Body().i32(3).i32(40).i32(100).i32(goldReq).i32(gains).i32(left).i32(quick).bytes();
}

// A gain reply holds the crit, the added experience and the added money. Only the crit changes
// what the tests look for, so the other two stay at 2 and 1500.
nettest::Bytes gain(int crit) { return nettest::Body().i32(crit).i32(2).i32(1500).bytes(); }

// ------------------------------------------------------------------ messages

TEST(FortuneCatMessages, ReadTheirFieldsAndLeaveThemWhenTheBodyIsShort) {
    fortunecat::FortuneCatInfoRespProtocol info;
    info.setData(std::make_shared<platform::ByteArray>(bytesOf(state(20, 1500, 12, 180))));
    info.getData();
    EXPECT_EQ(info.info, (fortunecat::FortuneCatInfoVO{3, 40, 100, 20, 1500, 12, 180}));
    // Read again from the first byte: a second receiver reads the same.
    info.getData();
    EXPECT_EQ(info.info.leftcnt, 12);
    // Three integers are 12 of the 28 bytes a state needs. The first fields could be read before
    // the error comes, so the unchanged 12 shows that values are not taken over one by one while
    // reading.
    info.setData(std::make_shared<platform::ByteArray>(bytesOf(nettest::Body().i32(9).i32(9).i32(9).bytes())));
    EXPECT_THROW(info.getData(), platform::RangeError);
    EXPECT_EQ(info.info.leftcnt, 12) << "a short body changes nothing";

    fortunecat::FortuneCatGainRespProtocol g;
    g.setData(std::make_shared<platform::ByteArray>(bytesOf(gain(5))));
    g.getData();
    EXPECT_EQ(g.critType, 5);
    EXPECT_EQ(g.addExp, 2);
    EXPECT_EQ(g.addmoney, 1500);
    // The crit of 10 is complete in this body and only the money is missing. The message must
    // still say 5, or a broken reply would leave a mix of two gains.
    g.setData(std::make_shared<platform::ByteArray>(bytesOf(nettest::Body().i32(10).i32(1).bytes())));
    EXPECT_THROW(g.getData(), platform::RangeError);
    EXPECT_EQ(g.critType, 5);

    // These are the two kinds of gain request: 0 asks for one gain and 1 for ten.
    for (int type : {0, 1}) {
        fortunecat::FortuneCatGainReqProtocol request;
        request.setData(type);
        ASSERT_TRUE(request.clientData);
        EXPECT_EQ(request.clientData->bytes(), nettest::Body().i32(type).bytes());
    }
    fortunecat::FortuneCatInfoReqProtocol ask;
    // The state request has no fields, but it still gets a body object, of length 0, which is why
    // its length can be read here.
    ask.setData({});
    EXPECT_EQ(ask.clientData->length(), 0u);
}

// ------------------------------------------------------------------ coins and crit texts

TEST(FortuneCatCoins, AreThrownFallBounceOnceTurnAtTheSidesAndLeaveBelow) {
    const platform::Rectangle bounds{0, 0, 1136, 640};
    // sin(0.5 pi) x 40 - 20 = 20 across, 0.5 x 20 = 10 up.
    fortunecat::CoinDisplayObject coin(nullptr, {568, 320}, 0.5, 0.5, 0);
    ASSERT_TRUE(coin.step(bounds));
    // The speeds change before the coin moves. Across, 20 becomes 19.9; the fall goes from 0 to
    // 0.5 and the rise from 10 to 9.5. The new speeds then move it, so y = 320 + 0.5 - 9.5 = 311.
    EXPECT_DOUBLE_EQ(coin.vx(), 19.9);
    EXPECT_DOUBLE_EQ(coin.down(), 0.5);
    EXPECT_DOUBLE_EQ(coin.up(), 9.5);
    EXPECT_DOUBLE_EQ(coin.x(), 568 + 19.9);
    EXPECT_DOUBLE_EQ(coin.y(), 320 + 0.5 - 9.5);
    EXPECT_DOUBLE_EQ(coin.display()->x(), coin.x()) << "the picture follows";
    // r1 0 throws left at 20; it turns back at the left edge.
    fortunecat::CoinDisplayObject left(nullptr, {5, 320}, 0, 0, 0);
    // The first step carries the coin from 5 to beyond the edge, since it moves by almost 20. The
    // turn comes with the following step, so a coin may be outside the side for one frame.
    left.step(bounds);
    EXPECT_LT(left.x(), 0);
    left.step(bounds);
    EXPECT_GT(left.vx(), 0) << "turned at the side";
    // Every coin bounces once and then leaves below the bottom.
    int frames = 0;
    bool bounced = false;
    // step() returns false once the coin has left, which ends the loop. The limit of 2000 keeps a
    // coin that never leaves from hanging the test, and the check on the frames afterwards tells
    // the two endings apart.
    while (coin.step(bounds) && frames < 2000) {
        ++frames;
        if (coin.bounced() && !bounced) {
            bounced = true;
            EXPECT_DOUBLE_EQ(coin.down(), 0.5) << "after the bounce the fall starts again";
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_LT(frames, 2000) << "the coin left";
    EXPECT_GT(coin.y(), bounds.height);
}

TEST(FortuneCatCoins, ACritTextRisesFadesAndRemovesItself) {
    auto holder = std::make_shared<platform::Sprite>();
    auto clip = std::make_shared<platform::Sprite>();
    // The clip needs a parent, because the text ends by taking its clip out of the container that
    // holds it.
    holder->addChild(clip);
    fortunecat::ForturnCatPopupText text(clip);
    ASSERT_TRUE(text.step());
    EXPECT_DOUBLE_EQ(clip->y(), -0.4);
    EXPECT_NEAR(clip->alpha(), 0.999, 1e-9);
    // Counting starts at 1 because the step checked above was already the first frame. Each step
    // takes 0.001 from the alpha, so 1 / 0.001 gives about 1000 frames; the tolerance of one
    // allows for rounding.
    int frames = 1;
    while (text.step()) ++frames;
    EXPECT_NEAR(frames, 1000, 1);
    EXPECT_EQ(holder->numChildren(), 0);
}

// ------------------------------------------------------------------ the screen

class FortuneCatTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // The ids of the boxes and warnings asked for, in order. The observers below write them down,
    // so a test can see what a touch opened and answer it by itself.
    std::vector<int> boxes, warnings;
    // The callbacks of the latest box, by box id. Calling ok[1800](1800) stands for pressing OK in
    // that box; a later box with the same id replaces the stored callback.
    std::map<int, std::function<void(int)>> ok;
    std::map<int, std::function<void()>> cancel;
    std::vector<com::RecordPtr> charges;
    std::vector<std::string> guides;
    // Only the address is used. It identifies this fixture as the observer, so registering and
    // removing must both pass &key.
    int key = 0;
    // The bag place the next ticket stack gets. It only grows, so slot - 1 is the stack added
    // last, also after earlier stacks were dropped.
    int slot = 0;

    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        // vip.xml: type 22 is the fortune cat's crit flag, 0 at VIP 0 and 1 at VIP 1.
        shareDataModule::VipState::useDocument(platform::XmlDocument::parse(
            "<root><vipfunction><类型>22</类型><数值类型>0</数值类型><特权名字>c</特权名字><前端排序>1</前端排序>"
            "<Vip0>0</Vip0><Vip1>1</Vip1></vipfunction></root>"));
        // The command needs the current services. They are looked up when the command is created,
        // not here, so they have to exist by the time the module is first opened.
        runtime::ModuleCommandTable::setFactory("FortuneCatCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<fortunecat::FortuneCatCommand>(*platform::Services::currentOrNull()));
        });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type instead of throwing, so such a notification is
                                     // simply passed over.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     boxes.push_back(id);
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                     if (auto* f = (*r)->get<std::function<void()>>("cancelCall")) cancel[id] = *f;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::ShareDataCommand), &key,
                                 [this](platform::Notification& n) {
                                     // Several kinds of request share this notification name, and
                                     // its type tells them apart. Only the recharge prompt is of
                                     // interest here.
                                     if (n.type() != shareDataModule::ShareDataProxy::OPEN_CHARGE_CONFIRM) return;
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     // A prompt without a record is still stored, as null, so that
                                     // the size of the list remains the number of prompts.
                                     charges.push_back(r ? *r : nullptr);
                                 });
        for (const char* name : {"FunctionControlerMediator_register", "FunctionControlerMediator_nextSysGuide"})
            facade->registerObserver(name, &key, [this, name](platform::Notification&) { guides.push_back(name); });
        // 200 gold is above both limits of the recharge prompt, 4 and 128, so tests that do not
        // set their own role never meet it by accident. The role and the bag are sent before the
        // town opens.
        role(0, 200);
        // An empty bag of 40 places.
        pushNow(4401, nettest::Body().i32(40).i32(0).flag(false).i32(0).bytes());
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // The observers capture this fixture, so they have to be gone before it is destroyed; a
        // later notification would otherwise call into a dead object.
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen,
                          utils::ModuleDefined::ShareDataCommand})
            facade->removeObserver(std::string(name), &key);
        facade->removeObserver("FunctionControlerMediator_register", &key);
        facade->removeObserver("FunctionControlerMediator_nextSysGuide", &key);
        if (Module::GetMediator("FortuneCatModule")) Module::CloseModule("FortuneCatModule");
        // Closing the module leaves the proxy registered together with its last state. Removing it
        // gives the next test a fresh start.
        Module::RemoveProxy(fortunecat::FortuneCatProxy::NAME);
        runtime::ModuleCommandTable::setFactory("FortuneCatCommand", {});
        com::LoadCache::releaseCache("FortuneCatModule");
        shareDataModule::VipState::useDocument(nullptr);
        TownFixture::TearDown();
    }
    void role(int vip, int gold) {
        pushNow(4352, towntest::player("金铃", vip, gold, 5000, 40, 120, 30, "10", "100"));
        loop.advance(0);
    }
    // Puts `n` fortune-cat tickets into the bag (one stack, a new place).
    void tickets(int n) {
        // The item record follows a leading integer of 0. Each call takes a new place, so two
        // calls make two stacks rather than one larger stack.
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(0);
        recordbuilder::writeItem(
            b, platform::JsonValue{{"kind", 2}, {"pos", slot++}, {"id", 5052}, {"stack", n}, {"maxStack", 999}});
        pushNow(4403, b.bytes());
        loop.advance(0);
    }
    // Takes the stack at `pos` out of the bag.
    void dropStack(int pos) {
        pushNow(4405, nettest::Body().i32(0).i32(pos).bytes());
        loop.advance(0);
    }
    // Opens the fortune cat from the town's button, as a player does.
    std::shared_ptr<FortuneCatView> open() {
        // Frames sent before the click are thrown away, so what sent() returns afterwards belongs
        // to this opening.
        frames(server);
        received.clear();
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "FortuneCat");
        // The loading runs over several turns of the loop, and the screen is built only after the
        // manager's delay. Checking earlier would find no mediator and return null.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    std::shared_ptr<FortuneCatView> screen() {
        auto m = std::dynamic_pointer_cast<fortunecat::FortuneCatMediator>(Module::GetMediator("FortuneCatModule"));
        return m ? m->screen() : nullptr;
    }
    // Opens the screen and answers its request, so the buttons can be used. The final sent() drops
    // the opening's own frames. The result can be null, and callers must check it: a fatal
    // assertion cannot be used in a function that returns a value.
    std::shared_ptr<FortuneCatView> opened(int left, int goldReq = 20, int quick = 180) {
        auto v = open();
        EXPECT_TRUE(v) << "the fortune cat opened from the town";
        if (!v) return v;
        push(4434, state(goldReq, 1500, left, quick));
        sent();
        return v;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::vector<nettest::OutFrame> sent() {
        // The turn of the loop comes first so that frames still waiting go out. Clearing what was
        // received then keeps the next call from reporting them again.
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // The gain requests sent since the last look, by type.
    std::vector<int> gains() {
        // Looking also uses up the frames: a second call returns only what was sent after the
        // first, and frames of other commands are lost with it.
        std::vector<int> types;
        for (const auto& f : sent())
            if (f.cmd == 4436) types.push_back(bytesOf(f.body).readInt());
        return types;
    }
    void tapButton(const std::shared_ptr<zek::TouchButton>& b) {
        // A failed assertion leaves only this helper, not the calling test, so the test goes on
        // without the tap.
        ASSERT_TRUE(b && b->skin);
        tapOn(*b->skin);
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

TEST_F(FortuneCatTest, OpensFromTheTownAsksForItsStateAndShowsIt) {
    tickets(3);
    auto v = open();
    ASSERT_TRUE(v);
    const auto asked = sent();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& f) { return f.cmd == 4433; }));
    EXPECT_TRUE(utils::LoadingBar::visible()) << "the spinner waits for the state";
    EXPECT_EQ(guides, std::vector<std::string>{"FunctionControlerMediator_register"});
    push(4434, state(20, 1500, 12, 180));
    EXPECT_FALSE(utils::LoadingBar::visible());
    // The values come from state(20, 1500, 12, 180): the price of one gain, what it brings and the
    // attempts left. The closing bracket is part of the attempts text.
    EXPECT_EQ(v->textOf("tf1"), "x20");
    EXPECT_EQ(v->textOf("tf2"), "x1500");
    EXPECT_EQ(v->textOf("timeTf"), "12)");
    EXPECT_EQ(v->textOf("fortuneTf"), "3");
    EXPECT_TRUE(v->buttonsEnabled());
    auto proxy = std::dynamic_pointer_cast<fortunecat::FortuneCatProxy>(
        Module::RetrieveProxy(fortunecat::FortuneCatProxy::NAME));
    ASSERT_TRUE(proxy && proxy->catInfo);
    EXPECT_EQ(proxy->catInfo->leftcnt, 12);
    screenshot("fortunecat.png");
}

TEST_F(FortuneCatTest, ALogoutForgetsTheLastRolesState) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4434, state(20, 1500, 12, 180));
    Module::CloseModule("FortuneCatModule");
    loop.advance(0);
    auto proxy = std::dynamic_pointer_cast<fortunecat::FortuneCatProxy>(
        Module::RetrieveProxy(fortunecat::FortuneCatProxy::NAME));
    ASSERT_TRUE(proxy && proxy->catInfo) << "kept while the role plays";
    // No turn of the loop follows, so the state has to be cleared while the notification is being
    // sent.
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    EXPECT_FALSE(proxy->catInfo) << "a new role sees none of the last role's state";
}

TEST_F(FortuneCatTest, EachTouchOpensTheBoxOfItsKindOfSpendingOrWarnsOfTooFewAttempts) {
    // A 0 in warning or box means that none is expected. Each case names at most one of them,
    // because a touch either warns or asks.
    struct Case {
        const char* what;
        int left, tickets;
        bool ten;
        int warning, box;
    };
    // The attempts are checked before the tickets. Ten gains need ten attempts, so 5 left gives
    // warning 1900. With 12 left, ten tickets pay for all ten gains (2401), but nine are not
    // enough and the whole purchase goes to gold (2405).
    const Case cases[] = {
        {"five left: no ten-gain", 5, 0, true, 1900, 0},
        {"five left: a one gain goes on with gold", 5, 0, false, 0, 1800},
        {"none left", 0, 0, false, 1900, 0},
        {"ten tickets: the ticket ten-gain", 12, 10, true, 0, 2401},
        {"nine tickets: the gold ten-gain", 12, 9, true, 0, 2405},
        {"a ticket: the ticket one gain", 12, 1, false, 0, 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tickets) tickets(c.tickets);
        auto v = opened(c.left);
        ASSERT_TRUE(v);
        boxes.clear();
        warnings.clear();
        tapButton(c.ten ? v->quickGainBtn() : v->gainBtn());
        EXPECT_EQ(warnings, c.warning ? std::vector<int>{c.warning} : std::vector<int>{});
        EXPECT_EQ(boxes, c.box ? std::vector<int>{c.box} : std::vector<int>{});
        EXPECT_TRUE(gains().empty()) << "nothing is sent before the confirmation";
        // Each case needs a new opening, which gets its own state and asks again for each kind of
        // spending.
        Module::CloseModule("FortuneCatModule");
        loop.advance(0);
        // Empty the bag's tickets for the next case.
        if (c.tickets) dropStack(slot - 1);
    }
}

TEST_F(FortuneCatTest, AKindOfSpendingIsConfirmedOnceUntilTheNextStateAndOthersStillAsk) {
    tickets(4);
    auto v = opened(12);
    ASSERT_TRUE(v);
    tapButton(v->gainBtn());
    ASSERT_EQ(boxes, std::vector<int>{2400});
    // Pressing OK is what sends the request. The buttons then stay disabled until the 4435 reply,
    // so a second touch cannot ask for another gain in between.
    ok[2400](2400);
    EXPECT_EQ(gains(), std::vector<int>{0});
    EXPECT_FALSE(v->buttonsEnabled()) << "disabled until a reply";
    push(4435, gain(0));
    EXPECT_TRUE(v->buttonsEnabled());
    // Before the next state the ticket gain still asks.
    boxes.clear();
    // The confirmation is not yet remembered, although the gain succeeded. It counts only from the
    // next 4434 state, so a touch before that opens the box again.
    tapButton(v->gainBtn());
    EXPECT_EQ(boxes, std::vector<int>{2400});
    cancel[2400]();
    EXPECT_TRUE(v->buttonsEnabled()) << "the cancel gives the buttons back while attempts remain";
    push(4434, state(20, 1500, 11, 180));
    // The state settles only the kind that was confirmed. One gain by ticket no longer asks, while
    // one gain by gold is a separate spending and keeps its first question.
    EXPECT_FALSE(v->firstOf(FortuneCatView::TICKET_ONE));
    EXPECT_TRUE(v->firstOf(FortuneCatView::GOLD_ONE));
    boxes.clear();
    tapButton(v->gainBtn());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(gains(), std::vector<int>{0}) << "sent at once";
    push(4435, gain(0));
    // Without tickets the gold gain still has its box.
    dropStack(0);
    tapButton(v->gainBtn());
    EXPECT_EQ(boxes, std::vector<int>{1800});
    // A new opening asks again for every kind.
    Module::CloseModule("FortuneCatModule");
    loop.advance(0);
    // The first stack was dropped, so these two tickets are needed to reach the ticket box again.
    // Box 2400 then shows that the earlier confirmation was forgotten with the old screen.
    tickets(2);
    v = opened(10);
    boxes.clear();
    tapButton(v->gainBtn());
    EXPECT_EQ(boxes, std::vector<int>{2400});
}

TEST_F(FortuneCatTest, TooLittleGoldByTheFixedLimitsOpensTheRechargePromptInsteadOfARequest) {
    struct Case {
        int gold;
        bool ten;
        bool prompt;
    };
    // The limits are 4 and 128 whatever the prices the server sends (20 and 180 here).
    const Case cases[] = {{3, false, true}, {4, false, false}, {127, true, true}, {128, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold));
        role(0, c.gold);
        auto v = opened(12);
        ASSERT_TRUE(v);
        charges.clear();
        tapButton(c.ten ? v->quickGainBtn() : v->gainBtn());
        const int box = c.ten ? 2405 : 1800;
        // Looking up a missing id with ok[box] would insert an empty function, and calling that
        // throws. This check fails with a clear message first.
        ASSERT_TRUE(ok.count(box));
        ok[box](box);
        EXPECT_EQ(charges.size(), c.prompt ? 1u : 0u);
        EXPECT_EQ(gains(), c.prompt ? std::vector<int>{} : std::vector<int>{c.ten ? 1 : 0});
        if (c.prompt) {
            // The buttons are switched off by hand so that the prompt's cancel has something to
            // restore; otherwise the check would pass even if it did nothing.
            v->enableButtons(false);
            auto onCancel = charges.back()->value<std::function<void()>>("onCancel", nullptr);
            ASSERT_TRUE(onCancel);
            onCancel();
            EXPECT_TRUE(v->buttonsEnabled());
        }
        Module::CloseModule("FortuneCatModule");
        loop.advance(0);
        // A callback left from this case belongs to a closed screen and would let the next case
        // pass the check for its box without opening one.
        ok.clear();
    }
}

TEST_F(FortuneCatTest, AGainThrowsTheCoinsOfItsCritAndItsCritTextWhichLeaveOnTheFrames) {
    struct Case {
        int crit;
        std::size_t coins;
        const char* text;
    };
    // A gain without a crit still throws five coins, as many as a crit of 2, but shows no text.
    // The text is therefore what sets those two apart.
    const Case cases[] = {{2, 5, "mc_2crit"}, {5, 10, "mc_5crit"}, {10, 20, "mc_10crit"}, {0, 5, nullptr}};
    auto v = opened(12);
    ASSERT_TRUE(v);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crit);
        guides.clear();
        push(4435, gain(c.crit));
        // The exact count relies on the case before having ended with no coins left; they would
        // otherwise be added to this one.
        EXPECT_EQ(v->liveCoins(), c.coins);
        EXPECT_EQ(v->liveTexts(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_TRUE(v->getChildByName(c.text));
        }
        EXPECT_EQ(v->textOf("timeTf"), "12)") << "the attempts change with the next state only";
        EXPECT_EQ(guides, std::vector<std::string>{"FunctionControlerMediator_nextSysGuide"});
        if (c.crit == 10) screenshot("fortunecat_crit.png");
        // A text needs about 1000 frames to fade, so 1200 outlast it as well as the coins. Once
        // both are gone the view has to stop stepping, or it would go on working on every frame
        // for nothing.
        frames(1200);
        EXPECT_EQ(v->liveCoins(), 0u);
        EXPECT_EQ(v->liveTexts(), 0u);
        EXPECT_FALSE(v->stepping()) << "nothing left to step";
    }
}

TEST_F(FortuneCatTest, TheCritMarkerShowsForAVipRecordWithoutTheCritFlag) {
    for (auto [vip, shown] : {std::pair{0, true}, std::pair{1, false}}) {
        // The role is sent before the screen opens. VIP 0 has the flag at 0 and shows the marker;
        // VIP 1 has it at 1 and does not.
        role(vip, 200);
        auto v = opened(12);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->critMarkShown(), shown) << vip;
        Module::CloseModule("FortuneCatModule");
        loop.advance(0);
    }
}

TEST_F(FortuneCatTest, GuideStepsPointAtTheirControls) {
    auto v = opened(12);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->instanceName(), "招財貓");
    // The gain button, a story step and the close button. The step's name chooses the control, so
    // these strings must match the ones the view compares with.
    for (const char* step : {"招财一次按钮", "剧情", "关闭按钮"}) {
        guide::GuideStep s;
        s.subSeq = step;
        s.tips = "招财";
        v->guideProcess(s);
    }
    // The two buttons are pointed at with 0, and the story step in the middle gives -1. Only that
    // step opens a dialogue, which is why the text appears once although all three steps carry it.
    ASSERT_EQ(guide->pointers, (std::vector<int>{0, -1, 0}));
    EXPECT_EQ(guide->dialogues, std::vector<std::string>{"招财"});
    EXPECT_GT(guide->windows.at(0).width, 0);
}

TEST_F(FortuneCatTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = opened(12);
    ASSERT_TRUE(v);
    // One opening and closing comes before the counts are taken, so that anything created once and
    // kept is already included and only growth per opening is measured.
    tapOn(*v->closeBtn());
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    const auto tips = GameLogic::LayerManager::tipsLayer()->numChildren();
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        guides.clear();
        v = opened(12);
        ASSERT_TRUE(v);
        push(4435, gain(10));
        // Five frames are far too few for the coins and the crit text to end by themselves. The
        // screen is closed while they are in flight, so closing has to remove them.
        frames(5);
        // The close button: back to the town, whose button opens it again.
        tapOn(*v->closeBtn());
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
        EXPECT_EQ(guides.back(), "FunctionControlerMediator_nextSysGuide");
    }
    // Equal counts after twenty rounds mean that no round left a display object behind in either
    // layer; a single one per opening would show as 20 more.
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tips);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_TRUE(Module::RetrieveProxy(fortunecat::FortuneCatProxy::NAME)) << "the proxy outlives the screen";
}

}  // namespace
