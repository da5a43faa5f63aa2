// The role bar's function menu on the town's art: the light turning while the
// bar is enabled, the menu opened by its button, forgotten by a press outside
// it and closed by one of its buttons, whose name goes out first; and the main
// fighter's level written by "Refresh"; the bar's rebate entry.
#include "tests/client/mainUI/TownFixture.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/animate/Effects.h"

namespace {

using towntest::TownFixture;
using utils::Module;

class RoleUIMenuTest : public TownFixture {};

TEST_F(RoleUIMenuTest, TheMenuOpensIsForgottenOutsideAndClosesWithItsButtons) {
    openTown();
    auto role = view().roleUI();
    ASSERT_TRUE(role->funcMc() && role->functionBtn() && role->light());
    EXPECT_FALSE(role->funcMc()->visible()) << "hidden when the bar is built";
    EXPECT_FALSE(role->light()->visible()) << "the light is hidden and turns";
    EXPECT_EQ(role->menuButtonCount(), 2u) << "every child but the backdrop";
    const double before = role->lightEffect()->angleA();
    frames(3);
    EXPECT_NE(role->lightEffect()->angleA(), before);

    tapOn(*role->functionBtn()->skin);
    EXPECT_TRUE(role->funcMc()->visible());
    EXPECT_EQ(role->openMenu(), role->funcMc());
    // A press outside the menu only forgets it.
    tap(600, 400);
    EXPECT_FALSE(role->openMenu());
    EXPECT_TRUE(role->funcMc()->visible());
    // A menu button closes the menu and sends its name before the bar's general one.
    clicks.clear();
    opens.clear();
    tapOn(*role->funcMc()->getChildByName("helperMc"));
    EXPECT_FALSE(role->funcMc()->visible());
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.front(), "helperMc");
    EXPECT_NE(std::find(opens.begin(), opens.end(), "HelperModule"), opens.end()) << "the town routes it";
    for (int i = 0; i < 4; ++i) loop.advance(0);
    if (Module::GetMediator("HelperModule")) Module::CloseModule("HelperModule");
    loop.advance(0);

    // A disabled bar stops the light; the function button and the menu still work.
    role->setEnable(false);
    const double stopped = role->lightEffect()->angleA();
    frames(3);
    EXPECT_EQ(role->lightEffect()->angleA(), stopped);
    tapOn(*role->functionBtn()->skin);
    EXPECT_TRUE(role->funcMc()->visible());
    clicks.clear();
    tapOn(*role->funcMc()->getChildByName("fenxiangBtn"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"fenxiangBtn"})) << "no general name from a disabled bar";
    role->setEnable(true);
    frames(2);
    EXPECT_NE(role->lightEffect()->angleA(), stopped);
}

// The bar's rebate entry goes out under its name, once a tap, and the town
// toggles the rebate's screen for it.
TEST_F(RoleUIMenuTest, TheRebateEntrySendsItsNameOnce) {
    openTown();
    auto entry = view().roleUI()->ui()->getChildByName("benefitBtn");
    ASSERT_TRUE(entry && entry->visible());
    clicks.clear();
    opens.clear();
    tapOn(*entry);
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "benefitBtn"), 1);
    EXPECT_NE(std::find(opens.begin(), opens.end(), "BenefitModule"), opens.end()) << "the rebate's screen";
    for (int i = 0; i < 4; ++i) loop.advance(0);
    if (Module::GetMediator("BenefitModule")) Module::CloseModule("BenefitModule");
    loop.advance(0);
}

TEST_F(RoleUIMenuTest, RefreshWritesTheMainFightersLevel) {
    openTown();
    auto role = view().roleUI();
    auto player = std::make_shared<GameLogic::Player>();
    player->reelFighter = std::make_shared<GameLogic::Fighter>();
    player->reelFighter->level = 37;
    Module::SendNotification(mainUI::MainUIMediator::REFRESH, player);
    EXPECT_EQ(role->levelTf()->text(), "37");
    player->reelFighter->level = 38;
    Module::SendNotification(mainUI::MainUIMediator::REFRESH, com::makeRecord({{"reelFighter", player->reelFighter}}));
    EXPECT_EQ(role->levelTf()->text(), "38");
    Module::SendNotification(mainUI::MainUIMediator::REFRESH, std::make_shared<GameLogic::Player>());
    EXPECT_EQ(role->levelTf()->text(), "38") << "a player without a main fighter changes nothing";
}

}  // namespace
