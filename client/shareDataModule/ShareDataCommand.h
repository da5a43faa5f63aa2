#pragma once
// ShareDataCommand: the command of the shared-data module. Each notification
// "ShareDataCommand" runs a new instance once; its type selects the operation
// on the registered ShareDataProxy, its body is the argument:
//   PROXY                      registers the store (once, at start-up);
//   LoginMediator_reqLogin     requestLogin (body: none, or {isReconnect});
//   openChargeConfirm          the recharge prompt.
// Any other type does nothing. The registry messages of the store do not pass
// through here: the router hands each to its handler (ShareDataProxy).
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace shareDataModule {

class ShareDataCommand : public basic::BasicCommand {
public:
    static constexpr std::string_view NAME = "ShareDataCommand";
    // A command of the run; the store it registers is that run's.
    explicit ShareDataCommand(platform::Services& run) : run_(run) {}
    void execute(platform::Notification& notification) override;

private:
    platform::Services& run_;
};

}  // namespace shareDataModule
