/*
 * Drives a character sheet laid over ready-made art: it looks up named parts, fills them with a
 * fighter's values and gear, and turns clicks and drags into notifications or server requests. The
 * constructor wires the parts and listeners, and updateAttributeInfo then refills the sheet and
 * keeps the reel, its position and the pet card for the mouse handlers. A drag runs from press
 * through dragMove to dragRelease over shared drag state, which endDrag resets. The sheet and the
 * bond page exclude each other through gotoTypeAt. Listeners hold a pointer to the panel, so
 * release must remove them before it goes away.
 */
#include "client/GameLogic/utils/rolebag/AttributePanel.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/recruit/JibanMessages.h"
#include "client/GameLogic/protocols/recruit/RecruitRequests.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/GameLogic/utils/rolebag/JibanPanel.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {

constexpr std::string_view CLICK_BAGGRID = "const_click_baggrid";
constexpr int FROM_TYPE_EQUIP = 2;
constexpr int CREATURE_PICTURE = 99006;

std::string oneDecimal(double v) {
    char buf[32];
    // Text longer than the buffer is cut off, not written past its end. 12.34 gives "12.3".
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The tag has an effect just where the text is set as HTML, which is why updateAttributeInfo uses
// setHtmlText for a fighter.
std::string extra(const std::string& text) { return "<font color=\"#0000ff\">" + text + "</font>"; }

// A null container gives null, so lookups can be nested without a check at every level, as the
// constructor does for the bond icons.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    return c ? c->getChild<T>(name) : nullptr;
}

void ask(const std::shared_ptr<Item>& item, int fromPos, int fromType = FROM_TYPE_EQUIP) {
    utils::Module::SendNotification(CLICK_BAGGRID,
                                    com::makeRecord({{"item", item}, {"fromType", fromType}, {"fromPos", fromPos}}));
}

}  // namespace

// The order must match attributeTexts and emptyAttributeTexts, because texts and fields are paired
// by index. Index 2, for example, is attackTf and receives the "min-max" text.
const std::array<const char*, AttributePanel::ATTRIBUTE_COUNT>& AttributePanel::attributeFields() {
    static const std::array<const char*, ATTRIBUTE_COUNT> fields{"hpTf",      "chakeraTf",   "attackTf",   "aspdTf",
                                                                 "defenseTf", "critTf",      "tenacityTf", "hitTf",
                                                                 "missTf",    "disruptingTf"};
    return fields;
}

std::array<std::string, AttributePanel::ATTRIBUTE_COUNT> AttributePanel::attributeTexts(const Fighter& f) {
    using utils::CommonUtils;
    // Drops the fraction instead of rounding, so 12.9 is shown as 12.
    auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
    // A speed of 0 has no round time (it would divide by zero): 0.0 is shown.
    const double round = f.speed > 0 ? f.roundSpeed() : 0.0;
    return {std::to_string(f.hp),
            std::to_string(f.charkra),
            std::to_string(f.minattack) + "-" + std::to_string(f.maxattack()),
            std::to_string(f.speed) + extra(" (" + oneDecimal(round) + "s/" + CommonUtils::GetUiTipsText(87030) + ")"),
            std::to_string(f.defense) +
                extra(" (" + oneDecimal(f.avoidance()) + "%" + CommonUtils::GetUiTipsText(87031) + ")"),
            whole(f.critical) + extra(" (" + oneDecimal(f.critOdds()) + "%" + CommonUtils::GetUiTipsText(87032) + ")"),
            whole(f.rxClass) + extra(" (" + oneDecimal(f.offsetCrit()) + "%" + CommonUtils::GetUiTipsText(87033) + ")"),
            whole(f.hit),
            whole(f.miss) + extra(" (" + oneDecimal(f.missOdds()) + "%" + CommonUtils::GetUiTipsText(87034) + ")"),
            whole(f.crush)};
}

std::array<std::string, AttributePanel::ATTRIBUTE_COUNT> AttributePanel::emptyAttributeTexts() {
    std::array<std::string, ATTRIBUTE_COUNT> texts;
    texts.fill("0");
    // Index 2 is the attack range, so its empty form has two numbers too.
    texts[2] = "0-0";
    return texts;
}

// Places 0 to 3 are slots of the same number, while 6 and 7 map to slots 4 and 5. Other places, 4
// and 5 among them, give -1, which updateEquipSlotItem ignores.
int AttributePanel::slotOfPlace(int place) {
    if (place >= 0 && place <= 3) return place;
    if (place == 6) return 4;
    if (place == 7) return 5;
    return -1;
}

std::string AttributePanel::glowSymbol(int realmLevel) {
    switch (realmLevel) {
    case CHENGHAO_ONE: return "chenghao_effect";
    case CHENGHAO_TWO: return "chenghao_effect_1";
    case CHENGHAO_THREE: return "chenghao_effect_2";
    // The empty name tells jingjieInfo that this level has no glow.
    default: return {};
    }
}

AttributePanel::AttributePanel(std::shared_ptr<platform::DisplayObjectContainer> art, int gearFromType, int petFromType)
    : art_(std::move(art)), gearFromType_(gearFromType), petFromType_(petFromType) {
    equipMc_ = child<platform::DisplayObjectContainer>(art_, "equiplist_mc");
    attrMc_ = child<platform::DisplayObjectContainer>(art_, "attr_mc");
    jibanAttr_ = child<platform::DisplayObjectContainer>(art_, "jibanAttr");
    jingjieMc_ = child<platform::DisplayObjectContainer>(art_, "jingjieMC");
    cardLevel_ = child<platform::DisplayObjectContainer>(art_, "cardLevel");
    if (attrMc_) {
        // The values are for display, so the whole block is taken out of mouse handling.
        attrMc_->setMouseEnabled(false);
        attrMc_->setMouseChildren(false);
        if (auto badge = child<platform::MovieClip>(attrMc_, "sugongfang")) badge->stop();
    }
    for (int i = 0; i < CONST_EQUIPITEM_NUM; ++i) {
        // The art counts slots from 1, while labels and handlers count from 0. A slot missing from
        // the art leaves its label null, which is why later code tests labels before use.
        auto slot = child<platform::DisplayObjectContainer>(equipMc_, "equip_slot_" + std::to_string(i + 1));
        if (!slot) continue;
        labels_[static_cast<std::size_t>(i)] = std::make_unique<ItemLabel>(slot, 1, i);
        listen(slot, [this, i] { clickSlot(i); });
        listenPress(slot, DragKind::gear, i);
    }
    petSlot_ = child<platform::DisplayObjectContainer>(equipMc_, "equip_slot_pet");
    if (petSlot_) {
        petLabel_ = std::make_unique<ItemLabel>(petSlot_, 1);
        // Stays hidden until updateAttributeInfo finds a pet card.
        petSlot_->setVisible(false);
        listen(petSlot_, [this] { clickPet(); });
        listenPress(petSlot_, DragKind::pet, 0);
    }
    roleSp_ = child<platform::DisplayObjectContainer>(equipMc_, "roleSp");
    if (roleSp_) listen(roleSp_, [this] { clickFighter(); });
    if (auto zheng = child<platform::DisplayObject>(equipMc_, "zhengpic")) zheng->setVisible(false);
    if (auto zhanli = child<platform::DisplayObjectContainer>(equipMc_, "zhanli")) {
        power_ = std::make_unique<NumberBitmapRanger>(zhanli);
        power_->setNumber(0);
    }
    if (auto digits = child<platform::DisplayObjectContainer>(cardLevel_, "levelNum"))
        level_ = std::make_unique<NumberBitmapRanger>(digits);
    if (jibanAttr_) {
        jiban_ = std::make_unique<JibanPanel>(jibanAttr_);
        jibanAttr_->setVisible(false);
        // Bond icons are numbered from 1, and that number is kept as the drag index. dragItem and
        // dragRelease subtract 1 when they need the zero-based slot.
        for (int n = 1; n <= JibanPanel::BOND_SLOTS; ++n)
            if (auto icon = child<platform::DisplayObjectContainer>(
                    child<platform::DisplayObjectContainer>(jibanAttr_, "jiban" + std::to_string(n)), "cardicon"))
                listenPress(icon, DragKind::bond, n);
    }
    // The bag area beside the sheet is where a dragged item goes back.
    if (art_ && art_->parent()) dropArea_ = art_->parent()->getChildByName("dragBagArea");
    // The area is looked up through the parent of the art, so the art must already be attached
    // when the panel is built. Otherwise dropArea_ stays null, and listenPress starts no drag
    // while it is.
    if (dropArea_) dropArea_->setVisible(false);
    if (jingjieMc_) jingjieMc_->setVisible(false);
}

void AttributePanel::onBondList(const std::vector<recruit::JibanSlot>& slots, int viewerLevel) {
    // The bonds are filled in before the page is switched, because gotoTypeAt calls updateZhenwei
    // on the same panel.
    if (jiban_) jiban_->updateJiban(slots, viewerLevel);
    gotoTypeAt(CONST_ATTRINFO);
}

// An earlier call to release does no harm here: the second run finds an empty listener list and
// null pointers.
AttributePanel::~AttributePanel() { release(); }

void AttributePanel::listen(const std::shared_ptr<platform::DisplayObjectContainer>& target,
                            std::function<void()> onClick) {
    const auto id = target->addEventListener(platform::MouseEvent::CLICK,
                                             [onClick = std::move(onClick)](platform::Event&) { onClick(); });
    // The id is kept with its target because release needs both to take the listener off again.
    listeners_.emplace_back(target, id);
}

void AttributePanel::updateAttributeInfo(const std::shared_ptr<ReelInfo>& reel, int selectedTab) {
    reel_ = reel;
    reelPos_ = reel ? reel->pos : 0;
    // Both the flag and the pointer must be set. A null here, as with a null reel, puts the whole
    // sheet into its empty state.
    const auto fighter = reel && reel->hasFighter ? reel->fighter : nullptr;
    const auto texts = fighter ? attributeTexts(*fighter) : emptyAttributeTexts();
    for (int i = 0; i < ATTRIBUTE_COUNT; ++i) {
        if (auto tf = child<platform::TextField>(attrMc_, attributeFields()[static_cast<std::size_t>(i)])) {
            // Fighter texts carry font tags and need HTML; the empty texts are plain.
            if (fighter)
                tf->setHtmlText(texts[static_cast<std::size_t>(i)]);
            else
                tf->setText(texts[static_cast<std::size_t>(i)]);
        }
    }
    auto badge = child<platform::MovieClip>(attrMc_, "sugongfang");
    if (power_) power_->setNumber(fighter ? reel->zhanli : 0);
    if (!fighter) {
        if (badge) badge->setVisible(false);
        if (cardLevel_) cardLevel_->setVisible(false);
        if (roleSp_) IconServices::clear(*roleSp_);
    } else {
        if (roleSp_) IconServices::creature(fighter->appr, CREATURE_PICTURE, *roleSp_);
        // A quality of 0 or less hides the level display, and the number beneath is then left
        // unchanged.
        if (cardLevel_) cardLevel_->setVisible(fighter->quality > 0);
        if (level_ && fighter->quality > 0) {
            level_->setNumber(fighter->quality);
            // Alignment follows the new number, since a change from 9 to 10 alters how many digits
            // there are.
            level_->alignRight();
        }
        if (badge) {
            badge->setVisible(true);
            // The frame labelled by the fighter's type; an unknown type keeps the frame.
            for (const auto& l : badge->currentLabels())
                if (l.name == fighter->type) badge->gotoAndStop(l.frame);
        }
    }
    const auto* equips = reel && reel->equips ? reel->equips.get() : nullptr;
    for (int i = 0; i < CONST_EQUIPITEM_NUM; ++i) {
        auto& label = labels_[static_cast<std::size_t>(i)];
        if (!label) continue;
        // A list shorter than the number of slots counts as empty for the rest, so old items do
        // not stay in the last slots.
        const bool filled = equips && static_cast<std::size_t>(i) < equips->size() &&
                            !(*equips)[static_cast<std::size_t>(i)].isEmpty &&
                            (*equips)[static_cast<std::size_t>(i)].item;
        if (filled) {
            label->setItemVo(std::static_pointer_cast<Item>((*equips)[static_cast<std::size_t>(i)].item));
            label->setVisible(true);
        } else {
            label->setItemVo(nullptr);
            label->setVisible(false);
        }
    }
    pet_ = reel && reel->petCard ? reel->petCard : nullptr;
    if (petLabel_) {
        // The label is cleared first, so the former pet does not remain when the new reel has
        // none.
        petLabel_->setItemVo(nullptr);
        if (pet_) petLabel_->setItemVo(std::static_pointer_cast<Item>(pet_));
    }
    if (petSlot_) petSlot_->setVisible(pet_ != nullptr);
    // Tabs 0 to 2 show the sheet, and others, such as -1 or 3, the bond page. This has to come
    // last, because gotoTypeAt hides the level display that may have been switched on above.
    gotoTypeAt(selectedTab >= 0 && selectedTab < 3 ? CONST_ROLEINFO : CONST_ATTRINFO);
}

void AttributePanel::jingjieInfo(
    int realmLevel, const std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>& makeGlow) {
    if (!jingjieMc_) return;
    // Hidden first, so every early return below leaves the holder invisible.
    jingjieMc_->setVisible(false);
    const std::string symbol = glowSymbol(realmLevel);
    if (symbol.empty()) return;
    // The previous glow is taken off before its pointer is replaced; otherwise it would stay on
    // screen under the new one.
    if (glow_ && glow_->parent()) glow_->parent()->removeChild(*glow_);
    glow_ = makeGlow ? makeGlow(symbol) : nullptr;
    if (!glow_) return;
    glow_->setPosition(-5, -22);
    // Keeps the glow from catching clicks meant for what lies beneath it.
    if (auto* io = dynamic_cast<platform::InteractiveObject*>(glow_.get())) io->setMouseEnabled(false);
    jingjieMc_->addChild(glow_);
    jingjieMc_->setVisible(true);
}

void AttributePanel::gotoTypeAt(int page) {
    type_ = page;
    const bool sheet = page == CONST_ROLEINFO;
    if (equipMc_) equipMc_->setVisible(sheet);
    if (attrMc_) attrMc_->setVisible(sheet);
    // The level display is hidden here when leaving the sheet but not shown again on return,
    // because that depends on the fighter's quality. updateAttributeInfo makes that choice.
    if (cardLevel_ && !sheet) cardLevel_->setVisible(false);
    if (jibanAttr_) jibanAttr_->setVisible(!sheet);
    if (!sheet && jiban_) jiban_->updateZhenwei();
}

void AttributePanel::setEnable(bool able) {
    // Enabling shows the holder just when there is a glow to show.
    if (jingjieMc_) jingjieMc_->setVisible(able && glow_ != nullptr);
}

void AttributePanel::updateEquipSlotItem(int place, const std::shared_ptr<Item>& item) {
    const int slot = slotOfPlace(place);
    if (slot < 0) return;
    auto& label = labels_[static_cast<std::size_t>(slot)];
    if (!label) return;
    // Changes the label alone and not the stored reel, so the next updateAttributeInfo overwrites
    // it with that reel's list. A null item empties and hides the slot.
    label->setItemVo(item);
    label->setVisible(item != nullptr);
}

std::string AttributePanel::attributeText(int index) const {
    // A bad index gives an empty string, as does a field missing from the art. The text is read
    // back from the screen, not from the fighter.
    if (index < 0 || index >= ATTRIBUTE_COUNT) return {};
    auto tf = child<platform::TextField>(attrMc_, attributeFields()[static_cast<std::size_t>(index)]);
    return tf ? tf->text() : std::string();
}

int AttributePanel::power() const { return power_ ? power_->number() : 0; }

void AttributePanel::clickSlot(int index) {
    // Remembered even when the slot is empty, since clickPet and clickFighter send the last
    // clicked slot as their position.
    lastSlot_ = index;
    const auto& label = labels_[static_cast<std::size_t>(index)];
    if (label && label->item()) ask(label->item(), index, gearFromType_);
}

void AttributePanel::clickPet() {
    if (pet_) ask(std::static_pointer_cast<Item>(pet_), lastSlot_, petFromType_);
}

void AttributePanel::clickFighter() {
    // The fighter can be asked about on the sheet page alone, and just when the reel holds both a
    // fighter and a card item.
    if (type_ != CONST_ROLEINFO || !reel_ || !reel_->hasFighter || !reel_->cardItem) return;
    ask(std::static_pointer_cast<Item>(reel_->cardItem), lastSlot_);
}

void AttributePanel::listenPress(const std::shared_ptr<platform::DisplayObjectContainer>& target, DragKind kind,
                                 int index) {
    // The handler keeps a raw pointer because it is stored in the slot itself; a shared pointer
    // would make the slot keep itself alive.
    auto* slot = target.get();
    const auto id =
        target->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this, kind, index, slot](platform::Event& e) {
            if (!dropArea_) return;
            press(kind, index, *slot);
            if (dragStage_) e.stopPropagation();  // a press on a filled slot stays with the sheet
        });
    listeners_.emplace_back(target, id);
}

// Looks the item up afresh on every call instead of storing it at the press. If the slot is
// emptied during a drag, dragRelease finds no item and sends nothing.
std::shared_ptr<Item> AttributePanel::dragItem() const {
    switch (dragKind_) {
    case DragKind::gear: {
        const auto& label = labels_[static_cast<std::size_t>(dragIndex_)];
        return label ? label->item() : nullptr;
    }
    case DragKind::pet: return pet_ ? std::static_pointer_cast<Item>(pet_) : nullptr;
    case DragKind::bond: {
        if (!jiban_) return nullptr;
        const auto& label = jiban_->JibanLabels()[static_cast<std::size_t>(dragIndex_ - 1)];
        return label ? label->item() : nullptr;
    }
    case DragKind::none: break;
    }
    return nullptr;
}

void AttributePanel::press(DragKind kind, int index, platform::DisplayObjectContainer& slot) {
    // Ends a drag whose release was missed, so its stage listeners are not left behind and
    // doubled.
    endDrag();
    // Kind and index must be set before the check below, because dragItem reads them.
    dragKind_ = kind;
    dragIndex_ = index;
    auto* stage = slot.stage();
    if (!dragItem() || !stage) {
        dragKind_ = DragKind::none;
        if (dropArea_) dropArea_->setVisible(false);
        return;
    }
    dragStage_ = stage;
    const auto bounds = slot.getBounds(stage);
    // The grip point inside the slot keeps the picture from jumping to the pointer. With the slot
    // at x 100 and the pointer at 112 the offset is 12, so the follower starts at 100.
    offsetX_ = stage->pointerX() - bounds.x;
    offsetY_ = stage->pointerY() - bounds.y;
    if (!follower_) {
        follower_ = std::make_shared<platform::Sprite>();
        follower_->setName("takeOffFollower");
        // The follower lies under the pointer, so it must not take the mouse events of what is
        // below it.
        follower_->setMouseEnabled(false);
        follower_->setMouseChildren(false);
    }
    follower_->setPosition(stage->pointerX() - offsetX_, stage->pointerY() - offsetY_);
    // The follower joins the stage on the first move, so a plain click shows no drag picture.
    followerShown_ = false;
    dropArea_->setVisible(true);
    // Listening on the stage keeps the drag going once the pointer has left the slot.
    moveId_ = stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, [this](platform::Event&) { dragMove(); });
    upId_ = stage->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { dragRelease(); });
}

void AttributePanel::dragMove() {
    if (!dragStage_ || !follower_) return;
    if (!followerShown_) {
        followerShown_ = true;
        dragStage_->addChild(follower_);
        const auto item = dragItem();
        if (dragKind_ == DragKind::bond) {
            // A bond slot shows the creature of its fighter card; gear and pets show their item
            // icon. If the cast fails or the card has no fighter, the follower stays empty.
            const auto card = std::dynamic_pointer_cast<FighterCard>(item);
            if (card && card->fighter) IconServices::creature(card->fighter->appr, 99000, *follower_);
        } else if (item) {
            IconServices::icon(item->Icon(), *follower_);
        }
    }
    follower_->setPosition(dragStage_->pointerX() - offsetX_, dragStage_->pointerY() - offsetY_);
}

void AttributePanel::dragRelease() {
    if (!dragStage_) return;
    const double x = dragStage_->pointerX(), y = dragStage_->pointerY();
    const auto area = dropArea_ ? dropArea_->getBounds(dragStage_) : platform::Rectangle{};
    // The left and top edges belong to the area, the right and bottom ones do not: from x 100 with
    // width 50, 149 is inside and 150 outside.
    const bool onArea = dropArea_ && x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
    // Item, kind, index and pointer position are copied before endDrag, which resets the state
    // they come from.
    const auto item = dragItem();
    const DragKind kind = dragKind_;
    const int index = dragIndex_;
    endDrag();
    if (!onArea || !item) return;
    utils::LoadingBar::show();
    if (kind == DragKind::pet) {
        recruit::PetReelRequest request(recruit::PetReelRequest::UNDOWN, item->Guid(), reelPos_);
        SocketConnection::sendBin(request);
    } else if (kind == DragKind::bond) {
        // Turns the icon number back into a zero-based slot, so icon 1 is sent as 0.
        recruit::ReqEquipJibanCntPtl request(index - 1, item->Guid(), false);
        SocketConnection::sendBin(request);
    } else {
        utils::Module::SendNotification("RoleBagProxy_ToSrvMove", com::makeRecord({{"guid", item->Guid()},
                                                                                   {"type", 2},
                                                                                   {"pos", item->Pos()},
                                                                                   {"toType", 0},
                                                                                   {"toPos", 0},
                                                                                   {"toReel", reelPos_}}));
    }
}

void AttributePanel::endDrag() {
    if (dragStage_) {
        // An id of 0 means no listener. Together with the null stage this lets endDrag run when no
        // drag is active, as press and release do.
        if (moveId_) dragStage_->removeEventListener(moveId_);
        if (upId_) dragStage_->removeEventListener(upId_);
    }
    moveId_ = upId_ = 0;
    dragStage_ = nullptr;
    if (follower_) {
        IconServices::clear(*follower_);
        // The follower leaves the stage but the object is kept, and the next press uses it again.
        if (follower_->parent()) follower_->parent()->removeChild(*follower_);
    }
    followerShown_ = false;
    dragKind_ = DragKind::none;
    if (dropArea_) dropArea_->setVisible(false);
}

void AttributePanel::release() {
    endDrag();
    // The handlers use the labels and panels reset below, so they have to be taken off first.
    for (auto& [target, id] : listeners_) target->removeEventListener(id);
    listeners_.clear();
    for (auto& label : labels_) label.reset();
    // The portrait sits in the art, which the panel shares and which may live on, so it is cleared
    // explicitly.
    if (roleSp_) IconServices::clear(*roleSp_);
    petLabel_.reset();
    if (jiban_) jiban_->destroy();
    jiban_.reset();
    power_.reset();
    level_.reset();
    if (glow_ && glow_->parent()) glow_->parent()->removeChild(*glow_);
    glow_.reset();
}

}  // namespace GameLogic
