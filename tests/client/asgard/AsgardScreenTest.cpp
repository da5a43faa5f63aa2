// The mountain cultivation's screen against a loopback game server, opened by
// the town's cultivation route: the report's beasts and the show rule, an own
// update in place, the float's bob, the clock's cultivation and big-bless
// countdowns, the beast choice's heads, the rub popup's rule, the big bless's
// price under a discount, and twenty openings that give back what they made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/asgard/AsgardCommand.h"
#include "client/asgard/AsgardFeature.h"
#include "client/asgard/AsgardMediator.h"
#include "client/asgard/AsgardProxy.h"
#include "client/asgard/AsgardView.h"
#include "client/asgard/view/AsgardBeastItem.h"
#include "client/asgard/view/AsgardPanels.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"

namespace {

using asgard::AsgardProxy;
using utils::Module;

// The values the tests vary for one beast; grower() fills in the rest. The tests build it with
// braces, so the field order matters: {4, "白石", "g-44", 2} is look 4, rubbed twice.
struct Grower {
    int appr;
    std::string name;
    std::string guid;
    int rubbed = 0;
};

// The parameters are not in wire order: rubs is written before cultivations, though it comes after
// it here. The second name is left empty.
void head(nettest::Body& b, bool cultivating, int cultivations = 3, int rubs = 2, int nextRub = 0,
          const std::string& holder = "", int bless = 0, int sum = 0, int num = 0) {
    b.i32(rubs)
        .i32(cultivations)
        .i32(nextRub)
        .flag(cultivating)
        .flag(true)
        .str(holder)
        .str("")
        .i32(bless)
        .i32(sum)
        .i32(num);
}
// The fixed last value 5 is the player's look, which the rub popup test expects back as the
// creature id.
void grower(nettest::Body& b, const Grower& g) {
    b.i32(g.appr).str(g.name).str(g.guid).i32(g.rubbed).i32(20).i32(900).flag(true).i32(30).i32(5);
}
// Builds a whole 5030 body: head, count, entries, then the cultivation countdown in seconds.
// Cultivations stay at 3 and the next rub at 0. As rubs comes last, a test that changes it must
// spell out all the arguments before it.
nettest::Bytes report(const std::vector<Grower>& list, int cd = 0, bool cultivating = false,
                      const std::string& holder = "", int bless = 0, int sum = 0, int num = 0, int rubs = 2) {
    nettest::Body b;
    head(b, cultivating, 3, rubs, 0, holder, bless, sum, num);
    b.i32(static_cast<int>(list.size()));
    for (const auto& g : list) grower(b, g);
    b.i32(cd);
    return b.bytes();
}

class AsgardScreenTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Ids of the message boxes asked for, in order. A test clears the list before the step it
    // checks.
    std::vector<int> boxes;
    std::vector<com::RecordPtr> wars;
    // Only the address is used, as the identity under which the observers are registered and later
    // removed.
    int key = 0;

    // The notice table, the command factory and the observers are in place before the player, the
    // features and the town arrive, so nothing the opening triggers can miss them.
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        const auto& command = asgard::feature().commands.at(0);
        // The maker is copied into the factory, but the services are held by reference and belong
        // to this test's loop. TearDown therefore has to replace the factory before the loop goes.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     // The pointer form of any_cast gives null for a body of
                                     // another type, so such a notification is skipped instead of
                                     // throwing.
                                     if (r && *r) boxes.push_back((*r)->value<int>("id"));
                                 });
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        // This name is the own player throughout: the beast named 远山客 counts as the own one, and a
        // big-bless holder "远山客.s1" is recognised as this player.
        pushNow(4352, towntest::player("远山客", 2, 40, 56000, 40, 120, 60, "10", "100"));
        pushNow(4554, towntest::features({15}));
        loop.advance(0);
        openTown();
    }
    // Undoes SetUp while the town still exists, so the base teardown comes last. The module is
    // closed only if its mediator is registered, since a test may have closed the screen itself.
    void TearDown() override {
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, Module::ReqEnterWar})
            facade->removeObserver(std::string(name), &key);
        if (Module::GetMediator("AsgardModule")) Module::CloseModule("AsgardModule");
        Module::RemoveProxy(AsgardProxy::NAME);
        runtime::ModuleCommandTable::setFactory("AsgardCommand", {});
        com::LoadCache::releaseCache("AsgardModule");
        TownFixture::TearDown();
    }
    // Opens the screen by the town's click route and returns it, or null if it did not open. What
    // was received before is dropped, so the next sent() lists only what the opening asked for.
    // The turns of zero time let queued steps run, then the load delay has to pass before the
    // screen is there.
    std::shared_ptr<asgard::AsgardView> open() {
        frames(server);
        received.clear();
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "miaokiyamaMc");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    std::shared_ptr<asgard::AsgardView> screen() {
        auto m = std::dynamic_pointer_cast<asgard::AsgardMediator>(Module::GetMediator("AsgardModule"));
        return m ? m->screen() : nullptr;
    }
    std::shared_ptr<AsgardProxy> proxy() {
        return std::dynamic_pointer_cast<AsgardProxy>(Module::RetrieveProxy(AsgardProxy::NAME));
    }
    // Delivers a message and runs three turns without moving the clock, so the queued work is done
    // while the countdowns still hold their full values.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Returns the command ids sent since the last clearing and clears them, so a call made just
    // before a tap isolates what that tap sends.
    std::vector<int> sent() {
        loop.advance(0);
        auto ids = sentIds();
        received.clear();
        return ids;
    }
    // Moves in steps of one second rather than one jump, so that the screen's clock can handle
    // each second in turn.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) loop.advance(1000);
    }
    // Finds a nested child by a path of names split at "/". For "growTimesMc/txtTf" the slash is
    // at 11, so the first round takes "growTimesMc" and start becomes 12; the second finds no
    // slash, takes the rest and stops. A missing child, or a step into something that is no
    // container, gives null.
    static std::shared_ptr<platform::DisplayObject> part(const asgard::AsgardView& v, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = v.ui();
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const auto slash = path.find('/', start);
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
            at = c ? c->getChildByName(path.substr(start, slash - start)) : nullptr;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    // A missing field gives a text no label has, so the comparison fails readably instead of
    // reading through null.
    static std::string label(const asgard::AsgardView& v, const std::string& clip) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(v, clip + "/txtTf"));
        return tf ? tf->text() : "<none>";
    }
    // Looks at the part's own flag, not its parents'. A missing part counts as not shown, so a
    // false result alone does not prove that the part exists.
    static bool shown(const std::shared_ptr<platform::DisplayObject>& o) { return o && o->visible(); }
    int visibleBeasts(const asgard::AsgardView& v) {
        return static_cast<int>(
            std::count_if(v.beasts().begin(), v.beasts().end(), [](const auto& b) { return b->visible(); }));
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

TEST(AsgardBeastItem, BobsBetweenThreeAndMinusThree) {
    // The curve is not a straight line: one from 3 to -3 would give 0 at 0.5, where 1 is expected.
    // An input below zero goes past the start, with 4 at -0.5.
    const std::vector<std::pair<double, int>> cases = {{0, 3}, {1, -3}, {0.5, 1}, {-0.5, 4}, {0.3, 2}};
    for (auto [p, y] : cases) EXPECT_EQ(asgard::AsgardBeastItem::bob(p), y) << p;
}

TEST_F(AsgardScreenTest, TheReportShowsItsBeastsAndTheShowRuleHidesTheLowOnes) {
    auto v = open();
    ASSERT_TRUE(v);
    auto ids = sent();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5029), ids.end()) << "the report asked for";
    EXPECT_EQ(GameLogic::SceneManager::curScene(), asgard::AsgardMediator::MIAOMUSHAN_SCENE);
    // Looks 1, 3 and 5 straddle the show rule: all three are visible at first, and the hide button
    // takes away only look 1.
    push(5030, report({{1, "松间客", "g-41"}, {3, "石阶客", "g-42"}, {5, "云岚", "g-43"}}));
    ASSERT_EQ(v->beasts().size(), 3u);
    EXPECT_EQ(visibleBeasts(*v), 3);
    EXPECT_EQ(label(*v, "growTimesMc"), "3次");
    EXPECT_TRUE(shown(part(*v, "callBtn")));
    EXPECT_FALSE(shown(part(*v, "cdMc")));
    screenshot("asgard_scene.png");
    tapOn(*part(*v, "hideBtn"));
    EXPECT_EQ(visibleBeasts(*v), 2) << "look 1 hides";
    EXPECT_FALSE(proxy()->_showCompexy);
    // An own update: the same player's item in place, shown by the flag alone.
    nettest::Body u;
    // Two cultivations instead of the report's 3, so the label's change to 2 shows that the
    // update's head was used too.
    head(u, true, 2);
    grower(u, {3, "石阶客", "g-42"});
    u.i32(1800);
    push(5040, u.bytes());
    ASSERT_EQ(v->beasts().size(), 3u) << "updated in place";
    // Look 3 had survived the hide button, but its update hides it. With look 1 already hidden,
    // only look 5 is left.
    EXPECT_EQ(visibleBeasts(*v), 1) << "with the hide flag, the updated item hides too";
    EXPECT_EQ(label(*v, "growTimesMc"), "2次");
    // Reopening keeps the flag.
    tapOn(*v->closeBtn());
    // Closing also needs the load delay and one more turn; opening again before that would meet a
    // screen not yet gone.
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    auto again = open();
    ASSERT_TRUE(again);
    EXPECT_TRUE(shown(part(*again, "showBtn")));
    EXPECT_FALSE(shown(part(*again, "hideBtn")));
}

TEST_F(AsgardScreenTest, TheClockEndsTheCultivationAndShowsTheWaitersTime) {
    auto v = open();
    ASSERT_TRUE(v);
    // No beasts, a cultivation of 3 seconds, and a big bless of 600 seconds held by another
    // player.
    push(5030, report({}, 3, true, "云岚.s2", 600, 4, 2));
    EXPECT_TRUE(v->beasts().empty());
    seconds(1);
    EXPECT_TRUE(v->cultivating());
    EXPECT_EQ(label(*v, "cdMc"), "00:00:02");
    // Four seconds in all, one past the countdown's end, so the change back to the call button has
    // had its tick.
    seconds(3);
    EXPECT_FALSE(v->cultivating()) << "the countdown's end, without a message";
    EXPECT_TRUE(shown(part(*v, "callBtn")));
    // A waiting player who is not the holder sees an hour.
    EXPECT_TRUE(shown(part(*v, "coolDownMc")));
    EXPECT_EQ(label(*v, "coolDownMc"), "01:00:00");
    // The holder, compared up to its first ".", sees the running countdown.
    push(5030, report({}, 0, false, "远山客.s1", 600, 4, 4));
    seconds(1);
    EXPECT_EQ(label(*v, "coolDownMc"), "00:09:59");
}

TEST_F(AsgardScreenTest, TheChoiceMarksTheCurrentHeadAndTheRubPopupKeepsItsRule) {
    auto v = open();
    ASSERT_TRUE(v);
    // The order gives the indices used below: 0 is another player's beast, 1 one already rubbed
    // twice, 2 the own one.
    push(5030, report({{3, "石阶客", "g-42"}, {4, "白石", "g-44", 2}, {2, "远山客", "g-1"}}));
    nettest::Body c;
    // The current look 9 lies outside the five beasts with looks 1 to 5, which forces the fallback
    // to the first beast.
    c.i32(9).i32(5);
    for (int a = 1; a <= 5; ++a) c.i32(a).i32(1000 * a).i32(10 * a).i32(5).i32(1800 + 60 * a);
    c.i32(50).i32(10).i32(30);
    sent();
    tapOn(*part(*v, "callBtn"));
    const auto ids = sent();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5031), ids.end()) << "the call asks for the beast choice";
    push(5032, c.bytes());
    auto* choice = v->cultivationPanel();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->currentHead(), -1) << "look 9 matches no beast";
    EXPECT_EQ(proxy()->currentBeast()->appr, 1) << "the first beast then";
    screenshot("asgard_choice.png");
    // A head opens its beast's tip; another head shows only the new picture.
    for (int i : {2, 4}) {
        // The notification carries a zero-based index, not a look: 2 opens the third beast with
        // 3000 money, 4 the fifth with 5000.
        Module::SendNotification(asgard::AsgardMediator::OpenPetTips, i);
        loop.advance(0);
        ASSERT_TRUE(v->tips() && v->tips()->visible());
        auto money = std::dynamic_pointer_cast<platform::TextField>(v->tips()->ui()->getChildByName("petMoney"));
        ASSERT_TRUE(money);
        EXPECT_EQ(money->text(), std::to_string(1000 * (i + 1)));
        auto icon =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(v->tips()->ui()->getChildByName("iconMc"));
        ASSERT_TRUE(icon);
        // The second round is the telling one: if the first beast's picture were kept, there would
        // be three children.
        EXPECT_EQ(icon->numChildren(), 2) << "its background and one picture";
    }
    // A touch on the tip's dim closes it as its close button does.
    ASSERT_TRUE(v->tips()->mask() && v->tips()->mask()->stage());
    tapOn(*v->tips()->mask());
    EXPECT_FALSE(v->tips()->ui()->stage()) << "the tip closed";
    EXPECT_FALSE(v->tips()->mask()->stage()) << "its dim with it";
    EXPECT_TRUE(choice->ui()->stage()) << "the beast choice under it stays";
    tapOn(*choice->closeBtn()->skin);
    // The big bless without a discount: x1000.
    tapOn(*part(*v, "smallForgIcon"));
    ASSERT_TRUE(v->summonerPanel());
    EXPECT_EQ(v->summonerPanel()->price(), 1000);
    tapOn(*v->summonerPanel()->closeBtn()->skin);
    // The rub popup: disabled for the own beast, a target rubbed twice and while the cooldown is unknown.
    struct Case {
        // Index into the report's beasts, not a look.
        int beast;
        bool enabled;
    };
    // The report's next rub of 0 makes the cooldown known and over, so the first beast's button
    // can be enabled.
    push(5030, report({{3, "石阶客", "g-42"}, {4, "白石", "g-44", 2}, {2, "远山客", "g-1"}}));
    std::vector<std::string> creatures;
    auto& icons = loop.services().ensure<GameLogic::IconServices>();
    const auto kept = icons.loadCreatureIcon;
    // Records each request as "id/size holder" in place of loading a picture. The function refers
    // to the local list, so the kept loader must be put back before the list goes out of scope.
    icons.loadCreatureIcon = [&](int id, int size, platform::DisplayObjectContainer& holder, bool) {
        creatures.push_back(std::to_string(id) + "/" + std::to_string(size) + " " + holder.name());
    };
    for (const auto& k : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(k.beast);
        v->beasts()[static_cast<std::size_t>(k.beast)]->setX(100.0 + 300 * k.beast);
        v->beasts()[static_cast<std::size_t>(k.beast)]->setY(200);
        // The click is dispatched on the item itself, so the result does not depend on where a
        // touch would land.
        platform::Event click(asgard::AsgardBeastItem::CLICK);
        v->beasts()[static_cast<std::size_t>(k.beast)]->dispatchEvent(click);
        ASSERT_TRUE(v->rubPanel());
        EXPECT_EQ(v->rubPanel()->rubBtn()->enabled(), k.enabled);
        // The target player's look (5 in every report here) from the creature archive.
        ASSERT_FALSE(creatures.empty());
        EXPECT_EQ(creatures.back(), "5/99000 iconMc");
    }
    icons.loadCreatureIcon = kept;
    // No rub left: box 1710 and no popup.
    push(5030, report({{3, "石阶客", "g-42"}}, 0, false, "", 0, 0, 0, 0));
    boxes.clear();
    platform::Event click(asgard::AsgardBeastItem::CLICK);
    v->beasts()[0]->dispatchEvent(click);
    // Comparing the whole list also proves that the click asked for exactly one box.
    EXPECT_EQ(boxes, std::vector<int>{1710});
}

TEST_F(AsgardScreenTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5030, report({{3, "石阶客", "g-42"}}));
    tapOn(*v->closeBtn());
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    // The baseline is taken after one full opening and closing, so whatever the first use leaves
    // on the layer is already counted and only growth per opening would show.
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(open());
        // Each round has beasts and a cultivation countdown, from 100 down to 81 seconds, so the
        // closing has items and a set countdown to clean up.
        push(5030, report({{3, "石阶客", "g-42"}, {1, "松间客", "g-41"}}, 100 - i, true));
        frames(10);
        seconds(1);
        tapOn(*screen()->closeBtn());
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        // Checked in every round, since a screen left over would make the next opening return the
        // old one and hide a failed close.
        ASSERT_FALSE(screen());
    }
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_TRUE(proxy()) << "the proxy outlives the screen";
}

}  // namespace
