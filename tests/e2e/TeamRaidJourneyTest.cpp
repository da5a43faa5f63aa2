// The team dungeon's road from the team channel: the role of the whole game
// opens the chat, presses "加入" on the second player's recruiting line, and
// the server's join opens the team dungeon on the room, the second player its
// leader, over the room's dungeon map; the player leaves the room (warning
// 7508), closes the map to the five entrances, opens the dungeon again, resets
// a cleared section, looks at a section's rooms, and buys one more reset for
// gold. With the second player's timed start on: an invitation answered from
// the town's invitation button joins his room and his start takes the player
// into the fight and back to the entrances; as a room's leader the player
// brings in a friend, starts the fight (his own fighter against the section's
// monsters), wins it and comes back to its map with the section done and its
// vigour taken, buys in the
// dungeon's shop for the team score, and a start the server refuses (warning
// 7509) leaves him on the dungeon's map.
#include "client/basic/Module.h"
#include "platform/text/TextField.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;
using utils::Module;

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
    void enterTown() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("roleUI", 20000));
        ui->idle(1500);
    }
    // The town's activity hall, then the hub's team dungeon tile, which lies
    // beyond the hub's first view: a sideways drag brings it in.
    ::testing::AssertionResult openFromTheHub() {
        if (auto shown = ui->waitFor("sarvekdatingMc", 20000); !shown) return shown;
        for (int notch = 0; notch < 60; ++notch) {
            const auto at = ui->bounds("sarvekdatingMc");
            if (at.x >= 100 && at.x + at.width <= 1036) break;
            stage->pointerWheel(568, 300, at.x > 500 ? -1 : 1);
            ui->idle(100);
        }
        ui->idle(500);
        if (auto tapped = ui->tap("sarvekdatingMc"); !tapped) return tapped;
        if (auto hub = ui->waitFor("activity_area/content_mc/spaBtn", 20000); !hub) return hub;
        ui->idle(1000);
        auto view = ui->bounds("DragSp");
        const auto tile = ui->bounds("activity_area/content_mc/teamBtn");
        const double beyond = tile.x + tile.width - (view.x + view.width - 32);
        if (beyond > 0)
            if (auto dragged = ui->drag("activity_area/content_mc/spaBtn", -beyond - 80, 0); !dragged) return dragged;
        ui->idle(1500);
        if (auto tapped = ui->tap("activity_area/content_mc/teamBtn"); !tapped) return tapped;
        return ui->waitFor("entrance_0/contentTf", 20000);
    }
    // From the entrances: the dungeon's map, a section's rooms, a room of the player's own.
    ::testing::AssertionResult createRoom(const std::string& entrance, const std::string& point,
                                          const std::string& logged) {
        if (auto tapped = ui->tap(entrance); !tapped) return tapped;
        if (auto map = ui->waitFor(point + "/challengeBtn", 20000); !map) return map;
        ui->idle(1000);
        if (auto tapped = ui->tap(point + "/challengeBtn"); !tapped) return tapped;
        if (auto list = ui->waitFor("buildteam_ui/creatBtn", 10000); !list) return list;
        ui->idle(800);
        if (auto tapped = ui->tap("buildteam_ui/creatBtn"); !tapped) return tapped;
        if (auto made = ui->waitUntil([&] { return server->logged(logged); }, "the room made"); !made) return made;
        return ui->waitFor("teamroom_ui/startBtn", 10000);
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

// The second player starts his room's fight a few seconds after the player
// joined it (with the scenario's own timed pushes).
class TeamRaidTimedJourney : public TeamRaidJourney {
protected:
    std::vector<std::string> serverArgs() const override { return {"--set", "devserver.timedPushes=true"}; }
    // The scenario's own timed boxes and level-up of the first half minute, answered.
    void answerTheTimedBoxes() {
        ASSERT_TRUE(ui->waitUntil([&] { return server->count("pushed 2 frame(s)") >= 2; }, "the timed boxes", 40000));
        ui->idle(4000);
        for (int i = 0; i < 6 && (ui->find("btn1") || ui->find("expert")); ++i) {
            ASSERT_TRUE(ui->tap(ui->find("btn1") ? "btn1" : "okBtn"));
            ui->idle(800);
        }
    }
};

TEST_F(TeamRaidTimedJourney, AnInvitationFromTheTownJoinsTheRoomAndTheLeadersStartTakesThePlayerIntoTheFight) {
    enterTown();
    ASSERT_NO_FATAL_FAILURE(answerTheTimedBoxes());
    // The stand-in's invitation waits: the town's invitation button shows.
    ASSERT_TRUE(ui->waitFor("center_mc/teamInvite", 20000)) << "the invitation button";
    ASSERT_TRUE(ui->tap("center_mc/teamInvite"));
    ASSERT_TRUE(ui->waitFor("teaminvite_ui/tiles_area/content/teaminvite_tile/joinBtn", 20000)) << "the inbox";
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("team invitations sent (1)"); }, "the list asked for"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("teaminvite_ui/tiles_area/content/teaminvite_tile/nameTf"), "雷队");
    EXPECT_EQ(ui->text("teaminvite_ui/tiles_area/content/teaminvite_tile/numTf"), "松林口");
    screenshot("teamraid_10_inbox.png");

    ASSERT_TRUE(ui->tap("teaminvite_ui/tiles_area/content/teaminvite_tile/joinBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 joined the room of 雷队 (1/101)"); }, "the join"));
    // The inbox closes and the room opens, the inviting player leading; nothing waits any more.
    ASSERT_TRUE(ui->waitFor("teamroom_ui/teamTile_1/nameTf", 20000)) << "the room";
    ui->idle(500);
    EXPECT_FALSE(Module::IsOpenModule("TeamInviteModule"));
    EXPECT_EQ(ui->text("teamroom_ui/teamTile_0/nameTf"), "雷队");
    EXPECT_EQ(ui->text("teamroom_ui/teamTile_1/nameTf"), "远山客");
    EXPECT_FALSE(ui->find("teamroom_ui/startBtn")) << "only the leader starts";
    EXPECT_TRUE(server->logged("team dungeon 1 map sent")) << "the invitation's dungeon";
    screenshot("teamraid_11_room_joined.png");

    // The leader starts: the room closes into the fight, which plays to its end.
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("the room's leader started the fight"); }, "the start"));
    EXPECT_TRUE(server->logged("the room's leader started the fight; 1/101 won"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "山贼", 5)) << "the player's own fighter against the section's";
    EXPECT_FALSE(Module::IsOpenModule("TeamRaidModule"));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    // A member comes back to the five entrances, the role bar over the town.
    ASSERT_TRUE(ui->waitFor("entrance_0/contentTf", 60000)) << "the entrances after the fight";
    ui->idle(1500);
    EXPECT_FALSE(ui->find("teamroom_ui"));
    EXPECT_FALSE(ui->find("center_mc/teamInvite")) << "no invitation waits";
    EXPECT_EQ(ui->text("roleUI/nameTf"), "远山客");
    EXPECT_EQ(server->count("joined the room of 雷队"), 1) << "one join";
}

TEST_F(TeamRaidJourney, ALeaderBringsInAFriendStartsAndComesBackToTheMapAndARefusedStartStaysOnIt) {
    enterTown();
    ASSERT_TRUE(openFromTheHub());
    ui->idle(1000);
    ASSERT_TRUE(createRoom("entrance_0", "point_2", "yuan05 opened a room of 1/103"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("teamroom_ui/teamTile_0/nameTf"), "远山客");
    EXPECT_TRUE(ui->find("teamroom_ui/teamTile_0/myself_mc")) << "the leader's mark on his own slot";

    // The friends: the room hides under the list; an invited friend comes in.
    ASSERT_TRUE(ui->tap("teamroom_ui/inviteBtn"));
    ASSERT_TRUE(ui->waitFor("friendteam_mc/tiles_area/content/dupTeam_tile/inviteBtn", 10000)) << "the friend list";
    ui->idle(1000);
    EXPECT_FALSE(ui->find("teamroom_ui"));
    const std::string friendName = ui->text("friendteam_mc/tiles_area/content/dupTeam_tile/nameTf");
    ASSERT_FALSE(friendName.empty());
    screenshot("teamraid_12_friends.png");
    ASSERT_TRUE(ui->tap("friendteam_mc/tiles_area/content/dupTeam_tile/inviteBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged(friendName + " joined the room of yuan05"); }, "the friend's join"));
    ASSERT_TRUE(ui->tap("friendteam_mc/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("teamroom_ui/teamTile_1/nameTf", 10000)) << "the room again, with the friend";
    ui->idle(800);
    EXPECT_EQ(ui->text("teamroom_ui/teamTile_1/nameTf"), friendName);
    EXPECT_TRUE(ui->find("teamroom_ui/teamTile_1/kickBtn")) << "the leader may remove him";
    screenshot("teamraid_13_room_leader.png");

    // The start: the fight of the room's section, the formation's 秋原 against
    // the section's monsters of the tables, won; the way back to its map.
    const auto vigourOf = [&] {
        const std::string shown = ui->text("roleUI/center_mc/eng_mc/engTf");
        return shown.empty() ? -1 : std::stoi(shown.substr(0, shown.find('/')));
    };
    const int vigour = vigourOf();
    ASSERT_GE(vigour, 10);
    ASSERT_TRUE(ui->tap("teamroom_ui/startBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 5290 answered"); }, "the start"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "山贼", 5));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitFor("point_2/nameTf", 60000)) << "the fought dungeon's map";
    ui->idle(1500);
    EXPECT_TRUE(Module::IsOpenModule("TeamRaidModule"));
    EXPECT_FALSE(ui->find("entrance_0/contentTf")) << "the map, not the entrances";
    EXPECT_EQ(ui->text("roleUI/nameTf"), "远山客");
    EXPECT_TRUE(server->logged("team dungeon 1/103 won by yuan05, 10 vigour taken"));
    // The section shows done (its reset, no 挑战), the next one open; the vigour is gone.
    ASSERT_TRUE(ui->waitUntil([&] { return static_cast<bool>(ui->find("point_2/resetBtn")); }, "the section done"));
    EXPECT_FALSE(ui->find("point_2/challengeBtn"));
    EXPECT_TRUE(ui->find("point_3/challengeBtn"));
    EXPECT_EQ(vigourOf(), vigour - 10) << "体力消耗 10 on the role bar";
    {
        const auto kept = standInState();
        const auto& sections = kept["teamRaid"]["yuan05"]["dungeons"][0]["sections"];
        EXPECT_EQ(sections[2]["status"], 2) << "kept as won";
        EXPECT_EQ(sections[3]["status"], 1);
        EXPECT_EQ(kept["roles"]["yuan05"]["vigour"], vigour - 10);
    }
    screenshot("teamraid_16_section_won.png");

    // The dungeon's shop from the entrances: goods for the team score, one bought.
    ASSERT_TRUE(ui->tap("teamraid_map/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("entrance_1/contentTf", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("teamRaid_ui/exchangeBtn"));
    ASSERT_TRUE(ui->waitFor("team_shop/shoptile_5/buyBtn", 10000)) << "the team shop";
    ui->idle(1500);
    EXPECT_EQ(ui->text("team_shop/soulTf"), "600");
    EXPECT_EQ(ui->text("team_shop/shoptile_0/priceTf"), "30");
    screenshot("teamraid_15_shop.png");
    ASSERT_TRUE(ui->tap("team_shop/shoptile_0/buyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 bought slot 0 of shop 5"); }, "the purchase"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("team_shop/soulTf") == "570"; }, "the score after it"));
    EXPECT_TRUE(ui->find("team_shop/shoptile_0/soldOut_mc")) << "the bought mark";
    ASSERT_TRUE(ui->tap("team_shop/CloseBtn"));
    ui->idle(800);

    // The second dungeon's first section: the server refuses the start.
    ASSERT_TRUE(createRoom("entrance_1", "point_0", "yuan05 opened a room of 2/201"));
    ui->idle(800);
    ASSERT_TRUE(ui->tap("teamroom_ui/startBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 5290 refused"); }, "the refusal"));
    ASSERT_TRUE(ui->waitUntil([&] { return anyTextHolds("队员尚未到齐"); }, "warning 7509"));
    ASSERT_TRUE(ui->waitFor("point_0/nameTf", 20000)) << "the dungeon's map again";
    ui->idle(1500);
    EXPECT_FALSE(ui->find("__Battle_UI"));
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the spinner went with the refusal";
    EXPECT_TRUE(Module::IsOpenModule("TeamRaidModule"));
    screenshot("teamraid_14_refused_start.png");
}

}  // namespace
