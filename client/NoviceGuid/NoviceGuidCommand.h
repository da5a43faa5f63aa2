#pragma once
// NoviceGuidCommand: creates the tutorial's proxy and mediator (CREATE sends
// PROXY, then MEDIATOR) over the step runner and the ports of the run it is
// made for. The tutorial is created once the configuration archive is in and
// is never opened as a screen.
#include <memory>

#include "client/basic/BasicCommand.h"

namespace guide {
class GuideManager;
}  // namespace guide
namespace platform {
class Services;
}  // namespace platform

namespace NoviceGuid {

class NoviceGuidCommand : public basic::BasicCommand {
public:
    explicit NoviceGuidCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    // The start-up's step runner (MissingService without it).
    std::shared_ptr<guide::GuideManager> runner() const;

    platform::Services& run_;
};

}  // namespace NoviceGuid
