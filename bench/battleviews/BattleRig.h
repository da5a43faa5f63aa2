/*
 * Drives one battle at a time and can replay it. start() reads the prebuilt record into the host's
 * list and gives entry 0 to a new scene, which gets later entries from the host as the caller
 * advances the loop. The loop's frames tick the stage. The result call on the host turns done()
 * true, and stop() takes the scene down.
 */
#pragma once
// A sample battle played by the battle views on a headless stage over the
// manual clock, for the benchmarks.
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
#include "platform/tween/Tween.h"
#include "tests/support/battle/SampleBattle.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace bench {

class BenchHost : public battle::BattleSceneHost {
public:
    battle::proto::EntryList entries;
    int cursor = 0;
    int results = 0;
    battle::proto::EntryPtr nextEntry() override {
        // Steps before reading, as entry 0 went to setup(): 3 entries give 1, 2, then null.
        ++cursor;
        return cursor < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(cursor)] : nullptr;
    }
    battle::proto::EntryPtr lastEntry() override {
        cursor = static_cast<int>(entries.size()) - 1;
        return entries.empty() ? nullptr : entries.back();
    }
    void showBattleResultPanel(bool) override { ++results; }
};

inline std::shared_ptr<platform::Movie> loadBattleArt(const std::string& resources) {
    std::ifstream in(std::filesystem::path(resources) / "ui/dialog/fightmainui/Battle.vmv", std::ios::binary);
    // Null tells the caller that the art could not be opened; the benchmarks then skip.
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)),
                                                 battle::BattleViewPresentation::ART_MOVIE);
}

// The loop, tweens and stage of the battle; the stage ticks on the loop's frames.
struct BattleRig {
    // Member order matters: the loop is built from the clock and the tweens from the loop, and
    // destruction runs the other way.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage;
    battle::EffectTables tables;
    bool fast = false;
    battle::BattleViewPresentation presentation;
    BenchHost host;
    std::unique_ptr<battle::BattleScene> scene;
    platform::ByteArray record = battlerecord::buildRecord(sampleBattle());

    // The stand-in's won campaign battle (six against six, skills, buffs, pets
    // and relays); the small sample of the tests when the sources are not at hand.
    static platform::JsonValue sampleBattle() {
        std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/devserver/battles/campaign_won.json");
        if (!in) return battle::testing::sampleBattle();
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return platform::JsonValue::parse(text);
    }

    explicit BattleRig(std::shared_ptr<platform::Stage> s) : stage(std::move(s)) {
        // The listener holds this, so the rig must stay at its address while its loop runs.
        loop.addFrameListener([this] { stage->tick(); });
    }
    ~BattleRig() { stop(); }
    void start() {
        stop();
        // A copy, since reading moves the position and record serves the next start() too.
        platform::ByteArray bytes = record;
        battle::proto::ReadContext ctx;
        ctx.random = [](int lo, int) { return lo; };
        host.entries = battle::proto::parserBattleData(bytes, ctx);
        host.cursor = 0;
        host.results = 0;
        scene = std::make_unique<battle::BattleScene>(loop, presentation, host, tables, fast);
        scene->layers().setup(stage, 1136);
        scene->setup({host.entries.at(0)});
        loop.advance(0);
    }
    void stop() {
        // Lets stop() be repeated, as when the destructor follows an explicit call.
        if (!scene) return;
        scene->clear();
        // The layers are reached through the scene, so they are cleared before it goes.
        scene->layers().clear();
        scene.reset();
    }
    // Stays true after stop(); start() resets the count.
    bool done() const { return host.results > 0; }
};

}  // namespace bench
