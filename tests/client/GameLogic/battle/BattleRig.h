/*
 * Turns a JSON battle into record bytes, parses them back into entries and plays them in a scene
 * whose loop the test advances by hand. The host keeps the entry list and a cursor, and the scene
 * is set up with entry 0 alone. A test picks its views through the template argument and must call
 * a start method before it uses the scene or its player.
 */
#pragma once
// A battle scene on the manual clock with scripted or headless views.
#include <memory>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/support/battle/FakeBattleViews.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace battle::testing {

inline platform::JsonValue twoFighterStart() {
    return platform::JsonValue::parse(R"({"start": {"red": [{"id": 1, "appr": 7, "hp": 500, "name": "甲"},
        {"id": 3, "appr": 9, "hp": 300}], "blue": [{"id": 2, "appr": 8, "hp": 400, "name": "乙"},
        {"id": 4, "appr": 8, "hp": 200}]}})");
}

inline proto::EntryList readBattle(const platform::JsonValue& battle) {
    platform::ByteArray bytes = battlerecord::buildRecord(battle);
    proto::ReadContext ctx;
    // Taking the low bound each time makes repeated parses of one record give equal entries.
    ctx.random = [](int lo, int) { return lo; };
    return proto::parserBattleData(bytes, ctx);
}

template <class Presentation>
struct Rig {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    EffectTables tables;
    bool fast = false;
    Presentation presentation;
    FakeHost host;
    // Declared last so that it is destroyed first, while the loop, tables, views and host handed
    // to it still exist.
    std::unique_ptr<BattleScene> scene;

    // Sets the scene up with the record's first entry; the host hands out the rest.
    void start(const platform::JsonValue& battle, BattleSceneConfig config = {}) {
        host.entries = readBattle(battle);
        host.cursor = 0;
        scene = std::make_unique<BattleScene>(loop, presentation, host, tables, fast, config);
        scene->setup({host.entries.at(0)});
        loop.advance(0);
    }
    void startTwoFighters() {
        platform::JsonValue battle{
            {"events", {twoFighterStart(), platform::JsonValue::parse(R"({"change": {"red": 1, "blue": 2}})")}}};
        start(battle);
    }
    ActionListPlayer& player() { return *scene->actionListPlayer(); }
};

inline StepPtr step(bool red, int action, std::string_view trigger) {
    auto s = std::make_shared<ActionPlayBackData>();
    s->isRed = red;
    s->actionID = action;
    s->startTriggerType = std::string(trigger);
    return s;
}

}  // namespace battle::testing
