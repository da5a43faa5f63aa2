// The events screen's special panels, each shown from its tab's content:
// the continuous recharge and VIP welfare rows with their claims and the
// results routed to them, the VIP gift packs' tabs and purchase, the limited
// exchange's formulas, refresh and exchange, the recharge ranking and the
// limited-time draw's countdown on the manual clock, prices and guarantee.
#include "tests/client/OpActivity/OpActivityFixture.h"

#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using OpActivity::LimitExchangePanel;
using optest::head;
using optest::OpActivityTest;
using optest::open;

// An award: n x (id, amount), an item with its record between them.
nettest::Body& awards(nettest::Body& b, const std::vector<std::pair<int, int>>& list) {
    b.i32(static_cast<int>(list.size()));
    for (auto [id, amount] : list) {
        b.i32(id);
        // Item ids are positive and need their record here. Ids such as -3 and -2 are followed
        // directly by the amount, so {-3, 20} takes two numbers.
        if (id > 0)
            recordbuilder::writeItem(
                b.b, platform::JsonValue{
                         {"kind", "material"}, {"id", id}, {"guid", "t"}, {"stack", amount}, {"maxStack", 999}});
        b.i32(amount);
    }
    return b;
}

// Two rows follow the head, at positions 0 (daily) and 1 (super), each ending in its state: 0 not
// reached, 1 claimable, 2 claimed. The third number of a row, 30 or 70, is what a claim sends
// back.
nettest::Bytes continuous(int dailyState, int superState) {
    nettest::Body b = head(6011, "连续三天每天充值即可领取");
    b.i32(7).i32(2);
    b.i32(0).i32(3).i32(30);
    awards(b, {{-3, 20}, {7101, 5}}).i32(dailyState);
    b.i32(1).i32(7).i32(70);
    awards(b, {{-3, 200}}).i32(superState);
    return b.bytes();
}

// A pack needs VIP level vip and costs present in gold. Its remaining purchases are limit minus
// times: {13, 0, 100, 50, 3, 3} has none left.
struct Pack {
    int id, vip, original, present, limit, times;
};
nettest::Bytes gifts(const std::vector<Pack>& packs) {
    nettest::Body b = head(6021, "VIP专享礼包");
    b.i32(static_cast<int>(packs.size()));
    for (const Pack& p : packs) {
        b.i32(p.id)
            .i32(p.vip)
            .i32(p.original)
            .i32(p.present)
            .i32(p.limit)
            .i32(p.times)
            .str("礼包" + std::to_string(p.id));
        // Two awards per pack, so the panel's third reward slot has to be hidden.
        awards(b, {{7101, 10}, {-2, 5000}});
    }
    return b.bytes();
}

// The inputs of one exchange; its output is the same for every formula, one 7103.
struct Formula {
    int id;
    std::vector<std::pair<int, int>> take;
};
nettest::Bytes exchange(const std::vector<Formula>& formulas, int exchangeTime, int freshGold,
                        const std::vector<int>& cards, int start = 1798400000, int end = 1798400000 + 5 * 86400) {
    // The head is written out here because this event carries a third text and needs times a test
    // can set. The default span of 5 * 86400 seconds is the one shown as "5天".
    nettest::Body b;
    b.i32(6023).i32(start).i32(end).str("限时兑换").str("兑换");
    b.str("每次刷新随机生成兑换配方");
    b.i32(static_cast<int>(formulas.size()));
    for (const Formula& f : formulas) {
        b.i32(f.id).i32(0);
        awards(b, f.take);
        awards(b, {{7103, 1}});
    }
    // An exchangeTime of 0 means no exchange is left and a freshGold of 0 makes the refresh free.
    // With exchangeTime 2 and the closing 10, the panel's counter reads 10 - 2 = 8.
    b.i32(exchangeTime).i32(freshGold).i32(static_cast<int>(cards.size()));
    for (int c : cards) b.i32(c);
    b.i32(10);
    return b.bytes();
}

nettest::Body& ranks(nettest::Body& b, const std::vector<std::pair<std::string, int>>& list) {
    b.i32(static_cast<int>(list.size()));
    // Entries keep the caller's order and are not sorted by score, which the ranking test relies
    // on.
    for (const auto& [name, score] : list) b.str("g-" + name).str(name).i32(40).i32(1).i32(score);
    return b;
}

nettest::Bytes rechargeRank(const std::vector<std::pair<std::string, int>>& list) {
    nettest::Body b = head(6022, "充值排行");
    // The player's own rank 4 and score 680 travel apart from the list, so they stay even when the
    // list is empty.
    b.str("第1名：<font color=\"#FFCC33\">1000金币</font>").i32(4).i32(680);
    ranks(b, list);
    return b.bytes();
}

// The parameter cd is the cooldown of the free draw in seconds, and leftTime the draws left until
// the guaranteed one. The defaults price one draw at 200 and ten at 1800.
nettest::Bytes draw(int cd, int leftTime, int one = 200, int ten = 1800) {
    nettest::Body b = head(6020, "限时抽卡");
    b.i32(10).i32(20).i32(one).i32(ten).i32(cd).i32(leftTime).i32(120).i32(3);
    ranks(b, {{"竹溪月", 900}, {"白石翁", 300}});
    b.str("抽卡得积分").i32(3001);
    return b.bytes();
}

// The count a reward slot shows in its corner ("" when it shows none).
std::string countOf(const platform::DisplayObjectContainer& row, const std::string& slot) {
    // Every step of the lookup may come back null, so a missing slot, a missing counter and a
    // hidden counter all end in the empty string.
    auto s = row.getChild<platform::DisplayObjectContainer>(slot);
    auto num = s ? s->getChild<platform::DisplayObjectContainer>("numSp") : nullptr;
    auto t = num ? num->getChild<platform::TextField>("text") : nullptr;
    return num && num->visible() && t ? t->text() : std::string();
}

// Adds a shortcut for tests that need one event alone on the screen.
class OpActivityPanelsTest : public OpActivityTest {
protected:
    // Lists the wanted event as the sole open one, so its tab is the selected one and content
    // pushed next is shown. The final sent() discards the requests made so far, leaving the first
    // claim at index 0 of the next batch.
    std::shared_ptr<OpActivity::OpActivityView> openOn(int income) {
        auto v = openEvents();
        if (!v) return nullptr;
        push(5158, open({{income, false}}));
        sent();
        return v;
    }
};

TEST_F(OpActivityPanelsTest, ContinuousRechargeShowsItsTwoRowsAndTakesTheirClaimResultsByPosition) {
    auto v = openOn(6011);
    ASSERT_TRUE(v);
    // The daily row is claimable and the super row not reached, so one button must be live and the
    // other disabled.
    push(5203, continuous(1, 0));
    auto* p = v->continuous();
    ASSERT_TRUE(p->visible());
    EXPECT_FALSE(v->title()->visible());
    EXPECT_FALSE(v->rowsShown());
    EXPECT_EQ(p->daily()->text("titleTf"), "普通");
    EXPECT_EQ(p->super()->text("titleTf"), "豪华");
    EXPECT_TRUE(p->daily()->receiveBtn()->enabled());
    EXPECT_FALSE(p->super()->receiveBtn()->enabled());
    EXPECT_EQ(p->daily()->text("progressTf"), "") << "the continuous rows show no progress";
    screenshot("opactivity_continuous.png");

    tapOn(*p->daily()->receiveBtn()->skin);
    // The claim carries the event, the row's position and the row's third number: 6011, 0, 30.
    EXPECT_EQ(of(sent(), 5152).at(0).body, nettest::Body().i32(6011).i32(0).i32(30).bytes());
    // An accepted result for position 0 moves that row to 2 while the super row stays at 0; the
    // next push does the same for position 1.
    push(5156, nettest::Body().i32(6011).i32(0).flag(true).flag(false).bytes());
    EXPECT_EQ(p->daily()->state(), 2);
    EXPECT_EQ(p->super()->state(), 0);
    push(5156, nettest::Body().i32(6011).i32(1).flag(true).flag(false).bytes());
    EXPECT_EQ(p->super()->state(), 2);
    EXPECT_FALSE(utils::LoadingBar::visible());
    tapOn(*p->rechargeBtn()->skin);
    // Module changes wait out the load delay, so the screen is checked after it and one more loop
    // turn.
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    EXPECT_FALSE(screen()) << "the recharge closes the events";
}

TEST_F(OpActivityPanelsTest, RewardSlotsShowTheirCounts) {
    auto v = openOn(6011);
    ASSERT_TRUE(v);
    push(5203, continuous(1, 0));
    std::vector<std::string> counts;
    // The daily row holds {-3, 20} and {7101, 5}, so both a plain amount and an item with its
    // record have to show a count.
    for (const char* s : {"slot_0", "slot_1"}) counts.push_back(countOf(*v->continuous()->daily()->art(), s));
    EXPECT_EQ(counts, (std::vector<std::string>{"20", "5"}));
}

TEST_F(OpActivityPanelsTest, VipWelfareClaimsAtPositionZeroAndItsVipButtonKeepsTheScreen) {
    auto v = openOn(6015);
    ASSERT_TRUE(v);
    nettest::Body b = head(6015);
    // This number comes back as the last field of the claim, whose position is fixed at 0 because
    // there is a single row.
    b.i32(3);
    awards(b, {{-3, 50}}).i32(1);
    push(5203, b.bytes());
    auto* p = v->welfare();
    ASSERT_TRUE(p->visible());
    EXPECT_EQ(p->row()->text("titleTf"), "VIP每日福利");
    EXPECT_FALSE(p->row()->text("titleTf").empty());
    tapOn(*p->row()->receiveBtn()->skin);
    EXPECT_EQ(of(sent(), 5152).at(0).body, nettest::Body().i32(6015).i32(0).i32(3).bytes());
    push(5156, nettest::Body().i32(6015).i32(0).flag(true).flag(false).bytes());
    EXPECT_EQ(p->row()->state(), 2);
    tapOn(*p->vipBtn()->skin);
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    EXPECT_TRUE(screen()) << "the VIP screen opens over the events";
}

TEST_F(OpActivityPanelsTest, VipGiftTabsChooseOnlyPacksAndTheBuyFollowsVipPurchasesAndGold) {
    // Gold is exactly the 500 that pack 12 costs, which tests the boundary of the purchase check.
    role(3, 500);
    auto v = openOn(6021);
    ASSERT_TRUE(v);
    // Each pack covers one case: 11 asks for a higher VIP level than 3, 12 can be bought once, and
    // 13 has all 3 of its 3 purchases used.
    push(5203, gifts({{11, 4, 999, 300, 2, 0}, {12, 3, 1200, 500, 1, 0}, {13, 0, 100, 50, 3, 3}}));
    auto* p = v->vipGift();
    ASSERT_TRUE(p->visible());
    // Frame 2 is the chosen tab, 1 a tab with a pack and 3 a tab without. Three packs therefore
    // leave tabs 3 to 7 on frame 3.
    EXPECT_EQ(p->tabFrame(0), 2);
    EXPECT_EQ(p->tabFrame(1), 1);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(p->tabFrame(i), 3) << i;
    EXPECT_FALSE(p->buyBtn()->enabled()) << "VIP 4 pack for a VIP 3 player";
    // The count is 2 - 0 = 2, and it is shown although the VIP level forbids buying.
    EXPECT_EQ(p->text("titleTf"), "还可领取2次：礼包11");
    EXPECT_FALSE(p->slotShown(2));
    EXPECT_TRUE(p->slotShown(1));
    tapOn(*p->tab(4));
    EXPECT_EQ(p->chosen(), 0) << "a tab without a pack does nothing";
    // Exactly at the pack's VIP level, with gold equal to its price: the box, then the claim.
    tapOn(*p->tab(1));
    EXPECT_EQ(p->chosen(), 1);
    EXPECT_EQ(p->tabFrame(0), 1);
    EXPECT_EQ(p->tabFrame(1), 2);
    ASSERT_TRUE(p->buyBtn()->enabled());
    EXPECT_EQ(p->text("presentTf"), "500");
    tapOn(*p->buyBtn()->skin);
    ASSERT_EQ(boxes, std::vector<int>{4400});
    // Running the recorded callback stands for pressing OK. The claim then names the pack by its
    // id 12, not by its tab position 1.
    ok[4400](4400);
    EXPECT_EQ(of(sent(), 5152).at(0).body, nettest::Body().i32(6021).i32(12).i32(0).bytes());
    tapOn(*p->tab(2));
    EXPECT_FALSE(p->buyBtn()->enabled()) << "no purchase left";
    // One gold short: warning 5, nothing sent.
    role(3, 499);
    // With pack 12 alone it takes the first tab, and its button is live at VIP 3, so the tap
    // reaches the gold check: 499 is below 500.
    push(5203, gifts({{12, 3, 1200, 500, 1, 0}}));
    // The box from the earlier purchase is still recorded and would hide whether this tap opened
    // one.
    boxes.clear();
    tapOn(*p->buyBtn()->skin);
    EXPECT_EQ(warnings, std::vector<int>{5});
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(of(sent(), 5152).empty());
    // Nine packs: eight tabs.
    std::vector<Pack> nine;
    // Ids 20 to 28 make one pack more than there are tabs. The check below starts at 1 because tab
    // 0 is the chosen one and has another frame.
    for (int i = 0; i < 9; ++i) nine.push_back({20 + i, 0, 10, 5, 1, 0});
    push(5203, gifts(nine));
    for (int i = 1; i < 8; ++i) EXPECT_EQ(p->tabFrame(i), 1) << i;
}

TEST_F(OpActivityPanelsTest, ExchangeLengthInDays) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Part days round up: 47 hours is 1.96 days and shows 2, 48 hours is exactly 2, and one second
    // more shows 3. An empty span gives the clock form instead of a day count.
    const Case cases[] = {{47 * 3600, "2天"}, {48 * 3600, "2天"}, {48 * 3600 + 1, "3天"}, {0, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(LimitExchangePanel::lengthText(1000, 1000 + c.seconds), c.shown) << c.seconds;
}

TEST_F(OpActivityPanelsTest, LimitedExchangeRowsRefreshAndExchange) {
    // No gold at all, so the first refresh can work solely because its price is 0.
    role(3, 0);
    auto v = openOn(6023);
    ASSERT_TRUE(v);
    // The first formula has two inputs and the second three, which decides whether the third slot
    // and the second plus sign are shown.
    push(5203, exchange({{1, {{7101, 2}, {7102, 3}}}, {2, {{7101, 1}, {7102, 1}, {5052, 1}}}}, 2, 0,
                        {1001, 1002, 1003, 1004}));
    auto* p = v->exchange();
    ASSERT_TRUE(p->visible());
    ASSERT_EQ(p->rows().size(), 2u);
    EXPECT_DOUBLE_EQ(p->rows()[1]->art()->y() - p->rows()[0]->art()->y(), 126);
    EXPECT_FALSE(p->rows()[0]->slotShown(2)) << "two inputs: the third slot hidden";
    EXPECT_FALSE(p->rows()[0]->secondPlusShown());
    EXPECT_TRUE(p->rows()[1]->secondPlusShown());
    EXPECT_EQ(p->text("exchangeTimesTf"), "8");
    EXPECT_EQ(p->text("leftTimeTf"), "5天");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p->holder(i)->visible()) << "four fighters show the first three";
        // Three shown fighters stand 92 apart from 667. With two, the first moves to 700 and the
        // third is hidden, so places depend on the number shown.
        EXPECT_DOUBLE_EQ(p->holder(i)->x(), (std::array<double, 3>{667, 759, 851})[static_cast<std::size_t>(i)]);
    }
    screenshot("opactivity_exchange.png");
    // A free refresh goes at once, even with no gold.
    tapOn(*p->refreshBtn()->skin);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(of(sent(), 5270).size(), 1u);
    tapOn(*p->rows()[1]->exchangeBtn()->skin);
    ASSERT_EQ(boxes, std::vector<int>{4301});
    ok[4301](4301);
    // The body is the id of the tapped formula, 2, and not its row index 1.
    EXPECT_EQ(of(sent(), 5271).at(0).body, nettest::Body().i32(2).bytes());
    // A paid refresh short of gold: warning 5; with the gold: box 4300 then 5270.
    push(5203, exchange({{3, {{7101, 1}}}}, 0, 50, {1001, 1002}));
    ASSERT_EQ(p->rows().size(), 1u) << "a shorter list leaves no older rows";
    EXPECT_EQ(p->holder(0)->x(), 700);
    EXPECT_FALSE(p->holder(2)->visible());
    tapOn(*p->refreshBtn()->skin);
    EXPECT_EQ(warnings, std::vector<int>{5});
    tapOn(*p->rows()[0]->exchangeBtn()->skin);
    // Warnings are not cleared between the two taps, so both appear here in the order they came.
    EXPECT_EQ(warnings, (std::vector<int>{5, 7100})) << "no exchange left";
    // Gold equal to the price is enough: 50 for a refresh of 50 opens the confirm box instead of
    // the warning.
    role(3, 50);
    boxes.clear();
    tapOn(*p->refreshBtn()->skin);
    ASSERT_EQ(boxes, std::vector<int>{4300});
    ok[4300](4300);
    EXPECT_EQ(of(sent(), 5270).size(), 1u);
    EXPECT_TRUE(of(sent(), 5271).empty());
}

TEST_F(OpActivityPanelsTest, RechargeRankingNumbersRowsByListPosition) {
    auto v = openOn(6022);
    ASSERT_TRUE(v);
    // The second entry has the highest score, so a panel that sorted or ranked by score would fail
    // the checks on row 1.
    push(5203, rechargeRank({{"竹溪月", 100}, {"白石翁", 900}, {"青苔客", 50}}));
    auto* p = v->rechargeRank();
    ASSERT_TRUE(p->visible());
    const auto& rows = p->list()->rows();
    ASSERT_EQ(rows.size(), 3u);
    // The row's type is a template parameter of this lambda, so the call needs the template
    // keyword to parse. The field must exist, as the result is used without a null check.
    auto field = [](const auto& row, const char* f) { return row->template getChild<platform::TextField>(f)->text(); };
    EXPECT_EQ(field(rows[1], "rankTf"), "2") << "labelled by position, whatever the score";
    EXPECT_EQ(field(rows[1], "nameTf"), "白石翁");
    EXPECT_EQ(field(rows[1], "totalTf"), "900");
    EXPECT_EQ(p->text("mysroceTf"), "680");
    EXPECT_EQ(p->text("myrankTf"), "4");
    screenshot("opactivity_rank.png");
    // An empty list must remove the old rows yet keep the player's own score.
    push(5203, rechargeRank({}));
    EXPECT_TRUE(p->list()->rows().empty());
    EXPECT_EQ(p->text("mysroceTf"), "680");
}

TEST_F(OpActivityPanelsTest, LimitedDrawCountsDownToTheFreeDrawAndPricesItsDraws) {
    // 500 gold lies between the two prices: enough for one draw at 200, short of ten at 1800.
    role(3, 500);
    auto v = openOn(6020);
    ASSERT_TRUE(v);
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    push(5203, draw(3725, 2));
    auto* p = v->draw();
    ASSERT_TRUE(p->visible());
    EXPECT_EQ(p->text("countTimeTf"), "01:02:05");
    EXPECT_FALSE(p->freeBtn()->enabled());
    // Asserted first because the next line reads through the pointer.
    ASSERT_TRUE(p->freeBtn()->TextureBmp);
    EXPECT_TRUE(p->freeBtn()->TextureBmp->visible()) << "the grey copy while it cools down";
    // The loop's clock moves in milliseconds and only when told to, so this is exactly one second
    // off the countdown.
    loop.advance(1000);
    EXPECT_EQ(p->text("countTimeTf"), "01:02:04");
    EXPECT_EQ(p->list()->rows().size(), 2u);
    EXPECT_EQ(p->text("oneTf"), "200");
    // One draw affordable, ten not.
    tapOn(*p->oneBtn()->skin);
    ASSERT_EQ(boxes, std::vector<int>{4200});
    ok[4200](4200);
    // The number after the event tells the draws apart: 1 for a single draw, 0 for the free one
    // further down.
    EXPECT_EQ(of(sent(), 5152).at(0).body, nettest::Body().i32(6020).i32(1).i32(0).bytes());
    tapOn(*p->tenBtn()->skin);
    EXPECT_EQ(warnings, std::vector<int>{5});
    // Still the single box from the first draw: the unaffordable ten draws give the warning and
    // open nothing.
    EXPECT_EQ(boxes.size(), 1u);
    // The guarantee: the next draw, or the draws left.
    auto again = p->text("countTimeTf");
    // With one draw left the must_mc sign shows. The cooldown of 2 replaces the running one, so
    // two steps of a second bring it to zero.
    push(5203, draw(2, 1));
    EXPECT_TRUE(v->ui()
                    ->getChild<platform::DisplayObjectContainer>("limitDraw_mc")
                    ->getChild<platform::DisplayObject>("must_mc")
                    ->visible());
    loop.advance(1000);
    loop.advance(1000);
    EXPECT_EQ(p->text("countTimeTf"), "免费");
    EXPECT_TRUE(p->freeBtn()->enabled());
    tapOn(*p->freeBtn()->skin);
    EXPECT_EQ(of(sent(), 5152).at(0).body, nettest::Body().i32(6020).i32(0).i32(0).bytes());
    // No time passes after this push, so the free draw has to follow from the content itself. Two
    // draws left swap must_mc for again_mc, which shows the number.
    push(5203, draw(0, 2));
    EXPECT_TRUE(p->canFree()) << "no cooldown: free at once";
    auto drawArt = v->ui()->getChild<platform::DisplayObjectContainer>("limitDraw_mc");
    EXPECT_FALSE(drawArt->getChild<platform::DisplayObject>("must_mc")->visible());
    auto againMc = drawArt->getChild<platform::DisplayObjectContainer>("again_mc");
    EXPECT_TRUE(againMc->visible());
    EXPECT_EQ(againMc->getChild<platform::TextField>("needTf")->text(), "2");
    screenshot("opactivity_draw.png");
}

}  // namespace
