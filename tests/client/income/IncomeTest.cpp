// The first-recharge gift opened from the town's button over its art: the
// six slots and the button of each state, redrawn on every 5146 while open,
// the claim (5145), the way to the recharge page and the reward tip.
// Screenshot: <build>/screenshots/income.png.
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/income/IncomeFeature.h"
#include "client/income/IncomeMediator.h"
#include "client/income/IncomeView.h"
#include "tests/client/mainUI/TownScreenFixture.h"

namespace {

using shareDataModule::ShareDataProxy;
using utils::Module;

// Writes the 5146 body as int32s: the state, the number of rewards, then an id and amount for
// each. The number comes from the list itself, so the body cannot disagree with its length.
nettest::Bytes gift(int state, std::initializer_list<std::pair<int, int>> currencies) {
    nettest::Body b;
    b.i32(state).i32(static_cast<int>(currencies.size()));
    for (const auto& [id, amount] : currencies) b.i32(id).i32(amount);
    return b.bytes();
}

class IncomeTest : public towntest::TownScreenFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // Eight rewards of eight kinds.
        std::string rows;
        // The negative id is turned round for the name and the icon: id -8 is named 奖励8 with icon
        // 900 + 8 = 908.
        for (int id = -8; id <= -1; ++id)
            rows += testing_tables::row("道具", {{"编号", std::to_string(id)},
                                                 {"道具名", "奖励" + std::to_string(-id)},
                                                 {"道具类型", "5"},
                                                 {"Icon编号", std::to_string(900 - id)}});
        openWith(income::feature(), {std::string(ShareDataProxy::CONST_CLICK_BAGGRID)});
        tables.set("item.xml", rows);
    }
    std::shared_ptr<income::IncomeView> open() {
        pressTown("shouchongBtn");
        auto m = std::dynamic_pointer_cast<income::IncomeMediator>(Module::GetMediator("IncomeModule"));
        // Null when the module has no such mediator, so a test must assert the result before using
        // it.
        return m ? m->screen() : nullptr;
    }
    bool shown(income::IncomeView& v, const char* part) { return screens::shown(v.ui(), part); }
};

TEST_F(IncomeTest, ShowsTheGiftWithTheButtonOfEachStateAndRedrawsWhileOpen) {
    auto v = open();
    ASSERT_TRUE(v) << "opened before any 5146";
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(v->slot(i)->item()) << "slot " << i;
    EXPECT_TRUE(shown(*v, "gotoIncomeBtn"));
    EXPECT_FALSE(shown(*v, "getAwardBtn"));

    // Eight rewards for six slots, and deliberately not in id order. The store's list keeps eight,
    // while the slots take its entries 0 to 5.
    push(5146, gift(1, {{-2, 20000}, {-3, 100}, {-1, 50}, {-4, 4}, {-5, 5}, {-6, 6}, {-7, 7}, {-8, 8}}));
    EXPECT_FALSE(shown(*v, "gotoIncomeBtn"));
    EXPECT_TRUE(shown(*v, "getAwardBtn"));
    const auto list = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME))
                          ->firstRechargeAward->itemList();
    ASSERT_EQ(list.size(), 8u);
    // Compares the pointers, so a slot must hold the store's own item and not an equal copy.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v->slot(i)->item(), list[static_cast<std::size_t>(i)]) << "slot " << i;
    EXPECT_EQ(screens::text(v->ui(), "slot_0/nameTf"), list[0]->Name() + " x " + std::to_string(list[0]->Stack()));
    EXPECT_FALSE(shown(*v, "slot_5/nameTf")) << "the last slot shows no name";
    screens::screenshot(*stage, "income.png");

    tapPart(v->ui(), "getAwardBtn");
    EXPECT_EQ(sentFrames(5145).size(), 1u) << "the claim, with no confirmation";

    push(5146, gift(2, {{-2, 20000}, {-3, 100}}));
    EXPECT_FALSE(shown(*v, "gotoIncomeBtn"));
    EXPECT_FALSE(shown(*v, "getAwardBtn"));
    EXPECT_TRUE(v->slot(1)->item()) << "the rewards stay";
    // The earlier push had filled this slot, so the redraw has to clear slots beyond the new list
    // as well as fill the first two.
    EXPECT_FALSE(v->slot(2)->item());

    // A reward's tip, without the bag's actions.
    tapPart(v->ui(), "slot_0");
    ASSERT_EQ(notices[std::string(ShareDataProxy::CONST_CLICK_BAGGRID)].size(), 1u);
    EXPECT_EQ(notices[std::string(ShareDataProxy::CONST_CLICK_BAGGRID)][0]->value<int>("fromType"), 11);
    // Slot 3 was emptied by the two-reward push above, so the notice count has to stay at the one
    // from slot 0.
    tapPart(v->ui(), "slot_3");
    EXPECT_EQ(notices[std::string(ShareDataProxy::CONST_CLICK_BAGGRID)].size(), 1u) << "an empty slot does nothing";
}

TEST_F(IncomeTest, TheRechargeButtonOpensTheShopsRechargePageAndClosesTheGift) {
    auto v = open();
    ASSERT_TRUE(v);
    // Forgets the modules opened on the way here, because the check below compares the whole list
    // and expects the shop alone.
    opens.clear();
    tapPart(v->ui(), "gotoIncomeBtn");
    loop.advance(0);
    EXPECT_EQ(opens, (std::vector<std::string>{"MallModule"}));
    EXPECT_FALSE(Module::IsOpenModule("IncomeModule"));
}

}  // namespace
