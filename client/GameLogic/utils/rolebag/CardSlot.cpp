/*
 * Fills the art of one item slot from an item, empties it again, reports clicks on it and can play
 * a movie clip over it. The constructor looks up the named art children once and starts with the
 * optional ones hidden; an absent child stays null and its part is skipped. setItemVo is the main
 * path: it clears the traces of the last item, then picks the picture, badges, labels and frame by
 * the item's kind and class. playEffect hands control to a loop frame listener, which later
 * empties the slot through reset and setItemVo and then runs the caller's callback. After destroy
 * the container is released, so later calls to setItemVo do nothing.
 */
#include "client/GameLogic/utils/rolebag/CardSlot.h"

#include <algorithm>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/event/CommonEvent.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/GrayCover.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ItemCfg.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {
// A null container gives null, so a lookup inside an optional child needs no check of its own.
template <class T>
std::shared_ptr<T> slotChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? c->getChild<T>(name) : nullptr;
}
void hide(const std::shared_ptr<platform::DisplayObject>& o) {
    if (o) o->setVisible(false);
}
// An unknown mode falls back to Normal, so a misspelt name changes the look but does not fail.
platform::BlendMode blendOf(std::string_view mode) {
    if (mode == "add") return platform::BlendMode::Add;
    if (mode == "screen") return platform::BlendMode::Screen;
    if (mode == "multiply") return platform::BlendMode::Multiply;
    return platform::BlendMode::Normal;
}
}  // namespace

// ------------------------------------------------------------------ LabelSlot

LabelSlot::LabelSlot(std::shared_ptr<platform::DisplayObjectContainer> slot, int itemPos) : ui(std::move(slot)) {
    if (!ui) return;
    index_ = itemPos;
    di_ = slotChild<platform::MovieClip>(ui, "di_mc");
    if (di_) {
        di_->stop();
        di_->setVisible(false);
        di_->setMouseEnabled(false);
    }
}

LabelSlot::~LabelSlot() = default;

bool LabelSlot::visible() const { return ui && ui->visible(); }
void LabelSlot::setVisible(bool v) {
    if (ui) ui->setVisible(v);
}

void LabelSlot::reset() {
    if (graybgBmp && graybgBmp->bitmapData()) graybgBmp->bitmapData()->dispose();
}

void LabelSlot::destroy() {
    clearGray();
    if (di_) di_->removeChildren();
    if (ui) ui->removeChildren();
}

// Detaches the cover before its pixels are disposed, so the display list never holds a bitmap
// without data. Dropping the pointer makes a second call harmless.
void LabelSlot::clearGray() {
    if (!graybgBmp) return;
    if (auto* p = graybgBmp->parent()) p->removeChild(*graybgBmp);
    if (graybgBmp->bitmapData()) graybgBmp->bitmapData()->dispose();
    graybgBmp.reset();
}

void LabelSlot::setIconBG(const Item& item, bool isGray) {
    if (!di_) return;
    utils::CommonUtils::setIconDi(di_.get(), &item);
    // The cover is kept so that clearGray can find it later. setItemVo calls clearGray first;
    // without that, each gray item would leave another cover on the frame.
    if (isGray) graybgBmp = addGrayCover(*di_);
}

void LabelSlot::removeParent() {
    if (ui && ui->parent()) ui->parent()->removeChild(*ui);
}

int LabelSlot::getExpCardLevel(int itemId) { return ItemLabel::getExpCardLevel(itemId); }

// ------------------------------------------------------------------ CardSlot

CardSlot::CardSlot(std::shared_ptr<platform::DisplayObjectContainer> slot, int itemPos)
    : LabelSlot(std::move(slot), itemPos) {
    if (!ui) return;
    strengthenSp_ = slotChild<platform::DisplayObjectContainer>(ui, "strengthenSp");
    if (strengthenSp_) {
        strengthenSp_->setVisible(false);
        // Moves the badge to the last child index, so that it draws above the children the art
        // already has.
        ui->setChildIndex(*strengthenSp_, ui->numChildren() - 1);
        spDigits_ = std::make_unique<NumberBitmapRanger>(strengthenSp_);
    }
    cardType_ = slotChild<platform::MovieClip>(ui, "cardType");
    if (cardType_) {
        cardType_->stop();
        cardType_->setVisible(false);
    }
    useSp_ = slotChild<platform::DisplayObjectContainer>(ui, "useSp");
    if (useSp_) {
        useSp_->setVisible(false);
        if (auto t = slotChild<platform::TextField>(useSp_, "text")) t->setMouseEnabled(false);
    }
    numSp_ = slotChild<platform::DisplayObjectContainer>(ui, "numSp");
    hide(numSp_);
    classMc_ = slotChild<platform::MovieClip>(ui, "classMc");
    if (classMc_) {
        classMc_->stop();
        classMc_->setVisible(false);
    }
    selMc_ = slotChild<platform::DisplayObjectContainer>(ui, "sel_mc");
    hide(selMc_);
    fit_ = ui->getChildByName("fit");
    // The raw mouse click is sent on as a CommonEvent on the same container. The lambda and the
    // event's "slot" both hold a bare pointer to this object, so a receiver must not keep it
    // beyond the slot's life.
    clickId_ = ui->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
        CommonEvent e(std::string(CLICK), com::makeRecord({{"slot", this}}));
        if (ui) ui->dispatchEvent(e);
    });
}

// The container is shared and may outlive this object, so both listeners that captured this
// pointer have to go here. After destroy the container is null and the first step is skipped.
CardSlot::~CardSlot() {
    if (ui && clickId_) ui->removeEventListener(clickId_);
    stopEffect();
}

// Only detaches the mark; the object stays in mark_, so the next item of kind 14 can reuse it.
void CardSlot::removeMark() {
    if (mark_ && mark_->parent()) mark_->parent()->removeChild(*mark_);
}

// Shows an item, or an empty slot for null. The name and the last flag are ignored. Every call
// also drops the selection, so a caller that refreshes a selected slot has to select it again.
void CardSlot::setItemVo(const std::shared_ptr<Item>& item, const std::string&, bool showNum, bool isGray, bool) {
    if (!ui) return;
    item_ = item;
    hide(selMc_);
    clearGray();
    if (!item) {
        IconServices::clear(*ui);
        hide(strengthenSp_);
        hide(useSp_);
        hide(numSp_);
        hide(cardType_);
        hide(di_);
        if (classMc_) {
            classMc_->stop();
            classMc_->setVisible(false);
        }
        removeMark();
        return;
    }
    const int kind = item->Type();
    auto* card = dynamic_cast<FighterCard*>(item.get());
    // A creature picture needs both the kind and a fighter on the card; a card of kind 16 without
    // a fighter falls through to its plain item icon.
    if (kind == 16 && card && card->fighter) {
        IconServices::creature(card->fighter->appr, 99000, *ui, isGray);
        if (classMc_) {
            classMc_->setVisible(true);
            classMc_->gotoAndStop(card->fighter->starlv);
        }
    } else {
        auto* piece = dynamic_cast<SuipianItem*>(item.get());
        // For a piece of level 0, Icon() serves as a fighter id, and the picture comes from that
        // fighter's config. Other levels use it as an ordinary icon id.
        if (kind == 14 && piece && piece->level == 0) {
            if (auto info = utils::ConfigResManager::instance().getFighterInfoById(item->Icon()))
                IconServices::creature(info->appr, 99000, *ui, isGray);
        } else {
            IconServices::icon(item->Icon(), *ui, isGray);
        }
        hide(classMc_);
    }
    if (cardType_) {
        cardType_->setVisible(false);
        if (card && card->fighter) {
            cardType_->setVisible(true);
            cardType_->gotoAndStop(card->fighter->starlv);
        }
    }
    auto* equip = dynamic_cast<EquipItem*>(item.get());
    auto* pet = dynamic_cast<PetItem*>(item.get());
    // One badge serves several sources and a later match overwrites an earlier one. Values of 0 or
    // less leave it hidden: equipment with strengthLevel 5 shows 5, with 0 nothing.
    if (strengthenSp_) {
        strengthenSp_->setVisible(false);
        auto show = [&](int v) {
            strengthenSp_->setVisible(true);
            if (spDigits_) spDigits_->setNumber(v);
        };
        if (equip && equip->strengthLevel > 0) show(equip->strengthLevel);
        if (card && card->fighter && card->fighter->quality > 0) show(card->fighter->quality);
        if (pet && pet->pc && pet->pc->level > 0) show(pet->pc->level);
        if (kind == 9)
            if (auto cfg = utils::CommonUtils::GetItemCfg(item->ItemID()); cfg && cfg->level > 0) show(cfg->level);
    }
    if (useSp_) {
        useSp_->setVisible(false);
        auto text = slotChild<platform::TextField>(useSp_, "text");
        // Equipment shows its level label even at level 0, while a card needs a fighter above
        // level 0.
        if (text && equip) {
            text->setText("Lv. " + std::to_string(equip->equipLevel));
            useSp_->setVisible(true);
        } else if (text && card && card->fighter && card->fighter->level > 0) {
            text->setText("Lv. " + std::to_string(card->fighter->level));
            useSp_->setVisible(true);
        }
    }
    if (numSp_) {
        numSp_->setVisible(false);
        // These four kinds never show a count, whatever showNum says.
        if (kind != 1 && kind != 16 && kind != 9 && kind != 17 && showNum) updateNum(item->Stack());
    }
    if (kind == 14) {
        if (!mark_) mark_ = makeSuipianMark();
        if (mark_) {
            // Adding the mark again on each call also brings it back after removeMark took it off.
            ui->addChild(mark_);
            if (fit_) mark_->setPosition(fit_->x(), fit_->y());
        }
    } else {
        removeMark();
    }
    setIconBG(*item, isGray);
}

bool CardSlot::isSelected() const { return selMc_ && selMc_->visible(); }
void CardSlot::setIsSelected(bool on) {
    if (selMc_) selMc_->setVisible(on);
}

// A text field in the art takes precedence. Otherwise bitmap digits are created on first use and
// kept for later counts.
void CardSlot::updateNum(int count) {
    if (!numSp_) return;
    numSp_->setVisible(true);
    if (auto t = slotChild<platform::TextField>(numSp_, "text")) {
        t->setText(std::to_string(count));
        return;
    }
    if (!numDigits_) numDigits_ = std::make_unique<NumberBitmapRanger>(numSp_);
    numDigits_->setNumber(count);
    numDigits_->rightAlign();
}

void CardSlot::reset() {
    LabelSlot::reset();
    item_.reset();
    hide(strengthenSp_);
    hide(useSp_);
    hide(numSp_);
    if (ui) IconServices::clear(*ui);
    hide(di_);
    removeMark();
    hide(classMc_);
}

// Ends only the frame listener; the clip stays where it is. Clearing the loop and id makes
// repeated calls harmless.
void CardSlot::stopEffect() {
    if (effectLoop_ && effectFrameId_) effectLoop_->removeFrameListener(effectFrameId_);
    effectLoop_ = nullptr;
    effectFrameId_ = 0;
}

void CardSlot::destroy() {
    // The order matters: reset and the base destroy still need the container, so it is released
    // last. Clearing clickId_ keeps the destructor from removing the listener twice.
    reset();
    if (spDigits_) spDigits_->destroy();
    if (numDigits_) numDigits_->destroy();
    spDigits_.reset();
    numDigits_.reset();
    if (ui) IconServices::clear(*ui);
    if (effect_) {
        stopEffect();
        if (auto* p = effect_->parent()) p->removeChild(*effect_);
        effect_.reset();
    }
    if (ui && clickId_) ui->removeEventListener(clickId_);
    clickId_ = 0;
    LabelSlot::destroy();
    for (auto* c : {&strengthenSp_, &useSp_, &numSp_}) {
        if (*c) (*c)->removeChildren();
    }
    if (classMc_) classMc_->removeChildren();
    ui.reset();
}

void CardSlot::playEffect(const std::shared_ptr<platform::MovieClip>& effect, std::string_view mode, int specialFrame,
                          double posX, double posY, std::function<void()> specialFunction) {
    // Drops the listener of an effect still running, since only one id is stored and the older
    // listener could no longer be removed.
    stopEffect();
    effect_ = effect;
    effectEnd_ = std::move(specialFunction);
    if (!effect_ || !ui) return;
    ui->addChild(effect_);
    effect_->setPosition(posX, posY);
    effect_->setVisible(true);
    effect_->gotoAndPlay(1);
    effect_->setBlendMode(blendOf(mode));
    // With specialFrame 0 the slot empties on the last frame, together with the end. With 12 on a
    // 20-frame clip it empties at 12 and ends at 20; with 30 the end comes first and the slot
    // keeps its item.
    effectEmptyFrame_ = specialFrame > 0 ? specialFrame : effect_->totalFrames();
    effectFrames_ = 0;
    effectEmptied_ = false;
    effectLoop_ = platform::EventLoop::currentOrNull();
    if (effectLoop_) effectFrameId_ = effectLoop_->addFrameListener([this] { onEffectFrame(); });
}

void CardSlot::onEffectFrame() {
    if (!effect_) return;
    // A local reference keeps the clip alive even if the callback below replaces effect_ by
    // starting another effect.
    auto clip = effect_;
    // The frame reached: the clip's own, or as many loop frames as it should have played.
    const int frame = std::max(clip->currentFrame(), ++effectFrames_);
    // The reached frame can jump past the chosen one, hence the comparison with >= and the flag
    // that lets this run once per effect. For a clip stuck on frame 1, the counter alone gets
    // here: with 12 chosen, on the 12th loop frame.
    if (!effectEmptied_ && frame >= effectEmptyFrame_) {
        effectEmptied_ = true;
        reset();
        // Also hides cardType_ and the selection mark and detaches the gray cover, which reset
        // leaves in place.
        setItemVo(nullptr);
    }
    if (frame >= clip->totalFrames()) {
        clip->setVisible(false);
        clip->stop();
        // Stopped before the callback, so that an effect started inside it keeps its own listener.
        stopEffect();
        if (auto* p = clip->parent()) p->removeChild(*clip);
        if (effectEnd_) {
            // Called through a copy, because a playEffect inside the callback assigns effectEnd_
            // while the function is still running.
            auto fn = effectEnd_;
            fn();
        }
    }
}

}  // namespace GameLogic
