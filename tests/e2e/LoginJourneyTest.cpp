// The login road: the start, the login and the registration, the server
// choice, refusals, an idle town, remembered players, a restarted stand-in,
// the session's log and a logout.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// The stand-in computes the login token with another salt, so it refuses
// every game login the client makes.
class RefusingJourney : public Journey {
protected:
    std::vector<std::string> serverArgs() const override { return {"--set", "login.tokenSalt=not-the-clients"}; }
};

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

// A player on the server choice changes his mind: Escape leads back to the
// login screen (no quit box), where he logs in again and plays on.
TEST_F(Journey, EscapeOnTheServerChoiceLeadsBackToTheLoginScreen) {
    ASSERT_TRUE(ui->waitFor("loginBtn"));
    ASSERT_TRUE(ui->type("user_name/txtTf", "ninja01"));
    ASSERT_TRUE(ui->type("pass_word/txtTf", "123456"));
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "沙岭"; }, "the server choice"));
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitFor("loginBtn", 10000)) << "the login screen";
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("enterMc"); }, "the server choice to close"));
    EXPECT_EQ(boxesOf(501), 0) << "no quit box";
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "ninja01", "123456"));
    EXPECT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "忍者小明"));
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
    ASSERT_TRUE(
        ui->waitUntil([&] { return log.has("battle: the campaign battle of stage 101 won"); }, "the battle's line"));

    // Screens and battles by what the player sees.
    const std::vector<std::string> milestones = {"account API: Login answered 0000, accepted",
                                                 "screen: the server list",
                                                 "server chosen: 沙岭 (s3)",
                                                 "game login on s3 accepted",
                                                 "screen: the town",
                                                 "town entered",
                                                 "screen: the campaign screen",
                                                 "screen: stage 101 ",
                                                 "screen: the battle",
                                                 "battle: the campaign battle of stage 101 won",
                                                 "screen: the result screen"};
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
    ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "青梧行者", false));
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

}  // namespace

namespace {

using journeys::Journey;

// The login fields as a player meets them: the name field's placeholder is in
// the labels' script and is never sent as an account; Escape on the server
// choice leads back to the fields as they were typed; a remembered login
// comes back after a session ended by the settings' logout and after one
// ended by the quit box.
TEST_F(Journey, TheLoginFieldsKeepWhatThePlayerTypedAndNeverSendThePlaceholder) {
    ASSERT_TRUE(ui->waitFor("loginBtn"));
    ui->idle(500);
    EXPECT_EQ(ui->text("user_name/txtTf"), "请输入用户名") << "the placeholder in the labels' script";
    // 登录 with the placeholder showing sends an empty account, not the placeholder.
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("account API Login refused"); }, "the login call"));
    ui->idle(500);
    EXPECT_TRUE(server->logged("unknown account \"\"")) << "an empty account went out";
    EXPECT_FALSE(server->logged("用户名")) << "not the placeholder";
    EXPECT_FALSE(server->logged("用戶名"));
    EXPECT_FALSE(ui->find("enterMc")) << "no server choice for an empty account";

    // Typed, logged in, then Escape on the server choice: the fields are as typed.
    ASSERT_TRUE(ui->type("user_name/txtTf", "ninja01"));
    ASSERT_TRUE(ui->type("pass_word/txtTf", "123456"));
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "沙岭"; }, "the server choice"));
    EXPECT_TRUE(anyTextHolds("进入游戏")) << "the enter button in the labels' script";
    EXPECT_FALSE(anyTextHolds("進入遊戲"));
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitFor("loginBtn", 10000)) << "the login screen";
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("enterMc"); }, "the server choice to close"));
    EXPECT_EQ(ui->text("user_name/txtTf"), "ninja01") << "going back keeps the name";
    EXPECT_EQ(ui->text("pass_word/txtTf"), "123456") << "and the password";
    EXPECT_FALSE(ui->find("selectedItem/seleted")) << "remember as it was";

    // Now remembered: a session ended by the logout, then one by the quit box.
    ASSERT_TRUE(ui->tap("selectedItem"));
    ASSERT_TRUE(ui->find("selectedItem/seleted"));
    ASSERT_TRUE(ui->tap("loginBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "沙岭"; }, "the server choice"));
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        ASSERT_TRUE(ui->tap("enterMc/enterBtn"));
        // The board shows once a run: not again after the logout.
        ASSERT_TRUE(testing_support::enterTownAndCloseTheBoard(*rig, "忍者小明", session == 0));
        ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn"));
        ASSERT_TRUE(ui->waitFor("slot_0", 20000)) << "the bag";
        ui->idle(500);
        ui->pressKey(platform::Keyboard::ESCAPE);
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("slot_0"); }, "the bag closed"));
        ui->idle(500);
        if (session == 0) {
            // The settings screen's logout.
            ASSERT_NO_FATAL_FAILURE(logOut());
        } else {
            ui->pressKey(platform::Keyboard::ESCAPE);
            ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(501) > 0; }, "the quit box"));
            ui->idle(300);
            ASSERT_TRUE(ui->tap("btn1"));
            ASSERT_TRUE(rig->device->exitRequested());
            ASSERT_NO_FATAL_FAILURE(restart());
            ASSERT_TRUE(ui->waitFor("loginBtn"));
            ui->idle(500);
        }
        EXPECT_EQ(ui->text("user_name/txtTf"), "ninja01") << "the remembered login";
        EXPECT_EQ(ui->text("pass_word/txtTf"), "123456");
        EXPECT_TRUE(ui->find("selectedItem/seleted"));
        ASSERT_TRUE(ui->tap("loginBtn"));
        ASSERT_TRUE(ui->waitUntil([&] { return ui->text("enterMc/clickarea/nameTf") == "沙岭"; }, "the server choice"));
    }
}

}  // namespace
