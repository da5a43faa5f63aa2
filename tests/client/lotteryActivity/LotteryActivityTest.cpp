// The lucky wheel against a loopback game server, opened from the town's
// lucky-wheel button: the marker's run (61 steps to prize 1, 72 to prize 12,
// each step longer), the draw button by draws left, gold and VIP level, the
// slots by the prize list, a draw running the marker on the frames to the
// server's slot with one gold toast at the stop, and the draw flag that holds
// back the automatic toasts: set by the draw, cleared at the stop, by a
// result that names no prize, by the server's refusal, by the result's
// time-out and by closing; twenty openings give back what they made.
#include <gtest/gtest.h>

#include <fstream>

#include "client/GameLogic/Item/Item.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/BackKey.h"
#include "client/lotteryActivity/LotteryActivityCommand.h"
#include "client/lotteryActivity/LotteryActivityFeature.h"
#include "client/lotteryActivity/LotteryActivityMediator.h"
#include "client/lotteryActivity/LotteryActivityProxy.h"
#include "client/lotteryActivity/LotteryActivityView.h"
#include "client/lotteryActivity/net/LotteryActivityMessages.h"
#include "client/lotteryActivity/view/MarkerRun.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/LiveCounts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screenshot.h"

namespace {

using lotteryActivity::LotteryActivityView;
using lotteryActivity::MarkerRun;
using utils::Module;

// The step count is five laps of twelve slots plus the prize number: prize 7 gives 60 + 7 = 67
// steps and rests on slot 6, since prizes count from 1 and slots from 0.
TEST(LuckyWheelMarker, RunsFiveLapsAndStopsOnThePrizesSlotWithLongerSteps) {
    for (auto [prize, steps] : {std::pair{1, 61}, std::pair{7, 67}, std::pair{12, 72}}) {
        MarkerRun run;
        run.start(prize);
        double last = 0;
        bool growing = true;
        // stepEnded() both moves the run on and reports its end, so it is called once a pass and
        // only its true result leaves the loop. The check starts from 0, so the first step needs
        // just a positive time and each later one must be strictly longer.
        while (!run.stepEnded()) {
            growing = growing && run.stepTime() > last;
            last = run.stepTime();
        }
        EXPECT_EQ(run.steps(), steps) << prize;
        EXPECT_EQ(run.slot(), prize - 1) << prize;
        EXPECT_EQ(run.lap(), MarkerRun::LAPS) << prize;
        EXPECT_TRUE(growing) << prize;
        EXPECT_FALSE(run.running());
        // A finished run keeps its last slot and step time until reset() puts both back to the
        // start values, which the next draw relies on.
        run.reset();
        EXPECT_EQ(run.slot(), 0);
        EXPECT_DOUBLE_EQ(run.stepTime(), MarkerRun::FIRST_STEP);
    }
    // Lap 5's steps are markedly slower: 0.02 s more each.
    MarkerRun run;
    run.start(3);
    // Prize 3 needs 63 steps, so after these 60 calls the run is in its last lap and not yet over.
    // The 61st call below then shows the growth of one late step by itself.
    for (int i = 1; i < 61; ++i) run.stepEnded();
    const double before = run.stepTime();
    run.stepEnded();
    EXPECT_NEAR(run.stepTime() - before, MarkerRun::LAST_LAP_GROWTH, 1e-12);
    for (auto [prize, prizes, ok] : {std::tuple{0, 12, false}, std::tuple{13, 12, false}, std::tuple{9, 8, false},
                                     std::tuple{8, 8, true}, std::tuple{12, 12, true}})
        EXPECT_EQ(MarkerRun::reachable(prize, prizes), ok) << prize << " of " << prizes;
}

TEST(LuckyWheelMessages, TheDrawAndItsResult) {
    lotteryActivity::RequestGetDiamondAward draw;
    EXPECT_EQ(draw.cmdID(), 5335);
    EXPECT_EQ(draw.data(), nullptr) << "header only";
    platform::ByteArray b;
    // The byte order is set before the write because it decides how the bytes of the int are laid
    // down.
    b.setEndian(platform::Endian::Little);
    b.writeInt(7);
    // Writing leaves the position at the end, so it goes back to 0 or parse() would find nothing
    // to read.
    b.setPosition(0);
    EXPECT_EQ(lotteryActivity::ReturnGetDiamondAward::parse(b).idx, 7);
    platform::ByteArray cut;
    cut.setEndian(platform::Endian::Little);
    // A short gives two of the four bytes the index needs, so parse() has to throw instead of
    // returning half a number.
    cut.writeShort(7);
    cut.setPosition(0);
    EXPECT_THROW(lotteryActivity::ReturnGetDiamondAward::parse(cut), platform::RangeError);
}

// 6025's record: draws made, price, VIP level and the prizes' gold.
nettest::Bytes record(int drawn, int cost, int vip, int prizes) {
    nettest::Body b;
    b.i32(6025).i32(1798400000).i32(1798900000).str("").str("幸运抽奖");
    b.i32(drawn).i32(cost).i32(vip).i32(prizes);
    // Prize i pays 25 * i gold, so prize 3 pays 75 and prize 12 pays 300. The tests below count on
    // these amounts in tips and toasts.
    for (int i = 1; i <= prizes; ++i) b.i32(i).i32(25 * i);
    return b.bytes();
}

// Opens the wheel through the town and keeps what the screen announces. The toasts and tips are
// collected by observers on the facade, and the client's requests are read from the frames that
// reached the loopback server.
class LuckyWheelTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Each entry is the id and value of one toast, in order of arrival; nothing clears the list
    // within a test.
    std::vector<std::pair<int, int>> toasts;
    std::vector<std::shared_ptr<GameLogic::Item>> tips;
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        // The module's command is made by name from this table, so the factory has to be in place
        // before the wheel is opened. TearDown sets an empty one again.
        runtime::ModuleCommandTable::setFactory("LotteryActivityCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<lotteryActivity::LotteryActivityCommand>());
        });
        // The address of the list serves as the observer's key; TearDown must pass the same
        // address to take the observer off.
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxTextOpen), &toasts,
                                 [this](platform::Notification& n) {
                                     const auto* r = n.bodyAs<com::RecordPtr>();
                                     if (r && *r) toasts.push_back({(*r)->value<int>("id"), (*r)->value<int>("value")});
                                 });
        facade->registerObserver("const_click_baggrid", &tips, [this](platform::Notification& n) {
            const auto* r = n.bodyAs<com::RecordPtr>();
            if (r && *r) tips.push_back((*r)->value<std::shared_ptr<GameLogic::Item>>("item"));
        });
        pushNow(4352, towntest::player("青岚", 3, 200, 5000, 40, 120, 45, "10", "100"));
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // The observers go first: their lambdas hold this fixture and write into its lists, so
        // they must not outlive it. The base class comes last because the facade is still needed
        // until then.
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxTextOpen), &toasts);
        facade->removeObserver("const_click_baggrid", &tips);
        // A test may have closed the module itself, so it is closed here only while its mediator
        // is still registered.
        if (Module::GetMediator("LotteryActivityModule")) Module::CloseModule("LotteryActivityModule");
        Module::RemoveProxy(lotteryActivity::LotteryActivityProxy::NAME);
        runtime::ModuleCommandTable::setFactory("LotteryActivityCommand", {});
        com::LoadCache::releaseCache("LotteryActivityModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<LotteryActivityView> openWheel() {
        // The town shows its lucky-wheel button while the lucky wheel is open.
        pushNow(5158, nettest::Body().i32(1).i32(6025).flag(false).bytes());
        loop.advance(0);
        // Drops the requests made so far, so that what a test reads first after this was sent by
        // opening the wheel.
        sent();
        auto control = view().roleUI()->centerUI()->control("luckyBtn");
        EXPECT_TRUE(control && control->visible()) << "the town's lucky-wheel button";
        // EXPECT_TRUE does not leave the function, so a missing button must be caught here before
        // it is dereferenced. Callers get null and stop with their own ASSERT_TRUE.
        if (!control) return nullptr;
        tapOn(*control);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        // The mediator is looked up only after the manager's load delay has passed on the loop's
        // clock; the turns before it let the tap's work run.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<lotteryActivity::LotteryActivityMediator>(
            Module::GetMediator("LotteryActivityModule"));
        return m ? m->screen() : nullptr;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::vector<nettest::OutFrame> sent() {
        // One turn of the loop lets pending requests reach the server. Clearing the buffer
        // afterwards makes each call return only what came since the one before.
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    std::vector<nettest::Bytes> bodiesOf(int cmd) {
        std::vector<nettest::Bytes> out;
        // Frames of other commands are dropped here for good, since sent() has emptied the buffer.
        // Two commands from the same stretch can't be fetched with two calls.
        for (const auto& f : sent())
            if (f.cmd == cmd) out.push_back(f.body);
        return out;
    }
    // Draws: the button's tap and the server's result.
    void draw(LotteryActivityView& v, int result) {
        tapOn(*v.luckBtn()->skin);
        // Reading the request also empties the buffer, so a 5150 counted after draw() was sent
        // once the result was on its way.
        EXPECT_EQ(bodiesOf(5335).size(), 1u) << "one draw request";
        push(5336, nettest::Body().i32(result).bytes());
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

TEST_F(LuckyWheelTest, TheDrawButtonFollowsDrawsGoldAndVipAndTheSlotsThePrizes) {
    auto v = openWheel();
    ASSERT_TRUE(v) << "the lucky wheel opened from the town";
    EXPECT_EQ(bodiesOf(5150), std::vector<nettest::Bytes>{nettest::Body().i32(6025).bytes()});
    EXPECT_FALSE(v->luckBtn()->enabled()) << "disabled until the content";
    EXPECT_FALSE(v->shown("tittle_mc"));
    EXPECT_FALSE(v->shown("com_mc"));
    EXPECT_FALSE(v->marker()->visible());
    EXPECT_EQ(v->textOf("gemTotalTf"), "200");
    // The player has VIP 3 and 200 gold.
    for (auto [drawn, cost, vip, on] : {std::tuple{4, 200, 3, true}, std::tuple{5, 10, 0, false},
                                        std::tuple{0, 201, 3, false}, std::tuple{0, 50, 4, false}}) {
        // The first case sits on every limit at once: the fifth draw, a price equal to the gold
        // and the VIP level just met, and the button is on. Each other case breaks one condition:
        // five draws made, one gold short, one VIP level short.
        push(5203, record(drawn, cost, vip, 12));
        EXPECT_EQ(v->luckBtn()->enabled(), on) << drawn << " " << cost << " " << vip;
        EXPECT_EQ(v->shown("com_mc"), drawn >= 5);
        EXPECT_EQ(v->shown("tittle_mc"), drawn < 5);
    }
    push(5203, record(1, 50, 2, 8));
    EXPECT_EQ(v->textOf("tf1"), "2");
    EXPECT_EQ(v->textOf("tf2"), "50");
    // Eight prizes fill slots 0 to 7; the four slots left over from the twelve-prize record must
    // be hidden again.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(v->slotShown(i), i < 8) << i;
    screenshot("lottery.png");

    // Slot 2 holds the third prize, so its tip carries 3 * 25 = 75 as the stack of item -3, the
    // same id the toast uses.
    tapOn(*v->slotArt(2));
    ASSERT_EQ(tips.size(), 1u);
    ASSERT_TRUE(tips.front());
    EXPECT_EQ(tips.front()->ItemID(), -3);
    EXPECT_EQ(tips.front()->Stack(), 75) << "the third prize's gold";
    // The content of another event is not for this screen.
    push(5203, nettest::Body().i32(6024).i32(0).i32(0).str("").str("").bytes());
    // Slot 7 is still shown, so the eight-prize content was left as it was.
    EXPECT_TRUE(v->slotShown(7));
}

TEST_F(LuckyWheelTest, ADrawRunsTheMarkerToTheServersSlotAndToastsItsGoldOnce) {
    auto v = openWheel();
    ASSERT_TRUE(v);
    push(5203, record(1, 50, 2, 12));
    // Clears the requests from the opening, so the later count of 5150 holds just the one sent
    // after the draw.
    sent();
    draw(*v, 3);
    EXPECT_TRUE(LotteryActivityView::isClick);
    EXPECT_TRUE(lotteryActivity::LuckyDraw().isClick()) << "the message boxes hold back their toasts";
    EXPECT_FALSE(v->luckBtn()->enabled());
    EXPECT_TRUE(v->running());
    // After 20 frames the marker is still on its way and no toast may be out: the gold is
    // announced at the stop, not when the result arrives.
    frames(20);
    EXPECT_TRUE(v->running()) << "five laps take more than a few frames";
    EXPECT_TRUE(toasts.empty());
    frames(300);
    EXPECT_FALSE(v->running());
    // The server's result counts from 1, so result 3 stops on slot 2.
    EXPECT_TRUE(v->markerOn(2));
    EXPECT_EQ(toasts, (std::vector<std::pair<int, int>>{{-3, 75}}));
    EXPECT_EQ(v->textOf("getGemTf"), "75");
    EXPECT_FALSE(LotteryActivityView::isClick);
    EXPECT_EQ(bodiesOf(5150), std::vector<nettest::Bytes>{nettest::Body().i32(6025).bytes()}) << "asks again";
    push(5203, record(2, 80, 2, 12));
    EXPECT_TRUE(v->luckBtn()->enabled());
    EXPECT_EQ(v->textOf("tf2"), "80");
    screenshot("lottery_drawn.png");

    // The next draw starts from slot 0 again and may end on the last slot.
    draw(*v, 12);
    // Prize 12 is the longest run with 72 steps, so it gets more frames than the 63 steps above.
    frames(400);
    EXPECT_TRUE(v->markerOn(11));
    EXPECT_EQ(toasts.back(), (std::pair<int, int>{-3, 300}));
}

TEST_F(LuckyWheelTest, AResultThatNamesNoPrizeALostResultOrAClosingEndTheDraw) {
    testing_support::LogCapture log;
    auto v = openWheel();
    ASSERT_TRUE(v);
    for (int result : {0, 13, 9}) {
        // Fresh content turns the button on again after the previous pass; without it the tap in
        // draw() would send no request.
        push(5203, record(1, 50, 2, 8));
        sent();
        draw(*v, result);
        // The three results fail in different ways: 0 is below the first prize, 13 is beyond the
        // wheel, and 9 has a slot but no prize in this eight-prize record.
        EXPECT_FALSE(v->running()) << result;
        EXPECT_FALSE(LotteryActivityView::isClick) << result;
        EXPECT_TRUE(log.has("names no prize", platform::LogLevel::Warning)) << result;
        EXPECT_EQ(bodiesOf(5150).size(), 1u) << result;
        EXPECT_TRUE(toasts.empty());
        // Clearing the log makes each pass prove its own warning and not find the one before.
        log.clear();
    }
    push(5203, record(1, 50, 2, 8));
    tapOn(*v->luckBtn()->skin);
    sent();
    // No 5336 was pushed after the tap, so only the passing of this time can end the draw.
    loop.advance(LotteryActivityView::RESULT_WAIT_MS);
    EXPECT_FALSE(LotteryActivityView::isClick) << "the wait ends";
    EXPECT_TRUE(log.has("no draw result", platform::LogLevel::Warning));
    EXPECT_EQ(bodiesOf(5150).size(), 1u);

    // The server refuses a draw with a warning box: the wait ends at once, not at the time-out.
    push(5203, record(1, 50, 2, 8));
    tapOn(*v->luckBtn()->skin);
    sent();
    // Without a draw still waiting, the refusal below would have nothing to end and the checks
    // after it would prove little.
    ASSERT_TRUE(v->waiting());
    // The server's warning box (4361) as the message boxes announce it.
    const auto refusal = [] {
        Module::SendNotification(std::string(utils::ModuleDefined::MessageBoxWarnOpen), com::makeRecord({{"id", 5}}));
    };
    refusal();
    EXPECT_FALSE(LotteryActivityView::isClick) << "the refusal ends the wait";
    EXPECT_FALSE(v->waiting());
    EXPECT_FALSE(v->marker()->visible());
    EXPECT_TRUE(log.has("refused the draw (warning 5)", platform::LogLevel::Warning));
    EXPECT_EQ(bodiesOf(5150).size(), 1u) << "asks for its content again";
    push(5203, record(1, 50, 2, 8));
    EXPECT_TRUE(v->luckBtn()->enabled()) << "the player may draw again";
    // A warning with no draw waiting changes nothing.
    refusal();
    // Warnings can come from elsewhere in the game, so one that meets no waiting draw must not
    // make the screen ask for its content.
    EXPECT_TRUE(bodiesOf(5150).empty());

    push(5203, record(1, 50, 2, 8));
    draw(*v, 4);
    // Ten frames are far too few for the 64 steps to prize 4, so the module is closed in the
    // middle of the run.
    frames(10);
    ASSERT_TRUE(LotteryActivityView::isClick);
    Module::CloseModule("LotteryActivityModule");
    loop.advance(0);
    EXPECT_FALSE(LotteryActivityView::isClick) << "closing in a run lets the toasts come back";
    EXPECT_TRUE(toasts.empty());
}

// Twenty openings, each with its prizes and a whole draw, closed by Escape or
// by the close button in turn, give back what they made.
TEST_F(LuckyWheelTest, TwentyOpeningsGiveBackWhatTheyMade) {
    platform::StageRenderer renderer(*stage);
    const auto render = [&] {
        for (int i = 0; i < 12; ++i) {
            loop.advance(kFrame);
            renderer.render();
        }
    };
    // The lambda returns nothing because ASSERT_ macros leave with a plain return; a failure ends
    // just this opening.
    const auto openAndClose = [&](bool byEscape) {
        auto v = openWheel();
        ASSERT_TRUE(v);
        push(5203, record(1, 50, 2, 12));
        draw(*v, 6);
        frames(400);
        ASSERT_FALSE(v->running());
        render();
        if (byEscape) {
            EXPECT_TRUE(basic::backToPreviousView(*stage));
        } else {
            auto close = v->ui() ? v->ui()->getChildByName("CloseBtn") : nullptr;
            ASSERT_TRUE(close);
            tapOn(*close);
        }
        // The close is given the same delay as the opening before the module is checked as gone,
        // and the frames rendered afterwards come before the counts are taken.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(Module::IsOpenModule("LotteryActivityModule"));
        render();
    };
    testing_support::expectTwentyOpeningsGiveBack(openAndClose,
                                                  [&] { return testing_support::countsWithoutKept(renderer); });
}

TEST_F(LuckyWheelTest, ALogoutForgetsTheLastDrawsResult) {
    auto v = openWheel();
    ASSERT_TRUE(v);
    push(5203, record(1, 50, 2, 12));
    draw(*v, 5);
    // The pointer is held here so the result can still be read once the screen is closed.
    auto proxy = std::dynamic_pointer_cast<lotteryActivity::LotteryActivityProxy>(
        Module::RetrieveProxy(lotteryActivity::LotteryActivityProxy::NAME));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->resultId, 5);
    Module::CloseModule("LotteryActivityModule");
    loop.advance(0);
    // The logout is sent with the wheel already closed, so it is the proxy and not the screen that
    // has to react. The 0 it goes back to is no prize, as prizes start at 1.
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    EXPECT_EQ(proxy->resultId, 0);
}

}  // namespace
