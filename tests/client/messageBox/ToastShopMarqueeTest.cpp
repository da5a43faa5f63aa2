// Resource toasts and their pacing, the frame-driven Tween, the buy-quantity
// box's stepper and totals, and the announcement marquee's cycle.
#include "platform/movie/SymbolTable.h"
#include "tests/client/messageBox/MessageBoxFixture.h"

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Player/Player.h"
#include "client/messageBox/view/BullitenBar.h"
#include "client/messageBox/view/MessageBoxShopView.h"
#include "client/messageBox/view/MessageBoxTextView.h"
#include "client/messageBox/view/RegulationControler.h"
#include "client/messageBox/view/Tween.h"
#include "client/ports/LuckyDrawPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/text/TextField.h"

namespace messagebox_test {
namespace {

using GameLogic::mathext;
using Share = shareDataModule::ShareDataProxy;

// Exercises what moves by the clock in the message service, and the shop box beside it. Toast
// requests join service->waitingToasts(), and the running loop moves them one by one to
// runningToasts() when the pacing and the current screen allow. Marquee texts wait in the bar's
// own queue in the same way. The tests step the loop by hand and read those queues, so the length
// of each advance decides what has happened by the next check. The fixture's fighting and
// battleKind stand for the battle state that both toasts and marquee obey.
class Toasts : public MessageBoxFixture {
protected:
    // The id stays -3 whichever notification is sent, so the notification and the sign of the
    // value are what vary between the calls.
    void gain(std::string_view notification, int value) {
        Module::SendNotification(notification, com::makeRecord({{"id", -3}, {"value", value}}));
    }
};

TEST_F(Toasts, TenGainsStartAtLeast500msApartWithAtMostThreeOnScreen) {
    for (int i = 0; i < 10; ++i) mathext::openText(-3, 100 + i);
    // All ten still wait: a request only queues, and the first toast starts once the clock moves.
    EXPECT_EQ(service->waitingToasts().size(), 10u);
    std::vector<double> starts;
    std::size_t most = 0;
    std::size_t waiting = service->waitingToasts().size();
    // A start is seen as the waiting queue getting shorter within one 10 ms step. Two starts in
    // the same step would be recorded as one and leave fewer than ten entries. A toast lasts about
    // 2 s and three fit on screen, so the tenth starts after roughly 6 s, inside the 8 s watched.
    for (int t = 0; t < 8000; t += 10) {
        loop.advance(10);
        if (service->waitingToasts().size() < waiting) {
            starts.push_back(loop.getTimer());
            waiting = service->waitingToasts().size();
        }
        most = std::max(most, service->runningToasts().size());
    }
    ASSERT_EQ(starts.size(), 10u);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GT(starts[i] - starts[i - 1], 500) << i;
    EXPECT_EQ(most, 3u);
    EXPECT_FALSE(service->toastLoopRunning());
    // The queue is empty by now, but the last toasts may still be floating; this lets them finish
    // and leave the container.
    loop.advance(3000);
    EXPECT_TRUE(service->runningToasts().empty());
    EXPECT_EQ(service->container()->numChildren(), 0);
}

TEST_F(Toasts, GainsRaiseToastsOnlyWhereTheyMay) {
    gain(Share::RESOURCE_GOLD_CHANGE, 50);
    EXPECT_EQ(service->waitingToasts().size(), 1u);
    gain(Share::RESOURCE_GOLD_CHANGE, -50);
    gain(Share::RESOURCE_FRIENDPT_CHANGE, 50);
    EXPECT_EQ(service->waitingToasts().size(), 1u) << "a loss and friend points raise none";

    fighting = true;
    battleKind = 5;
    gain(Share::RESOURCE_COIN_CHANGE, 10);
    // A direct request is dropped here as well, not just the gain notification.
    mathext::openText(-2, 10);
    EXPECT_EQ(service->waitingToasts().size(), 1u) << "dropped in other battles";
    battleKind = 1;
    gain(Share::RESOURCE_COIN_CHANGE, 10);
    EXPECT_EQ(service->waitingToasts().size(), 2u) << "kept waiting in the arena";
    loop.advance(2000);
    EXPECT_EQ(service->waitingToasts().size(), 2u) << "no toast starts in a battle";
    fighting = false;
    // Two toasts wait, but 100 ms is shorter than the 500 ms kept between starts, so one of them
    // runs.
    Module::SendNotification(Module::Module_Opened, std::make_shared<basic::BasicMediator>("MainUIMediator", nullptr));
    loop.advance(100);
    EXPECT_EQ(service->runningToasts().size(), 1u) << "the next screen starts them";

    auto player = std::make_shared<GameLogic::Player>();
    player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
    player->baseInfo->autoclimbtower = true;
    platform::Services::current().ensure<utils::PlayerServices>().player = [player] { return player; };
    // One toast is still waiting from the steps above, so the check compares with this count and
    // not with zero.
    const auto before = service->waitingToasts().size();
    mathext::openText(-3, 5);
    EXPECT_EQ(service->waitingToasts().size(), before) << "no toast while the tower climbs by itself";
}

TEST_F(Toasts, NoGainToastWhileTheLuckyWheelDrawsItsOwnStillShows) {
    // The answer is read from this object at each gain: setting on to false below lets the next
    // gain through. It lives on the test's stack, hence the withdraw at the end, before it is
    // destroyed.
    struct Draw : client::LuckyDrawPort {
        bool on = true;
        bool isClick() const override { return on; }
    } draw;
    auto& ports = platform::Ports::current();
    ports.provide<client::LuckyDrawPort>(draw);
    gain(Share::RESOURCE_GOLD_CHANGE, 50);
    EXPECT_TRUE(service->waitingToasts().empty()) << "the draw's gold raises none while the marker runs";
    mathext::openText(-3, 50);
    EXPECT_EQ(service->waitingToasts().size(), 1u) << "the wheel's own toast at the stop";
    draw.on = false;
    gain(Share::RESOURCE_GOLD_CHANGE, 50);
    EXPECT_EQ(service->waitingToasts().size(), 2u);
    ports.withdraw<client::LuckyDrawPort>(draw);
}

TEST_F(Toasts, AToastShowsItsDigits26PxApartAndFloatsUp50Px) {
    messageBox::MessageBoxTextView toast(platform::SymbolTable::current());
    toast.updateDatas(com::makeRecord({{"id", 999}, {"value", 1250}}));
    EXPECT_FALSE(toast.digits()) << "an item without a row: no digits";

    tables.set("item.xml", testing_tables::row("item", {{"编号", "5"}, {"Icon编号", "77"}}));
    // Loads the items again now that the table holds a row for id 5, so that the toast finds its
    // icon.
    utils::ConfigResManager::instance().preLoadItemXml({});
    mathext::openText(5, 1250);
    while (service->runningToasts().empty() && loop.getTimer() < 5000) loop.advance(10);
    ASSERT_EQ(service->runningToasts().size(), 1u);
    auto shown = service->runningToasts().front();
    ASSERT_TRUE(shown->digits());
    ASSERT_EQ(shown->digits()->numChildren(), 4);
    // 1250 has four digits, placed at 0, 26, 52 and 78.
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(shown->digits()->getChildAt(k)->x(), 26.0 * k);
    // Half the 640 px stage height, where the toast starts; near its end it should stand at about
    // 270.
    const double mid = 320;
    loop.advance(1900);
    EXPECT_NEAR(shown->y(), mid - 50, 3);
    loop.advance(200);
    EXPECT_FALSE(shown->parent());
}

TEST_F(Toasts, TweenIsLinearStopsOneAndCompletesAtOnceWithoutDuration) {
    messageBox::Tween tween(&loop);
    auto a = std::make_shared<platform::Sprite>();
    int doneFirst = 0, doneSecond = 0, doneZero = 0;
    tween.to(a, 1000, {{"x", {0, 100}}}, [&] { ++doneFirst; });
    // A second tween on the same target runs beside the first; it does not replace it.
    tween.to(a, 1000, {{"y", {0, 100}}}, [&] { ++doneSecond; });
    loop.advance(500);
    EXPECT_NEAR(a->x(), 50, 4);
    tween.stop(a.get());
    EXPECT_EQ(tween.runningCount(), 1u) << "only the one started last";
    // 1100 ms have passed in all. Unclamped, x would be 110; it stops at 100. The stopped y tween
    // never calls its completion.
    loop.advance(600);
    EXPECT_DOUBLE_EQ(a->x(), 100) << "held at its end value";
    EXPECT_EQ(doneFirst, 1);
    EXPECT_EQ(doneSecond, 0);

    auto b = std::make_shared<platform::Sprite>();
    tween.to(b, 0, {{"alpha", {1, 0}}}, [&] { ++doneZero; });
    // A negative duration is treated like zero: the end value is set on the next frame. No
    // completion is passed, which is allowed.
    tween.to(b, -5, {{"x", {0, 10}}});
    loop.advance(40);
    EXPECT_EQ(doneZero, 1);
    EXPECT_DOUBLE_EQ(b->alpha(), 0);
    EXPECT_DOUBLE_EQ(b->x(), 10);
    EXPECT_EQ(tween.runningCount(), 0u);
    // No more than two tweens ran at once. Both records were free again before the tweens on b
    // began, so those reused them.
    EXPECT_EQ(tween.poolSize(), 2u) << "four tweens on two records";
    loop.advance(40);
    EXPECT_FALSE(tween.listening()) << "no frame listener while nothing runs";
}

class ShopBox : public MessageBoxFixture {
protected:
    // A canbuy of -1 sets no limit of its own. The price here is kept apart from the unit price
    // given to open(), and confirm() works out its total from price and discount.
    std::shared_ptr<GameLogic::GoodsVO> goods(int canbuy, int num, double price = 10, double discount = 100) {
        auto g = std::make_shared<GameLogic::GoodsVO>();
        g->canbuy = canbuy;
        g->num = num;
        g->price = price;
        g->discount = discount;
        g->moneyType = -3;
        g->sellItem = std::make_shared<GameLogic::Item>();
        g->sellItem->setItemID(5);
        g->sellItem->setName("药水");
        g->sellItem->setStack(2);
        return g;
    }
    // The parameters go by position: name, unit price, goods. The id is always 1, so a box must be
    // closed before the next case opens its own.
    std::shared_ptr<messageBox::MessageBoxShopView> open(const std::shared_ptr<GameLogic::GoodsVO>& g, int unit,
                                                         mathext::ShopOkCall ok = {}) {
        mathext::openMessageShopBox(1, mathext::BoxParams{std::string("药水"), unit, std::any(g)}, true, std::move(ok));
        return service->shopBox(1);
    }
};

TEST_F(ShopBox, StepperBoundsAndButtons) {
    struct Case {
        int canbuy, num, bound;
    } cases[] = {{-1, 0, 99}, {3, 5, 2}, {3, 3, 1}};
    // With canbuy -1 the bound is 99. Otherwise it fits num less canbuy, but at least 1: 5 - 3
    // gives 2, and 3 - 3 gives 1 rather than 0. With a bound of 1 both stepper buttons are
    // disabled from the start.
    for (const auto& c : cases) {
        auto box = open(goods(c.canbuy, c.num), 10);
        auto* s = box->stepper();
        EXPECT_EQ(s->maxNum(), c.bound) << c.canbuy << "/" << c.num;
        EXPECT_EQ(s->currNum(), 1);
        EXPECT_FALSE(s->reduceBtn()->enabled());
        EXPECT_EQ(s->increaseBtn()->enabled(), c.bound > 1);
        box->pressMax();
        EXPECT_EQ(s->currNum(), c.bound);
        EXPECT_FALSE(s->increaseBtn()->enabled());
        EXPECT_FALSE(box->maxBtn()->enabled()) << "greyed out at the bound";
        EXPECT_EQ(box->field("conMc", "moneyTf")->text(), std::to_string(10 * c.bound));
        box->close();
    }
    // The same stepper again, this time through a real tap on the drawn button, which must reach
    // the count, the reduce button and the number field.
    auto box = open(goods(3, 5), 10);
    loop.advance(400);
    tap(*art(box, "regulationControler")->getChildByName("increaseBtn"));
    EXPECT_EQ(box->stepper()->currNum(), 2);
    EXPECT_TRUE(box->stepper()->reduceBtn()->enabled());
    EXPECT_EQ(box->field("regulationControler", "numTf")->text(), "2");
}

// The box multiplies the unit price it was given: 3 x 7 = 21. The callback gets the total cut once
// at the end: 15 x 3 x 50 / 100 = 22.5, so 22. A single item costs 7.5, already cut to 7 in the
// box, which is where the two part.
TEST_F(ShopBox, ConfirmHandsTheCutTotalWhichMayDifferFromTheBoxes) {
    std::vector<std::any> got;
    auto box = open(goods(-1, 0, 15, 50), 7, [&](const std::vector<std::any>& list) { got = list; });
    box->stepper()->setCurrNum(3);
    EXPECT_EQ(box->field("conMc", "moneyTf")->text(), "21");
    box->confirm();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(std::any_cast<std::string>(got[0]), "3个药水");
    EXPECT_EQ(std::any_cast<std::string>(got[1]), "22元宝");
    EXPECT_EQ(std::any_cast<int>(got[2]), 2);
    EXPECT_EQ(std::any_cast<int>(got[3]), 3);
    EXPECT_FALSE(service->shopBox(1));
}

class Marquee : public MessageBoxFixture {
protected:
    // Null until a request has been accepted, so onLayer() tests it first; shown() does not and
    // needs a bar.
    std::shared_ptr<messageBox::BullitenBar> bar() { return service->marquee(); }
    bool onLayer() { return bar() && bar()->onLayer(); }
    std::string shown() { return bar()->labelText()->text(); }
};

TEST_F(Marquee, TextsFollowEvery15sAndTheBarFadesWhenEmpty) {
    openNow("MainUIModule");
    loop.advance(3500);
    // Id 41 is sent twice on purpose: equal texts are queued separately and each gets its own
    // turn. The name is a plain string, so its angle brackets appear as written and are not taken
    // as markup.
    for (int id : {40, 41, 41})
        Module::SendNotification(
            utils::ModuleDefined::MessageBoxBulletinOpen,
            com::makeRecord({{"id", id}, {"params", std::any(mathext::BoxParams{std::string("<小明>")})}}));
    ASSERT_TRUE(onLayer());
    EXPECT_EQ(shown(), "<小明>获得了神装");
    loop.advance(600);
    EXPECT_DOUBLE_EQ(bar()->alpha(), 1);
    // 15100 ms after the first text, just past its 15 s turn.
    loop.advance(14500);
    EXPECT_EQ(shown(), "服务器维护公告");
    loop.advance(15000);
    // The queue holds only texts still to come: the second 41 is on show at 30.1 s while the queue
    // is already empty.
    EXPECT_EQ(bar()->queue().size(), 0u);
    loop.advance(15000);
    // The last turn ends at 45 s and the fade begins; the extra 600 ms lets it finish and the bar
    // leave the layer.
    loop.advance(600);
    EXPECT_FALSE(onLayer()) << "faded out at 45 s";
    EXPECT_FALSE(bar()->running());
}

TEST_F(Marquee, ABattleHidesTheBarAndTheQueueGoesOnAfterIt) {
    openNow("MainUIModule");
    loop.advance(3500);
    for (int id : {40, 41})
        Module::SendNotification(utils::ModuleDefined::MessageBoxBulletinOpen, com::makeRecord({{"id", id}}));
    loop.advance(1000);
    fighting = true;
    loop.advance(100);
    EXPECT_FALSE(onLayer());
    // Two full turns pass without the queue moving, so the cycle stands still during a battle.
    loop.advance(30000);
    EXPECT_EQ(bar()->queue().size(), 1u) << "the queued text waits";
    fighting = false;
    loop.advance(100);
    EXPECT_TRUE(onLayer());
    // The text cut short by the battle is not shown again; the bar returns with the next one.
    EXPECT_EQ(shown(), "服务器维护公告");

    Module::SendNotification(utils::ModuleDefined::MessageBoxBulletinClose);
    // Checked without moving the clock: a close request takes the bar away at once, with no fade.
    EXPECT_FALSE(onLayer());
}

TEST_F(Marquee, OpeningAScreenOffTheListHidesTheBar) {
    openNow("MainUIModule");
    loop.advance(3500);
    Module::SendNotification(utils::ModuleDefined::MessageBoxBulletinOpen, com::makeRecord({{"id", 41}}));
    ASSERT_TRUE(onLayer());
    openNow("PetModule");
    EXPECT_FALSE(onLayer());
}

// A refused request is dropped, not kept for later, and does not even create the bar. Both cases
// are tried: no screen at all, and a screen that is not on the marquee's list.
TEST_F(Marquee, RequestsOverOtherScreensAreDropped) {
    Module::SendNotification(utils::ModuleDefined::MessageBoxBulletinOpen, com::makeRecord({{"id", 41}}));
    EXPECT_FALSE(bar()) << "no screen open";
    openNow("PetModule");
    Module::SendNotification(utils::ModuleDefined::MessageBoxBulletinOpen, com::makeRecord({{"id", 41}}));
    EXPECT_FALSE(bar());
}

}  // namespace
}  // namespace messagebox_test
