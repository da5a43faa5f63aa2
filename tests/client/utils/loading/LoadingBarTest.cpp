/*
 * Checks the two loading displays on the fixture's manual clock: the spinner of LoadingBar and the
 * panel of UiLoadingBar. The tests call the static show and hide, move time with loop.advance and
 * read a time-out as a counted request for the connection-closed box. Both displays time out after
 * 15 s, but the panel does so only when it has no parent of its own. The last test leaves time
 * aside and checks which picture and tip numbers the panel picks.
 */
#include "client/GameLogic/utils/MathextServices.h"
#include "client/utils/loading/LoadingBar.h"

#include "client/utils/loading/LoadingServices.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "tests/client/basic/ModuleFixture.h"

namespace {

using module_test::ModuleFixture;
using utils::LoadingBar;
using utils::UiLoadingBar;

class LoadingBarTest : public ModuleFixture {
protected:
    // The count runs over the whole test, so later steps compare with the total so far and not
    // with zero.
    int boxes() const { return count("ModuleManagerProxy_openSocketClose"); }
};

TEST_F(LoadingBarTest, SpinnerTimeOutTable) {
    // Shown twice, hidden once: gone, no box.
    LoadingBar::show();
    LoadingBar::show();
    LoadingBar::hide();
    EXPECT_FALSE(LoadingBar::visible());
    EXPECT_FALSE(LoadingBar::spinner()->parent());
    // 20 s is well past the 15 s limit, so a timer that survived the hide would show up here.
    loop.advance(20000);
    EXPECT_EQ(boxes(), 0);

    // A second show restarts the 15 s.
    LoadingBar::show();
    loop.advance(10000);
    LoadingBar::show();
    // This is 24,999 ms after the first show but 14,999 ms after the second, so a first timer
    // still running would already have fired.
    loop.advance(14999);
    EXPECT_EQ(boxes(), 0);
    loop.advance(1);
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(LoadingBar::visible()) << "the time-out leaves the spinner up";
    loop.advance(30000);
    EXPECT_EQ(boxes(), 1) << "once";

    // A show without time-out cancels an armed one.
    LoadingBar::show();
    LoadingBar::show(false);
    loop.advance(30000);
    EXPECT_EQ(boxes(), 1);
    LoadingBar::hide();
}

TEST_F(LoadingBarTest, SpinnerTurnsItsTwoRings) {
    auto art = std::make_shared<platform::Sprite>();
    LoadingBar::show(false);
    EXPECT_EQ(LoadingBar::spinner()->parent(), GameLogic::LayerManager::tipsLayer().get());
    EXPECT_DOUBLE_EQ(LoadingBar::spinner()->x(), 568);
    EXPECT_DOUBLE_EQ(LoadingBar::spinner()->y(), 320);
    double before = LoadingBar::firstAngle();
    // Three frames at 30 a second, plus 1 ms so that rounding cannot lose the third.
    loop.advance(1000.0 / 30 * 3 + 1);
    EXPECT_GT(LoadingBar::firstAngle(), before);
    LoadingBar::hide();
    double stopped = LoadingBar::firstAngle();
    loop.advance(1000);
    EXPECT_EQ(LoadingBar::firstAngle(), stopped) << "the animation runs only while up";
}

TEST_F(LoadingBarTest, PanelTimeOutOnlyWithoutParentAndTheLoopedHide) {
    auto parent = std::make_shared<platform::Sprite>();
    UiLoadingBar::show(false, false, true, parent);
    EXPECT_EQ(UiLoadingBar::panel()->parent(), parent.get());
    loop.advance(20000);
    EXPECT_EQ(boxes(), 0);
    UiLoadingBar::hide();
    EXPECT_FALSE(UiLoadingBar::isShow());

    UiLoadingBar::show();
    EXPECT_EQ(UiLoadingBar::panel()->parent(), GameLogic::LayerManager::debugLayer().get());
    loop.advance(15000);
    EXPECT_EQ(boxes(), 1);

    // A panel shown with true stays up for a second after hide: still there at 999 ms, gone at
    // 1000.
    UiLoadingBar::show(true);
    UiLoadingBar::hide();
    EXPECT_TRUE(UiLoadingBar::isShow());
    loop.advance(999);
    EXPECT_TRUE(UiLoadingBar::isShow());
    loop.advance(1);
    EXPECT_FALSE(UiLoadingBar::isShow());
    EXPECT_FALSE(UiLoadingBar::panel()->parent());
    EXPECT_EQ(musicStops, 3) << "every show stops the music";
}

TEST_F(LoadingBarTest, PictureNumbersAndTips) {
    // The lowest picture number not yet pushed is returned, and 0 once both are there.
    EXPECT_EQ(UiLoadingBar::getLoadingPicId(), 1);
    UiLoadingBar::pushLoadedPic(1, std::make_shared<platform::Sprite>());
    EXPECT_EQ(UiLoadingBar::getLoadingPicId(), 2);
    UiLoadingBar::pushLoadedPic(2, std::make_shared<platform::Sprite>());
    EXPECT_EQ(UiLoadingBar::getLoadingPicId(), 0);

    std::vector<int> asked;
    platform::Services::current().ensure<utils::LoadingServices>().loadingTipText = [&](int index) {
        asked.push_back(index);
        return std::string("tip");
    };
    for (int i = 0; i < 50; ++i) UiLoadingBar::randomPic();
    // The hook refers to the local list, so it must be taken off before the list goes.
    platform::Services::current().ensure<utils::LoadingServices>().loadingTipText = nullptr;
    for (int index : asked) {
        EXPECT_GE(index, 1);
        EXPECT_LE(index, 22);
    }

    // The tip is drawn from the run's source of randomness, so a seeded run
    // shows the same tips every time.
    asked.clear();
    platform::Services::current().ensure<utils::LoadingServices>().loadingTipText = [&](int index) {
        asked.push_back(index);
        return std::string("tip");
    };
    // The three values fit 1 + floor(r * 22): 0.0 gives 1, 0.5 gives 12, and 0.999 gives 21.978,
    // cut to 21, so 22. They cover both ends of the range.
    for (double r : {0.0, 0.5, 0.999}) {
        platform::Services::current().ensure<GameLogic::RandomServices>().source = [r] { return r; };
        UiLoadingBar::randomPic();
    }
    platform::Services::current().withdraw<GameLogic::RandomServices>();
    platform::Services::current().ensure<utils::LoadingServices>().loadingTipText = nullptr;
    EXPECT_EQ(asked, (std::vector<int>{1, 12, 22}));
}

}  // namespace
