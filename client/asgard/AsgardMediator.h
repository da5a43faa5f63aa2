#pragma once
// AsgardMediator: the mountain cultivation's screen. Registered, it shows the
// spinner, builds the screen over "Asgard_mc_mainUIPanel", routes the replies
// 5030, 5032, 5040 and 5039 to its notifications and hears 5111; opened, it
// asks for the report (5029), enters the cultivation scene (6) and registers
// with the feature guide (id 15). Each reply hides the spinner and goes to the
// screen; a head of the beast choice opens that beast's tip.
#include <memory>
#include <string>
#include <vector>

#include "client/asgard/view/AsgardPanels.h"
#include "client/basic/BasicMediator.h"

namespace client {
class TutorialPort;
}

namespace asgard {

class AsgardProxy;
class AsgardView;

class AsgardMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "AsgardMediator";
    static constexpr std::string_view CultivationInfo = "ASGARD_CultivationInfo";
    static constexpr std::string_view CultivationReportInfo = "ASGARD_CultivationReportInfo";
    static constexpr std::string_view UpdateCultivationReportInfo = "ASGARD_UpdateCultivationReportInfo";
    static constexpr std::string_view BigBlessUpdate = "ASGARD_BigBlessUpdate";
    static constexpr std::string_view OpenPetTips = "ASGARD_OpenPetTips";
    static constexpr std::string_view RubResult = "ASGARD_RubResult";
    static constexpr int MIAOMUSHAN_SCENE = 6;
    static constexpr int FUNCTION_ID = 15;

    AsgardMediator(com::RecordPtr body, client::TutorialPort* tutorial);
    ~AsgardMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<AsgardView> screen() const;
    AsgardActions& actions() { return actions_; }

private:
    std::shared_ptr<AsgardProxy> proxy() const;
    client::TutorialPort* tutorial_;
    AsgardActions actions_;
};

}  // namespace asgard
