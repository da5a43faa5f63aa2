#pragma once
// RoleBagMediator: made at each opening of the bag and removed at its
// closing. It turns the screen's requests into the bag's messages (4412,
// 4462, 4465), the shared data's bag and role pushes into screen updates, and
// hides the spinner that a request left up when the next push arrives.
#include "client/basic/BasicMediator.h"

namespace GameLogic::recruit {
struct JibanInfoSrvPtl;
}

namespace client {
class FeatureGuidePort;
class TutorialPort;
}  // namespace client

namespace roleBag {

class RoleBagProxy;
class RoleBagView;

// What the screen's guide steps use of the run (none where the run lacks it):
// the tutorial (its registration, mask and dialogue, which the feature guide
// shares) and the feature guides' recorded steps.
struct RoleBagGuides {
    client::TutorialPort* tutorial = nullptr;
    const client::FeatureGuidePort* featureGuides = nullptr;
};

class RoleBagMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "RoleBagMediator";

    RoleBagMediator(com::RecordPtr body, std::shared_ptr<RoleBagProxy> proxy, RoleBagGuides guides = {});

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<RoleBagView> screen() const;
    RoleBagProxy& bagProxy() const { return *proxy_; }

private:
    void onBondList(GameLogic::recruit::JibanInfoSrvPtl& message);
    std::shared_ptr<RoleBagProxy> proxy_;
    RoleBagGuides guides_;
    com::RecordPtr firstBody_;
};

}  // namespace roleBag
