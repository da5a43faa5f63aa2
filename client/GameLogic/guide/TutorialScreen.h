#pragma once
// A screen's registration with the running tutorial: at most once at a time,
// under the screen's instance name; each step reaches the screen as a guide
// step of that instance while the screen lives.
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/guide/GuideStep.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"

namespace guide {

// Registers with `tutorial` when it is set up and the screen is not yet
// registered (`registered` notes it). A step after `owner` is gone is dropped.
inline void registerTutorialScreen(client::TutorialPort* tutorial, const std::string& instanceName, bool& registered,
                                   std::weak_ptr<const void> owner, std::function<void(const GuideStep&)> onStep) {
    if (!tutorial || !tutorial->isSetUp() || registered) return;
    registered = true;
    tutorial->registerScreen(instanceName,
                             [tutorial, instanceName, owner = std::move(owner), onStep = std::move(onStep)](
                                 const std::string& subSeq, const std::string& tips) {
                                 if (owner.expired()) return;
                                 GuideStep step;
                                 step.sequence = tutorial->currentSequence();
                                 step.instanceName = instanceName;
                                 step.subSeq = subSeq;
                                 step.tips = tips;
                                 onStep(step);
                             });
}

// Withdraws the registration. Also run by a view's tear-down, which may come
// after the run has withdrawn the features' ports: the port is looked up.
inline void unregisterTutorialScreen(const std::string& instanceName, bool& registered) {
    if (!registered) return;
    registered = false;
    if (auto* ports = platform::Ports::currentOrNull(); ports && ports->has<client::TutorialPort>())
        ports->need<client::TutorialPort>().unregisterScreen(instanceName);
}

}  // namespace guide
