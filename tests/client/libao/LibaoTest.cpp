// The gift-pack window opened against a loopback game server, over the
// shared store's sign-in (4933), online (4727) and level-prize (5193) states:
// the tabs and their refusals, the badges, the calendar's days, scroll and
// touches, the online and level rows with their claims, and the VIP packs.
// Screenshots: <build>/screenshots/libao_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/libao/LiBaoCommand.h"
#include "client/libao/LiBaoMediator.h"
#include "client/libao/LiBaoView.h"
#include "client/libao/view/LiBaoLevelItem.h"
#include "client/libao/view/LiBaoLevelPrizePanel.h"
#include "client/libao/view/LiBaoLoginItem.h"
#include "client/libao/view/LiBaoLoginView.h"
#include "client/libao/view/LibaoOnlinePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using libao::LiBaoLevelItem;
using libao::LiBaoView;
using testing_tables::row;
using utils::Module;

// A reward list of items (ids) and currencies (negative ids with an amount of 10).
void award(nettest::Body& b, const std::vector<int>& ids) {
    // The count goes first, then the entries. A currency is its id and amount; an item is its id,
    // the serialized record and one more int32. For {7101, -2} that is 2, 7101, record, 2, -2, 10.
    b.i32(static_cast<int>(ids.size()));
    for (int id : ids) {
        b.i32(id);
        if (id < 0) {
            b.i32(10);
            continue;
        }
        // The record is built in a little-endian buffer of its own and then appended whole, right
        // after the id.
        platform::ByteArray item;
        item.setEndian(platform::Endian::Little);
        recordbuilder::writeItem(
            item, platform::Json::parse(R"({"kind": "material", "id": )" + std::to_string(id) + R"(, "stack": 1})"));
        b.b.writeBytes(item);
        b.i32(2);
    }
}

// Writes the month, the make-up count, the number of days and a (day, state) pair for each, with
// days counted from 1, then a closing false flag. In these tests state 2 is a claimed day, 1 a
// claimable one and 0 a day still to come.
nettest::Bytes signIn(int month, int coverNum, const std::vector<int>& states) {
    nettest::Body b;
    b.i32(month).i32(coverNum).i32(static_cast<int>(states.size()));
    for (std::size_t i = 0; i < states.size(); ++i) b.i32(static_cast<int>(i) + 1).i32(states[i]);
    b.flag(false);
    return b.bytes();
}

// One online prize. needTime is in seconds. canget switches the claim on by itself, whatever
// needTime says: the tests send 600 s with canget true after 50 s online and expect an enabled
// button.
struct Online {
    int id, needTime;
    bool canget;
    std::vector<int> award;
};

// Writes the seconds already online, the prize count, then for each prize its id, name, needed
// time, flag and reward list. The client counts on from these seconds without another push.
nettest::Bytes online(int seconds, const std::vector<Online>& prizes) {
    nettest::Body b;
    b.i32(seconds).i32(static_cast<int>(prizes.size()));
    for (const auto& p : prizes) {
        b.i32(p.id).str("在线礼包").i32(p.needTime).flag(p.canget);
        award(b, p.award);
    }
    return b.bytes();
}

struct Level {
    int level;
    bool canget;
    std::vector<int> award;
};

// Like the online list but with no clock and no name. The level doubles as the key that the claim
// sends back.
nettest::Bytes levels(const std::vector<Level>& prizes) {
    nettest::Body b;
    b.i32(static_cast<int>(prizes.size()));
    for (const auto& p : prizes) {
        b.i32(p.level).flag(p.canget);
        award(b, p.award);
    }
    return b.bytes();
}

// The sign-in row of month 7: day i (from 1) gives item 7101, 7102 or the card 3001 in turn, count i x 100;
// day 2 is a compose prize "7101|3" and day 4 doubles for VIP 3. `days` prizes.
std::string signInRow(int month, int days) {
    std::string out = "<签到><月份>" + std::to_string(month) + "</月份>";
    for (int i = 1; i <= days; ++i) {
        // The index wraps every four days, so day 6 and day 10 are compose prizes too. Day 10
        // takes index 9 % 4 = 1, which is "7101|3", with count 1000.
        const char* ids[] = {"7101", "7101|3", "3001", "7102"};
        const std::string n = std::to_string(i);
        out += "<奖励" + n + ">" + ids[(i - 1) % 4] + "</奖励" + n + "><数量" + n + ">" + std::to_string(i * 100) +
               "</数量" + n + "><VIP等级" + n + ">" + (i == 4 ? "3" : "") + "</VIP等级" + n + ">";
    }
    return out + "</签到>";
}

class LibaoTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // A warning as it was asked for: the notice id, 0 when the message had no record, and its
    // parameters already turned into text.
    struct Box {
        int id;
        std::vector<std::string> params;
    };
    std::vector<Box> warnings;
    std::vector<com::RecordPtr> tips;
    // The value is never read; its address identifies this observer when it is registered and
    // removed. The address of tips does the same for the other observer.
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        // The notice table is the real one from the source tree, unlike the item and sign-in
        // tables, which are written here.
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        tables.set("item.xml",
                   row("i", {{"编号", "7101"}, {"道具类型", "2"}, {"道具名", "洗练石"}}) +
                       row("i", {{"编号", "7102"}, {"道具类型", "2"}, {"道具名", "拆卸石"}}) +
                       row("i", {{"编号", "7103"}, {"道具类型", "2"}, {"道具名", "打孔钻"}}) +
                       row("i", {{"编号", "3001"}, {"道具类型", "16"}, {"道具名", "秋原卡"}, {"等级", "5"}}));
        tables.set("qiandao.xml", signInRow(7, 31) + signInRow(8, 20));
        // Has to follow the item.xml rows above, since the rewards pushed by the tests are looked
        // up among them.
        utils::ConfigResManager::instance().preLoadItemXml(nullptr);
        // VIP 1 has one prize and VIP 2 has two, which gives the VIP tab two rows of different
        // width. The document is held statically, so TearDown takes it out again.
        shareDataModule::VipState::useDocument(platform::XmlDocument::parse(
            "<root><vipitem><vipLevel>1</vipLevel><prize1>7101</prize1><number1>1</number1></vipitem>"
            "<vipitem><vipLevel>2</vipLevel><prize1>7102</prize1><number1>2</number1><prize2>7103</prize2>"
            "<number2>1</number2></vipitem></root>"));
        runtime::ModuleCommandTable::setFactory(
            "LiBaoCommand", [] { return std::unique_ptr<platform::Command>(std::make_unique<libao::LiBaoCommand>()); });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type instead of throwing, so an unexpected message
                                     // is recorded with id 0.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     Box box{r && *r ? (*r)->value<int>("id", 0) : 0, {}};
                                     if (r && *r)
                                         if (const auto* p = (*r)->get<GameLogic::mathext::BoxParams>("params"))
                                             for (const auto& a : *p)
                                                 box.params.push_back(GameLogic::mathext::paramText(a));
                                     warnings.push_back(box);
                                 });
        facade->registerObserver(std::string(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID), &tips,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     tips.push_back(r ? *r : nullptr);
                                 });
        pushNow(4352, towntest::player("秋原", 3, 500, 56000, 40, 120, 20, "10", "100"));
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // Both observers capture this, so they have to go before the fixture does; a later
        // notification would otherwise call into a destroyed test.
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key);
        facade->removeObserver(std::string(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID), &tips);
        // The module is closed while its command factory is still in place; the factory and the
        // cached art are dropped afterwards.
        if (Module::GetMediator("LiBaoModule")) Module::CloseModule("LiBaoModule");
        runtime::ModuleCommandTable::setFactory("LiBaoCommand", {});
        com::LoadCache::releaseCache("LiBaoModule");
        shareDataModule::VipState::useDocument(nullptr);
        TownFixture::TearDown();
    }
    std::shared_ptr<LiBaoView> open(com::RecordPtr body = nullptr) {
        // Takes in what the client had already sent and drops it, so the first sent() after
        // opening lists frames from the opening onwards.
        frames(server);
        received.clear();
        Module::OpenModule("LiBaoModule", std::move(body));
        for (int i = 0; i < 4; ++i) loop.advance(0);
        // The module manager waits this long before loading the art, so the loop clock has to pass
        // the delay before the panel is fetched. Opening therefore also moves any running clock
        // forward.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<libao::LiBaoMediator>(Module::GetMediator("LiBaoModule"));
        return m ? m->panel() : nullptr;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        // The extra turns let the work queued by the push finish before the test looks at the
        // window.
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // What the client sent since the last call, as (id, first int32 of the body or -1).
    std::vector<std::pair<int, int>> sent() {
        loop.advance(0);
        std::vector<std::pair<int, int>> out;
        for (const auto& f : frames(server)) {
            // A body shorter than four bytes leaves -1, so {4938, -1} below means a claim that
            // carries no day.
            int value = -1;
            // The bytes are copied as they stand, so the value is read in the byte order of the
            // host.
            if (f.body.size() >= 4) std::memcpy(&value, f.body.data(), 4);
            out.emplace_back(f.cmd, value);
        }
        received.clear();
        return out;
    }
    void selectTab(LiBaoView& v, int tab) {
        // The index is set on the tab list itself, and the window may refuse it and move it again.
        // Read currIndex() afterwards instead of assuming that the tab was taken.
        v.tabList()->setCurrIndex(tab);
        loop.advance(0);
    }
    // Badges are not numbered like tabs: badge 1 belongs to the level list and badge 2 to the
    // online list, while their tabs are 3 and 1. The text is read even when the badge is hidden.
    static bool badge(LiBaoView& v, int i, std::string* text = nullptr) {
        auto b = v.tabList()->container->getChild<platform::DisplayObjectContainer>("red_sp_" + std::to_string(i));
        if (text) *text = b->getChild<platform::TextField>("numTf")->text();
        return b->visible();
    }
    static void release(const std::shared_ptr<zek::TouchButton>& btn) {
        // Dispatched on the button directly, with no pointer and no hit test on the stage.
        platform::Event e(zek::TouchButton::RELEASE);
        btn->dispatchEvent(e);
    }
    void shot(const std::string& name) {
        // Runs 20 frames before drawing so that the picture is not taken mid-change. This moves
        // the loop clock, so checks that depend on time belong before the shot.
        for (int i = 0; i < 20; ++i) loop.advance(kFrame);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_SCREENSHOT_DIR) / (name + ".png"));
    }
};

TEST_F(LibaoTest, OpensOnTheCalendarWithItsBadgesWhateverTheOpenerAsks) {
    push(4933, signIn(7, 1, {2, 2, 2, 2, 1, 0, 0}));
    push(4727, online(30, {{1, 60, true, {-3}}, {2, 600, true, {-2}}, {3, 1200, true, {-2}}, {4, 3600, false, {-2}}}));
    auto v = open(com::makeRecord({{"ui", std::string("online")}}));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tabList()->currIndex(), 0);
    EXPECT_EQ(v->shown(), 0);
    EXPECT_TRUE(v->loginPanel()->visible());
    EXPECT_EQ(v->title()->currentFrame(), 1);
    std::string text;
    EXPECT_TRUE(badge(*v, 0, &text));
    // One day, day 5, is in state 1.
    EXPECT_EQ(text, "1");
    EXPECT_TRUE(badge(*v, 2, &text)) << "the online badge";
    // Three of the four prizes have canget set. Their needed times of 60, 600 and 1200 s do not
    // matter to the badge, although only 30 s have passed.
    EXPECT_EQ(text, "3");
    EXPECT_FALSE(badge(*v, 1, &text)) << "no level list: no level badge";
    // The line takes its month from the game clock and not from the pushed 7. The 4 is the number
    // of days in state 2.
    EXPECT_EQ(v->textTf()->text(),
              utils::CommonUtils::GetUiTipsText(245, GameLogic::GlobalTimeManager::Instance().month(), 4));
    shot("libao_calendar");

    // An online push while the calendar is shown leaves the online badge alone.
    push(4727, online(30, {{1, 60, false, {-3}}}));
    EXPECT_TRUE(badge(*v, 2, &text));
    EXPECT_EQ(text, "3");
}

TEST_F(LibaoTest, TheCalendarsDaysSlotsAndScroll) {
    struct Case {
        std::vector<int> states;
        double scroll;
    };
    // The calendar scrolls to the last day whose state is above 0. The positions fit rows of five
    // days, 130 points apart: day 13 is in the third row, 2 x 130 = 260, and day 31 in the
    // seventh, 6 x 130 = 780.
    const Case cases[] = {
        {std::vector<int>(31, 0), 0},  // no day above state 0
        {{2, 2, 2, 2, 1}, 0},          // day 5: the first row
        {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -260},  // day 13
        {std::vector<int>(31, 2), -780},                                                                     // day 31
    };
    auto v = open();
    ASSERT_TRUE(v);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states.size());
        push(4933, signIn(7, 0, c.states));
        EXPECT_DOUBLE_EQ(v->loginPanel()->scroll()->position(), c.scroll);
    }
    // 30 days hide slot 30; 28 days slots 28 to 30.
    for (int n : {30, 28}) {
        push(4933, signIn(7, 0, std::vector<int>(static_cast<std::size_t>(n), 0)));
        const auto& slots = v->loginPanel()->slots();
        // The 31 slots stay in place whatever the month's length; a shorter month just hides the
        // ones at the end.
        ASSERT_EQ(slots.size(), 31u);
        for (int i = 0; i < 31; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)]->ui()->visible(), i < n) << i;
    }
}

TEST_F(LibaoTest, ADaysLookAndTouches) {
    push(4933, signIn(7, 2, {2, 1, 0, 0, 0}));
    auto v = open();
    ASSERT_TRUE(v);
    const auto& slots = v->loginPanel()->slots();
    auto child = [&](int i, const char* name) {
        return slots[static_cast<std::size_t>(i)]->ui()->getChildByName(name);
    };
    // Day 1 claimed: the stamp, no touches.
    EXPECT_TRUE(child(0, "received_icon")->visible());
    EXPECT_FALSE(slots[0]->ui()->mouseEnabled());
    // Day 2 claimable, a compose prize "7101|3": the glow, "x3", its count 200.
    EXPECT_TRUE(child(1, "eff")->visible());
    EXPECT_FALSE(child(1, "received_icon")->visible());
    EXPECT_TRUE(child(1, "composeSp")->visible());
    EXPECT_EQ(slots[1]
                  ->ui()
                  ->getChild<platform::DisplayObjectContainer>("composeSp")
                  ->getChild<platform::TextField>("text")
                  ->text(),
              "x3");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(child(1, "num_list"))->currentFrame(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(child(1, "bg"))->currentFrame(), 2);
    // Day 4 doubles for VIP 3; day 3 does not.
    EXPECT_TRUE(child(3, "doubleMc")->visible());
    // The frame number is the VIP level from the day's row, here 3.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(child(3, "VIPmc"))->currentFrame(), 3);
    EXPECT_FALSE(child(2, "doubleMc")->visible());
    EXPECT_FALSE(child(2, "VIPmc")->visible());
    EXPECT_EQ(v->loginPanel()->coverNum(), 2);

    // Touches: the claimable day claims, a future item day warns, a future card day opens its tip.
    sent();
    platform::Event click(platform::MouseEvent::CLICK);
    slots[1]->dispatchEvent(click);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{4938, -1}}));
    platform::Event click4(platform::MouseEvent::CLICK);
    slots[3]->dispatchEvent(click4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].id, 900);
    // The parameters are the day number and the prize as name x count: day 4 gives item 7102 with
    // count 4 x 100 = 400.
    EXPECT_EQ(warnings[0].params, (std::vector<std::string>{"4", "拆卸石x400"}));
    platform::Event click3(platform::MouseEvent::CLICK);
    slots[2]->dispatchEvent(click3);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->value<int>("fromType", 0), 14);
    // Rules out a claim and nothing else; other frames may pass here.
    for (const auto& [cmd, value] : sent()) EXPECT_NE(cmd, 4938) << "a future day claims nothing";

    // On the screen: a tap on the claimable day claims; a touch that ends a drag of 50 points does nothing.
    tapOn(*slots[1]->ui());
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{4938, -1}}));
    const auto at = centre(*slots[1]->ui());
    stage->pointerDown(at.x, at.y);
    // Six moves of 10 points make 60, past the 50 that turn a touch into a drag. A frame runs
    // after each move so that the drag is followed step by step.
    for (int dy = 10; dy <= 60; dy += 10) {
        stage->pointerMove(at.x, at.y + dy);
        frames(1);
    }
    stage->pointerUp(at.x, at.y + 60);
    frames(3);
    for (const auto& [cmd, value] : sent()) EXPECT_NE(cmd, 4938) << "the touch ended a drag";
}

TEST_F(LibaoTest, ADaysCountKeepsEveryDigitAcrossFills) {
    // Day 10 counts 1000: four digits in five places, right-aligned.
    auto v = open();
    ASSERT_TRUE(v);
    const auto digits = [&] {
        // Looks the digits up afresh on every call, because a fill may change which children are
        // shown. Slot 9 is day 10.
        auto list = v->loginPanel()->slots()[9]->ui()->getChild<platform::DisplayObjectContainer>("num_list");
        std::vector<std::pair<double, int>> out;  // (x, frame) of each digit shown
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto d = std::dynamic_pointer_cast<platform::MovieClip>(list->getChildAt(i)); d && d->visible())
                out.emplace_back(d->x(), d->currentFrame());
        // Sorting by x gives the digits from left to right, whatever their order as children.
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto days = [](std::vector<int> states) {
        // Pads to ten days, since a shorter list would hide the day 10 being measured.
        states.resize(10, 0);
        return states;
    };
    push(4933, signIn(7, 0, days({1})));
    const auto first = digits();
    ASSERT_EQ(first.size(), 4u);
    // A digit sits one frame after its value: 1 is on frame 2 and 0 on frame 1.
    EXPECT_EQ(first[0].second, 2) << "1";
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(first[i].second, 1) << "0";
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GT(first[i].first, first[i - 1].first) << "each digit in its place";
    // Signing in, a second sign-in, a make-up: each fill shows the same four digits in the same places.
    for (const auto& states : {std::vector<int>{2, 1}, std::vector<int>{2, 2}, std::vector<int>{2, 2, 2}}) {
        push(4933, signIn(7, 0, days(states)));
        // Places are compared along with frames, so a digit that kept its value but moved would
        // fail too.
        EXPECT_EQ(digits(), first) << states.size();
    }
}

TEST_F(LibaoTest, AShortCalendarHidesTheDaysItsRowLacks) {
    // The states cover 25 days but the row for month 8 has 20, and the shorter of the two decides.
    // This list arrives before the window opens and the next one while it is open, so both ways of
    // filling are covered.
    push(4933, signIn(8, 0, std::vector<int>(25, 0)));
    auto v = open();
    ASSERT_TRUE(v);
    const auto& slots = v->loginPanel()->slots();
    for (int i = 0; i < 31; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)]->ui()->visible(), i < 20) << i;
    push(4933, signIn(12, 0, std::vector<int>(25, 0)));  // a month without a row
    for (int i = 0; i < 31; ++i) EXPECT_FALSE(slots[static_cast<std::size_t>(i)]->ui()->visible()) << i;
}

TEST_F(LibaoTest, TheOnlineTabItsRowsItsClockAndItsClaims) {
    // 90 s / 60 = 1.5 minutes, while a whole number of minutes is written without decimals.
    EXPECT_EQ(LiBaoLevelItem::onlineTitle(90), "在线1.5分钟可领取");
    EXPECT_EQ(LiBaoLevelItem::onlineTitle(600), "在线10分钟可领取");
    // 3725 s = 1 x 3600 + 2 x 60 + 5. The next check, 360000 s, shows that hours run on past 99
    // and do not wrap into days.
    EXPECT_NE(libao::LibaoOnlinePanel::onlineLine(3725).find("01:02:05"), std::string::npos);
    EXPECT_NE(libao::LibaoOnlinePanel::onlineLine(360000).find("100:00:00"), std::string::npos);
    EXPECT_NE(libao::LibaoOnlinePanel::onlineLine(5).find("#FFCC00"), std::string::npos);

    push(4933, signIn(7, 0, {1}));
    push(4727, online(50, {{7, 60, false, {7101, 7102, 7103, -2, -3}}, {8, 600, true, {-2}}}));
    auto v = open();
    ASSERT_TRUE(v);
    selectTab(*v, 1);
    ASSERT_EQ(v->shown(), 1);
    // Title frames do not follow the tab order: tabs 0, 1, 2 and 3 show frames 1, 3, 4 and 2.
    EXPECT_EQ(v->title()->currentFrame(), 3);
    EXPECT_TRUE(v->ctextCt()->visible());
    const auto rows = v->onlinePrizePanel()->listed();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->slotShown(2));
    EXPECT_FALSE(rows[0]->slotShown(3)) << "an online row shows three prizes";
    EXPECT_FALSE(rows[0]->_btn()->enabled());
    EXPECT_TRUE(rows[1]->_btn()->enabled());
    // Rows are stacked from 0 at one pitch each, so the second starts exactly one pitch down.
    EXPECT_EQ(rows[1]->_ui()->y(), rows[0]->pitch());
    sent();
    release(rows[0]->_btn());
    EXPECT_TRUE(sent().empty()) << "a prize not yet earned sends nothing";
    release(rows[1]->_btn());
    // The claim carries the prize's id, 8, and not its row number.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{4728, 8}}));

    // Ten seconds on, the first prize's 60 s have passed: its button comes on.
    loop.advance(10000);
    EXPECT_TRUE(rows[0]->_btn()->enabled());
    // The expected text is taken from the running counter and not fixed at one minute, because
    // opening the window has moved the clock as well.
    const auto shownTime =
        GameLogic::TimeUtils::countDown2(static_cast<double>(shareDataModule::ToCntLiBaoOnlineState::onlineSeconds()));
    EXPECT_NE(v->textTf()->text().find(shownTime), std::string::npos) << "the line counts up";
    shot("libao_online");
}

TEST_F(LibaoTest, AnEmptyOnlineListIsRefusedBackToTheTabShown) {
    push(4933, signIn(7, 0, {1}));
    push(4727, online(0, {}));
    // One level prize is needed for the second half of the test: with an empty list tab 3 would be
    // refused as well.
    push(5193, levels({{10, true, {-3}}}));
    auto v = open();
    ASSERT_TRUE(v);
    selectTab(*v, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].id, 3901);
    EXPECT_EQ(v->tabList()->currIndex(), 0);
    EXPECT_EQ(v->shown(), 0);
    // From the VIP tab the refusal jumps to tab 3, the level list.
    selectTab(*v, 2);
    selectTab(*v, 1);
    EXPECT_EQ(v->tabList()->currIndex(), 3);
    EXPECT_EQ(v->title()->currentFrame(), 2);
    ASSERT_EQ(v->levelPrizePanel()->listed().size(), 1u);
    EXPECT_EQ(v->levelPrizePanel()->listed()[0]->mode(), LiBaoLevelItem::LEVEL);
}

TEST_F(LibaoTest, TheLevelTabAsksForItsListThenShowsAndClaims) {
    push(4933, signIn(7, 0, {1}));
    auto v = open();
    ASSERT_TRUE(v);
    sent();
    selectTab(*v, 3);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{5191, -1}})) << "no list yet: it asks";
    EXPECT_TRUE(utils::LoadingBar::visible());
    push(5193,
         levels({{10, true, {7101, 7102, 7103, 7101, 7102, 7103, 7101, 7102}}, {20, false, {-3}}, {30, false, {-2}}}));
    EXPECT_FALSE(utils::LoadingBar::visible());
    auto rows = v->levelPrizePanel()->listed();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->title(), "10级可领取");
    EXPECT_TRUE(rows[0]->slotShown(5));
    // Equal ids stand together: 7101 three times, then 7102 three times, which fills slots 0 to 5.
    // In the order sent, slot 5 would hold 7103.
    EXPECT_EQ(rows[0]->slotItem(5)->ItemID(), 7102) << "the first six of eight, the first entry's id first";
    const auto count = [](LiBaoLevelItem& r, int i) {
        return r._ui()
            ->getChild<platform::DisplayObjectContainer>("icon_" + std::to_string(i))
            ->getChildByName("numSp");
    };
    EXPECT_TRUE(count(*rows[0], 0)->visible()) << "a level prize shows its count";
    EXPECT_FALSE(rows[1]->_btn()->enabled());
    std::string text;
    EXPECT_TRUE(badge(*v, 1, &text));
    EXPECT_EQ(text, "1");
    release(rows[0]->_btn());
    // The claim carries the level, 10, and not the row number.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{5194, 10}}));
    shot("libao_level");

    // Tab 2: the VIP packs over the same rows, no claim button, a go button to the shop's VIP page.
    selectTab(*v, 2);
    EXPECT_EQ(v->title()->currentFrame(), 4);
    EXPECT_FALSE(v->ctextCt()->visible());
    // The list is fetched again after every tab change, because the panel reuses its rows and may
    // list a different set.
    rows = v->levelPrizePanel()->listed();
    ASSERT_EQ(rows.size(), 3u) << "the VIP table has levels 1 and 2; row 3 keeps the level list's";
    EXPECT_EQ(rows[0]->title(), "VIP1");
    EXPECT_EQ(rows[1]->mode(), LiBaoLevelItem::VIP);
    // VIP 2 has prize1 and prize2, so slots 0 and 1 are filled and slot 2 is not.
    EXPECT_TRUE(rows[1]->slotShown(1));
    EXPECT_FALSE(rows[1]->slotShown(2));
    EXPECT_FALSE(count(*rows[1], 0)->visible()) << "a VIP row shows no count";
    EXPECT_FALSE(rows[0]->_btn()->visible());
    EXPECT_TRUE(rows[0]->goButton()->visible());
    opens.clear();
    platform::MouseEvent go{std::string(platform::MouseEvent::CLICK)};
    rows[0]->goButton()->dispatchEvent(go);
    loop.advance(0);
    // Counts the shop among the modules opened, so other openings would not fail this check.
    EXPECT_EQ(std::count(opens.begin(), opens.end(), "MallModule"), 1);
    shot("libao_vip");

    // Back on tab 3 every level row shows again; a list of 0 takes every row out.
    selectTab(*v, 3);
    rows = v->levelPrizePanel()->listed();
    ASSERT_EQ(rows.size(), 3u);
    for (auto* r : rows) EXPECT_EQ(r->mode(), LiBaoLevelItem::LEVEL);
    push(5193, levels({}));
    EXPECT_TRUE(v->levelPrizePanel()->listed().empty());

    // Now a received empty list refuses tab 3 back to the calendar.
    selectTab(*v, 0);
    warnings.clear();
    // A list received empty is not the same as no list yet: earlier this tab sent 5191 and waited,
    // now it warns and goes back without waiting.
    selectTab(*v, 3);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].id, 3900);
    EXPECT_EQ(v->tabList()->currIndex(), 0);
}

TEST_F(LibaoTest, APrizeSlotOpensItsTipAndTheMakeUpSignIn) {
    push(4933, signIn(7, 0, {1}));
    push(5193, levels({{10, true, {7102}}}));
    auto v = open();
    ASSERT_TRUE(v);
    selectTab(*v, 3);
    auto rows = v->levelPrizePanel()->listed();
    ASSERT_EQ(rows.size(), 1u);
    platform::MouseEvent tap{std::string(platform::MouseEvent::CLICK)};
    // The click goes to the slot and not to the claim button. Item 7102 opens its tip here,
    // whereas on a future calendar day the same item gives a warning.
    rows[0]->_ui()->getChildByName("icon_0")->dispatchEvent(tap);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->value<int>("fromType", 0), 14);
    // Called directly on the panel. The sign-in pushed above carries a make-up count of 0, which
    // leads to the refusal.
    v->loginPanel()->coverSign();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].id, 901) << "no make-up sign-in left";
}

}  // namespace
