#pragma once
// BaptizeBatchPanel: the batch-refine popup over "smithy_BatchBaptizePanel".
// Five rolls of an equipment's random properties in one request (5133): the
// current rows "item0".."item2" (each with its lock box), the 15 roll cells
// "item_<roll>_<column>", the pick boxes "check0".."check4", the stones
// ("stoneTf") and gold ("goldTf", 50 per locked property) of one batch, and
// the batch and save buttons. A result picks its roll at once (5135), so the
// server always holds a pick; saving sends 4415. Losing or paying for
// something asks first: boxes 2702 (gold short: to the shop), 2712 (locks
// cost gold), 2714 (save a pick not made by hand), 3004 (close with unsaved
// rolls) and 3005 (a lock while a pick is unsaved saves the pick).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "client/GameLogic/ui/compent/PopupView.h"

namespace zek {
class TouchButton;
}

namespace platform {
class TextField;
}

namespace GameLogic {
class CheckBox;
class EquipItem;
class ItemLabel;
}  // namespace GameLogic

namespace smithy {

class BaptizeBatchItem;
class SmithyProxy;

class BaptizeBatchPanel : public GameLogic::PopupView {
public:
    static constexpr int BATCH_MAX = 5;
    static constexpr int PROPERTY_COUNT = 3;
    static constexpr int GOLD_FOR_ALOCK = 10;

    BaptizeBatchPanel(std::shared_ptr<platform::DisplayObjectContainer> art, SmithyProxy& proxy,
                      std::function<void()> onClose);
    ~BaptizeBatchPanel() override;

    void setItem(const std::shared_ptr<GameLogic::EquipItem>& equip, bool changed = false);
    void clearSelection();
    void updateData(const std::vector<GameLogic::smithy::BaptizeItemProps>& rolls);
    void onSavedRecived();
    void onChangeProperty(const std::shared_ptr<GameLogic::EquipItem>& equip);
    const std::shared_ptr<GameLogic::EquipItem>& equip() const { return equip_; }
    void showPanel(std::function<void()> aniFinish = {}, bool isPopup = false) override;
    void onClickClose(platform::Event& e) override;
    void release() override;

    // The player's presses.
    void onLockClick(int index);
    void onPickClick(int roll);
    void onBatch();
    void onSave();
    void close();

    // What the popup shows.
    int batchGold() const;
    int stoneCost() const { return stoneCost_; }
    int pickIndex() const { return curSelectIndex_; }
    bool pickVisible(int roll) const;
    bool pickTicked(int roll) const;
    bool lockVisible(int i) const;
    bool lockTicked(int i) const;
    std::string currentText(int i) const;
    std::string cellText(int roll, int column) const;
    std::string goldText() const;
    std::string stoneText() const;
    const std::shared_ptr<zek::TouchButton>& saveBtn() const { return saveBtn_; }
    const std::shared_ptr<zek::TouchButton>& batchBtn() const { return batchBtn_; }
    bool hasBaptize() const { return hasBaptize_; }
    bool saved() const { return hasSaved_; }

private:
    void showEquip();
    void refreshLocks(bool enabled);
    void setLock(int index, bool on);
    void recordLock(int index, bool on);
    void pick(int roll);
    void save();
    void startBatch();
    void emptyRolls();
    void setPicksShown(bool shown, bool enabled);
    BaptizeBatchItem& cell(int roll, int column) {
        return *cells_[static_cast<std::size_t>(roll * PROPERTY_COUNT + column)];
    }
    const BaptizeBatchItem& cell(int roll, int column) const {
        return *cells_[static_cast<std::size_t>(roll * PROPERTY_COUNT + column)];
    }

    SmithyProxy& proxy_;
    std::function<void()> onClose_;
    std::shared_ptr<GameLogic::EquipItem> equip_;
    std::vector<GameLogic::smithy::BaptizeItemProps> curDatas_;
    std::array<std::unique_ptr<BaptizeBatchItem>, PROPERTY_COUNT> current_;
    std::array<std::unique_ptr<GameLogic::CheckBox>, PROPERTY_COUNT> locks_;
    std::array<std::unique_ptr<BaptizeBatchItem>, BATCH_MAX * PROPERTY_COUNT> cells_;
    std::array<std::unique_ptr<GameLogic::CheckBox>, BATCH_MAX> picks_;
    std::unique_ptr<GameLogic::ItemLabel> slot_;
    std::shared_ptr<platform::TextField> stoneTf_, goldTf_;
    std::shared_ptr<zek::TouchButton> batchBtn_, saveBtn_;
    platform::ListenerId batchId_ = 0, saveId_ = 0;
    int stoneCost_ = 4;
    int curSelectIndex_ = 0;
    bool hasBaptize_ = false, hasSaved_ = false, curSelectUnSaved_ = false, onItemSelected_ = false,
         hasChanged_ = false;
};

}  // namespace smithy
