#pragma once
// TowerInfoPanel: the floor panel over "tower_info": the current and the
// highest floor as three digit clips each, the amounts of the floor's first two
// fixed rewards, the icons of its first two random rewards, and the quick,
// next-floor, auto and reset buttons with their rules (auto only while the
// current floor differs from the highest, reset only above floor 0).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/lostTower/view/TowerArt.h"

namespace GameLogic {
class ItemLabel;
}

namespace lostTower {

struct ClimbLevelInfo;

class TowerInfoPanel {
public:
    struct Actions {
        std::function<void()> quick, next, autoClimb, reset;
    };
    TowerInfoPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions);
    ~TowerInfoPanel();

    void updateTowerInfo(std::int32_t curlevel, std::int32_t maxlevel, const ClimbLevelInfo& info);
    void setInfoButton(std::int32_t curlevel, std::int32_t maxlevel);
    // The four buttons follow `enabled` (the rules come back with setInfoButton).
    void setButtonsEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool v);
    void destroy();

    std::int32_t resetNum = 0;
    std::int32_t resetNeed = 0;
    const std::shared_ptr<zek::TouchButton>& quickFightBtn() const { return quick_; }
    const std::shared_ptr<zek::TouchButton>& nextFloorBtn() const { return next_; }
    const std::shared_ptr<zek::TouchButton>& autoFightBtn() const { return auto_; }
    const std::shared_ptr<zek::TouchButton>& resetBtn() const { return reset_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> quick_, next_, auto_, reset_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 2> items_;
};

}  // namespace lostTower
