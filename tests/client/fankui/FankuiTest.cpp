// The feedback form opened from the town against a loopback game server: the
// history from 4944, stacked by text height; the send rules (empty, too long,
// the 1000 ms lock); a saved entry from 4943 at the top; server text shown as
// text; malformed and late replies. Screenshot: <build>/screenshots/fankui.png.
#include <gtest/gtest.h>

#include "client/fankui/FankuiCommand.h"
#include "client/fankui/FankuiMediator.h"
#include "client/fankui/FankuiView.h"
#include "client/fankui/net/FankuiProtocols.h"
#include "client/fankui/view/FankuiItem.h"
#include "client/fankui/view/FankuiList.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"

namespace {

using fankui::FankuiView;
using utils::Module;

// The body of a 4944 reply: the number of entries, then for each one its text followed by its
// time.
nettest::Bytes history(const std::vector<std::pair<std::string, std::string>>& entries) {
    nettest::Body b;
    b.i32(static_cast<int>(entries.size()));
    for (const auto& [text, time] : entries) b.str(text).str(time);
    return b.bytes();
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The form is opened the way the town does it, by a click notification carrying the button's name,
// and the tests play the server by pushing replies. The command factory is global, so TearDown
// clears it again.
class FankuiTest : public towntest::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        runtime::ModuleCommandTable::setFactory("FankuiCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<fankui::FankuiCommand>());
        });
        openTown();
        frames(server);
        // Drops what the town sent while opening, so that later checks see just the form's own
        // requests.
        received.clear();
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "fenxiangBtn");
        // Opening takes several turns of the loop; advancing by 0 runs the waiting work without
        // moving the clock.
        for (int i = 0; i < 4; ++i) loop.advance(0);
    }
    void TearDown() override {
        // A test may have closed the module itself, so it is closed here just when it is still
        // open.
        if (Module::GetMediator("FankuiModule")) Module::CloseModule("FankuiModule");
        runtime::ModuleCommandTable::setFactory("FankuiCommand", {});
        com::LoadCache::releaseCache("FankuiModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<fankui::FankuiMediator> mediator() {
        return std::dynamic_pointer_cast<fankui::FankuiMediator>(Module::GetMediator("FankuiModule"));
    }
    // Null once the module is closed, so tests assert on it before going on.
    std::shared_ptr<FankuiView> form() { return mediator() ? mediator()->fankuiView() : nullptr; }
    // The texts of the 4942 requests the server received.
    std::vector<std::string> saved() {
        std::vector<std::string> out;
        for (const auto& f : frames(server)) {
            if (f.cmd != 4942) continue;
            platform::ByteArray b(f.body);
            // The byte order must be set before the first read, or the string would be read
            // wrongly.
            b.setEndian(platform::Endian::Little);
            out.push_back(b.readString());
        }
        return out;
    }
    // Replaces the whole input and taps the send button; whether a request went out is for the
    // caller to check through saved() and warnings.
    void send(const std::string& text) {
        form()->inputText()->setText(text);
        tapOn(*form()->sendButton()->skin);
    }
};

TEST_F(FankuiTest, TheHistoryArrivesStackedByTextHeightWithServerTextShownAsText) {
    ASSERT_TRUE(form()) << "the town's button opens the form";
    EXPECT_TRUE(utils::LoadingBar::visible()) << "the history is asked for under the spinner";
    EXPECT_EQ(sentIds(), (std::vector<int>{4945}));
    // 160 characters without a line break, so more than one line can come just from wrapping.
    const std::string threeLines = repeat("意见很多", 40);
    pushNow(4944,
            history({{threeLines, "2026-12-20 10:00"}, {"<font color='#ff0000'>红字</font>&amp;", "<b>昨天</b>"}}));
    loop.advance(0);
    EXPECT_FALSE(utils::LoadingBar::visible());
    ASSERT_TRUE(mediator()->historyS());
    ASSERT_EQ(mediator()->historyS()->size(), 2u);
    const auto* list = form()->list();
    const auto& items = list->items();
    ASSERT_EQ(items.size(), 2u);
    // getNumLine counts the lines beyond the first: a text with 2 extra lines is 3 line heights
    // tall.
    const int extra = items[0]->getNumLine();
    EXPECT_GE(extra, 2) << "the long text wraps";
    const double line = list->SINGLE_TEXT_HEIGHT, row = list->SINGLE_ITEM_HEIGHT;
    EXPECT_GT(line, 0);
    EXPECT_DOUBLE_EQ(items[0]->sprite()->x(), 5);
    EXPECT_DOUBLE_EQ(items[0]->sprite()->y(), 5);
    EXPECT_DOUBLE_EQ(items[0]->contentTxt()->height(), (extra + 1) * line);
    // The second entry starts below the top margin of 5, a gap of 2, one standard row and the
    // first entry's extra lines. With 2 extra lines that is 7 + row + 2 * line.
    EXPECT_DOUBLE_EQ(items[1]->sprite()->y(), 5 + 2 + row + extra * line);
    EXPECT_EQ(items[1]->contentTxt()->text(), "<font color='#ff0000'>红字</font>&amp;") << "escaped, shown as sent";
    EXPECT_EQ(items[1]->time()->text(), "<b>昨天</b>");
    auto hint = form()->ui()->getChildByName("guangbiao");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->visible()) << "the cursor hint shows while the input is empty";
    form()->inputText()->setText("希望增加新角色");
    // The hint follows the input on the next frame, not within setText.
    frames(1);
    EXPECT_FALSE(hint->visible());
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/fankui.png");
}

TEST_F(FankuiTest, SendingRulesAndTheSavedEntryOnTop) {
    pushNow(4944, history({}));
    loop.advance(0);
    ASSERT_TRUE(form());
    EXPECT_TRUE(form()->list()->items().empty());
    struct Case {
        std::string text;
        int warning;  // 0: sent
    } cases[] = {
        {"", 36}, {repeat("字", 201), 14}, {repeat("a", 201), 14}, {repeat("字", 200), 0}, {"   ", 0},
    };
    for (const Case& c : cases) {
        warnings.clear();
        // Both records are emptied for each case, as saved() reads the received bytes without
        // clearing them.
        received.clear();
        send(c.text);
        if (c.warning != 0) {
            EXPECT_EQ(warnings, (std::vector<int>{c.warning})) << c.text.size();
            EXPECT_TRUE(saved().empty());
        } else {
            EXPECT_TRUE(warnings.empty());
            EXPECT_EQ(saved(), (std::vector<std::string>{c.text}));
        }
        EXPECT_EQ(form()->inputText()->text(), c.text) << "the text stays until the server saved it";
        // Waits out the lock, or the next case would be held back by the send before it.
        loop.advance(FankuiView::SEND_LOCK_MS);
    }
    // Two quick taps send one request.
    received.clear();
    send("快速两次");
    // The second tap falls within the lock that the first one started.
    tapOn(*form()->sendButton()->skin);
    EXPECT_EQ(saved(), (std::vector<std::string>{"快速两次"}));
    // The saved entry goes on top with the server's time; the input empties now.
    pushNow(4943, nettest::Body().str("快速两次").str("2026-12-26 23:50").bytes());
    loop.advance(0);
    EXPECT_EQ(form()->inputText()->text(), "");
    const auto& items = form()->list()->items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->time()->text(), "2026-12-26 23:50");
    EXPECT_DOUBLE_EQ(items[0]->sprite()->y(), 5);
    pushNow(4943, nettest::Body().str("第二条").str("23:51").bytes());
    loop.advance(0);
    ASSERT_EQ(form()->list()->items().size(), 2u);
    // The new entry takes index 0 and pushes the older one down.
    EXPECT_EQ(form()->list()->items()[0]->contentTxt()->text(), "第二条") << "newest first";
    EXPECT_DOUBLE_EQ(form()->list()->contents()->y(), 0) << "scrolled to the start";
}

TEST_F(FankuiTest, MalformedRepliesAreDroppedAndLateOnesReachNoOne) {
    ASSERT_TRUE(form());
    // Announces a million entries but carries one short string. The reply is dropped as a whole,
    // so historyS stays null and does not become an empty or partial list.
    pushNow(4944, nettest::Body().i32(1000000).str("x").bytes());
    loop.advance(0);
    EXPECT_FALSE(mediator()->historyS()) << "a count that does not fit the body is dropped";
    // A lone number where the entry's text and time strings belong.
    pushNow(4943, nettest::Body().i32(5).bytes());
    loop.advance(0);
    EXPECT_FALSE(mediator()->historyS());
    Module::CloseModule("FankuiModule");
    // The mediator is gone by now; the reply must neither fail nor bring the module back.
    pushNow(4944, history({{"迟到", "t"}}));
    loop.advance(0);
    EXPECT_FALSE(Module::GetMediator("FankuiModule"));
}

TEST(FankuiProtocols, RepliesReadTheirLayouts) {
    auto body = std::make_shared<platform::ByteArray>(history({{"a", "1"}, {"中文", "2"}}));
    body->setEndian(platform::Endian::Little);
    fankui::SuggestHistorySrv list(4944);
    list.setData(body);
    list.getData();
    ASSERT_EQ(list.list.size(), 2u);
    EXPECT_EQ(list.list[1].suggestInfo, "中文");
    EXPECT_EQ(list.list[1].suggestTime, "2");
    fankui::SuggestSaveReq save;
    save.setData(com::makeRecord({{"suggest", std::string("好")}}));
    ASSERT_TRUE(save.clientData);
    // Writing the request left the position at its end, so it is rewound before reading.
    save.clientData->setPosition(0);
    EXPECT_EQ(save.clientData->readString(), "好");
    EXPECT_EQ(save.cmdID(), 4942);
}

}  // namespace
