// The VIP screen opened against a loopback game server: the first page by
// VIP level, the next-level tip, the experience text and bar, the privilege
// rows that are new or changed from the level below, the hours of the time
// privileges, the last row's range, the pack and its buttons, the page kept
// across VIP states and the spinner's time-out. Screenshots:
// <build>/screenshots/vip_*.png.
#include <gtest/gtest.h>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/prize/GoodItem.h"
#include "client/GameLogic/ui/prize/VipPrizeList.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/vip/VIPCommand.h"
#include "client/vip/VIPMediator.h"
#include "client/vip/VIPProxy.h"
#include "client/vip/VipView.h"
#include "client/vip/view/VIPItemRenderer.h"
#include "platform/codec/Json.h"
#include "platform/render/StageRenderer.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using testing_tables::row;
using utils::Module;
using vip::VipView;

// One pack as a state carries it: the VIP level it belongs to, the price shown, and isget, where 1
// means already bought.
struct Pack {
    int rank;
    int realPrize;
    int isget;
};

// Builds the body of message 4689, the VIP state. Fields are written strictly in reading order, so
// a field put in or left out shifts everything after it.
nettest::Bytes vipState(int level, int exp, int maxExp, const std::vector<Pack>& packs = {}) {
    nettest::Body b;
    b.i32(level).i32(0).i32(exp).i32(maxExp).i32(0);
    // Each letter stands for one field the tests do not care about: i writes a zero integer, b a
    // false flag. The order matters because the two differ in size.
    for (char kind : std::string_view("iiibbibbibbbbbbiiiiiii")) kind == 'i' ? b.i32(0) : b.flag(false);
    b.i32(static_cast<int>(packs.size()));
    for (const Pack& p : packs) {
        b.i32(p.rank);
        // The item is written into a little-endian buffer of its own and then appended to the body
        // as raw bytes.
        platform::ByteArray item;
        item.setEndian(platform::Endian::Little);
        recordbuilder::writeItem(item, platform::Json::parse(R"({"kind": "material", "id": 7101, "stack": 1})"));
        b.b.writeBytes(item);
        // The price comes after a figure twice its size: a pack at 150 writes 300 and then 150,
        // and the screen has to show 150.
        b.i32(-3).i32(p.realPrize * 2).i32(p.realPrize).i32(p.isget);
    }
    b.i32(0).i32(0).flag(false);
    return b.bytes();
}

// A privilege row of vip.xml: its type, whether it is a yes/no, its label, its sort id and levels 0 to 7.
std::string privilege(int type, bool isSwitch, const std::string& label, int sort, const std::vector<int>& values) {
    std::string out = "<vipfunction><类型>" + std::to_string(type) + "</类型><数值类型>" + (isSwitch ? "1" : "0") +
                      "</数值类型><特权名字>" + label + "</特权名字><前端排序>" + std::to_string(sort) + "</前端排序>";
    // The position in the list is the VIP level: the first value goes into Vip0, the second into
    // Vip1. A shorter list simply leaves the higher levels out.
    for (std::size_t i = 0; i < values.size(); ++i)
        out += "<Vip" + std::to_string(i) + ">" + std::to_string(values[i]) + "</Vip" + std::to_string(i) + ">";
    return out + "</vipfunction>";
}

// Levels 0 to 7: money 2,3,4,5,6,6,8,9 (the same at 4 and 5); arena 0,0,5,5,10,0,... (0 at 5);
// skip from 3 (yes/no); the exp pool in seconds; the upgrade experience.
const std::string kVipTable =
    "<root>" + privilege(1, false, "摇钱次数", 1, {2, 3, 4, 5, 6, 6, 8, 9}) +
    privilege(3, false, "竞技场挑战次数", 3, {0, 0, 5, 5, 10, 0, 10, 10}) +
    privilege(13, true, "跳过战斗", 5, {0, 0, 0, 1, 1, 1, 1, 1}) +
    privilege(6, false, "经验池时长", 6, {0, 3600, 5400, 7200, 9000, 9000, 9000, 9000}) +
    privilege(14, false, "升级经验", 10, {10, 100, 300, 600, 1000, 2000, 3000, 5000}) +
    "<vipitem><vipLevel>2</vipLevel><itemID>9202</itemID><prize1>7101</prize1><number1>2</number1>"
    "<prize2>7102</prize2><number2>4</number2><prize3>0</prize3><number3>0</number3></vipitem>"
    "<vipitem><vipLevel>3</vipLevel><itemID>9203</itemID><prize1>7101</prize1><number1>3</number1></vipitem>"
    "</root>";

// Runs the VIP module inside a town with small tables of its own. A test calls open() to get the
// view, push() to deliver a state, and then reads the view through the helpers below.
class VipTest : public towntest::TownFixture {
protected:
    // Its constructor makes it the reader's XML source, so the texts set in SetUp are found as
    // soon as the reader asks.
    testing_tables::Tables tables;
    std::vector<int> timeouts;
    // Only its address is used, as the observer's identity. Registering and removing must pass the
    // same one.
    int key = 0;

    // The order counts: the base fixture first, then the table texts before the preload that reads
    // them, and the town last, once the VIP table, the command factory and the player are in
    // place.
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        tables.set("item.xml",
                   row("i", {{"编号", "7101"}, {"道具类型", "2"}, {"道具名", "洗练石"}, {"Icon编号", "7101"}}) +
                       row("i", {{"编号", "7102"}, {"道具类型", "2"}, {"道具名", "拆卸石"}}));
        utils::ConfigResManager::instance().preLoadItemXml(nullptr);
        shareDataModule::VipState::useDocument(platform::XmlDocument::parse(kVipTable));
        runtime::ModuleCommandTable::setFactory(
            "VIPCommand", [] { return std::unique_ptr<platform::Command>(std::make_unique<vip::VIPCommand>()); });
        // Keeps the notice id of each box asked for. A body that is no record, or a null one, is
        // noted as 0, so the request still counts.
        facade->registerObserver("ModuleManagerProxy_openSocketClose", &key, [this](platform::Notification& n) {
            const auto* r = std::any_cast<com::RecordPtr>(&n.body());
            timeouts.push_back(r && *r ? (*r)->value<int>("noticeId", 0) : 0);
        });
        pushNow(4352, towntest::player("秋原", 3, 500, 56000, 40, 120, 20, "10", "100"));
        loop.advance(0);
        openTown();
    }
    // Undoes SetUp while the base fixture still stands. The module is closed before its factory
    // goes, and the proxy is removed by hand because closing the module leaves it registered.
    void TearDown() override {
        facade->removeObserver("ModuleManagerProxy_openSocketClose", &key);
        if (Module::GetMediator("VIPModule")) Module::CloseModule("VIPModule");
        runtime::ModuleCommandTable::setFactory("VIPCommand", {});
        com::LoadCache::releaseCache("VIPModule");
        Module::RemoveProxy(vip::VIPProxy::NAME);
        shareDataModule::VipState::useDocument(nullptr);
        TownFixture::TearDown();
    }
    // Opens the module and returns its view, or null if no mediator came up, hence the ASSERT
    // after each call. Emptying received first makes sentIds() count from this opening.
    std::shared_ptr<VipView> open() {
        frames(server);
        received.clear();
        Module::OpenModule("VIPModule");
        // A zero advance runs what is due without moving the clock. Several are needed because one
        // step of the opening can queue the next. The UI load then waits for its own delay.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<vip::VIPMediator>(Module::GetMediator("VIPModule"));
        return m ? m->vipView() : nullptr;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::shared_ptr<platform::DisplayObjectContainer> art(const VipView& v, const std::string& name) {
        return v.ui() ? v.ui()->getChild<platform::DisplayObjectContainer>(name) : nullptr;
    }
    // The number the digit block shows.
    int digits(std::shared_ptr<platform::DisplayObjectContainer> block) {
        // Reads the number back from the pictures: frame 1 is digit 0, so visible slots on frames
        // 2 and 3 read 12. Hidden slots are skipped, and a block with none visible gives -1, which
        // no real number can be mistaken for.
        GameLogic::NumberBitmapRanger probe(std::move(block), "num_");
        std::string text;
        for (int i = 0; i < probe.slotCount(); ++i) {
            auto clip = probe.container()->getChild<platform::MovieClip>("num_" + std::to_string(i));
            if (clip && clip->visible()) text += std::to_string(clip->currentFrame() - 1);
        }
        return text.empty() ? -1 : std::stoi(text);
    }
    std::string tf(const VipView& v, const std::string& name) {
        auto t = v.ui() ? v.ui()->getChild<platform::TextField>(name) : nullptr;
        // The marker tells a missing field from one that is there but empty.
        return t ? t->text() : "<none>";
    }
    static std::vector<std::string> texts(const VipView& v) {
        std::vector<std::string> out;
        for (const auto& r : v.rows()) out.push_back(r->text());
        return out;
    }
    void shot(const std::string& name) {
        // Twenty frames pass first, so the picture shows the screen after its opening frames have
        // run.
        for (int i = 0; i < 20; ++i) loop.advance(kFrame);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_SCREENSHOT_DIR) / (name + ".png"));
    }
};

// Follows the request for the state: sent on opening, sent again on a second opening, timed out,
// and answered at last.
TEST_F(VipTest, OpeningAsksForTheVipStateUnderASpinnerThatTimesOut) {
    auto v = open();
    ASSERT_TRUE(v);
    const auto ids = sentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5066), 1);
    EXPECT_TRUE(utils::LoadingBar::visible());
    EXPECT_FALSE(v->buyButton()->visible());
    EXPECT_FALSE(v->boughtButton()->visible());

    // An opening of the open screen asks again.
    Module::OpenModule("VIPModule");
    for (int i = 0; i < 4; ++i) loop.advance(0);
    const auto again = sentIds();
    EXPECT_EQ(std::count(again.begin(), again.end(), 5066), 2);
    // Two openings but a single 299: showing the spinner again restarts its time-out and does not
    // add a second one.
    loop.advance(utils::LoadingBar::TIME_OUT + 100);
    EXPECT_EQ(timeouts, std::vector<int>{299}) << "a state that never comes ends in the reconnect box";
    // The time-out leaves the spinner up, so a late answer still has to take it down.
    push(4689, vipState(1, 10, 100));
    EXPECT_FALSE(utils::LoadingBar::visible());
}

TEST_F(VipTest, TheFirstPageTheNextLevelTipAndTheExperienceBar) {
    struct Case {
        int level, exp, maxExp;
        int page;
        bool tip;
        std::string text;
        double bar;
    };
    // The first page is the next level, capped at the last page: 0 gives 1, 5 gives 6, 12 stays
    // 12. The full bar is 416 wide, so 25 of 100 and 300 of 1200 both give 104. A maximum of 0
    // marks the top level, where nothing is divided and the text is the experience alone.
    const Case cases[] = {
        {0, 25, 100, 1, true, "25/100", 104},
        {5, 300, 1200, 6, true, "300/1200", 104},
        {12, 900, 0, 12, false, "900", 416},  // the top level: no next size, a full bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto v = open();
        ASSERT_TRUE(v);
        push(4689, vipState(c.level, c.exp, c.maxExp));
        EXPECT_EQ(v->flipPage()->currPage(), c.page);
        EXPECT_EQ(v->flipPage()->totalPage(), 12);
        EXPECT_EQ(digits(art(*v, "tequan_num1Mc")), c.page);
        EXPECT_EQ(digits(art(*v, "exp_num1Mc")), c.level);
        auto tip = art(*v, "nextVipTip");
        EXPECT_EQ(tip->visible(), c.tip);
        if (c.tip) {
            EXPECT_EQ(digits(tip->getChild<platform::DisplayObjectContainer>("next_num1Mc")), c.level + 1);
            // The tip names what is still lacking: 100 - 25 gives x75, 1200 - 300 gives x900.
            EXPECT_EQ(tip->getChild<platform::TextField>("upTf")->text(), "x" + std::to_string(c.maxExp - c.exp));
        }
        EXPECT_EQ(tf(*v, "pgBarTf"), c.text);
        EXPECT_NEAR(art(*v, "pgBarMc")->width(), c.bar, 0.5);
        Module::CloseModule("VIPModule");
        loop.advance(0);
        Module::RemoveProxy(vip::VIPProxy::NAME);  // a fresh first page
    }
}

// Compares whole pages, so a row too many, a row missing and a wrong order all fail.
TEST_F(VipTest, RowsOfAPageAreTheNewOrChangedPrivilegesThenTheRange) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4689, vipState(1, 0, 100));
    struct Page {
        int n;
        std::vector<std::string> texts;
    };
    // Page n takes its first row from the upgrade experience of level n - 1 and its next-level row
    // from level n: page 6 reads 2000 from Vip5 and 3000 from Vip6. Between them stand the
    // privileges whose value is not zero and differs from the level below, in the order of their
    // sort ids.
    const Page pages[] = {
        // Page 1: experience of level 0, money 3, the pool's hour; no range row.
        {1, {"充值10经验即可享受", "每日可摇钱3次", "经验池可存1小时", "再得100经验升至VIP2"}},
        // Page 2: arena first granted, the pool's hour and a half; the range reads "1".
        {2,
         {"充值100经验即可享受", "每日可摇钱4次", "竞技场每日挑战5次", "经验池可存1.5小时", "再得300经验升至VIP3",
          "包含VIP1的全部特权"}},
        // Page 5: money as at 4, arena 0 and the pool as at 4: none of them.
        {5, {"充值1000经验即可享受", "再得2000经验升至VIP6", "包含VIP1-4的全部特权"}},
        // Page 6: arena back after a 0 at 5, skip unchanged (a yes at 5).
        {6,
         {"充值2000经验即可享受", "每日可摇钱8次", "竞技场每日挑战10次", "再得3000经验升至VIP7",
          "包含VIP1-5的全部特权"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.n);
        // The rows are read straight after, with no turn of the loop, so turning the page has to
        // rebuild them at once.
        v->flipPage()->setCurrPage(p.n);
        EXPECT_EQ(texts(*v), p.texts);
        // Rows sit 32 apart by their place in the list, so a privilege left out leaves no gap.
        for (std::size_t i = 0; i < v->rows().size(); ++i)
            EXPECT_DOUBLE_EQ(v->rows()[i]->ui()->y(), 32.0 * static_cast<double>(i));
    }
    v->flipPage()->setCurrPage(3);
    ASSERT_GE(v->rows().size(), 3u);
    EXPECT_EQ(v->rows()[1]->label(), "摇钱次数") << "a row's label is its privilege's";
    // Skipping is 0 at level 2 and 1 at level 3, so it is new here. The arena, 5 at both, drops
    // out, which moves this row up to index 2.
    EXPECT_EQ(v->rows()[2]->text(), "开启跳过战斗") << "a yes keeps the text's own words; arena as at 2";
    EXPECT_EQ(v->rows().back()->label(), "继承");
    // The id is the privilege's type in the table, 3 for the arena. An unknown name gives -1.
    EXPECT_EQ(vip::VIPProxy::getPropertyID("arenatime"), 3);
    EXPECT_EQ(vip::VIPProxy::getPropertyID("wentai"), -1);
}

TEST_F(VipTest, HoursOfTheTimePrivileges) {
    // Seconds are divided by 3600 and written without trailing zeros: 5400 gives 1.5, 7200 gives 2
    // and not 2.0.
    EXPECT_EQ(vip::VIPItemRenderer::hours(5400), "1.5");
    EXPECT_EQ(vip::VIPItemRenderer::hours(7200), "2");
    EXPECT_EQ(vip::VIPItemRenderer::hours(900), "0.25");
    EXPECT_EQ(vip::VIPItemRenderer::rowText(6, 5400, false, 3), "经验池可存1.5小时");
    EXPECT_EQ(vip::VIPItemRenderer::rowText(1, 5400, false, 3), "每日可摇钱5400次") << "only kinds 6 and 9 are hours";
    EXPECT_EQ(vip::VIPItemRenderer::rowText(40, 1, false, 3), std::nullopt) << "no text: the row keeps its own";
}

TEST_F(VipTest, ThePackItsPrizesAndItsButtonsAndTheShopButtons) {
    auto v = open();
    ASSERT_TRUE(v);
    // Level 1 opens on page 2, which shows the unbought pack of rank 2. Rank 3 is bought, and rank
    // 30 lies beyond the twelve pages, so it must not disturb the others.
    push(4689, vipState(1, 0, 100, {{2, 150, 0}, {3, 280, 1}, {30, 9, 0}}));
    ASSERT_EQ(v->flipPage()->currPage(), 2);
    auto pack = art(*v, "item_1");
    EXPECT_TRUE(pack->visible());
    EXPECT_EQ(tf(*v, "buymoneyTxt"), "150");
    EXPECT_EQ(digits(pack->getChild<platform::DisplayObjectContainer>("num1Mc")), 2);
    // The table row for level 2 has a third prize with id 0, which must not become an entry.
    ASSERT_EQ(v->prizeList()->items().size(), 2u);
    EXPECT_EQ(v->prizeList()->items()[1]->itemId(), 7102);
    EXPECT_EQ(v->prizeList()->items()[1]->number(), 4);
    const auto e0 = v->prizeList()->items()[0]->entry(), e1 = v->prizeList()->items()[1]->entry();
    EXPECT_GT(e1->x(), e0->x()) << "two columns";
    EXPECT_EQ(digits(e1->getChild<platform::DisplayObjectContainer>("numSp")), 4);
    EXPECT_FALSE(e0->getChildByName("di_mc")->visible());
    EXPECT_TRUE(v->buyButton()->visible());
    EXPECT_FALSE(v->boughtButton()->visible());
    shot("vip_page_2");

    v->flipPage()->setCurrPage(3);
    EXPECT_FALSE(v->buyButton()->visible()) << "bought";
    EXPECT_TRUE(v->boughtButton()->visible());
    EXPECT_FALSE(v->boughtButton()->enabled());
    // The row for level 3 lists one prize, so the two entries of the page before have to be gone.
    EXPECT_EQ(v->prizeList()->items().size(), 1u);

    // Level 4 has no pack: the panel goes, the buttons keep the last pack's state.
    v->flipPage()->setCurrPage(4);
    EXPECT_FALSE(pack->visible());
    EXPECT_TRUE(v->boughtButton()->visible());

    // Drops the openings noted so far, so the count below belongs to the two clicks.
    opens.clear();
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    v->mallButton()->dispatchEvent(click);
    platform::MouseEvent click2{std::string(platform::MouseEvent::CLICK)};
    // The buy button is still hidden from page 3. Dispatching straight to it reaches its listener
    // all the same, and it opens the mall just as the mall button does.
    v->buyButton()->dispatchEvent(click2);
    loop.advance(0);
    EXPECT_EQ(std::count(opens.begin(), opens.end(), "MallModule"), 2);
}

TEST_F(VipTest, ASecondStateKeepsThePageShownAndAReopeningTheLastPage) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4689, vipState(2, 0, 100));
    ASSERT_EQ(v->flipPage()->currPage(), 3);
    // Page 7 is away from the level's own page 3, so a jump back caused by the second state would
    // be seen. The experience text still has to follow that state.
    v->flipPage()->setCurrPage(7);
    push(4689, vipState(2, 50, 100));
    EXPECT_EQ(v->flipPage()->currPage(), 7);
    EXPECT_EQ(tf(*v, "pgBarTf"), "50/100");
    Module::CloseModule("VIPModule");
    loop.advance(0);
    ASSERT_TRUE(Module::HasProxy(vip::VIPProxy::NAME)) << "the proxy stays";
    v = open();
    ASSERT_TRUE(v);
    push(4689, vipState(2, 50, 100));
    // The page turned to before closing, 7, is not restored although the proxy lived on: level 2
    // leads to page 3 again.
    EXPECT_EQ(v->flipPage()->currPage(), 3) << "a new view's first state decides its first page";
}

}  // namespace
