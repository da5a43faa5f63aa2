#include "tools/battlereplay/Replay.h"

#include <fstream>
#include <random>
#include <sstream>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace battlereplay {

namespace {

class Host : public battle::BattleSceneHost {
public:
    battle::proto::EntryList entries;
    int cursor = 0;
    bool asked = false;
    bool won = false;
    battle::proto::EntryPtr nextEntry() override {
        ++cursor;
        return cursor < static_cast<int>(entries.size()) ? entries[cursor] : nullptr;
    }
    battle::proto::EntryPtr lastEntry() override {
        cursor = static_cast<int>(entries.size()) - 1;
        return entries.empty() ? nullptr : entries.back();
    }
    void showBattleResultPanel(bool isWin) override {
        asked = true;
        won = isWin;
    }
};

}  // namespace

Outcome replay(const platform::ByteArray& record, const Options& options, std::ostream& out) {
    Outcome o;
    std::mt19937 engine(options.seed);
    battle::proto::ReadContext ctx;
    ctx.random = [&engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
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

    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    loop.setFramesEnabled(false);
    battle::HeadlessPresentation presentation;
    presentation.setLogging(options.printSteps);
    battle::EffectTables tables;
    bool fast = options.fast;
    Host host;
    host.entries = read.entries;
    battle::BattleSceneConfig config;
    config.watchdogMs = 20000;
    {
        battle::BattleScene scene(loop, presentation, host, tables, fast, config);
        scene.setup({read.entries.front()});
        loop.runUntil([&] { return host.asked; }, options.limitMs);
        o.simulatedMs = loop.getTimer();
        if (auto* player = scene.actionListPlayer()) o.steps = player->steps().size();
        o.stalled = scene.watchdogFired() > 0;
    }
    for (const auto& line : presentation.log()) out << line << "\n";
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
