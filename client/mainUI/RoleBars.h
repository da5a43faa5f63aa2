#pragma once
// The role bar port of the run (client/ports/RoleBarPort.h) over the town's
// own role bar: a screen of another package builds the same bar on its art,
// whose taps move on the tutorial of the run.
#include "client/ports/RoleBarPort.h"

namespace platform {
class SymbolTable;
class Ports;
}  // namespace platform

namespace mainUI {

class RoleBars final : public client::RoleBarPort {
public:
    // `ports`: the run's ports, where each new bar finds the tutorial; `art`:
    // the run's symbol table, which the bars' pieces are made from.
    RoleBars(platform::Ports& ports, platform::SymbolTable& art) : ports_(ports), art_(art) {}
    std::shared_ptr<client::RoleBar> make(std::shared_ptr<platform::DisplayObjectContainer> art) override;

private:
    platform::Ports& ports_;
    platform::SymbolTable& art_;
};

}  // namespace mainUI
