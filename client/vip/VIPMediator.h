#pragma once
// VIPMediator: the VIP screen. Every opening (also of the open screen) asks
// for the VIP state (5066) under the spinner; each VIP state (4689, heard as
// VIP_STATE) redraws the view. Its buttons open the shop's recharge tab and
// VIP-pack tab. Closing removes the mediator and its view; the command and
// the proxy stay.
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace vip {

class VipView;
class VIPProxy;

class VIPMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "VIPMediator";
    static constexpr std::string_view VIP_STATE = "VIPMediator_VipInfoResp";

    explicit VIPMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<VipView> vipView() const;
};

}  // namespace vip
