#pragma once
// SetupMediator: builds the settings screen on the art symbol "setup_ui" and
// shows the sound players' state on every opening. It hears nothing.
#include "client/basic/BasicMediator.h"

namespace setup {

class SetupView;

class SetupMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "SetupMediator";

    explicit SetupMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override { basic::BasicMediator::closeMediator(); }
    std::vector<std::string> listNotificationInterests() const override { return {}; }
    void handleNotification(platform::Notification&) override {}

    std::shared_ptr<SetupView> setupView() const;
};

}  // namespace setup
