#include "client/basic/BasicView.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "tests/client/basic/ModuleFixture.h"

namespace {

using basic::BasicView;
using module_test::ModuleFixture;
using utils::Module;

// Art of the given frame size with a close button 40 units from the frame's right edge.
std::shared_ptr<platform::Sprite> art(double frameX, double width, double height, bool withClose = true) {
    auto ui = std::make_shared<platform::Sprite>();
    auto frame = std::make_shared<platform::Sprite>();
    frame->setName("DragSp");
    frame->graphics().beginFill(0x336699);
    frame->graphics().drawRect(0, 0, width, height);
    frame->setX(frameX);
    ui->addChild(frame);
    if (withClose) {
        auto close = std::make_shared<platform::Sprite>();
        close->setName("CloseBtn");
        close->graphics().beginFill(0xAA0000);
        close->graphics().drawRect(0, 0, 30, 30);
        close->setPosition(frameX + width - 40, 10);
        ui->addChild(close);
    }
    return ui;
}

class BasicViewTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        Module::stageWidth = 800;  // a small stage: W = 800, H = 480
        Module::stageHeight = 480;
    }
};

TEST_F(BasicViewTest, WideArtKeepsTheCloseButtonOnTheVisibleEdge) {
    auto ui = art(0, 1000, 400);
    auto view = BasicView::create<BasicView>(nullptr, ui);
    view->openView();
    EXPECT_DOUBLE_EQ(ui->x(), -100) << "centred: (W - w) / 2";
    EXPECT_DOUBLE_EQ(ui->y(), 40);
    auto rect = view->getBoundRect();
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->x, 100);
    EXPECT_DOUBLE_EQ(rect->width, 800);
    EXPECT_DOUBLE_EQ(view->closeBtn()->x(), 100 + 800 - 40) << "40 from the visible right edge";
    EXPECT_EQ(view->closeButtonKind(), BasicView::ButtonKind::Touch);
    auto center = view->getCenterPoint();
    EXPECT_DOUBLE_EQ(center.x, 500);
}

TEST_F(BasicViewTest, AFrameAsWideAsTheStageCountsAsClippedOneUnitLessDoesNot) {
    // The frame starts at x 50, so a clipped layout moves the button by -50.
    auto exact = art(50, 800, 300);
    auto exactView = BasicView::create<BasicView>(nullptr, exact);
    exactView->updateUI();
    EXPECT_DOUBLE_EQ(exactView->closeBtn()->x(), 50 + 800 - 40 - 50);

    auto narrow = art(50, 799, 300);
    auto narrowView = BasicView::create<BasicView>(nullptr, narrow);
    narrowView->updateUI();
    EXPECT_DOUBLE_EQ(narrowView->closeBtn()->x(), 50 + 799 - 40) << "left is cut to 0 and w + 0 < W";
}

TEST_F(BasicViewTest, ButtonKindsAndTheCloseHandler) {
    openNow("SmithyModule");
    auto m = mediator("SmithyModule");
    ASSERT_TRUE(m && m->view->closeBtn());
    platform::MouseEvent click(std::string(platform::MouseEvent::CLICK));
    m->view->closeBtn()->dispatchEvent(click);
    EXPECT_FALSE(mediator("SmithyModule")) << "the close button closes the module";

    auto ui = std::make_shared<platform::Sprite>();
    auto close = std::make_shared<platform::Sprite>();
    close->setName("CloseBtn");
    auto face = std::make_shared<platform::Sprite>();
    face->setName("btn_mc");
    close->addChild(face);
    ui->addChild(close);
    auto question = std::make_shared<platform::SimpleButton>();
    question->setName("QuestionBtn");
    ui->addChild(question);
    auto view = BasicView::create<BasicView>(nullptr, ui);
    EXPECT_EQ(view->closeButtonKind(), BasicView::ButtonKind::Normal);
    EXPECT_EQ(view->questionButtonKind(), BasicView::ButtonKind::Plain);
    view->setEnable(false);
    EXPECT_FALSE(question->enabled());
    EXPECT_FALSE(view->isEnabled());
    view->hidCloseBtn();
    EXPECT_FALSE(close->visible());
    view->release();
    EXPECT_FALSE(view->ui());
    EXPECT_FALSE(view->closeBtn());
    EXPECT_EQ(view->numChildren(), 0) << "art and backdrop are gone";
}

TEST_F(BasicViewTest, BackdropAndViewsWithoutArt) {
    auto bare = BasicView::create<BasicView>(nullptr);
    ASSERT_TRUE(bare->getChildByName("maskbg"));
    EXPECT_EQ(bare->getChildIndex(*bare->getChildByName("maskbg")), 0);
    EXPECT_FALSE(bare->getBoundRect());
    EXPECT_FALSE(bare->closeBtn());
    bare->updateUI();
    bare->hidCloseBtn();
    bare->removePadding(*bare);
    auto center = bare->getCenterPoint();
    EXPECT_EQ(center.x, 0);

    struct Opaque : BasicView {
        Opaque() : BasicView(nullptr, std::make_shared<platform::Sprite>()) { maskAlpha = 1; }
    };
    auto opaque = BasicView::create<Opaque>();
    auto mask = std::dynamic_pointer_cast<platform::Sprite>(opaque->getChildByName("maskbg"));
    ASSERT_TRUE(mask);
    auto bounds = mask->getBounds(mask.get());
    EXPECT_DOUBLE_EQ(bounds.x, -100);
    EXPECT_DOUBLE_EQ(bounds.width, 1600) << "twice the stage width in pixels";
}

TEST_F(BasicViewTest, OpeningTheTopmostViewSendsNoToTop) {
    openNow("SmithyModule");
    int before = count("Module_ToTop");
    mediator("SmithyModule")->openMediator();
    EXPECT_EQ(count("Module_ToTop"), before);
}

}  // namespace
