// The guild raid road: the role of the whole game founds a guild and, its
// leader, opens the raid from the guild screen's raid button: the new guild's
// raid starts at every chapter's first section. It enters the first chapter,
// challenges its current section from the map, plays the battle (its own
// fighter against the section's monsters of the tables), fells the section
// and comes back to the same chapter's map with the next section current and
// the section's copper on the role bar; it reads the damage ranking; the
// chapter list shows the chapter a tenth done; a section of the second
// chapter is refused with its warning and the raid comes back. Later, with
// the guild's third chapter passed, the leader fights once more, comes back
// to the chapter list and resets the third chapter, paying its cost in gold;
// the list stays.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class GuildRaidJourney : public Journey {
protected:
    static constexpr const char* LIST = "guildRaild_enterui/scrollArea/contentMc/";
    static constexpr const char* MAP = "guildRaild_ui/raid_map/raidMapArea/content_mc/chapter_1/";

    // The player comes back to the town and taps its guild building.
    void enterAndTapTheGuild() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("jiazuMc", 20000));
        for (int i = 0; i < 20 && !onScreen("jiazuMc"); ++i) {
            rig->stage->pointerMove(568, 330);
            rig->stage->pointerWheel(568, 330, -1);
            ui->idle(300);
        }
        ASSERT_TRUE(ui->tap("jiazuMc"));
    }
    void foundAGuildAndOpenTheRaid() {
        ASSERT_NO_FATAL_FAILURE(enterAndTapTheGuild());
        ASSERT_TRUE(ui->waitFor("creatguild_ui/freeman_mc/creatBtn", 20000));
        ui->idle(1500);
        ASSERT_TRUE(ui->tap("freeman_mc/creatBtn"));
        ASSERT_TRUE(ui->waitFor("creat_mc/kamon_area/content/guild_monsh_3", 10000));
        ASSERT_TRUE(ui->type("creat_mc/familyNameTf", "松风堂"));
        ASSERT_TRUE(ui->tap("creat_mc/kamon_area/content/guild_monsh_3"));
        ui->idle(500);
        ASSERT_TRUE(ui->tap("creat_mc/creatBtn"));
        ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_ui/familyNameTf") == "松风堂"; }, "the guild screen"));
        ui->idle(1500);
        ASSERT_NO_FATAL_FAILURE(openTheRaid());
    }
    void openTheRaid() {
        goldBefore = std::stoi(ui->text("goldTf"));
        ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/raidBtn"));
        ASSERT_TRUE(ui->waitFor(std::string(LIST) + "content_ui_2/hasOpen", 20000)) << "the chapters";
        ui->idle(1500);
    }
    bool onScreen(std::string_view path) const {
        const auto r = ui->bounds(path);
        const double cx = r.x + r.width / 2;
        return r.width > 0 && cx > 40 && cx < rig->stage->stageWidth() - 200;
    }
    int goldBefore = 0;
};

TEST_F(GuildRaidJourney, FightAPointMeetARefusalAndResetAPassedChapter) {
    ASSERT_NO_FATAL_FAILURE(foundAGuildAndOpenTheRaid());
    const std::string first = std::string(LIST) + "content_ui_0/";
    EXPECT_EQ(ui->text(first + "chapterTf"), "风吟谷");
    EXPECT_EQ(ui->text(first + "presentTf"), "0%");
    EXPECT_EQ(ui->text(std::string(LIST) + "content_ui_2/presentTf"), "0%") << "a new guild has passed nothing";
    EXPECT_TRUE(ui->find(std::string(LIST) + "content_ui_2/hasOpen/enterBtn"));
    screenshot("guildraid_00_chapters.png");

    // The first chapter's map: its first section is the current one.
    ASSERT_TRUE(ui->tap(first + "hasOpen/enterBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guildRaild_ui/hurtMc/leftTimes") == "5"; }, "the map"));
    ui->idle(1500);
    EXPECT_EQ(ui->text(std::string(MAP) + "section_0/name_mc/nameTf"), "松涛口");
    screenshot("guildraid_01_map.png");
    ASSERT_TRUE(ui->tap(std::string(MAP) + "section_0/iconMc"));
    ASSERT_TRUE(ui->waitFor("guildRaidnormal_mc/challengeBtn", 10000));
    ui->idle(1000);
    screenshot("guildraid_02_challenge.png");

    // The fight: 秋原 of the formation fells 山贼 and 影傀 of the tables (800 + 900);
    // back on the same chapter's map, the next section current and the section's
    // 200 copper paid.
    const std::string copper = ui->text("roleUI/center_mc/coin_mc/coinTf");
    ASSERT_TRUE(ui->tap("guildRaidnormal_mc/challengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild raid fight at 101 dealt 1700"); }, "the fight"));
    EXPECT_TRUE(server->logged("guild raid section 101 fell to yuan05, 2 reward(s) paid"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "山贼", 5));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("guildRaild_ui/hurtMc/leftTimes") == "4"; }, "the map again", 60000));
    ui->idle(1500);
    EXPECT_TRUE(ui->find(std::string(MAP) + "section_0/kill")) << "the section fell";
    EXPECT_EQ(ui->text("roleUI/center_mc/coin_mc/coinTf"), std::to_string(std::stoll(copper) + 200));
    {
        const auto kept = standInState();
        const std::string guild = kept["guild"]["roles"]["yuan05"]["guild"].get<std::string>();
        const auto& chapter = kept["guildRaid"]["guilds"][guild]["chapters"]["1"];
        EXPECT_EQ(chapter["index"], 1) << "the second section current, for this guild";
        EXPECT_EQ(chapter["count"], 4);
    }
    screenshot("guildraid_05_section_fell.png");

    // The damage ranking: the player's 1700 among the members'.
    ASSERT_TRUE(ui->tap("guildRaild_ui/hurtMc/hurtBtn"));
    ASSERT_TRUE(ui->waitFor("recount_panel/scrollArea/contentMc/hurtitem_ui_2", 10000));
    EXPECT_EQ(ui->text("recount_panel/scrollArea/contentMc/hurtitem_ui_0/rankTf"), "松间客");
    EXPECT_EQ(ui->text("recount_panel/scrollArea/contentMc/hurtitem_ui_1/rankTf"), "远山客");
    EXPECT_EQ(ui->text("recount_panel/scrollArea/contentMc/hurtitem_ui_1/hurtTf"), "1700");
    ui->idle(1000);
    screenshot("guildraid_03_ranking.png");
    ASSERT_TRUE(ui->tap("recount_panel/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guildRaild_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor(first + "hasOpen/enterBtn", 10000)) << "the chapter list again";
    ui->idle(1000);

    // A section of the second chapter is refused: the raid comes back on that chapter with the warning.
    ASSERT_TRUE(ui->tap(std::string(LIST) + "content_ui_1/hasOpen/enterBtn"));
    ASSERT_TRUE(ui->waitFor(std::string(MAP) + "section_0/iconMc", 10000));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap(std::string(MAP) + "section_0/iconMc"));
    ASSERT_TRUE(ui->waitFor("guildRaidnormal_mc/challengeBtn", 10000));
    ui->idle(800);
    ASSERT_TRUE(ui->tap("guildRaidnormal_mc/challengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild raid fight at 201 refused (2003)"); }, "the refusal"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text(std::string(MAP) + "section_0/name_mc/nameTf") == "赤土坡"; },
                              "the second chapter's map again", 30000));
    EXPECT_FALSE(ui->find("__Battle_UI"));
    ui->idle(1500);
    screenshot("guildraid_04_refused.png");
    ASSERT_TRUE(ui->tap("guildRaild_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor(first + "hasOpen/enterBtn", 10000));
    ui->idle(1000);
    EXPECT_EQ(ui->text(first + "presentTf"), "10%") << "one section of ten fell";

    // Later the guild has passed its third chapter (written into the stand-in's
    // state): the leader's reset takes its 150 gold and the chapter starts again.
    rig->restartStandIn(false, [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        auto kept = platform::Json::parse(text.str());
        const std::string guild = kept["guild"]["roles"]["yuan05"]["guild"].get<std::string>();
        kept["guildRaid"]["guilds"][guild]["chapters"]["3"]["pass"] = true;
        std::ofstream(file) << platform::Json::dump(kept);
    });
    server = rig->server.get();
    ASSERT_TRUE(server->ready());
    followTheRun();
    ASSERT_NO_FATAL_FAILURE(enterAndTapTheGuild());
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_ui/familyNameTf") == "松风堂"; }, "the guild screen"));
    ui->idle(1500);
    ASSERT_NO_FATAL_FAILURE(openTheRaid());
    EXPECT_EQ(ui->text(std::string(LIST) + "content_ui_2/presentTf"), "100%");
    EXPECT_EQ(ui->text(first + "presentTf"), "10%") << "the first chapter as the guild left it";

    // One more fight first: the raid comes back after it on the first chapter's map.
    ASSERT_TRUE(ui->tap(first + "hasOpen/enterBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guildRaild_ui/hurtMc/leftTimes") == "4"; }, "the map"));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap(std::string(MAP) + "section_1/iconMc"));
    ASSERT_TRUE(ui->waitFor("guildRaidnormal_mc/challengeBtn", 10000));
    ui->idle(800);
    ASSERT_TRUE(ui->tap("guildRaidnormal_mc/challengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild raid fight at 102 dealt"); }, "the fight"));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("guildRaild_ui/hurtMc/leftTimes") == "3"; }, "the map again", 60000));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("guildRaild_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor(first + "hasOpen/enterBtn", 10000)) << "the chapter list again";
    ui->idle(1000);

    ASSERT_TRUE(ui->tap(std::string(LIST) + "content_ui_2/hasOpen/resetBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild raid chapter 3 reset"); }, "the reset"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text(std::string(LIST) + "content_ui_2/presentTf") == "0%"; },
                              "the chapter list after the reset"));
    ui->idle(1500);
    EXPECT_EQ(std::stoi(ui->text("goldTf")), goldBefore - 150) << "the role bar's gold";
    EXPECT_FALSE(ui->find("guildRaild_ui")) << "the list stays: the chapter fought last does not open again";
    // The reset chapter's map: its first section current again.
    ASSERT_TRUE(ui->tap(std::string(LIST) + "content_ui_2/hasOpen/enterBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guildRaild_ui/hurtMc/leftTimes") == "5"; }, "the third map"));
    EXPECT_EQ(ui->text(std::string(MAP) + "section_0/name_mc/nameTf"), "芦荡");
    EXPECT_FALSE(ui->find(std::string(MAP) + "section_0/kill"));
}

}  // namespace
