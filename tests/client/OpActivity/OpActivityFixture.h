/*
 * Builds server message bodies for the events screen and gives tests a base class that drives the
 * screen inside a running town. A test calls openEvents, pushes an open-events list and then an
 * event's content, taps, and reads back the frames the client sent. Boxes and warnings pile up in
 * shared vectors and frames pile up until sent() takes them, so a test clears or drains them
 * before the step it wants to check.
 */
#pragma once
// The events screen against a loopback game server, opened from the town's
// events control, with the boxes and warnings it opens recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "client/GameLogic/ui/compent/TabList.h"
#include "client/OpActivity/OpActivityCommand.h"
#include "client/OpActivity/OpActivityMediator.h"
#include "client/OpActivity/OpActivityProxy.h"
#include "client/OpActivity/OpActivityView.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"

namespace optest {

using OpActivity::OpActivityView;
using utils::Module;

// The body is a count followed by an id and a red-dot flag per event, in the order given.
inline nettest::Bytes open(std::initializer_list<std::pair<int, bool>> events) {
    nettest::Body b;
    b.i32(static_cast<int>(events.size()));
    for (auto [id, red] : events) b.i32(id).flag(red);
    return b.bytes();
}

// Returns the unfinished body, not bytes, so callers append the fields of their own event after
// the common id, two times and two texts.
inline nettest::Body head(int id, const std::string& content = "<font color=\"#FFCC33\">充值</font>说明") {
    nettest::Body b;
    b.i32(id).i32(1798400000).i32(1798900000).str(content).str("活动");
    return b;
}

// 6009 with three goals of one step each: 100 and 300 reached (claimable), 1000 not.
inline nettest::Bytes recharge(int claimedGoal = 0) {
    // The default claimedGoal of 0 matches no goal id, so nothing starts out claimed. Passing 2
    // turns the 300 goal's closing state from 1 (claimable) to 2 (claimed).
    nettest::Body b = head(6009);
    b.i32(300).i32(3);
    for (auto [id, total] : {std::pair{1, 100}, std::pair{2, 300}, std::pair{3, 1000}}) {
        b.i32(id).i32(total).str("|param1|月|param2|日起累计充值" + std::to_string(total)).i32(1);
        b.i32(total).i32(2).i32(-3).i32(20).i32(-2).i32(5000);
        b.i32(id == claimedGoal ? 2 : (total <= 300 ? 1 : 0));
    }
    return b.bytes();
}

class OpActivityTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<int> boxes, warnings;
    // The confirm callback of each box, by box id, so a test presses OK with ok[4100](4100). An id
    // whose box brought no callback yields an empty function, and calling that throws.
    std::map<int, std::function<void(int)>> ok;
    // Its value is not used: its address identifies this fixture's observers when they are
    // registered and again when they are removed.
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        // Both tables come from the source tree. A file that cannot be opened gives an empty table
        // here, not a failure.
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        runtime::ModuleCommandTable::setFactory("OpActivityCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<OpActivity::OpActivityCommand>());
        });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type, so such a notification is skipped instead of
                                     // throwing.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     boxes.push_back(id);
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        role(3, 2000);
        openTown();
    }
    void TearDown() override {
        // The observers capture this fixture, so they go first, and the module is closed before
        // its proxy, factory and cached files are taken away. The town underneath is torn down
        // last.
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key);
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key);
        if (Module::GetMediator("OpActivityModule")) Module::CloseModule("OpActivityModule");
        Module::RemoveProxy(OpActivity::OpActivityProxy::NAME);
        runtime::ModuleCommandTable::setFactory("OpActivityCommand", {});
        com::LoadCache::releaseCache("OpActivityModule");
        TownFixture::TearDown();
    }
    void role(int vip, int gold) {
        // Replaces the player's VIP level and gold through a server message, so a test can call it
        // again midway to change what is affordable.
        pushNow(4352, towntest::player("青岚", vip, gold, 5000, 40, 120, 45, "10", "100"));
        loop.advance(0);
    }
    // Opens the events from the town's control, as a player does.
    std::shared_ptr<OpActivityView> openEvents() {
        // Drops earlier frames, so the next sent() starts with what this opening causes.
        sent();
        auto control = view().roleUI()->centerUI()->control("huodong");
        EXPECT_TRUE(control) << "the town's events control";
        if (!control) return nullptr;
        // Shown explicitly so that the tap does not depend on whether the town displays the
        // control at this point.
        control->setVisible(true);
        tapOn(*control);
        // The tap's work runs over several loop turns before the module's load delay can elapse;
        // the last turn lets the opened screen settle.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    std::shared_ptr<OpActivityView> screen() {
        auto m = std::dynamic_pointer_cast<OpActivity::OpActivityMediator>(Module::GetMediator("OpActivityModule"));
        // Null when the module is closed or has another mediator, which is how tests check that
        // the screen is gone.
        return m ? m->screen() : nullptr;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::vector<nettest::OutFrame> sent() {
        // One loop turn delivers pending frames, and clearing the buffer makes each call return
        // just what came since the previous one. To check two commands from the same step, keep
        // one call's result and filter it twice.
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    static std::vector<nettest::OutFrame> of(const std::vector<nettest::OutFrame>& frames, int cmd) {
        std::vector<nettest::OutFrame> out;
        for (const auto& f : frames)
            if (f.cmd == cmd) out.push_back(f);
        return out;
    }
    void tapTab(const OpActivityView& v, int slot) {
        // The slot is the event's fixed place in tabArray, such as 3 for 6009, not its position in
        // the open list.
        auto tab = v.tabList()->tabArray.at(static_cast<std::size_t>(slot));
        tapOn(*tab);
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

}  // namespace optest
