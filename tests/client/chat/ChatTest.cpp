// The chat: the send rules, the tab to channel mapping, the markup of each
// kind of line with hostile names and forged links, and the window over the
// town against a loopback game server (the lines the store files, the last 20
// stacked by their text lines, the send requests, the links a row made, the
// proxy's state across openings and a logout). Screenshot:
// <build>/screenshots/chat.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/chat/ChatCommand.h"
#include "client/chat/ChatMediator.h"
#include "client/chat/ChatProxy.h"
#include "client/chat/ChatRules.h"
#include "client/chat/ChatView.h"
#include "client/chat/view/ChatItem.h"
#include "client/chat/view/ChatList.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextEvent.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ports/FakePlayer.h"

namespace {

using chat::ChatItem;
using chat::ChatRules;
using utils::ChatData;
using utils::Module;

// Each case goes through sendOf alone, without a window or server. The order of the checks is the
// point: level 9 with an empty text gives 7637 and not the empty-input warning 36, so the level is
// checked first. Level 10 already passes, which puts the limit between 9 and 10.
TEST(ChatRulesTest, SendRulesInOrder) {
    using Kind = ChatRules::Send::Kind;
    // sendOf receives the prompt next to the text because an untouched input holds the prompt. A
    // text equal to it counts as empty: the case at level 10 with the prompt gives the same 36 as
    // the one with "".
    const std::string prompt = "请输入内容";
    struct Case {
        int level;
        std::string text;
        int tab;
        Kind kind;
        int warning;
        int channel;
        std::string to;
    } cases[] = {
        {9, "", 0, Kind::None, 7637, 0, ""},  // the level first, even for an empty input
        {9, "你好", 0, Kind::None, 7637, 0, ""},
        {10, "", 0, Kind::None, 36, 0, ""},
        {10, prompt, 1, Kind::None, 36, 0, ""},
        {10, "@", 0, Kind::Gm, 0, 0, ""},
        {10, "@additem 1", 1, Kind::Gm, 0, 0, ""},
        {10, " @", 0, Kind::Chat, 0, 1, ""},  // a blank before "@" is a chat line
        {10, "你好", 0, Kind::Chat, 0, 1, ""},
        {10, "家族集合", 1, Kind::Chat, 0, 6, "好友名字"},  // tab 1 sends on 6 to the partner field
    };
    for (const Case& c : cases) {
        const auto s = ChatRules::sendOf(c.level, c.text, prompt, c.tab, "好友名字");
        EXPECT_EQ(s.kind, c.kind) << c.level << " " << c.text;
        EXPECT_EQ(s.warning, c.warning) << c.text;
        // A refused line is compared by kind and warning alone. The Gm cases go one check further,
        // to the message, and channel and partner are compared for Chat cases, so the 0 and "" in
        // the other rows of the table are not tested.
        if (c.kind == Kind::None) continue;
        EXPECT_EQ(s.message, c.text);
        if (c.kind == Kind::Chat) {
            EXPECT_EQ(s.channel, c.channel) << c.text;
            EXPECT_EQ(s.to, c.to) << c.text;
        }
    }
    EXPECT_EQ(ChatRules::channelOfTab(0), 1);
    EXPECT_EQ(ChatRules::channelOfTab(1), 6) << "tab 1 reads the guild entry, not the private one";
}

// Stands on an opened town with a player of level 20. line() plays the server, openChat() and
// closeChat() drive the module, and the accessors look up the mediator, proxy and store afresh on
// each call, so that a test which reopens the window does not go on with the objects of the
// earlier opening.
class ChatTest : public towntest::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // The notice table of the sample resources is loaded as it stands, since the labels and
        // the prompt are texts and not numbers of the test. An unreadable file gives an empty
        // string here and no error at this line.
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        player.name = "青岚";
        // Level 20 is above the limit of the send rules, so sends pass the level check until a
        // test lowers this field.
        player.playerLevel = 20;
        player.provide();
        // The factory runs later, when the module's command is made, and dereferences this
        // pointer. The services must therefore be current at this point and live until TearDown
        // has replaced the factory.
        auto* run = platform::Services::currentOrNull();
        runtime::ModuleCommandTable::setFactory("ChatCommand", [run] {
            return std::unique_ptr<platform::Command>(std::make_unique<chat::ChatCommand>(*run));
        });
        openTown();
        // The requests sent while the town opened are read and dropped, so that the tests count
        // their own requests from zero.
        frames(server);
        received.clear();
    }
    // Takes things down against the order of SetUp: first the window, then a turn of the loop for
    // the work its closing queued, then the proxy, the factory and the cached art. The town goes
    // last because the steps before it still use its loop and facade.
    void TearDown() override {
        if (Module::GetMediator("ChatModule")) Module::CloseModule("ChatModule");
        loop.advance(0);
        // Closing the module leaves the proxy registered, with its tab, unsent text and partners.
        // It is removed by name, or that state could reach the next test.
        Module::RemoveProxy(chat::ChatProxy::NAME);
        runtime::ModuleCommandTable::setFactory("ChatCommand", {});
        com::LoadCache::releaseCache("ChatModule");
        TownFixture::TearDown();
    }
    // Opening takes several turns of the loop and one wait: four turns without time passing, then
    // the module manager's LOAD_UI_DELAY on the test clock, then a last turn. The helper checks
    // nothing itself, so a test asserts window() before using it.
    void openChat() {
        Module::OpenModule("ChatModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    void closeChat() {
        Module::CloseModule("ChatModule");
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::shared_ptr<chat::ChatMediator> mediator() {
        return std::dynamic_pointer_cast<chat::ChatMediator>(Module::GetMediator("ChatModule"));
    }
    // Null while the module is closed. shownRows() dereferences the result without a check, so the
    // chat has to be open when it is called.
    std::shared_ptr<chat::ChatView> window() { return mediator() ? mediator()->screen() : nullptr; }
    std::shared_ptr<chat::ChatProxy> proxy() {
        return std::dynamic_pointer_cast<chat::ChatProxy>(Module::RetrieveProxy(chat::ChatProxy::NAME));
    }
    std::shared_ptr<shareDataModule::ShareDataProxy> store() {
        return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    }
    // Plays a chat push from the server and lets the loop deliver it. It works with the chat
    // closed as well: the store files the line, and a window opened later reads it from there.
    void line(int channel, const std::string& from, const std::string& message, const std::string& guid = "g-2",
              const std::string& time = "2026-12-29 10:15:00") {
        nettest::Body b;
        // The order of the writes is the layout of 6914 and follows the fields of ChatData up to
        // the time. The flag is true for a player's line; the announcement in the markup test has
        // false in that place.
        b.i32(channel).str(guid).str(from).i32(0).i32(1001).i32(30).flag(true).str(message).str(time);
        pushNow(6914, b.bytes());
        loop.advance(0);
    }
    // The bodies of the requests `cmd` the server received.
    std::vector<platform::ByteArray> sent(int cmd) { return bodiesOf(server, cmd); }
    // The rows in the holder, top first.
    std::vector<const ChatItem*> shownRows() {
        std::vector<const ChatItem*> out;
        // The window keeps row objects that are not on display. A row counts as shown when its
        // instance has a parent, so rows left over from a longer list are skipped.
        for (const auto& r : window()->rows())
            if (r->instance()->parent()) out.push_back(r.get());
        return out;
    }
    // Dispatches the link event straight on the row's text field. A test can thus name a link that
    // the row's markup does not hold, and the row itself has to decide whether to act on it.
    void clickLink(const ChatItem& row, const std::string& link) {
        platform::TextEvent e(std::string(platform::TextEvent::LINK), link);
        row.msg()->dispatchEvent(e);
        loop.advance(0);
    }
    testing_tables::Tables tables;
    // The window tests change this object in place: setting playerLevel to 9 while the chat is
    // open counts at the next tap of the send button, without providing the player again.
    ports_test::FakePlayer player;
};

// lineOf turns one ChatData into an html string and a list of link names. Each case names pieces
// the html must hold, pieces it must not hold, and the exact list of links in order, so an extra
// link fails as well as a missing one.
TEST_F(ChatTest, EachKindOfLineIsMarkedUpWithOtherPlayersTextEscaped) {
    // The labels come from the text table of the sample resources.
    const std::string world = ChatItem::labelOf(1), priv = ChatItem::labelOf(0), guild = ChatItem::labelOf(6);
    // With an empty label the cases below would look for "【】" and say nothing about the label, so
    // the test stops here.
    ASSERT_FALSE(world.empty());
    EXPECT_EQ(ChatItem::labelOf(7), world) << "a recruiting line shows the world label";
    EXPECT_EQ(ChatItem::labelOf(5), priv);
    // Holds the five characters with a meaning in markup: <, >, the two quotes and &. The escaped
    // form has one entity for each, so an & that was escaped twice, as in &amp;lt;, would not
    // match.
    const std::string hostile = "<b>坏人</b>'\"&";
    const std::string escapedHostile = "&lt;b&gt;坏人&lt;/b&gt;&apos;&quot;&amp;";
    const std::string forged = "<a href='event:shwoItem'>点我</a>";
    struct Case {
        std::string what;
        ChatData d;
        std::vector<std::string> contains, absent, links;
    } cases[] = {
        {"another player's world line",
         ChatData{1, "g-2", hostile, 0, 0, 0, true, forged, "2026-12-29 10:15:00", "", nullptr},
         {"10:15:00【" + world + "】", "<a href='event:CHATNAME'>", escapedHostile + "：",
          "&lt;a href=&apos;event:shwoItem&apos;&gt;", "#fce1e1", "#026dff"},
         {"<b>", "href='event:shwoItem'"},
         {"CHATNAME"}},
        {"the player's own world line",
         ChatData{1, "g-1", "青岚", 0, 0, 0, true, "大家好", "2026-12-29 10:15:00", "", nullptr},
         {"#ff0000", "青岚：", "大家好"},
         {"CHATNAME"},
         {}},
        {"a guild line",
         ChatData{6, "g-3", "家族长", 0, 0, 0, true, "集合", "2026-12-29 10:15:00", "", nullptr},
         {"【" + guild + "】"},
         {},
         {"CHATNAME"}},
        {"a private line to the player",
         ChatData{0, "g-4", hostile, 0, 0, 0, true, "悄悄话", "2026-12-29 10:15:00", "", nullptr},
         {"#ff32cc", "【" + priv + "】", escapedHostile, "青岚："},
         {"<b>", "CHATNAME"},
         {}},
        {"a private line sent by the player",
         ChatData{5, "g-4", "小棠", 0, 0, 0, true, "回信", "2026-12-29 10:15:00", "", nullptr},
         {"#ff32cc", "【" + priv + "】", "青岚：", "小棠："},
         {},
         {}},
        {"a recruiting line",
         ChatData{7, "g-5", "队长", 0, 0, 0, true, "3|12|g-5|<i>雾谷</i>", "2026-12-29 10:15:00", "", nullptr},
         {"【" + world + "】", "&lt;i&gt;雾谷&lt;/i&gt;", "event:TC_ANNOUNCEMENTE_LINK", "<u>"},
         {"3|12", "<i>"},
         {"CHATNAME", "TC_ANNOUNCEMENTE_LINK"}},
        {"a recruiting line without a leader",
         ChatData{7, "", "队长", 0, 0, 0, true, "3|12||雾谷", "2026-12-29 10:15:00", "", nullptr},
         {"雾谷"},
         {},
         {"CHATNAME"}},
        {"an announcement keeps its markup and makes no link",
         ChatData{1, "", "", 0, 0, 0, false, "<font color='#ffcc00'>维护通知</font>", "", "", nullptr},
         {"<font color='#ffcc00'>维护通知</font>"},
         {"【"},
         {}},
        {"a short time leaves nothing before the label",
         ChatData{1, "g-2", "路人", 0, 0, 0, true, "嗨", "10:15", "", nullptr},
         {">【" + world + "】"},
         {"10:15"},
         {"CHATNAME"}},
    };
    for (const Case& c : cases) {
        // The second argument is the reader's name. It decides that the world line from 青岚 is red
        // and has no name link, and it supplies the "青岚：" of the two private lines, whose data
        // hold the other player's name alone.
        const ChatItem::Line out = ChatItem::lineOf(c.d, "青岚");
        for (const auto& s : c.contains)
            EXPECT_NE(out.html.find(s), std::string::npos) << c.what << ": " << s << "\n" << out.html;
        for (const auto& s : c.absent)
            EXPECT_EQ(out.html.find(s), std::string::npos) << c.what << ": " << s << "\n" << out.html;
        // A recruiting message is split at "|": "3|12|g-5|雾谷" shows the last part, and with the
        // leader's id present the join link follows the name link. In the case where the ids are
        // empty, CHATNAME is left as the single link.
        EXPECT_EQ(out.links, c.links) << c.what;
    }
}

TEST_F(ChatTest, TheWindowShowsTheLastTwentyLinesStackedAndFiledByChannel) {
    // Three lines arrive before the window exists, so the first check covers rows built from the
    // store. The later ones arrive with the window open and cover its live update.
    line(1, "路人甲", "第一句");
    line(6, "家族长", "家族集合");
    line(7, "队长", "3|12|g-5|雾谷");
    openChat();
    ASSERT_TRUE(window()) << "the chat window opened";
    EXPECT_FALSE(utils::LoadingBar::visible());
    auto rows = shownRows();
    ASSERT_EQ(rows.size(), 3u) << "three lines fill rows 0 to 2 of tab 0 (the world list holds every line)";
    EXPECT_DOUBLE_EQ(rows[0]->instance()->x(), chat::ChatList::ITEM_X);
    EXPECT_DOUBLE_EQ(rows[0]->instance()->y(), chat::ChatList::ITEM_Y);
    // Rows stack from y = 5 with a gap of 2 and 34 for each text line. A first row of one text
    // line puts the second at 5 + 2 + 34 = 41.
    EXPECT_DOUBLE_EQ(rows[1]->instance()->y(), 5 + 2 + 34 * rows[0]->getNumLine());
    // A line long enough for two text lines pushes the next row 70 below its top.
    std::string longText;
    // Twelve times eight characters make 96, enough to wrap in the row's text field. The ASSERT_GE
    // below makes sure of it, since a row of one line would not test the stacking of taller rows.
    for (int i = 0; i < 12; ++i) longText += "这是一句很长的话";
    line(1, "话多的人", longText);
    line(1, "路人乙", "短句");
    rows = shownRows();
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_GE(rows[3]->getNumLine(), 2);
    EXPECT_DOUBLE_EQ(rows[4]->instance()->y() - rows[3]->instance()->y(), 2 + 34.0 * rows[3]->getNumLine());
    EXPECT_DOUBLE_EQ(rows[3]->msg()->height(), 34.0 * rows[3]->getNumLine());

    // Tab 1 shows the guild channel only.
    Module::SendNotification(chat::ChatProxy::CHANGE_CHANEL, com::makeRecord({{"tabIndex", 1}}));
    loop.advance(0);
    rows = shownRows();
    // Of the five lines so far one came on channel 6. The recruiting line on 7 shares the world
    // tab with the others but does not appear here.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0]->msg()->text().find("家族集合"), std::string::npos);
    EXPECT_EQ(proxy()->tabIndex, 1);

    // 25 world lines: rows show lines 6 to 25; the history still has line 1.
    Module::SendNotification(chat::ChatProxy::CHANGE_CHANEL, com::makeRecord({{"tabIndex", 0}}));
    // Emptying the store's lists makes the counts start from zero. The first of the 25 lines then
    // is number 1 of the world list, and the last 20 begin at 25 - 20 + 1 = 6.
    store()->infoMap.clear();
    for (int i = 1; i <= 25; ++i) line(1, "路人", "第" + std::to_string(i) + "句");
    rows = shownRows();
    ASSERT_EQ(rows.size(), 20u);
    // The 第 in front matters for the search: "6句" alone would also match 第16句.
    EXPECT_NE(rows.front()->msg()->text().find("第6句"), std::string::npos);
    EXPECT_NE(rows.back()->msg()->text().find("第25句"), std::string::npos);
    // The limit of 20 belongs to the display. The store's list for channel 1 still starts with the
    // first line, which by now has no row.
    EXPECT_EQ(store()->infoMap[1].front()->message, "第1句");
    // A private line sent by the player is filed under 0 and the world list, never under 5.
    line(5, "小棠", "回信");
    // count() looks without adding a key. Reading infoMap[5] would create the entry whose absence
    // is checked.
    EXPECT_EQ(store()->infoMap.count(5), 0u);
    EXPECT_EQ(store()->infoMap[0].back()->message, "回信");
    EXPECT_NE(shownRows().back()->msg()->text().find("回信"), std::string::npos);

    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    // The picture is taken after the last check, with 20 rows on display, so rendering cannot
    // disturb what the test compares.
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/chat.png");
}

TEST_F(ChatTest, SendingWarningsAndTheInputLimit) {
    openChat();
    ASSERT_TRUE(window());
    auto input = window()->input();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->text(), window()->prompt()) << "the prompt stands in the empty input";
    auto sendBtn = window()->ui()->getChildByName("sendBtn");
    ASSERT_TRUE(sendBtn);
    tapOn(*sendBtn);
    EXPECT_EQ(warnings, (std::vector<int>{36})) << "the prompt is not sent";
    EXPECT_TRUE(sent(6913).empty());

    warnings.clear();
    // The field starts with the prompt in it, which would take up part of the 25 characters, so it
    // is emptied before typing.
    input->setText("");
    input->typeText(std::string(24, 'a'));
    input->typeText("bcd");  // only what fits goes in
    EXPECT_EQ(input->text(), std::string(24, 'a') + "b");
    EXPECT_TRUE(warnings.empty());
    // The field is full now. The earlier "bcd" had room for one character and lost the other two
    // without a warning; text typed into a full field is different and raises 50 each time.
    input->typeText("e");
    input->typeText("f");
    EXPECT_EQ(warnings, (std::vector<int>{50, 50})) << "each character beyond 25 warns";

    received.clear();
    input->setText("大家好");
    tapOn(*sendBtn);
    auto bodies = sent(6913);
    ASSERT_EQ(bodies.size(), 1u);
    // The three reads follow the layout of 6913, channel, partner, message, and each read moves
    // the position, so their order cannot change. The partner is empty on tab 0.
    EXPECT_EQ(bodies[0].readInt(), 1);
    EXPECT_EQ(bodies[0].readString(), "");
    EXPECT_EQ(bodies[0].readString(), "大家好");
    EXPECT_EQ(input->text(), "") << "the input empties after a send";
    EXPECT_TRUE(shownRows().empty()) << "a sent line shows only when the server pushes it back";

    received.clear();
    // A text that begins with "@" leaves by another request, 4362, with the "@" still in it, and
    // no chat line goes out beside it.
    input->setText("@level 30");
    tapOn(*sendBtn);
    bodies = sent(4362);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].readString(), "@level 30");
    EXPECT_TRUE(sent(6913).empty());

    // The input is emptied too, so both refusals apply, the level and the missing text. The single
    // 7637 shows that the window keeps the order of the send rules.
    player.playerLevel = 9;
    warnings.clear();
    received.clear();
    input->setText("");
    tapOn(*sendBtn);
    EXPECT_EQ(warnings, (std::vector<int>{7637}));
    EXPECT_TRUE(sent(6913).empty());
}

TEST_F(ChatTest, OnlyTheLinksARowMadeAct) {
    std::vector<std::string> tips;
    // The address of tips is the key under which the observer is removed at the end. The callback
    // refers to this local vector, so the observer must not stay registered after the test.
    facade->registerObserver(std::string(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID), &tips,
                             [&](platform::Notification& n) { tips.push_back(n.name()); });
    line(1, "<b>坏人</b>", "<a href='event:shwoItem'>点我</a><a href='event:TC_ANNOUNCEMENTE_LINK'>加入</a>");
    openChat();
    ASSERT_TRUE(window());
    auto rows = shownRows();
    ASSERT_EQ(rows.size(), 1u);
    // text() is what the reader sees, without the markup. Finding the tags in it shows that they
    // were escaped and drawn as characters instead of becoming markup.
    const std::string shown = rows[0]->msg()->text();
    EXPECT_NE(shown.find("<b>坏人</b>："), std::string::npos) << "the hostile name shows as text: " << shown;
    EXPECT_NE(shown.find("<a href='event:shwoItem'>点我</a>"), std::string::npos) << "the forged link shows as text";
    // These events carry names that the row did not put in its own list of links: two real actions
    // forged in the message and one unknown name. The row ignores the three of them.
    clickLink(*rows[0], "shwoItem");
    clickLink(*rows[0], "TC_ANNOUNCEMENTE_LINK");
    clickLink(*rows[0], "anything");
    EXPECT_TRUE(tips.empty()) << "a forged item link opens no tip";
    EXPECT_TRUE(sent(5288).empty()) << "a forged recruiting link joins no room";
    EXPECT_FALSE(window()->menuNoted());
    // The same row does act on the link it made itself, which shows that the silence above comes
    // from the check of the link and not from a missing listener.
    clickLink(*rows[0], "CHATNAME");
    EXPECT_TRUE(window()->menuNoted()) << "the sender's name is a link of the row";

    // A recruiting line's own join link asks to join the leader's room.
    line(7, "队长", "3|12|g-5|雾谷", "g-5");
    received.clear();
    clickLink(*shownRows().back(), "TC_ANNOUNCEMENTE_LINK");
    EXPECT_EQ(sent(5288).size(), 1u) << "the join request";
    clickLink(*shownRows().back(), "shwoItem");
    EXPECT_TRUE(tips.empty()) << "a line without an item has no item link";
    facade->removeObserver(std::string(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID), &tips);
}

// A recruiting link's join waits for its answer: another press sends nothing
// until the server's 5289 comes or 15 s have passed on the clock.
TEST_F(ChatTest, ARecruitingLinksJoinHoldsTheNextUntilItsAnswerOrFifteenSeconds) {
    testing_support::LogCapture log;
    line(7, "队长", "3|12|g-5|雾谷", "g-5");
    openChat();
    ASSERT_TRUE(window());
    // Reads and drops the earlier requests before the click, so the result is the number of joins
    // this one press sent: 1 when it went through, 0 when it was held back.
    auto press = [&] {
        frames(server);
        received.clear();
        clickLink(*shownRows().back(), "TC_ANNOUNCEMENTE_LINK");
        return sent(5288).size();
    };
    EXPECT_EQ(press(), 1u);
    EXPECT_EQ(press(), 0u) << "one join at a time";
    EXPECT_TRUE(log.has("chat: a recruiting link's join waits for the server's answer"));
    // The answer is a refusal. It ends the wait all the same, so a player turned away from one
    // room can try again at once.
    nettest::Body refused;
    refused.flag(false);
    pushNow(5289, refused.bytes());
    loop.advance(0);
    EXPECT_EQ(press(), 1u) << "the answer ends the wait";
    // The press just before started a new wait. One millisecond short of TIME_OUT the next press
    // is still held, and the single millisecond after it opens the way, so the limit itself
    // already counts as passed.
    loop.advance(utils::LoadingBar::TIME_OUT - 1);
    EXPECT_EQ(press(), 0u);
    loop.advance(1);
    EXPECT_EQ(press(), 1u) << "15 s without an answer end it too";
}

TEST_F(ChatTest, AnotherPlayersTeamShowsInItsPopupOverTheChat) {
    openChat();
    ASSERT_TRUE(window());
    // The loading bar is put up by hand, so that the check below can tell that the reply takes it
    // down.
    utils::LoadingBar::show();
    nettest::Body team;
    // The name comes first and the fifth value, 36, is the level; the popup joins the two as "石川
    // Lv.36".
    team.str("石川").i32(2).i32(0).i32(1002).i32(36).i32(5).i32(3).i32(1).str("").i32(0).i32(0);
    pushNow(4439, team.bytes());
    loop.advance(0);
    auto* popup = mediator()->playerTips();
    ASSERT_TRUE(popup) << "the popup is made from the chat's art";
    EXPECT_TRUE(popup->visible());
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(popup->ui()->getChildByName("nameTf"))->text(),
              "石川 Lv.36");
}

TEST_F(ChatTest, TheProxyKeepsTabInputAndPartnersUntilLogout) {
    openChat();
    ASSERT_TRUE(window());
    EXPECT_EQ(proxy()->saveStr, window()->prompt()) << "an empty saved text takes the prompt";
    Module::SendNotification(chat::ChatProxy::CHANGE_CHANEL, com::makeRecord({{"tabIndex", 1}}));
    loop.advance(0);
    // This text is typed but not sent. Closing the window has to hand it to the proxy, and the
    // next window reads it back along with the tab.
    window()->input()->setText("还没发");
    closeChat();
    EXPECT_FALSE(store()->lastChat) << "closing forgets the town bar's waiting line";
    openChat();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->tabIndex(), 1);
    EXPECT_EQ(window()->input()->text(), "还没发");

    // Partners: at most five, unique by guid, oldest first.
    auto& p = *proxy();
    // Six partners go into a list of five, so the oldest, g-1, drops out and g-2 to g-6 remain.
    for (int i = 1; i <= 6; ++i) {
        utils::PersonVO person;
        person.guid = "g-" + std::to_string(i);
        person.name = "伙伴" + std::to_string(i);
        p.addPersonToLastest(person);
    }
    utils::PersonVO again;
    again.guid = "g-3";
    again.name = "改名";
    // A guid already in the list changes nothing: g-3 keeps its second place and its first name
    // 伙伴3, the new name is not taken over, and no older entry is pushed out.
    p.addPersonToLastest(again);
    ASSERT_EQ(p.latestChaters.size(), 5u);
    EXPECT_EQ(p.latestChaters.front().guid, "g-2");
    EXPECT_EQ(p.latestChaters[1].name, "伙伴3");

    line(1, "路人", "一句");
    closeChat();
    // The window is closed but the proxy is still registered, so the reference p stays valid and
    // the logout has to reach the proxy without the help of a window.
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    loop.advance(0);
    EXPECT_EQ(p.tabIndex, 0);
    EXPECT_TRUE(p.saveStr.empty());
    EXPECT_TRUE(p.latestChaters.empty());
}

}  // namespace
