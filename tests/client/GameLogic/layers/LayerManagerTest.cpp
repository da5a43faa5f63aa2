/*
 * Runs the layer stack through its whole life in one test: empty before setup, eight children in a
 * set order after it, and empty again after destroy.
 */
#include "client/GameLogic/layers/LayerManager.h"

#include <gtest/gtest.h>

#include "client/Const.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace {

using GameLogic::LayerManager;

TEST(LayerManager, EightLayersInAFixedOrder) {
    EXPECT_FALSE(LayerManager::stage());
    EXPECT_FALSE(LayerManager::uiLayer());
    EXPECT_FALSE(LayerManager::debugLayer());

    // The stack belongs to a run.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    EXPECT_FALSE(LayerManager::root());
    auto stage = std::make_shared<platform::Stage>(1136, 640);
    auto game = std::make_shared<platform::Sprite>();
    // setup is handed only the sprite, yet stage() must name this stage afterwards, so the sprite
    // is attached first.
    stage->addChild(game);
    LayerManager::setup(*game);
    EXPECT_EQ(LayerManager::stage(), stage.get());
    auto root = LayerManager::root();
    // Stops the test on a wrong count, since the loop below indexes children 0 to 7.
    ASSERT_EQ(root->numChildren(), 8);
    // Runs from bottom to top: a higher child index draws over a lower one.
    std::vector<platform::DisplayObject*> order = {
        LayerManager::mapLayer().get(),      LayerManager::battleLayer().get(), LayerManager::uiLayer().get(),
        LayerManager::storyLayer().get(),    LayerManager::guideLayer().get(),  LayerManager::tipsLayer().get(),
        LayerManager::hitAreaMasker().get(), LayerManager::debugLayer().get()};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(root->getChildAt(i).get(), order[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(LayerManager::debugLayer()->mouseEnabled());
    EXPECT_EQ(LayerManager::uiLayer()->numChildren(), 1) << "the holder";
    EXPECT_FALSE(stage->tabChildren());

    // A box on the debug layer covers the tips layer, which covers a screen.
    auto box = std::make_shared<platform::Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    auto tip = std::make_shared<platform::Sprite>();
    tip->graphics().beginFill(0x00FF00);
    tip->graphics().drawRect(0, 0, 10, 10);
    LayerManager::debugLayer()->addChild(box);
    LayerManager::tipsLayer()->addChild(tip);
    // Compares layer indices, 7 for debug against 5 for tips.
    EXPECT_GT(root->getChildIndex(*LayerManager::debugLayer()), root->getChildIndex(*LayerManager::tipsLayer()));

    // These differ from the 1136x640 stage, so a centre of 1920 / 2 = 960 and 1080 / 2 = 540 can
    // only come from the constants as they stand at the call.
    client::Const::StageWidth = 1920;
    client::Const::StageHeight = 1080;
    auto centre = LayerManager::stageCenterPos();
    EXPECT_DOUBLE_EQ(centre.x, 960);
    EXPECT_DOUBLE_EQ(centre.y, 540);

    LayerManager::destroy();
    EXPECT_EQ(game->numChildren(), 0);
    EXPECT_FALSE(LayerManager::uiLayer());
}

}  // namespace
