// The guild war road: the role of the whole game joins a guild open to
// anyone and opens the war from the guild screen's war button before the
// sign-up; the stand-in's clock runs the war on. When the sign-up opens the
// screen asks again by itself and the member signs up; the start panel shows
// the fighters; the war starts, the own fight's report replays it once with
// its score on the result screen, and leaving the battle opens the war screen
// again on its reports: the world's, the guild's (an ended streak, then the
// streak) and the own. After the war the last war's reports stay; the rules
// list the rewards of every rank range. A line's replay link, tapped on its
// words, replays that fight.
#include "platform/movie/MovieClip.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class GuildWarJourney : public Journey {
protected:
    static constexpr const char* WAR = "family_warui/";

    std::vector<std::string> serverArgs() const override { return {"--set", "devserver.timedPushes=true"}; }

    void joinAGuildAndOpenTheWar() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("jiazuMc", 20000));
        for (int i = 0; i < 20 && !onScreen("jiazuMc"); ++i) {
            rig->stage->pointerMove(568, 330);
            rig->stage->pointerWheel(568, 330, -1);
            ui->idle(300);
        }
        ASSERT_TRUE(ui->tap("jiazuMc"));
        ASSERT_TRUE(ui->waitFor("creatguild_ui/freeman_mc/joinBtn", 20000));
        ui->idle(1500);
        ASSERT_TRUE(ui->tap("freeman_mc/joinBtn"));
        ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_tile_2/nameTf") == "云舟堂"; }, "the guilds to join"));
        ui->idle(500);
        ASSERT_TRUE(ui->tap("guild_tile_2/joinBtn"));
        ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_ui/familyNameTf") == "云舟堂"; }, "the guild screen"));
        ui->idle(1000);
        ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/battleBtn"));
        ASSERT_TRUE(ui->waitFor(std::string(WAR) + "signUpPanel/beforeSignUp", 20000)) << "before the sign-up";
        ui->idle(1000);
    }
    bool onScreen(std::string_view path) const {
        const auto r = ui->bounds(path);
        const double cx = r.x + r.width / 2;
        return r.width > 0 && cx > 40 && cx < rig->stage->stageWidth() - 200;
    }
    std::string at(const std::string& path) const { return std::string(WAR) + path; }
    // Taps the replay link ("查看战报") of the first line of the shown list
    // that has one, where the line shows in the list.
    void tapReplayLink() {
        const auto strip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            ui->find(at("fightingPanel/scrollview/contentMc/lines")));
        ASSERT_TRUE(strip) << "the report list";
        for (int line = 0; line < strip->numChildren(); ++line) {
            const std::string row = at("fightingPanel/scrollview/contentMc/lines/" + strip->getChildAt(line)->name());
            for (int f = 1; f <= 4; ++f) {
                const std::string field = row + "/tf_" + std::to_string(f);
                if (!ui->find(field) || !shownAt(field) || ui->text(field).find("查看战报") == std::string::npos)
                    continue;
                if (ui->tapWords(field, "查看战报")) return;
            }
        }
        FAIL() << "no replay link shown in the report list";
    }
    bool shownAt(const std::string& path) const {
        const auto o = ui->find(path);
        return o && testing_support::UiDriver::shown(*o);
    }
};

TEST_F(GuildWarJourney, SignUpFollowTheWarReadTheReportsReplayOnceAndReadTheRules) {
    ASSERT_NO_FATAL_FAILURE(joinAGuildAndOpenTheWar());
    EXPECT_FALSE(ui->text(at("signUpPanel/beforeSignUp/signUpTimetf")).empty()) << "the countdown to the sign-up";
    EXPECT_EQ(ui->text(at("signUpNumTf")), "46");
    screenshot("guildwar_00_before_signup.png");

    // The sign-up opens: the screen asks by itself at the boundary.
    ASSERT_TRUE(ui->waitFor(at("signUpPanel/signUpBtn"), 60000)) << "the sign-up stage";
    ui->idle(1000);
    // The scenario's own timed boxes of the first half minute are answered first.
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("pushed 2 frame(s)") >= 2; }, "the timed boxes", 30000));
    ui->idle(4000);
    for (int i = 0; i < 6 && (ui->find("btn1") || ui->find("expert")); ++i) {
        ASSERT_TRUE(ui->tap(ui->find("btn1") ? "btn1" : "okBtn"));  // a box, or the level-up's OK
        ui->idle(800);
    }
    screenshot("guildwar_01_signup.png");
    ASSERT_TRUE(ui->tap(at("signUpPanel/signUpBtn")));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild war sign-up of yuan05"); }, "the sign-up"));
    ASSERT_TRUE(ui->waitFor(at("startPanel/avatar_0"), 10000)) << "the own fighters";
    EXPECT_EQ(ui->text(at("startPanel/avatar_0/useSp/text")), "Lv. 12");
    ui->idle(1000);
    screenshot("guildwar_02_start.png");

    // The war: the own fight replays once, with its score.
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 120000)) << "the own fight's replay";
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(1500);
    EXPECT_EQ(ui->text("moneyMc/scoreMc/scoreTf"), "30") << "the fight's score on the result";
    screenshot("guildwar_03_replay_result.png");
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitFor(at("fightingPanel/todayTitle"), 60000)) << "the war screen again";
    EXPECT_TRUE(server->count("received 4760") == 1) << "replayed once";
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild war report pushed"); }, "the reports"));
    ui->idle(12000);
    screenshot("guildwar_04_world_reports.png");
    ASSERT_TRUE(ui->tap(at("fightingPanel/tabList/tab_1")));
    ASSERT_TRUE(ui->waitFor(at("fightingPanel/scrollview/contentMc/repoort_item_1"), 10000));
    ui->idle(800);
    screenshot("guildwar_05_guild_reports.png");
    ASSERT_TRUE(ui->tap(at("fightingPanel/tabList/tab_0")));
    ui->idle(800);
    EXPECT_EQ(ui->text(at("fightingPanel/selfScroeMc/winCount")), "1") << "the own totals";
    screenshot("guildwar_06_own_reports.png");
    EXPECT_EQ(server->count("received 4760"), 1) << "not replayed again";

    // After the war: the last war's reports.
    ASSERT_TRUE(ui->waitFor(at("fightingPanel/yesterdayTitle"), 200000)) << "the war is over";
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 5248") >= 2; }, "the last war's reports asked"));
    ui->idle(1500);
    screenshot("guildwar_07_after_the_war.png");

    // A line's replay link, tapped as the player taps it, replays that fight
    // and leads back to the war screen.
    ASSERT_NO_FATAL_FAILURE(tapReplayLink());
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 60000)) << "the tapped fight's replay";
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(1000);
    EXPECT_EQ(server->count("received 4760"), 2) << "the tapped fight asked for once";
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitFor(at("fightingPanel/yesterdayTitle"), 60000)) << "the war screen again";
    ui->idle(1500);
    EXPECT_EQ(server->count("received 4760"), 2) << "the own fight not replayed again";

    // The rules with the rank rewards.
    ASSERT_TRUE(ui->tap(at("ruleBtn")));
    ASSERT_TRUE(ui->waitFor("guildnattlerule_ui/CloseBtn", 10000));
    ui->idle(1000);
    screenshot("guildwar_08_rules.png");
    // The first rank's rewards sit in the frames of their qualities (the
    // table's icon base): the contribution 2, the fighter card 4; the slots
    // past its rewards show no frame.
    const auto frameOf = [&](const std::string& slot) {
        auto di = std::dynamic_pointer_cast<platform::MovieClip>(ui->find("guildnattlerule_ui/" + slot + "/di_mc"));
        return di && di->visible() ? di->currentFrame() : 0;
    };
    for (const auto& [slot, frame] :
         std::vector<std::pair<std::string, int>>{{"slot_0", 2}, {"slot_1", 4}, {"slot_2", 0}, {"slot_3", 0}})
        EXPECT_EQ(frameOf(slot), frame) << slot;
    ASSERT_TRUE(ui->tap("guildnattlerule_ui/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap(at("CloseBtn")));
    ASSERT_TRUE(ui->waitFor("guild_ui/btn_area/content/battleBtn", 10000)) << "back on the guild screen";
}

}  // namespace
