/*
 * Shows the expedition road, its station panel and its reward popups, and turns taps into calls on
 * RoadActions. Parts are looked up by name in the art, and one the art lacks stays null, so later
 * code tests a part before using it. Data comes in through the update methods; the road reports
 * taps as notifications, while the station panel asks for a module, a battle or a request. The
 * content's frame event drives the road's arrow and box effect. RoadActions is held by reference
 * and must outlive the panels, as must the proxy for the station panel.
 */
#include "client/sarvekRoad/view/RoadPanels.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/sarvekRoad/SarvekRoadProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/events/Event.h"
#include "platform/movie/MovieClip.h"

namespace sarvekRoad {

namespace {
// Accepts null and an object without a parent. The caller's pointer keeps the object alive through
// the removal.
template <class T>
void detachPanel(const std::shared_ptr<T>& d) {
    if (auto* p = d ? d->parent() : nullptr) p->removeChild(*d);
}
}  // namespace

namespace {

constexpr int ICON_CARD = 99000, ICON_PORTRAIT = 99001;
constexpr int WARNING_NO_REVIVE = 4003, WARNING_ALL_FALLEN = 4012;
constexpr int TYPE_OWN = 1, TYPE_STATION = 2;
constexpr std::string_view SYSTEM_GUIDE_NEXT = "FunctionControlerMediator_nextSysGuide";
constexpr std::string_view SYSTEM_GUIDE_SAVE = "FunctionControlerMediator_saveSystemGuide";

// Builds an indexed art name: "box_" and 3 give "box_3".
std::string named(std::string_view stem, std::size_t i) { return std::string(stem) + std::to_string(i); }

// Returns null when the art has no such skin, so callers must be ready for a missing button. The
// action moves into the click listener and lives as long as that listener.
std::shared_ptr<zek::TouchButton> buttonOver(const platform::DisplayObjectContainer* in, std::string_view name,
                                             std::function<void()> action) {
    auto skin = art::box(in, name);
    if (!skin) return nullptr;
    auto b = std::make_shared<zek::TouchButton>(skin, nullptr, false);
    b->addEventListener(platform::MouseEvent::CLICK, [action = std::move(action)](platform::Event&) { action(); });
    return b;
}

// Clears the caller's own pointer too, so a second call does nothing.
void destroyButton(std::shared_ptr<zek::TouchButton>& b) {
    if (b) b->destroy();
    b.reset();
}

// Keeps the look and the input in step: a button that takes no taps is also drawn dark.
void enable(const std::shared_ptr<zek::TouchButton>& b, bool on) {
    if (!b) return;
    b->setEnabled(on);
    b->changeDisplayToDark(!on);
}

// A locked station: its button taps nothing and its gate is drawn grey.
void lockStation(const std::shared_ptr<zek::TouchButton>& b, bool locked) {
    enable(b, !locked);
    if (!b || !b->skin) return;
    if (locked)
        b->skin->setFilters({GameLogic::mathext::makeGrayFilter()});
    else
        b->skin->setFilters({});
}

}  // namespace

// Picks the offset by how many 660-wide areas the box's edge has passed: 600 gives 0, 700 gives
// 660, 1500 gives 1000 and 2000 gives 1340.
double scrollTarget(double areaPos, double contentWidth) {
    constexpr double range = SarvekLevelPanel::CONST_AREA_RANGE;
    // Past 2640 the edge is replaced by one measured from the content's end, and the tests below
    // then run on the new value. On content 3500 wide it becomes 2792, which gives 2132.
    if (areaPos > 4 * range) areaPos = contentWidth - 708;
    if (areaPos > 3 * range) return areaPos - range;
    if (areaPos > 2 * range) return areaPos - 500;
    if (areaPos > range) return range;
    return 0;
}

// Scales the hit points to a percentage and adds one, as frames start at 1: 50 of 200 gives 25 + 1
// = 26. The division rounds down, so 1 of 1000 still shows frame 1.
int hpFrame(std::int32_t hp, std::int32_t maxHp) {
    if (maxHp <= 0) return 1;
    // The product is taken in 64 bits because hit points above about 21 million times 100 would
    // overflow 32. Negative hit points count as 0, and the clamp below holds values over the
    // maximum at 101.
    const std::int64_t f = std::int64_t{std::max(hp, 0)} * 100 / maxHp + 1;
    return static_cast<int>(std::clamp<std::int64_t>(f, 1, 101));
}

// ------------------------------------------------------------------ the road

SarvekLevelPanel::SarvekLevelPanel(Container content, RoadActions& actions, std::function<bool()> isDrag)
    : content_(std::move(content)), actions_(actions), isDrag_(std::move(isDrag)) {
    // Without content nothing is wired, and the arrays stay null, which the other methods accept.
    const auto* c = content_.get();
    if (!c) return;
    for (std::size_t i = 0; i < CONST_NUM; ++i) {
        // The tap does nothing once destroy() has revoked the guard, or when the touch was a drag
        // of the road. notify is called without a test, so it must be set; showLoading may be
        // empty.
        levels_[i] = buttonOver(c, named("level_", i), [this, i, alive = alive_.watch()] {
            if (alive.expired() || (isDrag_ && isDrag_())) return;
            if (actions_.showLoading) actions_.showLoading();
            // The body is a pair of the panel type and the station's index from 0, not its id.
            actions_.notify(SarvekRoadProxy::CONST_SHOW_CHECKSTATION,
                            std::pair<int, int>{TYPE_STATION, static_cast<int>(i)});
            actions_.notify(SYSTEM_GUIDE_NEXT, {});
        });
        // Stations start locked and stay so until updateData() brings their state.
        lockStation(levels_[i], true);
        if ((boxes_[i] = art::clip(c, named("box_", i)))) {
            boxes_[i]->gotoAndStop(BOX_CLOSED);
            boxTaps_[i] = boxes_[i]->addEventListener(
                platform::MouseEvent::CLICK, [this, i, alive = alive_.watch()](platform::Event&) {
                    if (alive.expired() || (isDrag_ && isDrag_())) return;
                    if (actions_.showLoading) actions_.showLoading();
                    // The body here is the bare index from 0, as an int.
                    actions_.notify(SarvekRoadProxy::CONST_SHOW_AWARDBOX, static_cast<int>(i));
                    actions_.notify(SYSTEM_GUIDE_NEXT, {});
                });
        }
    }
    arrow_ = c->getChildByName("float_arrow");
    if (arrow_) arrow_->setVisible(false);
    // This listener captures the panel without a life guard, so destroy() has to remove it before
    // the panel goes.
    frameId_ = content_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

SarvekLevelPanel::~SarvekLevelPanel() { destroy(); }

// Keeps the resting height apart from the arrow's y, because onFrame() sets y anew from restY_ on
// each bob.
void SarvekLevelPanel::pointArrow(double x, double restY) {
    if (!arrow_) return;
    arrow_->setVisible(true);
    arrow_->setX(x);
    restY_ = restY;
    arrow_->setY(restY_);
}

// State 1 unlocks a station, 0 unlocks it with its box already opened, and any other value locks
// it. Guarders past the fifteenth are ignored, and stations past the end of a shorter list keep
// their look.
void SarvekLevelPanel::updateData(const std::vector<ExpeditionGuarder>& guarders, std::int32_t currentID,
                                  std::int32_t canReceive) {
    const double arrowH = arrow_ ? arrow_->height() : 0;
    for (std::size_t i = 0; i < guarders.size() && i < CONST_NUM; ++i) {
        const auto& g = guarders[i];
        const auto& button = levels_[i];
        const auto& box = boxes_[i];
        if (g.state == 1) {
            lockStation(button, false);
            // Only the current station moves the arrow, its box and the scroll target; another
            // station in state 1 keeps the box frame it had.
            if (g.id != currentID) continue;
            // With no reward waiting the arrow points at the station's button, otherwise at its
            // box, which then shows the ready frame.
            if (canReceive == 0) {
                if (box) box->gotoAndStop(BOX_CLOSED);
                if (button && button->skin)
                    pointArrow(button->skin->x() + arrowH / 2 + 13, button->skin->y() - arrowH + 12);
            } else {
                if (box) box->gotoAndStop(BOX_READY);
                if (box) pointArrow(box->x() + arrowH / 2, box->y() - arrowH);
            }
            // Passes the box's right edge, not its left, as scrollTarget() expects. The result is
            // kept for areaPos(); the road isn't scrolled here.
            if (box) areaPos_ = scrollTarget(box->x() + box->width(), content_ ? content_->width() : 0);
        } else if (g.state == 0) {
            lockStation(button, false);
            if (box) {
                box->gotoAndStop(BOX_OPENED);
                box->setMouseEnabled(false);
            }
        } else {
            lockStation(button, true);
            if (box) box->gotoAndStop(BOX_CLOSED);
        }
    }
}

void SarvekLevelPanel::playOpenBoxEff(std::shared_ptr<platform::MovieClip> effect,
                                      const std::vector<ExpeditionGuarder>& guarders, std::int32_t id,
                                      std::function<void()> done) {
    // Ids count from 1 and the arrays from 0, so station 1 opens box 0.
    const std::int32_t at = id - 1;
    if (at < 0 || at >= CONST_NUM || !boxes_[static_cast<std::size_t>(at)]) {
        // done also runs when there is no box or no effect to play, so the caller's next step
        // isn't lost.
        if (done) done();
        return;
    }
    auto& box = boxes_[static_cast<std::size_t>(at)];
    // The box turns to its opened frame only if the guarder list already has the station in state
    // 0.
    if (static_cast<std::size_t>(at) < guarders.size() && guarders[static_cast<std::size_t>(at)].state == 0) {
        box->gotoAndStop(BOX_OPENED);
        box->setMouseEnabled(false);
    }
    if (!effect) {
        if (done) done();
        return;
    }
    // A new effect takes the place of one still playing, whose done is replaced below without
    // being run.
    if (effect_) detachPanel(effect_);
    effect_ = std::move(effect);
    effectDone_ = std::move(done);
    effect_->setScaleX(0.5);
    effect_->setScaleY(0.5);
    // The position is in the box's own coordinates, since the effect becomes its child.
    effect_->setPosition(33, 33);
    effect_->gotoAndStop(1);
    box->addChild(effect_);
}

void SarvekLevelPanel::onFrame() {
    if (arrow_ && arrow_->visible()) {
        // The arrow swings one pixel either side of its resting height. At 0.4 radians a frame, a
        // full swing takes about 16 frames.
        arrow_->setY(restY_ + std::sin(bobAngle_));
        bobAngle_ += 0.4;
    }
    if (!effect_) return;
    // Slows the effect to one step every fourth frame: 18 falls to 12, 6, 0 and then -6, which is
    // below zero, so the clip advances and the count returns to 18.
    effectStep_ -= 6;
    if (effectStep_ < 0) {
        effectStep_ = 18;
        effect_->nextFrame();
    }
    if (effect_->currentFrame() >= effect_->totalFrames()) {
        // done is moved out and run last, after the effect's state is cleared. It can therefore
        // start another effect without this code wiping it, and playing() is already false when it
        // runs.
        auto done = std::move(effectDone_);
        detachPanel(effect_);
        effect_.reset();
        effectStep_ = 24;
        if (done) done();
    }
}

// The guard is revoked first so that late taps find it expired, and content_ is released last
// because removing the frame listener needs it. An effect still playing is dropped without running
// its done. The destructor calls this again after an explicit call and finds the parts already
// cleared.
void SarvekLevelPanel::destroy() {
    alive_.revoke();
    if (content_ && frameId_) content_->removeEventListener(frameId_);
    frameId_ = 0;
    if (effect_) detachPanel(effect_);
    effect_.reset();
    effectDone_ = nullptr;
    for (auto& b : levels_) destroyButton(b);
    for (std::size_t i = 0; i < CONST_NUM; ++i) {
        if (boxes_[i] && boxTaps_[i]) boxes_[i]->removeEventListener(boxTaps_[i]);
        boxTaps_[i] = 0;
        boxes_[i].reset();
    }
    arrow_.reset();
    content_.reset();
}

// ------------------------------------------------------------------ a card

SRStationTile::SRStationTile(Container ui, RoadActions& actions) : ui_(std::move(ui)), actions_(actions) {
    const auto* a = ui_.get();
    if (!a) return;
    icon_ = art::box(a, "slot");
    if (icon_) {
        if (auto di = icon_->getChildByName("di_mc")) di->setVisible(false);
        if (auto digits = art::box(icon_.get(), "strengthenSp")) {
            digits_ = std::make_unique<GameLogic::NumberBitmapRanger>(digits);
            // The last child is drawn on top, so this keeps the digits above the rest of the slot.
            icon_->setChildIndex(*digits, icon_->numChildren() - 1);
        }
    }
    art::show(a->getChildByName("numSp"), false);
    // Starts the tile blank, with its bar, fallen mark and icon hidden.
    setVo(nullptr);
}

SRStationTile::~SRStationTile() { destroy(); }

void SRStationTile::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

// Null empties the tile. Otherwise the card is copied into vo_, so the caller's card need not
// outlive the call.
void SRStationTile::setVo(const ExpeditionCard* card) {
    const auto* a = ui_.get();
    if (!a) return;
    auto bar = art::clip(a, "HpBar");
    auto fallen = a->getChildByName("isDeaded");
    if (!card) {
        vo_.reset();
        if (icon_) {
            if (actions_.clearIcon) actions_.clearIcon(icon_);
            icon_->setVisible(false);
        }
        art::show(fallen, false);
        if (bar) {
            bar->gotoAndStop(1);
            bar->setVisible(false);
        }
        return;
    }
    vo_ = *card;
    const bool dead = card->hp == 0;
    if (icon_) icon_->setVisible(true);
    art::show(fallen, dead);
    if (bar) {
        bar->setVisible(true);
        bar->gotoAndStop(hpFrame(card->hp, card->maxHp));
    }
    if (icon_) {
        // The old picture is cleared first, so a card whose appearance is 0 shows none rather than
        // the last card's.
        if (actions_.clearIcon) actions_.clearIcon(icon_);
        const int appr = actions_.fighterAppr ? actions_.fighterAppr(card->id) : 0;
        if (appr > 0 && actions_.creatureIcon) actions_.creatureIcon(icon_, appr, ICON_CARD);
        // The marks stay over the picture.
        for (const char* mark : {"cardType", "useSp", "strengthenSp"})
            if (auto m = icon_->getChildByName(mark)) icon_->setChildIndex(*m, icon_->numChildren() - 1);
        // The filter is also reset for a living card, because the tile is reused and may still be
        // grey from a fallen one.
        if (dead)
            icon_->setFilters({GameLogic::mathext::makeGrayFilter()});
        else
            icon_->setFilters({});
        // Frames start at 1, so a star of 0 shows frame 1.
        if (auto type = art::clip(icon_.get(), "cardType")) type->gotoAndStop(std::max(1, card->star));
        if (digits_) {
            digits_->setNumber(card->quility);
            digits_->setVisible(true);
        }
        auto use = art::box(icon_.get(), "useSp");
        art::show(use, card->level > 0);
        if (card->level > 0) art::setText(art::field(use.get(), "text"), "Lv. " + std::to_string(card->level));
    }
}

// The picture is cleared while icon_ still holds its container; the pointers are dropped after
// that.
void SRStationTile::destroy() {
    if (icon_ && actions_.clearIcon) actions_.clearIcon(icon_);
    if (digits_) digits_->destroy();
    digits_.reset();
    if (auto bar = art::clip(ui_.get(), "HpBar")) bar->gotoAndStop(1);
    icon_.reset();
    ui_.reset();
}

// ------------------------------------------------------------------ the station panel

CheckStationPanel::CheckStationPanel(Container art, RoadActions& actions, SarvekRoadProxy& proxy)
    : GameLogic::PopupView(std::move(art), true), actions_(actions), proxy_(proxy) {
    const auto* a = panel_.get();
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (auto t = art::box(a, named("slot_", i))) tiles_[i] = std::make_unique<SRStationTile>(t, actions_);
    // Wraps a button's action so that a tap arriving after destroy() does nothing.
    const auto guard = [alive = alive_.watch()](std::function<void()> f) {
        return [alive, f = std::move(f)] {
            if (!alive.expired()) f();
        };
    };
    kabuto_ = buttonOver(a, "kabutoBtn", guard([this] { onKabuto(); }));
    formation_ = buttonOver(a, "stationBtn", guard([this] {
                                if (actions_.openModule) actions_.openModule(utils::ModuleDefined::RoleBagModule);
                            }));
    challenge_ = buttonOver(a, "challengeBtn", guard([this] { onChallenge(); }));
}

CheckStationPanel::~CheckStationPanel() { destroy(); }

bool CheckStationPanel::showing() const { return panel_ && panel_->parent() && panel_->visible(); }

// Tiles past the end of the list are emptied and hidden: two cards leave the third tile hidden.
// The pointers into the list are used only during the call.
void CheckStationPanel::showCards(const std::vector<ExpeditionCard>& cards) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i]) continue;
        tiles_[i]->setVo(i < cards.size() ? &cards[i] : nullptr);
        tiles_[i]->setVisible(i < cards.size());
    }
}

void CheckStationPanel::updateData(int type, int index) {
    const auto* a = panel_.get();
    type_ = type;
    auto title = art::clip(a, "title_mc");
    auto icon = art::box(a, "iconMc");
    if (type == TYPE_OWN) {
        index_ = -1;
        // With no station held, onChallenge() stops before it can start a battle.
        station_.reset();
        if (title) title->gotoAndStop(1);
        art::show(challenge_ ? challenge_->skin : nullptr, false);
        art::show(kabuto_ ? kabuto_->skin : nullptr, true);
        art::show(formation_ ? formation_->skin : nullptr, true);
        RoadPlayer me;
        if (actions_.player && actions_.player(me)) {
            art::setText(art::field(a, "nameTf"), me.name);
            art::setHtml(art::field(a, "levelTf"), std::to_string(me.level));
            if (icon && actions_.clearIcon) actions_.clearIcon(icon);
            if (icon && actions_.creatureIcon) actions_.creatureIcon(icon, me.appr, ICON_PORTRAIT);
        }
        showCards(proxy_.myInfo.cards);
        return;
    }
    index_ = index;
    // An index outside the list forgets the station and leaves the rest of the panel as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= proxy_.guarders.size()) {
        station_.reset();
        return;
    }
    // Holds a copy of the list's entry, so the id sent by onChallenge() is that of the station
    // shown, even if the proxy's list is replaced meanwhile.
    station_ = proxy_.guarders[static_cast<std::size_t>(index)];
    art::show(challenge_ ? challenge_->skin : nullptr, true);
    art::show(kabuto_ ? kabuto_->skin : nullptr, false);
    art::show(formation_ ? formation_->skin : nullptr, false);
    if (title) title->gotoAndStop(2);
    if (!station_->oppent) return;
    // Only the current station can be challenged, and only while no reward is waiting.
    enable(challenge_, station_->id == proxy_.currentID && proxy_.canReceive == 0);
    const auto& who = *station_->oppent;
    // The name carries the station's place on the road: station 3 of 15 adds "(3/15)".
    art::setText(art::field(a, "nameTf"),
                 who.name + "(" + std::to_string(station_->id) + "/" + std::to_string(proxy_.guarders.size()) + ")");
    art::setHtml(art::field(a, "levelTf"), std::to_string(who.level));
    if (icon && actions_.clearIcon) actions_.clearIcon(icon);
    if (icon && actions_.creatureIcon) actions_.creatureIcon(icon, who.appr, ICON_PORTRAIT);
    showCards(who.cards.cards);
}

// Looks at the player's own cards, not the guard's: one with hit points left is enough. An empty
// team counts as fallen and gets the warning.
void CheckStationPanel::onChallenge() {
    const auto& cards = proxy_.myInfo.cards;
    const bool canFight = std::any_of(cards.begin(), cards.end(), [](const ExpeditionCard& c) { return c.hp > 0; });
    // Sent before the checks, so the guide is told of the tap even when no battle follows.
    actions_.notify(SYSTEM_GUIDE_SAVE, {});
    if (!station_) return;
    if (!canFight) {
        if (actions_.warning) actions_.warning(WARNING_ALL_FALLEN);
        return;
    }
    if (actions_.showLoading) actions_.showLoading();
    if (actions_.enterWar) actions_.enterWar(20, station_->id);
}

// With no revives left it only warns. Otherwise it sends the request and leaves the proxy's count
// unchanged here.
void CheckStationPanel::onKabuto() {
    if (proxy_.rebornTime == 0) {
        if (actions_.warning) actions_.warning(WARNING_NO_REVIVE);
        return;
    }
    if (actions_.showLoading) actions_.showLoading();
    ReqExpeditionRebornCntPtl revive;
    if (actions_.send) actions_.send(revive);
}

void CheckStationPanel::destroy() {
    // The destructor calls destroy() too, so the flag keeps an earlier explicit call from being
    // repeated.
    if (destroyed_) return;
    destroyed_ = true;
    alive_.revoke();
    // The icon is looked up through panel_, so it is cleared before release() runs.
    if (auto icon = art::box(panel_.get(), "iconMc"); icon && actions_.clearIcon) actions_.clearIcon(icon);
    destroyButton(kabuto_);
    destroyButton(formation_);
    destroyButton(challenge_);
    for (auto& t : tiles_) t.reset();
    release();
}

// ------------------------------------------------------------------ the reward panels

RoadAwardPanel::RoadAwardPanel(Container art, RoadActions& actions, int slots)
    : GameLogic::PopupView(std::move(art), true), actions_(actions) {
    for (int i = 0; i < slots; ++i) {
        auto s = art::box(panel_.get(), named("slot_", static_cast<std::size_t>(i)));
        // A missing slot still adds a null entry, so slots_ and counts_ keep the same length and
        // index.
        slots_.push_back(s ? std::make_unique<GameLogic::CardSlot>(s) : nullptr);
        counts_.push_back(art::field(panel_.get(), named("nameTf_", static_cast<std::size_t>(i))));
    }
}

RoadAwardPanel::~RoadAwardPanel() { releaseSlots(); }

bool RoadAwardPanel::showing() const { return panel_ && panel_->parent() && panel_->visible(); }

// Slots without an award, or whose item can't be made, are emptied and hidden along with their
// count. The count text comes from the made item's stack: 5 shows "x5".
void RoadAwardPanel::updateAward(const std::vector<ExpeditionAward>& awards) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto item = i < awards.size() && actions_.item ? actions_.item(awards[i].itemId, awards[i].count) : nullptr;
        auto& slot = slots_[i];
        if (item) {
            if (slot) {
                slot->setItemVo(item, {}, false);
                if (slot->ui) slot->ui->setVisible(true);
            }
            if (counts_[i]) {
                counts_[i]->setText("x" + std::to_string(item->Stack()));
                counts_[i]->setVisible(true);
            }
        } else {
            if (slot) {
                slot->reset();
                if (slot->ui) slot->ui->setVisible(false);
            }
            if (counts_[i]) counts_[i]->setVisible(false);
        }
    }
}

// Empties both lists together, so a later updateAward() has nothing to loop over and a second
// release does nothing.
void RoadAwardPanel::releaseSlots() {
    for (auto& s : slots_)
        if (s) s->destroy();
    slots_.clear();
    counts_.clear();
}

SarvekCheckAwardPanel::SarvekCheckAwardPanel(Container art, RoadActions& actions)
    : RoadAwardPanel(std::move(art), actions, 2) {
    // A tap on the dim closes the preview.
    if (mask_) maskTap_ = mask_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { remove(); });
}

// The mask's listener captures this panel, so it is removed before the base classes are torn down.
SarvekCheckAwardPanel::~SarvekCheckAwardPanel() { releaseMask(); }

void SarvekCheckAwardPanel::releaseMask() {
    if (mask_ && maskTap_) mask_->removeEventListener(maskTap_);
    // Zero marks the listener as gone, which lets releaseMask() be called again from the
    // destructor.
    maskTap_ = 0;
}

SarvekGetAwardPanel::SarvekGetAwardPanel(Container art, RoadActions& actions)
    : RoadAwardPanel(std::move(art), actions, 3) {
    ok_.add(panel_.get(), "okBtn", [this] { hide(); });
}

}  // namespace sarvekRoad
