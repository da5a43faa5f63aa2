#pragma once
// PartnerDetailView: the main fighter's screen over "partnerDetail_ui": the
// header (picture, level, name, stars in half steps, the go-to-battle button
// or the in-battle mark), the tab strip (0 properties and talents, 1 level-up,
// 2 bonds, which is refused with warning 602) and the three pages.
#include <array>
#include <memory>
#include <string_view>

#include "client/basic/BasicView.h"

namespace platform {
class MovieClip;
class Timer;
}  // namespace platform

namespace GameLogic {
class Fighter;
class TabList;
}  // namespace GameLogic

namespace partnerDetail {

class PartnerPropertyPanel;
class PartnerUpgradePanel;
class PartnerFetterPanel;

class PartnerDetailView : public basic::BasicView {
public:
    static constexpr int STARS = 5;
    static constexpr int WARNING_BONDS = 602;
    static constexpr double EFFECT_STEP_MS = 35;
    static constexpr std::string_view COMMAND_PARTNER_GOTOBATTLE = "command_partner_gotobattle";
    static constexpr std::string_view SHOW_PANEL = "PartnerDetailProxy_SHOW_PANEL";

    // The frames of the five star clips for a star level counted in half
    // stars: 1 a whole star, 2 a half star, 0 hidden.
    static std::array<int, STARS> starFrames(int starlv);

    PartnerDetailView(std::shared_ptr<basic::BasicMediator> mediator,
                      std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PartnerDetailView() override;

    void initialize() override;
    void showPanel(std::shared_ptr<GameLogic::Fighter> fighter, int tab);
    void unlockTalent(int pos);
    void updateUpgrade(std::shared_ptr<GameLogic::Fighter> fighter);
    void showEffect();

    int tab() const { return tab_; }
    const std::shared_ptr<GameLogic::Fighter>& fighter() const { return fighter_; }
    PartnerPropertyPanel* property() const { return property_.get(); }
    PartnerUpgradePanel* upgrade() const { return upgrade_.get(); }
    bool effectRunning() const;

private:
    void changeTab(int tab);
    void fillHeader();
    void stopEffect();

    std::shared_ptr<GameLogic::Fighter> fighter_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<PartnerPropertyPanel> property_;
    std::unique_ptr<PartnerUpgradePanel> upgrade_;
    std::unique_ptr<PartnerFetterPanel> fetter_;
    std::shared_ptr<platform::MovieClip> effect_;
    std::unique_ptr<platform::Timer> effectTimer_;
    int effectCount_ = 0;
    int tab_ = -1;
};

}  // namespace partnerDetail
