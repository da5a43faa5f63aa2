// The chat road: the player opens the chat from the town's chat bar, reads
// the other players' lines (a hostile name, markup and a forged link shown as
// text), sends a line on the world channel and sees the server's echo.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, ThePlayerChatsOnTheWorldChannelAndSeesTheHostileLineAsText) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("chatUI/lastBg"));
    ASSERT_TRUE(ui->waitFor("liaotianMc/worldinput/input", 10000)) << "the chat window opens";
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("liaotianMc/chatInfoArea/contents/row_0/msg").empty(); },
                              "the kept lines shown", 10000));
    std::string all;
    for (int i = 0; i < 20; ++i) all += ui->text("liaotianMc/chatInfoArea/contents/row_" + std::to_string(i) + "/msg");
    EXPECT_NE(all.find("<b>路人甲</b>："), std::string::npos) << "the hostile name shows as text: " << all;
    EXPECT_NE(all.find("<a href='event:shwoItem'>点我</a>"), std::string::npos) << "the forged link shows as text";
    EXPECT_NE(all.find("家族战八点开始"), std::string::npos) << "the world tab shows the guild line too";
    EXPECT_NE(all.find("潮声谷"), std::string::npos) << "a recruiting line shows its section name";
    screenshot("80_chat_world.png");

    ASSERT_TRUE(ui->tap("liaotianMc/worldinput/input"));
    EXPECT_EQ(ui->text("liaotianMc/worldinput/input"), "") << "a press on the prompt empties the input";
    ASSERT_TRUE(ui->type("liaotianMc/worldinput/input", "今晚打宝箱"));
    ASSERT_TRUE(ui->tap("liaotianMc/sendBtn"));
    EXPECT_TRUE(
        ui->waitUntil([&] { return server->logged("chat line on channel 1"); }, "the stand-in got the line", 10000));
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            std::string shown;
            for (int i = 0; i < 20; ++i)
                shown += ui->text("liaotianMc/chatInfoArea/contents/row_" + std::to_string(i) + "/msg");
            return shown.find("远山客") != std::string::npos && shown.find("今晚打宝箱") != std::string::npos;
        },
        "the echoed line", 10000));
    EXPECT_EQ(ui->text("liaotianMc/worldinput/input"), "");
    screenshot("81_chat_sent.png");
    ASSERT_TRUE(ui->tap("liaotianMc/CloseBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return !ui->find("liaotianMc"); }, "the chat window closed", 10000));
}

}  // namespace
