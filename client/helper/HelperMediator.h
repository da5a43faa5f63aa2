#pragma once
// HelperMediator: the daily helper. Every opening asks for the day's list
// (5062); the reply (HelperInfoResp, the 5063 message object) fills the view;
// player updates refresh the vigour entry and the gold and coin texts.
#include "client/basic/BasicMediator.h"

namespace helper {

class HelperView;

class HelperMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "HelperMediator";

    explicit HelperMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<HelperView> helperView() const;
};

}  // namespace helper
