#pragma once
// Byte fixtures and a notification recorder for the tests of the store's
// state areas. Records are written as the server writes them.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "platform/bytes/ByteArray.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/GameLogic/Item/RecordFixtures.h"

namespace statetest {

// A body under construction.
struct Body {
    platform::ByteArray b;
    Body& i32(int v) {
        b.writeInt(v);
        return *this;
    }
    Body& flag(bool v) {
        b.writeBoolean(v);
        return *this;
    }
    Body& str(std::string_view s) {
        b.writeString(s);
        return *this;
    }
    // A plain item record (material, kind 2).
    Body& item(int pos, int itemId, int stack = 1, int kind = 2) {
        fixtures::Head h;
        h.kind = kind;
        h.pos = pos;
        h.itemId = itemId;
        h.stack = stack;
        h.guid = "g" + std::to_string(pos);
        fixtures::head(b, h);
        if (kind == 17) i32(1).i32(0).i32(0);  // pet record: level, lockNum, no cells
        if (kind == 16) {                      // a card with its fighter
            fixtures::fighter(b, 50);
            i32(0).i32(0);
        }
        return *this;
    }
    Body& equip(int pos, int itemId, int equipPos, int level, int strength = 0) {
        fixtures::Head h;
        h.pos = pos;
        h.itemId = itemId;
        h.guid = "e" + std::to_string(pos);
        fixtures::Equip e;
        e.slot = equipPos;
        e.equipLevel = level;
        e.strengthLevel = strength;
        fixtures::equipment(b, h, e);
        return *this;
    }
    Body& noReward() { return i32(0); }
    // A task record with one progress entry per (progress, full) pair.
    Body& task(int id, int sequence, std::vector<std::pair<int, int>> progress = {{0, 5}}) {
        i32(id).i32(sequence).str("task" + std::to_string(id)).i32(1).str("d").str("t").flag(false);
        i32(static_cast<int>(progress.size()));
        for (auto [p, f] : progress) i32(1).i32(1).i32(p).i32(f);
        return noReward();
    }
    platform::ByteArray done() const {
        platform::ByteArray out = b;
        out.setPosition(0);
        return out;
    }
};

// Records notifications in order.
struct Recorder {
    std::vector<std::pair<std::string, std::any>> sent;
    shareDataModule::Notify sink() {
        return [this](std::string_view n, std::any body) { sent.emplace_back(std::string(n), std::move(body)); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [n, b] : sent) out.push_back(n);
        return out;
    }
    void clear() { sent.clear(); }
};

// A store on the manual clock and a recorder for its notifications.
class StoreTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    shareDataModule::ShareDataProxy store{loop.services()};
    Recorder rec;
};

}  // namespace statetest
