// A sample battle played from its record by the battle views: fighters on
// stage, numbers and effects on the info layer, the head-up display following
// the bars, and screenshots of the start, the middle and the end written to
// <build>/screenshots/battle_*.png.
#include <gtest/gtest.h>

#include "client/battle/view/BattleHud.h"
#include "client/battle/view/BloodNumbers.h"
#include "client/battle/view/Fighter.h"
#include "platform/text/TextField.h"
#include "tests/client/battle/view/BattleViewRig.h"

using namespace battle;
using namespace battle::testing;

namespace {

template <class T = platform::DisplayObject>
std::shared_ptr<T> find(const platform::DisplayObjectContainer& c, const std::string& name) {
    return std::dynamic_pointer_cast<T>(c.getChildByName(name));
}

std::string hudText(ViewRig& rig, bool left, const char* field) {
    auto ui = find<platform::Sprite>(*rig.scene->layers().uiLayer(), "__Battle_UI");
    if (!ui) return "<no hud>";
    auto block = find<platform::Sprite>(*ui, left ? "Info1" : "Info2");
    auto tf = block ? find<platform::TextField>(*block, field) : nullptr;
    return tf ? tf->text() : "<no field>";
}

int countOf(const platform::DisplayObjectContainer& layer, const auto& pred) {
    int n = 0;
    for (const auto& c : layer.displayChildren())
        if (pred(*c)) ++n;
    return n;
}

}  // namespace

TEST(BattleViewScene, ASampleBattlePlaysWithFightersNumbersAndTheHud) {
    ViewRig rig;
    ASSERT_TRUE(rig.art) << "battle art not built";
    rig.start(sampleBattle());
    auto& creatures = *rig.scene->layers().creaturLayer();
    auto red = find(creatures, "fighter_red");
    auto blue = find(creatures, "fighter_blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->x(), 250);
    EXPECT_EQ(blue->x(), 886);
    EXPECT_EQ(red->y(), 500);
    EXPECT_EQ(hudText(rig, true, "PlayerName"), "甲");
    EXPECT_EQ(hudText(rig, false, "PlayerName"), "<b>乙</b>");  // shown as text, not as markup
    EXPECT_EQ(hudText(rig, true, "HpTf"), "500 / 500");
    EXPECT_EQ(hudText(rig, false, "EnTf"), "20/20");
    ASSERT_TRUE(find(*rig.scene->layers().bgLayer(), "background"));

    // The come-out and fog show the bodies; then the first attack.
    ASSERT_TRUE(rig.runUntil([&] { return red->x() > 300; }, 20000));
    rig.shot("battle_start.png");

    auto& info = *rig.scene->layers().infoLayer();
    auto isNumber = [](const platform::DisplayObject& o) { return dynamic_cast<const HpNumberView*>(&o) != nullptr; };
    ASSERT_TRUE(rig.runUntil([&] { return countOf(info, isNumber) > 0; }, 20000));
    rig.loop.advance(100);
    EXPECT_GT(countOf(info, isNumber), 0);
    EXPECT_EQ(hudText(rig, false, "HpTf"), "250 / 400");
    rig.shot("battle_midfight.png");

    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }, 120000));
    EXPECT_EQ(rig.host.results, std::vector<bool>{true});
    EXPECT_EQ(hudText(rig, true, "HpTf"), "450 / 500");
    EXPECT_EQ(hudText(rig, false, "HpTf"), "0 / 200");
    rig.loop.advance(2000);
    rig.shot("battle_end.png");
}
