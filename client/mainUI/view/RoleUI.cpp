/*
 * Binds the player's bar to its art: elements are looked up in ui_ by name, wrapped as touch
 * buttons, and their clicks open a feature or go out as MAINUI_CLICK with a name. An element the
 * art lacks stays null, so each use tests it first. The constructor does the whole set-up;
 * regEvents() and unregEvents() then switch part of the listeners through events_. updatePlayer()
 * fills the texts, the bar and the digits, while the centre block is passed on to CenterUI. A null
 * ui_ marks a released bar.
 */
#include "client/mainUI/view/RoleUI.h"

#include <cmath>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/TownModules.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/MessageBoxCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;
using utils::Module;
using utils::ModuleDefined;

namespace {

// Null when the object found under that name has another type; the callers then treat features as
// locked, tasks as unfinished and the fighting number as 0.
std::shared_ptr<ShareDataProxy> roleStore() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// A whole number without grouping or exponent.
std::string plain(double v) { return std::to_string(static_cast<long long>(v)); }

constexpr int kHeadKind = 99001;
constexpr int kNameText = 40000;
constexpr int kMissionLockedBox = 58;

}  // namespace

// Keeps art_ as a reference because showFighting() makes clips from it later, so the symbol table
// has to outlive the bar. The ListenerKey given with each lambda ties it to this object, which is
// how removeEventListenersOf(this) finds it again.
RoleUI::RoleUI(platform::SymbolTable& art, std::shared_ptr<platform::DisplayObjectContainer> ui,
               client::TutorialPort* tutorial, const client::TownEntryPort* entries)
    : art_(art), ui_(std::move(ui)), tutorial_(tutorial), townEntries_(entries) {
    nameTf_ = art::text(ui_, "nameTf");
    expTf_ = art::text(ui_, "expTf");
    levelTf_ = art::text(ui_, "levelTf");
    for (auto* tf : {&nameTf_, &expTf_, &levelTf_})
        if (*tf) (*tf)->setCacheAsBitmap(true);
    iconMc_ = art::box(ui_, "iconMc");
    if (iconMc_) {
        // The head icon goes into a container of its own over the art's frame.
        head_ = std::make_shared<platform::Sprite>();
        head_->setName("head");
        // Icons are cleared and loaded in head_ alone, so the rest of iconMc_ is not involved when
        // the portrait changes.
        iconMc_->addChild(head_);
        iconMc_->addEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onHead);
    }
    hpMc_ = art::child(ui_, "hpMc");
    if (auto vip = art::box(ui_, "vipMc")) vip_ = std::make_unique<GameLogic::NumberBitmapRanger>(vip);
    // Affects the container itself; its children still take clicks, and these bubble up to
    // onBar().
    if (ui_) ui_->setMouseEnabled(false);

    skillBtn_ = wrap("skillBtn");
    // Bound here and not in regEvents(), so unregEvents() leaves it in place and setEnable()
    // blocks the button through setEnabled(). The tutorial moves on before the feature is toggled.
    if (skillBtn_)
        skillBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 1),
                                    [this](platform::Event&) {
                                        if (tutorial_) tutorial_->nextStep();
                                        toggleFeature(ModuleDefined::SkillModule);
                                    });
    missionBtn_ = wrap("missionBtn");
    // Stays dark until showMissionState() has looked at the tasks.
    if (missionBtn_) art::show(art::dot(missionBtn_->skin), false);
    upBtn_ = wrap("upBtn");
    if (upBtn_) upBtn_->skin->setVisible(false);
    positionBtn_ = wrap("positionBtn");
    if (positionBtn_) positionBtn_->skin->setVisible(false);
    jibanBtn_ = wrap("jibanBtn");
    if (jibanBtn_)
        jibanBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 2),
                                    [](platform::Event&) { openFeature(ModuleDefined::HireModule); });
    // The bar's own entries (the rebate) go out under their names.
    for (std::string_view name : {"benefitBtn"}) {
        auto entry = wrap(name);
        if (!entry) continue;
        entry->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 7),
                                [type = std::string(name)](platform::Event& e) {
                                    // Keeps the click from bubbling to onBar(), which would send a
                                    // second MAINUI_CLICK with the name of whatever was hit.
                                    e.stopPropagation();
                                    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, type);
                                });
        entries_.push_back(std::move(entry));
    }
    if (auto center = art::box(ui_, "center_mc")) center_ = std::make_shared<CenterUI>(center, townEntries_);
    buildFunctionMenu();

    // The cast of a null iconMc_ gives null, so a missing icon needs no test of its own.
    if (auto* s = dynamic_cast<platform::Sprite*>(iconMc_.get())) s->setButtonMode(true);
    art::show(art::child(ui_, "l4"), false);
    art::noTouch(art::child(ui_, "libaoeff"));
    fightPos_ = art::box(ui_, "fight_pos");
    // Comes last, since it binds just the buttons that exist by now.
    regEvents();
}

// Does nothing more when the owner has already called release(), which leaves ui_ null.
RoleUI::~RoleUI() { release(); }

// Without the menu's art there is no menu button and no light effect either. The button shows the
// menu and starts watching the stage for presses outside it.
void RoleUI::buildFunctionMenu() {
    funcMc_ = art::box(ui_, "funcMc");
    if (!funcMc_) return;
    functionBtn_ = wrap("functionBtn");
    if (functionBtn_) {
        functionBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 6),
                                       [this](platform::Event&) {
                                           if (!funcMc_) return;
                                           funcMc_->setVisible(true);
                                           openMenu_ = funcMc_;
                                           listenStage(true);
                                       });
        l5_ = art::clip(ui_, "l5");
        if (l5_) {
            l5_->setVisible(false);
            light_ = std::make_unique<GameLogic::CommonLightEffect>(l5_);
        }
    }
    // Each container in the menu except the background becomes a button. The click listener sits
    // on the child and not on the wrapper, so that onMenuButton() can read the child's name; the
    // pair keeps both for release().
    for (int i = 0; i < funcMc_->numChildren(); ++i) {
        auto child = funcMc_->getChildAt(i);
        auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child);
        if (!box || child->name() == "bg") continue;
        auto button = std::make_shared<zek::TouchButton>(box, nullptr, false);
        child->addEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onMenuButton);
        menuButtons_.emplace_back(std::move(button), child);
    }
    funcMc_->setVisible(false);
}

// Uses currentTarget, the child the listener was added to. The target could be a picture nested
// inside it, with another name. The menu is closed before the notification goes out, so a receiver
// finds it shut.
void RoleUI::onMenuButton(platform::MouseEvent& e) {
    auto* target = dynamic_cast<platform::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (funcMc_) funcMc_->setVisible(false);
    openMenu_.reset();
    listenStage(false);
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, target->name());
}

// Listens on one stage at most. Asked again for the same stage it does nothing; for another one it
// first calls itself with false to leave the old one. Off the stage there is nothing to listen to.
void RoleUI::listenStage(bool on) {
    if (on) {
        platform::Stage* stage = ui_ ? ui_->stage() : nullptr;
        if (!stage || menuStage_ == stage) return;
        listenStage(false);
        menuStage_ = stage;
        stage->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &RoleUI::onStagePress);
    } else if (menuStage_) {
        // Removed from the remembered stage, because ui_->stage() may already be null when the bar
        // has been taken off.
        menuStage_->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &RoleUI::onStagePress);
        menuStage_ = nullptr;
    }
}

void RoleUI::onStagePress(platform::MouseEvent& e) {
    // A press outside the open menu forgets it; the menu itself stays until
    // one of its buttons is chosen.
    if (!openMenu_) return;
    auto* stage = menuStage_;
    if (!stage) return;
    // Taken in the stage's coordinates, the same space as stageX and stageY. A press on a menu
    // button lies inside, so the menu is still tracked when its click arrives.
    const platform::Rectangle r = openMenu_->getBounds(stage);
    if (!r.contains({e.stageX, e.stageY})) {
        openMenu_.reset();
        listenStage(false);
    }
}

// Null when the art has no such element, so callers test the result.
std::shared_ptr<zek::TouchButton> RoleUI::wrap(std::string_view name) {
    auto element = art::box(ui_, name);
    return element ? std::make_shared<zek::TouchButton>(element, nullptr, false) : nullptr;
}

std::shared_ptr<platform::DisplayObject> RoleUI::guidMc() const { return art::child(ui_, "guidMc"); }

// The events_ flag keeps a repeated call from binding twice; setEnable(true) calls it each time.
void RoleUI::regEvents() {
    if (events_ || !ui_) return;
    events_ = true;
    if (missionBtn_)
        missionBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 3),
                                      [this](platform::Event&) {
                                          auto s = roleStore();
                                          // A missing store counts as locked. The tutorial moves
                                          // on just when the feature opens, so the message box
                                          // leaves it at the same step.
                                          if (s && s->hasFunction(ModuleDefined::MissionModuleID)) {
                                              if (tutorial_) tutorial_->nextStep();
                                              openFeature(ModuleDefined::MissionModule);
                                          } else {
                                              GameLogic::mathext::openMessageBox(kMissionLockedBox);
                                          }
                                      });
    if (upBtn_)
        upBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 4), [](platform::Event&) {
            Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "fighterUpgrade");
        });
    if (positionBtn_)
        positionBtn_->addEventListener(
            platform::MouseEvent::CLICK, platform::ListenerKey(this, 5),
            [](platform::Event&) { Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "jinjieBtn"); });
    ui_->addEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onBar);
    ui_->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &RoleUI::onRemoved);
    if (iconMc_) iconMc_->addEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onHead);
}

// The counterpart of regEvents(). The three buttons in the loop have no other listener of this
// object, so dropping all of them is exact; the skill, function and entry buttons keep theirs. It
// also stops watching the stage for an open menu.
void RoleUI::unregEvents() {
    if (!events_ || !ui_) return;
    events_ = false;
    listenStage(false);
    ui_->removeEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onBar);
    ui_->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &RoleUI::onRemoved);
    for (auto* b : {&missionBtn_, &upBtn_, &positionBtn_})
        if (*b) (*b)->removeEventListenersOf(this);
    if (iconMc_) iconMc_->removeEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onHead);
}

// Leaving the stage unbinds the bar, and coming back does not bind it by itself: setEnable(true)
// or regEvents() has to be called.
void RoleUI::onRemoved(platform::Event&) { unregEvents(); }

// Stops the click here, so that onBar() does not report the same tap again under the name of the
// object hit.
void RoleUI::onHead(platform::MouseEvent& e) {
    e.stopPropagation();
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "iconMc");
    if (tutorial_) tutorial_->nextStep();
    if (skillBtn_) skillBtn_->cancelMouseInGuide(false);
}

// Reports the innermost object that was hit, by its own name. Clicks on the head and on the bar's
// entries do not arrive, as their handlers stop them.
void RoleUI::onBar(platform::MouseEvent& e) {
    auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
    if (!target) return;
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, target->name());
}

// Switches the buttons, the listeners and the light effect together. jibanBtn_, functionBtn_ and
// the menu buttons are not in the list and keep their state.
void RoleUI::setEnable(bool on) {
    enabled_ = on;
    for (auto* b : {&skillBtn_, &positionBtn_, &upBtn_, &missionBtn_})
        if (*b) (*b)->setEnabled(on);
    for (auto& entry : entries_) entry->setEnabled(on);
    if (auto* s = dynamic_cast<platform::Sprite*>(iconMc_.get())) s->setButtonMode(on);
    if (iconMc_) iconMc_->setMouseEnabled(on);
    if (on) {
        regEvents();
        if (light_) light_->play();
    } else {
        unregEvents();
        if (light_) light_->stop();
    }
}

// With null info the texts and the bar keep their last values, but the centre block and the
// mission dot are still refreshed.
void RoleUI::updatePlayer(const std::shared_ptr<GameLogic::PlayerBaseInfo>& info) {
    if (info) {
        // The name goes into an HTML field, so a name such as <b> has to be escaped or it would be
        // read as markup.
        std::string name = GameLogic::mathext::escapeHtml(info->name);
        if (nameTf_) {
            // Without its text-table row the line shows the name alone.
            nameTf_->setHtmlText(
                utils::CommonUtils::GetUiTips(kNameText) ? utils::CommonUtils::GetUiTipsText(kNameText, name) : name);
        }
        if (expTf_) expTf_->setHtmlText(plain(info->exp) + "/" + plain(info->maxExp));
        if (levelTf_) levelTf_->setText(std::to_string(info->level));
        auto s = roleStore();
        // Shows 0 until the store holds a player.
        showFighting(std::to_string(s && s->player ? s->player->getTotalZhanli() : 0));
        if (head_) {
            GameLogic::IconResManager::clearIcon(head_);
            GameLogic::IconResManager::loadCreatureIcon(info->appr, kHeadKind, head_);
        }
        if (hpMc_) {
            // Rounds down to whole percents: 455 of 900 is 50.55 percent and gives 0.5. A maxExp
            // of 0 gives an empty bar instead of a division by zero, and the scale below is capped
            // at 1.
            double share = info->maxExp > 0 ? std::floor(info->exp * 100 / info->maxExp) / 100 : 0;
            hpMc_->setScaleX(std::min(share, 1.0));
        }
        if (vip_) vip_->setNumber(info->vip);
        if (jibanBtn_) jibanBtn_->skin->setVisible(false);
        onUpdateStatus();
    }
    updateMoneyTime();
    updateBase();
    if (missionBtn_) showMissionState();
}

// Rebuilds the number from scratch, one clip per character, after taking the old digits away.
void RoleUI::showFighting(std::string_view digits) {
    if (fightPos_) fightPos_->removeChildren();
    digits_.clear();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = art_.createMovieClip("fight_num_mc");
        // Without the symbol the number stays empty.
        if (!digit) break;
        char c = digits[i];
        // Frames 1 to 9 show their own digit and frame 10 the zero, so "1203" uses frames 1, 2, 10
        // and 3. Any other character also lands on frame 10.
        digit->gotoAndStop(c >= '1' && c <= '9' ? c - '0' : 10);
        // Neighbours overlap by 8: clips 30 wide stand at 0, 22, 44 and 66.
        digit->setX(static_cast<double>(i) * (digit->width() - 8));
        if (fightPos_) fightPos_->addChild(digit);
        digits_.push_back(digit);
    }
}

// True at the first task that is ready. Of the main tasks just the front one counts, while the
// branch and daily lists are searched to the end.
bool RoleUI::hasTaskComplete() const {
    auto s = roleStore();
    if (!s) return false;
    auto ready = [](const std::shared_ptr<utils::TaskVo>& t) {
        // Looks at the first state of a task alone; a task without states is not ready.
        return t && !t->states.states.empty() && t->states.states.front().complete();
    };
    if (s->maintasks && !s->maintasks->empty() && ready(s->maintasks->front())) return true;
    for (const auto& list : {s->branchtasks, s->daytasks})
        if (list)
            for (const auto& t : *list)
                if (ready(t)) return true;
    return false;
}

void RoleUI::showMissionState() {
    if (missionBtn_) art::show(art::dot(missionBtn_->skin), hasTaskComplete());
}

// Puts the bar at the top left of the visible area, cut to whole pixels. Without a rectangle it
// undoes the parent's offset instead: a parent at x -120 puts the bar at 120. With neither, it
// stays where it is.
void RoleUI::update(const std::optional<platform::Rectangle>& visible) {
    if (!ui_) return;
    if (visible) {
        ui_->setPosition(static_cast<int>(visible->x), static_cast<int>(visible->y));
    } else if (auto* parent = ui_->parent()) {
        ui_->setPosition(static_cast<int>(-parent->x()), static_cast<int>(-parent->y()));
    }
}

// Fades to 0.3 over half a second, and stopAlpha() brings it back to 1. release() kills either
// tween before it lets go of ui_.
void RoleUI::startAlpha() {
    if (ui_) platform::Tween::to(ui_, 0.5, platform::TweenVars().alpha(0.3));
}

void RoleUI::stopAlpha() {
    if (ui_) platform::Tween::to(ui_, 0.5, platform::TweenVars().alpha(1));
}

// Like the other calls passed on to the centre block below, this does nothing when the art has no
// center_mc or after release().
void RoleUI::onUpdateStatus() {
    if (center_) center_->updateLoginPrizeStatus();
}

void RoleUI::updateBase() {
    if (center_) center_->updateBase();
}
void RoleUI::updateMoneyTime() {
    if (center_) center_->updateMoneyTime();
}
void RoleUI::updateIncomeState() {
    if (center_) center_->updateIncomeState();
}
void RoleUI::updateBigTableRedPoint() {
    if (center_) center_->updateBigTableRedPoint();
}
void RoleUI::isShowZhuanpan() {
    if (!center_) return;
    center_->isShowZhuanPanBtn();
    center_->isShowBigTableRedPoint();
}
void RoleUI::isShowLottery() {
    if (center_) center_->isShowLotteryBtn();
}
void RoleUI::isShowAPKBtn() {
    if (center_) center_->isShowAPKBtn();
}
void RoleUI::updateActivityState() {
    if (center_) center_->updateActivityState();
}
void RoleUI::updateTeamInviteState() {
    if (center_) center_->updateTeamInviteState();
}
void RoleUI::updateFestivalShopState() {
    if (center_) center_->updateFestivalShopState();
}
void RoleUI::updateSevenLoginState() {
    if (center_) center_->updateSevenLoginState();
}

// Runs once, with ui_ as the mark. ui_ has to stay until the end, because unregEvents() returns
// early without it and would leave the listeners bound.
void RoleUI::release() {
    if (!ui_) return;
    if (head_) GameLogic::IconResManager::clearIcon(head_);
    platform::Tween::killTweensOf(ui_.get());
    vip_.reset();
    if (center_) {
        center_->release();
        center_.reset();
    }
    unregEvents();
    // unregEvents() returns before its own call of this when the events are already off, for
    // instance after the bar left the stage, and a menu opened since then would still be
    // listening.
    listenStage(false);
    // Needed besides unregEvents() for the same reason: the constructor binds the head too,
    // whatever events_ says.
    if (iconMc_) iconMc_->removeEventListenersOf(this);
    for (auto& [button, child] : menuButtons_) {
        // The listener was added to the child, so destroying the wrapper alone would not be the
        // matching removal.
        child->removeEventListener(platform::MouseEvent::CLICK, this, &RoleUI::onMenuButton);
        button->destroy();
    }
    menuButtons_.clear();
    for (auto& entry : entries_) {
        entry->removeEventListenersOf(this);
        entry->destroy();
    }
    entries_.clear();
    if (functionBtn_) {
        functionBtn_->removeEventListenersOf(this);
        functionBtn_->destroy();
        functionBtn_.reset();
    }
    // The effect was built on l5_, so it is ended before that clip is let go.
    if (light_) light_->destroy();
    light_.reset();
    l5_.reset();
    funcMc_.reset();
    openMenu_.reset();
    for (auto* b : {&positionBtn_, &missionBtn_, &skillBtn_, &upBtn_, &jibanBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    // By now onRemoved() is unbound, so leaving the stage does not call back into a half-released
    // bar. ui_ still owns the art here, even if the parent held the other reference.
    basic::BasicView::removeFromParent(ui_.get());
    if (fightPos_) fightPos_->removeChildren();
    digits_.clear();
    ui_.reset();
    nameTf_.reset();
    expTf_.reset();
    levelTf_.reset();
    iconMc_.reset();
    head_.reset();
    hpMc_.reset();
    fightPos_.reset();
}

}  // namespace mainUI
