/*
 * Links the proxy's mine states and countdowns to the main view, the public rooms and the slot
 * dialog; the last two are built when first needed. Area presses, slot presses and plunders travel
 * as notifications, while buying, occupying and harvesting send requests to the server. The chosen
 * area in state_ (0 the choice, 1 private, 2 public) changes at once, but the display follows
 * later through updateViewData. Server states replace the slot records, and timer steps change
 * those same records between states. onRegister must build the view and the cover before
 * openMediator uses them.
 */
#include "client/mine/MineMediator.h"

#include "client/ports/BattleFlowPort.h"

#include <cmath>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/mine/MineProxy.h"
#include "client/mine/MineView.h"
#include "client/mine/view/MineDialog.h"
#include "client/mine/view/PublicMineView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"
#include "platform/tween/Tween.h"

namespace mine {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;
using P = MineProxy;

namespace {

constexpr std::string_view GUIDE_NEXT = "FunctionControlerMediator_nextSysGuide";

// Slot 12 gets the countdown "mine_time12". Private and public slots share this naming, so their
// ids must differ for each to have its own countdown.
std::string timeName(std::int32_t id) { return std::string(MineMediator::MINETIME) + std::to_string(id); }

}  // namespace

// The body is also kept in firstBody_, because the area it asks for can be opened only after
// onRegister has built the view.
MineMediator::MineMediator(com::RecordPtr body, client::RoleBarPort* roleBars, client::TutorialPort* tutorial,
                           client::BattleFlowPort* battles)
    : basic::BasicMediator(std::string(NAME), body),
      roleBars_(roleBars),
      tutorial_(tutorial),
      battles_(battles),
      firstBody_(body) {}

MineMediator::~MineMediator() = default;

std::shared_ptr<MineView> MineMediator::screen() const { return std::dynamic_pointer_cast<MineView>(view); }

// Looked up at each call instead of being held; the result is null when no such proxy is
// registered, so callers test it.
std::shared_ptr<MineProxy> MineMediator::proxy() const {
    return std::dynamic_pointer_cast<MineProxy>(Module::RetrieveProxy(P::NAME));
}

std::string MineMediator::roleId() const {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo->guid : std::string();
}

void MineMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto art = picker ? picker->getSprite("mine_ui") : nullptr;
    if (art)
        art->setName("mine_ui");
    else
        platform::logWarning("silver mine: the art has no mine_ui; the mine shows an empty screen");
    MineActions actions;
    actions.switchArea = [](int s) { Module::SendNotification(P::EVENT_SWITCHAREA, s); };
    actions.buy = [this] { buy(); };
    actions.help = [] {
        Module::OpenModule(utils::ModuleDefined::HelpModule, com::makeRecord({{"helpIdx", HELP_INDEX}}));
    };
    actions.pressed = [](const MineVoPtr& vo) {
        Module::SendNotification(P::EVENT_SHOWDIALOG, com::makeRecord({{"data", vo}}));
    };
    // The player is read at each call, so a changed vip level shows without rebuilding the view.
    // With no player the default viewer is returned.
    actions.viewer = [] {
        auto p = utils::CommonUtils::GetPlayer();
        MineViewer v;
        if (p && p->baseInfo) {
            v.roleId = p->baseInfo->guid;
            v.vip = p->baseInfo->vip;
        }
        return v;
    };
    auto v = basic::BasicView::create<MineView>(shared_from_this(), art, std::move(actions), roleBars_, tutorial_);
    // The view asks for the dialog each time, since the dialog is dropped and rebuilt while the
    // view stays; a stored pointer would dangle.
    v->dialog = [this] { return dialog_.get(); };
    view = v;
    if (layer) layer->addChild(view);
    ReqMineInfoCntPtl request;
    SocketConnection::sendBin(request);
    // The dark cover of the way back to the area choice.
    cover_ = std::make_shared<platform::Sprite>();
    cover_->setName("mine_cover");
    cover_->graphics().beginFill(0x000000, 1);
    // Starts outside the stage corner and is twice its size: a 960 x 640 stage gives a cover from
    // -100 to 1820 across and -100 to 1180 down.
    cover_->graphics().drawRect(-100, -100, 2.0 * Module::stageWidth(), 2.0 * Module::stageHeight());
    cover_->graphics().endFill();
    // The cover lies on the tips layer above the screen, so it must not take touches meant for
    // what is below.
    cover_->setMouseEnabled(false);
    cover_->setMouseChildren(false);
    cover_->setVisible(false);
    if (auto tips = GameLogic::LayerManager::tipsLayer()) tips->addChild(cover_);
    listenTimer(true);
    openMediator(firstBody_);
}

void MineMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    GameLogic::SceneManager::setCurScene(MINE_SCENE);
    // A body without "state" keeps the current area, which is 0 on the first opening.
    if (body && body->has("state")) state_ = body->value<int>("state", state_);
    if (state_ == 2) {
        updateViewData();
        // Back from a won plunder: the flag is taken once, the effect follows.
        if (battles_ && battles_->fightResult()) {
            battles_->clearFightResult();
            std::weak_ptr<platform::Sprite> weak = cover_;
            // The call runs on the tween clock after this method has returned, so it first checks
            // the cover through a weak pointer. onRemove lets go of the cover, and a call that
            // comes later then leaves `this` untouched.
            platform::Tween::delayedCall(
                PLUNDER_EFFECT_DELAY,
                [this, weak] {
                    if (!weak.lock()) return;
                    if (auto v = screen()) v->showPlunderEff();
                },
                platform::TweenTarget::object(cover_));
        }
    }
    if (auto v = screen()) {
        v->switchMineArea(state_);
        Module::SendNotification("FunctionControlerMediator_register",
                                 com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)},
                                                  {"id", P::FUNCTION_ID}}));
    }
}

// The listening_ flag keeps a second call from adding the listener twice. Removal needs the same
// key as adding, which is why both are built from this object and the number 1.
void MineMediator::listenTimer(bool on) {
    auto p = proxy();
    if (!p || on == listening_) return;
    listening_ = on;
    const platform::ListenerKey key(this, 1);
    if (on)
        p->cdTimer().addEventListener(GameLogic::CooldownTimerEvent::STEP, key,
                                      [this](platform::Event& e) { onStep(e); });
    else
        p->cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP, key);
}

// The timer is silenced first, so no step reaches views that are being taken apart. The proxy and
// its timer live on, so the countdowns are removed by name; the assistant's is not in setNames_
// and is removed separately.
void MineMediator::onRemove() {
    listenTimer(false);
    if (auto p = proxy()) {
        for (const auto& name : setNames_) p->cdTimer().removeCD(name);
        p->cdTimer().removeCD(std::string(ASSISTANTTIME));
    }
    setNames_.clear();
    if (cover_) {
        platform::Tween::killTweensOf(platform::TweenTarget::object(cover_));
        if (auto* parent = cover_->parent()) parent->removeChild(*cover_);
        cover_.reset();
    }
    if (public_) public_->release();
    public_.reset();
    dropDialog();
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> MineMediator::listNotificationInterests() const {
    return {std::string(P::PROTOCOL_MINEINFO), std::string(P::EVENT_SWITCHAREA), std::string(P::EVENT_SHOWDIALOG),
            std::string(ShareDataProxy::PlayerPropertySrvPtl_UPDATE), std::string(ShareDataProxy::MAINUI_CLICK)};
}

void MineMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == P::PROTOCOL_MINEINFO) {
        if (const auto* m = n.bodyAs<std::shared_ptr<ReturnMineInfoSrvPtl>>(); m && *m) onMineInfo(**m);
    } else if (name == P::EVENT_SWITCHAREA) {
        if (const auto* s = n.bodyAs<int>()) switchArea(*s);
    } else if (name == P::EVENT_SHOWDIALOG) {
        const auto* r = n.bodyAs<com::RecordPtr>();
        // A record without "data" yields null, which showDialog ignores.
        if (r && *r) showDialog((*r)->value<MineVoPtr>("data", nullptr));
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        if (auto v = screen()) v->updatePlayer();
    } else if (name == ShareDataProxy::MAINUI_CLICK) {
        auto p = utils::CommonUtils::GetPlayer();
        if (n.type() == "iconMc") {
            Module::OpenOrClose(utils::ModuleDefined::RoleBagModule);
        } else if (n.type() == "phBtn") {
            if (p && p->baseInfo) GameLogic::mathext::buyVigour(p->baseInfo->buyVigourTime, p->baseInfo->vip);
        } else if (n.type() == "fighterUpgrade") {
            Module::OpenOrClose(utils::ModuleDefined::PartnerDetailModule,
                                com::makeRecord({{"fighter", p ? p->reelFighter : nullptr}, {"pageType", 1}}));
        }
    }
}

// The lists are stored whatever the area, so a state that arrives at the area choice is shown once
// an area is entered. avatarKind_ is worked out anew: 0 when the player holds no slot, 1 for a
// private one, 2 for a public one.
void MineMediator::onMineInfo(const ReturnMineInfoSrvPtl& info) {
    privateMines_ = info.privateMines;
    publicMines_ = info.publicMines;
    hasInfo_ = true;
    avatarKind_ = 0;
    auto v = screen();
    if (state_ == 2) {
        // Rooms that exist are refilled in place. Otherwise the area switch is announced again,
        // and updateViewData builds the rooms after the usual delay.
        if (public_)
            public_->updateMinesInfo(publicMines_);
        else
            Module::SendNotification(P::EVENT_SWITCHAREA, 2);
    } else if (state_ == 1 && v) {
        v->updateMinesInfo(privateMines_, state_);
    }
    if (auto p = proxy()) {
        auto& timer = p->cdTimer();
        // Seconds become milliseconds, widened before the multiplication: in 32 bits anything
        // above 2147483 seconds would overflow.
        timer.setCD(std::string(ASSISTANTTIME), static_cast<std::int64_t>(info.assistantTime) * 1000);
        const std::string me = roleId();
        for (const auto& vo : privateMines_) {
            if (!vo) continue;
            timer.setCD(timeName(vo->id), static_cast<std::int64_t>(vo->leftTime) * 1000);
            setNames_.insert(timeName(vo->id));
            if (!vo->empty && vo->guid == me) avatarKind_ = 1;
        }
        // Runs after the private slots, so a player found in both lists ends with kind 2.
        for (const auto& room : publicMines_) {
            if (!room) continue;
            for (const auto& vo : room->miners) {
                if (!vo) continue;
                timer.setCD(timeName(vo->id), static_cast<std::int64_t>(vo->leftTime) * 1000);
                setNames_.insert(timeName(vo->id));
                if (!vo->empty && vo->guid == me) avatarKind_ = 2;
            }
        }
    }
    if (v) v->updateBaseInfo(info.times);
    // An open dialog still shows a record of the previous state; the next press builds a new one
    // with the new record.
    dropDialog();
    utils::LoadingBar::hide();
}

// Only state_ changes right away. The way back to the choice swaps the areas under the dark cover,
// and an entrance swaps them after its effect.
void MineMediator::switchArea(int s) {
    state_ = s;
    if (s == 0 && cover_) {
        // Ends an earlier fade, so that two fades do not set the cover's alpha against each other.
        platform::Tween::killTweensOf(platform::TweenTarget::object(cover_));
        cover_->setAlpha(0);
        cover_->setVisible(true);
        std::weak_ptr<platform::Sprite> weak = cover_;
        platform::Tween::to(platform::TweenTarget::object(cover_), COVER_SECONDS,
                            platform::TweenVars().alpha(1).onComplete([this, weak] {
                                auto c = weak.lock();
                                if (!c) return;
                                // The cover is fully dark here, 0.5 s after the press, so the swap
                                // is not seen; another 0.5 s fades it out, and then it is hidden.
                                updateViewData();
                                platform::Tween::to(platform::TweenTarget::object(c), COVER_SECONDS,
                                                    platform::TweenVars().alpha(0).onComplete([weak] {
                                                        if (auto c2 = weak.lock()) c2->setVisible(false);
                                                    }));
                            }));
    } else {
        std::weak_ptr<platform::Sprite> weak = cover_;
        // The 1.0 s wait matches the view's entrance effect, 0.6 s in and 0.4 s out. The area is
        // read from state_ when the call runs, so the latest choice counts.
        platform::Tween::delayedCall(
            AREA_DELAY,
            [this, weak] {
                if (weak.lock()) updateViewData();
            },
            platform::TweenTarget::object(cover_));
    }
    if (auto v = screen()) v->showEnterEff(s);
}

// Brings the display in line with state_ and can be called repeatedly. The public rooms are built
// once on entering area 2 and released in the other areas, so public_ may be null at any later
// use.
void MineMediator::updateViewData() {
    auto v = screen();
    if (!v) return;
    v->switchMineArea(state_);
    if (state_ == 2) {
        if (!public_) {
            auto art = picker ? picker->getSprite("public_mine") : nullptr;
            auto holder = v->publicContainer();
            if (art && holder) {
                art->setName("public_mine");
                holder->addChild(art);
                auto viewer = [] {
                    auto p = utils::CommonUtils::GetPlayer();
                    MineViewer w;
                    if (p && p->baseInfo) {
                        w.roleId = p->baseInfo->guid;
                        w.vip = p->baseInfo->vip;
                    }
                    return w;
                };
                public_ = std::make_unique<PublicMineView>(art, viewer, [](const MineVoPtr& vo) {
                    Module::SendNotification(P::EVENT_SHOWDIALOG, com::makeRecord({{"data", vo}}));
                });
            } else {
                platform::logWarning("silver mine: the art has no public_mine; the public rooms are not shown");
            }
        }
        // hasInfo_ tells a reply with no rooms from no reply yet; before the first reply the rooms
        // stay unfilled and onMineInfo fills them.
        if (public_ && hasInfo_) public_->updateMinesInfo(publicMines_);
        return;
    }
    if (public_) public_->release();
    public_.reset();
    if (state_ == 1) {
        v->updateMinesInfo(privateMines_, state_);
        Module::SendNotification(GUIDE_NEXT);
    }
}

// The dialog is built at the first press and reused for other slots until the next mine state or
// the close drops it. Without its art nothing opens and a warning is logged.
void MineMediator::showDialog(const MineVoPtr& vo) {
    if (!vo) return;
    if (!dialog_) {
        auto art = picker ? picker->getSprite("mine_dialog") : nullptr;
        if (!art) {
            platform::logWarning("silver mine: the art has no mine_dialog; the slot's dialog is not shown");
            return;
        }
        art->setName("mine_dialog");
        MineDialogActions actions;
        actions.occupy = [](std::int32_t slot) {
            ReqStartMineCntPtl r(slot);
            SocketConnection::sendBin(r);
        };
        actions.harvest = [] {
            ReqStopMineCntPtl r;
            SocketConnection::sendBin(r);
        };
        actions.plunder = [](std::int32_t slot) {
            Module::SendNotification(Module::ReqEnterWar,
                                     com::makeRecord({{"type", 5}, {"params", std::vector<std::any>{std::any(slot)}}}));
        };
        actions.guideNext = [] { Module::SendNotification(GUIDE_NEXT); };
        actions.confirm = [](int id, std::function<void()> ok) {
            // The answer's number is ignored: whenever the box calls back, ok runs.
            GameLogic::mathext::openMessageBox(id, std::nullopt, true, [ok = std::move(ok)](int) { ok(); });
        };
        actions.warn = [](int id) { GameLogic::mathext::openWarning(id); };
        auto viewer = [] {
            auto p = utils::CommonUtils::GetPlayer();
            MineViewer w;
            if (p && p->baseInfo) {
                w.roleId = p->baseInfo->guid;
                w.vip = p->baseInfo->vip;
            }
            return w;
        };
        dialog_ = std::make_unique<MineDialog>(art, viewer, std::move(actions));
    }
    if (layer) dialog_->setParent(*layer);
    dialog_->showPanel();
    Module::SendNotification(GUIDE_NEXT);
    auto p = proxy();
    // Filled last, with the proxy's current plunder times, or 0 when there is no proxy.
    dialog_->updateData(vo, p ? p->plunderTimes : 0, avatarKind_);
}

void MineMediator::dropDialog() {
    if (!dialog_) return;
    dialog_->hide();
    dialog_->release();
    dialog_.reset();
}

void MineMediator::buy() {
    // The gold is read when the box is answered, not when it opens, because it may change
    // meanwhile. With 29 gold the charge prompt opens, with 30 the request is sent; a missing
    // player counts as 0 gold. The callback captures nothing, so it may outlive this mediator.
    GameLogic::mathext::openMessageBox(BOX_BUY, std::nullopt, true, [](int) {
        auto p = utils::CommonUtils::GetPlayer();
        const int gold = p && p->baseInfo ? p->baseInfo->gold : 0;
        if (gold < BUY_PRICE) {
            Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {}, ShareDataProxy::OPEN_CHARGE_CONFIRM);
            return;
        }
        ReqBuyPlunderTimesCntPtl r;
        SocketConnection::sendBin(r);
    });
}

// Steps may come several times within one second, so leftTime remembers the second already paid.
// Example: 7320.4 s left is 2:02:00; with leftTime at 7325 the silver grows by outputCoin and
// leftTime becomes 7320. A step at 7320.1 s cuts to 7320 again and adds nothing.
void MineMediator::tick(const MineVoPtr& vo) {
    auto p = proxy();
    if (!vo || !p) return;
    const double t = static_cast<double>(p->cdTimer().getCD(timeName(vo->id))) / 1000.0;
    const auto h = static_cast<std::int64_t>(t / 3600);
    const auto m = static_cast<std::int64_t>(std::fmod(t, 3600.0) / 60);
    const auto s = static_cast<std::int64_t>(std::fmod(t, 60.0));
    if (s == 0 && (h > 0 || m > 0) && h != 6 && vo->leftTime != static_cast<std::int32_t>(t)) {
        // An empty slot earns nothing, yet its leftTime is still moved on below.
        if (!vo->empty && vo->output) vo->output->silver += vo->outputCoin;
        vo->leftTime = static_cast<std::int32_t>(t);
    }
}

void MineMediator::onStep(platform::Event&) {
    auto p = proxy();
    auto v = screen();
    if (!p || !v) return;
    (void)p->cdTimer().getCD(ASSISTANTTIME);
    auto seconds = [&](const MineVoPtr& vo) {
        return static_cast<double>(p->cdTimer().getCD(timeName(vo->id))) / 1000.0;
    };
    for (std::size_t i = 0; i < privateMines_.size(); ++i) {
        const auto& vo = privateMines_[i];
        if (!vo) continue;
        // Comes before the time updates, so a dialog refreshed below already finds the added
        // silver in the record.
        tick(vo);
        const double t = seconds(vo);
        // A negative time is not passed on to the view, which keeps its last one; the dialog gets
        // the value either way.
        if (t >= 0) v->updateTime(static_cast<int>(i), t, state_);
        if (dialog_) dialog_->updateTime(vo, vo->id, t);
    }
    for (std::size_t r = 0; r < publicMines_.size(); ++r) {
        if (!publicMines_[r]) continue;
        const auto& miners = publicMines_[r]->miners;
        for (std::size_t j = 0; j < miners.size(); ++j) {
            const auto& vo = miners[j];
            if (!vo) continue;
            tick(vo);
            const double t = seconds(vo);
            // Slots are addressed by place and room, and null entries still count, so the indexes
            // match the lists given to updateMinesInfo.
            if (public_) public_->updateTime(static_cast<int>(j), static_cast<int>(r), t);
            if (dialog_) dialog_->updateTime(vo, vo->id, t);
        }
    }
}

}  // namespace mine
