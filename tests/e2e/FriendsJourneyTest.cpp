// The friends road: the player opens the friends window from the town's
// bottom bar, gives a friend vigour, searches the strangers (a hostile name
// shown as text), accepts an application, takes a waiting gift, opens a
// friend's menu, views the friend's team and writes the friend a mail.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// One session runs through all the tabs, so each part builds on the state the part before it left:
// the gift moves the counter, the accepted application lengthens the friend list. ASSERT guards
// the controls the next tap needs and ends the road there; EXPECT notes a wrong result and lets
// the road go on.
TEST_F(Journey, ThePlayerManagesFriendsThroughEveryTabAndTheMenu) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("bottomUI/haoyouBtn"));
    // Rows count from zero, so friend_2 is the third and last row; once it is there, the reads of
    // friend_0 below find a filled list.
    ASSERT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_2", 10000)) << "the three friends";
    EXPECT_EQ(ui->text("friend_ui/friendArea/content/friend_0/nameTf"), "石川");
    EXPECT_EQ(ui->text("friend_ui/friendArea/content/friend_0/levelTf"), "LV.36");
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("friend_ui/numTf") == "0/10"; }, "the gift counter", 10000));
    EXPECT_EQ(ui->text("friend_ui/countTf"), "3/30");
    ui->idle(500);
    screenshot("friends_01_list.png");

    // Vigour for the first friend: the row shows the given mark.
    ASSERT_TRUE(ui->tap("friend_ui/friendArea/content/friend_0/presentBtn"));
    // The gift is checked in three places: the server's log, the mark on the row, and the counter
    // going from 0/10 to 1/10.
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("vigour given to \"石川\""); }, "the gift given", 10000));
    EXPECT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_0/presented_mc", 10000));
    EXPECT_TRUE(ui->waitUntil([&] { return ui->text("friend_ui/numTf") == "1/10"; }, "the counter moved", 10000));

    // The strangers: the server's suggestions, then a search.
    ASSERT_TRUE(ui->tap("friend_ui/tablist/tab_1"));
    ASSERT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_2", 10000)) << "three suggestions";
    // The tags are part of the expected string: a field that read the name as markup would give
    // the bare name and fail here.
    EXPECT_EQ(ui->text("friend_ui/friendArea/content/friend_1/nameTf"), "<i>夜行</i>") << "a name shows as text";
    ui->idle(500);
    screenshot("friends_02_strangers.png");
    ASSERT_TRUE(ui->type("friend_ui/searchTf", "青木"));
    ASSERT_TRUE(ui->tap("friend_ui/searchBtn"));
    EXPECT_TRUE(
        ui->waitUntil([&] { return server->logged("friends search \"青木\" (1 found)"); }, "the search", 10000));
    // The suggestions filled rows 0 to 2; one match leaves only row 0, so row 1 going away shows
    // that the result has replaced them. The apply tap below then meets the found player, not the
    // first suggestion.
    EXPECT_TRUE(ui->waitUntil([&] { return !ui->find("friend_ui/friendArea/content/friend_1"); }, "one found", 10000));
    ASSERT_TRUE(ui->tap("friend_ui/friendArea/content/friend_0/applyBtn"));
    EXPECT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_0/applyed_mc", 10000)) << "applied";

    // The applications: accept the one waiting.
    ASSERT_TRUE(ui->tap("friend_ui/tablist/tab_2"));
    // Each tab lists its rows under the same friend_N paths, so the wait is for a button that
    // belongs to an application's row.
    ASSERT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_0/agreeBtn", 10000));
    EXPECT_EQ(ui->text("friend_ui/friendArea/content/friend_0/nameTf"), "小雨");
    ui->idle(500);
    screenshot("friends_03_applications.png");
    ASSERT_TRUE(ui->tap("friend_ui/friendArea/content/friend_0/agreeBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("friend application of \"小雨\" accepted"); },
                              "the application accepted", 10000));
    // The only application sat in row 0, so accepting it empties the list.
    EXPECT_TRUE(
        ui->waitUntil([&] { return !ui->find("friend_ui/friendArea/content/friend_0"); }, "its row gone", 10000));

    // The gifts waiting: take one.
    ASSERT_TRUE(ui->tap("friend_ui/tablist/tab_3"));
    ASSERT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_1/receiveBtn", 10000)) << "two gifts wait";
    ui->idle(500);
    screenshot("friends_04_gifts.png");
    ASSERT_TRUE(ui->tap("friend_ui/friendArea/content/friend_0/receiveBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("1 vigour gifts taken"); }, "the gift taken", 10000));
    // Two gifts fill rows 0 and 1. Whichever is taken, the one left stands in row 0, so the row to
    // watch is row 1.
    EXPECT_TRUE(
        ui->waitUntil([&] { return !ui->find("friend_ui/friendArea/content/friend_1"); }, "one gift left", 10000));

    // A friend's menu: the team, then a mail.
    ASSERT_TRUE(ui->tap("friend_ui/tablist/tab_0"));
    // Three friends and the accepted applicant make four, the last in row 3.
    ASSERT_TRUE(ui->waitFor("friend_ui/friendArea/content/friend_3", 10000)) << "four friends now";
    ASSERT_TRUE(ui->tap("friend_ui/friendArea/content/friend_0/functionBtn"));
    ASSERT_TRUE(ui->waitFor("friend_menu/checkBtn", 10000));
    ui->idle(300);
    screenshot("friends_05_menu.png");
    ASSERT_TRUE(ui->tap("friend_menu/checkBtn"));
    ASSERT_TRUE(ui->waitFor("Hire_FriendTips/nameTf", 10000)) << "the friend's team";
    EXPECT_EQ(ui->text("Hire_FriendTips/nameTf"), "石川 Lv.36");
    // Checked without a wait: the menu has to be gone by the time the team's name shows.
    EXPECT_FALSE(ui->find("friend_menu/checkBtn")) << "the menu made way for the team";
    ui->idle(500);
    screenshot("friends_06_team.png");
    ASSERT_TRUE(ui->tap("Hire_FriendTips/CloseBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return !ui->find("Hire_FriendTips"); }, "the team closed", 10000));

    // Choosing the team closed the menu, so it is opened again from the same row.
    ASSERT_TRUE(ui->tap("friend_ui/friendArea/content/friend_0/functionBtn"));
    ASSERT_TRUE(ui->waitFor("friend_menu/messageBtn", 10000));
    ASSERT_TRUE(ui->tap("friend_menu/messageBtn"));
    ASSERT_TRUE(ui->waitFor("writemail_ui/sendBtn", 10000));
    // The addressee comes from the row whose menu was opened; only the content is typed.
    EXPECT_EQ(ui->text("writemail_ui/nameTf"), "石川");
    ASSERT_TRUE(ui->type("writemail_ui/contentTf", "谢谢你的体力"));
    ui->idle(500);
    screenshot("friends_07_mail.png");
    ASSERT_TRUE(ui->tap("writemail_ui/sendBtn"));
    EXPECT_TRUE(
        ui->waitUntil([&] { return server->logged("mail to \"石川\" sent"); }, "the stand-in got the mail", 10000));
    // The path names the window because the team view has a CloseBtn too.
    ASSERT_TRUE(ui->tap("friend_ui/CloseBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return !ui->find("friend_ui"); }, "the friends window closed", 10000));
}

}  // namespace
