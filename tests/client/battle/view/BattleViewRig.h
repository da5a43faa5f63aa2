/*
 * Turns a JSON battle into a playing scene that tests can step and inspect. The start method
 * encodes the JSON as a record, parses it back into the host's entries and sets up the scene from
 * the first one; tests then advance the loop until a condition holds and look at the layers or the
 * host's results. The stage ticks from a frame listener on that loop, so it moves on only as the
 * loop runs. Set the visible width before starting, since it is read there.
 */
#pragma once
// A battle scene on the manual clock, drawn by the battle views on a stage
// with the battle art loaded, stepped 30 frames per second.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/battle/view/BattleViewPresentation.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/tween/Tween.h"
#include "tests/support/battle/FakeBattleViews.h"
#include "tests/support/battle/SampleBattle.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace battle::testing {

// Returns null when the file cannot be opened, so a test can assert on the art or play without it.
inline std::shared_ptr<platform::Movie> loadBattleArt() {
    const std::filesystem::path path = std::filesystem::path(VELMORA_RESOURCE_DIR) / "ui/dialog/fightmainui/Battle.vmv";
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)),
                                                 BattleViewPresentation::ART_MOVIE);
}

struct ViewRig {
    // Declaration order matters: the loop refers to the clock, and the scope and tweens to the
    // loop, so each is destroyed before what it uses.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Movie> art = loadBattleArt();
    EffectTables tables;
    bool fast = false;
    double visibleWidth = 1136;  // the screen's width in design points
    BattleViewPresentation presentation;
    FakeHost host;
    std::unique_ptr<BattleScene> scene;

    ViewRig() {
        stage->setColor(0x000000);
        loop.addFrameListener([this] { stage->tick(); });
    }
    ~ViewRig() {
        // The scene goes while its art is still loaded. A test that unloads the art itself must
        // reset the pointer, or it is unloaded twice.
        if (scene) scene->clear();
        scene.reset();
        if (art) platform::SymbolTable::current().unload(*art);
    }
    // Starting again neither clears the old scene nor empties the host's results; callers do both
    // first, or a wait for a result ends at once.
    void start(const platform::JsonValue& battle, bool playerMode = true) {
        platform::ByteArray bytes = battlerecord::buildRecord(battle);
        proto::ReadContext ctx;
        // Taking the lower bound makes each run repeatable.
        ctx.random = [](int lo, int) { return lo; };
        ctx.playerMode = playerMode;
        host.entries = proto::parserBattleData(bytes, ctx);
        host.cursor = 0;
        scene = std::make_unique<BattleScene>(loop, presentation, host, tables, fast);
        scene->layers().setup(stage, visibleWidth);
        scene->setup({host.entries.at(0)});
        loop.advance(0);
    }
    // Runs the loop until the predicate holds (or the limit, in ms).
    bool runUntil(const std::function<bool()>& pred, double limitMs = 120000) { return loop.runUntil(pred, limitMs); }
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        const auto path = (dir / name).string();
        renderer.writePng(path);
        return path;
    }
};

}  // namespace battle::testing
