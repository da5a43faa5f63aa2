// The bottom bar on the town's art: folding and unfolding, its red dot, the
// fold state kept across a rebuilt town, and taps on folded buttons.
#include "tests/client/mainUI/TownFixture.h"

namespace {

using towntest::TownFixture;
using utils::Module;

// The base SetUp runs before openTown, which needs the prepared fixture. A failed assertion here
// makes gtest skip the test body, so the tests below can use bar() without a null check.
class BottomUITest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        openTown();
        ASSERT_TRUE(town() && view().bottomUI());
    }
    std::shared_ptr<mainUI::BottomUI> bar() { return view().bottomUI(); }
};

TEST_F(BottomUITest, FoldingSlidesTheButtonsInAndARebuiltTownComesUpFolded) {
    auto fold = bar()->element("kongzhiBtn");
    // The bar starts unfolded, so this one tap folds it.
    tapOn(*fold);
    // Twenty frames let the slide finish; the exact comparisons of position and alpha below would
    // fail halfway through.
    frames(20);
    EXPECT_FALSE(townProxy().isZhanKai);
    for (auto name : mainUI::BottomUI::ROW) {
        EXPECT_DOUBLE_EQ(bar()->element(name)->x(), fold->x()) << name;
        EXPECT_DOUBLE_EQ(bar()->element(name)->alpha(), 0) << name;
    }
    EXPECT_FALSE(bar()->ui()->getChildByName("bgMc")->visible());
    EXPECT_FALSE(bar()->foldDot()->visible()) << "nothing pending";

    // A tap on a folded (transparent) button sends nothing but advances the tutorial.
    clicks.clear();
    Module::SendNotification("noop");
    auto mail = bar()->element("mailBtn");
    // The click is dispatched on the button itself, so its listener runs wherever the folded
    // button lies.
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    mail->dispatchEvent(click);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(guide->steps, 1);

    // The fold flag is read from the town proxy, which keeps it while the module is closed.
    Module::CloseModule("MainUIModule");
    openTown();
    EXPECT_FALSE(townProxy().isZhanKai);
    EXPECT_DOUBLE_EQ(bar()->element("beibaoBtn")->alpha(), 0) << "rebuilt folded, without animation";
}

TEST_F(BottomUITest, TheFoldDotShowsOnFoldingWithMailAndHidesOnUnfolding) {
    // Plainly added, 1 and -1 would give 0 and hide the dot, so an unknown count must not cancel
    // the mail.
    shareDataModule::ShareDataProxy::run().mailCnt = 1;  // the application count is still unknown (-1)
    // kongzhiRun toggles: this call folds the bar and the next one unfolds it.
    bar()->kongzhiRun();
    EXPECT_TRUE(bar()->foldDot()->visible());
    bar()->kongzhiRun();
    EXPECT_FALSE(bar()->foldDot()->visible()) << "unfolding hides it even with mail pending";
    frames(20);
    EXPECT_DOUBLE_EQ(bar()->element("beibaoBtn")->alpha(), 1);
}

TEST_F(BottomUITest, ATapOnAnUnfoldedButtonRoutesItsName) {
    clicks.clear();
    tapOn(*bar()->element("shezhiBtn"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"shezhiBtn"}));
    // The click list must match exactly, while the module is merely searched for among the opens.
    EXPECT_NE(std::find(opens.begin(), opens.end(), "SetupModule"), opens.end());
}

TEST_F(BottomUITest, APressThatSlidesOffTheFoldButtonDoesNotToggle) {
    auto p = centre(*bar()->element("kongzhiBtn"));
    stage->pointerDown(p.x, p.y);
    stage->pointerMove(p.x - 300, p.y - 300);
    stage->pointerUp(p.x - 300, p.y - 300);
    frames(3);
    // The release 300 up and left misses the button; a toggle on press alone would have left this
    // flag false.
    EXPECT_TRUE(townProxy().isZhanKai);
}

}  // namespace
