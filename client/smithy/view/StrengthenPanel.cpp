/*
 * Previews strengthening for one equipment and starts either a single step or a batch.
 * disposeStrengthenPreview fills the before column, a press moves the last result there through
 * copyAfterToBefore, and updateStrengthen writes the new result into the after column. A single
 * step leaves as a notification, while the batch takes two requests: onOneKey asks first, and
 * showBatchConfirm sends the actual order once its box is answered. The equipment is not stored
 * separately but read from equipLabel_ by equip(), so the label has to be set before the other
 * steps.
 */
#include "client/smithy/view/StrengthenPanel.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/ui/smithy/Effects.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/view/PropertyText.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace smithy {

using GameLogic::mathext;
using utils::Module;

namespace {

// Null when the art has no such child; that is why the buttons are tested before each use.
std::shared_ptr<zek::TouchButton> buttonOver(platform::DisplayObjectContainer& art, const std::string& name) {
    auto skin = art.getChild<platform::DisplayObjectContainer>(name);
    return skin ? std::make_shared<zek::TouchButton>(skin) : nullptr;
}

// The pointer is borrowed from the player, so callers use it at once and do not keep it. Null
// means no player or no base info.
const GameLogic::PlayerBaseInfo* baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo.get() : nullptr;
}

// The name of an equipment in bold, in the colour of its slot's quality frame.
std::string colouredName(const GameLogic::ItemLabel& label, const std::string& name) {
    auto frame = label.labelContainer()->getChild<platform::MovieClip>("di_mc");
    const std::string colour = utils::CommonUtils::getEquipColor(frame ? frame->currentFrame() : 0);
    // The name goes into HTML text, so it is escaped; a character such as an ampersand would
    // otherwise be read as markup.
    return "<b><font color='" + colour + "'>" + mathext::escapeHtml(name) + "</font></b>";
}

}  // namespace

StrengthenPanel::StrengthenPanel(std::shared_ptr<platform::DisplayObjectContainer> art)
    : GameLogic::SmithyBasicWindow(std::move(art)) {
    auto& a = *ui_;
    strengthenBtn_ = buttonOver(a, "strengthenBtn");
    batchBtn_ = buttonOver(a, "batchBtn");
    nameTf_ = a.getChild<platform::TextField>("nameTf");
    costTf_ = a.getChild<platform::TextField>("costTf");
    // Parts missing from the art stay null here, and each later write tests for that.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        bname_[i] = a.getChild<platform::TextField>("bnameTf" + n);
        bnum_[i] = a.getChild<platform::TextField>("bnumTf" + n);
        aname_[i] = a.getChild<platform::TextField>("anameTf" + n);
        anum_[i] = a.getChild<platform::TextField>("anumTf" + n);
    }
    completeEffect_ = a.getChild<platform::MovieClip>("complete_effect");
    qianghuaEffect_ = a.getChild<platform::MovieClip>("qianghua_effect");
    cardMc_ = a.getChild<platform::MovieClip>("cardMc");
    moneyMc_ = a.getChildByName("moneyMc");
    GameLogic::prepareEffect(completeEffect_);
    GameLogic::prepareEffect(qianghuaEffect_);
    GameLogic::prepareEffect(cardMc_);
    if (moneyMc_) moneyMc_->setVisible(true);
    // Both buttons stay off until disposeStrengthenPreview accepts an equipment below its limit.
    if (strengthenBtn_) strengthenBtn_->setEnabled(false);
    if (batchBtn_) batchBtn_->setEnabled(false);
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (costTf_) costTf_->setText("x0");
    registerListener();
}

StrengthenPanel::~StrengthenPanel() { StrengthenPanel::destroy(); }

void StrengthenPanel::registerListener() {
    GameLogic::SmithyBasicWindow::registerListener();
    // The ids guard against attaching twice. The batch button reacts to its own RELEASE event, the
    // other to a mouse click.
    if (strengthenBtn_ && !strengthenId_)
        strengthenId_ =
            strengthenBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onStrengthen(); });
    if (batchBtn_ && !batchId_)
        batchId_ = batchBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { onOneKey(); });
}

void StrengthenPanel::removeListener() {
    if (strengthenBtn_ && strengthenId_) strengthenBtn_->removeEventListener(strengthenId_);
    if (batchBtn_ && batchId_) batchBtn_->removeEventListener(batchId_);
    // Zero marks both as detached, so registerListener can attach them again.
    strengthenId_ = batchId_ = 0;
    GameLogic::SmithyBasicWindow::removeListener();
}

// Null for an empty label or an item that is not an equipment.
std::shared_ptr<GameLogic::EquipItem> StrengthenPanel::equip() const {
    return equipLabel_ ? std::dynamic_pointer_cast<GameLogic::EquipItem>(equipLabel_->item()) : nullptr;
}

// Compares with the price of a single step, strengthMoney; having exactly that much is enough.
// Without player data the answer is no.
bool StrengthenPanel::coinsCover(const GameLogic::EquipItem& item) const {
    const auto* info = baseInfo();
    return info && info->silver >= item.strengthMoney;
}

void StrengthenPanel::clearRows() {
    for (std::size_t i = 0; i < 3; ++i)
        for (auto* f : {&bname_[i], &bnum_[i], &aname_[i], &anum_[i]})
            if (*f) (*f)->setText("");
}

// Writes the first three properties with a positive base into one column. Rows left over keep
// their text, so callers blank the column beforehand.
void StrengthenPanel::fillRows(bool after, const std::vector<GameLogic::PlusProperty>& props) {
    auto& names = after ? aname_ : bname_;
    auto& nums = after ? anum_ : bnum_;
    std::size_t row = 0;
    for (const auto& p : props) {
        if (row >= 3) break;
        if (!p.hasBase() || p.base <= 0) continue;
        std::string name = utils::CommonUtils::GetAttributesText(p.type);
        std::string sign;
        // The sign moves from the end of the name to the front of the number: "Attack+" with 12
        // becomes "Attack" and "+12".
        if (!name.empty() && (name.back() == '+' || name.back() == '-')) {
            sign = name.substr(name.size() - 1);
            name.pop_back();
        }
        if (names[row]) names[row]->setText(name);
        if (nums[row]) nums[row]->setText(sign + decimalText(p.base));
        ++row;
    }
}

// Also puts the item into the label and writes its coloured name, so it is not a pure test. A
// missing item or label gives false here.
bool StrengthenPanel::isStrengthenLimit(const std::shared_ptr<GameLogic::EquipItem>& item) {
    if (!item || !equipLabel_) return false;
    equipLabel_->setItemVo(item);
    // After setItemVo, because the colour comes from the frame the label shows for this item.
    if (nameTf_) nameTf_->setHtmlText(colouredName(*equipLabel_, item->Name()));
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(item->ItemID());
    const auto* info = baseInfo();
    const int limit = cfg ? cfg->strengthLevelLimit : 0;
    // The limit depends on both the player's level and the item's own; a missing player or config
    // row enters as 0. Reaching the allowed level already counts as capped.
    return item->strengthLevel >= allowedLevel(info ? info->level : 0, limit);
}

// Shows the current values in the before column and turns both buttons off. The item must not be
// null. The plain name replaces the coloured one just set by isStrengthenLimit.
void StrengthenPanel::strengthLimit(const std::shared_ptr<GameLogic::EquipItem>& item) {
    if (nameTf_) nameTf_->setText(item->Name());
    if (item->strengthprops) fillRows(false, item->strengthprops->props);
    if (strengthenBtn_) strengthenBtn_->setEnabled(false);
    if (batchBtn_) batchBtn_->setEnabled(false);
}

void StrengthenPanel::disposeStrengthenPreview(const std::shared_ptr<GameLogic::Item>& item) {
    auto e = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
    if (!e) return;
    // Needed before fillRows, since an item with fewer properties would leave rows of the previous
    // one standing.
    clearRows();
    // Puts the item in the label as well, which updateSCardStatu relies on below. A capped item
    // ends here, without the selection notification.
    if (isStrengthenLimit(e)) {
        strengthLimit(e);
        return;
    }
    if (costTf_) costTf_->setText("x" + std::to_string(e->strengthMoney));
    // A strengthened item shows its own properties. At level 0, or when it carries none, the base
    // values from the config stand in.
    if (e->strengthLevel > 0 && e->strengthprops) {
        fillRows(false, e->strengthprops->props);
    } else if (auto cfg = utils::ConfigResManager::instance().getItemCfgById(e->ItemID())) {
        fillRows(false, cfg->baseProps);
    }
    if (strengthenBtn_) strengthenBtn_->setEnabled(true);
    if (batchBtn_) {
        batchBtn_->setEnabled(true);
        batchBtn_->setVisible(true);
    }
    Module::SendNotification(SmithyProxy::BAGGAGE_SELECT, com::makeRecord({{"equip", item}}));
    updateSCardStatu();
}

void StrengthenPanel::updateStrengthen(const std::shared_ptr<GameLogic::Item>& item) {
    auto e = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
    if (!e || !equipLabel_) return;
    equipLabel_->setItemVo(e);
    // Only the after column is blanked; the before column holds the values from before the step
    // and is what the new ones are compared with.
    for (std::size_t i = 0; i < 3; ++i) {
        if (aname_[i]) aname_[i]->setText("");
        if (anum_[i]) anum_[i]->setText("");
    }
    if (e->strengthprops) fillRows(true, e->strengthprops->props);
    // Run after the rows are filled; it sets label and name once more and decides the buttons.
    const bool capped = isStrengthenLimit(e);
    if (strengthenBtn_) strengthenBtn_->setEnabled(!capped);
    // The batch button is only switched off here. Below the limit its state is left as it was.
    if (capped && batchBtn_) {
        batchBtn_->setVisible(true);
        batchBtn_->setEnabled(false);
    }
    Module::SendNotification(SmithyProxy::EVENT_STRENGTHENPRE_BATCH_END);
    updateSCardStatu();
}

// Shows the silver price and hides the card clip. The price comes from the item in the label, so
// the label must be current.
void StrengthenPanel::updateSCardStatu() {
    if (cardMc_) cardMc_->setVisible(false);
    if (moneyMc_) moneyMc_->setVisible(true);
    if (auto e = equip(); e && costTf_) costTf_->setText("x" + std::to_string(e->strengthMoney));
}

// Changes no page or visibility: it only disables the batch button.
void StrengthenPanel::hideFlipPage() {
    if (batchBtn_ && batchBtn_->enabled()) batchBtn_->setEnabled(false);
}

// With 10 before and 12 after, it leaves 12 before and nothing after, so a following result of 15
// reads as 12 to 15. Rows without an after name are skipped, which keeps the previewed values on
// the first step.
void StrengthenPanel::copyAfterToBefore() {
    for (int i = 2; i >= 0; --i) {
        const auto k = static_cast<std::size_t>(i);
        if (!aname_[k] || aname_[k]->text().empty()) continue;
        if (bname_[k]) bname_[k]->setText(aname_[k]->text());
        if (bnum_[k] && anum_[k]) bnum_[k]->setText(anum_[k]->text());
        aname_[k]->setText("");
        if (anum_[k]) anum_[k]->setText("");
    }
}

// Sends no request itself: whoever handles PROTOCOL_DOSTRENGTHEN gets the item. The silver test
// comes first, so a refused press leaves the columns unchanged.
void StrengthenPanel::onStrengthen() {
    auto e = equip();
    if (!e) return;
    if (!coinsCover(*e)) {
        mathext::openWarning(4);
        return;
    }
    copyAfterToBefore();
    playQianghuaEffect();
    Module::SendNotification(SmithyProxy::PROTOCOL_DOSTRENGTHEN, com::makeRecord({{"equip", equipLabel_->item()}}));
    Module::SendNotification("FunctionControlerMediator_nextSysGuide");
}

// Strengthens nothing yet and leaves the columns alone. The silver test covers one step only, not
// the whole batch.
void StrengthenPanel::onOneKey() {
    auto e = equip();
    if (!e) return;
    if (!coinsCover(*e)) {
        mathext::openWarning(4);
        return;
    }
    utils::LoadingBar::show();
    GameLogic::smithy::ReqOneKeyStrengthMoneyCntPtl request(e->Guid());
    GameLogic::SocketConnection::sendBin(request);
}

void StrengthenPanel::showBatchConfirm(int level, int money) {
    if (!equip()) return;
    // The box takes the money first and the level second, the reverse of this method's parameters.
    mathext::openMessageBox(3006, mathext::BoxParams{money, level}, true, [this](int) {
        // The equipment is read again when the box is answered, because the label may have changed
        // or been emptied while it was open.
        auto e = equip();
        if (!e) return;
        copyAfterToBefore();
        playQianghuaEffect();
        GameLogic::smithy::ReqOneKeyStrengthItemCntPtl request(e->Guid());
        GameLogic::SocketConnection::sendBin(request);
        utils::LoadingBar::show();
    });
}

void StrengthenPanel::playCompleteEffect() { GameLogic::playOnce(completeEffect_); }
void StrengthenPanel::playQianghuaEffect() { GameLogic::playOnce(qianghuaEffect_); }

// Works on the stored fields and buttons, each tested for null, and leaves the panel as the
// constructor set it up: default name, no cost, buttons off.
void StrengthenPanel::reset() {
    GameLogic::SmithyBasicWindow::reset();
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (costTf_) costTf_->setText("x0");
    clearRows();
    if (strengthenBtn_) strengthenBtn_->setEnabled(false);
    if (batchBtn_) batchBtn_->setEnabled(false);
}

void StrengthenPanel::destroy() {
    if (!ui_) return;
    // Must precede the release of the buttons, as the listeners are detached through them.
    removeListener();
    GameLogic::SmithyBasicWindow::destroy();
    if (strengthenBtn_) strengthenBtn_->destroy();
    if (batchBtn_) batchBtn_->destroy();
    strengthenBtn_.reset();
    batchBtn_.reset();
    GameLogic::dropEffect(completeEffect_);
    GameLogic::dropEffect(qianghuaEffect_);
    GameLogic::dropEffect(cardMc_);
    ui_->removeChildren();
    // Emptying ui_ marks the panel as destroyed, so the destructor's call returns at once.
    ui_.reset();
}

std::string StrengthenPanel::nameText() const { return nameTf_ ? nameTf_->text() : std::string(); }
std::string StrengthenPanel::costText() const { return costTf_ ? costTf_->text() : std::string(); }
// Reads back the name and value of one row, with empty strings for missing fields. The index must
// be 0 to 2 and is not checked.
std::pair<std::string, std::string> StrengthenPanel::row(bool after, int i) const {
    const auto k = static_cast<std::size_t>(i);
    const auto& n = after ? aname_[k] : bname_[k];
    const auto& v = after ? anum_[k] : bnum_[k];
    return {n ? n->text() : std::string(), v ? v->text() : std::string()};
}

}  // namespace smithy
