#pragma once
// GuildMediator: the guild module's screen. Without a membership record it
// shows the lobby (CreatGuildView), with one the guild screen (GuildView),
// and it swaps them when the membership push arrives (the player founded or
// joined a guild) or the exit acknowledgement does (the player left). It
// asks for the details at each opening in a guild, turns the guild's
// notifications into changes of the screen and owns the popups, each made on
// first use and kept until the mediator goes. Closing keeps the command and
// the proxy.
#include <memory>
#include <string_view>

#include "client/basic/TypedMediator.h"
#include "client/guild/GuildWarRules.h"
#include "client/guild/view/GuildArt.h"

namespace client {
class BattleFlowPort;
class TutorialPort;
}  // namespace client
namespace shareDataModule {
class ShareDataProxy;
}
namespace GameLogic {
class PopupView;
class FriendTipsPopupWindow;
}  // namespace GameLogic

namespace guild {

class CreatGuildView;
class GuildView;
class GuildProxy;
class GuildManagePanel;
class MemberListPanel;
class MemberManagePanel;
class GuildNoticePanel;
class GuildSetupPanel;
class GuildMonshPanel;
class GuildSigninPanel;
class GuildWorshipPanel;
class GuildSkillPanel;
class GuildSkillTipsPanel;
class GuildShopPanel;
class GuildBattleView;

class GuildMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "GuildMediator";
    static constexpr std::string_view GS_REFRESH_SHOP = "gs_refresh_shop";
    static constexpr std::string_view GS_BATTLE_COUNTDOWN = "gs_battle_countdown";
    static constexpr std::string_view GS_BATTLE_GUILD_FRESH = "gs_battle_guild_fresh";

    explicit GuildMediator(com::RecordPtr body, client::TutorialPort* tutorial = nullptr,
                           client::BattleFlowPort* flow = nullptr);
    ~GuildMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<CreatGuildView> creatPanel() const;
    std::shared_ptr<GuildView> panel() const;
    std::shared_ptr<GuildProxy> guildProxy() const;
    std::shared_ptr<shareDataModule::ShareDataProxy> shareProxy() const;

    GuildManagePanel* managePanel() const { return manage_.get(); }
    MemberListPanel* memberListPanel() const { return applies_.get(); }
    MemberManagePanel* memberManagePanel() const { return member_.get(); }
    GuildNoticePanel* noticePanel() const { return notice_.get(); }
    GuildSetupPanel* setupPanel() const { return setup_.get(); }
    GuildMonshPanel* monshPanel() const { return monsh_.get(); }
    GuildSigninPanel* signinPanel() const { return signin_.get(); }
    GuildWorshipPanel* worshipPanel() const { return worship_.get(); }
    GuildSkillPanel* skillPanel() const { return skills_.get(); }
    GuildSkillTipsPanel* skillTipsPanel() const { return tips_.get(); }
    GuildShopPanel* shopPanel() const { return shop_.get(); }
    // The war screen, while open.
    const std::shared_ptr<GuildBattleView>& warView() const { return war_; }
    void closeWar();

private:
    void buildView();
    void releaseView();
    void showPopup(GameLogic::PopupView& popup, bool again = false);
    std::shared_ptr<platform::DisplayObjectContainer> symbol(std::string_view name) const;
    int ownPost() const;
    std::string ownGuid() const;
    void onUpdateMember(const com::RecordPtr& body);
    void destroyPopups();
    void addHandlers();
    // The hall's services: notice, setup, emblem, sign-in, worship, skills, shop.
    void addHallHandlers();
    void listenShopCountdown(bool on);
    void openWar();
    void onWarState();
    void onWarStep(const std::string& name, std::int64_t value);
    template <class Panel, class... A>
    Panel* made(std::unique_ptr<Panel>& panel, std::string_view symbolName, A&&... args);

    client::TutorialPort* tutorial_;
    art::Maker make_;
    std::unique_ptr<GuildManagePanel> manage_;
    std::unique_ptr<MemberListPanel> applies_;
    std::unique_ptr<MemberManagePanel> member_;
    std::unique_ptr<GuildNoticePanel> notice_;
    std::unique_ptr<GuildSetupPanel> setup_;
    std::unique_ptr<GuildMonshPanel> monsh_;
    std::unique_ptr<GuildSigninPanel> signin_;
    std::unique_ptr<GuildWorshipPanel> worship_;
    std::unique_ptr<GuildSkillPanel> skills_;
    std::unique_ptr<GuildSkillTipsPanel> tips_;
    std::unique_ptr<GuildShopPanel> shop_;
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> friendTips_;
    bool listeningShop_ = false;
    client::BattleFlowPort* flow_;
    std::shared_ptr<GuildBattleView> war_;
    war::WarPoll poll_;
};

}  // namespace guild
