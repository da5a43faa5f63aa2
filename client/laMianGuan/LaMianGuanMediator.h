#pragma once
// LaMianGuanMediator: the ramen shop. Opened, it plays the welcome cue, asks
// for the ramen state (4940) behind the spinner and shows the state on every
// 4941 the shared data store announces. Closed while no scene screen lies
// under it, it brings the town back first.
#include "client/basic/BasicMediator.h"

namespace laMianGuan {

class LaMianGuanView;

class LaMianGuanMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "LaMianGuanMediator";
    static constexpr std::string_view ART = "lamianguan_ui";

    explicit LaMianGuanMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;
    std::shared_ptr<LaMianGuanView> screen() const;
};

}  // namespace laMianGuan
