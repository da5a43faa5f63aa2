#pragma once
// UpgradeMediator: the level-up popup service (module UpgradeModule). It
// starts the loading of the start-up archives at its registration, queues the
// server's level-ups (4382) in the shared data's notifiyQueue and shows them
// one after another in the level-up panel where a popup is welcome (over the
// town or the campaign, not in a battle, a sweep, a tower climb or the arena),
// and shows the promotion window for the server's realm promotions (4399), at
// once or, for one that came during a battle, at a later
// "UpgradeMediator_showUpgradeEffect".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "client/popup/net/LevelUpInfo.h"
#include "platform/core/LifeGuard.h"

namespace popup {

class UpgradeView;
class PromoteLvWindow;

class UpgradeMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "UpgradeMediator";
    static constexpr std::string_view LEVEL_UP = "MAINUI_GeneralLevelAndExp";
    static constexpr std::string_view SHOW_UPGRADE_EFFECT = "UpgradeMediator_showUpgradeEffect";
    static constexpr std::string_view ARENA_LEVEL_UP = "UpgradeMediator_ArenaLevelUp";
    static constexpr std::string_view END_UPGRADE_EFFECT = "UpgradeMediator_EndUpgradeEffect";
    static constexpr std::string_view START_GUIDE = "FunctionControlerProxy_startSystemGuidById";

    explicit UpgradeMediator(com::RecordPtr body = nullptr);
    ~UpgradeMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    // State, for tests.
    bool panelOpen() const { return panelOpen_; }
    const std::shared_ptr<UpgradeView>& panel() const { return panel_; }
    const std::unique_ptr<PromoteLvWindow>& promotionWindow() const { return window_; }
    const std::optional<LevelUpInfo>& current() const { return current_; }

private:
    void onLevelUp(const std::any& body);
    void showNext();
    void onOk();
    void onShowEffect();
    void onArenaLevelUp(const std::any& body);
    void showPromotion();
    void buildPanel();

    std::shared_ptr<UpgradeView> panel_;
    std::unique_ptr<PromoteLvWindow> window_;
    std::optional<LevelUpInfo> current_;
    bool panelOpen_ = false;
    bool beforeHeld_ = false;
    int lastLevel_ = 0, lastVigour_ = 0, lastMaxVigour_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace popup
