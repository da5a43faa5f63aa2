#pragma once
// MineDialog: what the player may do with a pressed slot, over "mine_dialog":
// the texts "nameTf", "levelTf" (Lv. and the level), "outputTf" (silver per
// hour, outputCoin x 60) and three panels: "occupy_mc" ("occupyBtn") for an
// empty slot, "harvest_mc" ("harvestBtn", "mineralTf", "coinTf", "timeTf") for
// the player's own, "plunder_mc" ("plunderBtn") for another player's. A player
// who already holds a slot confirms an occupy or a plunder first: box 1901
// (own slot in the private list) or 1900 (in a public room).
#include <cstdint>
#include <functional>
#include <memory>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/mine/view/MineTile.h"
#include "platform/core/LifeGuard.h"

namespace mine {

struct MineDialogActions {
    std::function<void(std::int32_t slot)> occupy;   // 4954
    std::function<void()> harvest;                   // 4956
    std::function<void(std::int32_t slot)> plunder;  // "ReqEnterWar" kind 5
    std::function<void()> guideNext;                 // the guide's next step
    // A confirmation box with a cancel button; OK runs the call.
    std::function<void(int box, std::function<void()> ok)> confirm;
    std::function<void(int warning)> warn;
};

class MineDialog : public GameLogic::PopupView {
public:
    static constexpr int TEXT_EMPTY = 80200;
    static constexpr int BOX_PUBLIC = 1900;
    static constexpr int BOX_PRIVATE = 1901;
    static constexpr int WARNING_NO_PLUNDER = 2100;

    MineDialog(std::shared_ptr<platform::DisplayObjectContainer> panel, std::function<MineViewer()> viewer,
               MineDialogActions actions);
    ~MineDialog() override;

    void updateData(const MineVoPtr& vo, std::int32_t plunderTimes, int avatarKind);
    void updateTime(const MineVoPtr& vo, std::int32_t slotId, double seconds);
    void release() override;

    const std::shared_ptr<zek::TouchButton>& occupyBtn() const { return occupyBtn_; }
    const std::shared_ptr<zek::TouchButton>& harvestBtn() const { return harvestBtn_; }
    const std::shared_ptr<zek::TouchButton>& plunderBtn() const { return plunderBtn_; }
    const MineVoPtr& vo() const { return vo_; }

private:
    void onOccupy();
    void onPlunder();
    void plunderStep();
    // Runs `then` at once, or after box 1901 / 1900 when the player holds a slot.
    void confirmed(std::function<void()> then);

    std::function<MineViewer()> viewer_;
    MineDialogActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> occupyBtn_, harvestBtn_, plunderBtn_;
    std::shared_ptr<platform::DisplayObjectContainer> occupy_, harvest_, plunder_;
    MineVoPtr vo_;
    std::int32_t plunderTimes_ = 0;
    int avatarKind_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace mine
