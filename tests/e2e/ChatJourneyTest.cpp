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

// The chat input's edges as a player types: an empty line warns with the
// chat's own words; a line that ends in a CJK character goes out whole; a
// full input warns at every further key, and the log keeps one line for
// that run of warnings with its count.
TEST_F(Journey, TheChatInputWarnsInItsOwnWordsAndSendsALineWhole) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("chatUI/lastBg"));
    ASSERT_TRUE(ui->waitFor("liaotianMc/worldinput/input", 10000)) << "the chat window opens";
    ui->idle(500);
    testing_support::LogCapture log;

    ASSERT_TRUE(ui->tap("liaotianMc/worldinput/input"));
    ASSERT_TRUE(ui->tap("liaotianMc/sendBtn"));
    ui->idle(300);
    EXPECT_TRUE(log.has("warning 36 on screen: 请输入内容")) << "the chat's own words for an empty line";
    EXPECT_FALSE(log.has("反馈")) << "not the feedback screen's";

    ASSERT_TRUE(ui->type("liaotianMc/worldinput/input", "hello world 你好"));
    EXPECT_EQ(ui->text("liaotianMc/worldinput/input"), "hello world 你好");
    ASSERT_TRUE(ui->tap("liaotianMc/sendBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("chat line on channel 1 (18 bytes)"); },
                              "the whole line, its last CJK character included"));

    // 25 characters fill the input; each of 300 more keys raises warning 50.
    ui->idle(500);
    ASSERT_TRUE(ui->type("liaotianMc/worldinput/input", std::string(25, 'a')));
    log.clear();
    for (int i = 0; i < 300; ++i) rig->stage->textInput("b");
    ui->idle(300);
    EXPECT_EQ(ui->text("liaotianMc/worldinput/input"), std::string(25, 'a')) << "the input stays full";
    const auto full = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) {
        return l.text.find("warning 50 on screen") != std::string::npos;
    });
    EXPECT_EQ(full, 3) << "the 1st, the 10th and the 100th: one line for a run of 300, with its count";
    EXPECT_TRUE(log.has("warning 50 on screen")) << "the run is in the log";
    EXPECT_TRUE(log.has("(100 times)"));
}

}  // namespace
