/*
 * Stands the box mediator up on a stage with a hand-driven loop for each test, and takes it down
 * again afterwards. SetUp puts the battle flag, art and text rows in place, then registers the
 * command and fetches the mediator it creates into service. Tests raise boxes through mathext or
 * notifications, find the views by id through service, and move time on with loop.advance. A
 * derived fixture with its own SetUp has to call this one first, as Screenshots does.
 */
#pragma once
// The message-box service on the module framework's test fixture: the main
// movie's art from the sample resource folder, a text table in memory, the
// service registered as the start-up does, a battle flag the test sets, and
// taps on the stage.
#include <gtest/gtest.h>

#include <fstream>

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/messageBox/MessageBoxCommand.h"
#include "client/messageBox/MessageBoxMediator.h"
#include "client/utils/ModuleDefined.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/battle/FakeBattleFlow.h"

namespace messagebox_test {

using utils::Module;

// A file that cannot be opened gives an empty array and no error here, so a wrong resource folder
// shows up later, when the art is used.
inline platform::ByteArray readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

class MessageBoxFixture : public module_test::ModuleFixture {
protected:
    void SetUp() override {
        module_test::ModuleFixture::SetUp();
        // The fake battle is provided before the service is registered, so it is in place before a
        // box can ask about a fight.
        flow.provide();
        platform::SymbolTable::current().load(readFile(std::filesystem::path(VELMORA_RESOURCE_DIR) / "QzMain.vmv"),
                                              "resource/QzMain");
        tables.set("notice.xml", noticeRows());
        Module::RegisterCommand(
            utils::ModuleDefined::MessageBoxCommand,
            [] { return std::unique_ptr<platform::Command>(std::make_unique<messageBox::MessageBoxCommand>()); },
            Module::CREATE);
        service = std::dynamic_pointer_cast<messageBox::MessageBoxMediator>(
            Module::RetrieveMediator(messageBox::MessageBoxMediator::NAME));
        ASSERT_TRUE(service);
    }

    void TearDown() override {
        service.reset();
        Module::RemoveMediator(messageBox::MessageBoxMediator::NAME);
        Module::RemoveProxy(utils::ModuleDefined::MessageBoxProxy);
        // The proxy's listener made the game socket on this test's loop.
        GameLogic::SocketConnection::release();
        module_test::ModuleFixture::TearDown();
    }

    // Tests that need another row append it to this string, as the parameter test does with id 12.
    // Ids 777 and 2304 must stay out: the log test uses them as a box and a warning that have no
    // text.
    static std::string noticeRows() {
        using testing_tables::row;
        return row("confirm", {{"index", "10"}, {"notice", "确定要继续吗?"}}) +
               row("confirm", {{"index", "11"}, {"notice", "|param1|攻击了|param2|"}}) +
               row("confirm", {{"index", "299"}, {"notice", "连接超时"}}) +
               row("confirm", {{"index", "300"}, {"notice", "连接断开"}}) +
               row("confirm", {{"index", "301"}, {"notice", "你被踢下线了"}}) +
               row("confirm", {{"index", "501"}, {"notice", "确定要退出游戏吗?"}}) +
               row("confirm", {{"index", "2105"}, {"notice", "今天不再提示?"}}) +
               row("confirm", {{"index", "3000"}, {"notice", "元宝不足,是否前往商城?"}}) +
               row("warning", {{"index", "20"}, {"notice", "金币不足"}}) +
               row("warning", {{"index", "21"}, {"notice", "体力不足"}}) +
               row("warning", {{"index", "22"}, {"notice", "|param1|已上线"}}) +
               row("announcement", {{"index", "40"}, {"notice", "|param1|获得了神装"}}) +
               row("announcement", {{"index", "41"}, {"notice", "服务器维护公告"}}) +
               row("UiTips", {{"index", "618"}, {"notice", "已拥有: |param1|"}}) +
               row("UiTips", {{"index", "87010"}, {"notice", "个"}}) +
               row("UiTips", {{"index", "103"}, {"notice", "元宝"}});
    }

    // A tap at the centre of a display object, then the frames a touch button needs.
    void tap(const platform::DisplayObject& target) {
        // Bounds are taken in stage space because the pointer calls take stage coordinates: a part
        // at x 100 and 40 wide is tapped at x 120.
        auto b = target.getBounds(stage.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapAt(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
        loop.advance(100);
    }
    // Gives null when the named child is not a container, and callers dereference the result
    // directly, so the name must match the art.
    std::shared_ptr<platform::DisplayObjectContainer> art(const std::shared_ptr<basic::BasicView>& view,
                                                          std::string_view child) {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->ui()->getChildByName(child));
    }

    // Built on the base fixture's loop, which is constructed before this member and destroyed
    // after it.
    platform::TweenManager tweens{loop};
    testing_tables::Tables tables;
    std::shared_ptr<messageBox::MessageBoxMediator> service;
    // The battle the boxes read: fought or not, and its kind.
    battle_test::FakeBattleFlow flow;
    // Aliases into flow, so they have to be declared after it. Setting fighting = true in a test
    // writes flow.fightingNow itself.
    bool& fighting = flow.fightingNow;
    int& battleKind = flow.kind;
};

}  // namespace messagebox_test
