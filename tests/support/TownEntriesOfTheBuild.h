#pragma once
// The town's entries every feature of this build declares, collected as the
// start-up collects them: every feature wired into a run of its own (the town
// provides its port first), the entries copied out before that run ends. The
// town's tests route by them and read their cases from them.
//
// Link client_boot and client_mainUI.
#include <memory>

#include "client/basic/FeatureModule.h"
#include "client/boot/Features.h"
#include "client/mainUI/MainUIMediator.h"
#include "client/mainUI/TownEntries.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"

namespace testing_support {

inline std::shared_ptr<mainUI::TownEntries> townEntriesOfTheBuild() {
    static const std::shared_ptr<mainUI::TownEntries> collected = [] {
        auto out = std::make_shared<mainUI::TownEntries>(mainUI::MainUIMediator::ownControls());
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        basic::FeaturePorts provided(loop.services());
        client::wireFeatures(loop.services(), provided);
        if (auto* town = loop.services().ensure<platform::Ports>().find<client::TownEntryPort>())
            for (const client::TownEntry& e : town->entries()) out->declare(town->declaredBy(e.control), e);
        return out;
    }();
    return collected;
}

}  // namespace testing_support
