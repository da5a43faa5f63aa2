// The guide's dialogue box: its text and entrance, and a tap that runs the
// step's callback, hides the box and moves both kinds of guide on.
#include "tests/client/NoviceGuid/GuideFixture.h"

#include "client/basic/Module.h"
#include "platform/mvc/Facade.h"
#include "platform/text/TextField.h"

namespace {

using guidetest::GuideFixture;
using guidetest::row;

// Plays the dialogue box against the fixture's runner and hand-driven loop, then checks what one
// tap or an early hide leaves behind. SetUp makes a named facade the module facade and counts the
// feature guide's notifications on it, so a tap can be seen to move both guides on. TearDown
// undoes that in turn: box hidden, module facade cleared, named core removed, and the base fixture
// last because it holds the runner.
class GuideDramaPanelTest : public GuideFixture {
protected:
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("GuideDramaPanelTest");
    int featureNexts = 0;
    void SetUp() override {
        GuideFixture::SetUp();
        utils::Module::setFacade(facade);
        facade->registerObserver("FunctionControlerMediator_nextSysGuide", this,
                                 [this](platform::Notification&) { ++featureNexts; });
    }
    void TearDown() override {
        runner->drama().hide();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("GuideDramaPanelTest");
        GuideFixture::TearDown();
    }
};

TEST_F(GuideDramaPanelTest, ATapRunsTheCallbackHidesTheBoxAndAdvancesBothGuides) {
    runner->setUp({row("主城", "剧情", 1, "欢迎"), row("主城", "技能")});
    auto town = screen("主城");
    int callbacks = 0;
    town->onStep = [&](const guide::GuideStep& s) {
        // The second row, 技能, returns here and opens no box, so the panel stays hidden after the
        // tap has moved the tutorial on.
        if (s.subSeq != "剧情") return;
        runner->drama().setTalkTxt(
            s.tips, [&] { ++callbacks; }, guideLayer.get());
        runner->drama().doAnimate();
    };
    runner->registerComponent(town);
    runner->start(0);
    auto& panel = runner->drama();
    ASSERT_TRUE(panel.showing());
    EXPECT_EQ(panel.mc()->parent(), guideLayer.get());
    ASSERT_TRUE(panel.text() && panel.speechBox());
    EXPECT_EQ(panel.text()->text(), "欢迎");
    EXPECT_FALSE(panel.text()->visible()) << "the text shows after the speech box";
    EXPECT_NEAR(panel.speechBox()->scaleX(), 0.3, 1e-9);
    // At 420 the box has grown from 0.3 to full size with its text still hidden; the reveal falls
    // between 420 and 520.
    loop.advance(420);
    EXPECT_NEAR(panel.speechBox()->scaleX(), 1, 1e-9);
    EXPECT_FALSE(panel.text()->visible());
    loop.advance(100);
    EXPECT_TRUE(panel.text()->visible());

    const auto b = panel.mc()->getBounds(stage.get());
    stage->pointerDown(b.x + b.width / 2, b.y + b.height - 20);
    stage->pointerUp(b.x + b.width / 2, b.y + b.height - 20);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(panel.showing());
    EXPECT_EQ(finished, (std::vector<std::string>{"0:剧情"}));
    EXPECT_EQ(log.back(), "主城:技能") << "the tutorial moved on";
    EXPECT_EQ(featureNexts, 1) << "and the feature guide was told";
}

TEST_F(GuideDramaPanelTest, HidingCancelsThePendingReveal) {
    auto& panel = runner->drama();
    panel.setTalkTxt("你好", nullptr, guideLayer.get());
    panel.doAnimate();
    panel.hide();
    // 1000 is well past the 520 at which the other test sees the text, so a reveal that outlived
    // hide() would show here.
    loop.advance(1000);
    EXPECT_FALSE(panel.text()->visible());
    EXPECT_FALSE(panel.showing());
}

}  // namespace
