/*
 * Turns the cultivation's replies into beasts, labels, button states and popups, and the player's
 * touches into requests. updateData() picks a handler by the reply's type; the handlers draw and
 * leave in the proxy what tick(), touchBeast() and openSummoner() read later. Two clocks drive the
 * rest: the run's cooldown timer calls tick() for the countdowns, and the scene's frame event
 * calls frame() to float the beasts. initialize() must come first, and release() undoes its
 * listeners before the view goes, since both clocks hold a plain pointer to it.
 */
#include "client/asgard/AsgardView.h"

#include <algorithm>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/asgard/AsgardProxy.h"
#include "client/asgard/view/AsgardBeastItem.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/events/Event.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace asgard {

namespace art = GameLogic::art;
using R = AsgardReturnCultivationReportInfo;

AsgardView::AsgardView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui, AsgardProxy& proxy, AsgardActions& actions,
                       client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(proxy), actions_(actions), tutorial_(tutorial) {}

AsgardView::~AsgardView() {
    // Revoked before anything is torn down, so a confirm box answered later finds the guard
    // expired and does not touch the dead view.
    alive_.revoke();
    release();
}

void AsgardView::setLabel(std::string_view clip, const std::string& text) {
    art::setText(art::field(art::box(ui().get(), clip).get(), "txtTf"), text);
}

// Drops the part of a second and holds a negative rest at zero: 59999 ms is shown as 59 seconds,
// -5 ms as 0.
std::string AsgardView::countdownText(std::int64_t ms) const {
    return GameLogic::TimeUtils::countDown2(static_cast<double>(std::max<std::int64_t>(0, ms) / 1000));
}

void AsgardView::initialize() {
    auto* a = ui().get();
    if (a) {
        art::show(a->getChildByName("cultivationPanelMc"), false);
        call_ = buttons_.add(a, "callBtn", [this] {
            if (actions_.send) actions_.send(AsgardIds::AsgardRequestCultivationInfo);
            if (actions_.spinner) actions_.spinner();
        });
        refresh_ = buttons_.add(a, "refreshBtn", [this] {
            if (actions_.spinner) actions_.spinner();
            if (actions_.send) actions_.send(AsgardIds::AsgardRequestCultivationReport);
        });
        forward_ = buttons_.add(a, "forwardBtn", [this] { quickFinish(); });
        // The choice is written to the proxy, not to the view, so it still holds when the screen
        // is closed and built again.
        show_ = buttons_.add(a, "showBtn", [this] {
            proxy_._showCompexy = true;
            setShowButtons();
            applyShowRule();
        });
        hide_ = buttons_.add(a, "hideBtn", [this] {
            proxy_._showCompexy = false;
            setShowButtons();
            applyShowRule();
        });
        frog_ = art::box(a, "smallForgIcon");
        // The frog is not among the buttons setEnable() switches, so its handler has to ask
        // enabled_ itself.
        buttons_.add(a, "smallForgIcon", [this] {
            if (enabled_) openSummoner();
        });
        setShowButtons();
        for (const char* n : {"summonerMc", "summoner2Mc", "bigMc", "coolDownMc", "rubcdMc", "cdMc"})
            art::show(a->getChildByName(n), false);
        if (forward_) forward_->setVisible(false);
        if (call_) call_->setVisible(false);
        content_ = art::box(a, "content_mc");
        if (content_) {
            // Leaves a margin on the right and below, as a beast is placed by its x and y: a scene
            // 900 by 600 gives 750 by 500. A scene smaller than the margin gives 0, never a
            // negative range.
            sceneW_ = std::max(0.0, content_->width() - 150);
            sceneH_ = std::max(0.0, content_->height() - 100);
            frameId_ = content_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { frame(); });
        }
        if (auto tips = art::box(a, "petTips")) {
            // Taken off the screen so that the tip stays out of sight until openTips() gives it a
            // parent; the local pointer keeps the clip alive between the removal and the panel
            // taking it.
            a->removeChild(*tips);
            tips_ = std::make_unique<PetTipsPanel>(tips);
        }
        if (!call_ || !content_) platform::logWarning("cultivation: its art lacks the call button or the scene");
    }
    // The timer belongs to the run and outlives this view. The key (this, 1) is what release()
    // uses to take the listener off again; change both together.
    asgardTimer(run()).addEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, 1),
                                        [this](platform::Event&) { tick(); });
    basic::BasicView::initialize();
    addPadding(frog_, "right", "");
    addPadding(show_ ? show_->skin : nullptr, "right", "");
    addPadding(hide_ ? hide_->skin : nullptr, "right", "");
    addPadding(a ? a->getChildByName("coolDownMc") : nullptr, "right", "");
}

// Runs once, whether called by hand or by the destructor: the flag is set first and also stops
// tick(). Listeners go before the beasts and popups they could reach, and each popup is released
// before its owner pointer is reset.
void AsgardView::release() {
    if (released_) return;
    released_ = true;
    asgardTimer(run()).removeEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, 1));
    if (content_ && frameId_) content_->removeEventListener(frameId_);
    frameId_ = 0;
    clearBeasts();
    for (auto* p :
         std::initializer_list<GameLogic::PopupView*>{cultivation_.get(), rub_.get(), summoner_.get(), tips_.get()})
        if (p) p->release();
    tips_.reset();
    cultivation_.reset();
    rub_.reset();
    summoner_.reset();
    buttons_.clear();
    call_ = refresh_ = forward_ = show_ = hide_ = nullptr;
}

void AsgardView::onQuestionBtnHandler() {
    utils::Module::OpenModule(utils::ModuleDefined::HelpModule, com::makeRecord({{"helpIdx", HELP_INDEX}}));
}

void AsgardView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    utils::Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

void AsgardView::setShowButtons() {
    if (hide_) hide_->setVisible(proxy_._showCompexy);
    if (show_) show_->setVisible(!proxy_._showCompexy);
}

// Beasts with appr above 1 are shown whatever the flag says; the others follow it. With the flag
// off, a beast of appr 1 is hidden and one of appr 2 stays.
void AsgardView::applyShowRule() {
    for (const auto& b : beasts_) b->setVisible(b->report().appr > 1 || proxy_._showCompexy);
}

void AsgardView::clearBeasts() {
    for (const auto& b : beasts_) {
        // beasts() hands out shared pointers, so an item may outlive this list; without its
        // listener it can no longer call back into the view.
        b->removeEventListenersOf(this);
        if (auto* p = b->parent()) p->removeChild(*b);
    }
    beasts_.clear();
    if (content_) content_->removeChildren();
}

void AsgardView::addBeast(const CultivationReport& report) {
    auto maker = [this](const std::string& name) -> std::shared_ptr<platform::DisplayObject> {
        // The picker is asked for at each call rather than captured, so the item gets no sprite,
        // instead of a stale picker, when there is none.
        auto p = picker();
        return p ? p->getSprite(name) : nullptr;
    };
    const double pos = GameLogic::mathext::getRandom(0, 999) / 1000.0;
    auto item = std::make_shared<AsgardBeastItem>(maker, report, pos);
    item->setName("beast_" + report.guid);
    item->setX(sceneW_ > 0 ? GameLogic::mathext::getRandom(0, static_cast<unsigned>(sceneW_) - 1) : 0);
    // Picks one of ROWS rows of equal height: with sceneH_ 500 a row is 100 high, and row 3 puts
    // the beast at y 300.
    item->setY(sceneH_ / ROWS * GameLogic::mathext::getRandom(0, ROWS - 1));
    // The listener lives in the item itself, so it holds a plain pointer; a shared one would make
    // the item keep itself alive.
    auto* raw = item.get();
    item->addEventListener(AsgardBeastItem::CLICK, platform::ListenerKey(this, 2),
                           [this, raw](platform::Event&) { touchBeast(*raw); });
    if (content_) content_->addChild(item);
    beasts_.push_back(std::move(item));
}

// The countdown with quick finish and the call button exclude each other. tick() calls this on
// each step, so the running countdown has the last word over the flag a reply brought.
void AsgardView::setMode(bool on) {
    mode_ = on;
    art::show(ui() ? ui()->getChildByName("cdMc") : nullptr, on);
    if (forward_) forward_->setVisible(on);
    if (call_) call_->setVisible(!on);
}

void AsgardView::quickFinishEnabled(bool cultivating) {
    if (cultivating) {
        // Quick finish needs VIP level 4 or at least one ticket: level 3 without tickets leaves
        // the button disabled, level 3 with one ticket enables it. A callback that is not set
        // counts as not met.
        const bool can = (actions_.vip && actions_.vip() >= 4) || (actions_.items && actions_.items(TICKET_FINISH) > 0);
        if (forward_) forward_->setEnabled(can && enabled_);
    }
    setMode(cultivating);
}

void AsgardView::writeCounters(const CultivationHead& h) {
    const std::string times = utils::CommonUtils::GetUiTipsText(TEXT_TIMES);
    setLabel("growTimesMc", std::to_string(h.cultivationtime) + times);
    setLabel("rubTimesMc", std::to_string(h.rubTimes) + times);
}

void AsgardView::names(const CultivationHead& h) {
    setLabel("summonerMc", h.bigblessname);
    setLabel("summoner2Mc", h.secondname);
    art::show(ui()->getChildByName("summonerMc"), !h.bigblessname.empty());
    art::show(ui()->getChildByName("summoner2Mc"), !h.secondname.empty());
}

// The cast matches only the exact shared_ptr type, so a reply must be wrapped as a pointer to its
// own class. Another type or a null pointer matches no branch and changes nothing.
void AsgardView::updateData(const std::any& reply) {
    if (!ui()) return;
    if (const auto* r = std::any_cast<std::shared_ptr<AsgardReturnCultivationReportInfo>>(&reply); r && *r)
        onReport(**r);
    else if (const auto* u = std::any_cast<std::shared_ptr<AsgardUpdateCultivationInfo>>(&reply); u && *u)
        onUpdate(**u);
    else if (const auto* c = std::any_cast<std::shared_ptr<AsgardReturnCultivationInfo>>(&reply); c && *c)
        onChoice(**c);
    else if (const auto* w = std::any_cast<std::shared_ptr<AsgardReturnBigBlessWaiter>>(&reply); w && *w)
        onWaiters(**w);
}

void AsgardView::onReport(AsgardReturnCultivationReportInfo& r) {
    // A report replaces the whole scene, so each beast gets a new random place; onUpdate() instead
    // changes a known beast where it floats.
    clearBeasts();
    for (const auto& report : r.reports) addBeast(report);
    setShowButtons();
    applyShowRule();
    auto big = art::clip(ui().get(), "bigMc");
    if (big) {
        big->setVisible(!r.head.bigblessname.empty());
        // The last frame shows the big bless as already done; only a change of holder in
        // onUpdate() plays the clip.
        if (!r.head.bigblessname.empty()) big->gotoAndStop(big->totalFrames());
    }
    names(r.head);
    quickFinishEnabled(r.head.iscultivation);
    writeCounters(r.head);
    // The proxy gets its own copy, so later patches do not alter the reply object.
    proxy_._curReportInfo = std::make_shared<AsgardReturnCultivationReportInfo>(r);
}

void AsgardView::onUpdate(AsgardUpdateCultivationInfo& u) {
    if (u.report) {
        // The guid decides whether the update belongs to a beast already on the scene; otherwise a
        // second one would appear for the same report.
        auto it = std::find_if(beasts_.begin(), beasts_.end(),
                               [&](const auto& b) { return b->report().guid == u.report->guid; });
        if (it != beasts_.end()) {
            (*it)->setReport(*u.report);
            (*it)->setVisible(proxy_._showCompexy);
        } else {
            addBeast(*u.report);
            beasts_.back()->setVisible(proxy_._showCompexy);
        }
    }
    auto big = art::clip(ui().get(), "bigMc");
    const auto& kept = proxy_._curReportInfo;
    if (big) {
        // Compares the new holder with the kept one, so patch() must stay below: run earlier, it
        // would make both names equal and the clip would never play.
        if (!u.head.bigblessname.empty() && kept && kept->head.bigblessname != u.head.bigblessname) {
            big->gotoAndPlay(2);
            big->setVisible(true);
        } else if (!u.head.bigblessname.empty()) {
            big->gotoAndStop(big->totalFrames());
        } else {
            big->setVisible(false);
        }
    }
    names(u.head);
    proxy_.patch(u);
    quickFinishEnabled(u.head.iscultivation);
    // The call needs both a cultivation left and a screen that is not locked, so a reply arriving
    // during a lock does not free the button.
    if (call_) call_->setEnabled(u.head.cultivationtime != 0 && enabled_);
    writeCounters(u.head);
}

void AsgardView::onChoice(AsgardReturnCultivationInfo& c) {
    if (!cultivation_) {
        auto clip = art::box(ui().get(), "cultivationPanelMc");
        if (!clip) {
            platform::logWarning("cultivation: its art has no cultivationPanelMc; the beast choice is not shown");
        } else {
            cultivation_ = std::make_unique<AsgardCultivationPanel>(clip, actions_);
        }
    }
    if (cultivation_) {
        // The panel is built once and reused; it is attached again only when it was hidden or
        // taken off, so a refreshed choice does not reopen a panel already on show.
        if (!cultivation_->visible() || !cultivation_->ui()->parent()) cultivation_->setParent(*this);
        cultivation_->updateData(c);
    }
    // Kept even when the panel could not be built, as currentBeast() answers from these two.
    proxy_._Bests = c.beasts;
    proxy_._curBest = c.curappr;
    if (actions_.guideNext) actions_.guideNext();
}

void AsgardView::openTips(const AsgardBeast& beast) {
    if (!tips_) return;
    tips_->setParent(*this);
    tips_->updateData(beast, [this](const std::string& name) -> std::shared_ptr<platform::DisplayObject> {
        auto p = picker();
        return p ? p->getSprite(name) : nullptr;
    });
}

void AsgardView::onWaiters(const AsgardReturnBigBlessWaiter& w) {
    setLabel("summonerMc", w.current.name);
    art::show(ui()->getChildByName("summonerMc"), true);
    // The second name is the list's entry 1, so at least two entries are needed; with one or none
    // the label is hidden.
    const bool second = w.waiters.size() > 1;
    if (second) setLabel("summoner2Mc", w.waiters[1].name);
    art::show(ui()->getChildByName("summoner2Mc"), second);
}

void AsgardView::tick() {
    auto* a = ui().get();
    if (!a || released_) return;
    auto& t = asgardTimer(run());
    const auto cd = t.getCD(R::CD_TIME_NAME);
    const auto& kept = proxy_._curReportInfo;
    if (cd > 0) {
        setMode(true);
        setLabel("cdMc", countdownText(cd));
    } else {
        setMode(false);
        if (call_) call_->setEnabled(kept && kept->head.cultivationtime != 0 && enabled_);
    }
    const auto rub = t.getCD(R::RUB_TIME_NAME);
    art::show(a->getChildByName("rubcdMc"), rub > 0);
    art::show(a->getChildByName("rubTimesMc"), rub <= 0);
    if (rub > 0) setLabel("rubcdMc", countdownText(rub));
    // Before the first report there is no holder to compare with: the big bless's countdown waits for it.
    if (!kept) return;
    const std::string& name = kept->head.bigblessname;
    // The holder is the part before the first dot: "abc.3" gives "abc". Without a dot find()
    // returns npos and substr() takes the whole name.
    const std::string holder = name.substr(0, name.find('.'));
    const std::string me = actions_.roleName ? actions_.roleName() : std::string();
    if (kept->head.waitbigblesssum != kept->head.waitbigblessnum || holder == me) {
        const auto waiter = t.getCD(AsgardReturnBigBlessWaiter::TIMENAME);
        const auto bless = t.getCD(R::BLESS_TIME_NAME);
        auto cool = a->getChildByName("coolDownMc");
        if (waiter > 0 || bless > 0) {
            // A running waiter countdown goes before the bless's own. Only the holder sees the
            // real time; others see the fixed WAITING_SECONDS, which does not count down.
            const auto value = waiter > 0 ? waiter : bless;
            setLabel("coolDownMc", holder == me ? countdownText(value) : countdownText(WAITING_SECONDS * 1000LL));
            art::show(cool, true);
        } else {
            art::show(cool, false);
        }
    }
}

void AsgardView::frame() {
    for (const auto& b : beasts_)
        if (b->visible()) b->floatStep();
}

void AsgardView::touchBeast(AsgardBeastItem& item) {
    const auto& kept = proxy_._curReportInfo;
    // Before the first report nothing is known of the rubs left: the touch waits for it.
    if (!kept) return;
    // Checked before the popup is built, so a player without rubs gets only the message box, whose
    // confirmation does nothing.
    if (kept->head.rubTimes <= 0) {
        if (actions_.confirm) actions_.confirm(BOX_NO_RUBS, {}, [] {});
        return;
    }
    if (!rub_) {
        auto p = picker();
        auto clip = p ? p->getSprite("Asgard_mc_rubPanel") : nullptr;
        if (!clip) {
            platform::logWarning("cultivation: its art has no Asgard_mc_rubPanel; the rub popup is not shown");
            return;
        }
        clip->setName("Asgard_mc_rubPanel");
        rub_ = std::make_unique<AsgardRubPanel>(clip, actions_);
    }
    rub_->setParent(*this);
    rub_->updateData(item.report());
}

void AsgardView::quickFinish() {
    const bool ticket = actions_.items && actions_.items(TICKET_FINISH) > 0;
    const int box = ticket ? BOX_FINISH_TICKET : BOX_FINISH;
    if (!actions_.confirm) return;
    // The box may be answered after the view is gone, hence the guard. The ticket is judged when
    // the box opens, so that the answer follows the price the player was shown; gold is judged at
    // the answer: without a ticket, 99 leads to charging and 100 sends the request.
    actions_.confirm(box, {std::to_string(FINISH_PRICE)}, [this, alive = alive_.watch(), ticket] {
        if (alive.expired()) return;
        if (!ticket && actions_.gold && actions_.gold() < FINISH_PRICE) {
            if (actions_.charge) actions_.charge();
            return;
        }
        if (actions_.spinner) actions_.spinner();
        if (actions_.send) actions_.send(AsgardIds::AsgardRequestQuickFinishCultivation);
    });
}

void AsgardView::openSummoner() {
    if (!summoner_) {
        auto p = picker();
        auto clip = p ? p->getSprite("Asgard_mc_summonerPanel") : nullptr;
        if (!clip) {
            platform::logWarning("cultivation: its art has no Asgard_mc_summonerPanel; the big bless is not shown");
            return;
        }
        clip->setName("Asgard_mc_summonerPanel");
        summoner_ = std::make_unique<AsgardSummonerPanel>(clip, actions_);
    }
    summoner_->setParent(*this);
    // The panel gets a pointer into the kept report, which the next report or forget() replaces,
    // or null before the first report.
    summoner_->updateData(proxy_._curReportInfo ? &proxy_._curReportInfo->head : nullptr);
}

void AsgardView::setEnable(bool on) {
    // Remembered because replies and ticks set the buttons anew and combine their own condition
    // with this flag.
    enabled_ = on;
    for (const auto& b : {call_, forward_, show_, hide_, refresh_})
        if (b) b->setEnabled(on);
    if (frog_) frog_->setMouseChildren(on);
    if (cultivation_) cultivation_->setEnable(on);
    basic::BasicView::setEnable(on);
}

// Needs both the tutorial port and a parent, since the mask is laid over the parent and the
// target's bounds are measured in its coordinates. The story step has no target and shows a
// dialogue; an unknown step, or a button not yet built, shows nothing.
void AsgardView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    std::shared_ptr<platform::DisplayObject> target;
    if (data.subSeq == "召唤按钮") {
        target = call_ ? call_->skin : nullptr;
    } else if (data.subSeq == "开始修炼按钮") {
        target = cultivation_ && cultivation_->startBtn() ? cultivation_->startBtn()->skin : nullptr;
    } else if (data.subSeq == "剧情") {
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
        return;
    }
    if (target) tutorial_->showMask(layer, {target->getBounds(layer), 0.5, 0, 0, data.tips});
}

}  // namespace asgard
