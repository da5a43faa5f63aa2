#pragma once
// NormalRaidMediator: the campaign module's mediator. It builds the campaign
// screen, asks the server for what it needs when it opens, turns the opening
// parameters and the progress message into the chapter and stage to show, and
// carries out the player's actions: a stage's detail, a challenge (an unseen
// opening story plays first) and the chapter menu.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "client/normalRaid/CampaignPorts.h"

namespace GameLogic {
class CDControler;
}

namespace normalRaid {

class NormalRaidView;

class NormalRaidMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view VIP_INFO_RESP = "VipInfoResp";
    static constexpr int NO_VIGOUR_MIN_GOLD = 20;

    NormalRaidMediator(com::RecordPtr body, CampaignPorts ports);
    ~NormalRaidMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void onRegister() override;
    void onRemove() override;
    void handleNotification(platform::Notification& n) override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    void updatePanel();
    std::shared_ptr<NormalRaidView> raidView() const;
    const com::RecordPtr& params() const { return params_; }
    bool challengeGuard() const { return guard_; }

private:
    void onProgress();
    void onChallenge(int stageId, const std::string& levelText);
    bool dragging() const;
    // The role bar's taps that the campaign answers itself: the head opens or
    // closes the bag, the vigour box buys vigour, the upgrade button opens or
    // closes the main fighter's detail.
    void onRoleBarClick(const std::string& type);

    CampaignPorts ports_;
    com::RecordPtr params_;
    bool guard_ = false;
    std::unique_ptr<GameLogic::CDControler> clickLock_;
};

}  // namespace normalRaid
