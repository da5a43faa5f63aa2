#pragma once
// CardTuijianTip: the card recommendation panel beside the tip of a team
// slot's card, on the art "cardModel": a tab strip, the recommendation page
// (the fighter's attribute tendencies, recommended skills and aptitude
// triangle) and the skill-set page (the recommended skill sets of its
// appearance). One panel per run, made on first use and kept; it fills its
// pages again only for another appearance, or after the skill screen reset
// the remembered one (setAppr(0)).
#include <memory>
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class Services;
class SymbolTable;
}  // namespace platform
namespace GameLogic {
class TabList;
}

namespace tip {

class CardTuijianTip {
public:
    static constexpr std::string_view SERVICE_NAME = "card recommendation panel";

    // The run's panel (kept by the run's services), made from the run's art
    // on first use.
    static CardTuijianTip& instance(platform::Services& run);

    explicit CardTuijianTip(platform::SymbolTable& art);
    ~CardTuijianTip();
    CardTuijianTip(const CardTuijianTip&) = delete;
    CardTuijianTip& operator=(const CardTuijianTip&) = delete;

    // The panel's art (none while the tip art is not loaded).
    const std::shared_ptr<platform::DisplayObjectContainer>& mc();
    // Fills the pages for another appearance than the last one, then
    // selects tab 0.
    void show(int fighterId, int appr);
    int appr() const { return appr_; }
    void setAppr(int appr) { appr_ = appr; }
    // The tab shown (0 recommendation, 1 skill sets) and the number of
    // fillings so far, for tests.
    int tab() const { return tab_; }
    int fillings() const { return fillings_; }
    void selectTab(int tab);
    // The triangle's three corners of the last filling.
    const platform::Point* triangle() const { return corners_; }

private:
    void build();

    platform::SymbolTable& art_;
    void fillRecommendation(int appr);
    void fillSkillSets(int appr);

    std::shared_ptr<platform::DisplayObjectContainer> mc_, tuijian_, jingjie_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    platform::Point gong_, ti_, su_, middle_;
    platform::Point corners_[3];
    int appr_ = 0;
    int tab_ = 0;
    int fillings_ = 0;
};

}  // namespace tip
