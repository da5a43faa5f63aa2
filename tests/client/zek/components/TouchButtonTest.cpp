// The touch button: the 20 px margin, the click two frames after the release,
// the shared click flag, the gray look.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace zek {
namespace {

class TouchButtonTest : public uitest::UiFixture {
protected:
    std::vector<std::string> log;
    // A skin at (100, 100) whose first child is a 100 x 40 picture at (10, 20),
    // with a label above it.
    std::shared_ptr<platform::Sprite> makeSkin(double x = 100) {
        auto skin = std::make_shared<platform::Sprite>();
        skin->setPosition(x, 100);
        skin->addChild(rect(10, 20, 100, 40, 0xFF0000));
        skin->addChild(rect(0, 0, 5, 5, 0x00FF00));  // a label that keeps still
        stage->addChild(skin);
        return skin;
    }
    void record(TouchButton& b, const std::string& tag) {
        for (auto t : {std::string_view("mouseDown"), TouchButton::RELEASE, std::string_view("mouseUp"),
                       std::string_view("click"), std::string_view("releaseOutside")})
            b.addEventListener(t, [this, tag, t](platform::Event&) { log.push_back(tag + std::string(t)); });
    }
};

TEST_F(TouchButtonTest, ReleaseMarginIsTwentyPixels) {
    struct Case {
        double x, y;
        bool counts;
    } cases[] = {
        {110 - 20, 120 + 10, true},    // exactly 20 px left
        {110 + 30, 120 - 20, true},    // exactly 20 px above
        {110 + 100 + 20, 130, false},  // width + 20 to the right
        {140, 120 + 40 + 20, false},   // height + 20 below
        {110 + 100 + 19.5, 130, true},
    };
    for (const auto& c : cases) {
        auto skin = makeSkin();
        TouchButton b(skin);
        log.clear();
        record(b, "");
        stage->pointerDown(150, 140);
        stage->pointerMove(c.x, c.y);
        stage->pointerUp(c.x, c.y);
        frames(3);
        if (c.counts)
            EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "TouchButton_release", "mouseUp", "click"}))
                << c.x << "," << c.y;
        else
            EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "releaseOutside"})) << c.x << "," << c.y;
        b.destroy();
        stage->removeChild(*skin);
    }
}

TEST_F(TouchButtonTest, ClickComesTwoFramesAfterTheRelease) {
    auto skin = makeSkin();
    TouchButton b(skin);
    record(b, "");
    stage->pointerDown(150, 140);
    frames(1);
    // The captured picture shrank to 0.8 about its centre.
    EXPECT_DOUBLE_EQ(b.playTarget()->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(b.playTarget()->x(), 20);
    stage->pointerUp(150, 140);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "TouchButton_release"}));
    frames(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_DOUBLE_EQ(b.playTarget()->scaleX(), 1.2);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "TouchButton_release", "mouseUp", "click"}));
    EXPECT_DOUBLE_EQ(b.playTarget()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(b.playTarget()->x(), 10);
    EXPECT_FALSE(TouchButton::tempClick());
    // Only the captured picture moved: the label child kept still.
    EXPECT_EQ(skin->getChildAt(skin->numChildren() - 1)->x(), 0);
}

TEST_F(TouchButtonTest, SecondButtonLosesItsClickToTheFirst) {
    auto a = makeSkin(100), bSkin = makeSkin(400);
    TouchButton A(a), B(bSkin);
    record(A, "A.");
    record(B, "B.");
    stage->pointerDown(150, 140);
    stage->pointerUp(150, 140);    // A's click still to come
    stage->pointerDown(450, 140);  // B pressed before it
    frames(3);                     // A's click clears the shared flag
    stage->pointerUp(450, 140);
    frames(3);
    EXPECT_EQ(
        log, (std::vector<std::string>{"A.mouseDown", "A.TouchButton_release", "B.mouseDown", "A.mouseUp", "A.click"}));
}

TEST_F(TouchButtonTest, SlideOutAndBackStillClicksOnce) {
    auto skin = makeSkin();
    TouchButton b(skin);
    record(b, "");
    stage->pointerDown(150, 140);
    stage->pointerMove(600, 400);  // leaves: the picture swells back
    frames(3);
    stage->pointerMove(150, 140);  // enters again: it shrinks
    stage->pointerUp(150, 140);
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "TouchButton_release", "mouseUp", "click"}));
}

TEST_F(TouchButtonTest, DisabledShowsGrayAndIgnoresPresses) {
    auto skin = makeSkin();
    TouchButton b(skin);
    record(b, "");
    b.setEnabled(false);
    EXPECT_TRUE(b.TextureBmp->visible());
    EXPECT_FALSE(b.bitmapTexture->visible());
    // Pure red becomes trunc(0.3 * 255) = 76 in every channel.
    EXPECT_EQ(b.TextureBmp->bitmapData()->getPixel32(5, 5), 0xFF4C4C4Cu);
    stage->pointerDown(150, 140);
    stage->pointerUp(150, 140);
    frames(3);
    EXPECT_TRUE(log.empty());
    b.setEnabled(true);
    stage->pointerDown(150, 140);
    b.setEnabled(false);  // a press under way still ends with its release
    stage->pointerUp(150, 140);
    frames(3);
    EXPECT_EQ(log.back(), "click");
}

TEST_F(TouchButtonTest, UncachedDisabledIsLightenedAndChildlessSkinsSurviveDestroy) {
    auto skin = makeSkin();
    TouchButton b(skin, nullptr, false);
    b.setEnabled(false);
    EXPECT_EQ(skin->colorTransform().redOffset, 45);
    b.setEnabled(true);
    EXPECT_TRUE(skin->colorTransform().isIdentity());
    auto empty = box(0, 0, 30, 30);
    stage->addChild(empty);
    TouchButton c(empty);
    EXPECT_EQ(empty->numChildren(), 1);  // the hit area
    c.destroy();
    EXPECT_EQ(empty->numChildren(), 0);
    c.setEnabled(false);  // inert after destroy
}

}  // namespace
}  // namespace zek

namespace zek {
namespace {

TEST_F(TouchButtonTest, SecondTapBeforeTheAnimationEndsGivesOneClick) {
    auto skin = makeSkin();
    TouchButton b(skin);
    record(b, "");
    stage->pointerDown(150, 140);
    stage->pointerUp(150, 140);
    stage->pointerDown(150, 140);  // stops the first release animation
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "TouchButton_release", "mouseDown"}));
    stage->pointerUp(150, 140);
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "TouchButton_release", "mouseDown", "TouchButton_release",
                                             "mouseUp", "click"}));
}

TEST_F(TouchButtonTest, DisablingOnReleaseStillClicks) {
    auto skin = makeSkin();
    TouchButton b(skin);
    record(b, "");
    b.addEventListener(TouchButton::RELEASE, [&](platform::Event&) { b.setEnabled(false); });
    stage->pointerDown(150, 140);
    stage->pointerUp(150, 140);
    frames(3);
    EXPECT_EQ(log.back(), "click");
    EXPECT_FALSE(b.enabled());
}

}  // namespace
}  // namespace zek
