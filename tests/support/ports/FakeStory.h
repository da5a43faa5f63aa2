#pragma once
// A story port for tests: plain fields a test sets; `provide()` offers it to
// the test's run and it withdraws itself when it goes.
#include <set>

#include "client/ports/StoryPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeStory : public client::StoryPort {
public:
    ~FakeStory() override { withdraw(); }
    void provide() { platform::Ports::current().provide<client::StoryPort>(*this); }
    void withdraw() {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::StoryPort>(*this);
    }

    bool dramaCompleted(int dramaId) const override { return allSeen || seen.contains(dramaId); }
    bool inInitialBattle() const override { return initial; }
    void markInitialBattle() override { initial = true; }
    int stageEndStory(int) const override { return endStory; }

    // The stories seen (every one with allSeen).
    std::set<int> seen;
    bool allSeen = false;
    bool initial = false;
    int endStory = 0;
};

}  // namespace ports_test
