// The UI driver on a small stage of its own: name paths through unnamed layers,
// hidden objects, taps through the pointer input, typing, keys and the waits
// that fail with what they waited for.
#include "tests/support/ui/UiDriver.h"

#include <gtest/gtest.h>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Clock.h"
#include "platform/text/TextField.h"

namespace {

// Puts the driver on a 400 by 300 stage where an unnamed layer holds a panel, and the panel holds
// a button box and an input field. Every test gets a fresh tree, reaches into it by name path and
// compares the driver's answer with the objects or the click counter that the fixture keeps. Time
// is a manual clock that moves as the driver steps the loop, so a wait can be measured to within a
// step.
std::shared_ptr<platform::Sprite> box(const std::string& name, double x, double y) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, 40, 20);
    return s;
}

class UiDriverTest : public ::testing::Test {
protected:
    // Declaration order matters: the loop takes the clock, and the driver keeps references to the
    // loop and the stage, so these must be built before it and destroyed after it.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(400, 300);
    testing_support::UiDriver ui{loop, *stage};
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();  // unnamed, as layers are
    std::shared_ptr<platform::Sprite> panel = box("panel", 100, 50);
    std::shared_ptr<platform::Sprite> okBtn = box("okBtn", 30, 40);
    std::shared_ptr<platform::TextField> field = std::make_shared<platform::TextField>();
    int clicks = 0;

    void SetUp() override {
        stage->addChild(layer);
        layer->addChild(panel);
        panel->addChild(okBtn);
        field->setName("nameTf");
        field->setType(platform::TextFieldType::Input);
        field->setWidth(100);
        field->setHeight(20);
        field->setText("placeholder");
        panel->addChild(field);
        okBtn->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { ++clicks; });
    }
};

TEST_F(UiDriverTest, FindsByNamePathThroughUnnamedLayersAndOnlyWhatIsShown) {
    EXPECT_EQ(ui.find("okBtn"), okBtn);
    EXPECT_EQ(ui.find("panel/okBtn"), okBtn);
    // Empty names between slashes are skipped, so this is the same path as panel/okBtn.
    EXPECT_EQ(ui.find("/panel//okBtn/"), okBtn);
    EXPECT_EQ(ui.find("okBtn/panel"), nullptr) << "the path runs downwards";
    EXPECT_EQ(ui.find("cancelBtn"), nullptr);
    panel->setVisible(false);
    EXPECT_EQ(ui.find("okBtn"), nullptr) << "a hidden parent hides it";
    panel->setVisible(true);
    // The button stays visible and a child of the panel, which the fixture still owns; only the
    // link to the stage is gone.
    layer->removeChild(*panel);
    EXPECT_EQ(ui.find("okBtn"), nullptr) << "off the stage";
}

TEST_F(UiDriverTest, TapsThroughThePointerAtTheCentre) {
    ASSERT_TRUE(ui.tap("panel/okBtn"));
    EXPECT_EQ(clicks, 1);
    // Something over the button would take the tap, as it would under a mouse:
    // the tap is refused and names what covers the button.
    auto cover = box("cover", 125, 85);
    // The button spans (130, 90) to (170, 110) on the stage, its own 30, 40 added to the panel's
    // 100, 50. Its centre (150, 100) lies inside the cover's (125, 85) to (165, 105), and the
    // cover, added after the panel, is in front.
    layer->addChild(cover);
    const auto covered = ui.tap("okBtn");
    EXPECT_FALSE(covered);
    // The question mark stands for the unnamed layer in the cover's path.
    EXPECT_NE(std::string(covered.message()).find("covered at its centre by ?/cover"), std::string::npos)
        << covered.message();
    EXPECT_EQ(clicks, 1);
    const auto missing = ui.tap("cancelBtn");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("cancelBtn"), std::string::npos);
}

TEST_F(UiDriverTest, TypesIntoAFieldAndPressesKeys) {
    ASSERT_TRUE(ui.type("panel/nameTf", "忍者abc"));
    // An exact match shows that typing replaced the "placeholder" text from SetUp instead of
    // adding to it.
    EXPECT_EQ(ui.text("nameTf"), "忍者abc");
    EXPECT_FALSE(ui.type("okBtn", "x")) << "not a text field";
    std::vector<std::uint32_t> keys;
    stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, [&](platform::Event& e) {
        keys.push_back(static_cast<platform::KeyboardEvent&>(e).keyCode);
    });
    ui.pressKey(platform::Keyboard::ENTER);
    EXPECT_EQ(keys, std::vector<std::uint32_t>{platform::Keyboard::ENTER});
}

TEST_F(UiDriverTest, WaitsInLoopTimeAndATimeOutNamesWhatItWaitedFor) {
    loop.setTimeout(1500, [this] { layer->addChild(box("late", 0, 0)); });
    const double before = clock.nowMs();
    ASSERT_TRUE(ui.waitFor("late", 5000));
    EXPECT_GE(clock.nowMs() - before, 1500);
    // At 20 ms a step, 1500 ms is 75 steps; the limit of 1540 leaves less than two steps for
    // noticing the new object.
    EXPECT_LT(clock.nowMs() - before, 1500 + 2 * testing_support::UiDriver::STEP_MS);

    const auto missed = ui.waitFor("panel/never", 300);
    EXPECT_FALSE(missed);
    EXPECT_NE(std::string(missed.message()).find("panel/never"), std::string::npos);

    auto facade = platform::Facade::getInstance("UiDriverTest");
    ui.watch(*facade, {"Opened"});
    loop.setTimeout(400, [&] { facade->sendNotification("Opened"); });
    EXPECT_TRUE(ui.waitForNotification("Opened", 1000));
    // Nothing sends "Closed", so this wait must run out.
    EXPECT_FALSE(ui.waitForNotification("Closed", 100));
    platform::Facade::removeCore("UiDriverTest");
}

}  // namespace
