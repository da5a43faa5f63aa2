// The festival shop against a loopback game server, opened from the town's
// festival-shop button: the pages of the catalogue's third category, the
// cells by limit, level and stock, a purchase through the buy-quantity box
// and box 800, a real-money goods through the store's purchase road (its
// store product from the recharge package its item names; without one it is
// refused), the goods updates, the second tab's category, a catalogue of too
// few categories, the closing that takes the shop's command and proxy with
// it, and twenty openings that give back what they made.
#include <gtest/gtest.h>

#include <fstream>

#include "client/ExtensionManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/shop/ShopRequests.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/event/CommonEvent.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BackKey.h"
#include "client/festivalShop/FestivalShopCommand.h"
#include "client/festivalShop/FestivalShopMediator.h"
#include "client/festivalShop/FestivalShopProxy.h"
#include "client/festivalShop/FestivalShopView.h"
#include "client/festivalShop/view/ShopGoodsItem.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/LiveCounts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ports/FakePurchase.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using festivalShop::FestivalShopView;
using festivalShop::ShopGoodsItem;
using testing_tables::row;
using utils::Module;

// One goods as the tests describe it. The rows are filled by position, so the order of the fields
// matters, and the defaults give a goods without limit, level or other need.
struct Goods {
    int sortid;
    int price;
    int discount;
    // In these tests -3 is paid in gold, -2 in the second currency the shop shows (moneyTf), and 0
    // in real money through the store.
    int moneyType;
    int itemId;
    int needLevel = 0;
    // Counts against num: 3 with num 5 shows "3/5", and 5 with num 5 is sold out. The defaults -1
    // and 0 mean no limit.
    int canbuy = -1;
    int num = 0;
    // The cell sells goods with 0 here; a row with 1 keeps its place but shows no data and no
    // button.
    int needType = 0;
};

// Writes one goods in the order of the wire, which is not that of the struct: needType comes
// before needLevel, and the item record sits in the middle. Catalogue and update replies share it.
void writeGoods(nettest::Body& b, const Goods& g) {
    b.i32(g.sortid).i32(g.price).i32(g.discount).i32(0).i32(g.moneyType);
    platform::ByteArray item;
    item.setEndian(platform::Endian::Little);
    recordbuilder::writeItem(
        item, platform::Json::parse(R"({"kind": "material", "id": )" + std::to_string(g.itemId) + R"(, "stack": 5})"));
    // The item is appended without a length in front, so the reader finds the fields after it just
    // by reading the item exactly.
    b.b.writeBytes(item);
    b.i32(g.needType).i32(g.needLevel).i32(g.canbuy).i32(g.num);
}

// The body of a 4503 reply: the number of categories, then for each its label, its number of goods
// and the goods themselves, and a closing flag with two numbers. A category's position decides its
// tab: the third feeds the first tab and the fourth the second.
nettest::Bytes catalogue(const std::vector<std::pair<std::string, std::vector<Goods>>>& cats) {
    nettest::Body b;
    b.i32(static_cast<int>(cats.size()));
    for (const auto& [label, goods] : cats) {
        b.str(label).i32(static_cast<int>(goods.size()));
        for (const auto& g : goods) writeGoods(b, g);
    }
    b.flag(false).i32(0).i32(0);
    return b.bytes();
}

std::vector<Goods> plain(int n) {
    std::vector<Goods> out;
    // The numbers start at 1, prices rise from 20 and the items cycle through 2001 to 2003, the
    // three in the test's item table. plain(3) gives prices 20, 21 and 22.
    for (int i = 0; i < n; ++i) out.push_back({i + 1, 20 + i, 100, -2, 2001 + i % 3});
    return out;
}

// A message box asked for by notification: the notification's name and its record, null when the
// body is no record.
struct Box {
    std::string kind;
    com::RecordPtr body;
};

TEST(FestivalShopPieces, PagesOfNineAndChargedPrices) {
    // Nine goods fill a page and a started page counts, so 10 goods need 2 pages. An empty list
    // still has one page.
    for (auto [n, pages] : std::vector<std::pair<std::size_t, int>>{{0, 1}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}})
        EXPECT_EQ(FestivalShopView::pageCount(n), pages) << n << " goods";
    // The discount is a percentage and the fraction is dropped: 99 at 85 is 84.15 and costs 84,
    // while 1 at 1 is 0.01 and costs nothing.
    for (auto [price, discount, charged] : std::vector<std::tuple<double, double, std::int64_t>>{
             {100, 80, 80}, {100, 100, 100}, {99, 85, 84}, {1, 1, 0}}) {
        GameLogic::GoodsVO g;
        g.price = price;
        g.discount = discount;
        EXPECT_EQ(FestivalShopView::chargedPrice(g), charged) << price << " x " << discount;
    }
}

// Runs the shop with small item and recharge tables, a fake store and recorded message boxes.
// Tests tap the real cells, then answer the boxes by calling the callbacks that came with them,
// and read the requests from the loopback server.
class FestivalShopTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::shared_ptr<ports_test::FakePurchase> purchases = std::make_shared<ports_test::FakePurchase>();
    std::vector<com::RecordPtr> payEvents;
    platform::ListenerId payId = 0;
    std::vector<Box> boxes;
    // Just its address is used, as the key under which the box observers are registered and later
    // removed.
    int boxKey = 0;
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        tables.set("item.xml", row("i", {{"编号", "2001"}, {"道具类型", "2"}, {"道具名", "灯笼"}, {"品质", "2"}}) +
                                   row("i", {{"编号", "2002"}, {"道具类型", "2"}, {"道具名", "月饼"}, {"品质", "3"}}) +
                                   row("i", {{"编号", "2003"}, {"道具类型", "2"}, {"道具名", "烟花"}, {"品质", "1"}}) +
                                   row("i", {{"编号", "3"}, {"道具类型", "2"}, {"道具名", "金币袋"}, {"品质", "4"}}));
        tables.set(
            "recharge.xml",
            row("充值",
                {{"编号", "3"}, {"美元", "4.99"}, {"道具名", "300金币"}, {"ProductID_anzhuo", "com.example.pack3"}}));
        // The tables must be in place before the items are loaded from them.
        utils::ConfigResManager::instance().preLoadItemXml(nullptr);
        purchases->provide();
        payId = client::ExtensionManager::instance().addEventListener(
            client::ExtensionManager::EXTENSION_NOTIFI, [this](platform::Event& e) {
                // Other kinds of event on the same channel are passed over.
                if (auto* hub = dynamic_cast<GameLogic::CommonEvent*>(&e)) payEvents.push_back(hub->param());
            });
        // The factory keeps a reference to this loop's services, so TearDown has to clear it
        // before the loop goes away.
        runtime::ModuleCommandTable::setFactory("FestivalShopCommand", [&run = loop.services()] {
            return std::unique_ptr<platform::Command>(std::make_unique<festivalShop::FestivalShopCommand>(run));
        });
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxShopOpen})
            facade->registerObserver(std::string(name), &boxKey, [this](platform::Notification& n) {
                const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                // The pointer form of any_cast gives null for another body type where the value
                // form would throw.
                boxes.push_back({n.name(), r ? *r : nullptr});
            });
        // The player the tests count on: 500 gold, 56000 money and level 20. It is pushed before
        // the town opens.
        pushNow(4352, towntest::player("秋原", 3, 500, 56000, 40, 120, 20, "10", "100"));
        pushNow(5334, nettest::Body().flag(true).bytes());
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // The listener and the observers capture this fixture, so they are taken off before it is
        // destroyed.
        client::ExtensionManager::instance().removeEventListener(payId);
        purchases->withdraw();
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxShopOpen})
            facade->removeObserver(std::string(name), &boxKey);
        if (Module::GetMediator("FestivalShopModule")) Module::CloseModule("FestivalShopModule");
        runtime::ModuleCommandTable::setFactory("FestivalShopCommand", {});
        com::LoadCache::releaseCache("FestivalShopModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<FestivalShopView> open() {
        // Throws away the frames sent so far, so that a later bodiesOf sees what the opening
        // itself asked for.
        sent();
        auto control = view().roleUI()->centerUI()->control("festivalShopBtn");
        EXPECT_TRUE(control && control->visible()) << "the town's festival-shop button";
        if (!control) return nullptr;
        tapOn(*control);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        // The loading goes on after a delay, so the clock has to move by it, and one more turn
        // runs what then became due. Without this the mediator could still lack its screen.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m =
            std::dynamic_pointer_cast<festivalShop::FestivalShopMediator>(Module::GetMediator("FestivalShopModule"));
        return m ? m->screen() : nullptr;
    }
    // The extra turns let work that the reply queued run before the test looks at the cells.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Runs the loop first so that pending requests arrive, then empties the buffer: each call
    // returns just the frames since the last one.
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // Takes the frames of other commands along and drops them, so two calls in a row for different
    // commands would find nothing for the second.
    std::vector<nettest::Bytes> bodiesOf(int cmd) {
        std::vector<nettest::Bytes> out;
        for (const auto& f : sent())
            if (f.cmd == cmd) out.push_back(f.body);
        return out;
    }
    void shot(const std::string& name) {
        // Twenty frames pass before the picture is taken, which gives running animations time to
        // move on.
        for (int i = 0; i < 20; ++i) loop.advance(kFrame);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    // The catalogue of the shop: the third category is the festival's.
    nettest::Bytes festival(const std::vector<Goods>& goods) {
        return catalogue({{"道具", plain(2)}, {"VIP礼包", {}}, {"节日", goods}});
    }
};

TEST_F(FestivalShopTest, ShowsTheThirdCategoryNineToAPageWithLimitsLevelsAndStock) {
    auto v = open();
    ASSERT_TRUE(v) << "the festival shop opened from the town";
    // Opening sends a single 4549 request, with the word shop as its body.
    EXPECT_EQ(bodiesOf(4549), std::vector<nettest::Bytes>{nettest::Body().str("shop").bytes()});
    EXPECT_FALSE(v->tabList()->container->visible()) << "the tabs wait for the catalogue";
    std::vector<Goods> goods = plain(10);
    goods[0] = {1, 100, 80, -3, 2001};             // no limit
    goods[1] = {2, 30, 100, -2, 2002, 0, 3, 5};    // three of five bought
    goods[2] = {3, 40, 100, -3, 2003, 0, 5, 5};    // sold out
    goods[3] = {4, 50, 100, -2, 2001, 60, -1, 5};  // level 60 needed; the player is 20
    push(4503, festival(goods));
    EXPECT_TRUE(v->tabList()->container->visible());
    EXPECT_EQ(v->textOf("goldTf"), "500");
    EXPECT_EQ(v->textOf("moneyTf"), "56000");
    // Ten goods at nine to a page.
    EXPECT_EQ(v->flipPage()->totalPage(), 2);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(v->cell(i).visible()) << i;
    auto& free = v->cell(0);
    EXPECT_EQ(free.textOf("titleTf"), "灯笼");
    // The cell shows the full price of 100; the 80 % discount enters when buying.
    EXPECT_EQ(free.textOf("priceTf"), "100");
    EXPECT_FALSE(free.shows("limMc"));
    EXPECT_TRUE(free.buyButton()->enabled());
    auto& limited = v->cell(1);
    EXPECT_EQ(limited.textOf("limCountTxt"), "3/5");
    EXPECT_TRUE(limited.shows("limMc"));
    auto& soldOut = v->cell(2);
    EXPECT_TRUE(soldOut.shows("SoldOut"));
    EXPECT_TRUE(soldOut.moneyGrey());
    EXPECT_FALSE(soldOut.buyButton()->enabled());
    auto& locked = v->cell(3);
    // A level that is too low hides the button, whereas a sold-out goods keeps it but disabled.
    EXPECT_FALSE(locked.buttonClip()->visible());
    EXPECT_TRUE(locked.shows("levText"));
    // Looks for the needed level alone, so the wording around it may change.
    EXPECT_NE(locked.textOf("levText").find("60"), std::string::npos) << locked.textOf("levText");
    EXPECT_EQ(locked.textOf("limCountTxt"), "5/5");
    shot("festivalshop.png");

    tapOn(*v->flipPage()->nextBtn()->skin);
    EXPECT_EQ(v->flipPage()->currPage(), 2);
    EXPECT_TRUE(v->cell(0).visible());
    // The tenth goods sits in the first cell; the other eight would still show page one if they
    // were not hidden.
    for (int i = 1; i < 9; ++i) EXPECT_FALSE(v->cell(i).visible()) << "the second page shows one cell, not " << i;

    // A goods of another kind of need takes its place but is not sold in the
    // cell that showed another goods before.
    tapOn(*v->flipPage()->prevBtn()->skin);
    // The last value is needType 1. The cell held the lantern before, so its data, title and
    // button all have to be cleared.
    push(4503, festival({{1, 100, 80, -3, 2001, 0, -1, 0, 1}}));
    EXPECT_TRUE(v->cell(0).visible());
    EXPECT_FALSE(v->cell(0).data());
    EXPECT_FALSE(v->cell(0).buttonClip()->visible());
    EXPECT_EQ(v->cell(0).textOf("titleTf"), "");

    // A category with no goods: one page, all cells hidden.
    push(4503, festival({}));
    EXPECT_EQ(v->flipPage()->totalPage(), 1);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(v->cell(i).visible()) << i;
}

TEST_F(FestivalShopTest, BuysThroughTheQuantityBoxAndBox800AndTakesUpdates) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4503, festival({{1, 100, 80, -3, 2001}, {2, 30, 100, -2, 2002, 0, 3, 5}, {3, 900, 100, -3, 2003}}));
    sent();
    // Buying takes three steps: the cell asks for the quantity box, its okCall asks for box 800,
    // and the okCall of that one sends the 4505 request.
    tapOn(*v->cell(0).buyButton()->skin);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, utils::ModuleDefined::MessageBoxShopOpen);
    const auto params = boxes[0].body->value<std::vector<std::any>>("params");
    ASSERT_GE(params.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(params[1]), 80) << "price 100 at 80 %";
    // The box is just recorded, so the test answers in the player's place.
    auto ok = boxes[0].body->value<GameLogic::mathext::ShopOkCall>("okCall");
    ASSERT_TRUE(ok);
    // Two lanterns at the charged price of 80 make the 160 in the text; the last value is the
    // quantity that goes into the request.
    ok({std::string("2 个灯笼"), std::string("160 元宝"), 5, 2});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].body->value<int>("id"), 800);
    auto confirm = boxes[1].body->value<GameLogic::mathext::OkCall>("okCall");
    ASSERT_TRUE(confirm);
    confirm(800);
    // The request carries the category's label, the goods' number within it and the quantity.
    EXPECT_EQ(bodiesOf(4505), std::vector<nettest::Bytes>{nettest::Body().str("节日").i32(1).i32(2).bytes()});

    // 900 gold is more than the player's 500: nothing opens.
    tapOn(*v->cell(2).buyButton()->skin);
    EXPECT_EQ(boxes.size(), 2u);

    // The server's new state of a goods redraws its cell; another label changes nothing.
    nettest::Body update;
    // Goods 2 again, now 5 of 5 instead of 3 of 5, which turns its cell to sold out.
    writeGoods(update, {2, 30, 100, -2, 2002, 0, 5, 5});
    update.str("节日");
    push(4550, update.bytes());
    EXPECT_TRUE(v->cell(1).shows("SoldOut"));
    nettest::Body other;
    // Has the same number as the first cell's goods, so the label alone keeps it from being
    // applied there.
    writeGoods(other, {1, 100, 80, -3, 2001, 0, 5, 5});
    other.str("别处");
    push(4550, other.bytes());
    EXPECT_FALSE(v->cell(0).shows("SoldOut"));
}

TEST_F(FestivalShopTest, ARealMoneyGoodsOrdersTheStoreProductOfItsPackageAndOneWithoutIsRefused) {
    testing_support::LogCapture log;
    std::vector<int> shown;
    // The address of this local is the observer's key and the callback writes into it, so the
    // observer is removed before the test ends.
    facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &shown,
                             [&](platform::Notification& n) {
                                 const auto* r = n.bodyAs<com::RecordPtr>();
                                 if (r && *r) shown.push_back((*r)->value<int>("id"));
                             });
    auto v = open();
    ASSERT_TRUE(v);
    // Item 3 names recharge package 3; item 2001 names none.
    push(4503, festival({{1, 5, 100, 0, 3}, {2, 6, 100, 0, 2001}}));
    // The chain goes from item 3 to recharge package 3 and from there to the product id in
    // recharge.xml, which is what the store is asked for.
    tapOn(*v->cell(0).buyButton()->skin);
    EXPECT_TRUE(boxes.empty()) << "no quantity box for real money";
    ASSERT_EQ(purchases->orders.size(), 1u);
    EXPECT_EQ(purchases->orders[0].productId, "com.example.pack3");
    // The store's approval has to come out as an event with both the order number and the product,
    // as whoever credits the purchase needs the two together.
    purchases->grant(0, "F-0001");
    ASSERT_EQ(payEvents.size(), 1u);
    EXPECT_EQ(payEvents[0]->value<std::string>("orderNumber"), "F-0001");
    EXPECT_EQ(payEvents[0]->value<std::string>("productId"), "com.example.pack3");

    // Item 2001 leads to no package, so the purchase stops before the store: a notice for the
    // player, a warning in the log and no loading bar left behind.
    tapOn(*v->cell(1).buyButton()->skin);
    EXPECT_EQ(purchases->orders.size(), 1u) << "no order for an empty product";
    EXPECT_EQ(shown, std::vector<int>{GameLogic::GoodsCell::NOT_FOR_SALE}) << "the player is told";
    EXPECT_TRUE(log.has("has no store product", platform::LogLevel::Warning));
    EXPECT_FALSE(utils::LoadingBar::visible());
    facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &shown);
}

TEST_F(FestivalShopTest, TheSecondTabShowsTheNextCategoryAndBuysUnderItsLabel) {
    auto v = open();
    ASSERT_TRUE(v);
    // Four categories, so both tabs have one: the third with three plain goods and the fourth with
    // two, the second of them sold out.
    push(4503, catalogue({{"道具", plain(2)},
                          {"VIP礼包", {}},
                          {"节日", plain(3)},
                          {"礼盒", {{1, 60, 100, -2, 2002}, {2, 70, 100, -2, 2003, 0, 2, 2}}}}));
    ASSERT_GE(v->tabList()->tabArray.size(), 2u) << "the art's second tab";
    EXPECT_TRUE(v->tabList()->tabArray[1]->visible());
    tapOn(*v->tabList()->tabArray[1]);
    EXPECT_EQ(v->currentTab(), 1);
    EXPECT_EQ(v->flipPage()->totalPage(), 1);
    EXPECT_EQ(v->cell(0).textOf("titleTf"), "月饼");
    EXPECT_EQ(v->cell(0).textOf("priceTf"), "60");
    EXPECT_TRUE(v->cell(1).shows("SoldOut"));
    EXPECT_FALSE(v->cell(2).visible());
    shot("festivalshop_tab2.png");
    // An update of the first tab's category with the same number leaves this tab's cell alone.
    nettest::Body update;
    // Number 1 exists in both categories; the label decides which one is changed.
    writeGoods(update, {1, 99, 100, -2, 2001});
    update.str("节日");
    push(4550, update.bytes());
    EXPECT_EQ(v->cell(0).textOf("titleTf"), "月饼");
    sent();
    tapOn(*v->cell(0).buyButton()->skin);
    ASSERT_EQ(boxes.size(), 1u);
    auto ok = boxes[0].body->value<GameLogic::mathext::ShopOkCall>("okCall");
    ASSERT_TRUE(ok);
    ok({std::string("1 个月饼"), std::string("60 铜币"), 5, 1});
    ASSERT_EQ(boxes.size(), 2u);
    boxes[1].body->value<GameLogic::mathext::OkCall>("okCall")(800);
    // The label is that of the tab on show, not the first tab's.
    EXPECT_EQ(bodiesOf(4505), std::vector<nettest::Bytes>{nettest::Body().str("礼盒").i32(1).i32(1).bytes()});
    // Back on the first tab its own goods, with the update.
    tapOn(*v->tabList()->tabArray[0]);
    // The update was kept in the stored goods although their tab was hidden: the price is 99 and
    // no longer 20.
    EXPECT_EQ(v->cell(0).textOf("priceTf"), "99");
    EXPECT_TRUE(v->cell(2).visible());

    // A catalogue without a fourth category offers no second tab.
    push(4503, festival(plain(3)));
    // The tab shown for the earlier catalogue has to be hidden again when a new one has no fourth
    // category.
    EXPECT_FALSE(v->tabList()->tabArray[1]->visible());
}

// Twenty openings, each with its catalogue, a turn to the second page and
// the second tab, closed by Escape or by the close button in turn, give back
// what they made.
TEST_F(FestivalShopTest, TwentyOpeningsGiveBackWhatTheyMade) {
    platform::StageRenderer renderer(*stage);
    // Drawing between the steps makes the renderer build what it needs for each page, so that its
    // leftovers would show up in the counts too.
    const auto draw = [&] {
        for (int i = 0; i < 12; ++i) {
            loop.advance(kFrame);
            renderer.render();
        }
    };
    // One round of the count. The assertions inside the lambda end just this round, not the whole
    // test.
    const auto openAndClose = [&](bool byEscape) {
        auto v = open();
        ASSERT_TRUE(v);
        // Twelve goods give the festival tab a second page, so the tap on the next button really
        // turns one.
        push(4503, catalogue({{"道具", plain(2)}, {"VIP礼包", {}}, {"节日", plain(12)}, {"礼盒", plain(4)}}));
        tapOn(*v->flipPage()->nextBtn()->skin);
        draw();
        tapOn(*v->tabList()->tabArray[1]);
        draw();
        if (byEscape) {
            EXPECT_TRUE(basic::backToPreviousView(*stage));
        } else {
            auto close = v->ui() ? v->ui()->getChildByName("CloseBtn") : nullptr;
            ASSERT_TRUE(close);
            tapOn(*close);
        }
        // Lets work delayed by the closing run out before anything is counted, or it would look
        // like something left over.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(Module::IsOpenModule("FestivalShopModule"));
        draw();
    };
    // The helper repeats the round and compares the counts, which leave out what is meant to be
    // kept.
    testing_support::expectTwentyOpeningsGiveBack(openAndClose,
                                                  [&] { return testing_support::countsWithoutKept(renderer); });
}

TEST_F(FestivalShopTest, FewerThanThreeCategoriesShowNothingAndClosingTakesTheShopAlong) {
    testing_support::LogCapture log;
    auto v = open();
    ASSERT_TRUE(v);
    push(4503, catalogue({{"道具", plain(2)}}));
    // A catalogue too short for the festival's place leaves the shop open with every cell hidden,
    // and the log tells why.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(v->cell(i).visible()) << i;
    EXPECT_TRUE(log.has("fewer than three categories", platform::LogLevel::Warning));
    // Counted before the closing, as the last check compares the layer with and without the shop's
    // panel.
    auto layerChildren = GameLogic::LayerManager::uiLayer()->numChildren();
    Module::CloseModule("FestivalShopModule");
    loop.advance(0);
    // Closing has to take off the proxy and the command as well as the panel, so that the next
    // opening registers them afresh.
    EXPECT_FALSE(Module::HasProxy(festivalShop::FestivalShopProxy::NAME));
    EXPECT_FALSE(Module::HasCommand("FestivalShopCommand"));
    EXPECT_LT(GameLogic::LayerManager::uiLayer()->numChildren(), layerChildren) << "the shop's panel goes";
}

}  // namespace
