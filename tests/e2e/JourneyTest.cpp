// The journeys a player makes through the client, end to end: the real start-up
// headless on the manual clock, played through the UI driver (name paths on the
// stage, taps, typing), against the real stand-in process on loopback. They check
// what the player sees and what the stand-in received; screenshots of each
// screen go to <build>/screenshots/journeys/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/boot/MainFacade.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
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

namespace {

namespace fs = std::filesystem;

// The relative luminance of a pixel 0xAARRGGBB (0 black .. 1 white).
double luminance(std::uint32_t argb) {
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

// The stand-in computes the login token with another salt, so it refuses
// every game login the client makes.
class RefusingJourney : public Journey {
protected:
    std::vector<std::string> serverArgs() const override { return {"--set", "login.tokenSalt=not-the-clients"}; }
};

// The device layouts: the same road on a tablet's and on a small device's
// screen, each screen inside the stage.
class TabletJourney : public Journey {
protected:
    testing_support::RigLayout layout() const override { return testing_support::RigLayout::tablet(); }
};
class SmallDeviceJourney : public Journey {
protected:
    testing_support::RigLayout layout() const override { return testing_support::RigLayout::small(); }
};

void deviceRoad(testing_support::UiDriver& ui, platform::Stage& stage, const std::string& prefix,
                const std::function<void(const std::string&)>& shot) {
    const platform::Rectangle screen(0, 0, stage.stageWidth(), stage.stageHeight());
    auto inside = [&](const char* path) {
        auto o = ui.find(path);
        ASSERT_TRUE(o) << path;
        const platform::Rectangle r = o->getBounds(&stage);
        EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.right() <= screen.width + 1 && r.bottom() <= screen.height + 1)
            << path << " at " << r.x << ", " << r.y << " to " << r.right() << ", " << r.bottom();
    };
    ASSERT_TRUE(ui.waitFor("loginBtn"));
    inside("loginBtn");
    shot(prefix + "_01_login.png");
    ASSERT_TRUE(ui.type("user_name/txtTf", "ninja01"));
    ASSERT_TRUE(ui.type("pass_word/txtTf", "123456"));
    ASSERT_TRUE(ui.tap("loginBtn"));
    ASSERT_TRUE(ui.waitUntil([&] { return ui.text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    inside("enterMc/enterBtn");
    shot(prefix + "_02_server.png");
    ASSERT_TRUE(ui.tap("enterMc/enterBtn"));
    ASSERT_TRUE(ui.waitFor("roleUI/nameTf", 30000));
    ui.idle(1500);
    inside("roleUI/nameTf");
    shot(prefix + "_03_town.png");
}

TEST_F(TabletJourney, TheRoadToTheTownFitsATablet) {
    deviceRoad(*ui, *stage, "tablet", [&](const std::string& name) { screenshot(name); });
    // The town is shorter than the tablet's screen: its chat and bottom bars
    // stand on the town's lower edge, not in the band below it.
    auto ground = ui->find("ground");
    ASSERT_TRUE(ground);
    const double townBottom = ground->getBounds(stage).bottom();
    const double unit = stage->stageWidth() / 1136.0;
    EXPECT_LT(townBottom, stage->stageHeight() - 100 * unit) << "the town leaves a band below it";
    for (const char* path : {"chatUI/lastBg", "chatUI/bg", "bottomUI/bgMc", "bottomUI/beibaoBtn"}) {
        auto bar = ui->find(path);
        ASSERT_TRUE(bar) << path;
        const platform::Rectangle r = bar->getBounds(stage);
        EXPECT_LE(r.bottom(), townBottom + unit) << path << " reaches into the band below the town";
        EXPECT_GE(r.bottom(), townBottom - 20 * unit) << path << " stands off the town's lower edge";
    }
}

TEST_F(SmallDeviceJourney, TheRoadToTheTownFitsASmallDevice) {
    deviceRoad(*ui, *stage, "1024x600", [&](const std::string& name) { screenshot(name); });
}

// The desktop's start draws no white frame: every frame from the first to the
// login screen's (the loading picture over the update check, the black stage
// while the game's movie loads) has no white pixel, and the login screen's
// first frame shows its own background.
TEST_F(Journey, NoFrameOfTheStartIsWhite) {
    platform::StageRenderer renderer(*stage);
    auto whitePixels = [&] {
        int white = 0;
        for (int y = 0; y < renderer.height(); y += 5)
            for (int x = 0; x < renderer.width(); x += 5)
                if ((renderer.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) ++white;
        return white;
    };
    int frames = 0;
    while (!ui->find("loginBtn") && frames < 900) {
        renderer.render();
        ++frames;
        ASSERT_EQ(whitePixels(), 0) << "frame " << frames << " of the start";
        ui->idle(1000.0 / 30);
    }
    ASSERT_TRUE(ui->find("loginBtn")) << "the login screen after " << frames << " frames";
    renderer.render();
    EXPECT_NE(renderer.pixel(2, 2) & 0xFFFFFFu, 0xFFFFFFu) << "the login screen's first frame";
    EXPECT_GT(frames, 0);
}

TEST_F(Journey, AReturningPlayerLogsInChoosesAServerAndSeesTheTown) {
    ASSERT_TRUE(ui->waitFor("loginBtn"));
    screenshot("01_login.png");
    ASSERT_TRUE(ui->type("user_name/txtTf", "ninja01"));
    ASSERT_TRUE(ui->type("pass_word/txtTf", "123456"));
    ASSERT_TRUE(ui->tap("loginBtn"));

    // The server choice offers the recommended server; the list shows them all.
    ASSERT_TRUE(ui->waitFor("enterMc/enterBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    EXPECT_TRUE(server->logged("account API Login of ninja01"));
    screenshot("02_server_choice.png");
    ASSERT_TRUE(ui->tap("enterMc/clickarea"));
    ASSERT_TRUE(ui->waitFor("server_sel/server_s3"));
    EXPECT_FALSE(ui->find("enterMc/enterBtn")) << "the list covers the enter button";
    screenshot("03_server_list.png");
    ASSERT_TRUE(ui->tap("server_sel/server_s3"));
    ASSERT_TRUE(ui->waitFor("enterMc/enterBtn"));
    EXPECT_EQ(ui->text("enterMc/clickarea/nameTf"), "沙岭");
    ASSERT_TRUE(ui->tap("enterMc/enterBtn"));

    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 30000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("roleUI/nameTf") == "忍者小明"; }, "the player's name"));
    ui->idle(1000);
    EXPECT_FALSE(ui->find("user_name")) << "the login screen closed";
    EXPECT_FALSE(ui->find("enterMc")) << "the server choice closed";
    EXPECT_TRUE(server->logged("login on s3: accepted"));
    EXPECT_FALSE(server->logged("has no role yet"));
    EXPECT_TRUE(ui->notifications().empty()) << "no box or warning on the road";
    EXPECT_TRUE(ui->find("roleUI/center_mc/shouchongMc")) << "a level-12 role's first recharge is open";
    EXPECT_FALSE(ui->find("roleUI/center_mc/festivalShopBtn")) << "and its festival shop is not";
    screenshot("04_town.png");
}

TEST_F(Journey, ANewPlayerRegistersChoosesAServerAndCreatesARole) {
    ui->watch(*client::MainFacade::getInstance(), {"ReqEnterWar"});
    ASSERT_NO_FATAL_FAILURE(newPlayer("journey1", "新忍者", true));
    ASSERT_TRUE(ui->waitForNotification("ReqEnterWar", 5000)) << "the first battle is asked for";
    EXPECT_EQ(std::count(ui->notifications().begin(), ui->notifications().end(), "MessageBoxOpen"), 0);
}

TEST_F(Journey, AWrongPasswordWarnsOnceAndStaysOnTheLoginScreen) {
    ASSERT_TRUE(ui->waitFor("loginBtn"));
    ASSERT_TRUE(ui->type("user_name/txtTf", "ninja01"));
    ASSERT_TRUE(ui->type("pass_word/txtTf", "not-his-password"));
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitForNotification("MessageBoxWarnOpen"));
    ui->idle(10000);
    EXPECT_EQ(shown("MessageBoxWarnOpen"), 1);
    EXPECT_EQ(server->count("account API Login"), 1) << "the refusal is not retried";
    EXPECT_TRUE(server->logged("wrong password"));
    EXPECT_TRUE(ui->find("loginBtn")) << "the player stays on the login screen";
    EXPECT_FALSE(ui->find("enterMc")) << "no server choice after a refusal";
    EXPECT_EQ(server->count("received "), 0) << "nothing reached the game server";
}

TEST_F(RefusingJourney, ARefusedGameLoginIsNotRetriedInALoop) {
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "ninja01", "123456"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("refused (token)"); }, "the game server's refusal"));
    // The refusal's warning is what the player sees over the server choice.
    ASSERT_TRUE(ui->waitForNotification("MessageBoxWarnOpen"));
    ui->idle(500);
    screenshot("30_login_refused.png");
    ui->idle(30000);
    EXPECT_EQ(server->count("refused (token)"), 1) << "one login, no loop of retries";
    EXPECT_EQ(shown("MessageBoxWarnOpen"), 1) << "the refusal is shown once";
    EXPECT_EQ(shown("MessageBoxOpen"), 0) << "no reconnect box";
    EXPECT_FALSE(server->logged("reconnect on")) << "a refused login is not reconnected";
    EXPECT_FALSE(ui->find("roleUI/nameTf")) << "no town after a refusal";
}

TEST_F(Journey, AnIdlePlayerInTheTownSeesNoBoxAndStaysConnected) {
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "ninja01", "123456"));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 30000));
    ui->idle(120000);
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
    EXPECT_EQ(server->count("login on s3"), 1);
    EXPECT_FALSE(server->logged("reconnect on")) << "two quiet minutes are no reason to reconnect";
    EXPECT_TRUE(ui->find("roleUI/nameTf")) << "still in the town";
    screenshot("40_town_after_two_minutes.png");
}

}  // namespace

// A new role is guided by the tutorial: after the first battle the town opens
// with the guide's dialogue, a tap moves on to the campaign entry under the
// guide mask, and its tap leads towards the campaign; the stand-in receives
// every reported step.
class TutorialJourney : public Journey {};

TEST_F(TutorialJourney, ANewRoleIsGuidedFromTheTownTowardsTheFirstStage) {
    ui->watch(*client::MainFacade::getInstance(), {"ModuleManager_OpenModule"});
    ASSERT_NO_FATAL_FAILURE(newPlayer("journey2", "引导忍者"));

    // The first battle plays to its result; the story after it asks for the
    // role's data, and its end opens the town, where the tutorial's first
    // step, a dialogue, shows.
    ASSERT_NO_FATAL_FAILURE(readStory(120000, "19_first_battle_story.png"));
    EXPECT_TRUE(server->logged("received 4111"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("drama 998 of journey2 completed"); }, "the story's report"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("guide information for journey2: tutorial step -1"); },
                              "the new role's guide information"));
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 30000));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("roleUI/nameTf"), "引导忍者") << "the town shows the name the role was created with";
    EXPECT_NE(ui->text("mc_GuidDailoghWin/textTf").find("松风村"), std::string::npos);
    EXPECT_TRUE(ui->find("guideMask_hotgirl")) << "the town is dimmed";
    screenshot("20_tutorial_dialogue.png");
    const std::string step0 = "tutorial step 0 of journey2 finished";
    const int before = server->count(step0);

    // A tap on the dialogue: the step is reported, and the card of the
    // role's first fighter is revealed; a tap on it moves on to the
    // campaign entry.
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count(step0) == before + 1; }, "step 0"));
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitFor("SingleCardMc2", 10000)) << "the card of the first fighter";
    ui->idle(1500);
    screenshot("20b_tutorial_card.png");
    ASSERT_TRUE(ui->tap("SingleCardMc2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("tutorial step 1 of journey2 finished"); }, "the card step"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("SingleCardMc2"); }, "the card to go"));
    ASSERT_TRUE(ui->waitFor("guideMask_hotgirl"));
    ui->idle(500);
    screenshot("21_tutorial_campaign_entry.png");
    auto target = ui->find("topUI/qRaidBtn/guidMc");
    auto mask = std::dynamic_pointer_cast<platform::Sprite>(ui->find("guideMask_hotgirl"));
    ASSERT_TRUE(target && mask);
    const auto window = target->getBounds(mask.get());
    EXPECT_FALSE(mask->graphics().hitTest({window.x + window.width / 2, window.y + window.height / 2}))
        << "the campaign entry lies in the mask's clear window";

    // Its tap leaves the town for the campaign and reports the step.
    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("tutorial step 2 of journey2 finished"); }, "step 2"));
    EXPECT_TRUE(std::count(ui->notifications().begin(), ui->notifications().end(), "ModuleManager_OpenModule") > 0);
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // The campaign: a dialogue, then the first stage's tile, its challenge, the battle and its result.
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000));
    ui->idle(1000);
    screenshot("22_tutorial_campaign_dialogue.png");
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mc_GuidDailoghWin"); }, "the dialogue to go"));
    ASSERT_TRUE(ui->waitFor("guideMask_hotgirl"));
    ui->idle(500);
    screenshot("23_tutorial_first_stage.png");
    {
        // The next stage's highlight sits on its tile: centred on the stage's picture.
        auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui->find("raid_cell_0/iconMc"));
        ASSERT_TRUE(icon && icon->numChildren() > 1) << "the highlight is in the tile's icon";
        const auto picture = icon->getChildAt(0)->getBounds(icon.get());
        const auto ring = icon->getChildAt(icon->numChildren() - 1)->getBounds(icon.get());
        EXPECT_NEAR(ring.x + ring.width / 2, picture.x + picture.width / 2, 3);
        EXPECT_NEAR(ring.y + ring.height / 2, picture.y + picture.height / 2, 3);
        EXPECT_GT(ring.width, picture.width) << "the highlight goes round the picture";
    }
    // A point of the map beside the first stage, under the guide's one dim.
    const double mapUnderOneDim = luminance(ui->pixel(120, 470));
    ASSERT_TRUE(ui->tap("raid_cell_0/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
    ui->idle(1000);
    screenshot("24_tutorial_challenge.png");
    // The stage detail over the map and the guide's frame round its challenge
    // button dim the map once, not once each.
    EXPECT_NEAR(luminance(ui->pixel(120, 470)), mapUnderOneDim, 0.04);
    ASSERT_TRUE(ui->tap("challengeBtn"));
    // The stage's opening story comes first.
    ASSERT_NO_FATAL_FAILURE(readStory(10000, "24b_stage_story.png"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("drama 1 of journey2 completed"); }, "the story's report"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4849"); }, "the stage's fight request"));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    screenshot("25_tutorial_victory.png");
    ASSERT_TRUE(ui->tap("ExitBtn"));

    // Back in the town, the tutorial's closing dialogue.
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("mc_GuidDailoghWin/textTf").find("干得漂亮") != std::string::npos; },
                      "the tutorial's closing dialogue in the town", 30000));
    EXPECT_TRUE(ui->find("roleUI/nameTf"));
    ui->idle(1000);
    screenshot("26_tutorial_back_in_town.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // The closing dialogue ends the tutorial; the chapter shows the stage's stars.
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mc_GuidDailoghWin"); }, "the closing dialogue to go"));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitFor("raid_cell_0/raid_mc", 20000));
    // The chapter of the won stage brings the story pushed after it, once.
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("drama 4 pushed"); }, "the story after the first stage"));
    ASSERT_NO_FATAL_FAILURE(readStory(10000, "28_story_after_the_first_stage.png"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("drama 4 of journey2 completed"); }, "its report"));
    EXPECT_EQ(server->count("drama 4 pushed"), 1);
    // The story read, the chapter shows again with the won stage's stars.
    ui->idle(1000);
    screenshot("27_chapter_with_star.png");
    EXPECT_TRUE(ui->find("raid_cell_0/star_2")) << "the won stage shows its three stars";
    EXPECT_FALSE(ui->find("raid_cell_1/star_0")) << "the next stage, open, has none yet";
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin")) << "the tutorial is over";
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
    // Everything the client asked on the way had an answer (or needs none).
    EXPECT_EQ(server->count("no scripted answer"), 0);
    // One next-match message per change of fighters but the first: one in
    // the first battle (two line-ups), eight in the stage's (nine).
    EXPECT_EQ(server->count("received 7941"), 1 + 8);
}

// The connection goes silent in the middle of a campaign battle, as when the
// network goes away: the battle plays on from its record, the next request's
// spinner runs out and raises the reconnecting box 299, which reconnects by
// itself; the player is back in the town as before, the won stage kept.
TEST_F(Journey, ASilentConnectionInABattleRaisesBox299AndReconnectsWithTheStateIntact) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(challengeFirstStage());
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ui->idle(3000);
    server->control("silence");
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("1 game connection(s) silenced"); }, "the silence"));
    screenshot("31_battle_when_the_network_goes.png");
    // Every figure stands on the field: the lowest point of what it draws (its
    // shadow) is at its feet, and its feet are on the ground, below the hills.
    for (const std::string figure : {"fighter_red", "fighter_blue", "pet_red"}) {
        const bool pet = figure.starts_with("pet");
        const auto view = ui->find(figure);
        if (!view && pet) continue;  // a side without a pet
        ASSERT_TRUE(view) << figure;
        const auto feet = view->localToGlobal({0, 0});
        const auto drawn = ui->bounds(pet ? figure : figure + "/body");
        EXPECT_NEAR(drawn.y + drawn.height, feet.y, 12) << figure << " stands on its ground line";
        EXPECT_GT(feet.y, 0.6 * 640) << figure << " stands on the field's ground";
    }

    // The battle plays to its result; leaving it asks the stand-in for the chapter again.
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(299) > 0; }, "the reconnecting box 299", 240000));
    ui->idle(500);
    screenshot("32_reconnecting.png");
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("reconnect on s3: accepted"); }, "the reconnect", 10000));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 30000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("roleUI/nameTf") == "忍者小明"; }, "the player's name"));
    ui->idle(1500);
    screenshot("33_town_after_the_reconnect.png");
    EXPECT_EQ(boxesOf(299), 1) << "one reconnecting box";
    EXPECT_EQ(server->count("login on s3"), 1);
    EXPECT_EQ(server->count("reconnect on s3: accepted"), 1) << "one reconnect";
    EXPECT_FALSE(ui->find("__Battle_UI")) << "the battle was left";

    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitFor("raid_cell_0/raid_mc", 20000));
    ui->idle(1000);
    EXPECT_TRUE(ui->find("raid_cell_0/star_2")) << "the stage won before the drop keeps its stars";
}

// The player leaves the game from the middle of a battle: Escape raises the
// exit box over the paused battle and its OK ends the game. The battle leaves
// with the run, before the battle flow it plays goes: nothing of its scene
// stays behind, and the next start begins on the login screen.
TEST_F(Journey, APlayerWhoLeavesTheGameInABattleLeavesNothingOfTheBattleBehind) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(challengeFirstStage());
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ui->idle(3000);
    std::weak_ptr<platform::DisplayObject> hud = ui->find("__Battle_UI");
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(501) == 1; }, "the exit box"));
    ui->idle(500);
    screenshot("34_exit_box_over_a_battle.png");
    ASSERT_TRUE(ui->tap("btn1"));
    EXPECT_TRUE(rig->device->exitRequested()) << "the box's OK ends the game";
    restart();
    EXPECT_TRUE(hud.expired()) << "the battle's scene went with the run";
    ASSERT_TRUE(ui->waitFor("loginBtn", 30000)) << "the next start";
}

// A returning player ticks "remember", chooses a server other than the
// recommended one and plays; when he opens the game again, the login form
// comes filled with "remember" ticked, and the server screen offers the
// server he chose last.
TEST_F(Journey, AReturningPlayerIsRememberedAcrossARestartWithTheServerHeChoseLast) {
    ASSERT_TRUE(testing_support::logInRemembered(*rig, "ninja01", "123456"));
    ASSERT_TRUE(ui->tap("enterMc/clickarea"));
    ASSERT_TRUE(ui->waitFor("server_sel/server_s2"));
    ASSERT_TRUE(ui->tap("server_sel/server_s2"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "松风"; }, "松风 chosen"));
    ASSERT_TRUE(ui->tap("enterMc/enterBtn"));
    ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "忍者小明"));
    EXPECT_EQ(server->count("login on s2: accepted"), 1);

    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(ui->waitFor("loginBtn"));
    ui->idle(500);
    screenshot("54_login_after_restart.png");
    EXPECT_EQ(ui->text("user_name/txtTf"), "ninja01") << "the remembered login";
    EXPECT_EQ(ui->text("pass_word/txtTf"), "123456");
    EXPECT_TRUE(ui->find("selectedItem/seleted")) << "remember is still ticked";
    const int apiLogins = server->count("account API Login of ninja01");
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "松风"; },
                              "the server chosen last, offered again"));
    EXPECT_GT(server->count("account API Login of ninja01"), apiLogins) << "the remembered login was sent";
    ui->idle(500);
    screenshot("55_recent_server.png");
    ASSERT_TRUE(ui->tap("enterMc/clickarea"));
    ASSERT_TRUE(ui->waitFor("server_sel/tile_0/nameTf"));
    EXPECT_EQ(ui->text("server_sel/tile_0/nameTf"), "松风") << "the newest recent server";
    ASSERT_TRUE(ui->tap("server_sel/tile_0"));
    ASSERT_TRUE(ui->waitFor("enterMc/enterBtn"));
    ASSERT_TRUE(ui->tap("enterMc/enterBtn"));
    ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "忍者小明"));
    EXPECT_EQ(server->count("login on s2: accepted"), 2) << "the second run logs in on the server chosen last";
    EXPECT_EQ(server->count("account API Login of ninja01 on s2"), 2);
    EXPECT_FALSE(server->logged("login on s3"));
    EXPECT_FALSE(server->logged("reconnect on"));
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
}

// The stand-in remembers: a player registered and given a role in one run of
// it logs in to that role when it has been started again on the same state,
// and is unknown to one started afresh.
TEST_F(Journey, ANewPlayersAccountAndRoleOutliveARestartOfTheStandInButNotAFreshStart) {
    ASSERT_NO_FATAL_FAILURE(newPlayer("keeper01", "守林人"));
    ui->idle(3000);

    ASSERT_NO_FATAL_FAILURE(restartStandIn(false));
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "keeper01", "135790"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("login on s3: accepted"); }, "the game login", 30000));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guide information for keeper01"); }, "the guide information",
                              30000));
    EXPECT_TRUE(server->logged("account API Login of keeper01"));
    EXPECT_FALSE(server->logged("has no role yet")) << "the role is known";
    EXPECT_FALSE(server->logged("tutorial step 9999")) << "the new role's tutorial is where he left it";
    EXPECT_EQ(shown("MessageBoxWarnOpen"), 0);

    ASSERT_NO_FATAL_FAILURE(restartStandIn(true));
    ASSERT_TRUE(ui->waitFor("loginBtn"));
    ASSERT_TRUE(ui->type("user_name/txtTf", "keeper01"));
    ASSERT_TRUE(ui->type("pass_word/txtTf", "135790"));
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitForNotification("MessageBoxWarnOpen"));
    EXPECT_TRUE(server->logged("unknown account")) << "a fresh stand-in knows only its scenario";
}

// The log tells the session's story, one info line per milestone and in
// order, and holds no secret.
TEST_F(Journey, TheLogNamesEachMilestoneOfASessionOnceAndNoSecret) {
    testing_support::LogCapture log;
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "ninja01", "123456"));
    ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(winTheFirstStage());
    ASSERT_TRUE(ui->waitUntil([&] { return log.has("battle of kind 0 won"); }, "the battle's line"));

    const std::vector<std::string> milestones = {"account API: Login answered 0000, accepted",
                                                 "server chosen: 沙岭 (s3)", "game login on s3 accepted",
                                                 "town entered", "battle of kind 0 won"};
    std::size_t at = 0;
    for (const auto& milestone : milestones) {
        auto it = std::find_if(log.lines().begin() + static_cast<long>(at), log.lines().end(), [&](const auto& line) {
            return line.level == platform::LogLevel::Info && line.text.find(milestone) != std::string::npos;
        });
        ASSERT_NE(it, log.lines().end()) << "no info line \"" << milestone << "\" after the one before";
        at = static_cast<std::size_t>(it - log.lines().begin()) + 1;
    }
    for (const char* once : {"server chosen:", "game login on", "town entered"})
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const auto& line) { return line.text.find(once) != std::string::npos; }),
                  1)
            << once;
    for (const char* secret : {"123456", "Vm7kQ2pxL9tR4wZs", "dev-access", "dev-reconnect"})
        EXPECT_FALSE(log.mentions(secret)) << secret;
}

TEST_F(Journey, AReturningPlayerHasFinishedTheTutorialAndSeesNoGuide) {
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "ninja01", "123456"));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 30000));
    ui->idle(1500);
    EXPECT_TRUE(server->logged("guide information for ninja01: tutorial step 9999"));
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin"));
    EXPECT_FALSE(ui->find("guideMask_hotgirl"));
}

// Two players on one device: the first logs in with "remember" ticked and
// logs out; the second unticks it, logs in and sees only what is his; after
// his logout the login form keeps neither his password nor the first one's.
TEST_F(Journey, APlayerLogsOutAndAnotherLogsInWithNothingOfTheFirstKept) {
    ASSERT_TRUE(testing_support::logInRemembered(*rig, "ninja01", "123456"));
    ASSERT_TRUE(ui->tap("enterMc/enterBtn"));
    ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "忍者小明"));
    screenshot("50_first_player_town.png");
    ASSERT_NO_FATAL_FAILURE(logOut());
    screenshot("51_login_after_logout.png");
    EXPECT_EQ(ui->text("user_name/txtTf"), "ninja01") << "the remembered login is offered";
    EXPECT_EQ(ui->text("pass_word/txtTf"), "123456");

    // The second player unticks "remember" and logs in.
    ASSERT_TRUE(ui->tap("selectedItem"));
    EXPECT_FALSE(ui->find("selectedItem/seleted"));
    ASSERT_TRUE(ui->type("user_name/txtTf", "hana02"));
    ASSERT_TRUE(ui->type("pass_word/txtTf", "246810"));
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    ASSERT_TRUE(ui->tap("enterMc/enterBtn"));
    ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "樱花忍者", false));
    screenshot("52_second_player_town.png");
    EXPECT_FALSE(anyTextHolds("忍者小明")) << "nothing on the screen names the first player";
    EXPECT_EQ(server->count("login on s3: accepted"), 2) << "two logins, no reconnect";
    EXPECT_FALSE(server->logged("reconnect on"));
    EXPECT_TRUE(server->logged("guide information for hana02"));

    ASSERT_NO_FATAL_FAILURE(logOut());
    screenshot("53_login_after_second_logout.png");
    EXPECT_FALSE(ui->find("selectedItem/seleted"));
    EXPECT_EQ(ui->text("pass_word/txtTf"), "") << "no password is kept when remember was off";
    EXPECT_FALSE(anyTextHolds("ninja01"));
    EXPECT_FALSE(anyTextHolds("hana02"));
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
}

// A returning player wins the first stage and sweeps it: the sweep log
// lists the fight and its end.
TEST_F(Journey, AReturningPlayerSweepsAStageHeHasCleared) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(winTheFirstStage());

    // The sweep of the cleared stage: its log lists the fights, then its end.
    ASSERT_TRUE(ui->tap("raid_cell_0/raid_mc"));
    ASSERT_TRUE(ui->waitFor("sweepBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("sweepBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4852"); }, "the sweep request"));
    ASSERT_TRUE(ui->waitFor("inputArea/over_sp", 30000)) << "the sweep's end row";
    ui->idle(1000);
    screenshot("62_sweep.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
    auto log = ui->find("inputArea");
    ASSERT_TRUE(log && log->parent());
    ASSERT_TRUE(ui->tap(log->parent()->getChildByName("CloseBtn"), "the sweep log's CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("inputArea"); }, "the sweep log to close"));
    EXPECT_EQ(server->count("received 4852"), 1);
}

// A returning player wins the first stage, loses the second (the stand-in's
// record of a defeat) and takes the defeat panel's first shortcut, which
// leaves the battle for the screen where the team can be improved.
TEST_F(Journey, AReturningPlayerLosesAStageAndTakesAShortcutFromTheDefeatPanel) {
    ui->watch(*client::MainFacade::getInstance(), {"ModuleManager_OpenModule"});
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(winTheFirstStage());

    ASSERT_TRUE(ui->waitFor("raid_cell_1/raid_mc", 20000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("raid_cell_1/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("challengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 4849") == 2; }, "the second fight request"));
    ASSERT_TRUE(ui->waitFor("shibai0/qianwangbtn", 200000)) << "the defeat panel with its shortcuts";
    ui->idle(2000);
    screenshot("60_defeat.png");
    // The shortcuts lead to screens this client does not build yet: nothing
    // opens, no spinner covers the panel, and the panel still leaves the battle.
    const int opened = shown("ModuleManager_OpenModule");
    ASSERT_TRUE(ui->tap("shibai0/qianwangbtn"));
    ui->idle(3000);
    screenshot("61_defeat_shortcut.png");
    EXPECT_EQ(shown("ModuleManager_OpenModule"), opened) << "nothing opens";
    EXPECT_TRUE(ui->find("shibai0")) << "the defeat panel stays";
    EXPECT_FALSE(utils::LoadingBar::visible()) << "no spinner";
    ASSERT_TRUE(ui->tap("ExitBtn"));
    EXPECT_TRUE(ui->waitFor("raid_cell_1/raid_mc", 20000)) << "the panel's exit still leads back to the campaign";
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
}

// A player further on in the campaign asks for a stage whose fight the server
// refuses (not enough stamina): the stage's opening story plays and its end
// asks for the fight; the refusal closes the story with its mask, the
// campaign opens again and a warning says why.
TEST_F(Journey, ARefusedStageFightClosesItsStoryAndTheCampaignSaysWhy) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "lin04", "357913", "林间客"));
    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitFor("raid_cell_2/raid_mc", 20000));
    ui->idle(1000);
    EXPECT_TRUE(ui->find("raid_cell_1/star_2")) << "the stages the role starts with are won";
    ASSERT_TRUE(ui->tap("raid_cell_2/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("challengeBtn"));
    ASSERT_NO_FATAL_FAILURE(readStory(10000, "64_refused_stage_story.png"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4849 refused (stage 103)"); }, "the refusal"));

    ASSERT_TRUE(ui->waitForNotification("MessageBoxWarnOpen", 10000)) << "the warning saying why";
    ASSERT_TRUE(ui->waitUntil([&] { return anyTextHolds("体力不足"); }, "the warning to name the reason", 3000));
    screenshot("65_refused_fight_warning.png");
    ASSERT_TRUE(ui->waitFor("raid_cell_2/raid_mc", 20000)) << "the campaign opens again";
    ui->idle(100);
    screenshot("66_refused_fight_campaign.png");
    EXPECT_FALSE(ui->find("darma_ui")) << "the story closed";
    EXPECT_FALSE(ui->find("__Battle_UI")) << "no battle";
    EXPECT_FALSE(utils::UiLoadingBar::isShow()) << "the loading picture is down";
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the spinner is down";
    EXPECT_EQ(server->count("received 4849"), 1);
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // The stage stays open and unwon, and can be asked for again.
    EXPECT_FALSE(ui->find("raid_cell_2/star_0"));
    ASSERT_TRUE(ui->tap("raid_cell_2/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000)) << "the refused stage's details open again";
}

// The role kept for the screens of the workshop, shops, ladders, team play,
// guild, social, daily and events features: a high level and VIP and every
// feature open, so none of them shows its locked box; the other roles keep
// theirs locked.
TEST_F(Journey, TheRoleOfTheWholeGameHasEveryFeatureOpen) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    auto player = utils::CommonUtils::GetPlayer();
    ASSERT_TRUE(player && player->baseInfo);
    EXPECT_EQ(player->baseInfo->level, 80);
    EXPECT_EQ(player->baseInfo->vip, 12);
    auto shared = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        client::MainFacade::getInstance()->retrieveProxy(std::string(shareDataModule::ShareDataProxy::NAME)));
    ASSERT_TRUE(shared);
    for (int feature : {3, 10, 15, 17, 20, 21, 32, 36, 50, 51, 2003})
        EXPECT_TRUE(shared->hasFunction(feature)) << "feature " << feature;
    EXPECT_TRUE(server->logged("login on s3: accepted"));
    // Its town differs from a new role's: the festival shop's entry is open
    // and the first recharge, claimed long ago, offers no entry.
    EXPECT_TRUE(ui->waitFor("roleUI/center_mc/festivalShopBtn", 10000));
    EXPECT_TRUE(ui->waitUntil([&] { return !ui->find("roleUI/center_mc/shouchongMc"); }, "the first recharge claimed"));
    screenshot("05_town_of_the_whole_game.png");
}

// The stand-in's clock and the client's start at 2026-03-02 10:00 at UTC+8.
// A player sweeps a stage until its five attempts of the day are used, closes
// the game and opens it the next morning, past the daily reset at 05:00: the
// stage's attempts are all there again.
TEST_F(Journey, TheDailyResetGivesAStagesAttemptsBackTheNextMorning) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    auto& clock = GameLogic::GlobalTimeManager::Instance();
    EXPECT_EQ(clock.month(), 3);
    EXPECT_EQ(clock.day(), 2);
    EXPECT_EQ(clock.hours(), 10) << "the calendar of the scenario's zone";
    ASSERT_NO_FATAL_FAILURE(openStageDetails(2));
    EXPECT_EQ(stageDetailText("levelTf"), "5/5") << "the day's attempts of stage 103";
    ASSERT_TRUE(ui->tap("sweepMoreBtn"));
    ASSERT_TRUE(ui->waitFor("inputArea/over_sp", 30000)) << "the sweep's end row";
    ui->idle(1000);
    auto log = ui->find("inputArea");
    ASSERT_TRUE(log && log->parent());
    ASSERT_TRUE(ui->tap(log->parent()->getChildByName("CloseBtn"), "the sweep log's CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("inputArea"); }, "the sweep log to close"));
    ASSERT_TRUE(ui->waitUntil([&] { return stageDetailText("levelTf") == "0/5"; }, "the attempts used", 5000))
        << stageDetailText("levelTf");
    ui->idle(500);
    screenshot("67_attempts_used.png");

    // Closed in the morning, opened again 19 hours later: 05:0x the next day.
    ASSERT_NO_FATAL_FAILURE(restart(19 * 3600 * 1000.0));
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    auto& next = GameLogic::GlobalTimeManager::Instance();
    EXPECT_EQ(next.day(), 3);
    EXPECT_EQ(next.hours(), 5);
    ASSERT_NO_FATAL_FAILURE(openStageDetails(2));
    EXPECT_TRUE(server->logged("the campaign's daily attempts start again"));
    EXPECT_EQ(stageDetailText("levelTf"), "5/5") << "the attempts are back after the daily reset";
    screenshot("68_attempts_after_the_daily_reset.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
}

// Two runs of the same road from scratch (each with its own stand-in) draw
// the town the same to the pixel: the server's time and the countdowns it
// starts (the online gift's, the ramen shop's) follow virtual time.
TEST(JourneyRuns, TwoRunsOfTheTownDrawTheSamePixels) {
    const auto townPixels = [](const std::string& shot) {
        testing_support::ClientRig rig(VELMORA_BINARY_DIR, VELMORA_RESOURCE_DIR);
        std::vector<std::uint32_t> pixels;
        if (!rig.ready()) {
            ADD_FAILURE() << "the stand-in started";
            return pixels;
        }
        rig.startClient();
        if (!testing_support::returningPlayerRoad(rig, "ninja01", "123456", "忍者小明")) {
            ADD_FAILURE() << "the road to the town";
            return pixels;
        }
        rig.ui->idle(30000);  // past the online gift's countdown of 20 s
        rig.ui->screenshot(fs::path(VELMORA_BINARY_DIR) / "screenshots/same-pixels" / shot);
        platform::StageRenderer renderer(*rig.stage);
        renderer.render();
        for (int y = 0; y < renderer.height(); ++y)
            for (int x = 0; x < renderer.width(); ++x) pixels.push_back(renderer.pixel(x, y));
        return pixels;
    };
    const auto first = townPixels("town_run_1.png");
    const auto second = townPixels("town_run_2.png");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < first.size(); ++i) differ += first[i] != second[i];
    EXPECT_EQ(differ, 0u) << "pixels that differ between the two runs";
}
