// The mail: its messages (title records of both lists, unsigned send times,
// short bodies), the list order, and the window over the town against a
// loopback game server (the inbox asked for and its newest mail opened, the
// buttons per tab and kind, deleting, the writer's checks and its request).
// Screenshots: <build>/screenshots/mail.png and mail_writer.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/GameLogic/ui/mail/WriteMailView.h"
#include "client/mail/MailCommand.h"
#include "client/mail/MailMediator.h"
#include "client/mail/MailProxy.h"
#include "client/mail/MailView.h"
#include "client/mail/net/MailMessages.h"
#include "client/mail/view/FriendListView.h"
#include "client/mail/view/MailTile.h"
#include "platform/core/Error.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"

namespace {

using mail::MailTitleVO;
using utils::Module;

// The tests fill this by position, so the order of the members matters: {8, 1, 1, "系统", "", 5,
// false} is id 8, type 1, state 1, then title, name, time and award.
struct Title {
    int id, type, state;
    std::string title, name;
    std::uint32_t time;
    bool award;
};

// Builds the body of a mail list, which serves as both the inbox answer (6938) and the sent answer
// (6940): a count, then the records back to back. The time is cast to int only for the writer's
// sake; its 32 bits stay the same, so 0xFFFFFFF0 goes out as -16 and must come back unsigned.
nettest::Bytes mails(const std::vector<Title>& list) {
    nettest::Body b;
    b.i32(static_cast<int>(list.size()));
    for (const Title& t : list)
        b.i32(t.id).i32(t.type).i32(t.state).str(t.title).str(t.name).i32(static_cast<int>(t.time)).flag(t.award);
    return b.bytes();
}

// Builds the body of an opened mail (4925). The title is fixed, since no test looks at it. With
// withRewardList false the body stops right after the flag, which leaves the reader without the
// count it expects next.
nettest::Bytes detail(int id, bool inbox, int type, const std::string& name, const std::string& content,
                      std::uint32_t time, bool withRewardList = true) {
    nettest::Body b;
    b.i32(id).flag(inbox).i32(type).i32(1).str(name).str("标题").str(content).i32(static_cast<int>(time)).flag(false);
    // A count of 0 is an empty reward list, which is not the same as no list: the first reads as a
    // mail without attachments, the second throws.
    if (withRewardList) b.i32(0);
    return b.bytes();
}

// Wraps a body for reading outside the network code. The byte order has to be set by hand to match
// the bodies, where a count of 5 is written 5, 0, 0, 0.
platform::ByteArray bytesOf(const nettest::Bytes& bytes) {
    platform::ByteArray b{std::vector<std::uint8_t>(bytes)};
    b.setEndian(platform::Endian::Little);
    return b;
}

TEST(MailMessagesTest, TitleRecordsDetailsAndShortBodies) {
    auto empty = bytesOf(mails({}));
    EXPECT_TRUE(mail::ReturnInboxSrvPtl(empty).mails.empty());
    auto two = bytesOf(mails({{7, 0, 0, "<b>你好</b>", "石川", 0xFFFFFFF0u, true}, {8, 1, 1, "系统", "", 5, false}}));
    const auto sent = mail::ReturnGetSendMailsSrvPtl(two).mails;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sendTime, 0xFFFFFFF0u) << "a send time above 2^31 is read unsigned";
    EXPECT_EQ(sent[0].title, "<b>你好</b>");
    EXPECT_EQ(sent[0].name, "石川");
    EXPECT_TRUE(sent[0].hasAward);
    EXPECT_EQ(sent[1].mailType, MailTitleVO::SENT);
    auto again = bytesOf(mails({{7, 0, 0, "a", "b", 1, false}}));
    EXPECT_EQ(mail::ReturnInboxSrvPtl(again).mails[0].mailType, MailTitleVO::INBOX);

    auto info = bytesOf(detail(7, true, 0, "石川", "内容", 100));
    const auto d = mail::ReturnMailInfoSrvPtl(info).detail;
    EXPECT_EQ(d->id, 7);
    EXPECT_EQ(d->content, "内容");
    EXPECT_TRUE(d->award->itemList().empty());

    // Three ways a list can lie about its length: 5 records announced with 4 bytes left, a count
    // that reads as -1, and one record that lacks its last byte, part of the award flag. Each must
    // end in a RangeError and not in a partly filled list.
    struct Bad {
        const char* what;
        nettest::Bytes body;
    } bad[] = {
        {"a count beyond the body", nettest::Bytes{5, 0, 0, 0, 1, 0, 0, 0}},
        {"a negative count", nettest::Bytes{0xff, 0xff, 0xff, 0xff}},
        {"a record cut short",
         [] {
             auto b = mails({{7, 0, 0, "a", "b", 1, false}});
             b.pop_back();
             return b;
         }()},
    };
    for (const Bad& c : bad) {
        auto b = bytesOf(c.body);
        // The braces matter: with parentheses the statement would declare a new variable named b,
        // and the body would not be parsed.
        EXPECT_THROW(mail::ReturnInboxSrvPtl{b}, platform::RangeError) << c.what;
    }
    auto noRewards = bytesOf(detail(7, true, 0, "a", "b", 1, false));
    EXPECT_THROW(mail::ReturnMailInfoSrvPtl{noRewards}, platform::RangeError) << "a detail ends with a reward list";
}

TEST(MailMessagesTest, MailSortsNewestFirstByTheTimesText) {
    mail::MailList list;
    // Given out of order and with different digit counts, so that comparing text and comparing
    // numbers give different results. As text, descending, "9" comes before "17…", "16…", "100"
    // and "10"; a numeric sort would put 9 last.
    for (std::uint32_t t : {10u, 9u, 100u, 1700000000u, 1600000000u}) {
        MailTitleVO vo;
        vo.sendTime = t;
        list.push_back(vo);
    }
    mail::MailView::sortMails(list);
    std::vector<std::uint32_t> order;
    for (const auto& vo : list) order.push_back(vo.sendTime);
    // Times of equal digit count are in numeric order; the text decides otherwise.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{9u, 1700000000u, 1600000000u, 100u, 10u}));
}

class MailTest : public towntest::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // Registered before the module is opened, because opening it by name relies on this
        // command.
        runtime::ModuleCommandTable::setFactory(
            "MailCommand", [] { return std::unique_ptr<platform::Command>(std::make_unique<mail::MailCommand>()); });
        openTown();
        // Takes in what opening the town sent, and the next line drops it, so that the requests
        // counted by a test begin with those of the mail module.
        frames(server);
        received.clear();
        Module::OpenModule("MailModule");
        // The window opens in stages: some turns that pass no time, then the loading delay, then
        // one more turn. The tests use window() right after this, so the module has to be open by
        // the end of SetUp.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    // The module, its proxy, the command factory and the load cache are reached through static
    // calls and would carry over into the next test, so each is undone here. The fixture's own
    // TearDown comes last because the steps before it still use the loop.
    void TearDown() override {
        if (Module::GetMediator("MailModule")) Module::CloseModule("MailModule");
        loop.advance(0);
        Module::RemoveProxy(mail::MailProxy::NAME);
        runtime::ModuleCommandTable::setFactory("MailCommand", {});
        com::LoadCache::releaseCache("MailModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<mail::MailMediator> mediator() {
        return std::dynamic_pointer_cast<mail::MailMediator>(Module::GetMediator("MailModule"));
    }
    // Null while the module is closed. The helpers below use the result directly, which is why
    // each test first asserts that there is a window.
    std::shared_ptr<mail::MailView> window() { return mediator() ? mediator()->mailView() : nullptr; }
    // Bodies of the requests with this command number since received was last cleared. Clear it
    // before an action to count just what that action sends.
    std::vector<platform::ByteArray> sent(int cmd) { return bodiesOf(server, cmd); }
    // A child that does not exist counts as not shown, the same as a hidden one. Parents are not
    // looked at; drawn() does that.
    bool shown(const char* name) {
        auto c = window()->ui()->getChildByName(name);
        return c && c->visible();
    }
    void tapButton(const char* name) {
        auto c = window()->ui()->getChildByName(name);
        // A failed ASSERT here leaves this helper only; the calling test carries on.
        ASSERT_TRUE(c) << name;
        tapOn(*c);
        loop.advance(0);
    }
    void screenshot(const std::string& file) {
        std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/" + file);
    }
};

TEST_F(MailTest, TheInboxOpensNewestFirstAndItsNewestMailAtOnce) {
    ASSERT_TRUE(window()) << "the mail window opened";
    EXPECT_EQ(sent(6937).size(), 1u) << "the inbox is asked for";
    EXPECT_TRUE(utils::LoadingBar::visible());
    received.clear();
    // The times put the mails in the order 2, 1, 3, which differs from the order sent, so the row
    // checks below prove the sorting.
    pushNow(6938, mails({{1, 1, 1, "家族通知", "家族长", 1766900000u, false},
                         {2, 0, 0, "<b>约战</b>", "<i>石川</i>", 1766990000u, false},
                         {3, 0, 1, "旧信", "小棠", 1766800000u, false}}));
    loop.advance(0);
    const auto& rows = window()->mailTiles();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->vo().id, 2);
    EXPECT_EQ(rows[2]->vo().id, 3);
    EXPECT_LT(rows[0]->ui()->y(), rows[1]->ui()->y());
    auto opened = sent(6942);
    ASSERT_EQ(opened.size(), 1u) << "the newest mail opens at once";
    EXPECT_EQ(opened[0].readInt(), 2);
    EXPECT_TRUE(opened[0].readBoolean());
    ASSERT_TRUE(window()->curMailTile());
    EXPECT_TRUE(rows[0]->selected());

    pushNow(4925, detail(2, true, 0, "<i>石川</i>", "明晚<font color='#ff0000'>八点</font>雾谷见", 1766990000u));
    loop.advance(0);
    auto nameTf = std::dynamic_pointer_cast<platform::TextField>(window()->ui()->getChildByName("nameTf"));
    auto contentTf = std::dynamic_pointer_cast<platform::TextField>(window()->ui()->getChildByName("contentTf"));
    EXPECT_EQ(nameTf->text(), "<i>石川</i>") << "the sender's name shows as text";
    // Compares just the beginning, so the field may hold more text after the content. The font tag
    // must appear literally, as must the tags in the name.
    EXPECT_EQ(contentTf->text().rfind("明晚<font color='#ff0000'>八点</font>雾谷见", 0), 0u) << contentTf->text();
    EXPECT_TRUE(shown("replyBtn")) << "a player's mail can be answered";
    EXPECT_TRUE(shown("delBtn"));
    EXPECT_FALSE(shown("collectBtn")) << "no attachments";
    screenshot("mail.png");

    // Pressing the open row again asks for nothing.
    received.clear();
    // Sends the notification of a click on a row, with the record of the mail that is already
    // open.
    Module::SendNotification(mail::MailProxy::EVENT_CLICKMAIL, com::makeRecord({{"mail", rows[0]->vo()}}));
    EXPECT_TRUE(sent(6942).empty());

    // A system mail: no answer.
    Module::SendNotification(mail::MailProxy::EVENT_CLICKMAIL, com::makeRecord({{"mail", rows[1]->vo()}}));
    pushNow(4925, detail(1, true, 1, "家族长", "家族战八点开始", 1766900000u));
    loop.advance(0);
    EXPECT_FALSE(shown("replyBtn"));

    // Deleting the second row slides the third into its place.
    const double secondY = rows[1]->ui()->y();
    received.clear();
    tapButton("delBtn");
    auto del = sent(6946);
    ASSERT_EQ(del.size(), 1u);
    EXPECT_EQ(del[0].readInt(), 1);
    nettest::Body gone;
    gone.i32(1).flag(true);
    pushNow(6947, gone.bytes());
    // Gives the remaining row time to finish its slide before its position is compared.
    loop.advance(1000);
    ASSERT_EQ(window()->mailTiles().size(), 2u);
    EXPECT_EQ(window()->mailTiles()[1]->vo().id, 3);
    EXPECT_DOUBLE_EQ(window()->mailTiles()[1]->ui()->y(), secondY);
    // The deleted mail was the open one, and no other mail is opened in its place.
    EXPECT_FALSE(window()->curMailTile());
}

TEST_F(MailTest, TheSentTabHidesSlotsAnswerAndCollect) {
    ASSERT_TRUE(window());
    pushNow(6938, mails({}));
    loop.advance(0);
    received.clear();
    auto strip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window()->ui()->getChildByName("tablist"));
    ASSERT_TRUE(strip);
    tapOn(*strip->getChildByName("tab_1"));
    loop.advance(0);
    EXPECT_EQ(sent(6939).size(), 1u) << "the sent mails are asked for";
    EXPECT_FALSE(window()->inBox());
    EXPECT_FALSE(shown("slot_0"));
    pushNow(6940, mails({{5, 0, 1, "回信", "小棠", 1766990000u, false}}));
    // Type 0 is the kind that shows the answer button in the inbox, so what hides it here is the
    // sent list and not the kind of mail.
    pushNow(4925, detail(5, false, 0, "小棠", "好的", 1766990000u));
    loop.advance(0);
    EXPECT_TRUE(shown("delBtn"));
    EXPECT_FALSE(shown("replyBtn"));
    EXPECT_FALSE(shown("collectBtn"));
}

TEST_F(MailTest, TheWriterChecksTheRecipientFirstAndSendsOnce) {
    ASSERT_TRUE(window());
    pushNow(6938, mails({}));
    loop.advance(0);
    tapButton("writeBtn");
    auto* writer = mediator()->writer();
    ASSERT_TRUE(writer && writer->ui());
    EXPECT_TRUE(writer->shown());
    auto sendBtn = writer->ui()->getChildByName("sendBtn");
    ASSERT_TRUE(sendBtn);
    loop.advance(600);
    warnings.clear();
    received.clear();
    tapOn(*sendBtn);
    // Both fields are empty, yet there is one warning: checking stops at the first failure. With
    // the recipient filled in, the next tap adds 36 for the missing text, and still nothing is
    // sent.
    EXPECT_EQ(warnings, (std::vector<int>{38})) << "the recipient is checked before the text";
    writer->nameTf()->setText("小棠");
    tapOn(*sendBtn);
    EXPECT_EQ(warnings, (std::vector<int>{38, 36}));
    EXPECT_TRUE(sent(6944).empty());
    writer->contentTf()->setText("明天见");
    screenshot("mail_writer.png");
    tapOn(*sendBtn);
    auto bodies = sent(6944);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].readString(), "小棠");
    EXPECT_EQ(bodies[0].readString(), "");
    EXPECT_EQ(bodies[0].readString(), "明天见");
    // No acknowledgement has been pushed yet, so hiding and clearing the fields do not wait for
    // the server.
    EXPECT_FALSE(writer->shown()) << "the writer hides at once";
    EXPECT_EQ(writer->nameTf()->text(), "");
    // A true acknowledgement reloads the list.
    received.clear();
    nettest::Body ack;
    ack.flag(true);
    pushNow(6945, ack.bytes());
    loop.advance(0);
    EXPECT_EQ(sent(6937).size(), 1u);

    // The answer button fills the recipient with the sender.
    pushNow(6938, mails({{9, 0, 0, "约战", "石川", 1766990000u, false}}));
    pushNow(4925, detail(9, true, 0, "石川", "来", 1766990000u));
    loop.advance(0);
    tapButton("replyBtn");
    EXPECT_TRUE(writer->shown());
    EXPECT_EQ(writer->nameTf()->text(), "石川");
    EXPECT_EQ(writer->contentTf()->text(), "");
}

// Whether an object on the stage is drawn: it and every parent visible and not transparent.
bool drawn(const platform::DisplayObject& o) {
    for (const platform::DisplayObject* at = &o; at; at = at->parent())
        if (!at->visible() || at->alpha() <= 0) return false;
    return true;
}

// The dims that darken the screen: drawn full-screen dims anywhere on the stage.
int drawnDims(const platform::DisplayObjectContainer& root) {
    // Goes through the whole tree below root, root itself not counted. Hidden branches are entered
    // too, but add nothing, since drawn() checks the parents. The size test leaves out masks
    // smaller than the 1136 by 640 screen.
    int n = 0;
    for (int i = 0; i < root.numChildren(); ++i) {
        auto child = root.getChildAt(i);
        const std::string& name = child->name();
        const bool dim = name == "maskbg" || name.ends_with("_mask");
        if (dim && drawn(*child) && child->width() >= 1136 && child->height() >= 640) ++n;
        if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) n += drawnDims(*c);
    }
    return n;
}

// The writer over the mail, then the friend picker over the writer: the
// screen is dimmed once, under the topmost box, and the writer's dim comes
// back when the picker hides.
TEST_F(MailTest, ThePickerOverTheWriterDimsTheScreenOnce) {
    ASSERT_TRUE(window());
    pushNow(6938, mails({}));
    loop.advance(0);
    tapButton("writeBtn");
    auto* writer = mediator()->writer();
    ASSERT_TRUE(writer && writer->mask());
    loop.advance(600);
    // The layer that holds the writer's dim; the order check further down needs the writer and the
    // picker to be its direct children.
    auto layer = writer->mask()->parent();
    ASSERT_TRUE(layer);
    // Counts afresh at each call, so the same check serves before, during and after the picker.
    auto dims = [&] { return drawnDims(*stage); };
    EXPECT_EQ(dims(), 1) << "the writer's dim alone, not the mail's under it too";
    auto friendBtn = writer->ui()->getChildByName("friendBtn");
    ASSERT_TRUE(friendBtn);
    tapOn(*friendBtn);
    loop.advance(600);
    auto* picker = mediator()->friendPicker();
    ASSERT_TRUE(picker && picker->ui() && picker->ui()->visible());
    EXPECT_EQ(dims(), 1) << "one dim, not one for each box";
    EXPECT_FALSE(writer->mask()->visible()) << "the picker's dim replaces the writer's";
    // A lower index is drawn earlier, so the picker lies above the writer.
    EXPECT_LT(layer->getChildIndex(*writer->ui()), layer->getChildIndex(*picker->ui()));
    picker->hide();
    // The loop is not advanced after hide(), so the dims must be swapped within that call.
    EXPECT_EQ(dims(), 1);
    EXPECT_TRUE(writer->mask()->visible()) << "the writer is dimmed under again";
}

}  // namespace
