// The buttons each origin gives each item kind, and what the service does with
// the item's class (the tip class it picks, the base tip's own buttons).
#include "tests/client/tip/TipFixture.h"

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/tip/view/CardTip.h"
#include "client/tip/view/ComposeTips.h"
#include "client/tip/view/EquipTip.h"
#include "client/tip/view/ItemTips.h"
#include "client/tip/view/PetSoulGemTips.h"

namespace {

using tip_test::TipFixture;
using utils::Module;
using Words = std::vector<std::string>;

// Items built from record bytes or looked up by id are opened as tips under a given origin, and
// the tests compare the action words of the tip's buttons, in order, and the tip class picked. The
// builders write a head and then the fields of the kind, fromBytes turns them into an item, and
// open sends the detail notification and hands back the service's current tip. Inside the loops a
// tip is gone before the next one opens, either through release or through the press that closes
// it. Price, origin and position are the inputs that vary.
class TipButtons : public TipFixture {
protected:
    // The head keeps its default kind. The price is the input that matters: in the table below 200
    // brings a sell button, while 0 and -1 do not.
    GameLogic::ItemPtr equipment(int price) {
        return fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.itemId = 2001;
            h.price = price;
            h.priceType = -2;
            fixtures::Equip e;
            fixtures::equipment(b, h, e);
        });
    }
    // The fighter record must come straight after the head and before the two closing numbers,
    // because the item is read back from the bytes in sequence.
    GameLogic::ItemPtr card(int price) {
        return fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.kind = 16;
            h.itemId = 3001;
            h.price = price;
            h.priceType = -2;
            fixtures::head(b, h);
            fixtures::fighter(b, 1001);
            b.writeInt(0);
            b.writeInt(0);
        });
    }
    // The third number is the count of skill cells. With 0 no cell records may follow; a larger
    // count needs that many cells written after it.
    GameLogic::ItemPtr pet(int price) {
        return fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.kind = 17;
            h.itemId = 6001;
            h.price = price;
            h.priceType = -2;
            fixtures::head(b, h);
            b.writeInt(1);  // level
            b.writeInt(0);  // locks
            b.writeInt(0);  // no skill cells
        });
    }
    // The item id alone sets the soul cases apart: in the bag 6101 can be sold and equipped, 90000
    // can just be sold, and 90001 cannot be picked up. The four numbers are level, experience,
    // count of extras and total experience, so the third zero means that no extra properties stand
    // between it and the last.
    GameLogic::ItemPtr soulOf(int itemId) {
        return fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.kind = 20;
            h.itemId = itemId;
            h.price = 50;
            h.priceType = -2;
            h.stack = 1;
            fixtures::head(b, h);
            b.writeInt(0);
            b.writeInt(0);
            b.writeInt(0);
            b.writeInt(0);
        });
    }
    // A missing tip gives a marker word instead of an empty list, since an empty list is the
    // expected answer for tips that open without buttons. The words are copied out before the
    // release, so the result does not depend on the tip.
    Words wordsOf(const GameLogic::ItemPtr& item, int fromType, int fromPos) {
        auto t = open(item, fromType, fromPos);
        if (!t) return {"<no tip>"};
        Words w = t->buttonWords();
        t->release();
        return w;
    }
};

// Origin x item kind -> buttons, in order. Discard buttons are never offered
// (the client has no discard request).
TEST_F(TipButtons, EachOriginGivesEachKindItsButtons) {
    struct Case {
        const char* what;
        // A function rather than an item, so each row builds its own item when its turn comes and
        // no state passes from one row to the next.
        std::function<GameLogic::ItemPtr()> item;
        int fromType, fromPos;
        Words words;
    };
    // The labels tell what the origin numbers stand for: 0 is the bag, 2 a worn piece or team
    // slot, 7 chat, 12 a rotating shop, 15 to 18 the soul screens. Word order is part of the
    // expectation: a fragment lists show before sell, a material sell before show. A position of
    // -1 removes the buttons even for the bag, as the material at 20 shows, while a formula keeps
    // sell at price 0.
    const std::vector<Case> cases = {
        {"equipment from the bag, for sale", [&] { return equipment(200); }, 0, 3, {"equip", "sell", "show"}},
        {"equipment from the bag, price 0", [&] { return equipment(0); }, 0, 3, {"equip", "show"}},
        {"equipment from the bag, price -1 (discard)", [&] { return equipment(-1); }, 0, 3, {"equip", "show"}},
        {"equipment worn", [&] { return equipment(200); }, 2, 1, {"unequip", "show"}},
        {"equipment from the tower exchange", [&] { return equipment(200); }, 13, 0, {}},
        {"card from the bag", [&] { return card(300); }, 0, 3, {"equip", "decomp", "sell", "show", "setHead"}},
        {"card of a team slot", [&] { return card(300); }, 2, 0, {}},
        {"card of a gift pack", [&] { return card(300); }, 14, 0, {}},
        {"pet from the bag, price 0", [&] { return pet(0); }, 0, 3, {"equip", "show"}},
        {"pet worn", [&] { return pet(0); }, 2, 0, {"unequip", "show"}},
        {"pet in chat", [&] { return pet(100); }, 7, 0, {}},
        {"material from the bag, price 0", [&] { return plain(2, 7101, 0); }, 0, 3, {"show"}},
        {"material from the bag, price -1", [&] { return plain(2, 7101, -1); }, 0, 3, {"show"}},
        {"material from the bag, for sale", [&] { return plain(2, 7101, 20); }, 0, 3, {"sell", "show"}},
        {"material in chat", [&] { return plain(2, 7101, 20); }, 7, 0, {}},
        {"material in a rotating shop", [&] { return plain(2, 7101, 20); }, 12, 0, {}},
        {"material without a position", [&] { return plain(2, 7101, 20); }, 0, -1, {}},
        {"script from the bag, price 0", [&] { return plain(5, 5001, 0); }, 0, 3, {"use", "show"}},
        {"script from the bag, for sale", [&] { return plain(5, 5001, 10); }, 0, 3, {"use", "sell", "show"}},
        {"script in chat", [&] { return plain(5, 5001, 10); }, 7, 0, {}},
        {"formula in chat: still Use, Sell and Show", [&] { return plain(3, 7001, 0); }, 7, 0, {"use", "sell", "show"}},
        {"formula in a rotating shop", [&] { return plain(3, 7001, 0); }, 12, 0, {"use", "sell", "show"}},
        {"formula without a position", [&] { return plain(3, 7001, 0); }, 10, -1, {}},
        {"buff item from the bag", [&] { return plain(4, 4001, 50); }, 0, 3, {}},
        {"soul in the soul bag", [&] { return soulOf(6101); }, 15, 0, {"sell", "equip"}},
        {"exp soul in the soul bag", [&] { return soulOf(90000); }, 15, 0, {"sell"}},
        {"soul in a cell", [&] { return soulOf(6101); }, 16, 0, {"upgrade", "unequip"}},
        {"soul in the temporary bag", [&] { return soulOf(6101); }, 18, 0, {"sell", "pickup"}},
        {"temporary soul in the temporary bag", [&] { return soulOf(90001); }, 18, 0, {"sell"}},
        {"soul in the devour panel", [&] { return soulOf(6101); }, 17, 0, {}},
        {"gem from the bag", [&] { return plain(9, 8001, 10); }, 0, 3, {}},
        {"fragment from the bag", [&] { return plain(14, 3201, 10); }, 0, 3, {"compose", "show", "sell"}},
        {"fragment from elsewhere", [&] { return plain(14, 3201, 10); }, 15, 3, {}},
        {"compose item of level 2 from the bag",
         [&] { return plain(19, 3301, 10); },
         0,
         3,
         {"compose", "split", "show"}},
        {"compose item of level 1 from the bag", [&] { return plain(19, 3303, 10); }, 0, 3, {"compose", "show"}},
        {"compose item of level 3 without a product", [&] { return plain(19, 3302, 10); }, 0, 3, {"split", "show"}},
        {"experience card without a product", [&] { return plain(18, 3101, 10); }, 0, 3, {"show", "sell"}},
        {"plain item in a rotating shop: sell, no show", [&] { return plain(8, 6201, 10); }, 12, 0, {"sell"}},
        {"plain item in chat", [&] { return plain(8, 6201, 10); }, 7, 0, {}},
        {"plain item from the bag", [&] { return plain(8, 6201, 10); }, 0, 2, {"sell", "show"}},
    };
    // EXPECT and not ASSERT, so one wrong row does not hide the rows after it; the label names the
    // row that failed.
    for (const auto& c : cases) EXPECT_EQ(wordsOf(c.item(), c.fromType, c.fromPos), c.words) << c.what;
}

TEST_F(TipButtons, TheItemsClassChoosesTheTip) {
    // Goods wrap an item looked up by id instead of being read from bytes, and are passed to open
    // like any other item.
    auto goods = std::make_shared<GameLogic::GoodsVO>();
    goods->item = GameLogic::ItemFactory::GetItemById(5001);
    goods->canbuy = -1;
    struct Case {
        GameLogic::ItemPtr item;
        std::function<bool(tip::BaseTip*)> is;
        const char* what;
    };
    // A dynamic_cast also accepts classes derived from the one named. The last row needs typeid,
    // because a cast to the base tip would succeed for every tip and prove nothing.
    const std::vector<Case> cases = {
        {plain(2, 7101, 0), [](tip::BaseTip* t) { return dynamic_cast<tip::MaterialTip*>(t) != nullptr; }, "material"},
        {plain(4, 4001, 0), [](tip::BaseTip* t) { return dynamic_cast<tip::BuffTip*>(t) != nullptr; }, "buff"},
        {plain(14, 3201, 0), [](tip::BaseTip* t) { return dynamic_cast<tip::SuipianTip*>(t) != nullptr; }, "fragment"},
        {plain(18, 3101, 0), [](tip::BaseTip* t) { return dynamic_cast<tip::ExpCardTips*>(t) != nullptr; }, "exp card"},
        {goods, [](tip::BaseTip* t) { return dynamic_cast<tip::GoodsTip*>(t) != nullptr; }, "goods"},
        {plain(8, 6201, 0), [](tip::BaseTip* t) { return typeid(*t) == typeid(tip::BaseTip); }, "equipment fragment"},
    };
    for (const auto& c : cases) {
        auto t = open(c.item, 0, 1);
        // Must stop the test here: the predicates receive the raw pointer, and typeid on a
        // dereferenced null pointer throws.
        ASSERT_TRUE(t) << c.what;
        EXPECT_TRUE(c.is(t.get())) << c.what;
        t->release();
    }
}

TEST_F(TipButtons, AFormulaAskedForByIdIsAPlainItemWithoutButtons) {
    // The record carries an id and an origin but neither an item nor a position. The same formula
    // read from bytes and opened from chat has use, sell and show.
    Module::SendNotification(tip::TipProxy::TIP_PROPS_DETAIL, com::makeRecord({{"id", 7001}, {"fromType", 10}}));
    auto t = service->currentTip();
    ASSERT_TRUE(t);
    // Applied to a reference to a polymorphic type, typeid gives the dynamic type, so a tip of a
    // derived class fails the next check.
    const tip::BaseTip& shown = *t;
    EXPECT_EQ(typeid(shown), typeid(tip::BaseTip));
    EXPECT_TRUE(t->buttonWords().empty());
    ASSERT_TRUE(t->nameTf());
    EXPECT_EQ(t->nameTf()->text(), "头巾图纸");
}

TEST_F(TipButtons, GoodsOfferBuyOnlyWithoutAPurchaseLimit) {
    // -1 means no purchase limit and gives buy; 3 stands for a limited item and gives no button at
    // all.
    for (int canbuy : {-1, 3}) {
        auto goods = std::make_shared<GameLogic::GoodsVO>();
        goods->item = GameLogic::ItemFactory::GetItemById(5001);
        goods->canbuy = canbuy;
        auto t = open(goods, 0, 1);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->buttonWords(), canbuy == -1 ? Words{"buy"} : Words{}) << canbuy;
        EXPECT_NE(joined(*t, "goodTips").find("打开获得铜币"), std::string::npos) << "description in goodTips";
        // The description moves to its own group, and the usual body group is not created.
        EXPECT_EQ(t->findGroup("default"), nullptr);
        // Pressing buy closes the tip by itself, so just the other branch releases it. The
        // unlimited case runs first, which is why exactly one notice is expected.
        if (canbuy == -1) {
            press(*t, "buy");
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0], "MallProxy_BUYGOODS");
            EXPECT_TRUE(t->released());
        } else {
            t->release();
        }
    }
}

TEST_F(TipButtons, NoTipOpensWhileATutorialIsInstalled) {
    // Counted beforehand, because a null current tip alone would not show that something had been
    // added to the layer.
    const int before = GameLogic::LayerManager::uiLayer()->numChildren();
    tutorial.running = true;
    EXPECT_EQ(open(plain(2, 7101, 10), 0, 3), nullptr);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), before);
    // An equal item opens once the tutorial stops, which shows that the tutorial blocked the first
    // attempt and not the item or its origin.
    tutorial.running = false;
    auto t = open(plain(2, 7101, 10), 0, 3);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->parent(), GameLogic::LayerManager::uiLayer().get());
}

}  // namespace
