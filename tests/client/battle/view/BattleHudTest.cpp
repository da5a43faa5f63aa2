// The head-up display's lineup icons, property panels, countdown, tower label
// and its share of the tutorial layer, on the sample battle drawn by the
// battle views; pictures come through a recording icon service.
#include <gtest/gtest.h>

#include <map>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/TowerFloorSource.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/battle/view/BattleHud.h"
#include "client/battle/view/BattleViewServices.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "tests/client/battle/view/BattleViewRig.h"
#include "tests/support/battle/FakeBattleFlow.h"

using namespace battle;
using namespace battle::testing;

namespace {

// Icons drawn as boxes coloured by id, at the container's "fit" marker.
struct RecordingIcons {
    struct Call {
        std::string kind;
        int id;
        int size;
        bool gray;
        platform::DisplayObjectContainer* into;
    };
    std::vector<Call> calls;

    static void draw(platform::DisplayObjectContainer& c, int id, bool gray) {
        auto pic = std::make_shared<platform::Shape>();
        pic->setName("pic");
        const std::uint32_t colour =
            gray ? 0x808080 : (0x3060C0u + static_cast<std::uint32_t>(id) * 0x253917u) & 0xFFFFFF;
        platform::Rectangle at{0, 0, 40, 40};
        if (auto fit = c.getChildByName("fit")) at = fit->getBounds(&c);
        pic->graphics().beginFill(colour);
        pic->graphics().drawRect(at.x, at.y, at.width, at.height);
        pic->graphics().endFill();
        c.addChild(pic);
    }
    std::shared_ptr<GameLogic::IconServices> service() {
        auto s = std::make_shared<GameLogic::IconServices>();
        s->loadIcon = [this](int id, platform::DisplayObjectContainer& c, bool gray) {
            calls.push_back({"icon", id, 0, gray, &c});
            draw(c, id, gray);
        };
        s->loadCreatureIcon = [this](int id, int size, platform::DisplayObjectContainer& c, bool gray) {
            calls.push_back({"creature", id, size, gray, &c});
            draw(c, id, gray);
        };
        s->loadSkillIcon = [this](int id, platform::DisplayObjectContainer& c) {
            calls.push_back({"skill", id, 0, false, &c});
            draw(c, id, false);
        };
        s->clearIcon = [](platform::DisplayObjectContainer& c) {
            while (auto pic = c.getChildByName("pic")) c.removeChild(*pic);
        };
        return s;
    }
    const Call* last(platform::DisplayObjectContainer* into) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->into == into) return &*it;
        return nullptr;
    }
};

// Red: 甲 on stage, 丁 knocked out, 戊 standing (in that list order); blue: one
// fighter. Red's fighter carries skills, a pet and its properties.
platform::JsonValue lineupBattle() {
    return platform::JsonValue::parse(R"({"events": [
      {"start": {"bg": 1, "red": [{"id": 1, "appr": 7, "hp": 500, "name": "甲<i>", "level": 12, "speed": 33,
                                   "minAttack": 100, "maxAttack": 150, "minFangyu": 40, "maxFangyu": 90,
                                   "baoji": 5, "rengxing": 6, "mingzhong": 7, "duobi": 8, "poji": 9,
                                   "skills": [{"id": 1, "zhuanjing": true}, {"id": 45}, {"id": 2, "tianfu": true},
                                              {"id": 99}],
                                   "pet": {"id": 70, "name": "小狐", "level": 3, "appr": 60, "skills": [103, 500]}},
                                  {"id": 3, "appr": 9, "hp": 300, "name": "丁"},
                                  {"id": 5, "appr": 11, "hp": 300, "name": "戊"}],
                 "blue": [{"id": 2, "appr": 8, "hp": 400, "name": "乙", "level": 10,
                           "skills": [{"id": 41}, {"id": 42}, {"id": 43}, {"id": 44}]}]}},
      {"change": {"red": 1, "blue": 2, "redEnergy": 20, "blueEnergy": 20}},
      {"round": {"suites": [
         {"red": true, "action": {"action": 13, "hits": [[{"red": false, "kind": "injured", "value": 400, "last": true}]]},
          "checks": [{"red": false, "hp": 0, "energy": 0}]}]}},
      {"score": {"red": 1, "blue": 0}},
      {"result": {"result": 0}}]})");
}

struct HudRig : ViewRig {
    RecordingIcons icons;
    battle_test::FakeBattleFlow flow;
    int& kind = flow.kind;
    // The tower's data (no floor until a test gives one).
    std::shared_ptr<battle::TowerFloorSource> tower = std::make_shared<battle::TowerFloorSource>();
    int floor = 0;
    void towerAt(int reached) {
        floor = reached;
        tower->curReachTowerLayer = [this] { return floor; };
    }
    HudRig() {
        loop.services().provide(icons.service());
        flow.provide();
        auto views = std::make_shared<BattleViewServices>();
        loop.services().provide(tower);
        views->skillIconId = [](int id) -> std::optional<int> {
            if (id == 99) return std::nullopt;  // no configuration row
            return 1000 + id;
        };
        views->petSkillIconId = [](int id) -> std::optional<int> { return 2000 + id; };
        loop.services().provide(views);
    }
    BattleHud& hud() { return *dynamic_cast<BattleHud*>(scene->UI()); }
    std::shared_ptr<platform::DisplayObject> ui(const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = hud().uiSprite();
        std::size_t start = 0;
        for (;;) {
            const auto dot = path.find('.', start);
            auto* c = at ? at->asContainer() : nullptr;
            at = c ? c->getChildByName(path.substr(start, dot == std::string::npos ? dot : dot - start)) : nullptr;
            if (dot == std::string::npos) return at;
            start = dot + 1;
        }
    }
    std::string text(const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(ui(path));
        return tf ? tf->text() : "<none>";
    }
    std::string html(const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(ui(path));
        return tf ? tf->htmlText() : "<none>";
    }
};

}  // namespace

TEST(HudLineup, ReservesFillTheSmallIconsStandingFirstThenKnockedOut) {
    auto fighter = [](int id, bool ko) {
        auto f = std::make_shared<proto::FighterInfo>(true);
        f->fighterID = id;
        f->isKO = ko;
        return f;
    };
    struct Case {
        std::vector<std::pair<int, bool>> list;
        int onStage;
        std::array<int, 3> slots;  // fighter ids, 0 for empty
    };
    const Case cases[] = {
        {{{1, false}}, 1, {1, 0, 0}},                                     // alone: both small icons empty
        {{{1, false}, {2, false}}, 1, {1, 2, 0}},                         // one reserve
        {{{1, false}, {3, true}, {5, false}}, 1, {1, 5, 3}},              // standing B before knocked-out A
        {{{3, true}, {1, false}, {5, false}, {6, false}}, 1, {1, 5, 3}},  // each further reserve replaces slot 2
        {{{1, true}, {2, false}}, 9, {0, 2, 1}},                          // nobody on stage with that id
    };
    for (const auto& c : cases) {
        std::vector<proto::FighterPtr> list;
        for (auto [id, ko] : c.list) list.push_back(fighter(id, ko));
        const auto slots = FighterIconController::slotsOf(list, c.onStage);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(slots[i] ? slots[i]->fighterID : 0, c.slots[i]) << i;
    }
}

TEST(HudLineup, IconsShowTheCreaturePicturesGreyAndCrossedWhenKnockedOut) {
    HudRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(lineupBattle());
    auto& hud = rig.hud();
    auto start = rig.host.entries.at(0)->startInfo;
    start->redFighterList[1]->isKO = true;  // 丁 has left the stage
    hud.initFighterListIcons(*start, 1, 2);

    auto big = hud.iconClip(1);
    ASSERT_TRUE(big);
    const auto* call = rig.icons.last(big.get());
    ASSERT_TRUE(call);
    EXPECT_EQ(call->id, 7);
    EXPECT_EQ(call->size, PlayerIcon::PICTURE_KIND);
    // Slot 1: 戊 standing, in colour without the cross; slot 2: 丁 grey with it.
    auto* first = dynamic_cast<FighterIcon*>(hud.icons()->icon(11));
    auto* second = dynamic_cast<FighterIcon*>(hud.icons()->icon(12));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fighterInfo()->fighterID, 5);
    const auto* pic = rig.icons.last(first->picture().get());
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->id, 11);
    EXPECT_FALSE(pic->gray);
    EXPECT_FALSE(rig.ui("Info1.FighterIcon1.cha")->visible());
    EXPECT_TRUE(rig.ui("Info1.FighterIcon1")->visible());
    pic = rig.icons.last(second->picture().get());
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->id, 9);
    EXPECT_TRUE(pic->gray);
    EXPECT_TRUE(rig.ui("Info1.FighterIcon2.cha")->visible());
    // The picture child stands at the marker, fitted to 141 by 79 points.
    EXPECT_EQ(first->picture()->x(), rig.ui("Info1.FighterIcon1.FighterIcon1.fit")->x());
    EXPECT_EQ(first->picture()->getChildByName("fit")->width(), 141);
    // Blue has no reserves: both its small icons are off the display.
    EXPECT_FALSE(rig.ui("Info2.FighterIcon1.FighterIcon1"));
    EXPECT_FALSE(rig.ui("Info2.FighterIcon2.FighterIcon2"));
    EXPECT_FALSE(rig.ui("Info2.FighterIcon1")->visible());
    EXPECT_TRUE(rig.icons.last(hud.iconClip(2).get()));
    // Mid-fight: 甲 on the way to its first attack, under the full display.
    auto red = rig.scene->layers().creaturLayer()->getChildByName("fighter_red");
    ASSERT_TRUE(red);
    ASSERT_TRUE(rig.runUntil([&] { return red->x() > 300; }, 20000));
    rig.shot("battle_hud.png");

    // A rebuild destroys the old icons: their pictures go.
    auto oldPicture = first->picture();
    hud.initFighterListIcons(*start, 5, 2);
    EXPECT_EQ(oldPicture->parent(), nullptr);
    EXPECT_EQ(hud.icons()->icon(11)->fighterInfo()->fighterID, 1);
    // Presses find the icon, until the tutorial's guide mode.
    EXPECT_EQ(hud.icons()->onIconClick(11), hud.icons()->icon(11));
    hud.setGuideMode();
    EXPECT_EQ(hud.icons()->onIconClick(11), nullptr);
    EXPECT_FALSE(rig.ui("fastplay")->visible());
    hud.destroy();
    EXPECT_EQ(hud.icons()->icon(1), nullptr);
}

TEST(HudPanels, ThePanelsShowTheFightersPropertiesAndSkillsAndSlideOpenAndShut) {
    HudRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(lineupBattle());
    // The name is shown as text (escaped), the level bold in the panel's colour.
    EXPECT_EQ(rig.text("redui.rolename"), "甲<i> Lv:12");
    EXPECT_NE(rig.html("redui.rolename").find("color=\"#F9FC01\"><b>Lv:12</b>"), std::string::npos);
    EXPECT_EQ(rig.text("redui.petname"), "小狐 Lv:3");
    const std::map<std::string, std::string> props = {{"Attack", "100-150"}, {"sudu", "33"},  {"mingzhong", "7"},
                                                      {"shanbi", "8"},       {"pofang", "9"}, {"fangyu", "40"},
                                                      {"baoji", "5"},        {"renxing", "6"}};
    for (const auto& [field, value] : props) EXPECT_EQ(rig.text("redui." + field), value) << field;
    // Skills 1, 45 (exclusive), 2, 99 (no configuration): slots 1 and 3 show, the rest hide.
    const bool shown[13] = {false,
                            true,
                            false,
                            true,
                            false,
                            false,
                            false,
                            /*pet*/ true,
                            false,
                            false,
                            /*exclusive*/ true,
                            false,
                            false};
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(rig.ui("redui.skill" + std::to_string(n))->visible(), shown[n]) << "slot " << n;
    auto iconOf = [&](const char* panel, int n) {
        auto holder = rig.ui(std::string(panel) + ".skill" + std::to_string(n) + ".icon");
        const auto* call = rig.icons.last(holder ? holder->asContainer() : nullptr);
        return call ? call->kind + std::to_string(call->id) : std::string("none");
    };
    EXPECT_EQ(iconOf("redui", 1), "skill1001");
    EXPECT_EQ(iconOf("redui", 3), "skill1002");
    EXPECT_EQ(iconOf("redui", 7), "icon2500");  // pet skill 103 is not one a panel shows
    EXPECT_EQ(iconOf("redui", 10), "icon80045");
    EXPECT_TRUE(rig.ui("redui.skill1.zhuangjing")->visible());
    EXPECT_FALSE(rig.ui("redui.skill1.tianfu")->visible());
    EXPECT_TRUE(rig.ui("redui.skill3.tianfu")->visible());
    EXPECT_TRUE(rig.ui("redui.zhuanshuTxt")->visible());
    // Blue: four exclusive skills, three shown; no pet.
    EXPECT_EQ(rig.text("blueui.petname"), "");
    for (int n : {10, 11, 12}) EXPECT_TRUE(rig.ui("blueui.skill" + std::to_string(n))->visible()) << n;
    for (int n : {1, 2, 3, 4, 7, 8, 9}) EXPECT_FALSE(rig.ui("blueui.skill" + std::to_string(n))->visible()) << n;
    EXPECT_EQ(iconOf("blueui", 12), "icon80043");

    // Sliding: a press opens the left panel by 250 in 0.5 s; presses while it
    // moves are ignored; a press on the battle closes it; a press on the
    // panel itself does not reach the battle.
    auto& left = *rig.hud().propPanel(true);
    auto& right = *rig.hud().propPanel(false);
    const double leftX = left.targetMc()->x(), rightX = right.targetMc()->x();
    platform::MouseEvent down{std::string(platform::MouseEvent::MOUSE_DOWN)};
    left.targetMc()->dispatchEvent(down);
    rig.loop.advance(200);
    left.doClick();  // ignored while moving
    EXPECT_TRUE(left.moving());
    rig.loop.advance(400);
    EXPECT_EQ(left.state(), 1);
    EXPECT_DOUBLE_EQ(left.targetMc()->x(), leftX + 250);
    right.doClick();
    rig.loop.advance(600);
    EXPECT_DOUBLE_EQ(right.targetMc()->x(), rightX - 250);
    rig.shot("battle_hud_panels.png");
    platform::MouseEvent press{std::string(platform::MouseEvent::MOUSE_DOWN)};
    rig.scene->layers().uiLayer()->parent()->dispatchEvent(press);
    rig.loop.advance(600);
    EXPECT_EQ(left.state(), 0);
    EXPECT_EQ(right.state(), 0);
    EXPECT_DOUBLE_EQ(left.targetMc()->x(), leftX);
    EXPECT_DOUBLE_EQ(right.targetMc()->x(), rightX);
    left.resetPs();  // a closed panel stays
    EXPECT_FALSE(left.moving());
}

TEST(HudLabels, TheCountdownAndTheTowerFloorFollowTheBattleKind) {
    {
        HudRig rig;
        rig.kind = 23;
        rig.start(lineupBattle());
        ASSERT_TRUE(rig.hud().countdown());
        EXPECT_TRUE(rig.ui("Round")->visible());
        EXPECT_EQ(rig.hud().countdown()->number(), 10);
        platform::DataEvent<int> e(BattleRoundUpdateEvent::UPDATE_ROUND, 7);
        rig.scene->bus().dispatchEvent(e);
        EXPECT_EQ(rig.hud().countdown()->number(), 7);
        EXPECT_FALSE(rig.ui("chapterNumMc")->visible());
        rig.hud().destroy();
        rig.scene->bus().dispatchEvent(e);  // nothing once the view is gone
    }
    {
        HudRig rig;
        rig.kind = 24;
        rig.start(lineupBattle());
        EXPECT_FALSE(rig.ui("Round")->visible());
    }
    {
        HudRig rig;
        rig.kind = 15;
        rig.towerAt(12);
        rig.start(lineupBattle());
        EXPECT_TRUE(rig.ui("chapterNumMc")->visible());
        EXPECT_EQ(rig.text("chapterNumMc.chapter_number"), "12");
        rig.towerAt(13);  // the climb moved on during the battle
        rig.hud().updateTowerNums();
        EXPECT_EQ(rig.text("chapterNumMc.chapter_number"), "13");
    }
    {
        // No tower data in this run: the tower's floor before any floor state.
        HudRig rig;
        rig.kind = 15;
        rig.start(lineupBattle());
        EXPECT_TRUE(rig.ui("chapterNumMc")->visible());
        EXPECT_EQ(rig.text("chapterNumMc.chapter_number"), "0");
    }
}

TEST(HudGuide, TheTutorialLayerLetsPressesThroughWhileTheDisplayLives) {
    HudRig rig;
    rig.start(lineupBattle());
    auto& layer = *rig.scene->layers().guideLayer();
    layer.addChild(std::make_shared<platform::Sprite>());
    EXPECT_FALSE(layer.mouseEnabled());
    EXPECT_FALSE(layer.mouseChildren());
    rig.hud().guide()->showEnergyGuide(true);
    EXPECT_EQ(layer.numChildren(), 0);
    layer.addChild(std::make_shared<platform::Sprite>());
    rig.hud().destroy();
    EXPECT_TRUE(layer.mouseEnabled());
    EXPECT_TRUE(layer.mouseChildren());
    EXPECT_EQ(layer.numChildren(), 0);
}
