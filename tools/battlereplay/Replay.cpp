/*
 * Plays a battle record to its end through BattleScene on a manually driven clock and reports the
 * run as an Outcome. replayFile turns a file into record bytes, and replay decodes them, feeds the
 * entries to the scene through Host and runs the event loop until the scene asks for the result
 * panel or the time limit passes. The same path serves a logged headless run and a drawn run that
 * writes PNG frames. The failures handled here come back as Outcome.error with played left false.
 */
#include "tools/battlereplay/Replay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "client/battle/view/BattleViewPresentation.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/tween/Tween.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace battlereplay {

namespace {

// Takes the place of the scene's owner: it hands out the record's entries in order and turns the
// request for the result panel into the flag that ends the run loop.
class Host : public battle::BattleSceneHost {
public:
    battle::proto::EntryList entries;
    // Entry 0 goes to the scene through setup, so the cursor starts on it and the first nextEntry
    // gives entry 1. With three entries the calls give 1, 2 and then null.
    int cursor = 0;
    bool asked = false;
    bool won = false;
    battle::proto::EntryPtr nextEntry() override {
        ++cursor;
        return cursor < static_cast<int>(entries.size()) ? entries[cursor] : nullptr;
    }
    battle::proto::EntryPtr lastEntry() override {
        // Jumping to the last entry also moves the cursor there, so a later nextEntry gives null
        // instead of entries that were skipped.
        cursor = static_cast<int>(entries.size()) - 1;
        return entries.empty() ? nullptr : entries.back();
    }
    void showBattleResultPanel(bool isWin) override {
        asked = true;
        won = isWin;
    }
};

// The battle art movie of the battle views, loaded into the shared symbol
// table for the replay and unloaded after it.
class BattleArt {
public:
    // A movie that cannot be read or loaded is reported in error, not thrown, and leaves movie_
    // null. The caller has to look at error before drawing.
    explicit BattleArt(const std::string& resourceDir) {
        const auto path =
            std::filesystem::path(resourceDir) / (std::string(battle::BattleViewPresentation::ART_MOVIE) + ".vmv");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read the battle art " + path.string();
            return;
        }
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            movie_ = platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)),
                                                           battle::BattleViewPresentation::ART_MOVIE);
        } catch (const std::exception& e) {
            error = "the battle art " + path.string() + " does not load: " + e.what();
        }
    }
    ~BattleArt() {
        if (movie_) platform::SymbolTable::current().unload(*movie_);
    }
    // A copy would share movie_ and unload the same movie a second time, so copying is ruled out.
    BattleArt(const BattleArt&) = delete;
    BattleArt& operator=(const BattleArt&) = delete;
    std::string error;

private:
    std::shared_ptr<platform::Movie> movie_;
};

}  // namespace

Outcome replay(const platform::ByteArray& record, const Options& options, std::ostream& out) {
    Outcome o;
    // The seed fixes the sequence of random choices made while the record is read, so a replay can
    // be repeated. Both bounds lo and hi can be drawn.
    std::mt19937 engine(options.seed);
    battle::proto::ReadContext ctx;
    ctx.random = [&engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    // Reading moves the position, so it is done on a copy rewound to the start, and the caller's
    // record stays as it was.
    platform::ByteArray bytes = record;
    bytes.setPosition(0);
    battle::proto::RecordReadResult read = battle::proto::readBattleRecord(bytes, ctx);
    if (!read.ok()) {
        o.error = read.error;
        return o;
    }
    const auto& last = read.entries.back();
    if (!last->resultInfo) {
        o.error = "battle record without a result as its last entry";
        return o;
    }
    o.result = last->resultInfo->result;

    const bool drawn = !options.framesDir.empty();
    // The replay is a run of its own: the art loads into its symbol table.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    // Declared after the scope, so the art is unloaded before the scope ends, while the symbol
    // table it was loaded into is still the current one.
    std::unique_ptr<BattleArt> art;
    if (drawn) {
        art = std::make_unique<BattleArt>(options.resourceDir);
        if (!art->error.empty()) {
            o.error = art->error;
            return o;
        }
        std::error_code ec;
        std::filesystem::create_directories(options.framesDir, ec);
        if (ec) {
            o.error = "cannot make the frame folder " + options.framesDir + ": " + ec.message();
            return o;
        }
    }

    loop.setFramesEnabled(drawn);
    platform::TweenManager tweens(loop);
    // The stage is declared outside the block that holds the scene, so it outlives the scene's
    // views.
    std::shared_ptr<platform::Stage> stage;
    battle::HeadlessPresentation headless;
    headless.setLogging(options.printSteps);
    battle::BattleViewPresentation views;
    battle::IBattlePresentation& presentation = drawn ? static_cast<battle::IBattlePresentation&>(views) : headless;
    battle::EffectTables tables;
    bool fast = options.fast;
    Host host;
    host.entries = read.entries;
    battle::BattleSceneConfig config;
    config.watchdogMs = 20000;
    {
        battle::BattleScene scene(loop, presentation, host, tables, fast, config);
        if (drawn) {
            stage = platform::Stage::create(1136, 640);
            stage->setColor(0x000000);
            loop.addFrameListener([&stage] { stage->tick(); });
            scene.layers().setup(stage, 1136);
        }
        // The scene starts with the first entry alone and gets the others by asking the host.
        scene.setup({read.entries.front()});
        if (drawn) {
            double nextShot = 0;
            const double every = options.frameEveryMs > 0 ? options.frameEveryMs : 500;
            loop.runUntil(
                [&] {
                    // The next shot is counted from the planned time, not from the time of this
                    // check, so lateness does not add up. With a step of 500, a check at 510
                    // writes the frame due at 500 and sets the next for 1000, not 1010.
                    if (loop.getTimer() >= nextShot) {
                        nextShot += every;
                        platform::StageRenderer renderer(*stage);
                        renderer.render();
                        char name[32];
                        std::snprintf(name, sizeof name, "frame-%05zu.png", ++o.frames);
                        renderer.writePng((std::filesystem::path(options.framesDir) / name).string());
                    }
                    return host.asked;
                },
                options.limitMs);
        } else {
            loop.runUntil([&] { return host.asked; }, options.limitMs);
        }
        // These figures come from the scene and its player, so they are taken before the block
        // ends and destroys the scene.
        o.simulatedMs = loop.getTimer();
        if (auto* player = scene.actionListPlayer()) o.steps = player->steps().size();
        o.stalled = scene.watchdogFired() > 0;
        if (drawn) scene.clear();  // the views go before the stage
    }
    // The log is printed before the time limit is checked, so a battle that never finished still
    // shows how far it got.
    for (const auto& line : headless.log()) out << line << "\n";
    if (!host.asked) {
        o.error = "the battle did not reach its result within the time limit";
        return o;
    }
    o.played = true;
    o.viewerWon = host.won;
    return o;
}

Outcome replayFile(const std::string& path, const Options& options, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Outcome o;
        o.error = "cannot read " + path;
        return o;
    }
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    platform::ByteArray bytes;
    // The length test keeps size() - 5 from wrapping round on a short path. The ending is matched
    // by case, so "fight.JSON" is read as record bytes.
    if (path.size() > 5 && path.substr(path.size() - 5) == ".json") {
        try {
            bytes = battlerecord::buildRecord(platform::JsonValue::parse(text));
        } catch (const std::exception& e) {
            Outcome o;
            o.error = std::string("not a battle description: ") + e.what();
            return o;
        }
    } else {
        bytes = platform::ByteArray::fromString(text);
    }
    return replay(bytes, options, out);
}

}  // namespace battlereplay
