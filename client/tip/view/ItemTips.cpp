/*
 * Completes the tips of simple item kinds on top of BaseTip, whose initialize runs first in each
 * override. The item's price and the place the tip was opened from decide which buttons follow.
 * Materials, scripts and formulas need both a source type and a position, so a tip opened with the
 * -1 defaults gets none of their buttons.
 */
#include "client/tip/view/ItemTips.h"

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Item/Item.h"
#include "client/tip/TipText.h"
#include "client/utils/CommonUtils.h"

namespace tip {

using utils::CommonUtils;

namespace {
bool positioned(int fromType, int fromPos) { return fromType != -1 && fromPos != -1; }
bool shownElsewhere(int fromType) { return fromType == 7 || fromType == GameLogic::ItemConst::FROM_TYPE_RANDOMSHOP; }
}  // namespace

void MaterialTip::initialize() {
    BaseTip::initialize();
    if (_cfg) {
        addLine();
        addLabelDesc(CommonUtils::GetUiTipsText(601), colorText(std::to_string(_cfg->level), "#ff8500"));
    }
    canSell();
    if (_baseItem && positioned(_fromType, _fromPos) && !shownElsewhere(_fromType)) {
        // A price above 0 offers Sell and exactly -1 offers Drop; a price of 0 gives neither, so
        // only Show remains.
        if (_baseItem->SoldMoney() > 0)
            addBtnSell();
        else if (_baseItem->SoldMoney() == -1)
            addBtnDrop();
        addBtnShow();
    }
    updateStageSize();
}

void ScriptTip::initialize() {
    BaseTip::initialize();
    canSell();
    if (_baseItem && positioned(_fromType, _fromPos) && !shownElsewhere(_fromType)) {
        addBtnUse();
        if (_baseItem->SoldMoney() > 0) addBtnSell();
        addBtnShow();
    }
    updateStageSize();
}

void FormulaTip::initialize() {
    BaseTip::initialize();
    // A formula offers Sell wherever it has a position, whatever its price:
    // its sale is decided by the server.
    if (_baseItem && positioned(_fromType, _fromPos)) {
        addBtnUse();
        addBtnSell();
        addBtnShow();
    }
    updateStageSize();
}

void BuffTip::initialize() {
    BaseTip::initialize();
    updateStageSize();
}

// The caller's group is dropped here, whereas addDesc below redirects only "default" and keeps
// another named group.
void GoodsTip::addLine(const std::string&) { BaseTip::addLine("goodTips"); }
void GoodsTip::addDesc(const std::string& desc, std::uint32_t color, const std::string& group) {
    BaseTip::addDesc(desc, color, group == "default" ? "goodTips" : group);
}

void GoodsTip::initialize() {
    BaseTip::initialize();
    auto* goods = dynamic_cast<GameLogic::GoodsVO*>(_baseItem.get());
    updateStageSize();
    // The cast gives null for a missing item or one of another class, so neither gets Buy.
    if (goods && goods->canbuy == -1) addBtnBuy();
}

}  // namespace tip
