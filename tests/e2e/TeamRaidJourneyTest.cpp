// The team dungeon's road from the team channel: the role of the whole game
// opens the chat, presses "加入" on the second player's recruiting line, and
// the server's join opens the team dungeon over the room's dungeon map; the
// player closes the map to the five entrances, opens the dungeon again, resets
// a cleared section, and buys one more reset for gold, which the role bar's
// gold would show at the next open.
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

    // The server's join closes the chat and opens the dungeon over the room's map.
    ASSERT_TRUE(ui->waitFor("point_0/nameTf", 20000)) << "the room's dungeon map";
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("team dungeon 1 map sent"); }, "the map asked for"));
    ui->idle(2000);
    EXPECT_FALSE(ui->find("liaotianMc"));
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
