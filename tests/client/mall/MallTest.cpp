// The shop opened from the town against a loopback game server: the first
// tab of an opening, the catalogue with its empty first category, pages and
// charged prices, the buy order through the quantity box and box 800 (4505),
// the one-unit gold check with box 3000, goods updates of the VIP packs, the
// redeem code and the VIP side panel. Screenshots: <build>/screenshots/mall_*.png.
#include <gtest/gtest.h>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/protocols/shop/ShopRequests.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/event/CommonEvent.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/mall/MallCommand.h"
#include "client/mall/MallMediator.h"
#include "client/mall/MallProxy.h"
#include "client/mall/MallView.h"
#include "client/mall/view/MallGoodsItem.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "platform/codec/Json.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ports/FakePurchase.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using mall::MallGoodsItem;
using mall::MallView;
using testing_tables::row;
using utils::Module;

// Writes the shop's server messages field by field, pushes them to a client with the town open,
// and compares the tiles, message boxes, pay events and sent frames that follow. The free
// functions build the message bodies from plain values such as this struct, whose last four fields
// have defaults so that ordinary goods stay short. The MallPieces tests check rules and request
// bodies without a town. The MallTest cases open the shop, which asks for its catalogue, and then
// push the answer; a further catalogue needs a further openMediator call first, since one not
// asked for is not shown.
struct Goods {
    int sortid;
    int price;
    int discount;
    int moneyType;
    int itemId;
    int needType = 0;
    int needLevel = 0;
    int canbuy = -1;
    int num = 0;
};

// The order of the writes is the message layout, shared by the catalogue and the single update, so
// a field added here changes both. The constant 0 between discount and money type fills a field
// the tests do not vary.
void writeGoods(nettest::Body& b, const Goods& g) {
    b.i32(g.sortid).i32(g.price).i32(g.discount).i32(0).i32(g.moneyType);
    platform::ByteArray item;
    // The byte order is set before writeItem runs, because it applies to numbers as they are
    // written.
    item.setEndian(platform::Endian::Little);
    recordbuilder::writeItem(
        item, platform::Json::parse(R"({"kind": "material", "id": )" + std::to_string(g.itemId) + R"(, "stack": 5})"));
    b.b.writeBytes(item);
    b.i32(g.needType).i32(g.needLevel).i32(g.canbuy).i32(g.num);
}

// Each list is preceded by its count, and an empty category still writes its label and a 0. With
// seven props and an empty pack category the body reads 2, the first label, 7, seven goods, the
// second label, 0, then the closing flag and two zeros. The order of the categories matters: the
// first fills tab 1 and the second tab 2.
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

// Here the label follows the goods, the reverse of the catalogue, where it comes ahead of them.
nettest::Bytes goodsUpdate(const Goods& g, const std::string& label) {
    nettest::Body b;
    writeGoods(b, g);
    b.str(label);
    return b.bytes();
}

// Varies just the two numbers the side panel's bar and texts are made from; the rest is fixed.
nettest::Bytes vipState(int exp, int maxExp) {
    nettest::Body b;
    b.i32(3).i32(0).i32(exp).i32(maxExp).i32(0);
    // The string spells the order of the next 22 fields, i for a zero number and b for a false
    // flag. The order has to be kept, since one field of the wrong kind would shift all that
    // follow.
    for (char kind : std::string_view("iiibbibbibbbbbbiiiiiii")) kind == 'i' ? b.i32(0) : b.flag(false);
    b.i32(0).i32(0).i32(0).flag(false);
    return b.bytes();
}

// Goods without a discount whose values tell their position: index 6 has sort id 7, price 106 and
// item 2001. The item ids cycle through the three that SetUp puts in the item table, so each has a
// name to show.
std::vector<Goods> props(int n) {
    std::vector<Goods> out;
    for (int i = 0; i < n; ++i) out.push_back({i + 1, 100 + i, 100, -2, 2001 + i % 3});
    return out;
}

// One recorded box notification; body is null when the notification carried no record.
struct Box {
    std::string kind;  // the notification's name
    com::RecordPtr body;
};

// The packages are tuples of id, rebate and first-purchase flag. They may come in any order and
// leave packages out; the tests list 3, 4 and 1 of seven.
nettest::Bytes rechargeState(int monthDays, const std::vector<std::tuple<int, int, bool>>& packages) {
    nettest::Body b;
    b.i32(0).i32(monthDays).i32(static_cast<int>(packages.size()));
    for (const auto& [id, rebate, first] : packages) b.i32(id).i32(rebate).flag(first);
    return b.bytes();
}

class MallTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::shared_ptr<ports_test::FakePurchase> purchases = std::make_shared<ports_test::FakePurchase>();
    // The records of the extension events in the order they were sent, which is how the tests tell
    // which order was paid first.
    std::vector<com::RecordPtr> payEvents;
    platform::ListenerId payId = 0;
    std::vector<Box> boxes;
    // Only its address is used: it identifies this fixture's observers when they are removed.
    int boxKey = 0;

    // The base fixture comes first, as it brings the loop, the facade and the town. The tables,
    // the shop's command and the observers follow, and the town opens last, so it finds them all
    // in place.
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        tables.set("item.xml",
                   row("i", {{"编号", "2001"}, {"道具类型", "2"}, {"道具名", "回气丹"}, {"品质", "2"}}) +
                       row("i", {{"编号", "2002"}, {"道具类型", "2"}, {"道具名", "松风卷"}, {"品质", "3"}}) +
                       row("i", {{"编号", "2003"}, {"道具类型", "2"}, {"道具名", "青岚石"}, {"品质", "1"}}));
        // Has to follow the item table set just above, which holds the names the tiles are checked
        // for.
        utils::ConfigResManager::instance().preLoadItemXml(nullptr);
        std::string packages;
        // Seven packages, one more than a page holds. Package 1 is the month card at 4.99; for the
        // others price and name follow from the id, so package 2 costs 10, is called 200金币 and has
        // the store product ending in pack2.
        for (int id = 1; id <= 7; ++id)
            packages += row("充值", {{"编号", std::to_string(id)},
                                     {"美元", id == 1 ? "4.99" : std::to_string(id * 5)},
                                     {"道具名", id == 1 ? "月卡" : std::to_string(id * 100) + "金币"},
                                     {"ProductID_anzhuo", "com.phone.velmora.pack" + std::to_string(id)},
                                     {"描述", "说明" + std::to_string(id)}});
        tables.set("recharge.xml", packages);
        purchases->provide();
        payId = client::ExtensionManager::instance().addEventListener(
            client::ExtensionManager::EXTENSION_NOTIFI, [this](platform::Event& e) {
                if (auto* hub = dynamic_cast<GameLogic::CommonEvent*>(&e)) payEvents.push_back(hub->param());
            });
        // The factory keeps a reference to the loop's services, so TearDown replaces it with an
        // empty one before the base fixture is taken down.
        runtime::ModuleCommandTable::setFactory("MallCommand", [&run = loop.services()] {
            return std::unique_ptr<platform::Command>(std::make_unique<mall::MallCommand>(run));
        });
        // The three kinds of box go into one list, so their order across kinds is kept and a test
        // can tell them apart by name.
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxShopOpen,
                          utils::ModuleDefined::MessageBoxWarnOpen})
            facade->registerObserver(std::string(name), &boxKey, [this](platform::Notification& n) {
                // The pointer form of any_cast gives null for a body of another type, where the
                // reference form would throw.
                const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                boxes.push_back({n.name(), r ? *r : nullptr});
            });
        // The cases count on these values: VIP 3 decides which packs are locked, and 500 gold
        // which prices are too dear. The push is handled before the town opens.
        pushNow(4352, towntest::player("秋原", 3, 500, 56000, 40, 120, 20, "10", "100"));
        loop.advance(0);
        openTown();
    }
    // The shop is closed while its command, the loop and the facade are still there; the base
    // TearDown therefore comes last.
    void TearDown() override {
        client::ExtensionManager::instance().removeEventListener(payId);
        purchases->withdraw();
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxShopOpen,
                          utils::ModuleDefined::MessageBoxWarnOpen})
            facade->removeObserver(std::string(name), &boxKey);
        if (Module::GetMediator("MallModule")) Module::CloseModule("MallModule");
        runtime::ModuleCommandTable::setFactory("MallCommand", {});
        com::LoadCache::releaseCache("MallModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<mall::MallMediator> mediator() {
        return std::dynamic_pointer_cast<mall::MallMediator>(Module::GetMediator("MallModule"));
    }
    // Forgets the frames sent so far, so that a following sent() gives just those of this opening.
    // The loop then gets a few turns, the delay after which a module's interface is loaded, and
    // one more turn. The result is null if the shop did not open.
    std::shared_ptr<MallView> open(com::RecordPtr body = nullptr) {
        frames(server);
        received.clear();
        Module::OpenModule("MallModule", std::move(body));
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = mediator();
        return m ? m->mallView() : nullptr;
    }
    // The extra turns let work that the message puts off to a later turn finish before the test
    // looks.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // What the client sent since the last call.
    std::vector<nettest::OutFrame> sent() {
        // One turn of the loop first, so that what the client has just written reaches the server
        // before it is read.
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // Gives an empty string both for a cleared title and for a tile without its clip or field.
    static std::string tileTitle(MallGoodsItem& t) {
        auto tf = t.ui() ? t.ui()->getChild<platform::TextField>("titleTf") : nullptr;
        return tf ? tf->text() : "";
    }
    static std::string tileText(MallGoodsItem& t, const char* name) {
        auto tf = t.ui() ? t.ui()->getChild<platform::TextField>(name) : nullptr;
        return tf ? tf->text() : "<none>";
    }
    // Looks at the child's own flag, not its parents'; a missing child counts as hidden.
    static bool childShown(MallGoodsItem& t, const char* name) {
        auto c = t.ui() ? t.ui()->getChildByName(name) : nullptr;
        return c && c->visible();
    }
    // Lets twenty frames pass so that movements can play on before the picture is drawn. The
    // picture is written out and not compared with anything.
    void shot(const std::string& name) {
        for (int i = 0; i < 20; ++i) loop.advance(kFrame);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_SCREENSHOT_DIR) / (name + ".png"));
    }
};

TEST(MallPieces, PagesAndChargedPrices) {
    // Six goods to a page, rounded up, and at least one page even for none: 13 goods give 6 + 6 +
    // 1, three pages.
    for (auto [n, pages] : std::vector<std::pair<std::size_t, int>>{{0, 1}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}})
        EXPECT_EQ(MallView::pageCount(n), pages) << n << " goods";
    struct Case {
        double price, discount;
        std::int64_t charged;
    };
    // The discount is the percentage that is paid, and the fraction is dropped, not rounded: 99 x
    // 85 / 100 = 84.15 gives 84, and 7 x 50 / 100 = 3.5 gives 3. A price of 1 at 1 % is thus
    // charged as 0.
    for (const Case& c :
         std::vector<Case>{{100, 100, 100}, {99, 85, 84}, {7, 50, 3}, {1, 1, 0}, {0, 80, 0}, {2000000, 90, 1800000}}) {
        GameLogic::GoodsVO g;
        g.price = c.price;
        g.discount = c.discount;
        EXPECT_EQ(MallGoodsItem::chargedPrice(g), c.charged) << c.price << " x " << c.discount;
    }
}

TEST(MallPieces, RequestBodies) {
    GameLogic::RequestMallInfoProtocol info;
    info.setData(GameLogic::MallInfoQuery{"suitshop"});
    // The expected bytes are written by hand, so the order and kind of the fields are checked
    // along with their values.
    nettest::Body want;
    want.str("suitshop");
    EXPECT_EQ(info.clientData->bytes(), want.bytes());
    // A quantity of 0 goes as 1.
    for (auto [num, written] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {1, 1}, {7, 7}}) {
        GameLogic::RequestBuyGoodsProtocol buy;
        buy.setData(GameLogic::BuyGoodsOrder{"道具", 4, num});
        nettest::Body b;
        b.str("道具").i32(4).i32(written);
        EXPECT_EQ(buy.clientData->bytes(), b.bytes()) << num;
    }
}

TEST(MallPieces, TheCreatingBodysPageWinsOnReopen) {
    const auto page = [](int p) { return com::makeRecord({{"page", p}}); };
    // The first argument wins if its page is valid, then the second; with neither the shop starts
    // on page 0.
    EXPECT_EQ(mall::MallMediator::firstPage(nullptr, nullptr), 0);
    EXPECT_EQ(mall::MallMediator::firstPage(page(2), nullptr), 2);
    EXPECT_EQ(mall::MallMediator::firstPage(nullptr, page(3)), 3);
    EXPECT_EQ(mall::MallMediator::firstPage(page(1), page(3)), 1);
    EXPECT_EQ(mall::MallMediator::firstPage(page(9), page(3)), 3) << "a page out of range is no page";
}

TEST_F(MallTest, OpensAsksForTheCatalogueAndTheVipStateAndTheRechargeListOnTabZero) {
    auto v = open();
    ASSERT_TRUE(v);
    std::vector<int> ids;
    for (const auto& f : sent()) ids.push_back(f.cmd);
    // Checks that each request is among the frames; their order and further frames do not matter
    // here.
    for (int id : {4549, 5066, 5143}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    EXPECT_EQ(v->currentTab(), 0);
    ASSERT_TRUE(v->tabList() && v->tabList()->container);
    EXPECT_FALSE(v->tabList()->container->visible()) << "the tabs wait for the catalogue";
    EXPECT_FALSE(v->vipPanel()->visible()) << "the side panel waits for the VIP state";
}

TEST_F(MallTest, PropsPagesFillFromTheFirstServerCategory) {
    auto v = open(com::makeRecord({{"page", 1}}));
    ASSERT_TRUE(v);
    // Seven goods are the smallest number that needs a second page, with a single tile on it.
    push(4503, catalogue({{"道具", props(7)}, {"VIP礼包", {}}}));
    EXPECT_TRUE(v->tabList()->container->visible());
    EXPECT_EQ(v->currentTab(), 1);
    ASSERT_TRUE(v->currentCategory());
    EXPECT_EQ(v->currentCategory()->labelName, "道具");
    EXPECT_EQ(v->flipPage()->totalPage(), 2);
    EXPECT_EQ(tileTitle(v->propTile(0)), "回气丹");
    EXPECT_EQ(tileText(v->propTile(0), "priceTf"), "100");
    EXPECT_TRUE(v->propTile(5).visible());
    // Page 2: entry 6 in slot 0, the other slots hidden.
    v->flipPage()->setCurrPage(2);
    EXPECT_TRUE(v->propTile(0).visible());
    // Slot s of page p shows the goods at index (p - 1) x 6 + s. Page 2, slot 0 is index 6, and
    // props numbers from 1, hence 7.
    EXPECT_EQ(v->propTile(0).data()->sortid(), 7);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(v->propTile(i).visible()) << i;
    // The web-payment tab shows from level 10.
    EXPECT_TRUE(v->tabList()->tabArray[4]->visible());
    shot("mall_props");
}

TEST_F(MallTest, ANewShorterListClearsTheTilesPastItAndGoodsTheTilesDoNotShow) {
    auto v = open(com::makeRecord({{"page", 1}}));
    push(4503, catalogue({{"道具", props(6)}, {"VIP礼包", {}}}));
    ASSERT_TRUE(v->propTile(4).data());
    auto shorter = props(3);
    shorter[1].needType = 2;
    // Asks for the catalogue again; without it the second list would count as not asked for and
    // leave the tiles as they were.
    mediator()->openMediator();
    push(4503, catalogue({{"道具", shorter}, {"VIP礼包", {}}}));
    EXPECT_FALSE(v->propTile(4).visible());
    // Hiding is not enough: the old goods must be gone too, or the slot would still hold something
    // that is no longer on offer.
    EXPECT_FALSE(v->propTile(4).data());
    EXPECT_TRUE(v->propTile(1).visible()) << "a goods the tiles do not show keeps its slot";
    // The slot stays in place but is empty, so the goods after it do not move up.
    EXPECT_FALSE(v->propTile(1).data());
    EXPECT_EQ(tileTitle(v->propTile(1)), "");
}

TEST_F(MallTest, OneServerCategorySwapsTheVipAndRedeemTabsOnEachArrival) {
    auto v = open(com::makeRecord({{"page", 2}}));
    auto& tabs = v->tabList()->tabArray;
    // The places are noted before the first catalogue arrives, as its arrival is what swaps them.
    const double x2 = tabs[2]->x(), x3 = tabs[3]->x();
    push(4503, catalogue({{"道具", props(2)}}));
    EXPECT_EQ(tabs[2]->x(), x3);
    EXPECT_EQ(tabs[3]->x(), x2);
    // Tabs 2 and 3 trade places on the screen while their indexes stay, so the selected tab is
    // still 2.
    EXPECT_EQ(v->currentTab(), 2);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(v->vipTile(i).visible()) << "no second category: an empty page";
    mediator()->openMediator();
    push(4503, catalogue({{"道具", props(2)}}));
    EXPECT_EQ(tabs[2]->x(), x2) << "swapped back";
}

TEST_F(MallTest, ACatalogueNobodyInTheShopAskedForIsNotShown) {
    auto v = open(com::makeRecord({{"page", 1}}));
    push(4503, catalogue({{"道具", props(2)}, {"VIP礼包", {}}}));
    // Sets the starting point: two goods here, so that five in the next catalogue would show if it
    // were taken.
    ASSERT_EQ(v->currentCategory()->goods.size(), 2u);
    // The tower shop's catalogue arrives while the shop is open.
    push(4503, catalogue({{"套装", props(5)}, {"VIP礼包", {}}}));
    EXPECT_EQ(v->currentCategory()->labelName, "道具");
    EXPECT_EQ(v->currentCategory()->goods.size(), 2u);
}

TEST_F(MallTest, BuyingAskesTheQuantityThenBox800ThenSends4505WithTheTabsLabel) {
    auto v = open(com::makeRecord({{"page", 1}}));
    // The first goods costs 200 at 90 %, so 180 a unit, and has sort id 3; the later checks follow
    // from these numbers.
    push(4503, catalogue({{"道具", {{3, 200, 90, -3, 2002, 0, 0, -1, 0}, {4, 50, 100, -2, 2001}}}, {"VIP礼包", {}}}));
    sent();
    boxes.clear();
    ASSERT_TRUE(v->propTile(0).buyButton());
    tapOn(*v->propTile(0).buttonClip());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, utils::ModuleDefined::MessageBoxShopOpen);
    EXPECT_EQ(boxes[0].body->value<int>("id"), 1);
    const auto* params = boxes[0].body->get<GameLogic::mathext::BoxParams>("params");
    ASSERT_TRUE(params && params->size() == 3);
    // The item's name comes from the item table by its id 2002, not from the catalogue message.
    EXPECT_EQ(std::any_cast<std::string>((*params)[0]), "松风卷");
    EXPECT_EQ(std::any_cast<int>((*params)[1]), 180) << "the charged unit price";
    // The box confirms three units; box 800 repeats its four parameters.
    (*boxes[0].body->get<GameLogic::mathext::ShopOkCall>("okCall"))(
        {std::string("3个松风卷"), std::string("540元宝"), 5, 3});
    // The confirmed values carry the texts for three units, 3 x 180 = 540, and end with the
    // quantity 3, which is the one that has to reach the order.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].body->value<int>("id"), 800);
    EXPECT_TRUE(sent().empty()) << "nothing is sent before box 800's OK";
    (*boxes[1].body->get<GameLogic::mathext::OkCall>("okCall"))(800);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4505);
    nettest::Body want;
    // The two threes differ in meaning: the first is the sort id of the goods, the second the
    // confirmed quantity.
    want.str("道具").i32(3).i32(3);
    EXPECT_EQ(out[0].body, want.bytes());
}

TEST_F(MallTest, GoldBelowOneUnitOpensBox3000WhoseOkSelectsTheRechargeTab) {
    auto v = open(com::makeRecord({{"page", 1}}));
    // 500 gold: 600 x 90 % = 540 is too dear; coins are not checked.
    push(4503, catalogue({{"道具", {{1, 600, 90, -3, 2001}, {2, 900000, 100, -2, 2002}}}, {"VIP礼包", {}}}));
    sent();
    boxes.clear();
    // Calls the view's handler directly, past the button, since the gold check is what matters
    // here.
    v->onGoodsBuy(v->propTile(0).data());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].body->value<int>("id"), 3000);
    (*boxes[0].body->get<GameLogic::mathext::OkCall>("okCall"))(3000);
    EXPECT_EQ(v->currentTab(), 0);
    std::vector<int> ids;
    for (const auto& f : sent()) ids.push_back(f.cmd);
    // The list is compared as a whole, so a buy order slipping out along with the tab change would
    // fail.
    EXPECT_EQ(ids, std::vector<int>{5143}) << "only the recharge list is asked for";
    boxes.clear();
    // Box 3000's OK moved the shop to tab 0, so the props tab is selected again before the second
    // goods is tried.
    v->tabList()->setCurrIndex(1);
    v->onGoodsBuy(v->propTile(1).data());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, utils::ModuleDefined::MessageBoxShopOpen) << "coins go to the server unchecked";
}

TEST_F(MallTest, VipPackTilesLockedBuyableAndSoldOutAndTheirUpdate) {
    // The player has VIP 3.
    auto v = open(com::makeRecord({{"page", 2}}));
    // The last four numbers of a pack are the need type, the VIP level needed, and two counts.
    // Pack 1 needs level 5 and is locked for VIP 3; packs 2 and 3 need 2 and 1. Pack 3 has both
    // counts at 1, which makes it sold out.
    push(4503, catalogue({{"道具", props(1)},
                          {"VIP礼包",
                           {{1, 300, 100, -3, 2001, 0, 5, 0, 2},
                            {2, 100, 100, -3, 2002, 0, 2, 1, 3},
                            {3, 100, 100, -3, 2003, 0, 1, 1, 1}}}}));
    auto& locked = v->vipTile(0);
    EXPECT_FALSE(locked.buttonClip()->visible());
    EXPECT_TRUE(childShown(locked, "vipText"));
    EXPECT_EQ(tileText(locked, "vipText"), "VIP5可购买");
    // A locked pack with counts 0 and 2 shows 2/2, while the open pack below with 1 and 3 shows
    // 1/3.
    EXPECT_EQ(tileText(locked, "limCountTxt"), "2/2");
    auto& buyable = v->vipTile(1);
    EXPECT_TRUE(buyable.buttonClip()->visible());
    EXPECT_TRUE(buyable.buyButton()->enabled());
    EXPECT_EQ(tileText(buyable, "limCountTxt"), "1/3");
    auto& soldOut = v->vipTile(2);
    EXPECT_TRUE(childShown(soldOut, "SoldOut"));
    // A sold-out pack's button is disabled, unlike a locked pack's, which is hidden.
    EXPECT_FALSE(soldOut.buyButton()->enabled());
    EXPECT_FALSE(childShown(soldOut, "limCountTxt"));
    shot("mall_vip_packs");
    // The server's update after the last allowed purchase of pack 2.
    push(4550, goodsUpdate({2, 100, 100, -3, 2002, 0, 2, 3, 3}, "VIP礼包"));
    // The update brings the counts to 3 and 3. It names its pack by label and sort id, and the
    // tile changes without a new catalogue.
    EXPECT_TRUE(childShown(v->vipTile(1), "SoldOut"));
    // An update of a label no category has changes nothing.
    push(4550, goodsUpdate({1, 100, 100, -3, 2001, 0, 0, 0, 2}, "别的"));
    // The update asks for VIP level 0 under the sort id of pack 1, so the text would change if the
    // label were ignored.
    EXPECT_EQ(tileText(v->vipTile(0), "vipText"), "VIP5可购买");
}

TEST_F(MallTest, TheRedeemCode) {
    auto v = open(com::makeRecord({{"page", 3}}));
    push(4503, catalogue({{"道具", props(1)}, {"VIP礼包", {}}}));
    ASSERT_TRUE(v->redeemPanel() && v->redeemPanel()->visible());
    auto field = v->codeField();
    ASSERT_TRUE(field);
    sent();
    boxes.clear();
    auto btn = v->redeemPanel()->getChildByName("comfirmBtn");
    // The field is still empty at this press, which must end in a warning box and no request.
    tapOn(*btn);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, utils::ModuleDefined::MessageBoxWarnOpen);
    EXPECT_EQ(boxes[0].body->value<int>("id"), 2405);
    EXPECT_TRUE(sent().empty());
    field->typeText("ab C-9_x12345678901");  // letters and digits only, at most 12
    // The space, hyphen and underscore are dropped before the length is counted: ab, C, 9 and x
    // make five characters, so seven of the digits still fit.
    EXPECT_EQ(field->text(), "abC9x1234567");
    tapOn(*btn);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5067);
    nettest::Body want;
    want.str("abC9x1234567");
    EXPECT_EQ(out[0].body, want.bytes());
    // Sending the code also empties the field.
    EXPECT_EQ(field->text(), "");
    shot("mall_redeem");
}

TEST_F(MallTest, TheVipSidePanel) {
    auto v = open(com::makeRecord({{"page", 1}}));
    // All values below follow from 300 of 1200: 900 are left to the next level and the bar stands
    // at a quarter.
    push(4689, vipState(300, 1200));
    ASSERT_TRUE(v->vipPanel()->visible());
    auto panel = v->vipPanel();
    EXPECT_EQ(panel->getChild<platform::TextField>("expTf")->text(), "300/1200");
    auto next = panel->getChild<platform::DisplayObjectContainer>("nextvip");
    ASSERT_TRUE(next && next->visible());
    EXPECT_EQ(next->getChild<platform::TextField>("rechargeNum")->text(), "900");
    EXPECT_DOUBLE_EQ(panel->getChildByName("expbarMc")->scaleX(), 0.25);
    // The next level's digits sit inside the nextvip clip and the current level's directly in the
    // panel, so the block's name decides where to look.
    auto digit = [&](const char* block, const char* clip) {
        auto b = std::string(block) == "nextVipMc" ? next->getChild<platform::DisplayObjectContainer>(block)
                                                   : panel->getChild<platform::DisplayObjectContainer>(block);
        return b->getChild<platform::MovieClip>(clip)->currentFrame();
    };
    EXPECT_EQ(digit("curVipMc", "rankT_1"), 4) << "VIP 3 at frame 3 + 1";
    EXPECT_EQ(digit("nextVipMc", "rankT_1"), 5);
    // No level size: an empty bar.
    push(4689, vipState(0, 0));
    // With a size of 0 the share would be 0 / 0, which is not a number; the scale must be a plain
    // 0 instead.
    EXPECT_DOUBLE_EQ(panel->getChildByName("expbarMc")->scaleX(), 0.0);
}

TEST_F(MallTest, RechargeTilesFromTheTableWithTheirRebatesAndTheMonthCard) {
    auto v = open();
    // Seven packages: two pages; package 3 first with a rebate, 4 a later purchase, 1 the month card running.
    push(5144, rechargeState(3, {{3, 10, true}, {4, 20, false}, {1, 0, false}}));
    // The list is as long as the table, though the message names three packages: the message adds
    // rebates to the packages and does not choose them.
    ASSERT_EQ(v->rechargeList().size(), 7u);
    EXPECT_EQ(v->flipPage()->totalPage(), 2);
    auto& month = v->rechargeTile(0);
    EXPECT_EQ(tileText(month, "zhekouOrFanliTf"), "月卡");
    EXPECT_FALSE(childShown(month, "priceTf")) << "no price while the month card runs";
    EXPECT_FALSE(month.buttonClip()->visible());
    auto& plain = v->rechargeTile(1);
    EXPECT_EQ(tileText(plain, "zhekouOrFanliTf"), "") << "a package 5144 does not list: no rebate";
    EXPECT_EQ(tileText(plain, "priceTf"), "10");
    EXPECT_EQ(tileText(v->rechargeTile(2), "zhekouOrFanliTf"), "首充返利10");
    // The sign's frame goes with the kind of rebate: 2 for a first purchase here, 4 for the later
    // one below.
    EXPECT_EQ(v->rechargeTile(2).ui()->getChild<platform::MovieClip>("sign")->currentFrame(), 2);
    EXPECT_EQ(tileText(v->rechargeTile(3), "zhekouOrFanliTf"), "返利20");
    EXPECT_EQ(v->rechargeTile(3).ui()->getChild<platform::MovieClip>("sign")->currentFrame(), 4);
    // The price text is filled in even while its field is hidden, so this reads 4.99 although the
    // field is not shown.
    EXPECT_EQ(tileText(month, "priceTf"), "4.99");
    shot("mall_recharge");
    // The month card run out: it can be bought again, its price shown.
    push(5144, rechargeState(0, {}));
    // Zero days left turns the tile back without the shop being opened again.
    EXPECT_TRUE(childShown(v->rechargeTile(0), "priceTf"));
    EXPECT_TRUE(v->rechargeTile(0).buttonClip()->visible());
}

TEST_F(MallTest, APackageIsBoughtThroughItsOwnOrderAndThePayEventCarriesTheStoreProduct) {
    auto v = open();
    push(5144, rechargeState(0, {}));
    // Tile i shows package i + 1, so tiles 1 and 2 order packs 2 and 3.
    tapOn(*v->rechargeTile(1).buttonClip());
    tapOn(*v->rechargeTile(2).buttonClip());
    ASSERT_EQ(purchases->orders.size(), 2u) << "two orders in flight";
    EXPECT_EQ(purchases->orders[0].productId, "com.phone.velmora.pack2");
    EXPECT_EQ(purchases->orders[1].productId, "com.phone.velmora.pack3");
    // The second order is granted first: its pay event names its own package.
    purchases->grant(1, "VO7");
    // Granting in reverse order shows that each order remembers its own package; one shared
    // current package would name pack 3 in both events.
    purchases->grant(0, "VO6");
    ASSERT_EQ(payEvents.size(), 2u);
    EXPECT_EQ(payEvents[0]->text("type"), "pay");
    EXPECT_EQ(payEvents[0]->text("orderNumber"), "VO7");
    EXPECT_EQ(payEvents[0]->text("productId"), "com.phone.velmora.pack3");
    EXPECT_EQ(payEvents[0]->text("id"), std::string(client::Const::serverNameIdx) + "|3|VO7");
    EXPECT_EQ(payEvents[1]->text("orderNumber"), "VO6");
    EXPECT_EQ(payEvents[1]->text("productId"), "com.phone.velmora.pack2");
    // The shared order number is that of the last grant, not of the last order placed.
    EXPECT_EQ(std::string(client::Const::orderNum), "VO6");
}

TEST_F(MallTest, AnOrderNumberFromTheGameServerPaysThePackageBeingBoughtOnly) {
    auto v = open();
    nettest::Body order;
    order.str("SO1");
    push(5117, order.bytes());
    // The same message is pushed twice in this test; it pays for nothing until a package has been
    // tapped.
    EXPECT_TRUE(payEvents.empty()) << "no package is being bought";
    push(5144, rechargeState(0, {}));
    // Tile 4 is package 5, the product the pay event has to name.
    tapOn(*v->rechargeTile(4).buttonClip());
    push(5117, order.bytes());
    ASSERT_EQ(payEvents.size(), 1u);
    // This road too carries the store product, not the package id.
    EXPECT_EQ(payEvents[0]->text("productId"), "com.phone.velmora.pack5");
    EXPECT_EQ(payEvents[0]->text("orderNumber"), "SO1");
}

TEST_F(MallTest, TheCloseButtonReopensTheTownOnlyOnTheDefaultSceneKind) {
    // Both kinds run on one fixture, so the second round also shows that the shop can be opened
    // again after it was closed.
    for (int scene : {GameLogic::SceneType::MAIN_SCENE, GameLogic::SceneType::DEFAULT_SCENE}) {
        auto v = open();
        ASSERT_TRUE(v);
        GameLogic::SceneManager::setCurScene(scene);
        // Cleared after the shop has opened, so that the count below covers what closing it opens.
        opens.clear();
        v->onCloseViewHandler();
        loop.advance(0);
        EXPECT_FALSE(mediator()) << scene;
        EXPECT_EQ(std::count(opens.begin(), opens.end(), "MainUIModule"),
                  scene == GameLogic::SceneType::DEFAULT_SCENE ? 1 : 0)
            << scene;
    }
}

}  // namespace
