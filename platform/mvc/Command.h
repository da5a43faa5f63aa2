#pragma once
// A command: created anew for every notification of the name it is registered
// under, run once, and dropped.
#include "platform/mvc/Notifier.h"

namespace platform {

class Command : public Notifier {
public:
    virtual void execute(Notification& notification) = 0;
};

}  // namespace platform
