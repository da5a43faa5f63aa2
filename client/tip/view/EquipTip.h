#pragma once
// EquipTip: the tip of a piece of equipment, with a compare tip of the piece
// that the current team slot wears in the same slot when opened from the bag.
#include "client/tip/view/BaseTip.h"

namespace utils {
class GodCastCfg;
}

namespace tip {

class EquipTip : public BaseTip {
public:
    EquipTip(TipRun tips, std::shared_ptr<GameLogic::Item> item, int fromType = -1, int fromPos = -1,
             bool showCompare = false, EquipTip* showParent = nullptr);
    ~EquipTip() override;
    void initialize() override;
    void release() override;
    void onCloseViewHandler() override;

    // The strengthening addition text of one base attribute; "" when none.
    std::string equipAddPropValue(int code, const utils::GodCastCfg* godCastRow) const;

    const std::shared_ptr<EquipTip>& compareTip() const { return compareTip_; }
    bool compareFlag() const { return compare_; }
    bool wornMarkShown() const;

private:
    void buildCompare();
    std::shared_ptr<EquipTip> compareTip_;
    EquipTip* parent_ = nullptr;
    bool compare_ = false;
};

}  // namespace tip
