#pragma once
// The role-creation mediator: puts OpenLightPanel on the UI layer, writes the
// login-log step "6", has the first battle's record loaded in advance and,
// when the server confirms the new role (4931), hides the spinner and lets the
// role screen fly out. At the end of the transition it closes the module
// (command and proxy too) and asks for the first battle (kind 4).
#include <memory>

#include "client/basic/BasicMediator.h"

namespace shareDataModule {
struct ReturnLoginRoleIdSrvPtl;
}

namespace chuangJian1 {

class OpenLightPanel;

class ChuangJian1Mediator : public basic::BasicMediator {
public:
    static constexpr int BATTLE_IN_INITIALBATTEL = 4;

    explicit ChuangJian1Mediator(com::RecordPtr record);
    ~ChuangJian1Mediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<OpenLightPanel> panel() const;

private:
    void onRoleCreated(shareDataModule::ReturnLoginRoleIdSrvPtl& msg);
};

}  // namespace chuangJian1
