// The connection boxes with the real connection layer on loopback: a server
// that goes away raises box 300, whose reconnecting form confirms itself after
// 3000 ms and connects again; a kick-off raises the two-button box 301; a
// server box request arrives as a frame.
#include <filesystem>
#include <fstream>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/messageBox/MessageBoxCommand.h"
#include "client/messageBox/MessageBoxMediator.h"
#include "client/messageBox/view/MessageBoxView.h"
#include "client/messageBox/view/MessageBoxWarnView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/NetManager/NetFixture.h"
#include "tests/client/utils/TestTables.h"

namespace {

using nettest::Body;
using nettest::LoopbackPeer;

// Joins NetFixture's socket layer to a stage, a text table and the box mediator, so a test raises
// boxes by pushing frames from a LoopbackPeer and then looks them up by id through service.
class ConnectionBoxes : public nettest::NetFixture {
protected:
    void SetUp() override {
        nettest::NetFixture::SetUp();
        std::ifstream in(std::filesystem::path(VELMORA_RESOURCE_DIR) / "QzMain.vmv", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)), "resource/QzMain");
        tables.set("notice.xml", testing_tables::row("confirm", {{"index", "300"}, {"notice", "连接断开"}}) +
                                     testing_tables::row("confirm", {{"index", "301"}, {"notice", "被踢下线"}}) +
                                     testing_tables::row("warning", {{"index", "22"}, {"notice", "|param1|上线了"}}));
        GameLogic::LayerManager::setup(*stage);
        // The mediator is looked up straight after this call, so the command has to have run and
        // registered it by the time the call returns.
        utils::Module::RegisterCommand(
            utils::ModuleDefined::MessageBoxCommand,
            [] { return std::unique_ptr<platform::Command>(std::make_unique<messageBox::MessageBoxCommand>()); },
            utils::Module::CREATE);
        service = std::dynamic_pointer_cast<messageBox::MessageBoxMediator>(
            utils::Module::RetrieveMediator(messageBox::MessageBoxMediator::NAME));
        // A mediator of another type also ends up null through the cast. A fatal failure here
        // makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(service);
    }
    void TearDown() override {
        // The fixture's own reference goes first, so it does not keep the mediator alive past its
        // removal. The layers are destroyed after the mediator and proxy are gone.
        service.reset();
        utils::Module::RemoveMediator(messageBox::MessageBoxMediator::NAME);
        utils::Module::RemoveProxy(utils::ModuleDefined::MessageBoxProxy);
        GameLogic::LayerManager::destroy();
        nettest::NetFixture::TearDown();
    }

    platform::TweenManager tweens{loop};
    testing_tables::Tables tables;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::shared_ptr<messageBox::MessageBoxMediator> service;
};

TEST_F(ConnectionBoxes, ServerGoneShowsBox300WhichReconnectsByItself) {
    LoopbackPeer server;
    connectTo(server);
    push(server, 4099, Body().flag(true).str("user9").str("acc").str("RK-9").flag(false).bytes());
    serverClose(server);
    // The close travels over a real socket, so the test pumps until the box exists instead of
    // counting on a fixed delay.
    ASSERT_TRUE(nettest::pump(loop, [&] { return service->confirmBox(300) != nullptr; }));
    auto box = service->confirmBox(300);
    EXPECT_TRUE(box->ui()->getChildByName("reconnect")->visible());
    EXPECT_FALSE(box->button(1)->visible());
    EXPECT_EQ(box->parent(), service->container().get());

    // Counted once the box is up and before the clock moves, so a higher count afterwards comes
    // from the box confirming itself.
    const std::size_t before = attempts.size();
    loop.advance(3000);
    EXPECT_FALSE(service->confirmBox(300)) << "confirmed itself";
    EXPECT_GT(attempts.size(), before) << "and connects again";
    // The same peer accepts the second connection, and frames() below reads what the client sent
    // on it.
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(nettest::pump(loop, [] { return GameLogic::SocketConnection::mainSocket().connected(); }));
    auto out = frames(server);
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out[0].cmd == 4098 || out[0].cmd == 4112) << "a login again: " << out[0].cmd;
}

TEST_F(ConnectionBoxes, KickOffShowsTheTwoButtonBox301AndAServerRequestArrivesAsAFrame) {
    LoopbackPeer server;
    connectTo(server);
    // Same layout as parseBytes writes in the service test: type 1, index 22, a 0, the parameter
    // count 1, the one string, a closing 0. The tags must come out as literal characters in
    // text().
    push(server, 4361, Body().i32(1).i32(22).i32(0).i32(1).str("<i>小明</i>").i32(0).bytes());
    ASSERT_TRUE(service->warning(22));
    EXPECT_EQ(service->warning(22)->contentTf()->text(), "<i>小明</i>上线了");
    // The body stops after the index. Box 301 still coming up from the next push shows that the
    // bad frame did not cost the connection.
    push(server, 4361, Body().i32(1).i32(22).bytes());  // truncated: dropped
    push(server, 4101, Body().bytes());
    ASSERT_TRUE(nettest::pump(loop, [&] { return service->confirmBox(301) != nullptr; }));
    auto box = service->confirmBox(301);
    EXPECT_TRUE(box->button(1)->visible());
    EXPECT_TRUE(box->button(2)->visible());
}

}  // namespace
