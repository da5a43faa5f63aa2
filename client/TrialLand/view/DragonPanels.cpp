/*
 * Plays the rock, paper, scissors game of the dragon hole as a chain of tweens. A touch on an
 * unopened box stores it in the shared TrialProxy and announces it; a gesture then slides the
 * figures and sends the guess partway. showResultPanel runs the hands, the outcome effect and the
 * settlement, each started when the step before it completes. The steps read the round from the
 * proxy as they run, so a reply's values must be there before showResultPanel or
 * updateSettleMentPanel is called. Delayed callbacks check a watch of their panel's LifeGuard,
 * which teardown revokes first.
 */
#include "client/TrialLand/view/DragonPanels.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/TrialLand/TrialProxy.h"
#include "client/TrialLand/view/StagePanels.h"
#include "client/basic/Module.h"
#include "client/basic/ScreenDim.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace TrialLand {

namespace {

constexpr int CREATURE_KIND = 99007;
constexpr double FRAME_SECONDS = 1.0 / 24;
// Distance from the end of the throw at which the guess is sent; until then another gesture may
// replace the first.
constexpr double SLIDE_REQUEST_POINTS = 100;
// Height at which the settlement waits out of view: tweenPanel starts from it and slideOut returns
// to it.
constexpr double HIDDEN_Y = -800;

using platform::Tween;
using platform::TweenVars;

std::string numbered(std::string_view stem, int k) { return std::string(stem) + std::to_string(k); }

std::shared_ptr<platform::DisplayObject> child(const platform::DisplayObjectContainer* in, std::string_view name) {
    // A null container gives null, so the result of a failed lookup can be passed straight in.
    return in ? in->getChildByName(std::string(name)) : nullptr;
}

// Plays a clip once from its first frame and calls `then` on its last.
void playOnce(const std::shared_ptr<platform::MovieClip>& clip, std::function<void()> then) {
    // Without a clip, or with a single frame, `then` runs before playOnce returns, so the chain
    // goes on at once and code after the call runs later than `then`.
    if (!clip) {
        if (then) then();
        return;
    }
    clip->gotoAndStop(1);
    const int last = clip->totalFrames();
    if (last <= 1) {
        if (then) then();
        return;
    }
    // The tween drives the frame number through last - 1 steps at 24 a second: a clip of 25 frames
    // takes 24 steps, one second. Killing the clip's tweens stops the playing.
    Tween::to(clip, (last - 1) * FRAME_SECONDS,
              TweenVars().frame(last).ease(platform::ease::linear).onComplete(std::move(then)));
}

}  // namespace

// Types other than 1 and 2, with 0 among them, share the default opponent.
int dragonOpponent(std::int32_t boxType) {
    switch (boxType) {
    case 1: return 28;
    case 2: return 70;
    default: return 22;
    }
}

// Rounds already passed are grey and later ones in colour; the current round is grey only when it
// was won. After 2 rounds with the second lost, value 1 is grey while 2 and 3 keep their colour;
// had it been won, 2 would be grey too. Counts above 3 are taken as 3, and 0 or less leaves all in
// colour.
bool roundValueGrey(int k, int played, bool lastWon) {
    if (played <= 0) return false;
    const int current = std::min(played, 3);
    if (k < current) return true;
    if (k == current) return lastWon;
    return false;
}

// ------------------------------------------------------------------ box slot

DragonItem::DragonItem(Container ui, TrialActions& actions, TrialProxy& proxy)
    : ui_(std::move(ui)), actions_(actions), proxy_(proxy) {
    // The looks box_0 to box_2 share one slot and at most one is shown, so all lead to the same
    // touch, which works from box_ and not from the look that was hit.
    for (int t = 0; t < 3; ++t)
        boxes_[static_cast<std::size_t>(t)] = buttons_.add(ui_.get(), numbered("box_", t), [this, a = alive_.watch()] {
            if (!a.expired()) touch();
        });
}

DragonItem::~DragonItem() { destory(); }

void DragonItem::destory() {
    alive_.revoke();
    buttons_.clear();
    boxes_ = {};
}

// Keeps a copy, so the caller's list may be replaced afterwards. Null empties the slot: box_ is
// reset, all three looks hide and touch does nothing. A type outside 0 to 2 matches no look and
// hides them all as well.
void DragonItem::setBoxInfo(const DragonBox* box) {
    if (box)
        box_ = *box;
    else
        box_.reset();
    const auto* a = ui_.get();
    for (int t = 0; t < 3; ++t) {
        auto look = child(a, numbered("box_", t));
        const bool shown = box_ && box_->type == t;
        art::show(look, shown);
        if (!shown) continue;
        if (auto& b = boxes_[static_cast<std::size_t>(t)]) b->setEnabled(box_->state == 0);
        look->setAlpha(box_->state == 0 ? 1.0 : 0.45);  // an opened box stands dimmed
        art::setText(art::field(dynamic_cast<platform::DisplayObjectContainer*>(look.get()), "outputtTf"),
                     std::to_string(box_->value));
    }
}

void DragonItem::touch() {
    // An empty slot or an opened box gives no reaction, not even the warning.
    if (!box_ || box_->state != 0) return;
    if (proxy_.dragonInfo.leftGuessTime == 0) {
        if (actions_.warning) actions_.warning(WARNING_NO_GAMES);
        return;
    }
    // Stored before the notice goes out, because SettlementPanel's constructor later takes the
    // round values from curOpenBox.
    proxy_.curOpenBox = *box_;
    if (actions_.notify) actions_.notify(TrialProxy::OPEN_GUESS_PANEL, *box_);
}

// ------------------------------------------------------------------ dragon panel

DragonPanel::DragonPanel(std::shared_ptr<basic::BasicMediator> mediator, Container ui, Container layer,
                         TrialActions& actions, TrialProxy& proxy)
    : TrialPopup(std::move(mediator), std::move(ui), std::move(layer)), actions_(actions), proxy_(proxy) {}

// The parts are released here because the base destructor can no longer reach this class's
// override of releaseParts.
DragonPanel::~DragonPanel() { releaseParts(); }

void DragonPanel::initialize() {
    TrialPopup::initialize();
    const auto* a = ui().get();
    if (!a) return;
    buttons_.add(a, "freshBtn", [this, al = alive_.watch()] {
        if (al.expired() || !actions_.send) return;
        RequestUpdateDragonPtl refresh;
        actions_.send(refresh);
    });
    buttons_.add(a, "ruleBtn", [this, al = alive_.watch()] {
        if (al.expired() || !actions_.openRules) return;
        // The popup opened earlier is released before the new one takes its place, so the panel
        // holds one rules popup at most.
        if (rules_) rules_->release();
        rules_ = actions_.openRules({86000, 86001, 86002, 86003, 86004});
    });
    // The slots are made before the first draw, as updateDragonItem fills just the items it finds.
    for (int i = 0; i < 3; ++i)
        items_.push_back(std::make_unique<DragonItem>(art::box(a, numbered("item", i)), actions_, proxy_));
    updateDragonItem();
}

// Redraws the whole panel from proxy_.dragonInfo, so new data has to be in the proxy before the
// call.
void DragonPanel::updateDragonItem() {
    const auto* a = ui().get();
    const auto& hole = proxy_.dragonInfo;
    // The panel has three slots: a list of another length fills what fits and empties the rest.
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setBoxInfo(i < hole.dragonVec.size() ? &hole.dragonVec[i] : nullptr);
    // With leftFrushTime at 2 the free look shows the 2; at 0 the price look takes over. Both
    // texts are written either way, since the hidden one is not seen.
    const bool free = hole.leftFrushTime != 0;
    art::show(child(a, "freeMc"), free);
    art::show(child(a, "moneyMc"), !free);
    art::setText(art::field(a, "guessTf"), std::to_string(hole.leftGuessTime));
    art::setText(art::field(art::box(a, "moneyMc").get(), "freshMoneyTf"), std::to_string(hole.freshCost));
    art::setText(art::field(art::box(a, "freeMc").get(), "freeTf"), std::to_string(hole.leftFrushTime));
    art::setText(art::field(a, "renhun"), std::to_string(actions_.soul ? actions_.soul() : 0));
    art::setText(art::field(a, "goldTf"), std::to_string(actions_.gold ? actions_.gold() : 0));
}

// Closing is announced here and nothing more; this handler does not release the panel.
void DragonPanel::onCloseViewHandler() {
    if (actions_.notify) actions_.notify(TrialProxy::CLOASE_DRAGONPANL, {});
}

// Can run again from the destructor after an earlier release, so each step leaves its member
// empty. The watch is revoked first, which makes a late button callback return early.
void DragonPanel::releaseParts() {
    alive_.revoke();
    items_.clear();
    buttons_.clear();
    // Moved out first, so rules_ is already null while release runs.
    if (auto r = std::move(rules_)) r->release();
}

// ------------------------------------------------------------------ settlement

SettlementPanel::SettlementPanel(Container ui, TrialActions& actions, TrialProxy& proxy)
    : ui_(std::move(ui)), actions_(actions), proxy_(proxy) {
    const auto* a = ui_.get();
    if (!a) return;
    // The panel's place in the art, remembered before tweenPanel moves it; the landing height is
    // counted from here.
    restY_ = ui_->y();
    for (int k = 1; k <= 3; ++k) {
        auto mark = art::box(a, numbered("resultitem_", k));
        for (const char* c : {"right", "wrong", "reverse"})
            if (auto m = art::clip(mark.get(), c)) m->gotoAndStop(1);
        art::show(mark, false);
        // Round k uses entry k - 1; a box with two values shows 0 for the third round.
        const int value = k - 1 < static_cast<int>(proxy_.curOpenBox.valueVec.size())
                              ? proxy_.curOpenBox.valueVec[static_cast<std::size_t>(k - 1)]
                              : 0;
        // Each value is drawn twice, in coloured and in grey digits, so drawValues only has to
        // swap which of the two is visible.
        for (const char* stem : {"num", "graynum"}) {
            auto digits = art::box(a, numbered(stem, k));
            if (!digits) continue;
            GameLogic::NumberBitmapRanger(digits, "n_").setNumber(value);
            digits->setVisible(std::string_view(stem) == "num");
        }
    }
    art::setText(art::field(a, "hasvalueTf"), std::to_string(proxy_.totalValue));
    auto pendant = art::box(a, "pendant");
    auto lost = art::box(pendant.get(), "lostMc");
    // Wraps a button's action so that it does nothing once destory has revoked the watch.
    const auto guarded = [al = alive_.watch()](std::function<void()> f) {
        return [al, f = std::move(f)] {
            if (!al.expired()) f();
        };
    };
    buttons_.add(pendant.get(), "continueBtn", guarded([this] {
                     slideOut();
                     if (actions_.notify) actions_.notify(TrialProxy::UPDATE_GUESSPANEL, false);
                 }));
    // The panel stays in place after this request, because reverse() plays the new outcome on it.
    // The red button slides the panel out like the continue button, but passes true with the
    // notice instead of false.
    buttons_.add(lost.get(), "yellowBtn", guarded([this] {
                     if (!actions_.send) return;
                     RequestGuessResultPtl reverse;
                     actions_.send(reverse);
                 }));
    buttons_.add(lost.get(), "redBtn", guarded([this] {
                     slideOut();
                     if (actions_.notify) actions_.notify(TrialProxy::UPDATE_GUESSPANEL, true);
                 }));
}

SettlementPanel::~SettlementPanel() { destory(); }

// Only the tweens of the panel itself are killed. Mark clips and flying prizes may still run, and
// their callbacks are stopped by the revoked watch. The grey covers sit in the art's containers,
// so they are taken out one by one.
void SettlementPanel::destory() {
    alive_.revoke();
    buttons_.clear();
    if (ui_) Tween::killTweensOf(ui_.get());
    for (const auto& g : greys_)
        if (g && g->parent()) g->parent()->removeChild(*g);
    greys_.clear();
}

void SettlementPanel::setVisible(bool on) { art::show(ui_, on); }
bool SettlementPanel::visible() const { return ui_ && ui_->visible(); }

void SettlementPanel::drawPendant(bool won) {
    auto pendant = art::box(ui_.get(), "pendant");
    auto lost = art::box(pendant.get(), "lostMc");
    art::show(child(pendant.get(), "continueBtn"), won);
    art::show(lost, !won);
    if (!won) art::setText(art::field(lost.get(), "moneyTf"), std::to_string(proxy_.gcost));
}

// The pendant is drawn before the slide, so the panel comes into view with the right choice on it.
// With restY_ at 300 it drops from -800 to 180 in half a second, and the round is marked only
// after that.
void SettlementPanel::tweenPanel() {
    if (!ui_) return;
    drawPendant(proxy_.gWin == 0);
    ui_->setY(HIDDEN_Y);
    Tween::to(ui_, 0.5,
              TweenVars().y(restY_ - 120).ease(platform::ease::linear).onComplete([this, al = alive_.watch()] {
                  if (!al.expired()) markRound();
              }));
}

// Touches the mark of the current round alone, so marks of earlier rounds stay visible. A gCycle
// outside 1 to 3 has no mark, and the chain ends here.
void SettlementPanel::markRound() {
    const int k = proxy_.gCycle;
    if (k < 1 || k > 3) return;
    auto mark = art::box(ui_.get(), numbered("resultitem_", k));
    art::show(mark, true);
    art::show(child(mark.get(), "reverse"), false);
    const bool won = proxy_.gWin == 0;
    auto right = art::clip(mark.get(), "right");
    auto wrong = art::clip(mark.get(), "wrong");
    art::show(right, won);
    art::show(wrong, !won);
    playOnce(won ? right : wrong, [this, al = alive_.watch()] {
        if (!al.expired()) markEnded();
    });
    // The prize flies while the mark is still playing; the round values turn grey later, in
    // markEnded.
    if (won) flyPrize(k);
}

void SettlementPanel::markEnded() {
    drawValues();
    // tweenPanel drew the pendant while the round was still lost. After a reversal gWin has
    // changed, so the lost choice gives way to the continue button.
    if (proxy_.revert) drawPendant(proxy_.gWin == 0);
}

void SettlementPanel::flyPrize(int k) {
    if (k != 1 && k != 2) k = 3;
    const auto* a = ui_.get();
    auto prize = child(a, numbered("getItem_", k));
    if (prize) {
        // The total is written when the prize lands, with the proxy's value at that moment. The
        // callback holds the prize itself, and the watch keeps it from using a panel that has
        // gone.
        Tween::to(prize, 1.0, TweenVars().x(77).y(69).alpha(0).onComplete([this, al = alive_.watch(), prize] {
            if (al.expired()) return;
            prize->setVisible(false);
            art::setText(art::field(ui_.get(), "hasvalueTf"), std::to_string(proxy_.totalValue));
        }));
    }
    // The cover is kept in greys_ so that destory can remove it.
    if (auto place = art::box(a, numbered("getgray_", k)))
        if (auto grey = greyOver(place)) greys_.push_back(grey);
}

void SettlementPanel::drawValues() {
    const auto* a = ui_.get();
    const bool won = proxy_.gWin == 0;
    for (int k = 1; k <= 3; ++k) {
        const bool grey = roundValueGrey(k, proxy_.gCycle, won);
        art::show(child(a, numbered("num", k)), !grey);
        art::show(child(a, numbered("graynum", k)), grey);
    }
}

// Replays the mark of a lost round after the proxy has taken the new result. If the round is now
// won, the reverse clip plays, then the right mark together with the prize, then markEnded redraws
// values and pendant.
void SettlementPanel::reverse() {
    const int k = proxy_.gCycle;
    if (k < 1 || k > 3) return;
    auto mark = art::box(ui_.get(), numbered("resultitem_", k));
    auto rev = art::clip(mark.get(), "reverse");
    auto right = art::clip(mark.get(), "right");
    art::show(rev, true);
    art::show(child(mark.get(), "wrong"), false);
    if (proxy_.gWin != 0) {
        if (rev) rev->gotoAndStop(1);  // still lost: the pendant stays
        return;
    }
    if (right) right->gotoAndStop(1);
    // k is captured, so the prize belongs to this round even if gCycle moves on while the clip
    // plays.
    playOnce(rev, [this, al = alive_.watch(), rev, right, k] {
        if (al.expired()) return;
        art::show(right, true);
        art::show(rev, false);
        flyPrize(k);
        if (rev) rev->gotoAndStop(1);
        playOnce(right, [this, al2 = alive_.watch()] {
            if (!al2.expired()) markEnded();
        });
    });
}

void SettlementPanel::slideOut() {
    if (ui_) Tween::to(ui_, 1.0, TweenVars().y(HIDDEN_Y));
}

// ------------------------------------------------------------------ result panel

GuessResultPanel::GuessResultPanel(Container ui, TrialActions& actions, TrialProxy& proxy)
    : ui_(std::move(ui)), actions_(actions), proxy_(proxy) {
    const auto* a = ui_.get();
    self_ = child(a, "selfMc");
    enemy_ = child(a, "enemyMc");
    if (self_) selfX_ = self_->x();
    if (enemy_) enemyX_ = enemy_->x();
    // The settlement reads its round values as it is built, so curOpenBox must be set before this
    // panel is made.
    settle_ = std::make_unique<SettlementPanel>(art::box(a, "settleMent"), actions_, proxy_);
    settle_->setVisible(false);
    for (const char* e : {"winEffect", "lostEffect", "drawnEffect"}) {
        if (auto c = art::clip(a, e)) c->gotoAndStop(1);
        art::show(child(a, e), false);
    }
}

GuessResultPanel::~GuessResultPanel() { release(); }

// Called by GuessPanel::releaseParts and again by the destructor. Killing the tweens of the hands
// and effects ends the chain before the settlement is dropped.
void GuessResultPanel::release() {
    alive_.revoke();
    for (const auto& d : {self_, enemy_})
        if (d) Tween::killTweensOf(d.get());
    for (const char* e : {"winEffect", "lostEffect", "drawnEffect"})
        if (auto c = art::clip(ui_.get(), e)) Tween::killTweensOf(c.get());
    if (settle_) settle_->destory();
    settle_.reset();
    if (mask_ && mask_->parent()) mask_->parent()->removeChild(*mask_);
    mask_.reset();
}

void GuessResultPanel::showAction() {
    if (!ui_) return;
    auto* parent = ui_->parent();
    // resetPanel removes the dim, so each round makes a new one, while a second call within a
    // round keeps the first.
    if (parent && !mask_) {
        // The dim under the result, over the whole stage wherever the panel stands.
        // Over the dragon hole's own dim it is the screen's one dim (ScreenDim).
        const double w = basic::BasicView::visibleWidth(), h = basic::BasicView::visibleHeight();
        auto dim = basic::ScreenDim::make("maskbg", 0.5, -w - 100, -h - 100, 3 * w, 3 * h);
        // Inserting at the panel's own index pushes the panel up by one and leaves the dim
        // directly below it.
        parent->addChildAt(dim, parent->getChildIndex(*ui_));
        mask_ = dim;
    }
    hands([this, al = alive_.watch()] {
        if (!al.expired()) outcome();
    });
}

void GuessResultPanel::hands(std::function<void()> then) {
    auto selfClip = std::dynamic_pointer_cast<platform::MovieClip>(self_);
    auto enemyClip = std::dynamic_pointer_cast<platform::MovieClip>(enemy_);
    // Without both clips the animation is skipped and the outcome follows at once.
    if (!selfClip || !enemyClip) {
        if (then) then();
        return;
    }
    selfClip->gotoAndStop(3);
    enemyClip->gotoAndStop(3);
    // Gestures count from 0 and frames from 1: gesture 2 gives frame 3, the frame both hands also
    // start on.
    const int mine = proxy_.gResultType + 1, theirs = proxy_.gResult + 1;
    auto al = alive_.watch();
    // In by 234, swing, swing on and fade, reveal and swing in, settle.
    Tween::to(enemyClip, 0.5, TweenVars().x(enemyX_ - 234));
    // Both hands get tweens of equal length, but the player's hand alone carries the chain, which
    // lasts 0.5 + 0.5 + 0.5 + 0.3 + 0.7 = 2.5 seconds.
    Tween::to(selfClip, 0.5, TweenVars().x(selfX_ + 234).onComplete([=] {
        if (al.expired()) return;
        Tween::to(enemyClip, 0.5, TweenVars().alpha(1).rotation(145));
        Tween::to(selfClip, 0.5, TweenVars().alpha(1).rotation(25).onComplete([=] {
            if (al.expired()) return;
            Tween::to(enemyClip, 0.5, TweenVars().alpha(0).rotation(190));
            Tween::to(selfClip, 0.5, TweenVars().alpha(0).rotation(-10).onComplete([=] {
                if (al.expired()) return;
                // The gestures are set while both hands are faded to alpha 0, so the change of
                // frame is not seen.
                selfClip->gotoAndStop(mine);
                enemyClip->gotoAndStop(theirs);
                Tween::to(enemyClip, 0.3, TweenVars().alpha(1).rotation(-225));
                Tween::to(selfClip, 0.3, TweenVars().alpha(1).rotation(45).onComplete([=] {
                    if (al.expired()) return;
                    Tween::to(enemyClip, 0.7, TweenVars().rotation(135));
                    // `then` is called with no test here; the one showAction passes checks its own
                    // watch.
                    Tween::to(selfClip, 0.7, TweenVars().rotation(46).onComplete(then));
                }));
            }));
        }));
    }));
}

void GuessResultPanel::outcome() {
    const char* name = proxy_.gWin == 0   ? "winEffect"
                       : proxy_.gWin == 1 ? "lostEffect"
                       : proxy_.gWin == 2 ? "drawnEffect"
                                          : nullptr;
    // A gWin other than 0, 1 or 2 ends the chain: no sound, no effect and no settlement.
    if (!name) return;
    if (actions_.outcomeSound) actions_.outcomeSound(proxy_.gWin);
    auto effect = art::clip(ui_.get(), name);
    art::show(effect, true);
    // If the effect's clip is missing, the settlement comes in at once.
    playOnce(effect, [this, al = alive_.watch()] {
        if (al.expired()) return;
        for (const char* e : {"winEffect", "lostEffect", "drawnEffect"})
            if (auto c = art::clip(ui_.get(), e)) c->stop();
        for (const auto& d : {self_, enemy_})
            if (d) Tween::to(d, 0.5, TweenVars().alpha(0));
        if (!settle_) return;
        settle_->setVisible(true);
        settle_->tweenPanel();
    });
}

void GuessResultPanel::changResult() {
    if (settle_) settle_->reverse();
}

// Undoes what hands and outcome leave behind: after a full round the hands stand 234 from their
// places, turned to 46 and 135 and faded out. Tweens are killed before the values are set, or a
// running one would overwrite them. The settlement is not touched, so its marks and grey covers
// carry over to the next round.
void GuessResultPanel::resetPanel() {
    for (const auto& d : {self_, enemy_}) {
        if (!d) continue;
        Tween::killTweensOf(d.get());
        d->setAlpha(1);
        if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(d)) c->gotoAndStop(3);
    }
    if (self_) {
        self_->setRotation(0);
        self_->setX(selfX_);
    }
    if (enemy_) {
        enemy_->setRotation(180);
        enemy_->setX(enemyX_);
    }
    for (const char* e : {"winEffect", "lostEffect", "drawnEffect"}) {
        if (auto c = art::clip(ui_.get(), e)) {
            Tween::killTweensOf(c.get());
            c->gotoAndStop(1);
        }
        art::show(child(ui_.get(), e), false);
    }
    if (mask_ && mask_->parent()) mask_->parent()->removeChild(*mask_);
    mask_.reset();
    art::show(ui_, false);
}

// ------------------------------------------------------------------ guess panel

GuessPanel::GuessPanel(std::shared_ptr<basic::BasicMediator> mediator, Container ui, Container layer,
                       TrialActions& actions, TrialProxy& proxy)
    : TrialPopup(std::move(mediator), std::move(ui), std::move(layer)), actions_(actions), proxy_(proxy) {}

GuessPanel::~GuessPanel() { releaseParts(); }

void GuessPanel::initialize() {
    TrialPopup::initialize();
    const auto* a = ui().get();
    if (!a) return;
    art::show(child(a, "resultMc"), false);
    role_ = child(a, "roleMc");
    enemy_ = child(a, "enemyMc");
    // The figures' resting places: choose counts the throw from them and resetPanel returns to
    // them.
    if (role_) roleX_ = role_->x();
    if (enemy_) enemyX_ = enemy_->x();
    if (actions_.creatureIcon && actions_.appearance)
        actions_.creatureIcon(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(role_), actions_.appearance(),
                              CREATURE_KIND);
    proxy_.startGame();
    int g = 0;
    // The order matters: a name's position is the type sent with the guess, 0 paper, 1 scissors, 2
    // rock.
    for (const char* name : {"bao", "jiandao", "chui"}) {
        buttons_.add(a, name, [this, g, al = alive_.watch()] {
            if (!al.expired()) choose(g);
        });
        ++g;
    }
    if (actions_.symbol) round_ = actions_.symbol("round_mc");
    if (round_) {
        round_->setName("round_mc");
        // The round clip lies over the middle of the panel and must not catch touches meant for
        // the gesture buttons.
        round_->setMouseEnabled(false);
        round_->setMouseChildren(false);
        round_->setPosition(visibleWidth() / 2.0, visibleHeight() / 2.0);
        addChild(round_);
    }
    playRound();
}

// Belongs after initialize, which finds enemy_. Until a box is set here, choose stores a gesture
// but does not throw.
void GuessPanel::initInfo(const DragonBox& box) {
    box_ = box;
    if (actions_.creatureIcon)
        actions_.creatureIcon(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(enemy_),
                              dragonOpponent(box.type), CREATURE_KIND);
}

void GuessPanel::playRound() {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(round_);
    // Frames count from 1, so a gCycle of 0 shows the first number.
    if (auto number = art::clip(round_.get(), "shuzi")) number->gotoAndStop(proxy_.gCycle + 1);
    art::show(round_, true);
    // At its last frame the clip stops and leaves the round to the hands.
    playOnce(clip, [clip, al = alive_.watch()] {
        if (!al.expired() && clip) clip->setVisible(false);
    });
}

void GuessPanel::choose(int gesture) {
    if (sent_) return;  // the request has gone: the round's gesture is set
    gesture_ = gesture;
    // While the figures slide, a further touch changes gesture_ but does not start a second throw.
    if (throwing_ || !role_ || !box_) return;
    throwing_ = true;
    art::show(child(ui().get(), "pleaseGuess"), false);
    // The player moves left and the opponent right, each by its own width plus 30. With roleX_ at
    // 500 and a width of 120 the throw ends at 350.
    roleEnd_ = roleX_ - (role_->width() + 30);
    Tween::to(role_, 1.0, TweenVars().x(roleEnd_).ease(platform::ease::linear).onUpdate([this, al = alive_.watch()] {
        if (!al.expired()) onSlideStep();
    }));
    if (enemy_) Tween::to(enemy_, 1.0, TweenVars().x(enemyX_ + enemy_->width() + 30));
}

// Runs at each update of the throw. For a throw from 500 to 350 the guess goes out once x is 450
// or less, a third of the way, about 0.33 seconds in. A throw of 100 or less sends at its first
// update.
void GuessPanel::onSlideStep() {
    if (sent_ || !role_ || !box_ || std::abs(role_->x() - roleEnd_) > SLIDE_REQUEST_POINTS) return;
    // Set before sending, so later updates of the same slide send nothing and later touches no
    // longer change the gesture.
    sent_ = true;
    if (!actions_.send) return;
    RequestSelectTrialGuessPtl guess(box_->index, gesture_);
    actions_.send(guess);
}

// The result panel is made for the first round and kept for the next ones, which is how the
// settlement gathers its marks over the rounds.
void GuessPanel::showResultPanel() {
    auto holder = art::box(ui().get(), "resultMc");
    if (!result_) {
        result_ = std::make_unique<GuessResultPanel>(holder, actions_, proxy_);
    } else {
        result_->resetPanel();
    }
    // resetPanel hides this same container, so it has to be shown after the reset.
    art::show(holder, true);
    result_->showAction();
}

void GuessPanel::updateSettleMentPanel() {
    if (result_) result_->changResult();
}

// Prepares the next round. The slides are killed before the figures are set back, since a running
// one would move them again, and clearing the two flags lets choose throw once more.
void GuessPanel::resetPanel() {
    for (const auto& [d, x] : {std::pair{role_, roleX_}, std::pair{enemy_, enemyX_}}) {
        if (!d) continue;
        Tween::killTweensOf(d.get());
        d->setX(x);
    }
    if (result_) result_->resetPanel();
    playRound();
    art::show(child(ui().get(), "pleaseGuess"), true);
    throwing_ = false;
    sent_ = false;
}

void GuessPanel::releaseParts() {
    // The destructor comes here again after an earlier release; the flag keeps the leave request
    // to one per panel.
    if (gone_) return;
    gone_ = true;
    alive_.revoke();
    if (round_) {
        Tween::killTweensOf(round_.get());
        if (round_->parent()) round_->parent()->removeChild(*round_);
    }
    round_.reset();
    buttons_.clear();
    for (const auto& d : {role_, enemy_}) {
        if (!d) continue;
        Tween::killTweensOf(d.get());
        if (actions_.clearIcon) actions_.clearIcon(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(d));
    }
    if (result_) result_->release();
    result_.reset();
    // This can run from the destructor, so the TrialActions object must outlive the panel.
    if (actions_.send) {
        RequestGuessState leave;
        actions_.send(leave);
    }
}

}  // namespace TrialLand
