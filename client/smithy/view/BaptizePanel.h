#pragma once
// BaptizePanel: the forge's refine tab over "baptize_mc". An equipment's
// random properties ("attr_sp" 0 to 2 with "attrTf") in their grade colours
// with the largest value refining gives each, the stones one refine costs
// ("numTf") and the gold of the locked properties ("costTf", 10 each). Each row
// has a lock box ("check_box"); one property always stays unlocked, and the
// first lock after a reset asks box 526. The locks are the forge proxy's
// record, shared with the batch popup. The refine button raises
// "protocol_dobaptize"; the batch button opens the batch popup when a VIP
// level up to the player's grants it (else warning 3301); the recommend button
// slides in the attributes that suit the fighter wearing the equipment.
#include <array>
#include <memory>
#include <vector>

#include "client/GameLogic/ui/smithy/SmithyBasicWindow.h"

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CheckBox;
class EquipItem;
class Item;
}  // namespace GameLogic

namespace smithy {

class SmithyProxy;

class BaptizePanel : public GameLogic::SmithyBasicWindow {
public:
    static constexpr int CONST_ATTR_NUM = 3;
    static constexpr int GOLD_PER_LOCK = 10;

    BaptizePanel(std::shared_ptr<platform::DisplayObjectContainer> art, SmithyProxy& proxy);
    ~BaptizePanel() override;

    void updateBaptizeBaseInfo(const std::shared_ptr<GameLogic::Item>& item);
    void resetLock();
    void playEffect();
    void setBatchBtn(bool on);
    // Sets the lock boxes from the proxy's record of the slot's equipment.
    void updateLocks();
    void reset() override;
    void destroy() override;

    // The player's presses.
    void onLockClick(int index);
    void onRefine();
    void onBatch();
    void onRecommend();
    void closeRecommend();

    // What the panel shows.
    std::string rowText(int i) const;
    bool rowVisible(int i) const;
    bool lockVisible(int i) const;
    bool lockTicked(int i) const;
    std::string costText() const;
    std::string stoneText() const;
    std::string nameText() const;
    const std::shared_ptr<zek::TouchButton>& refineBtn() const { return refineBtn_; }
    const std::shared_ptr<zek::TouchButton>& batchBtn() const { return batchBtn_; }
    const std::shared_ptr<zek::TouchButton>& recommendBtn() const { return recommendBtn_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& recommendMc() const { return recommendMc_; }

protected:
    void registerListener() override;
    void removeListener() override;

private:
    std::shared_ptr<GameLogic::EquipItem> equip() const;
    int tickedCount() const;
    void recompute();
    void applyVisibility();
    std::vector<std::int32_t> lockedCodes() const;
    void showRecommendTiles(int appr);

    SmithyProxy& proxy_;
    std::shared_ptr<zek::TouchButton> refineBtn_, batchBtn_, recommendBtn_;
    std::shared_ptr<platform::TextField> nameTf_, costTf_, numTf_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 3> rows_;
    std::array<std::shared_ptr<platform::TextField>, 3> rowTf_;
    std::array<std::unique_ptr<GameLogic::CheckBox>, 3> locks_;
    std::shared_ptr<platform::MovieClip> effect_;
    std::shared_ptr<platform::DisplayObjectContainer> recommendMc_;
    std::shared_ptr<platform::DisplayObject> recMask_;
    double recShownX_ = 0, recHiddenX_ = 0;
    platform::ListenerId refineId_ = 0, batchId_ = 0, recommendId_ = 0, stageClickId_ = 0;
    platform::Stage* clickStage_ = nullptr;
    bool noticed_ = false;
};

}  // namespace smithy
