#pragma once
// The fixture of the player's journeys (tests/e2e/<Road>JourneyTest.cpp):
// the real start-up headless on the manual clock, played through the UI
// driver (name paths on the stage, taps, typing), against the real stand-in
// process on loopback. A journey checks what the player sees and what the
// stand-in received; screenshots of each screen go to
// <build>/screenshots/journeys/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/boot/MainFacade.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/codec/Json.h"
#include "platform/display/Graphics.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ui/ClientRig.h"
#include "tests/support/ui/PlayerRoads.h"
#include "tests/support/ui/StandInProcess.h"
#include "tests/support/ui/UiDriver.h"

namespace journeys {

namespace fs = std::filesystem;

// The relative luminance of a pixel 0xAARRGGBB (0 black .. 1 white).
inline double luminance(std::uint32_t argb) {
    return (0.299 * ((argb >> 16) & 255) + 0.587 * ((argb >> 8) & 255) + 0.114 * (argb & 255)) / 255.0;
}

class Journey : public ::testing::Test {
protected:
    std::unique_ptr<testing_support::ClientRig> rig;
    testing_support::UiDriver* ui = nullptr;
    testing_support::StandInProcess* server = nullptr;
    platform::Stage* stage = nullptr;

    // What the stand-in is started with beyond its resource folder.
    virtual std::vector<std::string> serverArgs() const { return {}; }
    // The screen the client lays out for: the desktop's unless VELMORA_LAYOUT says otherwise.
    virtual testing_support::RigLayout layout() const { return testing_support::RigLayout::fromEnvironment(); }

    void SetUp() override {
        rig = std::make_unique<testing_support::ClientRig>(VELMORA_BINARY_DIR, VELMORA_RESOURCE_DIR, serverArgs(), true,
                                                           layout());
        ASSERT_TRUE(rig->ready()) << "the stand-in started";
        rig->startClient();
        server = rig->server.get();
        followTheRun();
    }

    // Points the fixture at the rig's current client run.
    void followTheRun() {
        ui = rig->ui.get();
        stage = rig->stage.get();
        ui->watch(*client::MainFacade::getInstance(), {"MessageBoxOpen", "MessageBoxWarnOpen"});
        client::MainFacade::getInstance()->registerObserver("MessageBoxOpen", this, [this](platform::Notification& n) {
            auto* body = n.bodyAs<com::RecordPtr>();
            if (body && *body) boxes.push_back((*body)->value<int>("id", 0));
        });
    }

    // The player closes the game and opens it again on the same device,
    // `closedForMs` later.
    void restart(double closedForMs = 0) {
        client::MainFacade::getInstance()->removeObserver("MessageBoxOpen", this);
        rig->restartClient(closedForMs);
        followTheRun();
    }

    // The stand-in stops and starts again, on its state or afresh, and so
    // does the client on the same device.
    void restartStandIn(bool fresh) {
        client::MainFacade::getInstance()->removeObserver("MessageBoxOpen", this);
        rig->restartStandIn(fresh);
        server = rig->server.get();
        ASSERT_TRUE(server->ready()) << "the stand-in started again";
        followTheRun();
    }

    void TearDown() override {
        if (HasFailure())
            for (const auto& line : server->log()) std::cout << "  stand-in: " << line << "\n";
        client::MainFacade::getInstance()->removeObserver("MessageBoxOpen", this);
        rig.reset();
    }

    // The battle's head-up display names the fighters who face each other:
    // the player's on the left, the opponent's on the right, with their levels.
    void expectFighters(const std::string& mine, int myLevel, const std::string& theirs, int theirLevel) {
        ASSERT_TRUE(
            ui->waitUntil([&] { return ui->text("__Battle_UI/Info1/PlayerName") == mine; }, "the player's fighter"))
            << ui->text("__Battle_UI/Info1/PlayerName");
        EXPECT_EQ(ui->text("__Battle_UI/Info1/PlayerLevel"), std::to_string(myLevel));
        EXPECT_EQ(ui->text("__Battle_UI/Info2/PlayerName"), theirs);
        EXPECT_EQ(ui->text("__Battle_UI/Info2/PlayerLevel"), std::to_string(theirLevel));
    }

    // What the stand-in keeps in its state file now.
    platform::JsonValue standInState() const {
        std::ifstream in(rig->standInState());
        std::stringstream text;
        text << in.rdbuf();
        return platform::Json::parse(text.str());
    }

    // The ids of the message boxes opened so far.
    std::vector<int> boxes;
    int boxesOf(int id) const { return static_cast<int>(std::count(boxes.begin(), boxes.end(), id)); }

    void screenshot(const std::string& name) {
        ui->screenshot(fs::path(VELMORA_BINARY_DIR) / "screenshots/journeys" / name);
    }

    int shown(const std::string& notification) const {
        return static_cast<int>(std::count(ui->notifications().begin(), ui->notifications().end(), notification));
    }

    // A new player's road to the first battle (testing_support::newPlayerRoad).
    // With `screenshots` it draws the register and the role screens.
    void newPlayer(const std::string& account, const std::string& role, bool screenshots = false) {
        ASSERT_TRUE(testing_support::newPlayerRoad(*rig, account, role, [&](const std::string& name) {
            if (screenshots) screenshot(name);
        }));
    }

    // The texts of every shown text field on the stage.
    std::vector<std::string> textsShown() const {
        std::vector<std::string> out;
        std::vector<const platform::DisplayObjectContainer*> open{stage};
        while (!open.empty()) {
            const auto* c = open.back();
            open.pop_back();
            for (int i = 0; i < c->numChildren(); ++i) {
                const auto& child = c->getChildAt(i);
                if (!child || !child->visible()) continue;
                if (auto tf = std::dynamic_pointer_cast<platform::TextField>(child)) out.push_back(tf->text());
                if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
                    open.push_back(box.get());
            }
        }
        return out;
    }
    bool anyTextHolds(const std::string& part) const {
        const auto texts = textsShown();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    // From the town: the settings screen's logout, back to the login screen.
    void logOut() {
        ASSERT_TRUE(ui->tap("shezhiBtn"));
        ASSERT_TRUE(ui->waitFor("zhuxiaoBtn", 10000));
        ui->idle(500);
        ASSERT_TRUE(ui->tap("zhuxiaoBtn"));
        ASSERT_TRUE(ui->waitFor("loginBtn", 30000));
        ui->idle(1000);
    }

    // From the town of a player past the tutorial: the campaign's first
    // stage, its details and the challenge; returns once the stand-in has the
    // fight request.
    void challengeFirstStage() {
        ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
        ASSERT_TRUE(ui->waitFor("raid_cell_0/raid_mc", 20000));
        ui->idle(1000);
        const int fights = server->count("received 4849");
        ASSERT_TRUE(ui->tap("raid_cell_0/raid_mc"));
        ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
        ui->idle(1000);
        ASSERT_TRUE(ui->tap("challengeBtn"));
        ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 4849") == fights + 1; }, "the fight request"));
    }

    // Waits for a story dialogue and taps through its lines until its box goes.
    void readStory(double timeoutMs, const std::string& shot) {
        ASSERT_TRUE(ui->waitFor("darma_ui/DragSp", timeoutMs));
        // The line types out at 20 characters a second: the picture shows it whole.
        ui->idle(2000);
        screenshot(shot);
        for (int i = 0; i < 40 && ui->find("darma_ui/DragSp"); ++i) {
            ASSERT_TRUE(ui->tap("darma_ui/contentTf"));
            ui->idle(300);
        }
        EXPECT_FALSE(ui->find("darma_ui/DragSp")) << "the story has ended";
    }

    // From the town: the campaign's first chapter and the details of stage
    // `cell` (0 for its first stage).
    void openStageDetails(int cell) {
        ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
        const std::string tile = "raid_cell_" + std::to_string(cell) + "/raid_mc";
        ASSERT_TRUE(ui->waitFor(tile, 20000));
        ui->idle(1000);
        ASSERT_TRUE(ui->tap(tile));
        ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
        ui->idle(1000);
    }

    // From the town of a role past chapter 1: the campaign opens on the
    // role's current chapter (its story read through first); the chapter
    // menu leads back to chapter 1 and the details of its stage `cell`.
    void openChapterOneStageDetails(int cell) {
        ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
        ASSERT_TRUE(ui->waitFor("menu_mc/selectBtn", 20000));
        ui->idle(1500);
        for (int i = 0; i < 40 && ui->find("darma_ui/DragSp"); ++i) {
            ASSERT_TRUE(ui->tap("darma_ui/contentTf"));
            ui->idle(300);
        }
        ASSERT_TRUE(ui->tap("menu_mc/selectBtn"));
        ui->idle(500);
        auto content = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui->find("scrollArea/content"));
        ASSERT_TRUE(content) << "the chapter menu";
        std::shared_ptr<platform::DisplayObject> first;
        for (int i = 0; i < content->numChildren() && !first; ++i)
            if (auto row = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content->getChildAt(i)))
                first = row->getChildByName("chapterTf");
        ASSERT_TRUE(first) << "the menu's first chapter";
        ASSERT_TRUE(ui->tap(first, "chapter 1 in the menu"));
        const std::string tile = "raid_cell_" + std::to_string(cell) + "/raid_mc";
        ASSERT_TRUE(ui->waitFor(tile, 20000));
        ui->idle(1000);
        ASSERT_TRUE(ui->tap(tile));
        ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
        ui->idle(1000);
    }

    // The text of a field of the open stage details ("" when none is shown).
    std::string stageDetailText(const std::string& name) const {
        auto challenge = ui->find("challengeBtn");
        auto* panel = challenge ? challenge->parent() : nullptr;
        auto field = panel ? std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName(name)) : nullptr;
        return field ? field->text() : std::string();
    }

    // Fights the first stage, leaves the victory panel and waits for the
    // chapter to show the cleared stage's three stars.
    void winTheFirstStage() {
        ASSERT_NO_FATAL_FAILURE(challengeFirstStage());
        ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
        ui->idle(2000);
        ASSERT_TRUE(ui->tap("ExitBtn"));
        ASSERT_TRUE(ui->waitFor("raid_cell_0/star_2", 20000)) << "the cleared stage has three stars";
        ui->idle(1000);
    }
};

}  // namespace journeys
