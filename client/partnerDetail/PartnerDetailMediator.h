#pragma once
// PartnerDetailMediator: opens the partner detail with the open body's
// `fighter` (required) and `pageType` (the first tab, 0 when absent). It
// hears the talent result ("protocol_unlocktalent": rst 0 opens the slot),
// the level-up result ("protocol_upgradefighter": the effect, the refreshed
// page, the spinner hidden), an opened talent's press ("command_show_talent":
// the tip module's skill tooltip) and the go-to-battle button (it closes).
// Closing on the default scene opens the town again; the command and proxy
// stay.
#include "client/basic/BasicMediator.h"

namespace partnerDetail {

class PartnerDetailView;

class PartnerDetailMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "PartnerDetailMediator";
    static constexpr std::string_view TIP_ICON_CLICK = "TipProxy_TIP_ICON_CLICK";
    static constexpr int SKILL_TIP = 2;

    explicit PartnerDetailMediator(com::RecordPtr body);

    void onRegister() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<PartnerDetailView> screen() const;

private:
    com::RecordPtr firstBody_;
};

}  // namespace partnerDetail
