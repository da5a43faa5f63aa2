/*
 * Builds the tower's panels from the screen's art and turns their buttons into the callbacks of
 * TowerActions, so the view sends nothing to the server itself. initialize() makes the floor,
 * quick and auto panels and the climber's map, and switchTowerState() then shows one of the three
 * panels at a time. Purchases pass through a message box, and the gold is checked when the player
 * confirms. Callbacks that may outlast the view test a life guard first, and release() takes the
 * parts down once.
 */
#include "client/lostTower/LostTowerView.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/lostTower/LostTowerProxy.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/lostTower/view/AutoClimbTowerPanel.h"
#include "client/lostTower/view/ClimbTowerAni.h"
#include "client/lostTower/view/QuickClimbTowerPanel.h"
#include "client/lostTower/view/TowerInfoPanel.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace lostTower {

using GameLogic::mathext;
using P = LostTowerProxy;

namespace {
constexpr int WARNING_BAG_FULL = 2000;
constexpr int BOX_QUICK = 1700;
constexpr int BOX_FINISH = 1701;
constexpr int BOX_RESET = 1707;
constexpr int HELP_INDEX = 9;
}  // namespace

LostTowerView::LostTowerView(std::shared_ptr<basic::BasicMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> art, TowerActions actions,
                             client::RoleBarPort* roleBars, client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(art)),
      actions_(std::move(actions)),
      roleBars_(roleBars),
      tutorial_(tutorial) {}

LostTowerView::~LostTowerView() { release(); }

// A part is made only if its child is found in the art. Otherwise its pointer stays null, which is
// why the other methods test these pointers before use.
void LostTowerView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    platform::LifeGuard::Watch alive = alive_.watch();
    // Wraps a callback so that it does nothing once the view is gone. The callbacks capture this
    // as a plain pointer, and the guard is tested before it is used.
    const auto guarded = [alive](std::function<void()> f) {
        return [alive, f = std::move(f)] {
            if (!alive.expired()) f();
        };
    };
    if (auto bar = art::box(a, "roleUI"); bar && roleBars_) roleUI = roleBars_->make(bar);
    prizeBtn_ = buttons_.add(a, "prizeBtn", guarded([this] {
                                 if (actions_.open) actions_.open(utils::ModuleDefined::HireModule, nullptr);
                             }));
    exchangBtn_ = buttons_.add(a, "exchangBtn", guarded([this] {
                                   if (actions_.openShop) actions_.openShop();
                               }));
    addBtn_ = buttons_.add(a, "addBtn", guarded([this] { onAdd(); }));
    if (auto panel = art::box(a, "tower_info")) {
        TowerInfoPanel::Actions act;
        act.quick = guarded([this] { onQuick(); });
        act.next = guarded([this] { onNextFloor(); });
        act.autoClimb = guarded([this] {
            if (actions_.notify) actions_.notify(P::EVENT_SHOWAUTOVIEW, {});
        });
        act.reset = guarded([this] { onReset(); });
        info_ = std::make_unique<TowerInfoPanel>(panel, std::move(act));
    }
    auto pick = picker();
    if (auto panel = art::box(a, "quick_report")) {
        QuickClimbTowerPanel::Actions act;
        act.makeLine = [pick] { return pick ? pick->getSprite("towerReport_tile") : nullptr; };
        // Takes an argument, so it cannot go through guarded() and tests the life guard itself.
        act.replay = [this, alive](std::string seq) {
            if (alive.expired() || !actions_.enterWar) return;
            actions_.enterWar(BATTLE_IN_TOWERCHECK, {std::move(seq)});
        };
        act.ok = guarded([this] {
            if (actions_.notify) {
                actions_.notify(P::EVENT_RETURNTOWER, {});
                actions_.notify(shareDataModule::ShareDataProxy::SHOW_UPGRADE_EFFECT, {});
            }
            if (quick_) quick_->clearData();
        });
        act.ended = guarded([this] {
            if (actions_.quickEnded) actions_.quickEnded();
            // A run whose last line is a won floor ends too: the report's OK comes back.
            if (!enabled_) setEnable(true);
        });
        // Tells the mediator a line's result, which starts the next run or enables the view. Once
        // the run has been marked as ended nothing is sent, so the climber stays where he is.
        act.shown = [this, alive](std::int32_t result) {
            if (alive.expired()) return;
            if (actions_.stopAni && actions_.stopAni()) return;
            if (actions_.notify) actions_.notify(P::EVENT_PLAYAUTOTOWERANI, result);
        };
        quick_ = std::make_unique<QuickClimbTowerPanel>(panel, std::move(act));
        // Hidden until switchTowerState(1).
        quick_->setVisible(false);
    }
    if (auto map = art::box(a, "scroll_map")) {
        ani_ = std::make_unique<ClimbTowerAni>(map);
        // The waiting animation uses the effect clip that belongs to ani_, so it must be destroyed
        // before ani_; release() keeps that order.
        wait_ = std::make_unique<WaitQuickTowerAni>(ani_->fightEff());
    }
    if (auto panel = art::box(a, "autotower_ui")) {
        AutoClimbTowerPanel::Actions act;
        act.makeLine = [pick] { return pick ? pick->getSprite("autotower_tile") : nullptr; };
        act.start = guarded([this] {
            // The start's spinner ends at its limit like every other.
            utils::LoadingBar::show();
            if (auto_) auto_->started();
            if (actions_.send) actions_.send(ReqAutoClimbTowerCntPtl::COMMAND_ID, 0);
        });
        act.stop = guarded([this] {
            utils::LoadingBar::show();
            if (actions_.send) actions_.send(ReqStopAutoClimbTowerCntPtl::COMMAND_ID, 0);
        });
        act.complete = guarded([this, alive] {
            // Read once when the box opens, so the price shown and the price checked on confirming
            // are the same even if the panel's price changes meanwhile.
            const int price = auto_ ? auto_->completePrice() : 0;
            mathext::openMessageBox(BOX_FINISH, mathext::BoxParams{price}, true, [this, alive, price](int) {
                if (alive.expired()) return;
                if (actions_.gold && actions_.gold() < price) {
                    if (actions_.charge) actions_.charge();
                    return;
                }
                utils::LoadingBar::show();
                if (actions_.send) actions_.send(ReqQuickFinishAutoClimbCntPtl::COMMAND_ID, 0);
            });
        });
        act.ok = guarded([this] {
            if (actions_.notify) actions_.notify(P::EVENT_RETURNTOWER, {});
            if (auto_) auto_->clearContent();
        });
        auto_ = std::make_unique<AutoClimbTowerPanel>(panel, std::move(act));
        auto_->setVisible(false);
    }
    art::show(art::box(a, "l4"), false);
    // Last, because the role bar must exist before it can be filled and placed.
    updateRole();
    layoutTower();
}

// Places the two buttons relative to the question button: with that at x = 900, prizeBtn goes to
// 710 and exchangBtn to 804. Without a question button they stay where the art has them.
void LostTowerView::layoutTower() {
    const auto* a = ui().get();
    if (roleUI) roleUI->update(getBoundRect());
    if (auto q = a ? a->getChildByName("QuestionBtn") : nullptr) {
        if (auto p = art::box(a, "prizeBtn")) p->setX(q->x() - 190);
        if (auto e = art::box(a, "exchangBtn")) e->setX(q->x() - 96);
    }
}

void LostTowerView::updateRole() {
    auto player = utils::CommonUtils::GetPlayer();
    if (roleUI && player) roleUI->updatePlayer(player->baseInfo);
}

void LostTowerView::onQuestionBtnHandler() {
    if (actions_.open) actions_.open(utils::ModuleDefined::HelpModule, com::makeRecord({{"helpIdx", HELP_INDEX}}));
}

// The tower closes first, then the main screen opens.
void LostTowerView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    if (actions_.open) actions_.open(utils::ModuleDefined::MainUIModule, nullptr);
}

void LostTowerView::updateTowerInfo(const ReturnCurClimbLevelStateSrvPtl& s) {
    // Kept here as well as in the panel, because confirmBuy() takes its price from it even when
    // there is no floor panel.
    resetyb_ = s.resetyb;
    if (info_) {
        // Both reset fields are set before updateTowerInfo(), so the panel already has the new
        // values when it redraws.
        info_->resetNeed = s.resetyb;
        info_->resetNum = s.resetnum;
        info_->updateTowerInfo(s.curlevel, s.maxlevel, s.levelInfo);
    }
    art::setText(art::field(ui().get(), "leftTimesTf"), std::to_string(s.resetnum));
}

void LostTowerView::updateTowerInfoButton(std::int32_t curlevel, std::int32_t maxlevel) {
    if (info_) info_->setInfoButton(curlevel, maxlevel);
}

void LostTowerView::initDirection(std::int32_t floor) {
    if (ani_) ani_->setDirection(floor);
}

void LostTowerView::updateReport(const ReturnClimbNextTowerResultSrvPtl& r) {
    if (quick_) quick_->addReport(r.nowlevel, r.wintype, r.prize, r.fightseqid);
}

// Modes 0 and 1 also enable or disable the view. Mode 2 leaves that as it was, and an unknown
// number changes nothing.
void LostTowerView::switchTowerState(std::int32_t state) {
    switch (state) {
    case 0:
        if (info_) info_->setVisible(true);
        if (quick_) quick_->setVisible(false);
        if (auto_) auto_->setVisible(false);
        setEnable(true);
        break;
    case 1:
        if (info_) info_->setVisible(false);
        if (auto_) auto_->setVisible(false);
        if (quick_) quick_->setVisible(true);
        setEnable(false);
        break;
    case 2:
        if (info_) info_->setVisible(false);
        if (quick_) quick_->setVisible(false);
        if (auto_) auto_->setVisible(true);
        break;
    default: break;
    }
}

// Locks or frees the whole screen around a quick climb. Enabling also clears the shared climbing
// flag; disabling does not set it, as onQuick() has done that already. The report's OK button is
// shown only while the view is enabled.
void LostTowerView::setEnable(bool enabled) {
    enabled_ = enabled;
    basic::BasicView::setEnable(enabled);
    if (quick_ && quick_->comfirmBtn()) quick_->comfirmBtn()->setVisible(enabled);
    if (enabled && actions_.climbing) actions_.climbing(false);
    if (info_) info_->setButtonsEnabled(enabled);
    if (roleUI && roleUI->ui()) roleUI->ui()->setMouseChildren(enabled);
    if (exchangBtn_) exchangBtn_->setEnabled(enabled);
    if (prizeBtn_) prizeBtn_->setEnabled(enabled);
}

void LostTowerView::playQuickReport() {
    if (quick_) quick_->playReport();
}

// Picks the fighter whose look the climber takes. The first slot on board wins: with slot 1 off
// board (appr 12) and slot 2 on board (appr 30) the result is 30; with slot 1 alone it is 12.
// Without a player or a filled slot it is 0.
std::int32_t LostTowerView::leadAppearance() const {
    auto player = utils::CommonUtils::GetPlayer();
    if (!player || !player->reelInfoVec) return 0;
    for (const auto& slot : *player->reelInfoVec)
        if (slot && slot->onboard && slot->hasFighter && slot->fighter) return slot->fighter->appr;
    // No slot on board: the first filled slot climbs, rather than nobody.
    for (const auto& slot : *player->reelInfoVec)
        if (slot && slot->hasFighter && slot->fighter) return slot->fighter->appr;
    return 0;
}

void LostTowerView::addRes() {
    // Remembered so that resetAniAvatar() can tell whether the look has changed.
    appr_ = leadAppearance();
    if (ani_) ani_->addFighterRes(appr_);
}

void LostTowerView::resetAniAvatar() {
    const std::int32_t appr = leadAppearance();
    if (appr == appr_ || !ani_) return;
    // The running animation is reset before the fighter's art is exchanged, and the new look is
    // noted last for the next comparison.
    ani_->resetAni();
    ani_->resetFighterRes(appr);
    appr_ = appr;
}

void LostTowerView::showAni() {
    if (ani_) ani_->showStandAni();
}

void LostTowerView::playAni() {
    if (ani_) ani_->playRun();
}

// The fight effect and the auto panel's back button go together: both get the same value.
void LostTowerView::playFightEft(bool on) {
    if (ani_) ani_->playEffect(on);
    if (auto_) auto_->enabledBackBtn(on);
}

void LostTowerView::showWaitAni(bool on) {
    if (!wait_) return;
    if (on)
        wait_->show();
    else
        wait_->hide();
}

void LostTowerView::onNextFloor() {
    // Checked before anything moves. With a full bag no run starts, and the tutorial's mask is
    // taken away because the step it points to does not happen.
    if (actions_.bagFull && actions_.bagFull()) {
        mathext::openWarning(WARNING_BAG_FULL);
        if (tutorial_) tutorial_->hideMask();
        return;
    }
    if (!actions_.notify) return;
    // Only asks for the climb. The mediator tests for the top floor, and the fight begins when the
    // climber's run ends.
    actions_.notify(P::EVENT_PLAYTOWERANI, {});
    actions_.notify("FunctionControlerMediator_nextSysGuide", {});
}

void LostTowerView::onQuick() {
    // Set before the box opens, so that the flag already holds when the player confirms.
    if (actions_.climbing) actions_.climbing(true);
    platform::LifeGuard::Watch alive = alive_.watch();
    mathext::openMessageBox(
        BOX_QUICK, mathext::BoxParams{QUICK_PRICE}, true,
        [this, alive](int) {
            if (alive.expired()) return;
            // Checked at the moment of confirming, since the gold may have changed while the box
            // was open. Exactly QUICK_PRICE is enough.
            if (actions_.gold && actions_.gold() < QUICK_PRICE) {
                if (actions_.charge) actions_.charge();
                return;
            }
            if (actions_.send) actions_.send(ReqQuickClimbTowerCntPtl::COMMAND_ID, 0);
            // Starts the waiting animation and its time limit in the mediator.
            if (actions_.notify) actions_.notify(P::EVENT_WAITQUICK_DATA, true);
        },
        [this, alive] {
            // A cancelled quick climb lets the resource toasts through again.
            if (!alive.expired() && actions_.climbing) actions_.climbing(false);
        });
}

// Uses up a free reset if one is left, otherwise offers to buy one. The count drops here at once,
// before the server answers: with resetNum 1 the first tap sends the reset and a second tap
// already leads to the purchase.
void LostTowerView::onReset() {
    if (!info_) return;
    if (info_->resetNum > 0) {
        if (actions_.markReset) actions_.markReset();
        utils::LoadingBar::show();
        --info_->resetNum;
        if (actions_.send) actions_.send(ReqResetClimbTowerCntPtl::COMMAND_ID, 0);
        return;
    }
    confirmBuy(1, true);
}

// Buys with type 0 and without the reset mark, so the next floor state does not move the map on
// its account.
void LostTowerView::onAdd() { confirmBuy(0, false); }

// Shared by the add button (type 0) and a reset without free tries (type 1). The price is copied
// when the box opens: at a price of 50, a player with 49 gold gets the charge dialog, one with 50
// sends the request.
void LostTowerView::confirmBuy(std::int32_t type, bool reset) {
    const int price = resetyb_;
    platform::LifeGuard::Watch alive = alive_.watch();
    mathext::openMessageBox(BOX_RESET, mathext::BoxParams{price}, true, [this, alive, price, type, reset](int) {
        if (alive.expired()) return;
        if (actions_.gold && actions_.gold() < price) {
            if (actions_.charge) actions_.charge();
            return;
        }
        utils::LoadingBar::show();
        // Marked before the request goes out, so the mark is there when the new floor state
        // arrives.
        if (reset && actions_.markReset) actions_.markReset();
        if (actions_.send) actions_.send(ReqBuyClimbTowerNumCntPtl::COMMAND_ID, type);
    });
}

// Handles two guide steps and ignores others. The first puts the mask around the next floor
// button, the second has no target and shows a dialogue as well.
void LostTowerView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    if (data.subSeq == "下一层按钮") {
        auto target = art::box(art::box(ui().get(), "tower_info").get(), "nextFloorBtn");
        if (!target) return;
        // The bounds are taken in the parent's coordinates, because the mask is placed in the
        // parent and not in the tower's art.
        tutorial_->showMask(layer, {target->getBounds(layer), 0.5, 0, 0, data.tips});
    } else if (data.subSeq == "剧情") {
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
    }
}

// Called by the mediator on removal and again by the destructor; the flag makes the second call do
// nothing.
void LostTowerView::release() {
    if (released_) return;
    released_ = true;
    buttons_.clear();
    // These point to buttons held by buttons_, so they are cleared together with it. setEnable()
    // tests them for null.
    prizeBtn_ = exchangBtn_ = addBtn_ = nullptr;
    if (wait_) wait_->destroy();
    wait_.reset();
    if (ani_) ani_->destroy();
    ani_.reset();
    if (roleUI) roleUI->release();
    roleUI.reset();
    if (info_) info_->destroy();
    info_.reset();
    if (quick_) quick_->destroy();
    quick_.reset();
    if (auto_) auto_->release();
    auto_.reset();
}

}  // namespace lostTower
