// Headless: each kind of box over a placeholder screen, written to
// <build>/message-boxes-<kind>.png, with its parts where they belong.
#include "tests/client/messageBox/MessageBoxFixture.h"

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/messageBox/view/BullitenBar.h"
#include "client/messageBox/view/MessageBoxShopView.h"
#include "client/messageBox/view/MessageBoxView.h"
#include "client/messageBox/view/MessageBoxWarnView.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"

namespace messagebox_test {
namespace {

using GameLogic::mathext;

class Screenshots : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        // The screen below: a town-coloured backdrop with a label.
        auto screen = std::make_shared<platform::Sprite>();
        screen->graphics().beginFill(0x3A7D44);
        screen->graphics().drawRect(0, 0, 1136, 640);
        screen->graphics().endFill();
        GameLogic::LayerManager::uiLayer()->addChild(screen);
    }
    std::uint32_t shoot(const std::string& kind, double x, double y) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/message-boxes-" + kind + ".png");
        return renderer.pixel(static_cast<int>(x), static_cast<int>(y));
    }
    // The centre of a named part in stage pixels.
    static platform::Point centre(const platform::DisplayObject& part, const platform::DisplayObject* stageSpace) {
        auto b = part.getBounds(stageSpace);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

TEST_F(Screenshots, EachKindOfBoxIsItselfOverTheScreen) {
    const std::uint32_t screen = shoot("none", 20, 20);

    // Confirm box: centred, OK left of cancel, the screen dimmed around it.
    mathext::openMessageBox(10);
    loop.advance(400);
    auto box = service->confirmBox(10);
    auto ok = centre(*box->ui()->getChildByName("btn1"), stage.get());
    auto cancel = centre(*box->ui()->getChildByName("btn2"), stage.get());
    auto text = centre(*box->contentTf(), stage.get());
    EXPECT_LT(ok.x, cancel.x);
    EXPECT_DOUBLE_EQ(ok.y, cancel.y);
    EXPECT_LT(text.y, ok.y) << "the text above the buttons";
    EXPECT_NEAR(centre(*box->ui(), stage.get()).x, 568, 4);
    EXPECT_NE(shoot("confirm", 20, 20), screen) << "dimmed";
    box->release();

    // Exit box 501: OK at its exit place, the third button showing; OK stands
    // left of the other button, as on every box.
    mathext::openMessageBox(501);
    loop.advance(400);
    box = service->confirmBox(501);
    EXPECT_LT(centre(*box->ui()->getChildByName("btn1"), stage.get()).x,
              centre(*box->ui()->getChildByName("btn3"), stage.get()).x);
    shoot("exit", 0, 0);
    box->release();

    // Reconnecting notice: the dots, no buttons.
    mathext::openMessageBox(300);
    loop.advance(400);
    box = service->confirmBox(300);
    EXPECT_TRUE(box->ui()->getChildByName("reconnect")->visible());
    shoot("reconnect", 0, 0);
    box->release();
    loop.advance(3000);

    // Warning: a line in the middle of the screen, the screen not dimmed.
    mathext::openWarning(20);
    loop.advance(700);
    auto warn = service->warning(20);
    EXPECT_NEAR(centre(*warn, stage.get()).x, 568, 4);
    EXPECT_LT(centre(*warn, stage.get()).y, 320);
    EXPECT_EQ(shoot("warning", 20, 20), screen);
    loop.advance(2000);

    // Buy box: icon left of the name, stepper above the confirm button.
    auto goods = std::make_shared<GameLogic::GoodsVO>();
    goods->canbuy = -1;
    goods->price = 10;
    goods->discount = 100;
    goods->moneyType = -3;
    mathext::openMessageShopBox(1, mathext::BoxParams{std::string("药水"), 10, std::any(goods)});
    loop.advance(400);
    auto shop = service->shopBox(1);
    auto icon = centre(*shop->ui()->getChildByName("iconMc"), stage.get());
    auto name = centre(*shop->ui()->getChildByName("nameTf"), stage.get());
    auto stepper = centre(*shop->ui()->getChildByName("regulationControler"), stage.get());
    auto confirm = centre(*shop->ui()->getChildByName("confirmBtn"), stage.get());
    EXPECT_LT(icon.x, name.x);
    EXPECT_LT(stepper.y, confirm.y);
    shoot("shop", 0, 0);
    shop->close();

    // Marquee near the top over the town.
    openNow("MainUIModule");
    loop.advance(3500);
    Module::SendNotification(utils::ModuleDefined::MessageBoxBulletinOpen, com::makeRecord({{"id", 41}}));
    loop.advance(1000);
    ASSERT_TRUE(service->marquee());
    EXPECT_DOUBLE_EQ(service->marquee()->y(), messageBox::BullitenBar::TOP);
    shoot("marquee", 0, 0);
}

// The body's hasCancel changes nothing: every ordinary confirm box shows OK
// and cancel (only the exit box and the reconnecting notices have their own
// forms), so a box opened without a cancel looks as one opened with it.
TEST_F(Screenshots, AnOrdinaryBoxShowsOkAndCancelWhateverHasCancelSays) {
    const auto picture = [&](bool hasCancel, const std::string& kind) {
        mathext::openMessageBox(10, std::nullopt, hasCancel);
        loop.advance(400);
        auto box = service->confirmBox(10);
        EXPECT_TRUE(box->ui()->getChildByName("btn1")->visible());
        EXPECT_TRUE(box->ui()->getChildByName("btn2")->visible()) << "cancel shows";
        EXPECT_FALSE(box->ui()->getChildByName("btn3")->visible());
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/message-boxes-" + kind + ".png");
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < renderer.height(); y += 2)
            for (int x = 0; x < renderer.width(); x += 2) pixels.push_back(renderer.pixel(x, y));
        box->release();
        loop.advance(100);
        return pixels;
    };
    const auto with = picture(true, "confirm-with-cancel");
    const auto without = picture(false, "confirm-without-cancel");
    EXPECT_TRUE(with == without) << "the same box on screen";
}

}  // namespace
}  // namespace messagebox_test
