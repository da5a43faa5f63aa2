// The battle flow's debug panel: Ctrl with the down arrow shows and hides it on
// the tips layer, it follows a dragging pointer, its toggle switches
// auto-scroll and copies the text to the clipboard; the art package makes it
// only in debug mode.
#include <gtest/gtest.h>

#include "client/battle/BattleDebugPanel.h"
#include "client/battle/BattleResourcePackage.h"
#include "client/com/load/LoadPackage.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/text/TextField.h"

using namespace battle;

namespace {

// Members are destroyed in reverse order, so the panel goes first, while the stage, the tips
// layer, the copied list and the loop it was built on still exist.
struct PanelTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Sprite> tips = std::make_shared<platform::Sprite>();
    std::vector<std::string> copied;
    std::unique_ptr<BattleDebugPanel> panel;

    PanelTest() {
        stage->addChild(tips);
        // Each loop frame ticks the stage, so a test has to advance the loop before it reads a
        // dragged position.
        loop.addFrameListener([this] { stage->tick(); });
        auto clipboard = std::make_shared<DebugClipboard>();
        // Copies land in a list in call order, so a test can count them and compare their texts.
        clipboard->setText = [this](const std::string& t) { copied.push_back(t); };
        loop.services().provide(clipboard);
        panel = std::make_unique<BattleDebugPanel>(stage.get(), tips, loop.services());
    }
    void ctrlDown(bool ctrl = true, std::uint32_t key = platform::Keyboard::DOWN) {
        platform::KeyModifiers mods;
        mods.ctrl = ctrl;
        stage->keyDown(key, 0, mods);
    }
    // The null check comes first because there may be no panel sprite to ask for its parent.
    bool shown() const { return panel->panel() && panel->panel()->parent() == tips.get(); }
};

}  // namespace

TEST_F(PanelTest, CtrlDownShowsAndHidesItOnTheTipsLayer) {
    EXPECT_EQ(panel->text()->text(), "对战调试信息 [Self = Red]\n");
    EXPECT_EQ(panel->toggle()->text(), "自动卷屏");
    EXPECT_FALSE(shown());
    // The rows run in order on one panel, each starting from the state the last one left: the
    // fourth expects true because a plain down arrow leaves the shown panel alone.
    struct Case {
        bool ctrl;
        std::uint32_t key;
        bool shownAfter;
    } cases[] = {{false, platform::Keyboard::DOWN, false},
                 {true, platform::Keyboard::UP, false},
                 {true, platform::Keyboard::DOWN, true},
                 {false, platform::Keyboard::DOWN, true},
                 {true, platform::Keyboard::DOWN, false}};
    for (const auto& c : cases) {
        ctrlDown(c.ctrl, c.key);
        EXPECT_EQ(shown(), c.shownAfter) << c.ctrl << " " << c.key;
    }
    // The last row left the panel hidden, so a listener that survived this call would put it back
    // on the layer and the child count would be 1.
    panel->destroy();
    ctrlDown();  // no longer listening
    EXPECT_EQ(tips->numChildren(), 0);
}

TEST_F(PanelTest, ItFollowsADraggingPointerAndTheToggleCopiesItsText) {
    ctrlDown();
    ASSERT_TRUE(shown());
    const auto& p = *panel->panel();
    EXPECT_EQ(p.x(), 10);
    EXPECT_EQ(p.y(), 180);
    stage->pointerDown(100, 300);
    ASSERT_TRUE(panel->dragging());
    stage->pointerMove(200, 350);
    // The pointer went from (100, 300) to (200, 350), so the panel moves by the same 100 and 50: x
    // from 10 to 110, y from 180 to 230.
    loop.advance(40);
    EXPECT_EQ(p.x(), 110);
    EXPECT_EQ(p.y(), 230);
    stage->pointerUp(200, 350);
    EXPECT_FALSE(panel->dragging());
    stage->pointerMove(300, 400);
    loop.advance(40);
    // Were the drag still on, this last move of 100 would have put x at 210.
    EXPECT_EQ(p.x(), 110);

    panel->appendText("一行", 0xFF0000);
    // The toggle: 60 units from the panel's right edge, 5 down.
    const double tx = p.x() + BattleDebugPanel::WIDTH - 50, ty = p.y() + 10;
    // A press and release at one point make a click, 10 units right of the toggle's left edge and
    // 5 below its top.
    stage->pointerDown(tx, ty);
    stage->pointerUp(tx, ty);
    EXPECT_FALSE(panel->autoScroll());
    EXPECT_EQ(panel->toggle()->text(), "手动卷屏");
    EXPECT_TRUE(panel->text()->mouseEnabled());
    stage->pointerDown(tx, ty);
    stage->pointerUp(tx, ty);
    EXPECT_TRUE(panel->autoScroll());
    EXPECT_EQ(panel->toggle()->text(), "自动卷屏");
    EXPECT_FALSE(panel->text()->mouseEnabled());
    // Both clicks copy, whichever way they switch, and the equal texts show that switching adds no
    // line.
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0], copied[1]);
    // The stamp matches the two 40 ms advances made before the line was appended.
    EXPECT_NE(copied[0].find("一行  [0.080]"), std::string::npos) << copied[0];
}

TEST(ArtPackagePanel, OnlyInDebugModeAndGoneWithTheDisposal) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<proto::BattleStartInfo> start;  // no battle yet
    {
        // Without the services argument no debugger is made; the second package differs only in
        // passing it.
        BattleResourcePackage player(start);
        EXPECT_FALSE(player.debugger());
        BattleResourcePackage debug(start, &loop.services());
        ASSERT_TRUE(debug.debugger());
        EXPECT_TRUE(debug.debugger()->hidden());
        EXPECT_FALSE(debug.picker);
        debug.dispose();
        EXPECT_FALSE(debug.debugger());
    }
    // The loader and its main cache are shared static state, cleared once both packages are gone
    // so that later tests start empty.
    com::LoadManager::reset();
    com::LoadCache::releaseCache(com::LoadCache::MAINCACHE);
}
