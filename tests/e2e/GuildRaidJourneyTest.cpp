// The guild raid road: the role of the whole game founds a guild and, its
// leader, opens the raid from the guild screen's raid button. It enters the
// first chapter, challenges its current section from the map, plays the
// battle and comes back to the same chapter's map with the section worn
// down; it reads the damage ranking; a section of the second chapter is
// refused with its warning and the raid comes back; the leader resets the
// passed third chapter, paying its cost in gold.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class GuildRaidJourney : public Journey {
protected:
    static constexpr const char* LIST = "guildRaild_enterui/scrollArea/contentMc/";
    static constexpr const char* MAP = "guildRaild_ui/raid_map/raidMapArea/content_mc/chapter_1/";

    void foundAGuildAndOpenTheRaid() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("jiazuMc", 20000));
        for (int i = 0; i < 20 && !onScreen("jiazuMc"); ++i) {
            rig->stage->pointerMove(568, 330);
            rig->stage->pointerWheel(568, 330, -1);
            ui->idle(300);
        }
        ASSERT_TRUE(ui->tap("jiazuMc"));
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
        goldBefore = std::stoi(ui->text("goldTf"));
        ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/raidBtn"));
        ASSERT_TRUE(ui->waitFor(std::string(LIST) + "content_ui_2/hasOpen/resetBtn", 20000)) << "the chapters";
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
    EXPECT_EQ(ui->text(std::string(LIST) + "content_ui_2/presentTf"), "100%");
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

    // The fight, and back on the same chapter's map with the section worn down.
    ASSERT_TRUE(ui->tap("guildRaidnormal_mc/challengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild raid fight at 101 dealt 400"); }, "the fight"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("guildRaild_ui/hurtMc/leftTimes") == "4"; }, "the map again", 60000));
    ui->idle(1500);

    // The damage ranking: the player's 400 among the members'.
    ASSERT_TRUE(ui->tap("guildRaild_ui/hurtMc/hurtBtn"));
    ASSERT_TRUE(ui->waitFor("recount_panel/scrollArea/contentMc/hurtitem_ui_2", 10000));
    EXPECT_EQ(ui->text("recount_panel/scrollArea/contentMc/hurtitem_ui_0/rankTf"), "松间客");
    EXPECT_EQ(ui->text("recount_panel/scrollArea/contentMc/hurtitem_ui_2/hurtTf"), "400");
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

    // The passed third chapter: the leader's reset takes its 150 gold and the chapter starts again.
    ASSERT_TRUE(ui->tap(std::string(LIST) + "content_ui_2/hasOpen/resetBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild raid chapter 3 reset"); }, "the reset"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text(std::string(LIST) + "content_ui_2/presentTf") == "0%"; },
                              "the chapter list after the reset"));
    EXPECT_EQ(std::stoi(ui->text("goldTf")), goldBefore - 150) << "the role bar's gold";
}

}  // namespace
