/*
 * Shows one equipment in the refine tab and turns the player's presses into notifications; nothing
 * here changes the equipment itself. updateBaptizeBaseInfo puts the item in the slot, and most
 * other methods then read it back through equip(), so they do nothing or show an empty state while
 * the slot holds no equipment. Lock ticks live twice: in the check boxes, which give the gold
 * cost, the visible boxes and the codes sent, and in the proxy's record by equipment Guid.
 * onLockClick writes box to record, updateLocks writes record to box. Putting in an item leaves
 * the ticks alone, so updateLocks has to follow to load that item's own.
 */
#include "client/smithy/view/BaptizePanel.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/smithy/Effects.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/view/PropertyText.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace smithy {

using GameLogic::mathext;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Gives null when the art has no child of that name, which is why each later use of a button tests
// it first.
std::shared_ptr<zek::TouchButton> baptizeButtonOver(platform::DisplayObjectContainer& art, const std::string& name) {
    auto skin = art.getChild<platform::DisplayObjectContainer>(name);
    return skin ? std::make_shared<zek::TouchButton>(skin) : nullptr;
}

std::shared_ptr<GameLogic::Player> player() { return utils::CommonUtils::GetPlayer(); }

// The mask keeps the number to six digits, so '#', the digits and the end mark exactly fill the 8
// bytes. Zeros are padded: 0x00FF00 gives "#00FF00".
std::string hexColour(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFFu);
    return buf;
}

}  // namespace

BaptizePanel::BaptizePanel(std::shared_ptr<platform::DisplayObjectContainer> art, SmithyProxy& proxy)
    : GameLogic::SmithyBasicWindow(std::move(art)), proxy_(proxy) {
    auto& a = *ui_;
    refineBtn_ = baptizeButtonOver(a, "baptizeBtn");
    batchBtn_ = baptizeButtonOver(a, "batchBtn");
    recommendBtn_ = baptizeButtonOver(a, "recommendBtn");
    nameTf_ = a.getChild<platform::TextField>("nameTf");
    costTf_ = a.getChild<platform::TextField>("costTf");
    numTf_ = a.getChild<platform::TextField>("numTf");
    if (numTf_) numTf_->setMouseEnabled(false);
    for (int i = 0; i < CONST_ATTR_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i);
        rows_[k] = a.getChild<platform::DisplayObjectContainer>("attr_sp" + std::to_string(i));
        // A row missing from the art leaves its text field and lock null as well; the loops over
        // rows_ and locks_ skip such entries.
        if (!rows_[k]) continue;
        rowTf_[k] = rows_[k]->getChild<platform::TextField>("attrTf");
        if (rowTf_[k]) rowTf_[k]->setMouseEnabled(false);
        locks_[k] = std::make_unique<GameLogic::CheckBox>(rows_[k]->getChild<platform::MovieClip>("check_box"));
        locks_[k]->setIsSelected(false);
        locks_[k]->setClickCallFunc([this, i](GameLogic::CheckBox&) { onLockClick(i); });
    }
    effect_ = a.getChild<platform::MovieClip>("effect");
    GameLogic::prepareEffect(effect_);
    recommendMc_ = a.getChild<platform::DisplayObjectContainer>("recommend_mc");
    recMask_ = a.getChildByName("rec_mask");
    if (recommendMc_) {
        // The art's own place is the open position, and the closed one lies one width to the
        // right: at x 100 with width 200 it slides between 300 and 100. Both are taken once here,
        // before any tween moves the clip.
        recShownX_ = recommendMc_->x();
        recHiddenX_ = recShownX_ + recommendMc_->width();
        recommendMc_->setVisible(false);
    }
    if (recMask_) recMask_->setVisible(false);
    if (refineBtn_) refineBtn_->setEnabled(true);
    if (batchBtn_) batchBtn_->setEnabled(false);
    if (recommendBtn_) recommendBtn_->setVisible(false);
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    // Must come after the buttons are made, since a null button gets no listener. Called from the
    // constructor, it runs this class's version even if a subclass overrides it.
    registerListener();
}

// The qualified name makes plain that this class's destroy runs. If destroy was called earlier,
// the null ui_ makes this a no-op.
BaptizePanel::~BaptizePanel() { BaptizePanel::destroy(); }

// A listener is added only while its id is 0, so calling this twice does not make one press fire
// twice. removeListener sets the ids back to 0, which lets the buttons be registered again.
void BaptizePanel::registerListener() {
    GameLogic::SmithyBasicWindow::registerListener();
    auto click = [](const std::shared_ptr<zek::TouchButton>& b, platform::ListenerId& id, std::function<void()> fn) {
        if (b && !id) id = b->addEventListener(platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); });
    };
    click(refineBtn_, refineId_, [this] { onRefine(); });
    click(batchBtn_, batchId_, [this] { onBatch(); });
    click(recommendBtn_, recommendId_, [this] { onRecommend(); });
}

void BaptizePanel::removeListener() {
    if (refineBtn_ && refineId_) refineBtn_->removeEventListener(refineId_);
    if (batchBtn_ && batchId_) batchBtn_->removeEventListener(batchId_);
    if (recommendBtn_ && recommendId_) recommendBtn_->removeEventListener(recommendId_);
    refineId_ = batchId_ = recommendId_ = 0;
    GameLogic::SmithyBasicWindow::removeListener();
}

// Null when there is no slot, the slot is empty, or it holds an item that is not an equipment.
std::shared_ptr<GameLogic::EquipItem> BaptizePanel::equip() const {
    return equipLabel_ ? std::dynamic_pointer_cast<GameLogic::EquipItem>(equipLabel_->item()) : nullptr;
}

int BaptizePanel::tickedCount() const {
    int k = 0;
    for (const auto& l : locks_)
        if (l && l->isSelected()) ++k;
    return k;
}

// An item that is not an equipment is ignored and leaves the panel as it was. The slot must be
// filled before recompute, because applyVisibility reads the property count through equip().
void BaptizePanel::updateBaptizeBaseInfo(const std::shared_ptr<GameLogic::Item>& item) {
    auto e = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
    if (!e || !equipLabel_) return;
    proxy_.baptize_equip = e;
    equipLabel_->setItemVo(e);
    auto frame = equipLabel_->labelContainer()->getChild<platform::MovieClip>("di_mc");
    // The name's colour comes from the frame the slot's "di_mc" clip stands on, or 0 without that
    // clip. The name is escaped because it goes into HTML text.
    if (nameTf_)
        nameTf_->setHtmlText("<b><font color='" + utils::CommonUtils::getEquipColor(frame ? frame->currentFrame() : 0) +
                             "'>" + mathext::escapeHtml(e->Name()) + "</font></b>");
    recompute();
    const std::size_t n = e->randCount();
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(e->ItemID());
    bool stonesKnown = true;
    // The cost table is indexed by property count less one: 2 properties read costBaptizes[1]. A
    // count beyond the table has no known cost, so the number is left as it was, a warning is
    // logged and both refine buttons are disabled below.
    if (cfg && cfg->baptizeId > 0 && numTf_) {
        if (n == 0) {
            numTf_->setText("x ");
        } else if (n <= cfg->costBaptizes.size()) {
            numTf_->setText("x " + std::to_string(cfg->costBaptizes[n - 1]));
        } else {
            stonesKnown = false;
            platform::logWarning("forge: item " + std::to_string(e->ItemID()) + " has no refine cost for " +
                                 std::to_string(n) + " properties; refining it is off");
        }
    }
    for (int i = 0; i < CONST_ATTR_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!rows_[k]) continue;
        if (k >= n) {
            rows_[k]->setVisible(false);
            continue;
        }
        const auto& p = (*e->randprops)[k];
        // Type name, current value (0 without a base) and maximum are escaped together before the
        // font tag goes round them; escaping afterwards would show the tag as text. A grade
        // without a colour leaves the text plain.
        std::string text = mathext::escapeHtml(utils::CommonUtils::GetAttributesText(p.type) +
                                               valueText(p.type, p.hasBase() ? p.base : 0) + maxText(*e, p.type));
        if (auto c = gradeColor(p.count)) text = "<font color='" + hexColour(*c) + "'>" + text + "</font>";
        if (rowTf_[k]) rowTf_[k]->setHtmlText(text);
        rows_[k]->setVisible(true);
    }
    applyVisibility();
    if (refineBtn_) refineBtn_->setEnabled(stonesKnown);
    if (batchBtn_) batchBtn_->setEnabled(stonesKnown);
    if (recommendBtn_) recommendBtn_->setVisible(true);
}

// Runs after each change of the ticks that affects the price: two ticked boxes show "x 20".
void BaptizePanel::recompute() {
    if (costTf_) costTf_->setText("x " + std::to_string(GOLD_PER_LOCK * tickedCount()));
    applyVisibility();
}

// Keeps at least one property unlocked by hiding boxes, not by refusing clicks. With 3 properties
// and 2 ticked, only the ticked two stay visible, so the third cannot be ticked but either of the
// others can be released. With a single property no box is shown at all.
void BaptizePanel::applyVisibility() {
    auto e = equip();
    const int n = e ? static_cast<int>(std::min<std::size_t>(e->randCount(), CONST_ATTR_NUM)) : 0;
    const int k = tickedCount();
    for (int i = 0; i < CONST_ATTR_NUM; ++i) {
        const auto& box = locks_[static_cast<std::size_t>(i)];
        if (!box) continue;
        bool shown = false;
        if (i < n && n > 1) shown = k == n - 1 ? box->isSelected() : true;
        box->setVisible(shown);
    }
}

// The index must be 0 to 2, as the array access is unchecked. The box has already changed state
// when this runs, so its state is copied to the record, not toggled.
void BaptizePanel::onLockClick(int index) {
    auto e = equip();
    const auto& box = locks_[static_cast<std::size_t>(index)];
    if (!e || !box) return;
    auto& record = proxy_.locksOf(e->Guid());
    record[static_cast<std::size_t>(index)] = box->isSelected();
    if (noticed_) {
        recompute();
        return;
    }
    // The tick is already in the record while the question is open. Accepting therefore only sets
    // noticed_, which stops further questions until reset, and shows the new cost. Declining has
    // to undo both the box and the record, or the next updateLocks would bring the tick back.
    mathext::openMessageBox(
        526, std::nullopt, true,
        [this](int) {
            noticed_ = true;
            recompute();
        },
        [this, index] {
            const auto& b = locks_[static_cast<std::size_t>(index)];
            if (b) b->setIsSelected(false);
            if (auto eq = equip()) proxy_.locksOf(eq->Guid())[static_cast<std::size_t>(index)] = false;
            recompute();
        });
}

// Sends property types, not row numbers: rows 0 and 2 ticked with types 5 and 9 give {5, 9}. The
// randCount bound keeps a tick on a row the equipment lacks from reading past its properties.
std::vector<std::int32_t> BaptizePanel::lockedCodes() const {
    std::vector<std::int32_t> codes;
    auto e = equip();
    if (!e) return codes;
    for (std::size_t i = 0; i < locks_.size() && i < e->randCount(); ++i)
        if (locks_[i] && locks_[i]->isSelected()) codes.push_back((*e->randprops)[i].type);
    return codes;
}

// Only the locks' gold is checked here. With two locks, 19 gold opens the charge confirmation and
// sends nothing, while 20 goes through. A missing player counts as 0 gold, which still passes with
// no locks.
void BaptizePanel::onRefine() {
    if (!equip()) return;
    auto p = player();
    const int gold = p && p->baseInfo ? p->baseInfo->gold : 0;
    if (gold < GOLD_PER_LOCK * tickedCount()) {
        Module::SendNotification(utils::ModuleDefined::ShareDataCommand,
                                 com::makeRecord({{"onOK", std::function<void()>([] {})}}), Share::OPEN_CHARGE_CONFIRM);
        return;
    }
    Module::SendNotification(
        SmithyProxy::PROTOCOL_DOBAPTIZE,
        com::makeRecord({{"equip", equipLabel_->item()}, {"lockvec", lockedCodes()}, {"autobuy", false}}));
}

void BaptizePanel::onBatch() {
    auto p = player();
    const int vip = p && p->baseInfo ? p->baseInfo->vip : 0;
    bool allowed = false;
    // Rights add up over the levels: a grant in the row of level 3 also holds for a player at 5,
    // even if row 5 lacks it. Levels without a row are passed over.
    for (int level = 0; level <= vip && !allowed; ++level) {
        auto row = Share::getVipVOByLevel(level);
        allowed = row && row->batchXilian;
    }
    if (!allowed) {
        mathext::openWarning(3301);
        return;
    }
    auto e = equip();
    if (!e) return;
    proxy_.baptize_equip = e;
    Module::SendNotification(SmithyProxy::EVENT_SHOW_BATCH, com::makeRecord({{"item", equipLabel_->item()}}));
}

// Without a row for this appr all three tiles are hidden, as is any tile whose value is 0 or less.
// The type picks the frame of the clip, and the value is the id of a UI text, not a number to
// display.
void BaptizePanel::showRecommendTiles(int appr) {
    if (!recommendMc_) return;
    auto row = utils::ConfigResManager::instance().getRecommendCfgById(appr);
    for (int i = 0; i < 3; ++i) {
        auto tile = recommendMc_->getChild<platform::DisplayObjectContainer>("recommend_tile_" + std::to_string(i));
        if (!tile) continue;
        const auto k = static_cast<std::size_t>(i);
        if (!row || k >= row->abilitys.size() || row->abilitys[k].value <= 0) {
            tile->setVisible(false);
            continue;
        }
        if (auto type = tile->getChild<platform::MovieClip>("type")) type->gotoAndStop(row->abilitys[k].type);
        if (auto text = tile->getChild<platform::TextField>("contentTf"))
            text->setText(utils::ConfigResManager::instance().getUiTips(row->abilitys[k].value));
        tile->setVisible(true);
    }
}

void BaptizePanel::onRecommend() {
    auto e = equip();
    if (!e || !recommendMc_) return;
    // Stays 0 when no fighter is found, and the tiles are then looked up with 0.
    int appr = 0;
    auto p = player();
    if (p && p->reelInfoVec) {
        const auto& reels = *p->reelInfoVec;
        std::shared_ptr<GameLogic::ReelInfo> reel;
        // The worn mark counts from 1, so 2 means reels[1]. An equipment nobody wears is judged by
        // the first reel that is on board.
        if (e->worn > 0) {
            // The team slot that wears it; an out-of-range mark finds none.
            if (static_cast<std::size_t>(e->worn) <= reels.size()) reel = reels[static_cast<std::size_t>(e->worn - 1)];
        } else {
            for (const auto& r : reels)
                if (r && r->onboard) {
                    reel = r;
                    break;
                }
        }
        if (reel && reel->fighter) appr = reel->fighter->appr;
    }
    showRecommendTiles(appr);
    if (recMask_) recMask_->setVisible(true);
    // Puts the clip at its closed place, fully transparent, before it becomes visible, so each
    // opening starts from the same point.
    recommendMc_->setX(recHiddenX_);
    recommendMc_->setAlpha(0);
    recommendMc_->setVisible(true);
    auto target = std::static_pointer_cast<platform::DisplayObject>(recommendMc_);
    platform::Tween::to(target, 0.5, platform::TweenVars().x(recShownX_).alpha(1).onComplete([this] {
        // The stage listener is added only once the slide has ended, so the press that opened the
        // clip cannot close it again. The stage is kept in clickStage_ because closeRecommend and
        // destroy must remove the listener from that same stage.
        clickStage_ = ui_ ? ui_->stage() : nullptr;
        if (clickStage_)
            stageClickId_ = clickStage_->addEventListener(platform::MouseEvent::CLICK,
                                                          [this](platform::Event&) { closeRecommend(); });
        if (recommendBtn_) recommendBtn_->setVisible(false);
    }));
}

void BaptizePanel::closeRecommend() {
    // Removed before the slide out starts, so further clicks during the half second do not start
    // closing again.
    if (clickStage_ && stageClickId_) clickStage_->removeEventListener(stageClickId_);
    clickStage_ = nullptr;
    stageClickId_ = 0;
    if (!recommendMc_) return;
    auto target = std::static_pointer_cast<platform::DisplayObject>(recommendMc_);
    platform::Tween::to(target, 0.5, platform::TweenVars().x(recHiddenX_).alpha(0).onComplete([this] {
        if (recMask_) recMask_->setVisible(false);
        if (recommendMc_) recommendMc_->setVisible(false);
        // The button returns only if the slot still holds an equipment when the slide ends.
        if (recommendBtn_ && equip()) recommendBtn_->setVisible(true);
    }));
}

// Clears the boxes only. The proxy's record stays, so updateLocks can bring the ticks back.
void BaptizePanel::resetLock() {
    for (auto& l : locks_)
        if (l) l->setIsSelected(false);
    applyVisibility();
}

// An equipment without a record, or an empty slot, clears all boxes.
void BaptizePanel::updateLocks() {
    auto e = equip();
    const SmithyProxy::Locks* record = e ? proxy_.findLocks(e->Guid()) : nullptr;
    for (std::size_t i = 0; i < locks_.size(); ++i)
        if (locks_[i]) locks_[i]->setIsSelected(record && (*record)[i]);
    recompute();
}

void BaptizePanel::playEffect() { GameLogic::playOnce(effect_); }

void BaptizePanel::setBatchBtn(bool on) {
    if (batchBtn_) batchBtn_->setEnabled(on);
}

// Clearing noticed_ makes the next lock click ask box 526 again. The boxes are cleared but the
// proxy's record is not touched.
void BaptizePanel::reset() {
    GameLogic::SmithyBasicWindow::reset();
    noticed_ = false;
    if (costTf_) costTf_->setText("x 0");
    if (numTf_) numTf_->setText("x 0");
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    for (std::size_t i = 0; i < locks_.size(); ++i) {
        if (locks_[i]) locks_[i]->setIsSelected(false);
        if (rows_[i]) rows_[i]->setVisible(false);
    }
    if (refineBtn_) refineBtn_->setEnabled(false);
    if (batchBtn_) batchBtn_->setEnabled(false);
    if (recommendBtn_) recommendBtn_->setVisible(false);
}

// Can be called repeatedly, as ui_ is null after the first run. The order matters: the stage
// listener and the tween callbacks hold this panel's pointer, so they go first, and the button
// listeners must be removed while the buttons still exist.
void BaptizePanel::destroy() {
    if (!ui_) return;
    if (clickStage_ && stageClickId_) clickStage_->removeEventListener(stageClickId_);
    clickStage_ = nullptr;
    if (recommendMc_) platform::Tween::killTweensOf(recommendMc_.get());
    removeListener();
    GameLogic::SmithyBasicWindow::destroy();
    GameLogic::dropEffect(effect_);
    for (auto* b : {&refineBtn_, &batchBtn_, &recommendBtn_})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    for (auto& l : locks_)
        if (l) {
            l->release();
            l.reset();
        }
    ui_->removeChildren();
    ui_.reset();
}

// This and the other getters taking an index expect 0 to 2 and do not check it. A part missing
// from the art reads as empty text or false.
std::string BaptizePanel::rowText(int i) const {
    const auto& t = rowTf_[static_cast<std::size_t>(i)];
    return t ? t->text() : std::string();
}
bool BaptizePanel::rowVisible(int i) const {
    const auto& r = rows_[static_cast<std::size_t>(i)];
    return r && r->visible();
}
bool BaptizePanel::lockVisible(int i) const {
    const auto& l = locks_[static_cast<std::size_t>(i)];
    return l && l->clip() && l->clip()->visible();
}
bool BaptizePanel::lockTicked(int i) const {
    const auto& l = locks_[static_cast<std::size_t>(i)];
    return l && l->isSelected();
}
std::string BaptizePanel::costText() const { return costTf_ ? costTf_->text() : std::string(); }
std::string BaptizePanel::stoneText() const { return numTf_ ? numTf_->text() : std::string(); }
std::string BaptizePanel::nameText() const { return nameTf_ ? nameTf_->text() : std::string(); }

}  // namespace smithy
