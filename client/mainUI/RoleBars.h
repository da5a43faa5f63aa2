#pragma once
// The role bar port of the run (client/ports/RoleBarPort.h) over the town's
// own role bar: a screen of another package builds the same bar on its art.
#include "client/ports/RoleBarPort.h"

namespace mainUI {

class RoleBars final : public client::RoleBarPort {
public:
    std::shared_ptr<client::RoleBar> make(std::shared_ptr<platform::DisplayObjectContainer> art) override;
};

}  // namespace mainUI
