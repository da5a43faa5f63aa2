// The help overlay from the sample help art: the page of the opening body,
// its background centred on the stage, its pointer block lined up with the
// opening screen's control, taps that close it (not on a text field), and
// pages without a pointer block or without art. Screenshot:
// <build>/screenshots/help.png.
#include <gtest/gtest.h>

#include "client/help/HelpCommand.h"
#include "client/help/HelpMediator.h"
#include "client/help/HelpView.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"

namespace {

using help::HelpView;
using utils::Module;

// An open feature screen whose art has one named control.
class FakeScreen : public basic::BasicMediator {
public:
    explicit FakeScreen(const std::string& name) : basic::BasicMediator(name, nullptr) {}
};

class HelpTest : public towntest::TownFixture {
protected:
    std::vector<std::string> screens;

    void SetUp() override {
        TownFixture::SetUp();
        runtime::ModuleCommandTable::setFactory(
            "HelpCommand", [] { return std::unique_ptr<platform::Command>(std::make_unique<help::HelpCommand>()); });
    }
    void TearDown() override {
        if (Module::GetMediator("HelpModule")) Module::CloseModule("HelpModule");
        for (const auto& s : screens) Module::RemoveMediator(s);
        runtime::ModuleCommandTable::setFactory("HelpCommand", {});
        com::LoadCache::releaseCache("HelpModule");
        TownFixture::TearDown();
    }
    // Registers "<Name>Mediator" with a view whose art holds `control` at x.
    std::shared_ptr<platform::DisplayObject> screen(const std::string& mediatorName, const std::string& control,
                                                    double x) {
        auto m = std::make_shared<FakeScreen>(mediatorName);
        Module::RegisterMediator(m);
        screens.push_back(mediatorName);
        auto art = std::make_shared<platform::Sprite>();
        art->graphics().beginFill(0x336699, 1);
        art->graphics().drawRect(0, 0, 700, 400);
        art->graphics().endFill();
        auto c = std::make_shared<platform::Sprite>();
        c->setName(control);
        c->setX(x);
        art->addChild(c);
        m->view = basic::BasicView::create<basic::BasicView>(m, art);
        m->view->openView();
        return c;
    }
    std::shared_ptr<HelpView> openHelp(int page) {
        Module::OpenModule("HelpModule", com::makeRecord({{"helpIdx", page}}));
        for (int i = 0; i < 4; ++i) loop.advance(0);
        auto m = std::dynamic_pointer_cast<help::HelpMediator>(Module::GetMediator("HelpModule"));
        return m ? m->helpView() : nullptr;
    }
    double artX(const std::string& module) { return Module::GetMediator(module)->view->ui()->x(); }
};

TEST_F(HelpTest, TheArenaPageLinesItsPointerUpWithTheArenaControlOnEveryOpening) {
    Module::setStageWidth(1280);
    auto control = screen("ArenaMediator", "functionsMc", 500);
    auto v = openHelp(2);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->page(), 2);
    EXPECT_EQ(v->parent(), GameLogic::LayerManager::uiLayer().get());
    EXPECT_TRUE(v->visible());
    EXPECT_FALSE(utils::LoadingBar::visible());
    const auto& page = v->ui();
    EXPECT_DOUBLE_EQ(page->x(), 0);
    auto bg = page->getChildByName("content_bg");
    ASSERT_TRUE(bg);
    EXPECT_DOUBLE_EQ(bg->width(), 800);
    EXPECT_DOUBLE_EQ(bg->x(), 240) << "(1280 - 800) / 2";
    auto pointer = page->getChildByName("content_1");
    ASSERT_TRUE(pointer);
    EXPECT_DOUBLE_EQ(pointer->x(), artX("ArenaModule") + 500 - 235);
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/help.png");

    // Opening again while open keeps the page.
    Module::OpenModule("HelpModule", com::makeRecord({{"helpIdx", 5}}));
    loop.advance(0);
    EXPECT_EQ(std::dynamic_pointer_cast<help::HelpMediator>(Module::GetMediator("HelpModule"))->helpView(), v);
    EXPECT_EQ(v->page(), 2);
    // Recomputed at the next opening.
    Module::CloseModule("HelpModule");
    control->setX(620);
    v = openHelp(2);
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->ui()->getChildByName("content_1")->x(), artX("ArenaModule") + 620 - 235);
}

TEST_F(HelpTest, EachAnchoredPageUsesItsScreenAndOffset) {
    struct Case {
        int page;
        const char* mediator;
        const char* control;
        double offset;
    } cases[] = {{8, "AsgardMediator", "smallForgIcon", -274},
                 {9, "LostTowerMediator", "prizeBtn", -138},
                 {6, "CardExchangeMediator", "tablist", -30},
                 {7, "HireMediator", "item0", 20}};
    for (const Case& c : cases) {
        screen(c.mediator, c.control, 400);
        auto v = openHelp(c.page);
        ASSERT_TRUE(v) << c.page;
        const std::string module = Module::GetModuleNameByMediatorName(c.mediator);
        EXPECT_DOUBLE_EQ(v->ui()->getChildByName("content_1")->x(), artX(module) + 400 + c.offset) << c.page;
        Module::CloseModule("HelpModule");
    }
    // Without its screen open the pointer stays where the art puts it.
    auto v = openHelp(9);
    ASSERT_TRUE(v);
    Module::RemoveMediator("LostTowerMediator");
    Module::CloseModule("HelpModule");
    v = openHelp(9);
    EXPECT_DOUBLE_EQ(v->ui()->getChildByName("content_1")->x(), 420);
}

TEST_F(HelpTest, TapsCloseTheHelpExceptOnATextFieldAndOddPagesOpen) {
    auto v = openHelp(1);
    ASSERT_TRUE(v);
    tapOn(*v->ui()->getChildByName("text"));
    EXPECT_TRUE(Module::GetMediator("HelpModule")) << "a text field keeps it open";
    auto bg = v->ui()->getChildByName("content_bg")->getBounds(stage.get());
    tap(bg.x + 20, bg.y + 6);  // the background block, off every text
    EXPECT_FALSE(Module::GetMediator("HelpModule")) << "any other part closes it";
    // Page 10 has no pointer block; page 3 no anchor; page 99 no art.
    for (int page : {10, 3, 99}) {
        v = openHelp(page);
        ASSERT_TRUE(v) << page;
        EXPECT_EQ(v->page(), page);
        Module::CloseModule("HelpModule");
    }
    EXPECT_FALSE(HelpView::anchorOf(3));
    ASSERT_TRUE(HelpView::anchorOf(10));
}

}  // namespace
