// The team dungeon's road from the team channel: the role of the whole game
// opens the chat, presses "加入" on the second player's recruiting line, and
// the server's join opens the team dungeon on the room, the second player its
// leader, over the room's dungeon map; the player leaves the room (warning
// 7508), closes the map to the five entrances, opens the dungeon again, resets
// a cleared section, looks at a section's rooms, and buys one more reset for
// gold.
#include "platform/text/TextField.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class TeamRaidJourney : public Journey {
protected:
    // Presses the first character of `word` in the chat row whose text holds it.
    ::testing::AssertionResult pressWordInChat(const std::string& word) {
        for (int row = 0; row < 20; ++row) {
            const std::string path = "liaotianMc/chatInfoArea/contents/row_" + std::to_string(row) + "/msg";
            auto tf = std::dynamic_pointer_cast<platform::TextField>(ui->find(path));
            if (!tf) continue;
            const std::string shown = tf->text();
            const auto at = shown.find(word);
            if (at == std::string::npos || shown.find("等你组队") == std::string::npos) continue;
            // The character index of the word (the text is UTF-8; the field counts characters).
            int index = 0;
            for (std::size_t i = 0; i < at; ++i)
                if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80) ++index;
            for (double y = 2; y < tf->height(); y += 4)
                for (double x = 2; x < tf->width(); x += 3)
                    if (tf->getCharIndexAtPoint(x, y) == index) {
                        const platform::Point p = tf->localToGlobal({x + 2, y + 2});
                        stage->pointerDown(p.x, p.y);
                        stage->pointerUp(p.x, p.y);
                        ui->idle(300);
                        return ::testing::AssertionSuccess();
                    }
        }
        return ::testing::AssertionFailure() << "no recruiting line shows " << word;
    }
};

TEST_F(TeamRaidJourney, ARecruitingLineJoinsTheRoomOverItsMapAndTheEntrancesResetAndBuy) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("chatUI/lastBg"));
    ASSERT_TRUE(ui->waitFor("liaotianMc/worldinput/input", 10000)) << "the chat window opens";
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("liaotianMc/chatInfoArea/contents/row_0/msg").empty(); },
                              "the kept lines shown", 10000));
    ASSERT_TRUE(pressWordInChat("加入"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 joined the room of 雷队 (1/101)"); }, "the join"));

    // The server's join closes the chat and opens the room, the second player leading, over its map.
    ASSERT_TRUE(ui->waitFor("teamroom_ui/teamTile_1/nameTf", 20000)) << "the room";
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("team dungeon 1 map sent"); }, "the map asked for"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("joined the room of 雷队") >= 2; }, "the join asked again"));
    ui->idle(2000);
    EXPECT_FALSE(ui->find("liaotianMc"));
    EXPECT_EQ(ui->text("teamroom_ui/teamTile_0/nameTf"), "雷队");
    EXPECT_EQ(ui->text("teamroom_ui/teamTile_1/nameTf"), "远山客");
    EXPECT_TRUE(ui->find("teamroom_ui/teamTile_0/myself_mc")) << "the leader's mark";
    EXPECT_FALSE(ui->find("teamroom_ui/startBtn")) << "only the leader starts";
    EXPECT_FALSE(ui->find("teamroom_ui/teamTile_0/kickBtn"));
    screenshot("teamraid_00_room.png");
    ASSERT_TRUE(ui->tap("teamroom_ui/leaveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 left the room"); }, "the leave"));
    ui->idle(1500);
    EXPECT_FALSE(ui->find("teamroom_ui"));

    // The room's dungeon map stays.
    ASSERT_TRUE(ui->waitFor("point_0/nameTf", 20000)) << "the room's dungeon map";
    EXPECT_EQ(ui->text("chapterTf"), "2 - 103");
    EXPECT_EQ(ui->text("point_0/nameTf"), "松林口");
    screenshot("teamraid_01_map.png");

    // Its close button shows the five entrances.
    ASSERT_TRUE(ui->tap("teamraid_map/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("entrance_0/contentTf", 10000));
    ui->idle(1500);
    EXPECT_EQ(ui->text("resetNumTf"), "3");
    EXPECT_FALSE(ui->find("entrance_0/unlock_mc")) << "the first dungeon is open";
    EXPECT_TRUE(ui->find("entrance_2/unlock_mc")) << "the third is locked";
    screenshot("teamraid_02_entrances.png");

    // The first dungeon again; its first section is cleared: reset it (box 4800).
    ASSERT_TRUE(ui->tap("entrance_0"));
    ASSERT_TRUE(ui->waitFor("point_0/resetBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("point_0/resetBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(4800) > 0; }, "box 4800"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("team dungeon reset 1/101 (2 left)"); }, "the reset"));
    ASSERT_TRUE(ui->waitFor("point_0/challengeBtn", 10000)) << "the section can be fought again";
    ui->idle(1000);
    // Its rooms: the second player's, one of three.
    ASSERT_TRUE(ui->tap("point_0/challengeBtn"));
    ASSERT_TRUE(ui->waitFor("buildteam_ui/teams_area/content/dupTeam_tile/numTf", 10000));
    ui->idle(1000);
    EXPECT_EQ(ui->text("buildteam_ui/teams_area/content/dupTeam_tile/numTf"), "1/3");
    screenshot("teamraid_03_rooms.png");
    ASSERT_TRUE(ui->tap("buildteam_ui/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("teamraid_map/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("entrance_0/contentTf", 10000));
    EXPECT_EQ(ui->text("resetNumTf"), "2");

    // One more reset for gold (box 5100 with the price).
    ASSERT_TRUE(ui->tap("addBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(5100) > 0; }, "box 5100"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("team dungeon reset bought for 50 gold (3 left)"); },
                              "the purchase"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("resetNumTf") == "3"; }, "the resets left"));
    ASSERT_TRUE(ui->tap("teamRaid_ui/CloseBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return !ui->find("entrance_0"); }, "the team dungeon closed", 10000));
}

}  // namespace
