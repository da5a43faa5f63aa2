/*
 * Checks how a view lays out its art on the stage, classifies and wires its close and question
 * buttons, keeps a backdrop, and takes its art and values from the run that made it. The tests
 * build small sprite trees whose child names (DragSp, CloseBtn, QuestionBtn, btn_mc) steer the
 * view, create a view over them and read back positions, kinds and handler counts. The fixtures
 * install an event loop and a small stage, and one of them plugs a recording button factory into
 * the loop's services before a view is created. The last case builds two loops by hand to tell
 * their services apart.
 */
#include "client/basic/BasicView.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "client/Const.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/ViewButtonServices.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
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
        // The button shares the frame's coordinates, so frameX shifts both: art(50, 800, 300) puts
        // it at 50 + 800 - 40 = 810. It is 30 wide and therefore ends 10 units inside the frame.
        // Without a btn_mc child it is classified as Touch.
        close->setPosition(frameX + width - 40, 10);
        ui->addChild(close);
    }
    return ui;
}

class BasicViewTest : public ModuleFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first: it sets the stage to 1136 x 640 and would otherwise
        // overwrite the size chosen here.
        ModuleFixture::SetUp();
        Module::setStageWidth(800);  // a small stage: W = 800, H = 480
        Module::setStageHeight(480);
    }
};

TEST_F(BasicViewTest, WideArtKeepsTheCloseButtonOnTheVisibleEdge) {
    // 1000 units of art on an 800 wide stage leave 100 hidden on either side. The bound rectangle
    // is in the art's own coordinates, so the visible part runs from 100 to 900 and its middle is
    // 100 + 800 / 2 = 500. The close button starts at 960, outside that range, and has to end at
    // 860.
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

// Pins the boundary of the clipping comparison. With a frame of 800 the button moves from 810 to
// 760, with 799 it stays at 809. Treating only wider frames as clipped would break the first half.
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
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    // This fixture installs no button factory, so the click goes to the art itself. The mediator
    // is looked up again afterwards because m still holds a reference to the closed one.
    m->view->closeBtn()->dispatchEvent(click);
    EXPECT_FALSE(mediator("SmithyModule")) << "the close button closes the module";

    auto ui = std::make_shared<platform::Sprite>();
    auto close = std::make_shared<platform::Sprite>();
    close->setName("CloseBtn");
    auto face = std::make_shared<platform::Sprite>();
    face->setName("btn_mc");
    // This child is what turns the close button from Touch into Normal.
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
    // The view object outlives its release but is empty: ui and closeBtn give null afterwards, so
    // code that keeps a released view has to check them.
    view->release();
    EXPECT_FALSE(view->ui());
    EXPECT_FALSE(view->closeBtn());
    EXPECT_EQ(view->numChildren(), 0) << "art and backdrop are gone";
}

// A wrapper factory that records what it wraps.
struct FakeButton : basic::ViewButton {
    std::shared_ptr<platform::DisplayObject> child;
    BasicView::ButtonKind kind = BasicView::ButtonKind::None;
    bool cache = false;
    std::function<void()> click;
    // Empty until setEnabled is called, so comparing it with false also proves that the call was
    // made.
    std::optional<bool> enabled;
    // A count instead of a flag, so that destroying a wrapper twice would show.
    int destroyed = 0;
    void setEnabled(bool on) override { enabled = on; }
    void destroy() override { ++destroyed; }
};

class WrappedButtonsTest : public BasicViewTest {
protected:
    std::vector<std::shared_ptr<FakeButton>> made;
    void SetUp() override {
        BasicViewTest::SetUp();
        // The factory lives in the services of the fixture's loop, which stays current while the
        // fixture exists. It must be in place before a view is created, because the view asks for
        // its wrappers during create.
        platform::Services::current().ensure<basic::ViewButtonServices>().wrap =
            [this](std::shared_ptr<platform::DisplayObject> child, BasicView::ButtonKind kind, bool cache,
                   std::function<void()> onClick) {
                auto b = std::make_shared<FakeButton>();
                b->child = std::move(child);
                b->kind = kind;
                b->cache = cache;
                b->click = std::move(onClick);
                made.push_back(b);
                return b;
            };
    }
};

struct CountingView : BasicView {
    using BasicView::BasicView;
    // The overridden handlers count clicks instead of acting on them, so these tests get by
    // without a mediator.
    int closes = 0, questions = 0;
    void onCloseViewHandler() override { ++closes; }
    void onQuestionBtnHandler() override { ++questions; }
};

std::shared_ptr<platform::Sprite> namedSprite(const std::string& name, bool withBtnMc = false) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    if (withBtnMc) {
        auto face = std::make_shared<platform::Sprite>();
        face->setName("btn_mc");
        s->addChild(face);
    }
    return s;
}

TEST_F(WrappedButtonsTest, KindsCachingClicksEnableAndDestroy) {
    struct Case {
        bool closeHasBtnMc;
        BasicView::ButtonKind closeKind;
    };
    for (const Case& c : {Case{true, BasicView::ButtonKind::Normal}, Case{false, BasicView::ButtonKind::Touch}}) {
        // Emptied for each case so that indexes 0 and 1 refer to the wrappers of the current view.
        made.clear();
        auto ui = std::make_shared<platform::Sprite>();
        auto close = namedSprite("CloseBtn", c.closeHasBtnMc);
        auto question = namedSprite("QuestionBtn", true);  // "btn_mc" counts for the close button only
        ui->addChild(close);
        ui->addChild(question);
        auto view = BasicView::create<CountingView>(nullptr, ui);
        ASSERT_EQ(made.size(), 2u);
        // The view wraps the close button before the question button, and the indexes rely on that
        // order.
        auto closeW = made[0], questionW = made[1];
        EXPECT_EQ(closeW->child, close);
        EXPECT_EQ(closeW->kind, c.closeKind);
        EXPECT_EQ(view->closeButtonKind(), c.closeKind);
        EXPECT_EQ(questionW->child, question);
        EXPECT_EQ(questionW->kind, BasicView::ButtonKind::Touch);
        // The caching flag is checked for Touch alone; for a Normal close button this test leaves
        // it open.
        if (c.closeKind == BasicView::ButtonKind::Touch) {
            EXPECT_FALSE(closeW->cache) << "close: no bitmap caching";
        }
        EXPECT_TRUE(questionW->cache) << "question: the default caching";
        EXPECT_EQ(view->closeWrapper(), closeW);
        EXPECT_EQ(view->questionWrapper(), questionW);

        closeW->click();
        questionW->click();
        EXPECT_EQ(view->closes, 1);
        EXPECT_EQ(view->questions, 1);
        platform::MouseEvent artClick{std::string(platform::MouseEvent::CLICK)};
        // The wrapper's click was already counted. If the view listened on the art as well, a
        // single press could run the handler twice.
        close->dispatchEvent(artClick);
        EXPECT_EQ(view->closes, 1) << "a wrapped button listens through its wrapper only";

        view->setEnable(false);
        EXPECT_EQ(closeW->enabled, false);
        EXPECT_EQ(questionW->enabled, false);
        view->setEnable(true);
        EXPECT_EQ(closeW->enabled, true);

        // Releasing the view must destroy each wrapper exactly once and drop the view's
        // references; closeW and questionW keep the fakes alive for the checks.
        view->release();
        EXPECT_EQ(closeW->destroyed, 1);
        EXPECT_EQ(questionW->destroyed, 1);
        EXPECT_FALSE(view->closeWrapper());
        EXPECT_FALSE(view->questionWrapper());
    }
}

TEST_F(WrappedButtonsTest, PlainButtonsAreNotWrappedAndAMissingWrapperFallsBackToTheArtClick) {
    auto ui = std::make_shared<platform::Sprite>();
    auto plain = std::make_shared<platform::SimpleButton>();
    plain->setName("CloseBtn");
    ui->addChild(plain);
    auto question = namedSprite("QuestionBtn");
    ui->addChild(question);
    platform::Services::current().ensure<basic::ViewButtonServices>().wrap =
        [this](std::shared_ptr<platform::DisplayObject>, BasicView::ButtonKind, bool,
               std::function<void()>) -> std::shared_ptr<basic::ViewButton> {
        // The null entry just counts the call, so the elements of made must not be dereferenced in
        // this test.
        made.push_back(nullptr);
        return nullptr;  // art the wrapper cannot drive
    };
    auto view = BasicView::create<CountingView>(nullptr, ui);
    EXPECT_EQ(made.size(), 1u) << "only the question button is offered to the wrapper";
    EXPECT_EQ(view->closeButtonKind(), BasicView::ButtonKind::Plain);
    EXPECT_FALSE(view->closeWrapper());
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    // Both clicks go to the art: the SimpleButton was never offered for wrapping, and the question
    // sprite was offered but got null back.
    plain->dispatchEvent(click);
    platform::MouseEvent click2{std::string(platform::MouseEvent::CLICK)};
    question->dispatchEvent(click2);
    EXPECT_EQ(view->closes, 1);
    EXPECT_EQ(view->questions, 1);
    // With no wrapper in between, the enabled state has to reach the SimpleButton directly.
    view->setEnable(false);
    EXPECT_FALSE(plain->enabled());
    view->release();
}

TEST_F(BasicViewTest, BackdropAndViewsWithoutArt) {
    auto bare = BasicView::create<BasicView>(nullptr);
    ASSERT_TRUE(bare->getChildByName("maskbg"));
    // Index 0 is the bottom of the display list, so the backdrop stays behind children added after
    // it.
    EXPECT_EQ(bare->getChildIndex(*bare->getChildByName("maskbg")), 0);
    EXPECT_FALSE(bare->getBoundRect());
    EXPECT_FALSE(bare->closeBtn());
    // These three calls have no result to check; they show that layout, hiding the button and
    // removing padding accept a view without art.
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
    // Measured in the mask's own coordinates: with a stage width of 800 it runs from -100 to 1500.
    auto bounds = mask->getBounds(mask.get());
    EXPECT_DOUBLE_EQ(bounds.x, -100);
    EXPECT_DOUBLE_EQ(bounds.width, 1600) << "twice the stage width in pixels";
}

TEST_F(BasicViewTest, OpeningTheTopmostViewSendsNoToTop) {
    openNow("SmithyModule");
    // Compared as a difference, since opening the module may already have sent the notification.
    int before = count("Module_ToTop");
    mediator("SmithyModule")->openMediator();
    EXPECT_EQ(count("Module_ToTop"), before);
}

// A view and its mediator make their pieces from the run they were made in:
// its art (the run's symbol table) and its values, whichever loop is current
// when they make them; a view made outside a run has neither.
TEST(ViewRun, AViewMadeInARunUsesThatRunsArtAndValuesNotTheCurrentLoops) {
    platform::ManualClock clockA, clockB;
    platform::EventLoop runA(clockA), runB(clockB);
    std::ifstream in(std::filesystem::path(VELMORA_RESOURCE_DIR) / "QzMain.vmv", std::ios::binary);
    // The doubled parentheses keep this from being parsed as a function declaration. Stream buffer
    // iterators also keep the whitespace bytes that formatted reading would skip.
    const std::string movie((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(movie.empty());
    platform::SymbolTable& artA = runA.services().ensure<platform::SymbolTable>();
    artA.load(platform::ByteArray::fromString(movie), "resource/QzMain");
    runA.services().ensure<client::ConstValues>().serverIP = "10.1.2.3";

    std::shared_ptr<BasicView> view;
    std::shared_ptr<basic::BasicMediator> mediator;
    {
        // The view and mediator are made while run A is current. The block then ends this scope,
        // so that run B is the current loop when they are asked for art and values.
        platform::EventLoop::Scope scope(runA);
        view = BasicView::create<BasicView>(nullptr);
        mediator = std::make_shared<basic::BasicMediator>("ArtMediator", nullptr);
    }
    {
        platform::EventLoop::Scope scope(runB);
        EXPECT_EQ(&view->art(), &artA);
        EXPECT_EQ(&mediator->art(), &artA);
        EXPECT_NE(view->art().createSprite("share_textView"), nullptr) << "run A's art";
        EXPECT_EQ(platform::SymbolTable::current().createSprite("share_textView"), nullptr) << "run B has none";
        EXPECT_EQ(view->values().serverIP, "10.1.2.3");
        EXPECT_EQ(mediator->values().serverIP, "10.1.2.3");
        EXPECT_NE(platform::Services::current().ensure<client::ConstValues>().serverIP, "10.1.2.3");
    }
    // Without the resets, view and mediator would be destroyed after this scope had ended, because
    // locals go in reverse order. Here they are released while their own run is current.
    platform::EventLoop::Scope scope(runA);
    view.reset();
    mediator.reset();
}

}  // namespace
