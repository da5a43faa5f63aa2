// The team invitation inbox over the town against a loopback game server: it
// asks for the invitations at each opening and lists them with their
// section's name; a refusal waits for its answer, which takes off the first
// invitation of its guid; a join disables every join until the server
// answers or the wait runs out, and a successful one opens the team dungeon
// on the invitation's room, asks for its map and closes the inbox; twenty
// openings give back what they made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/teamInvite/TeamInviteFeature.h"
#include "client/teamInvite/TeamInviteMediator.h"
#include "client/teamInvite/TeamInviteProxy.h"
#include "client/teamInvite/TeamInviteView.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"

namespace {

using utils::Module;

std::string fileText(const char* name) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Invitation {
    std::string guid, name;
    int duplicate, section;
};

nettest::Bytes invitations(std::initializer_list<Invitation> list) {
    nettest::Body b;
    b.i32(static_cast<int>(list.size()));
    for (const auto& i : list) b.str(i.guid).str(i.name).i32(i.duplicate).i32(i.section).i32(8);
    return b.bytes();
}

nettest::Bytes confirm(const std::string& guid, int duplicate, int section, bool agree) {
    nettest::Body b;
    b.str(guid).i32(duplicate).i32(section).flag(agree);
    return b.bytes();
}

class TeamInviteTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<com::RecordPtr> opened;
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        for (const char* t : {"notice.xml", "zudui.xml"}) tables.setRaw(t, fileText(t));
        const auto& command = teamInvite::feature().commands.at(0);
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        facade->registerObserver(std::string(Module::Module_OpenModule), &key, [this](platform::Notification& n) {
            if (n.type() != "TeamRaidModule") return;
            const auto* r = std::any_cast<com::RecordPtr>(&n.body());
            opened.push_back(r ? *r : nullptr);
        });
        openTown();
    }
    void TearDown() override {
        facade->removeObserver(std::string(Module::Module_OpenModule), &key);
        if (mediator()) Module::CloseModule("TeamInviteModule");
        Module::RemoveProxy(teamInvite::TeamInviteProxy::NAME);
        runtime::ModuleCommandTable::setFactory("TeamInviteCommand", {});
        com::LoadCache::releaseCache("TeamInviteModule");
        TownFixture::TearDown();
    }
    // Opens the inbox through the module manager, as the town's invite button does.
    std::shared_ptr<teamInvite::TeamInviteView> open() {
        frames(server);
        received.clear();
        Module::OpenModule("TeamInviteModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    void close() {
        Module::CloseModule("TeamInviteModule");
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    std::shared_ptr<teamInvite::TeamInviteMediator> mediator() {
        return std::dynamic_pointer_cast<teamInvite::TeamInviteMediator>(
            Module::RetrieveMediator(teamInvite::TeamInviteMediator::NAME));
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    static std::vector<int> idsOf(const std::vector<nettest::OutFrame>& out) {
        std::vector<int> ids;
        for (const auto& f : out) ids.push_back(f.cmd);
        return ids;
    }
    static std::string text(const platform::DisplayObjectContainer* row, const char* name) {
        auto tf = row ? std::dynamic_pointer_cast<platform::TextField>(row->getChildByName(name)) : nullptr;
        return tf ? tf->text() : "<none>";
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    static const platform::DisplayObject& button(const teamInvite::TeamInviteTile& row, const char* name) {
        return *row.ui()->getChildByName(name);
    }
};

TEST_F(TeamInviteTest, ListsTheInvitationsAndARefusalWaitsForItsAnswer) {
    auto v = open();
    ASSERT_TRUE(v);
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5303}));
    EXPECT_TRUE(out[0].body.empty());
    // Two from one player, a third for a section the table lacks.
    push(5299, invitations({{"g-7", "青禾", 1, 102}, {"g-7", "青禾", 1, 103}, {"g-9", "雁回", 9, 901}}));
    EXPECT_FALSE(utils::LoadingBar::visible());
    ASSERT_EQ(v->rows().size(), 3u);
    const auto* first = v->rows()[0]->ui().get();
    EXPECT_EQ(text(first, "nameTf"), "青禾");
    EXPECT_EQ(text(first, "numTf"), "迷雾栈道");
    EXPECT_EQ(text(v->rows()[2]->ui().get(), "numTf"), "") << "no row: no section name";
    EXPECT_LT(first->y(), v->rows()[1]->ui()->y()) << "top to bottom";
    screenshot("teaminvite_inbox.png");

    tapOn(button(*v->rows()[1], "rejectBtn"));
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5300}));
    EXPECT_EQ(out[0].body, confirm("g-7", 1, 103, false));
    EXPECT_EQ(v->rows().size(), 3u) << "the row stays until the answer";
    EXPECT_FALSE(utils::LoadingBar::visible());
    // The answer names the guid: the first invitation of it goes, whatever row was pressed.
    nettest::Body refused;
    refused.flag(false).str("g-7");
    push(5309, refused.bytes());
    ASSERT_EQ(v->rows().size(), 2u);
    EXPECT_EQ(v->rows()[0]->vo().section, 103);
    EXPECT_EQ(v->pooled(), 1u) << "the row went back to the pool";
    nettest::Body unknown;
    unknown.flag(true).str("g-404");
    push(5309, unknown.bytes());
    EXPECT_EQ(v->rows().size(), 2u);

    // A list while open replaces the rows; an empty one empties the inbox.
    push(5299, invitations({}));
    EXPECT_TRUE(v->rows().empty());
    close();
    EXPECT_FALSE(mediator());
    // Each opening asks anew; the proxy stayed.
    ASSERT_TRUE(open());
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5303}));
    EXPECT_TRUE(mediator()->screen()->rows().empty()) << "nothing kept between openings";
}

TEST_F(TeamInviteTest, AJoinWaitsForTheServerAndASuccessfulOneOpensTheRoom) {
    auto v = open();
    ASSERT_TRUE(v);
    sent();
    push(5299, invitations({{"g-7", "青禾", 1, 102}, {"g-9", "雁回", 2, 203}}));
    tapOn(button(*v->rows()[1], "joinBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5300}));
    EXPECT_EQ(out[0].body, confirm("g-9", 2, 203, true));
    EXPECT_TRUE(utils::LoadingBar::visible());
    // While the join waits no other join goes out.
    for (const auto& row : v->rows()) EXPECT_FALSE(row->joinBtn()->enabled());
    tapOn(button(*v->rows()[0], "joinBtn"));
    EXPECT_TRUE(sent().empty());

    // Refused: the inbox stays with the row; the joins come back.
    nettest::Body no;
    no.flag(false);
    push(5289, no.bytes());
    EXPECT_FALSE(utils::LoadingBar::visible());
    ASSERT_TRUE(mediator());
    EXPECT_EQ(v->rows().size(), 2u);
    for (const auto& row : v->rows()) EXPECT_TRUE(row->joinBtn()->enabled());
    EXPECT_TRUE(opened.empty());

    // No answer at all: the wait runs out on the clock.
    tapOn(button(*v->rows()[0], "joinBtn"));
    sent();
    utils::LoadingBar::hide();
    loop.advance(utils::LoadingBar::TIME_OUT - 100);
    EXPECT_FALSE(v->rows()[1]->joinBtn()->enabled());
    loop.advance(1200);
    EXPECT_TRUE(v->rows()[1]->joinBtn()->enabled());

    // Joined: the team dungeon opens on the invitation's room, its map is asked for, the inbox goes.
    tapOn(button(*v->rows()[1], "joinBtn"));
    sent();
    nettest::Body yes;
    yes.flag(true);
    push(5289, yes.bytes());
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0]);
    EXPECT_EQ(opened[0]->value<int>("duplicate"), 2);
    EXPECT_EQ(opened[0]->value<int>("section"), 203);
    EXPECT_EQ(opened[0]->value<int>("isJoin"), 1);
    out = sent();
    ASSERT_TRUE(std::any_of(out.begin(), out.end(),
                            [](const auto& f) { return f.cmd == 5282 && f.body == nettest::Body().i32(2).bytes(); }));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    EXPECT_FALSE(mediator());
}

TEST_F(TeamInviteTest, TwentyOpeningsGiveBackWhatTheyMade) {
    ASSERT_TRUE(open());
    close();
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto v = open();
        ASSERT_TRUE(v);
        push(5299, invitations({{"g-7", "青禾", 1, 102}, {"g-9", "雁回", 2, 203}}));
        ASSERT_EQ(v->rows().size(), 2u);
        if (i % 2) {
            tapOn(*v->ui()->getChildByName("CloseBtn"));
            loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
            loop.advance(0);
        } else {
            close();
        }
        ASSERT_FALSE(mediator());
    }
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
}

}  // namespace
