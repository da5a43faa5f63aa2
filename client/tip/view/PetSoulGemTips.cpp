/*
 * Builds the tips of pets, life souls and gems by adding kind-specific text and buttons to what
 * BaseTip has made. Each initialize casts the shared item to its own class and tests the result
 * before reading instance data such as level or skills. Configuration rows supply the rest, and
 * updateStageSize comes last, when the content is complete.
 */
#include "client/tip/view/PetSoulGemTips.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/tip/TipText.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"

namespace tip {

using GameLogic::ItemConst;
using utils::CommonUtils;
using utils::ConfigResManager;

void PetCardTips::initialize() {
    BaseTip::initialize();
    auto* pet = dynamic_cast<GameLogic::PetItem*>(_baseItem.get());
    if (_baseItem) {
        auto row = ConfigResManager::instance().getPetvo(_baseItem->ItemID());
        // A pet without a configuration row shows a needed level of 0.
        petDesc(82016, std::to_string(row ? row->needLevel : 0));
        std::vector<GameLogic::SkillCell> cells;
        if (pet && pet->pc && pet->pc->skillCell)
            for (const auto& c : *pet->pc->skillCell)
                if (c.skillid != 0) cells.push_back(c);
        addPetSkillTitle();
        addPetSkillGrid(cells);
        if (_fromType == ItemConst::FROM_TYPE_ROLEBAG) {
            addBtnEquip();
            if (_baseItem->SoldMoney() > 0)
                addBtnSell();
            else if (_baseItem->SoldMoney() == -1)
                addBtnDrop();
        } else if (_fromType == ItemConst::FROM_TYPE_EQUIP) {
            addBtnUnequip();
        }
        // Show does not depend on the branches above: a pet opened from neither the role bag nor
        // the equipment still gets it, unless the source is one of these two.
        if (_fromType != 7 && _fromType != ItemConst::FROM_TYPE_RANDOMSHOP) addBtnShow();
    }
    updateStageSize();
}

void LifeSoulItemTips::initialize() {
    BaseTip::initialize();
    auto* soul = dynamic_cast<GameLogic::LifeSoulItem*>(_baseItem.get());
    if (_baseItem && _cfg) {
        const int id = _baseItem->ItemID();
        if (id == SOUL_TEMPORARY) addLabelDesc(CommonUtils::GetUiTipsText(86013), " ");
        if (_cfg->giveExp > 0)
            addLabelDesc(CommonUtils::GetUiTipsText(86012) + colorText(std::to_string(_cfg->giveExp), "#00FF00"), " ");
        if (id != SOUL_EXP_ONLY && id != SOUL_TEMPORARY) {
            std::string label =
                CommonUtils::GetUiTipsText(604) + "<br>" +
                colored(escaped(CommonUtils::GetAttributesText(_cfg->isEqValue)) + std::to_string(_cfg->lifeSoulValue),
                        "#FF8500");
            // The bonus is the level times the gain per level, shown apart from the base value:
            // level 3 with upValue 5 adds "(+15)". Level 0 adds nothing.
            if (soul && soul->level > 0)
                label += "  " + colorText("(+" + std::to_string(soul->level * _cfg->upValue) + ")", "#66FF99");
            addLabelDesc(label, " ");
        }
        if (soul && !soul->plusProVec.empty()) {
            addLine();
            addLabelDesc(CommonUtils::GetUiTipsText(605), " ");
            for (const auto& p : soul->plusProVec) {
                if (p.type == 0) continue;
                // The first part is the attribute's label and the second is put straight before
                // the number. A property without a base value shows as 0.
                auto parts = ConfigResManager::instance().getUnsignedAttributes(p.type);
                addDesc(escaped(parts[0]) +
                        colorText(parts[1] + convertToPercent(p.type, p.hasBase() ? p.base : 0), "#ff8500"));
            }
        }
        if (_fromType == ItemConst::FROM_TYPE_LIFESOULPKG || _fromType == ItemConst::FROM_TYPE_PICKUP) {
            // The price covers the whole stack. Widening before the multiplication keeps a large
            // product out of int range trouble: 50000 x 99999 is 4999950000. The text id runs
            // downward from 100, so SoldType 2 reads text 98.
            const std::string price =
                CommonUtils::GetUiTipsText(100 - _baseItem->SoldType()) +
                std::to_string(static_cast<long long>(_baseItem->SoldMoney()) * _baseItem->Stack());
            addLabelDesc(CommonUtils::GetUiTipsText(608), colored(price, "#ff8500"), "sell");
        }
        // The source picks the buttons. SOUL_EXP_ONLY cannot be equipped from the package, and
        // SOUL_TEMPORARY cannot be picked up, though both can be sold.
        if (_fromType == ItemConst::FROM_TYPE_LIFESOULPKG) {
            addBtnSell();
            if (id != SOUL_EXP_ONLY) addBtnEquip();
        } else if (_fromType == ItemConst::FROM_TYPE_LIFECELL) {
            addBtnUpgrade();
            addBtnUnequip();
        } else if (_fromType == ItemConst::FROM_TYPE_PICKUP) {
            addBtnSell();
            if (id != SOUL_TEMPORARY) addPickUp();
        }
    }
    updateStageSize();
}

void GemItemTips::initialize() {
    BaseTip::initialize();
    auto* gem = dynamic_cast<GameLogic::GemItem*>(_baseItem.get());
    if (_cfg) {
        const std::string tips = escaped(_cfg->tips);
        if (gem && gem->gemEnchantLevel > 0) {
            int atAdd = 0, atFumo = 0, atType = 0;
            // Both the enchant level and the gem type must match, and the first matching row wins.
            // Without a match the three numbers stay 0: the tip then shows "(0)" and an empty
            // attribute name.
            for (const auto& [key, row] : ConfigResManager::instance().genFumoDict()) {
                if (row && row->index == gem->gemEnchantLevel && row->fmType == gem->type) {
                    atAdd = row->atAdd;
                    atFumo = row->atFumo;
                    atType = row->atType;
                    break;
                }
            }
            const std::string attr = atType != 0 ? escaped(CommonUtils::GetAttributesText(atType)) : std::string();
            addLine();
            addDesc(tips + "(" + colorText(std::to_string(atAdd), "#00CCFF") + ")");
            addLine();
            addDesc(colored(CommonUtils::GetUiTipsText(86008), "#7344FF") + "<br>\t\t\t" + colored(attr, "#FFFFFF") +
                    colorText(std::to_string(atFumo), "#FF8500"));
        } else {
            addLine();
            addDesc(tips);
        }
    }
    updateStageSize();
}

}  // namespace tip
