// The confirm box: its forms by message id, the buttons, the reconnecting
// notices on the manual clock, the text layout and the dim mask.
#include "tests/client/messageBox/MessageBoxFixture.h"

#include "client/messageBox/view/MessageBoxView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace messagebox_test {
namespace {

using GameLogic::mathext;
using messageBox::MessageBoxView;

// Drives confirm boxes from request to close: the tests open them through mathext::openMessageBox,
// fetch them by id with service->confirmBox, then press the drawn buttons or step the loop clock.
// A closed box is no longer found under its id, which is how the tests see that it has gone.
// Before a box is tapped the clock moves 400 ms, so that the opening slide is over and the button
// rests where the tap lands.
class ConfirmBox : public MessageBoxFixture {};

TEST_F(ConfirmBox, OrdinaryBoxShowsItsRowAndOkRunsTheCallbackOnce) {
    std::vector<int> oks;
    int cancels = 0;
    mathext::openMessageBox(
        10, std::nullopt, true, [&](int id) { oks.push_back(id); }, [&] { ++cancels; });
    auto box = service->confirmBox(10);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), service->container().get());
    EXPECT_EQ(service->container()->parent(), GameLogic::LayerManager::debugLayer().get());
    EXPECT_EQ(box->contentTf()->text(), "确定要继续吗?");
    EXPECT_TRUE(box->button(1)->visible());
    EXPECT_TRUE(box->button(2)->visible());
    EXPECT_FALSE(box->button(3)->visible());
    EXPECT_DOUBLE_EQ(art(box, "btn1")->x(), MessageBoxView::OK_X);

    loop.advance(400);  // the opening slide has ended
    EXPECT_DOUBLE_EQ(box->ui()->alpha(), 1);
    tap(*art(box, "btn1"));
    EXPECT_EQ(oks, std::vector<int>{10});
    EXPECT_EQ(cancels, 0);
    // The service has dropped the box and its parent has let it go. The local pointer still holds
    // the object, so the missing parent can be read.
    EXPECT_FALSE(service->confirmBox(10));
    EXPECT_FALSE(box->parent());
}

TEST_F(ConfirmBox, ExitBoxHasOkAndTheThirdButtonWhichOnlyCloses) {
    bool left = false;
    mathext::openMessageBox(501, std::nullopt, true, [&](int) { left = true; });
    auto box = service->confirmBox(501);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->button(1)->visible());
    EXPECT_FALSE(box->button(2)->visible());
    EXPECT_TRUE(box->button(3)->visible());
    EXPECT_DOUBLE_EQ(art(box, "btn1")->x(), MessageBoxView::OK_X_EXIT);
    loop.advance(400);
    tap(*art(box, "btn3"));
    EXPECT_FALSE(left);
    EXPECT_FALSE(service->confirmBox(501));

    // The same id can be opened again after a close. Closing from the opener's side leaves the
    // callback unrun, just as the third button did.
    mathext::openMessageBox(501, std::nullopt, true, [&](int) { left = true; });
    mathext::closeMessageBox(501);
    EXPECT_FALSE(service->confirmBox(501)) << "closed by its opener";
    EXPECT_FALSE(left);

    mathext::openMessageBox(501, std::nullopt, true, [&](int) { left = true; });
    loop.advance(400);
    tap(*art(service->confirmBox(501), "btn1"));
    EXPECT_TRUE(left);
}

// A repeated request swaps the callback but does not restart the countdown. The box opens at 0 and
// is refilled at 1000; 1999 ms more makes 2999 and nothing has run, and the last millisecond
// reaches 3000. A restarted countdown would end at 4000 instead.
TEST_F(ConfirmBox, ReconnectingNoticeConfirmsItselfOnceAfter3000msFromTheFirstRequest) {
    std::vector<std::string> calls;
    mathext::openMessageBox(299, std::nullopt, true, [&](int id) { calls.push_back("first " + std::to_string(id)); });
    auto box = service->confirmBox(299);
    ASSERT_TRUE(box);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(box->button(n)->visible()) << n;
    EXPECT_TRUE(box->ui()->getChildByName("reconnect")->visible());
    EXPECT_FALSE(box->ui()->getChildByName("bg")->visible());

    loop.advance(1000);
    mathext::openMessageBox(299, std::nullopt, true, [&](int id) { calls.push_back("second " + std::to_string(id)); });
    EXPECT_EQ(service->confirmBox(299), box) << "the open box is refilled in place";
    loop.advance(1999);
    EXPECT_TRUE(calls.empty());
    loop.advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"second 299"});
    EXPECT_FALSE(service->confirmBox(299));
    // Long enough for another 3000 ms countdown to run out, so a timer left behind by either
    // request would show up as a second call.
    loop.advance(5000);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ConfirmBox, ConnectionBoxesRaiseTheContainerToTheTopOfTheDebugLayer) {
    auto debug = GameLogic::LayerManager::debugLayer();
    // Gives the container a sibling in the layer. Alone there, it would be the last child whatever
    // the order.
    debug->addChild(std::make_shared<platform::Sprite>());
    mathext::openMessageBox(301);
    EXPECT_EQ(debug->getChildIndex(*service->container()), debug->numChildren() - 1);
    auto box = service->confirmBox(301);
    EXPECT_TRUE(box->button(1)->visible());
    EXPECT_TRUE(box->button(2)->visible());
}

TEST_F(ConfirmBox, MissingRowsGiveTheStandByTextAndTheOrdinaryForm) {
    mathext::openMessageBox(777);
    EXPECT_EQ(service->confirmBox(777)->contentTf()->text(), "无法获取信息=>id:777");
    // Id 0 needs no row: its first parameter is the text itself.
    mathext::openMessageBox(0, mathext::BoxParams{std::string("就是这句")});
    EXPECT_EQ(service->confirmBox(0)->contentTf()->text(), "就是这句");

    tables.setLoaded(false);
    utils::ConfigResManager::resetInstance();
    // Set after the reset so that it lands on the instance the next box reads; returning null
    // leaves that instance without any rows.
    utils::ConfigResManager::instance().setXmlSource([](const std::string&) { return nullptr; });
    bool confirmed = false;
    mathext::openMessageBox(300, std::nullopt, true, [&](int) { confirmed = true; });
    auto box = service->confirmBox(300);
    EXPECT_EQ(box->contentTf()->text(), "无法获取信息=>id:300");
    EXPECT_TRUE(box->button(1)->visible()) << "without its row a reconnect box is an ordinary box";
    // Well past the 3000 ms after which a reconnecting notice confirms itself, so the ordinary
    // form is shown to have no countdown.
    loop.advance(4000);
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(service->confirmBox(300));
}

TEST_F(ConfirmBox, TextSitsLowerTheFewerLinesItTakes) {
    struct Case {
        std::string text;
        // Distance below restY(): 30 for one line, 20 for two, and 0 from three lines on, so a
        // fourth line moves the text no higher.
        double offset;
    } cases[] = {{"一行", 30}, {"第一行<br>第二行", 20}, {"一<br>二<br>三", 0}, {"一<br>二<br>三<br>四", 0}};
    for (const auto& c : cases) {
        // raw() keeps the <br> as markup, so it breaks the line.
        mathext::openMessageBox(0, mathext::BoxParams{GameLogic::HtmlText::raw(c.text)});
        auto box = service->confirmBox(0);
        EXPECT_DOUBLE_EQ(box->contentTf()->y(), box->restY() + c.offset) << c.text;
        // The next pass uses id 0 again, and a box still open under its id is refilled in place.
        box->release();
    }
}

TEST_F(ConfirmBox, CancelOfATickBoxReportsUntickedEvenWhenTicked) {
    std::vector<std::pair<bool, int>> checks;
    // The last argument is the tick callback. It runs when the tick is tapped, giving {true,
    // 2105}, and again on cancel with false, although ticked() was still true just before.
    mathext::openMessageBox(2105, std::nullopt, true, {}, {}, {}, {}, 0, {},
                            [&](bool ticked, int index) { checks.emplace_back(ticked, index); });
    auto box = service->confirmBox(2105);
    ASSERT_TRUE(box->ui()->getChildByName("check")->visible());
    loop.advance(400);
    tap(*box->ui()->getChildByName("check"));
    EXPECT_TRUE(box->ticked());
    tap(*art(box, "btn2"));
    EXPECT_EQ(checks, (std::vector<std::pair<bool, int>>{{true, 2105}, {false, 2105}}));
    EXPECT_FALSE(service->confirmBox(2105));
}

TEST_F(ConfirmBox, UpdateCallRepeatsWhileTheBoxIsOpen) {
    int updates = 0;
    // The eighth argument is the period and the ninth the repeated call. At 1000 ms, 3500 ms holds
    // the calls at 1000, 2000 and 3000.
    mathext::openMessageBox(10, std::nullopt, true, {}, {}, {}, {}, 1000, [&] { ++updates; });
    loop.advance(3500);
    EXPECT_EQ(updates, 3);
    service->confirmBox(10)->cancel();
    // Three more periods would end in this time, so the count staying at 3 shows that cancel()
    // ended the repeat.
    loop.advance(3000);
    EXPECT_EQ(updates, 3);
}

TEST_F(ConfirmBox, DimMaskStopsTapsToTheScreenBelow) {
    auto below = std::make_shared<platform::Sprite>();
    below->graphics().beginFill(0x336699);
    // Covers the whole 1136 by 640 stage, so the tap at (20, 20) hits this sprite and lies well
    // away from the box in the middle.
    below->graphics().drawRect(0, 0, 1136, 640);
    below->graphics().endFill();
    int taps = 0;
    below->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
    GameLogic::LayerManager::uiLayer()->addChild(below);
    tapAt(20, 20);
    EXPECT_EQ(taps, 1) << "without a box the screen takes the tap";

    mathext::openMessageBox(10);
    loop.advance(400);
    tapAt(20, 20);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(service->confirmBox(10)) << "a tap beside the box does not close it";
}

}  // namespace
}  // namespace messagebox_test
