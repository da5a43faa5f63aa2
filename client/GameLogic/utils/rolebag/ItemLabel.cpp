/*
 * Draws an item, card, skill or creature into one slot of a screen. The constructor looks up the
 * slot's optional children by name and adds three empty overlay bitmaps; later code tests for the
 * child it needs, so slots with different art can share it. setItemVo redraws the slot from an
 * item, while the smaller setters change one part each and leave the rest alone. reset() empties
 * the slot for further use, and relase() also lets go of the slot and its children, after which
 * the methods that draw into them do nothing.
 */
#include "client/GameLogic/utils/rolebag/ItemLabel.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/GrayCover.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "client/basic/Module.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/ModuleDefined.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace GameLogic {

std::shared_ptr<platform::DisplayObject> makeSuipianMark() {
    // A static of the design: its run is the current one, whose art it reads.
    return platform::Services::current().ensure<platform::SymbolTable>().createInstance("SuipianMark");
}

namespace {
template <class T>
std::shared_ptr<T> labelChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? c->getChild<T>(name) : nullptr;
}
std::shared_ptr<platform::TextField> textOf(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    return labelChild<platform::TextField>(c, "text");
}
// An object with a parent is one of its children, so the index is at least 0; without a parent
// nothing happens.
void toTop(platform::DisplayObject& o) {
    if (auto* p = o.parent()) p->setChildIndex(o, p->numChildren() - 1);
}
}  // namespace

ItemLabel::ItemLabel(std::shared_ptr<platform::DisplayObjectContainer> slot, int labelType, int itemPos)
    : labelType_(labelType), pos_(itemPos), slot_(std::move(slot)) {
    if (!slot_) return;
    nameTf_ = labelChild<platform::TextField>(slot_, "nameTf");
    if (nameTf_) nameTf_->setCacheAsBitmap(true);
    numTf_ = labelChild<platform::TextField>(slot_, "numTf");
    if (numTf_) {
        numTf_->setVisible(false);
        numTf_->setMouseEnabled(false);
        numTf_->setCacheAsBitmap(true);
    }
    di_ = labelChild<platform::MovieClip>(slot_, "di_mc");
    if (di_) {
        di_->stop();
        di_->setVisible(false);
        di_->setMouseEnabled(false);
    }
    strengthenSp_ = labelChild<platform::DisplayObjectContainer>(slot_, "strengthenSp");
    if (strengthenSp_) {
        strengthenSp_->setVisible(false);
        toTop(*strengthenSp_);
        // The child rankT_0 decides how setSpNumber writes: with it the number is made of digit
        // clips, without it the text field is used.
        if (strengthenSp_->getChildByName("rankT_0")) spDigits_ = std::make_unique<NumberBitmapRanger>(strengthenSp_);
    }
    useSp_ = labelChild<platform::DisplayObjectContainer>(slot_, "useSp");
    if (useSp_) useSp_->setVisible(false);
    numSp_ = labelChild<platform::DisplayObjectContainer>(slot_, "numSp");
    if (numSp_) numSp_->setVisible(false);
    cardType_ = labelChild<platform::MovieClip>(slot_, "cardType");
    if (cardType_) {
        cardType_->stop();
        cardType_->setVisible(false);
    }
    libao_ = labelChild<platform::MovieClip>(slot_, "libaoeff");
    if (libao_) {
        libao_->setMouseEnabled(false);
        libao_->setMouseChildren(false);
    }
    gongsufang_ = labelChild<platform::MovieClip>(slot_, "gongsufang");
    // Frame 4 is the resting frame; setItemVo returns to it for items other than fighter cards and
    // for a fighter type that is not a number.
    if (gongsufang_) gongsufang_->gotoAndStop(4);
    // The order of adding is the stacking order: lock above equip above glass, and all three above
    // the children the slot has at this point.
    for (auto* overlay : {&glass_, &equip_, &lock_}) {
        *overlay = std::make_shared<platform::Bitmap>();
        slot_->addChild(*overlay);
    }
}

ItemLabel::~ItemLabel() = default;

bool ItemLabel::visible() const { return slot_ && slot_->visible(); }

void ItemLabel::setVisible(bool v) {
    if (!slot_) return;
    slot_->setVisible(v);
    // Showing the slot again does not restart the clip; that takes a setItemVo with a matching
    // item.
    if (!v && libao_) libao_->stop();
}

// Label type 2 reads the number as a skill icon, other types as an ordinary icon. An empty name or
// a num of 0 or less leaves the text of the former call standing.
void ItemLabel::setPropertyVo(int icon, const std::string& name, int num) {
    if (!slot_) return;
    if (labelType_ == 2)
        IconServices::skill(icon, *slot_);
    else
        IconServices::icon(icon, *slot_);
    iconId_ = icon;
    if (!name.empty() && nameTf_) nameTf_->setText(name);
    if (num > 0 && numTf_) numTf_->setText(std::to_string(num));
}

void ItemLabel::hideChild(const std::shared_ptr<platform::DisplayObject>& c) {
    if (c) c->setVisible(false);
}

void ItemLabel::removeMark() {
    if (mark_ && mark_->parent()) mark_->parent()->removeChild(*mark_);
}

// With freePicture the pixel data is disposed as well, which also affects any other bitmap that
// shares it; without it the overlay merely lets go.
void ItemLabel::emptyOverlay(platform::Bitmap& overlay, bool freePicture) {
    if (freePicture && overlay.bitmapData()) overlay.bitmapData()->dispose();
    overlay.setBitmapData(nullptr);
}

// Removal also drops the pointer, so a second call returns at once.
void ItemLabel::dropGray(bool removeFromParent) {
    if (!gray_) return;
    if (gray_->bitmapData()) gray_->bitmapData()->dispose();
    if (removeFromParent && gray_->parent()) gray_->parent()->removeChild(*gray_);
    if (removeFromParent) gray_.reset();
}

void ItemLabel::setItemVo(const std::shared_ptr<Item>& item, const std::string& name, bool showNum, bool isGray,
                          bool useHtmlTxt) {
    if (!slot_) return;
    item_ = item;
    if (libao_) {
        libao_->setVisible(false);
        libao_->stop();
    }
    // Done ahead of the null check, so that neither an empty slot nor a normal item keeps the grey
    // cover of the item before.
    dropGray(true);
    // A null item empties the slot. The lock overlay is left alone, as it belongs to setUnlock.
    if (!item) {
        IconServices::clear(*slot_);
        emptyOverlay(*glass_, false);
        emptyOverlay(*equip_, false);
        hideChild(numTf_);
        hideChild(strengthenSp_);
        hideChild(useSp_);
        hideChild(numSp_);
        hideChild(di_);
        hideChild(cardType_);
        removeMark();
        return;
    }
    // Quality frame, with a gray copy over it when asked.
    int frame = 0;
    if (di_) {
        frame = utils::CommonUtils::setIconDi(di_.get(), item.get());
        if (isGray) gray_ = addGrayCover(*di_);
    }
    // Icon.
    auto* card = dynamic_cast<FighterCard*>(item.get());
    const int kind = item->Type();
    // A card of kind 16 without a fighter falls through to the other branch and shows the item's
    // own icon.
    if (kind == 16 && card && card->fighter) {
        IconServices::creature(card->fighter->appr, 99000, *slot_, isGray);
        if (gongsufang_) {
            // stoi throws on text without a leading number and on overflow, and both end on frame
            // 4; text such as "2x" still reads as 2.
            try {
                gongsufang_->gotoAndStop(std::stoi(card->fighter->type));
            } catch (const std::exception&) {
                gongsufang_->gotoAndStop(4);
            }
        }
    } else {
        auto* piece = dynamic_cast<SuipianItem*>(item.get());
        // Only a piece of level 0 goes through the fighter table; pieces of other levels use their
        // icon number directly.
        if (kind == 14 && piece && piece->level == 0) {
            // A fighter fragment: its icon id is the fighter id.
            if (auto info = utils::ConfigResManager::instance().getFighterInfoById(item->Icon()))
                IconServices::creature(info->appr, 99000, *slot_, isGray);
        } else {
            IconServices::icon(item->Icon(), *slot_, isGray);
        }
        if (gongsufang_) gongsufang_->gotoAndStop(4);
    }
    // Name.
    if (nameTf_ && !name.empty()) {
        // The colour follows the quality frame, which is known only when the slot has di_; without
        // it the name is written plainly even if HTML was asked for.
        if (di_ && useHtmlTxt)
            nameTf_->setHtmlText(mathext::addColorToName(name, utils::CommonUtils::getEquipColor(frame)).html);
        else
            nameTf_->setText(name);
    }
    auto* equip = dynamic_cast<EquipItem*>(item.get());
    auto* pet = dynamic_cast<PetItem*>(item.get());
    // Strengthening number.
    if (strengthenSp_) {
        strengthenSp_->setVisible(false);
        auto show = [&](int v) {
            strengthenSp_->setVisible(true);
            setSpNumber(v);
        };
        // These are separate tests, so if two of them matched, the later number would win. A value
        // of 0 leaves the number hidden.
        if (equip && equip->strengthLevel > 0) show(equip->strengthLevel);
        if (card && card->fighter && card->fighter->quality > 0) show(card->fighter->quality);
        if (pet && pet->pc && pet->pc->level > 0) show(pet->pc->level);
        if (kind == 9)
            if (auto cfg = utils::CommonUtils::GetItemCfg(item->ItemID()); cfg && cfg->level > 0) show(cfg->level);
    }
    // Level label.
    if (useSp_) {
        useSp_->setVisible(false);
        auto text = textOf(useSp_);
        auto show = [&](const std::string& t) {
            if (!text) return;
            text->setMouseEnabled(false);
            text->setText(t);
            useSp_->setVisible(true);
        };
        auto* gem = dynamic_cast<GemItem*>(item.get());
        auto* soul = dynamic_cast<LifeSoulItem*>(item.get());
        // The first match wins. Kind 19 has an empty branch ahead of the gem test, so a gem of
        // that kind gets no label.
        if (equip) {
            show("Lv. " + std::to_string(equip->equipLevel));
        } else if (card && card->fighter && card->fighter->level > 0) {
            show("Lv. " + std::to_string(card->fighter->level));
        } else if (kind == 19) {
        } else if (gem) {
            show("+" + std::to_string(gem->gemEnchantLevel));
        } else if (kind == 20 && soul) {
            // The label is one above the stored level: 0 is shown as "Lv. 1".
            show("Lv. " + std::to_string(soul->level + 1));
        }
    }
    // Stack count.
    if (numSp_) {
        numSp_->setVisible(false);
        // Kind 1 counts as equipment even when the object is not an EquipItem.
        const bool isEquip = equip || kind == 1;
        // A count appears from 2 upwards: a stack of 5 shows 5, a single item nothing. Equipment
        // and kinds 9, 16 and 17 show none, whatever showNum says.
        if (!isEquip && kind != 16 && kind != 9 && kind != 17 && showNum && item->Stack() > 1) {
            if (!numDigits_) numDigits_ = std::make_unique<NumberBitmapRanger>(numSp_);
            numSp_->setVisible(true);
            numDigits_->setNumber(item->Stack());
            numDigits_->rightAlign();
            if (auto t = textOf(numSp_); t && numDigits_->slotCount() == 0) t->setText(std::to_string(item->Stack()));
            toTop(*numSp_);
        }
    }
    if (cardType_) {
        cardType_->setVisible(false);
        if (card && card->fighter) {
            cardType_->setVisible(true);
            cardType_->gotoAndStop(card->fighter->starlv);
        }
    }
    // Both ends of the range count. The clip was stopped and hidden above, so it stays still for
    // other items.
    if (libao_ && item->ItemID() >= 20099 && item->ItemID() <= 20107) {
        libao_->setVisible(true);
        libao_->play();
    }
    if (kind == 14) {
        // The mark is made once and kept: removeMark only takes it off the slot, and the next item
        // of kind 14 puts the same one back.
        if (!mark_) mark_ = makeSuipianMark();
        if (mark_) {
            mark_->setPosition(0, 0);
            slot_->addChild(mark_);
        }
    } else {
        removeMark();
    }
}

// Zero hides the number. Unlike the stack count in setItemVo, a value of 1 is shown too.
void ItemLabel::setUseNumber(int value) {
    if (!numSp_) return;
    numSp_->setVisible(false);
    if (value == 0) return;
    if (!numDigits_) numDigits_ = std::make_unique<NumberBitmapRanger>(numSp_);
    numSp_->setVisible(true);
    numDigits_->setNumber(value);
    numDigits_->rightAlign();
    // A count written as text where the art has no digit clips.
    if (auto t = textOf(numSp_); t && numDigits_->slotCount() == 0) t->setText(std::to_string(value));
}

void ItemLabel::setCardStar(int starLevel) {
    if (!cardType_) return;
    cardType_->setVisible(true);
    // Levels from 4 up share frame 4: 6 shows frame 4, while 3 shows frame 3.
    cardType_->gotoAndStop(starLevel >= 4 ? 4 : starLevel);
}

void ItemLabel::setLevelNumber(int value) {
    if (!useSp_) return;
    useSp_->setVisible(false);
    if (value == 0) return;
    useSp_->setVisible(true);
    if (auto t = textOf(useSp_)) t->setText("Lv:" + std::to_string(value));
}

// Writes the number without showing strengthenSp_, so the caller has to make it visible, as
// setItemVo does. Without digit clips a value of 7 is written as "+7".
void ItemLabel::setSpNumber(int value) {
    if (spDigits_) {
        spDigits_->setNumber(value);
        spDigits_->alignRight();
    } else if (auto t = textOf(strengthenSp_)) {
        t->setText("+" + std::to_string(value));
    }
}

void ItemLabel::setText(const std::string& text) {
    if (!numSp_) return;
    numSp_->setVisible(true);
    if (auto t = textOf(numSp_)) t->setText(text);
}

std::shared_ptr<basic::BasicProxy> ItemLabel::shareDataProxy() const {
    return utils::Module::RetrieveProxy(utils::ModuleDefined::ShareDataProxy);
}

// The number goes to the creature icons as it is, without the step from a fighter to its appr that
// setItemVo takes. It is remembered even when there is no slot.
void ItemLabel::setFighterVo(int fighterId, int sizeId) {
    fighterId_ = fighterId;
    if (slot_) IconServices::creature(fighterId, sizeId, *slot_);
}

void ItemLabel::clearIcon() {
    if (slot_) IconServices::clear(*slot_);
}

void ItemLabel::setUnlock(bool unlocked, std::shared_ptr<platform::Bitmap> picture) {
    unlock_ = unlocked;
    if (!lock_ || !slot_) return;
    if (!unlocked && picture) {
        lock_->setBitmapData(picture->bitmapData());
        lock_->setPosition(10, 8);
        // reset() takes the overlay off the slot, so locking after a reset has to add it again.
        if (!lock_->parent()) slot_->addChild(lock_);
    } else {
        lock_->setBitmapData(nullptr);
    }
}

void ItemLabel::addEquipIcon(std::shared_ptr<platform::Bitmap> picture) {
    if (!equip_) return;
    equip_->setBitmapData(picture ? picture->bitmapData() : nullptr);
    equip_->setPosition(-7, -7);
}

void ItemLabel::addGlassIcon(std::shared_ptr<platform::Bitmap> picture) {
    if (!glass_) return;
    glass_->setBitmapData(picture ? picture->bitmapData() : nullptr);
    // The negative scale mirrors the picture about its left edge, so it extends leftwards from x
    // 60: one 30 wide covers 30 to 60.
    glass_->setScaleX(-1);
    glass_->setPosition(60, -7);
}

void ItemLabel::removeGlassIcon() {
    if (glass_) glass_->setBitmapData(nullptr);
}

// Keeps the slot and the child pointers, so the label can take another item afterwards.
void ItemLabel::reset() {
    if (!slot_) return;
    IconServices::clear(*slot_);
    emptyOverlay(*glass_, true);
    emptyOverlay(*equip_, true);
    fighterId_ = 0;
    iconId_ = 0;
    item_.reset();
    hideChild(strengthenSp_);
    hideChild(numTf_);
    hideChild(useSp_);
    hideChild(numSp_);
    if (gray_ && gray_->bitmapData()) gray_->bitmapData()->dispose();
    if (lock_ && lock_->parent()) lock_->parent()->removeChild(*lock_);
    hideChild(di_);
    removeMark();
    if (numDigits_) numDigits_->reset();
}

// reset() runs first because it needs the pointers dropped below, and the digit helpers are
// destroyed before the containers they work on are let go. slot_ ends up null, so a second call
// returns at once.
void ItemLabel::relase() {
    if (!slot_) return;
    reset();
    IconServices::clear(*slot_);
    if (numDigits_) numDigits_->destroy();
    numDigits_.reset();
    for (auto* overlay : {&glass_, &equip_}) {
        if (*overlay && (*overlay)->parent()) (*overlay)->parent()->removeChild(**overlay);
    }
    if (lock_) {
        if (lock_->bitmapData()) lock_->bitmapData()->dispose();
        if (lock_->parent()) lock_->parent()->removeChild(*lock_);
    }
    dropGray(true);
    if (spDigits_) spDigits_->destroy();
    spDigits_.reset();
    removeMark();
    mark_.reset();
    glass_.reset();
    equip_.reset();
    lock_.reset();
    item_.reset();
    nameTf_.reset();
    numTf_.reset();
    di_.reset();
    cardType_.reset();
    libao_.reset();
    gongsufang_.reset();
    strengthenSp_.reset();
    useSp_.reset();
    numSp_.reset();
    slot_.reset();
}

void ItemLabel::playEffect(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) return;
    clip->setVisible(true);
    clip->play();
    // The clip stores the script, so a shared pointer in it would make the clip keep itself alive;
    // the weak one avoids that cycle.
    std::weak_ptr<platform::MovieClip> weak = clip;
    const int last = clip->totalFrames();
    clip->addFrameScript(last, [weak, last] {
        auto c = weak.lock();
        if (!c) return;
        c->setVisible(false);
        c->stop();
        // The script takes itself off, so it runs once per playEffect. After this only the local c
        // is used, because the captures may be destroyed along with the script.
        c->addFrameScript(last, {});
        if (auto* p = c->parent()) p->removeChild(*c);
    });
}

// The order is reversed: 70004 gives level 1 and 70001 gives level 4. Any other id gives 0.
int ItemLabel::getExpCardLevel(int itemId) {
    switch (itemId) {
    case 70004: return 1;
    case 70003: return 2;
    case 70002: return 3;
    case 70001: return 4;
    default: return 0;
    }
}

}  // namespace GameLogic
