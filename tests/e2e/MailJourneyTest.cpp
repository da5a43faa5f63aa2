// The mail road: the player opens the mail from the town's bottom bar, reads
// the newest mail (a hostile sender name shown as text), claims an
// attachment, writes a mail to a friend picked in the friend picker and finds
// it among the sent mails.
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
    screenshot("62_mail_inbox.png");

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
    screenshot("63_mail_picker.png");
    ASSERT_TRUE(ui->tap("mailfriend_ui/friendArea/contents/friend_0"));
    EXPECT_EQ(ui->text("writemail_ui/nameTf"), "石川");
    ASSERT_TRUE(ui->type("writemail_ui/contentTf", "明晚雾谷见"));
    screenshot("64_mail_writer.png");
    ASSERT_TRUE(ui->tap("writemail_ui/sendBtn"));
    EXPECT_TRUE(
        ui->waitUntil([&] { return server->logged("mail to \"石川\" sent"); }, "the stand-in got the mail", 10000));

    ASSERT_TRUE(ui->tap("mail_ui/tablist/tab_1"));
    EXPECT_TRUE(ui->waitUntil([&] { return ui->text("mail_ui/nameTf") == "石川"; }, "the sent mail opened", 10000));
    screenshot("65_mail_sent.png");
}

}  // namespace
