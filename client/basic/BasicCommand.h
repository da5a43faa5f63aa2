#pragma once
// Base of every module's command. Run with a notification named like the
// command (its class name) and a type:
//   CREATE   sends its own name twice with the same body, first PROXY, then MEDIATOR;
//   PROXY    registers the module's proxy (an existing one stays); a body field
//            "cfg" (std::shared_ptr<platform::XmlDocument>) goes to initConfig
//            of the proxy then registered;
//   MEDIATOR registers the module's mediator, built with the body.
// Feature commands override createProxy and createMediator (or the run
// operation itself); the base makes neither.
#include <memory>
#include <string>

#include "client/com/utils/Record.h"
#include "platform/mvc/Command.h"

namespace basic {

class BasicProxy;
class BasicMediator;

class BasicCommand : public platform::Command {
public:
    void execute(platform::Notification& notification) override;

    // The class name: the name of the notification that runs the command.
    const std::string& className() const { return className_; }
    // The proxy registered under the command's name with "Command" -> "Proxy".
    std::shared_ptr<BasicProxy> proxy() const;

protected:
    virtual std::shared_ptr<BasicProxy> createProxy();
    virtual std::shared_ptr<BasicMediator> createMediator(com::RecordPtr body);

private:
    std::string className_;
};

}  // namespace basic
