#pragma once
// The roads the journey benchmarks take through a client rig, step by step as
// a player takes them (each step fails with what it waited for):
//   - a new player from the registration through the first battle, its story,
//     the town's tutorial and campaign stage 1 back to the chapter with the
//     won stage's stars;
//   - a returning player's campaign battle of the first stage, from its tile
//     on the chapter to the chapter again.
// A battle is played at 30 frames a second, each frame drawn, with the loop
// run as fast as the work allows (the stand-in stepped along when it plays in
// lockstep); its length in loop time and the wall time it took are noted.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/render/StageRenderer.h"
#include "tests/support/ui/ClientRig.h"
#include "tests/support/ui/PlayerRoads.h"

namespace bench {

#define BENCH_STEP(expr)                                  \
    do {                                                  \
        if (auto result = (expr); !result) return result; \
    } while (false)

// What the battles of a road took.
struct BattleTimes {
    double battleMs = 0;  // loop time from the battle screen to the result's exit button
    double wallMs = 0;    // the wall time that took
    int battles = 0;
    double timesRealTime() const { return wallMs > 0 ? battleMs / wallMs : 0; }
};

// Once the battle screen is up, plays the battle to its result panel at 30
// frames a second, drawing every frame, socket traffic read without waiting.
inline ::testing::AssertionResult playBattle(testing_support::ClientRig& rig, BattleTimes& times) {
    auto& ui = *rig.ui;
    BENCH_STEP(ui.waitFor("__Battle_UI", 30000));
    platform::StageRenderer renderer(*rig.stage);
    constexpr double frame = 1000.0 / 30;
    const platform::EventLoop& loop = platform::EventLoop::current();  // the rig's client run
    const double t0 = loop.getTimer();
    const auto w0 = std::chrono::steady_clock::now();
    while (!ui.find("ExitBtn")) {
        if (loop.getTimer() - t0 > 300000)
            return ::testing::AssertionFailure() << "the battle did not end in 300 s of loop time";
        ui.idle(frame);
        renderer.render();
    }
    times.wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
    times.battleMs += loop.getTimer() - t0;
    ++times.battles;
    return ::testing::AssertionSuccess();
}

// Waits for a story dialogue and taps through its lines until its box goes.
inline ::testing::AssertionResult readStory(testing_support::UiDriver& ui, double timeoutMs) {
    BENCH_STEP(ui.waitFor("darma_ui/DragSp", timeoutMs));
    ui.idle(1000);
    for (int i = 0; i < 40 && ui.find("darma_ui/DragSp"); ++i) {
        BENCH_STEP(ui.tap("darma_ui/contentTf"));
        ui.idle(300);
    }
    if (ui.find("darma_ui/DragSp")) return ::testing::AssertionFailure() << "the story did not end";
    return ::testing::AssertionSuccess();
}

// A new player's whole first session, to the chapter showing the won first
// stage's stars. The first battle is played through the driver (its story
// follows it); the campaign battle is timed into `times`.
inline ::testing::AssertionResult newPlayerToTheChapter(testing_support::ClientRig& rig, const std::string& account,
                                                        BattleTimes& times) {
    auto& ui = *rig.ui;
    auto& server = *rig.server;
    BENCH_STEP(testing_support::newPlayerRoad(rig, account, "基准忍者"));
    BENCH_STEP(readStory(ui, 120000));
    BENCH_STEP(ui.waitFor("mc_GuidDailoghWin", 30000));
    BENCH_STEP(ui.waitFor("roleUI/nameTf"));
    ui.idle(1000);
    BENCH_STEP(ui.tap("mc_GuidDailoghWin"));
    // The card of the role's first fighter is revealed; its tap moves on.
    BENCH_STEP(ui.waitFor("SingleCardMc2", 10000));
    ui.idle(1500);
    BENCH_STEP(ui.tap("SingleCardMc2"));
    BENCH_STEP(ui.waitUntil([&] { return !ui.find("SingleCardMc2"); }, "the card to go"));
    BENCH_STEP(ui.waitFor("guideMask_hotgirl"));
    ui.idle(500);
    BENCH_STEP(ui.tap("topUI/qRaidBtn/qRaidBtn"));
    BENCH_STEP(ui.waitFor("mc_GuidDailoghWin", 10000));
    ui.idle(1000);
    BENCH_STEP(ui.tap("mc_GuidDailoghWin"));
    BENCH_STEP(ui.waitUntil([&] { return !ui.find("mc_GuidDailoghWin"); }, "the dialogue to go"));
    BENCH_STEP(ui.waitFor("guideMask_hotgirl"));
    ui.idle(500);
    BENCH_STEP(ui.tap("raid_cell_0/raid_mc"));
    BENCH_STEP(ui.waitFor("challengeBtn", 10000));
    ui.idle(1000);
    BENCH_STEP(ui.tap("challengeBtn"));
    BENCH_STEP(readStory(ui, 10000));
    BENCH_STEP(ui.waitUntil([&] { return server.logged("received 4849"); }, "the stage's fight request"));
    BENCH_STEP(playBattle(rig, times));
    ui.idle(2000);
    BENCH_STEP(ui.tap("ExitBtn"));
    BENCH_STEP(ui.waitUntil([&] { return ui.text("mc_GuidDailoghWin/textTf").find("干得漂亮") != std::string::npos; },
                            "the tutorial's closing dialogue in the town", 30000));
    ui.idle(1000);
    BENCH_STEP(ui.tap("mc_GuidDailoghWin"));
    BENCH_STEP(ui.waitUntil([&] { return !ui.find("mc_GuidDailoghWin"); }, "the closing dialogue to go"));
    ui.idle(2000);
    BENCH_STEP(ui.tap("topUI/qRaidBtn/qRaidBtn"));
    BENCH_STEP(ui.waitFor("raid_cell_0/star_2", 20000));
    ui.idle(1000);
    return ::testing::AssertionSuccess();
}

// A returning player logs in on the recommended server and closes the
// announcement board over the town.
inline ::testing::AssertionResult returningPlayerInTown(testing_support::ClientRig& rig) {
    auto& ui = *rig.ui;
    BENCH_STEP(ui.waitFor("loginBtn"));
    BENCH_STEP(ui.type("user_name/txtTf", "ninja01"));
    BENCH_STEP(ui.type("pass_word/txtTf", "123456"));
    BENCH_STEP(ui.tap("loginBtn"));
    BENCH_STEP(ui.waitUntil([&] { return ui.text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    BENCH_STEP(ui.tap("enterMc/enterBtn"));
    BENCH_STEP(ui.waitFor("roleUI/nameTf", 30000));
    BENCH_STEP(ui.waitFor("scroll_content", 10000));
    ui.idle(500);
    BENCH_STEP(ui.tap("CloseBtn"));
    BENCH_STEP(ui.waitUntil([&] { return !ui.find("scroll_content"); }, "the board to close"));
    ui.idle(1500);
    BENCH_STEP(ui.tap("topUI/qRaidBtn/qRaidBtn"));
    BENCH_STEP(ui.waitFor("raid_cell_0/raid_mc", 20000));
    ui.idle(1000);
    return ::testing::AssertionSuccess();
}

// Closes what the stand-in's timed pushes raise over the screen, as a player
// would: the level-up panel (its OK), a message box (its cancel) and a
// the realm promotion's panel over its dimming mask (its CloseBtn).
inline ::testing::AssertionResult closePopups(testing_support::UiDriver& ui) {
    for (int i = 0; i < 8; ++i) {
        if (ui.find("levelUpDim")) {
            ui.idle(1500);
            BENCH_STEP(ui.tap("okBtn"));
        } else if (ui.find("messageBoxContainer/btn2")) {
            ui.idle(500);
            BENCH_STEP(ui.tap("messageBoxContainer/btn2"));
        } else if (auto mask = ui.find("popupview_mask"); mask && ui.find("promoTitle")) {
            ui.idle(500);
            auto* layer = mask->parent();
            const int above = layer->getChildIndex(*mask) + 1;
            auto panel = above < layer->numChildren()
                             ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layer->getChildAt(above))
                             : nullptr;
            BENCH_STEP(ui.tap(panel ? panel->getChildByName("CloseBtn") : nullptr, "the popup's CloseBtn"));
        } else {
            return ::testing::AssertionSuccess();
        }
        ui.idle(1000);
    }
    return ::testing::AssertionFailure() << "the pushed boxes did not close";
}

// From the chapter: the first stage's challenge, its battle (timed), its
// result left, the chapter again.
inline ::testing::AssertionResult firstStageBattle(testing_support::ClientRig& rig, BattleTimes& times) {
    auto& ui = *rig.ui;
    auto& server = *rig.server;
    const int fights = server.count("received 4849");
    BENCH_STEP(closePopups(ui));
    BENCH_STEP(ui.tap("raid_cell_0/raid_mc"));
    BENCH_STEP(ui.waitFor("challengeBtn", 10000));
    ui.idle(1000);
    BENCH_STEP(ui.tap("challengeBtn"));
    BENCH_STEP(ui.waitUntil([&] { return server.count("received 4849") == fights + 1; }, "the fight request"));
    BENCH_STEP(playBattle(rig, times));
    ui.idle(2000);
    BENCH_STEP(closePopups(ui));
    BENCH_STEP(ui.tap("ExitBtn"));
    BENCH_STEP(ui.waitUntil([&] { return !ui.find("__Battle_UI"); }, "the battle to close", 20000));
    BENCH_STEP(ui.waitFor("raid_cell_0/star_2", 20000));
    ui.idle(1000);
    return ::testing::AssertionSuccess();
}

#undef BENCH_STEP

}  // namespace bench
