/*
 * Lays out the tip of a piece of equipment from three sources: the item's own state, its config
 * row and the tables for attributes, god-casting, sets and enchantments. initialize() adds the
 * sections from top to bottom, so the order of its blocks is the order on screen, and then sizes
 * the tip. For a piece opened from the bag it goes on to build a second EquipTip for the piece
 * worn in the same position and places it inside this one. The two are linked both ways: the outer
 * tip owns the inner one, which holds a plain pointer back so that closing either closes both.
 */
#include "client/tip/view/EquipTip.h"

#include "client/Const.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/TipSend.h"
#include "client/tip/TipText.h"
#include "client/tip/view/TipGroupContainer.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ForgeCfg.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace tip {

using GameLogic::ItemConst;
using utils::CommonUtils;
using utils::ConfigResManager;

namespace {

// Name, then in "#ff8500" the sign and the value (percentage form where due).
std::string attrLine(int code, double value, const std::string& tail = {}) {
    auto parts = ConfigResManager::instance().getUnsignedAttributes(code);
    return escaped(parts[0]) + colorText(parts[1] + BaseTip::convertToPercent(code, value), "#ff8500") + tail;
}

// Null when the proxy is not registered or is of another type; callers then count no worn set
// pieces.
std::shared_ptr<shareDataModule::ShareDataProxy> shareData() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(std::string(shareDataModule::ShareDataProxy::NAME)));
}

// Empty when the run has no screens or the screens report no slot, which callers treat differently
// from slot 0.
std::optional<int> bagSlot(const TipRun& tips) {
    const auto* s = tips.screens();
    return s ? s->bagTeamSlot() : std::nullopt;
}

}  // namespace

// A bag tip compares whatever showCompare says. showParent is set only for the inner tip and is
// not owned.
EquipTip::EquipTip(TipRun tips, std::shared_ptr<GameLogic::Item> item, int fromType, int fromPos, bool showCompare,
                   EquipTip* showParent)
    : BaseTip(tips, std::move(item), fromType, fromPos),
      parent_(showParent),
      compare_(showCompare || fromType == ItemConst::FROM_TYPE_ROLEBAG) {}

EquipTip::~EquipTip() = default;

// Gives the bonus text for one attribute: (growth + god-cast extra) * strengthening level. A
// growth of 5, an extra of 2 and level 10 give "(+70)". The result is empty at level 0 or without
// a positive growth, even when the god-cast row has an extra. Among several rows of the same
// attribute the last one counts; they are not summed.
std::string EquipTip::equipAddPropValue(int code, const utils::GodCastCfg* godCastRow) const {
    auto* equip = dynamic_cast<GameLogic::EquipItem*>(_baseItem.get());
    if (!equip || !_cfg || equip->strengthLevel == 0) return {};
    double growth = 0;
    for (const auto& p : _cfg->strengthprops)
        if (p.type == code && p.hasBase() && p.base > 0) growth = p.base;
    if (growth <= 0) return {};
    double total = growth;
    if (godCastRow) {
        double extra = 0;
        for (const auto& p : godCastRow->baseprops)
            if (p.type == code && p.hasBase()) extra = p.base;
        total += extra;
    }
    return "  " + colorText("(+" + numberText(total * equip->strengthLevel) + ")", "#8bdc23");
}

void EquipTip::initialize() {
    BaseTip::initialize();
    auto* equip = dynamic_cast<GameLogic::EquipItem*>(_baseItem.get());
    if (equip && _cfg) {
        auto& config = ConfigResManager::instance();
        // 1. God-cast stars.
        if (_cfg->godCastLimit > 0) {
            addLine("caststar");
            // The star count cannot pass the item's limit, and the limit handed over stops at 7: 8
            // casts with a limit of 5 give 5 and 5.
            addGodcastDesc(std::min(equip->godCast, _cfg->godCastLimit), std::min(_cfg->godCastLimit, 7), "godcast");
        }
        // 2. Required level.
        if (_equipGroup)
            if (auto req = _equipGroup->getChild<platform::TextField>("reqlvTf"))
                req->setHtmlText(CommonUtils::GetUiTipsText(601) +
                                 colorText(std::to_string(equip->equipLevel), "#ff8500"));
        // 3. Base attributes with their strengthening additions.
        const utils::GodCastCfg* godRow = nullptr;
        // Stars count from 1 and rows from 0, so 3 stars read row 2. When the table has fewer rows
        // than stars, godRow stays null and the additions leave the extra out. The pointer is
        // borrowed from the config's rows.
        if (equip->godCast > 0)
            if (const auto* rows = config.getEquipGodCast(equip->ItemID());
                rows && static_cast<int>(rows->size()) >= equip->godCast)
                godRow = (*rows)[static_cast<std::size_t>(equip->godCast - 1)].get();
        addLine();
        // A label with a blank value serves as the heading of the lines below it.
        addLabelDesc(CommonUtils::GetUiTipsText(604), " ");
        for (const auto& p : _cfg->baseProps)
            if (p.type != 0) addDesc(attrLine(p.type, p.hasBase() ? p.base : 0, equipAddPropValue(p.type, godRow)));
        // 5. Special attributes.
        bool first = true;
        // The divider and heading wait for the first usable entry, so a list holding only unused
        // ones adds nothing to the tip.
        for (const auto& p : _cfg->specialProps) {
            if (p.type <= 0) continue;
            if (first) {
                addLine();
                addLabelDesc(colored(CommonUtils::GetUiTipsText(86011), "#0000ff"), " ");
                first = false;
            }
            auto parts = config.getUnsignedAttributes(p.type);
            addDesc(colorText(parts[0] + parts[1] + numberText(p.hasBase() ? p.base : 0), "#3399FF"));
        }
        // 6. Refining lines.
        if (_fromType == ItemConst::FROM_TYPE_SHILUOZHITA_DUIHUAN) {
            addDesc(CommonUtils::GetUiTipsText(80104));
        } else if (equip->randprops && !equip->randprops->empty()) {
            addLine();
            addLabelDesc(CommonUtils::GetUiTipsText(605), " ");
            for (const auto& p : *equip->randprops) {
                // Drops unused entries and those without a positive roll, so no line reads as a
                // bonus of 0.
                if (p.type == 0 || !p.hasBase() || p.base <= 0) continue;
                // The reader writes the whole maximum text: " (" 607 "+" in the
                // hint colour, the maximum, ")" in the hint colour.
                addDesc(
                    attrLine(p.type, p.base,
                             config.getAttrMaxValueAt(p.type, _cfg->baptizeLv, 0, equip->inSuit(), equip->ItemID())));
            }
        }
        // 7. Set.
        if (equip->inSuit()) {
            addLine();
            // Picks the team slot whose worn pieces are counted: the one selected in the bag if
            // there is one, otherwise the last reel marked onboard, otherwise slot 0.
            int slot = 0;
            if (auto bag = bagSlot(tips_)) {
                slot = *bag;
            } else if (auto player = CommonUtils::GetPlayer(); player && player->reelInfoVec) {
                for (std::size_t i = 0; i < player->reelInfoVec->size(); ++i)
                    if ((*player->reelInfoVec)[i] && (*player->reelInfoVec)[i]->onboard) slot = static_cast<int>(i);
            }
            auto share = shareData();
            const int worn = share ? share->getSuitEquipCountInBodyAt(_cfg->suitId, slot) : 0;
            const auto& suit = *equip->suit;
            const std::size_t parts = suit.suitPartIds ? suit.suitPartIds->size() : 0;
            addLabelDesc(escaped(suit.name.value_or("")),
                         "(" + std::to_string(worn) + "/" + std::to_string(parts) + ")");
            if (suit.suitSteps) {
                for (const auto& step : *suit.suitSteps) {
                    std::string line = std::to_string(step.count) + CommonUtils::GetUiTipsText(20010);
                    for (const auto& p : step.props)
                        if (p.type != 0 && p.hasBase() && p.base > 0) line += attrLine(p.type, p.base) + " ";
                    // Steps already reached are white and the others grey: with 3 pieces worn, the
                    // step for 2 is white and the step for 4 grey.
                    addDesc(line, worn >= step.count ? 0xFFFFFF : 0x666666);
                }
            }
        }
        // 8. Gem sockets.
        if (_cfg->inlayLimit > 0) {
            addLine();
            if (equip->gems) {
                // Runs over the sockets the config row allows, not over the stored gems, so
                // sockets past the end of the stored list still get their empty line. With no gem
                // list at all, just the divider appears.
                for (int i = 0; i < _cfg->inlayLimit; ++i) {
                    const GameLogic::GemPos* socket = i < static_cast<int>(equip->gems->size())
                                                          ? &(*equip->gems)[static_cast<std::size_t>(i)]
                                                          : nullptr;
                    // A socket with an unknown gem id, or with a gem that has no base attribute,
                    // falls through to the empty-socket text.
                    auto gemRow = socket && socket->itemId > 0 ? CommonUtils::GetItemCfg(socket->itemId) : nullptr;
                    if (gemRow && !gemRow->baseProps.empty()) {
                        const auto& p = gemRow->baseProps.front();
                        double value = p.hasBase() ? p.base : 0;
                        // Enchanting raises the shown value by both parts of the first row that
                        // matches level and type: a base of 100 with atAdd 10 and atFumo 5 shows
                        // 115. Level 0 means not enchanted and skips the search.
                        if (socket->enchantLevel > 0)
                            for (const auto& [key, row] : config.genFumoDict())
                                if (row && row->index == socket->enchantLevel && row->fmType == socket->enchantType) {
                                    value += row->atAdd + row->atFumo;
                                    break;
                                }
                        auto line = addBaoshiDesc(
                            escaped(CommonUtils::GetAttributesText(p.type)) + convertToPercent(p.type, value),
                            "baoshi");
                        // The icon is optional: if the line or its art is missing, the text stands
                        // without it.
                        if (line)
                            if (auto slotArt = line->getChild<platform::DisplayObjectContainer>("gem_slot"))
                                if (auto icon = slotArt->getChild<platform::DisplayObjectContainer>("icon"))
                                    GameLogic::IconResManager::loadIcon(gemRow->icon, icon);
                    } else {
                        addBaoshiDesc(CommonUtils::GetUiTipsText(20012), "baoshi");
                    }
                }
            }
        }
        // 9. Exclusive kind and its bonus.
        addLine("special");
        if (_cfg->excluciveType != 0) {
            const int kind = _cfg->excluciveType;
            // Kinds 1 to 3 map to texts 20150 to 20152; another kind leaves the name empty rather
            // than reading an unrelated text.
            const std::string name = kind >= 1 && kind <= 3 ? CommonUtils::GetUiTipsText(20149 + kind) : std::string();
            addDesc(CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(20100), {name}), 0, "special");
        } else if (_cfg->excluciveProp1 != 0) {
            addDesc(CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(20100), {CommonUtils::GetUiTipsText(0)}), 0,
                    "special");
        }
        // Formats one or two attributes on a line; a second type of 0 means there is just one.
        // Values are printed as plain integers, without the percentage conversion used for base
        // attributes.
        auto bonus = [](int p1, int v1, int p2, int v2) {
            std::string line = colored(escaped(CommonUtils::GetAttributesText(p1)), "#FFFFFF") +
                               colorText(std::to_string(v1), "#8BDC23") + " ";
            if (p2 != 0)
                line += colored(escaped(CommonUtils::GetAttributesText(p2)), "#FFFFFF") +
                        colorText(std::to_string(v2), "#8BDC23");
            return line;
        };
        if (_cfg->excluciveProp1 != 0)
            addDesc(bonus(_cfg->excluciveProp1, _cfg->excluciveValue1, _cfg->excluciveProp2, _cfg->excluciveValue2), 0,
                    "special");
        // 10. Exclusive fighters.
        if (_cfg->enhanceType && !_cfg->enhanceType->empty()) {
            std::string names;
            for (int id : *_cfg->enhanceType) {
                if (id == 0) continue;
                auto f = config.getFighterInfoById(id);
                // The separator goes in only once a name is present, so skipped zero ids leave no
                // stray mark: ids 0, 5 and 7 give two names with one separator.
                if (!names.empty()) names += "、";
                names += escaped(f ? f->fightname : std::string());
            }
            addDesc(CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(20100), {names}), 0, "special");
            if (_cfg->enhanceProp1 != 0)
                addDesc(bonus(_cfg->enhanceProp1, _cfg->enhanceValue1, _cfg->enhanceProp2, _cfg->enhanceValue2), 0,
                        "special");
        }
        // 11. Sell line, 12. buttons.
        canSell();
        if (_fromType == ItemConst::FROM_TYPE_ROLEBAG) {
            addBtnEquip();
            // The sale price also works as a switch: above 0 the piece can be sold, exactly -1
            // means it can only be dropped, and other values offer neither button.
            if (equip->SoldMoney() > 0)
                addBtnSell();
            else if (equip->SoldMoney() == -1)
                addBtnDrop();
            addBtnShow();
        } else if (_fromType == ItemConst::FROM_TYPE_EQUIP) {
            addBtnUnequip();
            addBtnShow();
        }
    }
    // Has to come before buildCompare(), which moves the tip relative to its current x and reads
    // the background's position.
    updateStageSize();
    // 13. Compare tip, 14. worn marker.
    if (compare_) buildCompare();
    // Marks the piece that is worn: the inner tip of a comparison, or a tip opened from the
    // equipment source. A tip that compares is never marked here.
    if (!compare_ && (parent_ || _fromType == ItemConst::FROM_TYPE_EQUIP) && _equipMc) {
        _equipMc->setVisible(true);
        _equipMc->gotoAndStop(1);
    }
}

bool EquipTip::wornMarkShown() const { return _equipMc && _equipMc->visible(); }

// Leaves without a second tip unless the piece comes from the bag, the selected slot is within the
// reel list and that reel wears something at the same equipPos.
void EquipTip::buildCompare() {
    auto slot = bagSlot(tips_);
    auto* equip = dynamic_cast<GameLogic::EquipItem*>(_baseItem.get());
    if (!slot || !equip || _fromType != ItemConst::FROM_TYPE_ROLEBAG || !ui()) return;
    auto player = CommonUtils::GetPlayer();
    if (!player || !player->reelInfoVec || *slot < 0 || *slot >= static_cast<int>(player->reelInfoVec->size())) return;
    const auto& reel = (*player->reelInfoVec)[static_cast<std::size_t>(*slot)];
    auto worn = reel ? reel->getEqItemByPos(equip->equipPos) : nullptr;
    if (!worn) return;
    // Passing false asks for no further comparison inside the inner tip, and passing this lets its
    // close button reach the outer one.
    compareTip_ = basic::BasicView::create<EquipTip>(tips_, worn, -1, -1, false, this);
    if (auto bg = std::dynamic_pointer_cast<platform::MovieClip>(compareTip_->dragSp())) {
        bg->gotoAndStop(1);
    }
    // With source -1 the inner tip gets no equip or sell buttons, so its background gives up the
    // height of the button row.
    if (auto bg = compareTip_->dragSp()) bg->setHeight(bg->height() - TIP_BUTTON_HEIGHT);
    auto art = compareTip_->ui();
    if (art) art->setX(0);
    compareTip_->setX(utils::Module::stageWidth() <= 960 ? 70 * client::Const::SCALExy : 0);
    if (utils::Module::stageHeight() > 640 && dragSp()) compareTip_->setY(dragSp()->y());
    ui()->addChildAt(compareTip_, 0);
    const double w = compareTip_->dragSp() ? compareTip_->dragSp()->width() : 0;
    // Shifts the whole tip left by half the inner width to make room: a width of 300 moves it by
    // 150. Without a background the shift is 0.
    ui()->setX(ui()->x() - w / 2);
}

// The inner tip hands closing to its parent, whose release() also releases the inner one. The
// method returns at once because the parent may have dropped the last reference to this object.
void EquipTip::onCloseViewHandler() {
    if (parent_) {
        parent_->release();
        return;
    }
    release();
}

void EquipTip::release() {
    if (released()) return;
    if (compareTip_) {
        // The member is emptied before the inner tip is released, so anything that runs during
        // that release already finds no comparison here.
        auto c = std::move(compareTip_);
        c->release();
    }
    // The back pointer is not owned, so it is cleared to keep a later close from reaching a parent
    // that may be gone.
    parent_ = nullptr;
    BaseTip::release();
}

}  // namespace tip
