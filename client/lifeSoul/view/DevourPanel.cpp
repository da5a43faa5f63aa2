/*
 * Shows the main soul with its level, bar and attribute, previews what the chosen materials would
 * give, sends the devour request and plays the result. upGradeLifeSoul sets the main soul; after
 * that showChooseItem and onDevour handle hand-picked materials, while aKeySend handles the
 * one-key list, and both routes meet in sendDevour. devourRes takes the answer and starts a frame
 * animation from the shown level_ and exp_ to the new ones. The preview's blink and this animation
 * both listen on greenHp_ and do not run at the same time.
 */
#include "client/lifeSoul/view/DevourPanel.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulColors.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulRules.h"
#include "client/lifeSoul/view/AKeyDevour.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/events/Event.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace lifeSoul {

using GameLogic::mathext;
using utils::Module;
namespace ls = GameLogic::lifeSoul;

namespace {

// Gives null for a null item or one that is not a life soul; callers then fall back to zero or to
// the values they have. The pointer does not own the item, so the ItemPtr must outlive it.
const GameLogic::LifeSoulItem* soulOf(const GameLogic::ItemPtr& item) {
    return dynamic_cast<const GameLogic::LifeSoulItem*>(item.get());
}

void show(const std::shared_ptr<platform::DisplayObject>& o, bool v) {
    if (o) o->setVisible(v);
}

}  // namespace

DevourPanel::DevourPanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulProxy& proxy)
    : GameLogic::SmithyBasicWindow(std::move(art)), proxy_(proxy) {
    // The panel keeps its own copy of the experience table, which need() and levelsGained read.
    table_ = utils::ConfigResManager::instance().mingHunDict().upExp;
    auto& a = *ui_;
    auto button = [&](const char* name, void (DevourPanel::*action)()) -> std::shared_ptr<zek::TouchButton> {
        auto skin = a.getChild<platform::DisplayObjectContainer>(name);
        if (!skin) return nullptr;
        auto b = std::make_shared<zek::TouchButton>(skin);
        b->addEventListener(platform::MouseEvent::CLICK, [this, action](platform::Event&) { (this->*action)(); });
        return b;
    };
    deBtn_ = button("DeBtn", &DevourPanel::onDevour);
    chooseBtn_ = button("chooseBtn", &DevourPanel::onOneKey);
    if (auto rule = a.getChild<platform::DisplayObjectContainer>("deRuleBtn")) {
        ruleBtn_ = std::make_shared<zek::TouchButton>(rule);
        ruleBtn_->addEventListener(platform::MouseEvent::CLICK,
                                   [](platform::Event&) { Module::SendNotification(LifeSoulProxy::OPEN_DEVOURRULE); });
    }
    // labels_ and addBtns_ have eight entries, so MAX_CHOSEN must not exceed 8. Slots missing from
    // the art leave null entries, which later loops skip.
    for (int i = 0; i < MAX_CHOSEN; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (auto slot = a.getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i))) {
            labels_[n] = std::make_unique<GameLogic::ItemLabel>(slot, 0, i);
            labels_[n]->setVisible(false);
        }
        addBtns_[n] = a.getChildByName("addbtn_" + std::to_string(i));
        // The button is stored with its listener id because relese() needs both to remove a
        // handler that holds this.
        if (addBtns_[n])
            clicks_.emplace_back(addBtns_[n], addBtns_[n]->addEventListener(platform::MouseEvent::CLICK,
                                                                            [this](platform::Event&) { onAdd(); }));
    }
    if (equipLabel_) equipLabel_->setVisible(false);
    costTf_ = a.getChild<platform::TextField>("costTf");
    maskMc_ = a.getChildByName("maskMc");
    if (auto content = a.getChild<platform::DisplayObjectContainer>("content")) {
        nameTf_ = content->getChild<platform::TextField>("nameTf");
        lvMc_ = content->getChild<platform::DisplayObjectContainer>("lvMc");
        gainMc_ = content->getChild<platform::DisplayObjectContainer>("gainMc");
        addMc2_ = content->getChildByName("addMc2");
        pbMc_ = content->getChildByName("pbMc");
        greenHp_ = content->getChildByName("greenHp");
        lifeNameTf_ = content->getChild<platform::TextField>("life");
        lifeTf_ = content->getChild<platform::TextField>("lifeTf");
        addlife_ = content->getChild<platform::TextField>("addlife");
    }
    if (lvMc_) lvDigits_ = std::make_unique<GameLogic::NumberBitmapRanger>(lvMc_);
    if (gainMc_) gainDigits_ = std::make_unique<GameLogic::NumberBitmapRanger>(gainMc_);
    // Has to come last: it hides and resets the parts looked up above.
    setAllFalse();
}

DevourPanel::~DevourPanel() { relese(); }

// A missing, zero or negative requirement counts as "no next level". expUp then draws a full bar
// and animationStep jumps straight to its target, so neither works with a zero requirement.
std::optional<int> DevourPanel::need(int level) const {
    auto n = needOf(table_, level, quality_);
    return n && *n > 0 ? n : std::nullopt;
}

GameLogic::ItemLabel* DevourPanel::materialLabel(int i) const {
    return i >= 0 && i < MAX_CHOSEN ? labels_[static_cast<std::size_t>(i)].get() : nullptr;
}

std::string DevourPanel::costText() const { return costTf_ ? costTf_->text() : std::string(); }
// A hidden field keeps its old text, so these getters report an empty string or 0 while the part
// is not visible.
std::string DevourPanel::gainText() const { return addlife_ && addlife_->visible() ? addlife_->text() : std::string(); }
std::string DevourPanel::valueText() const { return lifeTf_ && lifeTf_->visible() ? lifeTf_->text() : std::string(); }
int DevourPanel::levelDigits() const { return lvDigits_ && lvMc_ && lvMc_->visible() ? lvDigits_->number() : 0; }
int DevourPanel::gainDigits() const { return gainDigits_ && gainMc_ && gainMc_->visible() ? gainDigits_->number() : 0; }
bool DevourPanel::devourEnabled() const { return deBtn_ && deBtn_->enabled(); }

void DevourPanel::setDevourEnabled(bool on) {
    if (deBtn_) deBtn_->setEnabled(on);
}

// The bar is scaled from its full width, so half of BAR_WIDTH gives a scale of 0.5. The width is
// kept even when the art lacks the bar.
void DevourPanel::setBar(const std::shared_ptr<platform::DisplayObject>& bar, double width, double& kept) {
    kept = width;
    if (bar) bar->setScaleX(width / BAR_WIDTH);
}

// Drops the materials and the Guids to send together. chooseAddExp and canAddLv_ keep their
// values.
void DevourPanel::clearMaterials() {
    materials_.clear();
    guids_.clear();
    if (costTf_) costTf_->setText("");
    for (auto& l : labels_)
        if (l) {
            l->reset();
            l->setVisible(false);
        }
}

// The state without a main soul: mask on, devour button off. The animation must be stopped here,
// because its next step would call expUp and show the hidden parts again. With lifeSoulItem_
// empty, onAdd, onOneKey and the send methods do nothing.
void DevourPanel::setAllFalse() {
    for (const auto& o : {std::static_pointer_cast<platform::DisplayObject>(nameTf_),
                          std::static_pointer_cast<platform::DisplayObject>(lvMc_),
                          std::static_pointer_cast<platform::DisplayObject>(gainMc_), addMc2_, pbMc_,
                          std::static_pointer_cast<platform::DisplayObject>(lifeNameTf_),
                          std::static_pointer_cast<platform::DisplayObject>(lifeTf_),
                          std::static_pointer_cast<platform::DisplayObject>(addlife_)})
        show(o, false);
    if (lvDigits_) lvDigits_->setNumber(0);
    if (gainDigits_) gainDigits_->setNumber(0);
    if (greenHp_) greenHp_->setAlpha(0);
    stopBlink();
    stopAnimation();
    show(maskMc_, true);
    setDevourEnabled(false);
    clearMaterials();
    lifeSoulItem_.reset();
    _isCell = false;
}

// A null soul or the SOUL_EXP_ONLY item is refused and the current main soul stays. inCell is
// remembered because it decides how sendDevour addresses the soul.
void DevourPanel::upGradeLifeSoul(const GameLogic::ItemPtr& soul, bool inCell) {
    if (!soul || soul->ItemID() == SOUL_EXP_ONLY) return;
    setDevourEnabled(false);
    _isCell = inCell;
    show(maskMc_, false);
    if (!materials_.empty()) clearMaterials();
    // Stops a running animation before level_ and exp_ are overwritten; otherwise it would carry
    // the new soul towards the old one's targets.
    resetGreen();
    lifeSoulItem_ = soul;
    const auto* s = soulOf(soul);
    level_ = s ? s->level : 0;
    exp_ = s ? s->exp : 0;
    auto cfg = utils::CommonUtils::GetItemCfg(soul->ItemID());
    quality_ = cfg ? cfg->quValue : 0;
    attribute_ = cfg ? cfg->isEqValue : 0;
    baseValue_ = cfg ? cfg->lifeSoulValue : 0;
    upValue_ = cfg ? cfg->upValue : 0;
    if (equipLabel_) {
        equipLabel_->setItemVo(soul);
        equipLabel_->setVisible(true);
    }
    if (nameTf_) {
        nameTf_->setHtmlText(mathext::addColorToName(cfg ? cfg->name : soul->Name(), ls::soulColor(quality_)).html);
        nameTf_->setVisible(true);
    }
    expUp();
}

// Draws level_ and exp_ as they stand, both for a new main soul and on animation frames. Levels
// count from 0 but are shown from 1: with baseValue_ 100, upValue_ 20 and level_ 3, the panel
// shows level 4 and the value 100 + 3 * 20 = 160.
void DevourPanel::expUp() {
    const auto n = need(level_);
    setBar(pbMc_, n ? lifeSoul::barWidth(exp_, n) : BAR_WIDTH, barWidth_);
    show(pbMc_, true);
    if (lvDigits_) lvDigits_->setNumber(level_ + 1);
    show(lvMc_, true);
    if (lifeNameTf_) {
        lifeNameTf_->setText(utils::CommonUtils::GetAttributesText(attribute_));
        lifeNameTf_->setVisible(true);
    }
    if (lifeTf_) {
        lifeTf_->setText(std::to_string(baseValue_ + level_ * upValue_));
        lifeTf_->setVisible(true);
    }
    show(addMc2_, false);
    show(gainMc_, false);
    show(addlife_, false);
}

// Builds the preview without changing the main soul. Labels of an earlier choice are not reset
// here; onAdd clears them before the chooser opens.
void DevourPanel::showChooseItem(const std::vector<GameLogic::ItemPtr>& souls) {
    if (!lifeSoulItem_) return;
    // total includes the experience the soul already has, while chooseAddExp counts the materials
    // alone. With exp_ 30 and materials worth 50 and 20, total is 100 and chooseAddExp is 70.
    std::int64_t total = exp_;
    chooseAddExp = 0;
    guids_.clear();
    materials_.clear();
    for (std::size_t i = 0; i < souls.size() && i < labels_.size(); ++i) {
        const auto& m = souls[i];
        if (!m) continue;
        const auto* s = soulOf(m);
        total += s ? s->totalExp : 0;
        chooseAddExp += s ? s->totalExp : 0;
        // The label is picked by the number of materials accepted so far, not by i, so nulls leave
        // no gap: A, null, B fills slots 0 and 1. That number cannot exceed i, so it stays within
        // labels_.
        if (labels_[materials_.size()]) {
            labels_[materials_.size()]->setItemVo(m);
            labels_[materials_.size()]->setVisible(true);
        }
        materials_.push_back(m);
        guids_.push_back(m->Guid());
    }
    if (costTf_) costTf_->setText(std::to_string(devourCost(materials_)));
    canAddLv_ = levelsGained(table_, level_, quality_, total);
    if (gainDigits_) gainDigits_->setNumber(canAddLv_);
    // With no level gained the green bar shows how far the total would reach in the current level.
    // Otherwise it is full and the attribute gain is given, such as "+40" for two levels at
    // upValue_ 20.
    if (canAddLv_ == 0) {
        if (addlife_) addlife_->setText("+0");
        setBar(greenHp_, lifeSoul::barWidth(total, need(level_)), previewWidth_);
    } else {
        if (addlife_) addlife_->setText("+" + std::to_string(upValue_ * canAddLv_));
        setBar(greenHp_, BAR_WIDTH, previewWidth_);
    }
    show(addMc2_, true);
    show(gainMc_, true);
    show(addlife_, true);
    setDevourEnabled(!materials_.empty());
    if (greenHp_) greenHp_->setAlpha(0);
    startBlink();
}

void DevourPanel::resetGreen() {
    show(addMc2_, false);
    show(gainMc_, false);
    show(addlife_, false);
    stopBlink();
    stopAnimation();
    if (greenHp_) greenHp_->setAlpha(0);
}

// An id of 0 means "no listener"; startBlink, dropFrame and animating() rely on it. frameOn_
// remembers where the listener was added so that dropFrame can remove it, and being weak it does
// not keep the bar alive.
platform::ListenerId DevourPanel::onFrame(void (DevourPanel::*step)()) {
    // Both steps listen to the frames of the green bar they change.
    if (!greenHp_) return 0;
    frameOn_ = greenHp_;
    return greenHp_->addEventListener(platform::Event::ENTER_FRAME,
                                      [this, step](platform::Event&) { (this->*step)(); });
}

void DevourPanel::dropFrame(platform::ListenerId& id) {
    if (auto on = frameOn_.lock(); on && id) on->removeEventListener(id);
    id = 0;
}

// Does nothing while a blink or the animation is running, so a repeated call cannot add a second
// listener.
void DevourPanel::startBlink() {
    if (!greenHp_ || blinkId_ || animId_) return;
    blinkStep_ = 0.025;
    blinkId_ = onFrame(&DevourPanel::blinkStep);
}

// Moves the alpha by 0.025 a frame, so a fade from 0 to 1 takes about 40 frames. Clamping at both
// ends also turns the direction.
void DevourPanel::blinkStep() {
    if (!greenHp_) return;
    double a = greenHp_->alpha() + blinkStep_;
    if (a >= 1) {
        a = 1;
        blinkStep_ = -0.025;
    } else if (a <= 0) {
        a = 0;
        blinkStep_ = 0.025;
    }
    greenHp_->setAlpha(a);
}

void DevourPanel::stopBlink() { dropFrame(blinkId_); }

void DevourPanel::stopAnimation() { dropFrame(animId_); }

// The old choice is dropped before the chooser opens, and the devour button goes off with it
// because there is nothing left to send.
void DevourPanel::onAdd() {
    if (!lifeSoulItem_) return;
    if (!materials_.empty()) clearMaterials();
    setDevourEnabled(false);
    Module::SendNotification(LifeSoulProxy::OPEN_CHOOSEPANEL);
}

void DevourPanel::onOneKey() {
    if (!lifeSoulItem_) return;
    Module::SendNotification(LifeSoulProxy::OPEN_CHOOSE_DEVOUR);
}

// The button is disabled before sending, so a second tap cannot repeat the request while the
// answer is pending; devourRes sets it again. sentFromAKey_ makes devourRes report chooseAddExp
// rather than the one-key sum.
void DevourPanel::onDevour() {
    if (!devourEnabled()) return;
    setDevourEnabled(false);
    if (greenHp_) greenHp_->setAlpha(0);
    stopBlink();
    sentFromAKey_ = false;
    sendDevour();
}

void DevourPanel::sendDevour() {
    if (!lifeSoulItem_) return;
    if (_isCell) {
        // A soul in a cell is addressed by its reel and cell index, found by Guid. A negative reel
        // turns into a huge slot number and fails the range test. If no cell holds the soul,
        // nothing is sent.
        const auto slot = static_cast<std::size_t>(proxy_.toReel());
        if (slot >= proxy_.lifeCellVec.size()) return;
        const auto& cells = proxy_.lifeCellVec[slot].lifeCellUnitVec;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].has && cells[i].item && cells[i].item->Guid() == lifeSoulItem_->Guid()) {
                ls::ReqLevelUpLifeSoulCntPtl request(lifeSoulItem_->Guid(), guids_, false, proxy_.toReel(),
                                                     static_cast<int>(i));
                GameLogic::SocketConnection::sendBin(request);
                return;
            }
        return;
    }
    ls::ReqLevelUpLifeSoulCntPtl request(lifeSoulItem_->Guid(), guids_, true, 0, 0);
    GameLogic::SocketConnection::sendBin(request);
}

// Sends guids_ built from the popup's ticked qualities; a null popup means no quality is ticked.
// The panel does not own popup and keeps the pointer until a successful answer or relese(). The
// experience is summed now because aKeyList_ is emptied before the answer comes.
void DevourPanel::aKeySend(const std::vector<GameLogic::ItemPtr>& souls, AKeyDevour* popup) {
    if (!lifeSoulItem_) return;
    aKeyPopup_ = popup;
    chooseAddExp = 0;
    aKeyList_ = souls;
    std::vector<int> ticked;
    if (popup)
        for (const auto& box : popup->selectedVec())
            if (box.selected) ticked.push_back(box.quality);
    guids_.clear();
    std::int64_t sum = 0;
    for (const auto& s : oneKeyOrder(aKeyList_, ticked, lifeSoulItem_->Guid())) {
        guids_.push_back(s->Guid());
        if (const auto* soul = soulOf(s)) sum += soul->totalExp;
    }
    aKeyList_.clear();
    aKeyExp_ = sum;
    sentFromAKey_ = true;
    sendDevour();
}

// An answer counts as success only with code 0 and the Guid of the current main soul, so one for a
// soul no longer shown does not touch the display.
void DevourPanel::devourRes(int code, const GameLogic::ItemPtr& upgraded) {
    if (code == 0 && upgraded && lifeSoulItem_ && upgraded->Guid() == lifeSoulItem_->Guid()) {
        std::int64_t toast = sentFromAKey_ ? aKeyExp_ : chooseAddExp;
        clearMaterials();
        resetGreen();
        lifeSoulItem_ = upgraded;
        if (equipLabel_) equipLabel_->setItemVo(upgraded);
        // Only the targets take the new values. level_ and exp_ stay at the old ones, which is
        // where the animation starts.
        const auto* s = soulOf(upgraded);
        targetLevel_ = s ? s->level : level_;
        targetExp_ = s ? s->exp : exp_;
        if (!animId_) animId_ = onFrame(&DevourPanel::animationStep);
        if (sentFromAKey_ && aKeyPopup_) {
            // The member is cleared before the call, so whatever callBackFun sets off no longer
            // finds the popup here.
            auto* popup = aKeyPopup_;
            aKeyPopup_ = nullptr;
            popup->callBackFun();
        }
        sentFromAKey_ = false;
        chooseAddExp = 0;
        Module::SendNotification(shareDataModule::ShareDataProxy::RESOURCE_LIFE_SOUL_EXP_CHANGE,
                                 com::makeRecord({{"id", -1}, {"value", static_cast<int>(toast)}}));
    }
    // Reached on success and failure alike. After a success the materials are gone and the button
    // stays off; after a failure they are still there and the player can try again.
    setDevourEnabled(!materials_.empty());
}

// One frame of the bar's climb. From level 2 with exp 90 towards level 3 with exp 20, a
// requirement of 100 and a step of 6 give 96, then 102, which passes 100 and becomes level 3 with
// exp 0; then 6, 12, 18 and 20. The surplus at a level-up is dropped, since targetExp_ already
// holds the final remainder.
void DevourPanel::animationStep() {
    const auto n = need(level_);
    if (!n || level_ > targetLevel_) {
        level_ = targetLevel_;
        exp_ = targetExp_;
    } else {
        const int step = lifeSoul::animationStep(*n);
        if (level_ < targetLevel_) {
            exp_ += step;
            if (exp_ > *n) {
                ++level_;
                exp_ = 0;
            }
        } else if (exp_ < targetExp_) {
            // Capped at the target so that the equality test at the end can be met.
            exp_ = std::min(exp_ + step, targetExp_);
        } else {
            exp_ = targetExp_;
        }
    }
    // Drawn before the stop test, so the final values reach the screen.
    expUp();
    if (level_ == targetLevel_ && exp_ == targetExp_) stopAnimation();
}

// Also run by the destructor, so it has to stand a second call: the listener ids are then 0,
// clicks_ is empty and the buttons are null. Frame and click listeners go first because their
// handlers hold this, and the base's destroy() comes last.
void DevourPanel::relese() {
    stopBlink();
    stopAnimation();
    for (auto& [o, id] : clicks_) o->removeEventListener(id);
    clicks_.clear();
    for (auto* b : {&deBtn_, &chooseBtn_, &ruleBtn_})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    for (auto& l : labels_)
        if (l) l->relase();
    lifeSoulItem_.reset();
    aKeyPopup_ = nullptr;
    destroy();
}

}  // namespace lifeSoul
