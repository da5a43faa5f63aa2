/*
 * Runs the upgrade tab: one target card, a row of slots for the cards fed to it, a blinking
 * preview of the gain and the animation after the upgrade. The target and the feed list live in
 * the proxy as curCard and selectList. A frame listener on the art drives both the blinking and
 * the bar. setItem shows a new card at once, but when the same card comes back with other
 * experience or level it plays the bar to the new values. clearPanel returns the panel to its
 * empty state.
 */
#include "client/cardUpgrade/view/CardUpgradePanel.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace cardUpgrade {

namespace {

using GameLogic::mathext;
constexpr std::uint32_t kCardArt = 99006;

template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void showUpgradeChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name, bool on) {
    if (auto o = c ? c->getChildByName(name) : nullptr) o->setVisible(on);
}

// Frames count from 1, so a value of 0, such as a star level of 0, shows frame 1.
void frameOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name, int frame) {
    if (auto clip = childOf<platform::MovieClip>(c, name)) clip->gotoAndStop(std::max(1, frame));
}

// The result may be null: CardExpBar then takes every need as 0, and addExp puts an empty table in
// its place.
std::shared_ptr<const std::map<int, int>> tableOf(const GameLogic::Fighter& f) {
    return utils::ConfigResManager::instance().getCardLevelsByStar(f.starlv);
}

}  // namespace

// Empties the card picture and keeps a transparent area of the card's size, so
// that the empty target still takes the touch.
void CardUpgradePanel::clearTarget() {
    if (!targetMc) return;
    targetMc->removeChildren();
    auto hit = std::make_shared<platform::Sprite>();
    hit->graphics().beginFill(0x000000, 0);
    hit->graphics().drawRect(0, 0, targetW_, targetH_);
    hit->graphics().endFill();
    targetMc->addChild(hit);
}

CardUpgradePanel::CardUpgradePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, platform::Services& run,
                                   CardUpgradeProxy& proxy, std::function<void()> advance,
                                   std::function<bool()> tutorialSetUp)
    : ui_(std::move(ui)),
      run_(run),
      proxy_(proxy),
      advance_(std::move(advance)),
      tutorialSetUp_(std::move(tutorialSetUp)) {
    if (!ui_) return;
    for (int i = 0; i < ROW_COL; ++i)
        if (auto s = childOf<platform::DisplayObjectContainer>(ui_, "slot_" + std::to_string(i))) {
            slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::CardSlot>(s, i);
            // The listener carries no slot index, as a click on any of these slots opens the bag
            // for the whole feed list.
            s->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { clickSlot(); });
        }
    targetMc = childOf<platform::DisplayObjectContainer>(ui_, "targetMc");
    // The cover over an empty target lets the touch through to the target area.
    if (auto cover = childOf<platform::DisplayObjectContainer>(ui_, "masklv")) {
        cover->setMouseEnabled(false);
        cover->setMouseChildren(false);
    }
    if (targetMc) targetMc->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { clickTarget(); });
    // The mask gives the card picture's place and size and is then removed. It has to be read
    // before clearPanel below, which draws the touch area from targetW_ and targetH_.
    if (auto mask = ui_->getChildByName("cardMask")) {
        if (targetMc) targetMc->setPosition(mask->x(), mask->y());
        targetW_ = mask->width();
        targetH_ = mask->height();
        ui_->removeChild(*mask);
    }
    if (auto btn = childOf<platform::DisplayObjectContainer>(ui_, "quickBtn")) {
        quickBtn = std::make_shared<zek::TouchButton>(btn, nullptr, false);
        quickBtn->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { quickFill(); });
    }
    if (auto btn = childOf<platform::DisplayObjectContainer>(ui_, "upgradeBtn")) {
        upgradeBtn = std::make_shared<zek::TouchButton>(btn);
        upgradeBtn->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { upgrade(); });
    }
    auto pb = ui_->getChildByName("pbMc");
    // Measured here because clearPanel sets the bar's width to 0; addExp scales the preview strip
    // by it.
    if (pb) barWidth_ = pb->width();
    bar_ = std::make_unique<CardExpBar>(pb);
    preview_ = ui_->getChildByName("maskMc");
    if (preview_) preview_->setWidth(0);
    if (auto d = childOf<platform::DisplayObjectContainer>(ui_, "dengji"))
        levelDigits_ = std::make_unique<GameLogic::NumberBitmapRanger>(d);
    if (auto lv = childOf<platform::DisplayObjectContainer>(ui_, "cardLevel"))
        if (auto d = childOf<platform::DisplayObjectContainer>(lv, "level"))
            qualityDigits_ = std::make_unique<GameLogic::NumberBitmapRanger>(d);
    for (const char* name : {"zhengPic", "eff1", "eff2", "all_eat_eff"}) showUpgradeChild(ui_, name, false);
    clearPanel();
}

CardUpgradePanel::~CardUpgradePanel() { release(); }

bool CardUpgradePanel::visible() const { return ui_ && ui_->visible(); }
void CardUpgradePanel::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

void CardUpgradePanel::setText(const char* field, const std::string& text) {
    if (auto tf = childOf<platform::TextField>(ui_, field)) tf->setText(text);
}

std::string CardUpgradePanel::text(const char* field) const {
    auto tf = childOf<platform::TextField>(ui_, field);
    return tf ? tf->text() : std::string();
}

// Hides the gain but leaves its texts and width. blinkUp_ keeps its value: if it is false, the
// next blinking frame clamps alpha_ at 0 and turns it upwards.
void CardUpgradePanel::stopBlink() {
    blinking_ = false;
    alpha_ = 0;
    for (const char* name : {"hp1Tf", "attack1Tf", "lv1Tf"})
        if (auto o = ui_ ? ui_->getChildByName(name) : nullptr) o->setAlpha(0);
    if (preview_) preview_->setAlpha(0);
}

void CardUpgradePanel::clearPanel() {
    showUpgradeChild(ui_, "masklv", true);
    stopFrame();
    if (targetMc) clearTarget();
    if (auto name = childOf<platform::DisplayObjectContainer>(ui_, "CardName")) name->removeChildren();
    // The frame listener is what normally updates this button, and it was removed above, so the
    // button is enabled by hand.
    if (quickBtn) quickBtn->setEnabled(true);
    // Makes the next setItem write its values directly and call init on the bar instead of
    // animating from the former card.
    barReady_ = false;
    stopBlink();
    // Has to follow stopBlink, which sets this field's alpha to 0.
    if (auto o = ui_ ? ui_->getChildByName("lv1Tf") : nullptr) o->setAlpha(1);
    proxy_.curCard.reset();
    for (const char* f : {"tojieTf", "lvTf", "lv1Tf", "hpTf", "attackTf", "hp1Tf", "attack1Tf"}) setText(f, "");
    setText("costTf", "0");
    if (preview_) preview_->setWidth(0);
    if (bar_) bar_->reset();
    showUpgradeChild(ui_, "CardTypeMc", false);
    showUpgradeChild(ui_, "dengji", false);
    showUpgradeChild(ui_, "cardLevel", false);
    frameOf(ui_, "cardBg", 2);
    frameOf(ui_, "gongsufang", 4);
    lastGuid_.clear();
    lastExp_ = -1;
}

void CardUpgradePanel::setItem(std::shared_ptr<GameLogic::FighterCard> card) {
    if (!ui_) return;
    if (!card || !card->fighter) {
        if (!proxy_.curCard) clearPanel();
        return;
    }
    const auto& f = *card->fighter;
    // Three cases: another card starts afresh, the same card with unchanged experience and level
    // just loses its preview, and the same card with a change goes on to the animation below.
    if (card->Guid() != lastGuid_) {
        stopBlink();
        barReady_ = false;
    } else if (f.upgradeExp == lastExp_ && f.level == lastLevel_ && barReady_) {
        setText("hp1Tf", "");
        setText("attack1Tf", "");
        if (auto o = ui_->getChildByName("lv1Tf")) o->setAlpha(0);
        if (preview_) preview_->setWidth(0);
        return;
    }
    bool anyFed = false;
    for (const auto& s : slots_) anyFed = anyFed || (s && s->item());
    if (!anyFed) {
        setText("hp1Tf", "");
        setText("attack1Tf", "");
        if (preview_) preview_->setWidth(0);
        if (auto o = ui_->getChildByName("lv1Tf")) o->setAlpha(0);
    }
    proxy_.curCard = card;
    showUpgradeChild(ui_, "masklv", false);
    showUpgradeChild(ui_, "CardTypeMc", true);
    frameOf(ui_, "CardTypeMc", f.starlv);
    frameOf(ui_, "cardBg", 1);
    auto row = utils::ConfigResManager::instance().getFighterInfoById(f.id);
    // stoi throws on text that is no number or is out of range; frame 1 is kept then, as it is
    // when the row is missing.
    int kind = 1;
    if (row) try {
            kind = std::stoi(row->type);
        } catch (const std::exception&) {}
    frameOf(ui_, "gongsufang", kind);
    showUpgradeChild(ui_, "dengji", true);
    if (levelDigits_) {
        levelDigits_->setNumber(f.level);
        levelDigits_->rightAlign();
    }
    showUpgradeChild(ui_, "cardLevel", f.quality > 0);
    if (qualityDigits_ && f.quality > 0) {
        qualityDigits_->setNumber(f.quality);
        qualityDigits_->rightAlign();
    }
    if (auto name = childOf<platform::DisplayObjectContainer>(ui_, "CardName"))
        GameLogic::IconResManager::loadCreatureNameIcon(f.appr, kCardArt, name);
    // The first showing copies the fighter's values. Later ones leave hp_, attack_ and shownLevel_
    // at the old values, so that frame can raise them level by level as the bar climbs.
    if (!barReady_) {
        hp_ = f.hp;
        attack_ = f.attack();
        setText("hpTf", std::to_string(hp_));
        setText("attackTf", std::to_string(attack_));
        setText("costTf", std::to_string(costTotal));
        setText("lvTf", std::to_string(f.level));
        shownLevel_ = f.level;
        hpGrow_ = f.hpGrow;
        attackGrow_ = f.attackGrow;
        if (bar_) bar_->init(f.upgradeExp, f.level, tableOf(f));
        barReady_ = true;
    } else {
        if (bar_) bar_->playTo(f.upgradeExp, f.level);
        // frame raises the shown level, hp and attack while blinking_ is false, so the blinking
        // has to end before the bar plays.
        stopBlink();
        setText("costTf", std::to_string(costTotal));
        startFrame();
    }
    lastGuid_ = card->Guid();
    lastExp_ = f.upgradeExp;
    lastLevel_ = f.level;
    if (targetMc) {
        clearTarget();
        GameLogic::IconResManager::loadCreatureIcon(f.appr, kCardArt, targetMc);
    }
}

void CardUpgradePanel::updateCardList(std::shared_ptr<std::vector<ViceCardInfo>> list) {
    costTotal = 0;
    // A null list becomes an empty one, since selectList is dereferenced right below.
    proxy_.selectList = list ? list : std::make_shared<std::vector<ViceCardInfo>>();
    const auto& entries = *proxy_.selectList;
    if (!entries.empty()) startFrame();
    const int level = proxy_.curCard && proxy_.curCard->fighter ? proxy_.curCard->fighter->level : 0;
    std::vector<std::shared_ptr<GameLogic::Item>> units;
    for (const auto& e : entries)
        for (int k = 0; k < e.count; ++k) units.push_back(e.item);
    costTotal = feedCost(level, entries);
    setText("costTf", std::to_string(costTotal));
    sortForFeed(units);
    // Units beyond ROW_COL get no slot, while the cost above covers the whole list; slots left
    // over are emptied.
    for (int i = 0; i < ROW_COL; ++i) {
        auto& s = slots_[static_cast<std::size_t>(i)];
        if (!s) continue;
        if (static_cast<std::size_t>(i) < units.size())
            s->setItemVo(units[static_cast<std::size_t>(i)], {}, false);
        else
            s->reset();
    }
}

// Shows what the total experience would bring without changing the card: strip width, added levels
// and added stats. A total of 0 or less, or no target, ends the blinking.
void CardUpgradePanel::addExp(int total) {
    if (total <= 0 || !proxy_.curCard || !proxy_.curCard->fighter) {
        stopBlink();
        return;
    }
    const auto& f = *proxy_.curCard->fighter;
    auto table = tableOf(f);
    const LevelTable empty;
    const auto& t = table ? *table : empty;
    const auto p = cardUpgrade::previewLevel(t, f.level, f.upgradeExp, total);
    previewLevel_ = p.level;
    blinking_ = true;
    // The strip is measured against the need of the current level: a rest of 150 out of 600 on a
    // bar 200 wide gives 50. Without a next row, or when the level rises, it takes the full width.
    const int next = levelExp(t, f.level + 1);
    if (preview_)
        preview_->setWidth(next > 0 ? std::min(1.0, static_cast<double>(p.rest) / next) * barWidth_ : barWidth_);
    if (p.level > f.level) {
        if (preview_) preview_->setWidth(barWidth_);
        setText("hp1Tf", "+ " + std::to_string((p.level - f.level) * hpGrow_));
        setText("attack1Tf", "+ " + std::to_string((p.level - f.level) * attackGrow_));
    } else {
        setText("hp1Tf", "");
        setText("attack1Tf", "");
    }
    startFrame();
}

// The frame handler listens to the art's frames.
void CardUpgradePanel::startFrame() {
    // A nonzero frameId_ means the listener is in place, so repeated calls do not add a second one
    // and the bar keeps to one step a frame.
    if (frameId_ || !ui_) return;
    frameOn_ = ui_;
    frameId_ = ui_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { frame(); });
}

void CardUpgradePanel::stopFrame() {
    if (auto on = frameOn_.lock(); on && frameId_) on->removeEventListener(frameId_);
    frameId_ = 0;
    frameOn_.reset();
}

void CardUpgradePanel::frame() {
    if (bar_) bar_->update();

    if (blinking_) {
        alpha_ += blinkUp_ ? BLINK_STEP : -BLINK_STEP;
        if (alpha_ >= 1) {
            alpha_ = 1;
            blinkUp_ = false;
        } else if (alpha_ <= 0) {
            alpha_ = 0;
            blinkUp_ = true;
        }
        for (const char* name : {"hp1Tf", "attack1Tf"})
            if (auto o = ui_->getChildByName(name)) o->setAlpha(alpha_);
        if (preview_) preview_->setAlpha(alpha_);
        // A preview of level 5 over a shown level of 3 blinks +2; without a level gain the plain
        // level is written.
        if (previewLevel_ != shownLevel_) {
            setText("lv1Tf", "+" + std::to_string(previewLevel_ - shownLevel_));
            if (auto o = ui_->getChildByName("lv1Tf")) o->setAlpha(alpha_);
        } else {
            setText("lvTf", std::to_string(shownLevel_));
        }
    } else {
        for (const char* name : {"hp1Tf", "attack1Tf", "lv1Tf"})
            if (auto o = ui_->getChildByName(name)) o->setAlpha(0);
        if (preview_) preview_->setAlpha(0);
        // A loop, not a single step, because the bar jumps straight to the target level when a
        // level has no next row. From 3 to 5 with hpGrow_ 20, hp_ rises by 20 twice and ends 40
        // higher.
        while (bar_ && bar_->level() > shownLevel_) {
            ++shownLevel_;
            hp_ += hpGrow_;
            attack_ += attackGrow_;
            setText("lvTf", std::to_string(shownLevel_));
            setText("hpTf", std::to_string(hp_));
            setText("attackTf", std::to_string(attack_));
        }
    }
    if (quickBtn) quickBtn->setEnabled(!isPlay());
}

// Replaces the whole feed choice: the old slots and selection go first, then the new list is
// stored, previewed and laid out. advance_ runs even when no target is set, unlike in upgrade.
void CardUpgradePanel::quickFill() {
    if (advance_) advance_();
    if (!proxy_.curCard) {
        mathext::openWarning(WARNING_NO_TARGET);
        return;
    }
    auto cards = proxy_.getCardItem();
    for (auto& s : slots_)
        if (s) s->reset();
    costTotal = 0;
    proxy_.selection().clear();
    // The namespace is spelled out because this method has the same name and would hide the free
    // function.
    auto fill = cardUpgrade::quickFill(cards, proxy_.curCard->Guid(), proxy_.upMaxNeedExp());
    auto list = std::make_shared<std::vector<ViceCardInfo>>(fill.selection);
    setText("costTf", "0");
    proxy_.selectList = list;
    addExp(proxy_.addGetExp());
    updateCardList(list);
    if (fill.candidates && fill.selection.empty()) mathext::openWarning(WARNING_NOTHING_FITS);
    if (!fill.candidates) mathext::openWarning(WARNING_NO_CANDIDATE);
}

// The target is checked before the feed, and both before the loading bar, so a refused upgrade
// sends nothing and does not run advance_. The shown numbers move once setItem gets the changed
// card.
void CardUpgradePanel::upgrade() {
    if (!proxy_.curCard) {
        mathext::openWarning(WARNING_NO_TARGET);
        return;
    }
    if (proxy_.selection().empty()) {
        mathext::openWarning(WARNING_NO_FEED);
        return;
    }
    utils::LoadingBar::show();
    ReqLevelUpFightCardCntPtl request(proxy_.curCard->Guid(), proxy_.selection());
    GameLogic::SocketConnection::sendBin(request);
    if (advance_) advance_();
}

void CardUpgradePanel::clickSlot() {
    if ((tutorialSetUp_ && tutorialSetUp_()) || isPlay()) return;
    if (!proxy_.curCard) {
        mathext::openWarning(WARNING_NO_TARGET);
        return;
    }
    utils::Module::SendNotification(
        CardUpgradeProxy::CONST_OPEN_CARDBAG,
        com::makeRecord(
            {{"type", static_cast<int>(FEED)}, {"selecAry", proxy_.selectList}, {"addExp", proxy_.addGetExp()}}));
}

void CardUpgradePanel::clickTarget() {
    if (isPlay()) return;
    utils::Module::SendNotification(CardUpgradeProxy::CONST_OPEN_CARDBAG,
                                    com::makeRecord({{"type", static_cast<int>(TARGET)}}));
}

void CardUpgradePanel::playAllSlotEffect() {
    auto& art = run_.ensure<platform::SymbolTable>();
    for (auto& s : slots_) {
        if (!s || !s->item()) continue;
        auto effect = std::dynamic_pointer_cast<platform::MovieClip>(art.createInstance("card_eat_effect"));
        // Without the effect art the slot is emptied at once, as no callback would do it.
        if (!effect) {
            s->reset();
            continue;
        }
        // The callback empties the slot through a raw pointer. The slot objects stay in slots_
        // even after release, until the panel itself is destroyed.
        auto* slot = s.get();
        s->playEffect(effect, "add", 10, -43, -43, [slot] { slot->reset(); });
    }
    // The choice is cleared now, while the effects may still be playing, so another upgrade needs
    // new feed cards.
    proxy_.selection().clear();
    setText("costTf", "0");
}

void CardUpgradePanel::release() {
    if (!ui_) return;
    // Runs while ui_ is still set, because it resets the texts through ui_; it also removes the
    // frame listener that points to this panel. The guard above makes a second call, as from the
    // destructor, do nothing.
    clearPanel();
    for (auto& s : slots_)
        if (s) s->destroy();
    for (auto* b : {&quickBtn, &upgradeBtn})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    if (levelDigits_) levelDigits_->destroy();
    if (qualityDigits_) qualityDigits_->destroy();
    if (bar_) bar_->destroy();
    proxy_.curCard.reset();
    ui_.reset();
}

}  // namespace cardUpgrade
