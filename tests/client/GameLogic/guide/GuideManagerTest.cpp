// The step runner: which screen shows which step and when, the waiting for a
// screen that is not there yet, the end of the tutorial, and the mask with its
// clear windows.
#include "tests/client/NoviceGuid/GuideFixture.h"

#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace {

using guidetest::GuideFixture;
using guidetest::row;

// Walks the step runner through a small tutorial and compares what the fixture records: log for
// what screens were told to show or clear, finished for reported steps, ends for the tutorial's
// end. Rows are numbered from 0, and a step shows only when rows are set up, the runner has been
// started and a screen of the row's name is registered. Moving to step n first reports step n-1,
// which is why some steps appear in finished more than once. The later tests cover the mask, its
// windows and the pointer's caption.
class GuideManagerTest : public GuideFixture {
protected:
    // Town dialogue, town building, a campaign cell, the battle result's button.
    std::vector<guide::GuideStepPtr> rows = {row("主城", "剧情"), row("主城", "木叶之门"), row("副本", "1-1"),
                                             row("战斗结算", "确定按钮")};
};

TEST_F(GuideManagerTest, StepsRunInOrderAndWaitForTheScreenOfEachStep) {
    auto town = screen("主城");
    runner->registerComponent(town);  // before the set-up: picked up by it
    runner->setUp(rows);
    runner->start(0);
    EXPECT_EQ(log, (std::vector<std::string>{"主城:剧情"})) << "the step of a registered screen starts at once";
    EXPECT_EQ(runner->currentStep(), 0);

    runner->nextStep();
    runner->nextStep();  // step 2's screen is not there: the runner waits
    EXPECT_EQ(log, (std::vector<std::string>{"主城:剧情", "主城:clear", "主城:木叶之门", "主城:clear"}));
    // While the runner waits, the index stays on the last step shown, 1, and nextStepInstance
    // names the screen it waits for. The current data follows the index, so it is still row 1
    // although the town has already been cleared.
    EXPECT_EQ(runner->currentStep(), 1);
    EXPECT_EQ(runner->nextStepInstance(), "副本");
    ASSERT_NE(runner->currentStepData(), nullptr);
    EXPECT_EQ(runner->currentStepData()->subSeq, "木叶之门");

    // The campaign registers: the shown step 1 is finished a second time, then step 2 shows.
    auto raid = screen("副本");
    runner->registerComponent(raid);
    EXPECT_EQ(finished, (std::vector<std::string>{"0:剧情", "1:木叶之门", "1:木叶之门"}));
    EXPECT_EQ(log.back(), "副本:1-1");
    EXPECT_EQ(runner->currentStep(), 2);

    // This call finds no result screen and waits at step 2; registering the screen below shows
    // step 3, so the next call runs past the last row.
    runner->nextStep();
    auto result = screen("战斗结算");
    runner->registerComponent(result);
    runner->nextStep();  // the last step is finished: the end, then the uninstall
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(runner->isSetUp());
    EXPECT_EQ(runner->currentStep(), -1);
    EXPECT_EQ(runner->currentStepData(), nullptr) << "nothing is current after the end";
    EXPECT_FALSE(runner->nextStepInstance()) << "no step after the last";
    EXPECT_EQ(finished.back(), "3:确定按钮");
    runner->nextStep();
    EXPECT_EQ(ends, 1) << "nothing runs once the tutorial is over";
}

TEST_F(GuideManagerTest, StartBeyondTheFirstStepFinishesThePreviousStepWhenTheScreenArrives) {
    runner->setUp(rows);
    runner->start(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(finished.empty()) << "nothing is finished while the screen is missing";
    // start(2) parks the index at 2 - 1 = 1, as if step 1 had just been shown, so the arrival of
    // the screen can go through the ordinary move to step 2.
    EXPECT_EQ(runner->currentStep(), 1);
    runner->registerComponent(screen("副本"));
    EXPECT_EQ(finished, (std::vector<std::string>{"1:木叶之门"})) << "the step before is finished (and reported) again";
    EXPECT_EQ(log, (std::vector<std::string>{"副本:1-1"}));
}

TEST_F(GuideManagerTest, RegistrationRulesRepeatsAndTheEndAtStart) {
    auto first = screen("主城");
    auto second = screen("主城");
    runner->registerComponent(first);
    runner->registerComponent(second);  // ignored: the first registration wins
    runner->setUp(rows);
    runner->start(0);
    runner->nextStep();
    // Both screens log under the same name, so single entries show that only one of them was
    // driven.
    EXPECT_EQ(log, (std::vector<std::string>{"主城:剧情", "主城:clear", "主城:木叶之门"}));

    // Going back re-runs step 0: step 0 is not finished again (there is no step -1).
    runner->nextStep(0);
    EXPECT_EQ(log.back(), "主城:剧情");
    EXPECT_EQ(finished, (std::vector<std::string>{"0:剧情"}));
    // Repeating step 1 finishes step 0 first.
    runner->nextStep(1);
    // The index is already 1 here, yet step 0 is reported again: the step reported is the one
    // before the target, not the one being left.
    runner->nextStep(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"0:剧情", "0:剧情", "0:剧情"}));

    // After the first unregisters, the second is taken; a screen that went away
    // without unregistering holds no name.
    runner->unregister(*first);
    // The earlier attempt was ignored, so second has to register again now that the name is free.
    runner->registerComponent(second);
    log.clear();
    runner->nextStep(1);
    EXPECT_EQ(log, (std::vector<std::string>{"主城:clear", "主城:木叶之门"}));
    second.reset();
    auto third = screen("主城");
    runner->registerComponent(third);
    log.clear();
    runner->nextStep(1);
    EXPECT_EQ(log, (std::vector<std::string>{"主城:clear", "主城:木叶之门"}));

    // start with the number of rows ends the tutorial at once.
    runner->start(static_cast<int>(rows.size()));
    // Four rows are numbered 0 to 3, so a start at 4 is already past the last one and no step is
    // shown.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(runner->isSetUp());
    runner->setUp({row("主城", "剧情")});
    EXPECT_TRUE(runner->isSetUp()) << "a later set-up installs a new list";
}

TEST_F(GuideManagerTest, WithoutATutorialNextStepDoesNothingEvenUnderAFeatureGuidesMask) {
    auto town = screen("主城");
    runner->registerComponent(town);
    // No rows are installed, so this mask belongs to a feature guide; nextStep and start must
    // return without hiding it.
    runner->showScreenMask(platform::Rectangle{100, 100, 50, 50}, 0.5, 0, screenLayer.get());
    runner->nextStep();
    runner->start(0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(runner->hasScreenMask()) << "the mask is left alone";
    EXPECT_FALSE(runner->isSetUp());
}

TEST_F(GuideManagerTest, TheMaskDimsEverythingButItsWindowsAndTakesTheTouchesThere) {
    // With -1 as the last argument no hand or arrow is added, which lets the child count further
    // down expect the mask alone.
    runner->showScreenMask(platform::Rectangle{100, 100, 200, 80}, 0.5, 0, screenLayer.get(), "hotgirl",
                           platform::Rectangle{600, 300, 50, 50}, -1);
    auto mask = runner->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->parent(), screenLayer.get());
    struct Case {
        double x, y;
        bool dimmed;
    };
    // The windows span x 100 to 300, y 100 to 180 and x 600 to 650, y 300 to 350, so (150,140) and
    // (625,325) miss the mask. (3000,1800) is far outside a 1136 by 640 screen but still dimmed,
    // while (3500,100) misses because it lies beyond the mask itself.
    for (const Case& c : {Case{10, 10, true}, Case{150, 140, false}, Case{625, 325, false}, Case{1100, 600, true},
                          Case{3000, 1800, true}, Case{3500, 100, false}}) {
        EXPECT_EQ(mask->graphics().hitTest({c.x, c.y}), c.dimmed) << c.x << "," << c.y;
    }
    EXPECT_EQ(runner->mask()->getBounds(screenLayer.get()).width, guide::GuideManager::MASK_WIDTH);

    // A second mask of the same name redraws the one mask: the first windows are gone.
    runner->showScreenMask(platform::Rectangle{400, 400, 20, 20}, 0.5, 0, screenLayer.get(), "hotgirl", std::nullopt,
                           -1);
    EXPECT_EQ(runner->mask(), mask);
    EXPECT_TRUE(mask->graphics().hitTest({150, 140}));
    EXPECT_FALSE(mask->graphics().hitTest({410, 410}));
    EXPECT_EQ(screenLayer->numChildren(), 1);

    // A touch in the window reaches the control beneath; elsewhere the mask takes it.
    auto button = std::make_shared<platform::Sprite>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 20, 20);
    button->graphics().endFill();
    button->setPosition(400, 400);
    int taps = 0;
    button->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
    // Index 0 puts the button beneath the mask, so a tap can reach it only through a window.
    screenLayer->addChildAt(button, 0);
    stage->pointerDown(410, 410);
    stage->pointerUp(410, 410);
    EXPECT_EQ(taps, 1);
    // (110,110) lay in a window of the first drawing, so this also shows that a redrawn mask takes
    // touches where an old window was.
    button->setPosition(100, 100);
    stage->pointerDown(110, 110);
    stage->pointerUp(110, 110);
    EXPECT_EQ(taps, 1) << "the dim area swallows the touch";

    runner->hideScreenMask("nextbtn");
    EXPECT_TRUE(runner->hasScreenMask()) << "no mask has that name";
    // Without a name the call acts on the "hotgirl" mask, the same default that hasScreenMask()
    // and mask() use.
    runner->hideScreenMask();
    EXPECT_FALSE(runner->hasScreenMask());
}

TEST_F(GuideManagerTest, MaskParentFallsBackToTheStageAndWithNeitherNothingIsDrawn) {
    runner->showScreenMask(platform::Rectangle{0, 0, 10, 10});
    EXPECT_EQ(runner->mask()->parent(), guideLayer.get());
    runner->hideScreenMask();
    runner->stage.reset();
    // The fresh name keeps the mask of the first call from answering for this one.
    runner->showScreenMask(platform::Rectangle{0, 0, 10, 10}, 0.5, 0, nullptr, "other");
    EXPECT_EQ(runner->mask("other"), nullptr);
    EXPECT_FALSE(runner->hasScreenMask("other"));
}

TEST_F(GuideManagerTest, PointerCaptionsComeFromTheCallerOnlyBeforeAnyTutorial) {
    // An empty caption takes the box off its parent but the box object remains, so the parent has
    // to be checked before the text counts as shown.
    auto caption = [&] {
        auto* eff = runner->frameEffect();
        auto text = eff ? guide::captionText(eff->captionBox()) : nullptr;
        return eff && eff->captionBox() && eff->captionBox()->parent() && text ? text->text() : std::string("<none>");
    };
    runner->showScreenMask(platform::Rectangle{300, 200, 80, 40}, 0.5, 0, screenLayer.get(), "hotgirl", std::nullopt, 0,
                           "点这里");
    EXPECT_EQ(caption(), "点这里");

    runner->setUp({row("主城", "木叶之门", 1, "去木叶之门"), row("主城", "技能", 1, "学技能")});
    runner->registerComponent(screen("主城"));
    runner->start(0);
    runner->showScreenMask(platform::Rectangle{300, 200, 80, 40}, 0.5, 0, screenLayer.get(), "hotgirl", std::nullopt, 0,
                           "点这里");
    // The caller still passes 点这里, but once rows are installed the tips of row 0 take its place.
    EXPECT_EQ(caption(), "去木叶之门") << "the tips of the row at the next step";
    // Two rows make 2 the end of the list, so this start ends the tutorial; the caller's text does
    // not come back afterwards.
    runner->start(2);
    runner->showScreenMask(platform::Rectangle{300, 200, 80, 40}, 0.5, 0, screenLayer.get(), "hotgirl", std::nullopt, 0,
                           "点这里");
    EXPECT_EQ(caption(), "<none>") << "after the tutorial's end the caption is empty";
}

}  // namespace

#include "platform/render/StageRenderer.h"
#include "tests/support/Screenshot.h"

namespace {

TEST_F(GuideManagerTest, TheDimmedStageShowsTheControlThroughTheClearWindow) {
    auto below = std::make_shared<platform::Sprite>();
    below->graphics().beginFill(0xFFFFFF);
    below->graphics().drawRect(0, 0, 1136, 640);
    below->graphics().endFill();
    screenLayer->addChild(below);
    runner->showScreenMask(platform::Rectangle{500, 300, 100, 60}, 0.5, 0, screenLayer.get(), "hotgirl", std::nullopt,
                           -1);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    // The picture is written before the pixel checks, so a failing run leaves it behind to look
    // at.
    testing_support::writeScreenshot(renderer,
                                     std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots/guide_mask.png");
    // The window spans x 500 to 600 and y 300 to 360, so (550,330) is its centre and must keep the
    // sprite's pure white.
    EXPECT_EQ(renderer.pixel(550, 330), 0xFFFFFFFFu) << "the window stays clear";
    const std::uint32_t dim = renderer.pixel(100, 100);
    EXPECT_EQ(dim >> 24, 0xFFu);
    // Half of 255 is 127.5; the tolerance of 2 leaves room for rounding in the blend. The top
    // byte, checked above, must stay opaque.
    EXPECT_NEAR(static_cast<int>(dim & 0xFF), 128, 2) << "half-black over white elsewhere";
}

}  // namespace
