// The two skill tooltips of the tip service: the simple one of a skill icon
// ("TipProxy_TIP_ICON_CLICK") and the skill tooltip popup it hosts
// ("SkillProxy_SKILLTOOLTIPS"), with their lines from the sample skill table.
#include "tests/client/tip/TipFixture.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/view/SkillIconTip.h"
#include "client/tip/view/SkillTips.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/ScrollView.h"
#include "platform/render/StageRenderer.h"
#include "platform/tween/Tween.h"

namespace {

using tip_test::TipFixture;
using utils::Module;

// Drives both skill tooltips the way the client does, by sending notifications, and then reads
// what the tip service shows. iconClick leads to skillIconTip() and popup to skillTips(); each
// returns null when nothing is open. Contents are checked by looking up children by name in the
// display tree. The popup's panels slide with tweens, so a test has to advance the loop before it
// reads their new positions.
class SkillTipsTest : public TipFixture {
protected:
    // Built on the fixture's loop, so loop.advance moves the slides. It has to live as long as the
    // test does.
    platform::TweenManager tweens{loop};
    std::shared_ptr<utils::SkillCfg> skill(int id) { return utils::ConfigResManager::instance().getSkillCfgById(id); }
    void iconClick(int id, int fromType = 2) {
        Module::SendNotification(tip::TipProxy::TIP_ICON_CLICK,
                                 com::makeRecord({{"skillCfg", skill(id)}, {"fromType", fromType}}));
    }
    // The level travels in the SkillInfo, apart from the table record of the skill, so one skill
    // can be shown at different levels. The two flags only choose badges here.
    void popup(int id, int level, bool tianfu = false, bool zhuanjing = false) {
        auto info = std::make_shared<utils::SkillInfo>();
        info->skillid = id;
        info->level = level;
        Module::SendNotification(
            tip::TipMediator::SKILL_TOOLTIPS,
            com::makeRecord({{"skill", skill(id)}, {"data", info}, {"isTianfu", tianfu}, {"isZhuanjing", zhuanjing}}));
    }
    static std::string textOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
        auto tf = c ? std::dynamic_pointer_cast<platform::TextField>(c->getChildByName(name)) : nullptr;
        return tf ? tf->text() : std::string("<none>");
    }
    // Passes null through, which lets lookups be nested without a check at each step.
    static std::shared_ptr<platform::DisplayObjectContainer> box(
        const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
        return c ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->getChildByName(name)) : nullptr;
    }
    // The descriptions of a panel's lines (separators skipped).
    static std::vector<std::string> descs(const std::shared_ptr<platform::DisplayObjectContainer>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines->children())
            if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(l))
                if (c->getChildByName("desc")) out.push_back(textOf(c, "desc"));
        return out;
    }
};

TEST_F(SkillTipsTest, AnIconOpensTheSimpleTooltipWithTheSkillsLines) {
    iconClick(5001, 1);
    EXPECT_FALSE(service->skillIconTip()) << "only the skill origin opens anything";
    iconClick(5001);
    auto* t = service->skillIconTip();
    ASSERT_TRUE(t && t->art());
    auto layer = GameLogic::LayerManager::uiLayer();
    EXPECT_EQ(t->art()->parent(), layer.get());
    EXPECT_EQ(layer->getChildIndex(*t->mask()) + 1, layer->getChildIndex(*t->art())) << "the mask right below";
    EXPECT_FALSE(t->art()->getChildByName("skillinfo_mc")->visible()) << "the popup's panels are not this one's";
    // Centred in an area of 1136 by 640: art 336 wide would stand at x = (1136 - 336) / 2 = 400.
    EXPECT_DOUBLE_EQ(t->art()->x(), (1136 - t->art()->width()) / 2);
    EXPECT_DOUBLE_EQ(t->art()->y(), (640 - t->art()->height()) / 2);
    EXPECT_EQ(textOf(t->art(), "title"), "风旋弹");
    // Empty properties (duration, talent) are skipped; the limit comes last.
    EXPECT_EQ(t->keys(), (std::vector<std::string>{"shanghai", "xiaoguo", "fadongshiji", "fadonggailv", "xiaohao",
                                                   "zhuanjing", "limit"}));
    // Seven children for seven keys, so a line's index here is also its key's index, and lines[3]
    // below is the "fadonggailv" line.
    const auto lines = t->lines()->children();
    ASSERT_EQ(lines.size(), 7u);
    // Lines are stacked by their real heights with a gap of 3: a line at y 0 that is 40 high puts
    // the next one at 43.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_DOUBLE_EQ(lines[i]->y(), lines[i - 1]->y() + lines[i - 1]->height() + 3) << i;
    auto chance = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(lines[3]);
    EXPECT_EQ(textOf(chance, "title"), "发动概率：");
    EXPECT_EQ(textOf(chance, "desc"), "25%");
    EXPECT_TRUE(t->scroller());
    EXPECT_DOUBLE_EQ(t->scroller()->position(), t->scroller()->max()) << "the scroller starts at its end";

    // The close button, "TipProxy_TIP_CLOSE_SKILL" and closing all tips each
    // take the tooltip and its mask off the screen.
    auto closeBy = [&](const std::function<void()>& how, const char* what) {
        iconClick(5101);
        auto* tip = service->skillIconTip();
        ASSERT_TRUE(tip) << what;
        // The art and mask are fetched before how() runs, because the service drops the tooltip
        // during that call and tip must not be used after it.
        auto art = tip->art();
        auto mask = tip->mask();
        how();
        EXPECT_FALSE(service->skillIconTip()) << what;
        EXPECT_FALSE(art->parent()) << what;
        EXPECT_FALSE(mask->parent()) << what;
    };
    closeBy(
        [&] {
            platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
            service->skillIconTip()->closeButton()->dispatchEvent(click);
        },
        "close button");
    closeBy([] { Module::SendNotification(tip::TipProxy::CLOSE_SKILL_TIP); }, "close skill tip");
    closeBy([] { Module::SendNotification(tip::TipProxy::CLOSE_ALL_TIPS); }, "close all");
    // A new tooltip replaces the open one.
    iconClick(5001);
    auto first = service->skillIconTip()->art();
    iconClick(5101);
    EXPECT_FALSE(first->parent());
}

TEST_F(SkillTipsTest, TheTriggerChanceShowsAsAWholePercentage) {
    // A fraction becomes a percentage cut down, not rounded: 0.155 gives 15%. The rows 0.29 and
    // 0.57 guard the cut, since in doubles 0.29 * 100 is slightly below 29 and a bare truncation
    // would show 28%. Text that is not a plain number, the empty one included, comes back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {{"0.35", "35%"}, {"0.5", "50%"},  {"0.155", "15%"},
                                                         {"0.29", "29%"}, {"0.57", "57%"}, {"1", "100%"},
                                                         {"30%", "30%"},  {"", ""},        {"偶尔", "偶尔"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(tip::SkillIconTip::chanceText(in), out) << in;
}

TEST_F(SkillTipsTest, TheHostedPopupShowsTheSkillAtItsLevelAndPreviewsTheNext) {
    popup(5001, 2, false, true);
    auto* p = service->skillTips();
    ASSERT_TRUE(p && p->visible());
    ASSERT_TRUE(p->ui()->parent());
    EXPECT_TRUE(p->mask()->parent()) << "over a dimming mask";
    auto info = p->infoPanel();
    EXPECT_FALSE(p->ui()->getChildByName("title")->visible()) << "the icon tooltip's parts are not the popup's";
    EXPECT_EQ(textOf(info, "titleTf"), "风旋弹");
    EXPECT_EQ(textOf(info, "levelTf"), "2");
    EXPECT_TRUE(info->getChildByName("zhuanjing")->visible());
    EXPECT_FALSE(info->getChildByName("tianfu")->visible());
    // The specialisation is a badge, not a line; the values at level 2.
    EXPECT_EQ(p->infoKeys(),
              (std::vector<std::string>{"shanghai", "xiaoguo", "fadongshiji", "fadonggailv", "xiaohao", "limit"}));
    auto infoLines = box(box(info, "scroller"), "lines");
    // Separators are left out, so the indexes follow infoKeys: 0 is the damage line and 3 the
    // trigger chance.
    const auto texts = descs(infoLines);
    ASSERT_EQ(texts.size(), 6u);
    // The first variable grows by 0.1 a level from 1.5 at level 0, hence 1.7 at level 2 here and
    // 1.8 in the preview of level 3.
    EXPECT_EQ(texts[0], "造成1.7%的伤害");
    EXPECT_EQ(texts[3], "25%");
    // An exclusive skill (id above 40) below its top level previews the next.
    EXPECT_FALSE(info->getChildByName("upBtn")->visible());
    EXPECT_FALSE(info->getChildByName("selBtn")->visible());
    ASSERT_TRUE(info->getChildByName("upEffBtn")->visible());
    auto upgrade = p->upgradePanel();
    // The preview is filled while still hidden, so its level and lines can be read before the
    // button is pressed.
    EXPECT_FALSE(upgrade->visible());
    EXPECT_EQ(textOf(upgrade, "levelTf"), "3");
    auto next = box(box(upgrade, "scroller"), "lines");
    EXPECT_EQ(descs(next)[0], "造成1.8%的伤害");
    auto firstLine = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(next->getChildAt(0));
    EXPECT_TRUE(firstLine->getChildByName("arrow_mc")->visible()) << "a line with values shows the arrow";

    // Both positions are taken before the press, as the slide is measured against them.
    const double infoX = info->x(), upX = upgrade->x();
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    p->upEffButton()->dispatchEvent(click);
    loop.advance(500);
    EXPECT_TRUE(upgrade->visible());
    // The recommendations panel's width sets the distance even though the preview is what slides
    // out. The two panels part by half of it each: a width of 300 moves one 150 left and the other
    // 150 right.
    const double w = p->ui()->getChildByName("tuijian_mc")->width();
    EXPECT_DOUBLE_EQ(info->x(), infoX - w / 2);
    EXPECT_DOUBLE_EQ(upgrade->x(), upX + w / 2);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/tip-skill.png");
    // The second press must not start from the moved position, or the info panel would drift
    // another half width to the left.
    p->upEffButton()->dispatchEvent(click);
    loop.advance(500);
    EXPECT_DOUBLE_EQ(info->x(), infoX - w / 2) << "one slide in the popup's life";

    // A level-up result refreshes it; at the top level nothing is previewed.
    auto top = std::make_shared<utils::SkillInfo>();
    // This notification carries the SkillInfo itself, not a record as popup sends. It updates the
    // open popup in place, so info and p stay valid.
    top->skillid = 5001;
    top->level = 4;
    Module::SendNotification(tip::TipMediator::SKILLTIP_UPDATE_LEVELUP, top);
    EXPECT_EQ(textOf(info, "levelTf"), "4");
    EXPECT_FALSE(info->getChildByName("upEffBtn")->visible());
    // A second request refills the same popup.
    popup(5002, 1);
    // The popup object and its line container are both reused, which is why infoLines can be read
    // again below for the new skill.
    EXPECT_EQ(service->skillTips(), p);
    EXPECT_EQ(textOf(info, "titleTf"), "赤狐查克拉");
    EXPECT_EQ(descs(infoLines)[3], "30%") << "chance kind 1: the text as it stands";

    // A press on the mask asks for the close; the service destroys it.
    auto art = p->ui();
    std::vector<std::string> closes;
    facade->registerObserver(std::string(tip::TipMediator::SKILL_CLOSE_TOLLTIP), &closes,
                             [&](platform::Notification& n) { closes.push_back(n.name()); });
    platform::MouseEvent tap{std::string(platform::MouseEvent::CLICK)};
    p->mask()->dispatchEvent(tap);
    EXPECT_EQ(closes.size(), 1u);
    EXPECT_FALSE(service->skillTips());
    EXPECT_FALSE(art->parent());
    // The observer writes into the local vector closes, so it has to come off before the vector
    // goes out of scope.
    facade->removeObserver(std::string(tip::TipMediator::SKILL_CLOSE_TOLLTIP), &closes);
}

TEST_F(SkillTipsTest, SubstitutionFillsEachVariablesFirstMarker) {
    struct Case {
        int skill;
        int level;
        std::string text, out;
    };
    // At level 2 the first |param1| becomes 1.7 and |param2| becomes 14, while the repeated
    // |param1| stays as text. A marker with no variable behind it, such as |param3|, stays too,
    // and a skill without an upgrade row leaves the whole text alone. For 5101 the value rises by
    // 20 a level: 220 at level 1, 260 at level 3.
    const std::vector<Case> cases = {
        {5001, 2, "|param1|+|param2|+|param1|", "1.7+14+|param1|"},
        {5001, 0, "|param1| |param3|", "1.5 |param3|"},
        {5101, 3, "造成|param1|点伤害", "造成260点伤害"},
        {5002, 3, "|param1|", "|param1|"},  // no upgrade row
    };
    for (const auto& c : cases) EXPECT_EQ(tip::SkillTips::substitute(c.skill, c.text, c.level), c.out) << c.text;
    // The optional colour wraps only the inserted value in a font tag. Without it the value goes
    // in bare, as in the rows above.
    EXPECT_EQ(tip::SkillTips::substitute(5101, "|param1|", 1, "#0cff0c"), "<font color=\"#0cff0c\">220</font>");
}

// A skill of the skill grid (id up to 40): the recommendations panel, the
// level-up panel with its costs, and the level-up request.
TEST_F(SkillTipsTest, AGridSkillOffersItsCombinationsAndItsLevelUp) {
    // Half of the 1000 silver the next level costs, so the level-up button has to start out
    // blocked.
    player->baseInfo->silver = 500;
    popup(2, 1);
    auto* p = service->skillTips();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->upButton()->skin->visible());
    EXPECT_TRUE(p->selButton()->skin->visible());
    EXPECT_FALSE(p->upEffButton()->skin->visible());
    // Combination 1 and counters are present; the rest are not.
    auto tj = p->tuijianPanel();
    auto title = [&](int k) { return box(tj, "name_mc_" + std::to_string(k)); };
    EXPECT_EQ(textOf(title(0), "nameTf"), "完美配合");
    EXPECT_EQ(textOf(tj, "contentTf0"), "与风旋弹同时使用伤害更高");
    EXPECT_EQ(textOf(title(1), "nameTf"), "克制");
    EXPECT_FALSE(title(2)->visible());
    EXPECT_EQ(textOf(tj, "contentTf2"), "");
    // Two slots show under the prefix slot, one under slot1 and none under slot2, in step with the
    // third title being hidden.
    const std::pair<const char*, bool> slots[] = {{"slot_0", true},  {"slot_1", true},   {"slot_2", false},
                                                  {"slot1_0", true}, {"slot1_1", false}, {"slot2_0", false}};
    for (const auto& [name, shown] : slots) EXPECT_EQ(tj->getChildByName(name)->visible(), shown) << name;
    // The level-up panel at level 2: its costs (1000 silver, one 7201) block
    // the button while the player lacks them.
    auto upgrade = p->upgradePanel();
    EXPECT_TRUE(upgrade->getChildByName("upContainer")->visible());
    EXPECT_TRUE(upgrade->getChildByName("up_mc")->visible());
    EXPECT_FALSE(p->upgradeButton()->enabled());
    // Each cost slot shows the amount it takes, a single one too.
    auto costs = box(upgrade, "upContainer");
    EXPECT_EQ(textOf(box(box(costs, "costslot_0"), "numSp"), "text"), "1000");
    EXPECT_EQ(textOf(box(box(costs, "costslot_1"), "numSp"), "text"), "1");
    // Every property line ends above the button row.
    for (const auto& panel : {p->infoPanel(), upgrade}) {
        auto lines = box(box(panel, "scroller"), "lines");
        ASSERT_TRUE(lines && lines->numChildren() > 0);
        // Measured in the panel's own coordinates, so that the bottom edge of the lines can be
        // compared with the button's y.
        const auto b = lines->getBounds(panel.get());
        EXPECT_LE(b.y + b.height, p->upButton()->skin->y()) << panel->name();
    }
    auto share = std::make_shared<shareDataModule::ShareDataProxy>(platform::Services::current());
    facade->registerProxy(share);
    // Shares the fixture's player object, so the silver raised below is the same value seen
    // through the proxy.
    share->player = player;
    share->bagMap = std::make_shared<std::map<std::int32_t, std::shared_ptr<GameLogic::Item>>>();
    (*share->bagMap)[0] = plain(2, 7201, 5, 0, 1, "mat");
    player->baseInfo->silver = 1000;  // exactly enough
    // Level 1 again: nothing about the skill changes, but the refresh makes the popup weigh the
    // costs anew. Having exactly 1000 of 1000 has to be enough, so the comparison must admit
    // equality.
    auto again = std::make_shared<utils::SkillInfo>();
    again->skillid = 2;
    again->level = 1;
    Module::SendNotification(tip::TipMediator::SKILLTIP_UPDATE_LEVELUP, again);
    ASSERT_TRUE(p->upgradeButton()->enabled());
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    p->upgradeButton()->dispatchEvent(click);
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].cmd, 5216);
    // The body is two ints, a 0 and then the skill id 2. The level wanted is not sent.
    EXPECT_EQ(requests()[0].body, tip_test::bytesOf([](platform::ByteArray& b) {
                  b.writeInt(0);
                  b.writeInt(2);
              }));
    // At the top level (no cost row for the next level) the marker hides and
    // the button takes no presses.
    again->level = 3;
    Module::SendNotification(tip::TipMediator::SKILLTIP_UPDATE_LEVELUP, again);
    EXPECT_FALSE(upgrade->getChildByName("up_mc")->visible());
    EXPECT_FALSE(p->upgradeButton()->enabled());

    // Recommendations slide out once; the level-up panel then takes its place.
    const double infoX = p->infoPanel()->x();
    p->selButton()->dispatchEvent(click);
    loop.advance(500);
    EXPECT_TRUE(tj->visible());
    // Taken after the first slide has ended, as the mark that the info panel must keep through the
    // presses that follow.
    const double slidX = p->infoPanel()->x();
    EXPECT_LT(slidX, infoX);
    // Two presses without advancing the loop in between: neither another press for the
    // recommendations nor the switch to the level-up panel may start a new slide. The switch only
    // hides one panel and shows the other at the same x.
    p->selButton()->dispatchEvent(click);
    p->upButton()->dispatchEvent(click);
    loop.advance(500);
    EXPECT_TRUE(upgrade->visible());
    EXPECT_FALSE(tj->visible());
    EXPECT_DOUBLE_EQ(upgrade->x(), tj->x()) << "in the recommendations' place";
    EXPECT_DOUBLE_EQ(p->infoPanel()->x(), slidX) << "no second slide";
    // Undoes the registration made above, which holds this test's bag and player.
    facade->removeProxy(std::string(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace
