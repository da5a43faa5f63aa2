// The drag service: the copy follows the pointer with the grab offset, the
// release anywhere reports the drag once, a second start abandons the first.
#include <gtest/gtest.h>

#include "client/dragModule/DragCommand.h"
#include "client/dragModule/DragMediator.h"
#include "client/dragModule/vo/DragData.h"
#include "client/utils/ModuleDefined.h"
#include "tests/client/basic/ModuleFixture.h"

namespace {

using dragModule::DragData;
using utils::Module;

// Tests start a drag by notification and steer it with raw stage pointer events. The results come
// back through the SkillDrop observer, which fills three parallel vectors with one entry per
// report.
class Drag : public module_test::ModuleFixture {
protected:
    void SetUp() override {
        module_test::ModuleFixture::SetUp();
        Module::RegisterCommand(
            utils::ModuleDefined::DragCommand,
            [] { return std::unique_ptr<platform::Command>(std::make_unique<dragModule::DragCommand>()); },
            Module::CREATE);
        // If no DragMediator can be retrieved, the assertion ends SetUp and the test body is
        // skipped.
        service = std::dynamic_pointer_cast<dragModule::DragMediator>(
            Module::RetrieveMediator(dragModule::DragMediator::NAME));
        ASSERT_TRUE(service);
        facade->registerObserver("SkillDrop", this, [this](platform::Notification& n) {
            auto d = std::any_cast<std::shared_ptr<DragData>>(n.body());
            drops.push_back(d);
            // Position and parent are noted at the moment of the report, because the target may be
            // moved or detached later.
            dropAt.emplace_back(d->target->x(), d->target->y());
            dropOnDisplay.push_back(d->target->parent() != nullptr);
        });
        // A 60 by 60 square at (100, 100), so presses at (120, 130) and (110, 110) fall inside it.
        skill = std::make_shared<platform::Sprite>();
        skill->graphics().beginFill(0xCC3333);
        skill->graphics().drawRect(0, 0, 60, 60);
        skill->graphics().endFill();
        skill->setPosition(100, 100);
        GameLogic::LayerManager::uiLayer()->addChild(skill);
    }
    void TearDown() override {
        // The fixture's own reference goes first, so that it does not keep the mediator alive past
        // its removal.
        service.reset();
        Module::RemoveMediator(dragModule::DragMediator::NAME);
        module_test::ModuleFixture::TearDown();
    }
    // The returned object is the one that was sent, so tests can compare it with the reported
    // drag. Its target is the skill on sending and the copy once the drag runs.
    std::shared_ptr<DragData> start(const std::string& dropSend = "SkillDrop") {
        auto d = std::make_shared<DragData>();
        d->target = skill;
        d->data = 7;
        d->dropSend = dropSend;
        Module::SendNotification(utils::ModuleDefined::StartDrag, d);
        return d;
    }

    std::shared_ptr<dragModule::DragMediator> service;
    std::shared_ptr<platform::Sprite> skill;
    std::vector<std::shared_ptr<DragData>> drops;
    std::vector<std::pair<double, double>> dropAt;
    std::vector<bool> dropOnDisplay;
};

TEST_F(Drag, TheCopyFollowsThePointerWithItsGrabOffsetAndTheReleaseReportsIt) {
    // The press comes before the start because the grab offset is taken from the pointer: 120 -
    // 100 = 20 and 130 - 100 = 30.
    stage->pointerDown(120, 130);  // 20, 30 inside the skill
    auto d = start();
    auto copy = service->dragged();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, skill) << "a picture, not the object";
    EXPECT_EQ(d->target, copy);
    EXPECT_EQ(copy->parent(), GameLogic::LayerManager::tipsLayer().get());
    auto picture = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(copy)->getChildAt(0);
    // The copy's origin sits on the pointer and the picture is shifted back by the offset. At
    // (120, 130) the picture's corner is therefore at (100, 100), right over the skill.
    EXPECT_DOUBLE_EQ(picture->x(), -20);
    EXPECT_DOUBLE_EQ(picture->y(), -30);

    stage->pointerMove(500, 400);
    EXPECT_DOUBLE_EQ(copy->x(), 500);
    EXPECT_DOUBLE_EQ(copy->y(), 400);
    EXPECT_EQ(stage->hitTarget(500, 400), stage.get()) << "the copy takes no touches";

    stage->pointerUp(700, 50);  // outside every drop zone
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], d);
    EXPECT_EQ(std::any_cast<int>(d->data), 7);
    // The report carries the release point, not the last move to (500, 400).
    EXPECT_EQ(dropAt[0], (std::pair<double, double>{700, 50}));
    // The copy has already left the display list when the observer runs.
    EXPECT_FALSE(dropOnDisplay[0]);
    EXPECT_FALSE(service->dragging());
    // A press and release without a new start must not report the finished drag again.
    stage->pointerDown(10, 10);
    stage->pointerUp(10, 10);
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(Drag, ASecondStartAbandonsTheFirstAndAnEmptyDropNameEndsSilently) {
    stage->pointerDown(110, 110);
    auto first = start();
    auto firstCopy = service->dragged();
    auto second = start();
    EXPECT_FALSE(firstCopy->parent()) << "the first copy vanished";
    stage->pointerUp(300, 300);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], second);

    stage->pointerDown(110, 110);
    start("");
    stage->pointerUp(300, 300);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_FALSE(service->dragging());
    Module::SendNotification(utils::ModuleDefined::StartDrag, 5);
    EXPECT_FALSE(service->dragging()) << "a body that is no DragData is ignored";
}

}  // namespace
