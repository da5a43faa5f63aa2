#pragma once
// A quiet download manager on the manual clock with a scripted transport, and
// a recorder of the manager's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/GameLogic/resource/CheckBlockTimer.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/ResInfo.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/com/load/ScriptedTransport.h"

namespace testing_resource {

struct Heard {
    std::string name;
    std::uint32_t rid;  // of the record, or the id carried by the queue events
    double at;
};

class DownloadFixture : public ::testing::Test {
protected:
    // Records every event of the given names.
    void record(std::initializer_list<std::string_view> names) {
        auto listener = [this](platform::Event& e) {
            auto& d = dynamic_cast<GameLogic::DownloadEvent&>(e);
            std::uint32_t rid = d.resInfo() ? d.resInfo()->RID() : d.rid();
            heard.push_back({e.type(), rid, loop.getTimer()});
        };
        for (auto name : names)
            GameLogic::DownloadManager::addEventListener(name, platform::ListenerKey(this, 1), listener);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.name);
        return out;
    }
    std::vector<std::uint32_t> ridsOf(std::string_view name) const {
        std::vector<std::uint32_t> out;
        for (auto& h : heard)
            if (h.name == name) out.push_back(h.rid);
        return out;
    }
    std::vector<std::string> runningUrls() const {
        std::vector<std::string> out;
        for (auto& l : GameLogic::DownloadManager::loadingQueue()) out.push_back(l->resInfo()->url());
        return out;
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    testing_load::ScriptedTransport transport;
    std::vector<Heard> heard;
};

}  // namespace testing_resource
