// The message-box service: holding and releasing warnings, the server's box
// requests from bytes, the escaping and one-pass filling of parameters, and
// the warning's timing.
#include "tests/client/messageBox/MessageBoxFixture.h"

#include "client/messageBox/MessageBoxProxy.h"
#include "client/messageBox/net/ToCntMessageWarning.h"
#include "client/messageBox/view/MessageBoxShopView.h"
#include "client/messageBox/view/MessageBoxView.h"
#include "client/messageBox/view/MessageBoxWarnView.h"
#include "platform/text/TextField.h"
#include "tests/support/LogCapture.h"

namespace messagebox_test {
namespace {

using GameLogic::mathext;
using messageBox::MessageBoxProxy;
using messageBox::ToCntMessageWarning;

// Adds views of the two places a warning can be, the held list and the screen, so a test can check
// that it is in one and not the other.
class Service : public MessageBoxFixture {
protected:
    // Keeps the order of the held list, so comparing with {20, 21} checks order and duplicates as
    // well as membership.
    std::vector<int> heldIds() const {
        std::vector<int> ids;
        for (const auto& h : service->heldWarnings()) ids.push_back(h.id);
        return ids;
    }
    // Warning ids on screen, bottom first.
    std::vector<int> warningsOnScreen() const {
        // Confirm and buy boxes can sit among the children too; the cast passes over them and
        // leaves the warnings in drawing order.
        std::vector<int> ids;
        for (const auto& child : service->container()->children())
            if (auto w = std::dynamic_pointer_cast<messageBox::MessageBoxWarnView>(child)) ids.push_back(w->id());
        return ids;
    }
    // Announces a screen by name alone, with a bare mediator, which is enough to test which
    // screens let held warnings out.
    void screenOpened(const std::string& mediatorName) {
        auto m = std::make_shared<basic::BasicMediator>(mediatorName, nullptr);
        Module::SendNotification(Module::Module_Opened, std::static_pointer_cast<basic::BasicMediator>(m));
    }
};

TEST_F(Service, WarningsWaitBehindAConfirmBoxAndShowOnceAtTheNextRelease) {
    mathext::openMessageBox(10);
    mathext::openWarning(20);
    mathext::openWarning(21);
    // Raising 20 again neither adds an entry nor moves it behind 21.
    mathext::openWarning(20);
    EXPECT_EQ(heldIds(), (std::vector<int>{20, 21})) << "the same id is held once";
    EXPECT_TRUE(warningsOnScreen().empty());

    screenOpened("MainUIMediator");
    EXPECT_EQ(heldIds(), (std::vector<int>{20, 21})) << "the box is still up";
    Module::SendNotification("game_logout");
    EXPECT_EQ(heldIds(), (std::vector<int>{20, 21})) << "held warnings survive logout";

    service->confirmBox(10)->cancel();
    // With the box gone, raising 22 empties the held list first. 21 goes on screen, then 20 over
    // it, then 22 on top, which read bottom first is {21, 20, 22}.
    mathext::openWarning(22, mathext::BoxParams{std::string("小明")});
    EXPECT_TRUE(heldIds().empty());
    EXPECT_EQ(warningsOnScreen(), (std::vector<int>{21, 20, 22}))
        << "first held on top of the later, the new one above";
    EXPECT_EQ(service->warning(22)->contentTf()->text(), "小明已上线");
}

TEST_F(Service, DuringABattleWarningsWaitExceptTheSkipRefusal) {
    fighting = true;
    mathext::openWarning(20);
    EXPECT_EQ(heldIds(), std::vector<int>{20});

    // The tiaoguoClicked flag is what lets 21 past the battle hold; 22, raised below without it,
    // is held.
    auto skip = com::makeRecord({{"id", 21}, {"params", std::any()}, {"tiaoguoClicked", true}});
    Module::SendNotification(utils::ModuleDefined::MessageBoxWarnOpen, skip);
    EXPECT_EQ(warningsOnScreen(), std::vector<int>{21}) << "the skip refusal shows in the battle";
    EXPECT_EQ(heldIds(), std::vector<int>{20}) << "and releases nothing";
    mathext::openWarning(22);
    EXPECT_EQ(heldIds(), (std::vector<int>{20, 22})) << "the next warning of the battle waits again";

    screenOpened("BattleMediator");
    EXPECT_EQ(heldIds().size(), 2u);
    // The fight ends before the result screen opens, so the warnings staying held there is down to
    // that screen and not to the battle flag.
    fighting = false;
    screenOpened("FightResultMediator");
    EXPECT_EQ(heldIds().size(), 2u) << "not over the result screen";
    screenOpened("MainUIMediator");
    EXPECT_TRUE(heldIds().empty());
    EXPECT_TRUE(service->warning(20) && service->warning(22));
}

TEST_F(Service, WarningRisesStaysAndFadesInAboutTwoSecondsAndRestartsWhenRaisedAgain) {
    mathext::openWarning(20);
    auto w = service->warning(20);
    ASSERT_TRUE(w);
    // Half of the 640 pixel stage height. A warning 40 high would start centred at y 300 and end
    // at y 280.
    const double H = 320;
    EXPECT_DOUBLE_EQ(w->alpha(), 0);
    EXPECT_DOUBLE_EQ(w->y(), H - w->height() / 2);
    loop.advance(600);
    EXPECT_DOUBLE_EQ(w->alpha(), 1);
    EXPECT_DOUBLE_EQ(w->y(), H - w->height()) << "risen by half its height";
    // 1500 ms into the first run, so the view is still on screen when the warning is raised again.
    loop.advance(900);
    mathext::openWarning(20, mathext::BoxParams{});
    EXPECT_EQ(service->warning(20), w) << "the same view starts again";
    EXPECT_DOUBLE_EQ(w->alpha(), 0);
    // 3400 ms after the first raise but 1900 after the second. A run lasts about 2000, so without
    // the restart the warning would be gone by now; 300 ms more ends it.
    loop.advance(1900);
    EXPECT_TRUE(service->warning(20)) << "a full run from the restart";
    loop.advance(300);
    EXPECT_FALSE(service->warning(20));
    // The test's own pointer keeps the view alive, so it can check that the view has left the
    // display list as well as the service.
    EXPECT_FALSE(w->parent());
}

TEST_F(Service, AWarningOverABuyBoxLeavesTheBoxTouchable) {
    mathext::openMessageShopBox(1, mathext::BoxParams{std::string("药水"), 10, std::any()});
    auto box = service->shopBox(1);
    ASSERT_TRUE(box);
    loop.advance(400);
    mathext::openWarning(20);
    auto w = service->warning(20);
    auto closeBtn = art(box, "closeBtn");
    auto b = closeBtn->getBounds(stage.get());
    // Asks the stage what a touch at the button's centre would reach before tapping there, so a
    // warning that swallows touches fails here and not just at the tap.
    auto* hit = stage->hitTarget(b.x + b.width / 2, b.y + b.height / 2);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit, w.get());
    tap(*closeBtn);
    EXPECT_FALSE(service->shopBox(1)) << "the close button took the tap through the warning";
}

// Builds a request as the server sends it: type, index, a 0, the parameter count, the strings, a
// closing 0. With truncate the closing integer is left off, so parsing runs out of bytes at the
// very end.
ToCntMessageWarning parseBytes(std::int32_t type, std::int32_t index, const std::vector<std::string>& params,
                               bool truncate = false) {
    platform::ByteArray bytes;
    // Set before the first write, since the byte order applies to the integers written after it.
    bytes.setEndian(platform::Endian::Little);
    bytes.writeInt(type);
    bytes.writeInt(index);
    bytes.writeInt(0);
    bytes.writeInt(static_cast<std::int32_t>(params.size()));
    for (const auto& p : params) bytes.writeString(p);
    if (!truncate) bytes.writeInt(0);
    return ToCntMessageWarning::parse(bytes);
}

TEST_F(Service, ServerBoxRequestsFromBytes) {
    std::vector<std::pair<std::string, std::string>> opened;
    facade->registerObserver("ModuleManager_OpenModule", this,
                             [&](platform::Notification& n) { opened.emplace_back(n.type(), ""); });
    // A warning with a player's name: escaped where it enters the text.
    MessageBoxProxy::dispatch(parseBytes(1, 22, {"<b>坏人</b>"}));
    EXPECT_EQ(service->warning(22)->contentTf()->text(), "<b>坏人</b>已上线");
    // text() shows the tags as plain characters while the markup holds no real <b>, which together
    // prove the name was escaped and not stripped.
    EXPECT_EQ(service->warning(22)->contentTf()->htmlText().find("<b>"), std::string::npos);

    // A confirm box 3000: OK opens the shop's first page, cancel does nothing.
    MessageBoxProxy::dispatch(parseBytes(6, 3000, {}));
    service->confirmBox(3000)->cancel();
    EXPECT_TRUE(opened.empty());
    // Cancelling closed the first box, so the request is sent again to try OK on a fresh one.
    MessageBoxProxy::dispatch(parseBytes(6, 3000, {}));
    service->confirmBox(3000)->confirm();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "MallModule");

    // Unknown types are read and ignored; a truncated request throws at parse.
    MessageBoxProxy::dispatch(parseBytes(7, 20, {"x"}));
    // Index 20 has a warning row, so its absence is due to type 7 and not to a missing text.
    EXPECT_FALSE(service->warning(20));
    EXPECT_THROW(parseBytes(1, 20, {"x"}, true), platform::RangeError);
    auto m = parseBytes(9, 40, {"a", "b"});
    EXPECT_EQ(m.param, (std::vector<std::string>{"a", "b"}));
    // The observer writes to the local vector opened, so it has to be removed before that goes out
    // of scope.
    facade->removeObserver("ModuleManager_OpenModule", this);
}

TEST_F(Service, ParametersAreEscapedAndFilledInOnePass) {
    // A value holding the next marker stays as it is; only the first marker is replaced.
    mathext::openMessageBox(11, mathext::BoxParams{std::string("|param2|<i>"), std::string("乙")});
    // Filling one marker after another over the whole text would put 乙 into the |param2| that came
    // with the first value, giving 乙<i>攻击了|param2|.
    EXPECT_EQ(service->confirmBox(11)->contentTf()->text(), "|param2|<i>攻击了乙");
    service->confirmBox(11)->release();
    tables.set("notice.xml",
               noticeRows() + testing_tables::row("confirm", {{"index", "12"}, {"notice", "|param1|和|param1|"}}));
    // The manager is dropped so that the changed table is read afresh, and the new instance needs
    // its source set again before a box asks for row 12.
    utils::ConfigResManager::resetInstance();
    utils::ConfigResManager::instance().setXmlSource([this](const std::string& f) { return tables.doc(f); });
    mathext::openMessageBox(12, mathext::BoxParams{5});
    EXPECT_EQ(service->confirmBox(12)->contentTf()->text(), "5和|param1|");
    // Markup the client built passes unchanged.
    mathext::openMessageBox(0, mathext::BoxParams{GameLogic::HtmlText::raw("<b>粗</b>")});
    // A plain string has its tags escaped; wrapping it in HtmlText::raw is what keeps <b> as
    // markup here.
    EXPECT_NE(service->confirmBox(0)->contentTf()->htmlText().find("<b>"), std::string::npos);
}

// The log names each box and warning shown by its id and the text the
// player reads (plain: markup gone, markers filled); one shown without its
// row says so as a warning.
TEST_F(Service, TheLogPutsTheTextBesideTheIdOfEachBoxAndWarningShown) {
    testing_support::LogCapture log;
    mathext::openMessageBox(11, mathext::BoxParams{std::string("<小明>"), std::string("乙")});
    EXPECT_TRUE(log.has("box 11 on screen: <小明>攻击了乙")) << "a name shows as the player reads it";
    service->confirmBox(11)->release();
    mathext::openWarning(22, mathext::BoxParams{std::string("丙")});
    EXPECT_TRUE(log.has("warning 22 on screen: 丙已上线"));

    // Raised before box 777 on purpose: with that box open the warning would be held and its line
    // would not be logged yet. Box 777 then stays open to hold warning 20 below.
    mathext::openWarning(2304);
    mathext::openMessageBox(777);
    EXPECT_TRUE(log.has("warning 2304 on screen without its text", platform::LogLevel::Warning));
    EXPECT_TRUE(log.has("box 777 on screen without its text", platform::LogLevel::Warning));

    // Held while a box is open: the line comes when the warning shows.
    log.clear();
    mathext::openWarning(20);
    EXPECT_FALSE(log.has("warning 20")) << "held behind box 777";
    service->confirmBox(777)->release();
    // Raising 21 with no box open is what brings 20 out of the held list, and its log line with
    // it.
    mathext::openWarning(21);
    EXPECT_TRUE(log.has("warning 20 on screen: 金币不足"));
}

}  // namespace
}  // namespace messagebox_test
