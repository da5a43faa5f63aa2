#pragma once
// BenefitMediator: the rebate screen. It keeps its command on an ordinary
// close, fills the view once from the player's rebate row and, when the
// server reports the rebate granted (5149 with a state of 1 or more), marks
// the release in the shared data, announces it and releases the module.
#include "client/basic/BasicMediator.h"

namespace benefit {

class BenefitView;

class BenefitMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "BenefitMediator";
    static constexpr std::string_view ART = "mc_benefitPanel";

    explicit BenefitMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;
    std::shared_ptr<BenefitView> screen() const;
};

}  // namespace benefit
