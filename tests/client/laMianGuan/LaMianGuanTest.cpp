// The ramen shop opened from the town's building over its art: the state
// request (4940) behind the spinner, the bowl or the empty counter on each
// 4941, the countdown to the next bowl on the shared countdown, the pick
// (4939 and the building's red dot at once) and the town brought back on
// close. Screenshot: <build>/screenshots/lamianguan.png.
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/laMianGuan/LaMianGuanFeature.h"
#include "client/laMianGuan/LaMianGuanMediator.h"
#include "client/laMianGuan/LaMianGuanView.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/utils/loading/LoadingBar.h"
#include "tests/client/mainUI/TownScreenFixture.h"

namespace {

using shareDataModule::ShareDataProxy;
using utils::Module;

class LaMianGuanTest : public towntest::TownScreenFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        openWith(laMianGuan::feature(), {std::string(shareDataModule::ActivityState::MARK_JIANZHU_HONGDIAN)});
    }
    std::shared_ptr<laMianGuan::LaMianGuanView> open() {
        pressTown("lamianguanMc");
        auto m = std::dynamic_pointer_cast<laMianGuan::LaMianGuanMediator>(Module::GetMediator("LaMianGuanModule"));
        return m ? m->screen() : nullptr;
    }
};

TEST_F(LaMianGuanTest, ShowsTheBowlOrTheCounterAndCountsDownToTheNextBowl) {
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(sentFrames(4940).size(), 1u) << "the state is asked for";
    EXPECT_TRUE(utils::LoadingBar::visible());
    EXPECT_FALSE(screens::shown(v->ui(), "lamianMc"));
    EXPECT_FALSE(screens::shown(v->ui(), "emptyMc"));
    EXPECT_FALSE(screens::shown(v->ui(), "timeMc")) << "no countdown has been set";

    push(4941, nettest::Body().i32(0).bytes());
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_TRUE(screens::shown(v->ui(), "emptyMc"));
    EXPECT_FALSE(screens::shown(v->ui(), "lamianMc"));
    ShareDataProxy::cdTimer().setCD(std::string(ShareDataProxy::ENGNotifyResp), 3726000);
    loop.advance(1000);
    EXPECT_TRUE(screens::shown(v->ui(), "timeMc"));
    EXPECT_EQ(screens::text(v->ui(), "timeMc/timeTf"), "01:02:05");
    screens::screenshot(*stage, "lamianguan_empty.png");

    // A bowl is ready: the countdown ends at its next step.
    push(4941, nettest::Body().i32(1).bytes());
    EXPECT_TRUE(screens::shown(v->ui(), "lamianMc"));
    EXPECT_FALSE(screens::shown(v->ui(), "emptyMc"));
    loop.advance(1000);
    EXPECT_FALSE(screens::shown(v->ui(), "timeMc"));
    EXPECT_EQ(screens::text(v->ui(), "timeMc/timeTf"), "");
    screens::screenshot(*stage, "lamianguan.png");

    // The pick: the request and the building's red dot at once.
    tapPart(v->ui(), "lamianMc/lamianBtn");
    EXPECT_EQ(sentFrames(4939).size(), 1u);
    const auto& marks = notices[std::string(shareDataModule::ActivityState::MARK_JIANZHU_HONGDIAN)];
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->value<int>("uiid"), 30);
    EXPECT_FALSE(marks[0]->value<bool>("hasMark", true));
}

TEST_F(LaMianGuanTest, ClosedWithNoSceneBelowItBringsTheTownBack) {
    Module::CloseModule("MainUIModule");
    GameLogic::SceneManager::setCurScene(GameLogic::SceneType::DEFAULT_SCENE);
    Module::OpenModule("LaMianGuanModule");
    settle();
    auto m = std::dynamic_pointer_cast<laMianGuan::LaMianGuanMediator>(Module::GetMediator("LaMianGuanModule"));
    ASSERT_TRUE(m && m->screen());
    opens.clear();
    tapOn(*m->screen()->closeBtn());
    EXPECT_NE(std::find(opens.begin(), opens.end(), "MainUIModule"), opens.end());
    EXPECT_FALSE(Module::IsOpenModule("LaMianGuanModule"));
}

}  // namespace
