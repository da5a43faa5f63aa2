// The big wheel against a loopback game server, opened from the town's wheel
// button: the pointer's end angle and travel, the spin buttons by the spins
// left, a single spin turning the pointer to the server's sector on the
// frames with its prize float, ten spins without a turn, and its result
// message.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "client/NetManager/NetManagerMediator.h"
#include "client/bigWheel/BigWheelCommand.h"
#include "client/bigWheel/BigWheelMediator.h"
#include "client/bigWheel/BigWheelProxy.h"
#include "client/bigWheel/BigWheelView.h"
#include "client/bigWheel/net/BigWheelMessages.h"
#include "client/bigWheel/view/PointerSpin.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"

namespace {

using bigWheel::PointerSpin;
using utils::Module;

// Runs a PointerSpin to its end without a view: start() fixes the path, then step() is called
// until it returns false. The optional out-pointers report the total travel and the number of
// step() calls.
double spinTo(double from, int result, double previous = 0, int* frames = nullptr, double* travel = nullptr) {
    PointerSpin s;
    s.start(from, PointerSpin::targetOf(result, previous));
    if (travel) *travel = s.travel();
    int n = 0;
    while (s.step()) ++n;
    // The loop counts the steps that returned true; the one added is the last call, which returned
    // false.
    if (frames) *frames = n + 1;
    return s.rotation();
}

// fmod keeps the sign of its first argument, so 360 is added and the remainder taken again: -90
// becomes 270. An angle just short of a full turn stays near 359.99 and does not wrap to 0.
double mod360(double a) { return std::fmod(std::fmod(a, 360) + 360, 360); }

TEST(BigWheelPointer, TurnsTwoRoundsAndTheWayToTheServersSector) {
    double travel = 0;
    int frames = 0;
    const double end = spinTo(170, 1, 0, &frames, &travel);
    // From 170 a travel of 550 ends at 720, which is 0 modulo 360, the angle of sector 1.
    EXPECT_DOUBLE_EQ(travel, 550);
    EXPECT_NEAR(mod360(end), 0, 0.04);
    // Sectors lie 30 degrees apart starting from 0, so sector 12 is (12 - 1) * 30 = 330 and sector
    // 7 below is 180, whatever angle the pointer starts from.
    EXPECT_NEAR(mod360(spinTo(0, 12)), 330, 0.04);
    EXPECT_NEAR(mod360(spinTo(-90, 7)), 180, 0.04);
    EXPECT_DOUBLE_EQ(PointerSpin::targetOf(0, 120), 120) << "no result: the previous target";
    // A result above 12 does not keep the previous target as 0 does; it falls back to angle 0.
    EXPECT_DOUBLE_EQ(PointerSpin::targetOf(13, 120), 0);
    EXPECT_GE(frames, 67);
    EXPECT_LE(frames, 153);
}

TEST(BigWheelMessages, TheResultAndItsPrize) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    // The body is the sector (7), the number of prizes (1), then a kind and an amount for that
    // prize; the kind -3 is read as gold.
    for (int v : {7, 1, -3, 20}) b.writeInt(v);
    b.setPosition(0);
    auto r = bigWheel::ReturnTurnTableResult::parse(b);
    EXPECT_EQ(r.result, 7);
    EXPECT_EQ(r.award->gold, 20);
    platform::ByteArray shortBody;
    shortBody.setEndian(platform::Endian::Little);
    shortBody.writeInt(7);
    // Three prizes are announced but the body ends here, so parsing must throw instead of
    // returning a half-filled result.
    shortBody.writeInt(3);
    shortBody.setPosition(0);
    EXPECT_THROW(bigWheel::ReturnTurnTableResult::parse(shortBody), platform::RangeError);
    bigWheel::RequestGetIncomeAward ten(1);
    // The constructor argument travels as the second integer: 1 asks for ten spins, 0 for a single
    // one.
    EXPECT_EQ(ten.data()->bytes(), nettest::Body().i32(6024).i32(1).i32(0).bytes());
}

// Builds the body of the wheel's record (5203) with the given number of spins left. Each list is
// preceded by its length, so a row added to a list needs its count changed too: two ranking rows,
// twelve entries and five entries.
nettest::Bytes record(int times) {
    nettest::Body b;
    b.i32(6024).i32(1798400000).i32(1798900000).str("").str("大转盘").str("转动得元宝");
    for (int v : {1, 0, 0, 0, 40, 4, 0, 0, times}) b.i32(v);
    b.i32(2).str("g-1").str("青岚").i32(40).i32(1).i32(320).str("g-2").str("白石").i32(38).i32(1).i32(210);
    b.i32(12);
    for (int i = 1; i <= 12; ++i) b.i32(i).i32(1).i32(-3).i32(10 * i).i32(0);
    b.i32(5);
    for (int i = 1; i <= 5; ++i) b.i32(i).i32(1).i32(-3).i32(100 * i).i32(0);
    return b.bytes();
}

class BigWheelTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    void SetUp() override {
        TownFixture::SetUp();
        // The item table is the real one from the source tree, not a made-up row, so prizes
        // resolve against the shipped items.
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        // The factory must be in place before the wheel button is tapped, because opening the
        // module looks its command up by name.
        runtime::ModuleCommandTable::setFactory("BigWheelCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<bigWheel::BigWheelCommand>());
        });
        pushNow(4352, towntest::player("青岚", 3, 2000, 5000, 40, 120, 45, "10", "100"));
        loop.advance(0);
        openTown();
    }
    // Undoes what the test left in global tables: module, proxy, command factory and load cache.
    // The base fixture goes last, and the mediator is checked first because a test may already
    // have closed the module.
    void TearDown() override {
        if (Module::GetMediator("BigWheelModule")) Module::CloseModule("BigWheelModule");
        Module::RemoveProxy(bigWheel::BigWheelProxy::NAME);
        runtime::ModuleCommandTable::setFactory("BigWheelCommand", {});
        com::LoadCache::releaseCache("BigWheelModule");
        TownFixture::TearDown();
    }
    // Opens the wheel the way a player does and returns its view, or null when the button or the
    // mediator is missing, so callers must assert the result.
    std::shared_ptr<bigWheel::BigWheelView> openWheel() {
        // The town shows its wheel button while the big wheel is open.
        pushNow(5158, nettest::Body().i32(1).i32(6024).flag(true).bytes());
        loop.advance(0);
        // Drops the frames sent so far, so that the first bodiesOf() of a test sees what opening
        // the wheel sent.
        sent();
        auto control = view().roleUI()->centerUI()->control("zhuanPanBtn");
        EXPECT_TRUE(control && control->visible()) << "the town's wheel button";
        if (!control) return nullptr;
        tapOn(*control);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        // The zero-length advances run queued work without moving the clock; this one passes the
        // delay the module manager puts before loading the UI.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<bigWheel::BigWheelMediator>(Module::GetMediator("BigWheelModule"));
        return m ? m->screen() : nullptr;
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Reading also empties the received bytes, so each call returns just the frames sent since the
    // call before.
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // Goes through sent() and therefore discards frames of other commands as well; two commands
    // cannot be checked with two calls in a row.
    std::vector<nettest::Bytes> bodiesOf(int cmd) {
        std::vector<nettest::Bytes> out;
        for (const auto& f : sent())
            if (f.cmd == cmd) out.push_back(f.body);
        return out;
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

TEST_F(BigWheelTest, SpinsOnceWithTheTurningPointerOrTenTimesWithout) {
    auto v = openWheel();
    ASSERT_TRUE(v) << "the big wheel opened from the town";
    EXPECT_EQ(bodiesOf(5150), std::vector<nettest::Bytes>{nettest::Body().i32(6024).bytes()});
    // Nine and ten spins left are the two sides of the limit for the ten-spin button; zero
    // disables both.
    for (auto [times, one, ten] :
         {std::tuple{0, false, false}, std::tuple{9, true, false}, std::tuple{10, true, true}}) {
        push(5203, record(times));
        EXPECT_EQ(v->startBtn()->enabled(), one) << times;
        EXPECT_EQ(v->tenBtn()->enabled(), ten) << times;
    }
    EXPECT_EQ(v->textOf("countTf"), "10");
    EXPECT_EQ(v->textOf("nameTf1"), "青岚");
    EXPECT_EQ(v->textOf("nameTf3"), "") << "a ranking of two leaves the third line empty";
    screenshot("bigwheel.png");

    tapOn(*v->startBtn()->skin);
    EXPECT_EQ(bodiesOf(5152), std::vector<nettest::Bytes>{nettest::Body().i32(6024).i32(0).i32(0).bytes()});
    EXPECT_FALSE(v->startBtn()->enabled());
    // Sector 7 with one prize of 70. The result alone moves nothing; the record pushed next starts
    // the turn.
    push(5278, nettest::Body().i32(7).i32(1).i32(-3).i32(70).bytes());
    EXPECT_FALSE(v->spinning()) << "the pointer waits for the refreshed record";
    push(5203, record(9));
    EXPECT_TRUE(v->spinning());
    // Longer than the 153 frames allowed as the upper limit for a spin in the pointer test above.
    frames(160);
    EXPECT_FALSE(v->spinning());
    EXPECT_NEAR(mod360(v->pointerRotation()), 180, 0.05);
    EXPECT_TRUE(v->floatShown()) << "one prize: the float";
    screenshot("bigwheel_spun.png");
    EXPECT_TRUE(v->startBtn()->enabled());
    frames(100);
    EXPECT_FALSE(v->floatShown());

    push(5203, record(10));
    tapOn(*v->tenBtn()->skin);
    EXPECT_EQ(bodiesOf(5152), std::vector<nettest::Bytes>{nettest::Body().i32(6024).i32(1).i32(0).bytes()});
    // Sector 3 with two prizes. The record that follows would start the pointer after a single
    // spin, and its zero spins left disable the button.
    push(5278, nettest::Body().i32(3).i32(2).i32(-3).i32(30).i32(-2).i32(900).bytes());
    push(5203, record(0));
    EXPECT_FALSE(v->spinning()) << "ten spins turn nothing";
    EXPECT_FALSE(v->startBtn()->enabled());
}

TEST_F(BigWheelTest, ALogoutForgetsTheLastSpinsResult) {
    auto v = openWheel();
    ASSERT_TRUE(v);
    push(5203, record(3));
    tapOn(*v->startBtn()->skin);
    push(5278, nettest::Body().i32(7).i32(1).i32(-3).i32(70).bytes());
    // The shared pointer keeps the proxy reachable for the checks after the module has been
    // closed.
    auto proxy =
        std::dynamic_pointer_cast<bigWheel::BigWheelProxy>(Module::RetrieveProxy(bigWheel::BigWheelProxy::NAME));
    // Makes sure there is a result to forget; without it the checks after the logout would pass on
    // a proxy that never had one.
    ASSERT_TRUE(proxy && proxy->award);
    EXPECT_EQ(proxy->resultId, 7);
    Module::CloseModule("BigWheelModule");
    loop.advance(0);
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    EXPECT_EQ(proxy->resultId, 0);
    EXPECT_FALSE(proxy->award) << "a new role sees no prize of the last role's spin";
}

}  // namespace
