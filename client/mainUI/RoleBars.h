#pragma once
// The role bar port of the run (client/ports/RoleBarPort.h) over the town's
// own role bar: a screen of another package builds the same bar on its art,
// whose taps move on the tutorial of the run.
#include "client/ports/RoleBarPort.h"

namespace platform {
class Ports;
}  // namespace platform

namespace mainUI {

class RoleBars final : public client::RoleBarPort {
public:
    // `ports`: the run's ports, where each new bar finds the tutorial.
    explicit RoleBars(platform::Ports& ports) : ports_(ports) {}
    std::shared_ptr<client::RoleBar> make(std::shared_ptr<platform::DisplayObjectContainer> art) override;

private:
    platform::Ports& ports_;
};

}  // namespace mainUI
