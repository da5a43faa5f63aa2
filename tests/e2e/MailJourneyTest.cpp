// The mail road: the player opens the mail from the town's bottom bar, reads
// the newest mail (a hostile sender name shown as text), claims an
// attachment, writes a mail to a friend picked in the friend picker and finds
// it among the sent mails, in this run and the next; a mail to no player
// (with the server's warning) and one the network never carried come back
// into the writer; Escape closes the writer, then the mail.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, ThePlayerClaimsAnAttachmentAndSendsAMailWithThePicker) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("bottomUI/mailBtn"));
    ASSERT_TRUE(ui->waitFor("mail_ui/mailsArea/contents/mail_2", 10000)) << "the inbox's three mails";
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("mail_ui/nameTf") == "<i>石川</i>"; }, "the newest mail opened", 10000));
    EXPECT_EQ(ui->text("mail_ui/mailsArea/contents/mail_0/nameTf"), "<b>约战</b>") << "titles show as text";
    screenshot("82_mail_inbox.png");

    // The family's reward mail carries silver: claim it.
    ASSERT_TRUE(ui->tap("mail_ui/mailsArea/contents/mail_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("mail_ui/nameTf") == "家族长"; }, "the reward mail opened", 10000));
    ASSERT_TRUE(ui->waitFor("mail_ui/collectBtn", 10000));
    ASSERT_TRUE(ui->tap("mail_ui/collectBtn"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("attachments taken (500 silver)"); },
                              "the stand-in gave the silver", 10000));

    // Write to a friend picked in the picker.
    ASSERT_TRUE(ui->tap("mail_ui/writeBtn"));
    ASSERT_TRUE(ui->waitFor("writemail_ui/friendBtn", 10000));
    ui->idle(600);
    ASSERT_TRUE(ui->tap("writemail_ui/friendBtn"));
    ASSERT_TRUE(ui->waitFor("mailfriend_ui/friendArea/contents/friend_0", 10000)) << "the friend list";
    ui->idle(500);
    screenshot("83_mail_picker.png");
    ASSERT_TRUE(ui->tap("mailfriend_ui/friendArea/contents/friend_0"));
    EXPECT_EQ(ui->text("writemail_ui/nameTf"), "石川");
    ASSERT_TRUE(ui->type("writemail_ui/contentTf", "明晚雾谷见"));
    screenshot("84_mail_writer.png");
    ASSERT_TRUE(ui->tap("writemail_ui/sendBtn"));
    EXPECT_TRUE(
        ui->waitUntil([&] { return server->logged("mail to \"石川\" sent"); }, "the stand-in got the mail", 10000));

    ASSERT_TRUE(ui->tap("mail_ui/tablist/tab_1"));
    EXPECT_TRUE(ui->waitUntil([&] { return ui->text("mail_ui/nameTf") == "石川"; }, "the sent mail opened", 10000));
    screenshot("85_mail_sent.png");

    // A mail to a name that is no player is refused: the writer comes back
    // with what was typed.
    ASSERT_TRUE(ui->tap("mail_ui/writeBtn"));
    ASSERT_TRUE(ui->waitFor("writemail_ui/sendBtn", 10000));
    ui->idle(600);
    ASSERT_TRUE(ui->type("writemail_ui/nameTf", "无名客"));
    ASSERT_TRUE(ui->type("writemail_ui/contentTf", "你是谁"));
    ASSERT_TRUE(ui->tap("writemail_ui/sendBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("mail to \"无名客\" refused (no such player)"); },
                              "the stand-in refused the mail", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return anyTextHolds("该玩家不存在"); }, "the warning naming the reason", 5000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->find("writemail_ui") && ui->shown(*ui->find("writemail_ui")); },
                              "the writer is back", 10000));
    screenshot("86_mail_to_no_player.png");
    EXPECT_EQ(ui->text("writemail_ui/nameTf"), "无名客");
    EXPECT_EQ(ui->text("writemail_ui/contentTf"), "你是谁");
    ASSERT_TRUE(ui->tap("writemail_ui/CloseBtn"));

    // One Escape closes the writer alone: the mail stays, no quit box; the
    // next one closes the mail.
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("mail_ui/writeBtn"));
    ASSERT_TRUE(ui->waitFor("writemail_ui/sendBtn", 10000));
    ui->idle(600);
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("writemail_ui/sendBtn"); }, "the writer closed"));
    ui->idle(500);
    EXPECT_TRUE(ui->find("mail_ui/writeBtn")) << "the mail stays";
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mail_ui/writeBtn"); }, "the mail closed"));
    ASSERT_TRUE(ui->waitFor("bottomUI/mailBtn", 10000)) << "the town";
    EXPECT_EQ(boxesOf(501), 0) << "no quit box";

    // The sent mail is there after a restart of the client and the stand-in's state.
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("bottomUI/mailBtn"));
    ASSERT_TRUE(ui->waitFor("mail_ui/tablist/tab_1", 10000));
    ui->idle(600);
    ASSERT_TRUE(ui->tap("mail_ui/tablist/tab_1"));
    EXPECT_TRUE(ui->waitUntil([&] { return ui->text("mail_ui/nameTf") == "石川"; }, "the kept sent mail", 10000));
    EXPECT_NE(ui->text("mail_ui/contentTf").find("明晚雾谷见"), std::string::npos) << "with its text";
}

// A mail sent while the network falls silent is not lost: when the
// connection is given up, the writer comes back with what was typed.
TEST_F(Journey, AMailSentWhenTheNetworkGoesComesBackIntoTheWriter) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("bottomUI/mailBtn"));
    ASSERT_TRUE(ui->waitFor("mail_ui/writeBtn", 10000));
    ui->idle(600);
    ASSERT_TRUE(ui->tap("mail_ui/writeBtn"));
    ASSERT_TRUE(ui->waitFor("writemail_ui/sendBtn", 10000));
    ui->idle(600);
    ASSERT_TRUE(ui->type("writemail_ui/nameTf", "石川"));
    ASSERT_TRUE(ui->type("writemail_ui/contentTf", "山门见"));
    server->control("silence");
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("1 game connection(s) silenced"); }, "the silence"));
    ASSERT_TRUE(ui->tap("writemail_ui/sendBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(299) > 0; }, "the reconnecting box 299", 240000));
    EXPECT_FALSE(server->logged("mail to \"石川\" sent")) << "the stand-in heard nothing";
    ASSERT_TRUE(ui->waitUntil([&] { return ui->find("writemail_ui") && ui->shown(*ui->find("writemail_ui")); },
                              "the writer is back", 10000));
    EXPECT_EQ(ui->text("writemail_ui/nameTf"), "石川");
    EXPECT_EQ(ui->text("writemail_ui/contentTf"), "山门见");
}

}  // namespace
