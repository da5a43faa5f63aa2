#pragma once
// TipMediator: the tip service. Any screen asks for an item's tip with
// "TipProxy_TIP_PROPS_DETAIL" or "const_click_baggrid" ({item or id,
// fromType, fromPos}); the service picks the tip class by the item's class,
// puts it on the interface layer, keeps its count in step with the bag and
// turns each button's action word ("TipProxy_TIP_BTN_CLICK") into a request,
// a module opening, a confirm box or a notification. No tip opens while a
// tutorial is installed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "client/tip/TipSend.h"
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace com {
class LoadItem;
}
namespace GameLogic {
class Item;
}
namespace popup {
class ChangeNamePanel;
}
namespace client {
class ChangeNamePort;
class TutorialPort;
}  // namespace client

namespace tip {

class BaseTip;
class SkillIconTip;
class SkillTips;

class TipMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "TipMediator";
    // The module art of the tips.
    static constexpr std::string_view ART = "ui/dialog/tip/tip";
    // When the tips' art is decoded if no tip asked for it before.
    static constexpr double ART_DECODE_DELAY_MS = 8000;
    static constexpr int RENAME_ITEM = 20300;
    static constexpr std::string_view OPEN_DEVOURPANEL = "open_devourpanel";
    static constexpr std::string_view SKILL_TOOLTIPS = "SkillProxy_SKILLTOOLTIPS";
    static constexpr std::string_view SKILL_CLOSE_TOLLTIP = "SkillProxy_Skill_closeTooltip";
    static constexpr std::string_view SKILLTIP_UPDATE_LEVELUP = "SkillProxy_UpdateLevelUpSkillTip";
    static constexpr std::string_view CARD_UPGRADE_MODULE = "CardUpgradeModule";

    // The tips of a run: the tutorial stops them while it runs, the rename
    // panel opens through the level-up popup's port.
    // A mediator of the run whose services these are: its tips read the
    // screens' state through that run and send with `send` (TipSend.h).
    TipMediator(com::RecordPtr body, platform::Services& run, client::TutorialPort& tutorial,
                client::ChangeNamePort& renamePanels, TipRun::Send send = {});
    ~TipMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    // The close callback of the current tip.
    void closeTips();

    // State, for tests.
    const std::shared_ptr<BaseTip>& currentTip() const { return tip_; }
    const std::shared_ptr<popup::ChangeNamePanel>& renamePanel() const { return rename_; }
    // The simple skill tooltip while it is open (nullptr once closed).
    SkillIconTip* skillIconTip() const;
    // The skill tooltip popup while it exists.
    SkillTips* skillTips() const { return skillTips_.get(); }

private:
    void openTip(const std::any& body);
    void onAction(const std::string& word, const std::any& body);
    void onUse(const std::shared_ptr<GameLogic::Item>& item);
    void onEquip(const std::shared_ptr<GameLogic::Item>& item, int fromType, int fromPos);
    void onUnequip(const std::shared_ptr<GameLogic::Item>& item, int fromType, int fromPos);
    void onSell(const std::shared_ptr<GameLogic::Item>& item);
    void onShow(const std::shared_ptr<GameLogic::Item>& item);
    void onPickup();
    void onDecomp(const std::shared_ptr<GameLogic::Item>& item);
    void onSkillDetail(const std::shared_ptr<GameLogic::Item>& item, int fromType);
    void closeAll();
    void loadArt();
    void openSkillIconTip(const std::any& body);
    void closeSkillIconTip();
    void showSkillTips(const std::any& body);
    // Closes the rename panel (through the rename panel port).
    void releaseRename();

    std::shared_ptr<BaseTip> tip_;
    platform::Services& run_;
    TipRun tips_;
    client::TutorialPort& tutorial_;
    client::ChangeNamePort& renamePanels_;
    std::shared_ptr<popup::ChangeNamePanel> rename_;
    std::unique_ptr<SkillIconTip> skillIconTip_;
    std::unique_ptr<SkillTips> skillTips_;
    std::shared_ptr<com::LoadItem> art_;
    platform::TimerId decodeTimer_ = 0;
    platform::EventLoop* decodeLoop_ = nullptr;
    platform::LifeGuard alive_;
};

}  // namespace tip
