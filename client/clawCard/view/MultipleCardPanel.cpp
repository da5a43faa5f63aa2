/*
 * Fills ten slots and one large card from a draw's item list and lets the player tap through them.
 * The constructor binds the art and the clicks; drawItems then stores the list, which later taps
 * read by slot index, and showAni plays the reveal over whatever was drawn. The large card, the
 * marker and the tapped slot are kept in step by tapSlot. Hiding only takes the art off its
 * parent, while destroy ends the panel's use of the art for good.
 */
#include "client/clawCard/view/MultipleCardPanel.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "client/basic/Module.h"
#include "client/clawCard/ClawCardMediator.h"
#include "client/clawCard/net/ClawCardMessages.h"
#include "client/clawCard/view/CardDrawPanel.h"
#include "client/clawCard/view/CardLook.h"
#include "client/clawCard/view/DrawArt.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace clawCard {

using GameLogic::IconResManager;

namespace {
// Frames of the large card's clip: one layout for a fighter, the other for everything else.
constexpr int MULTIPLE_FRAME_EXP = 1, MULTIPLE_FRAME_FIGHTER = 2;
}

MultipleCardPanel::MultipleCardPanel(std::shared_ptr<platform::MovieClip> a, std::function<int()> tickets)
    : mc_(std::move(a)), tickets_(std::move(tickets)) {
    if (!mc_) return;
    const double w = utils::Module::stageWidth(), h = utils::Module::stageHeight();
    white_ = std::make_shared<platform::Shape>();
    white_->graphics().beginFill(0xFFFFFF, 1);
    // Twice the stage in each direction, starting half a stage before the origin: with a 1000 wide
    // stage it spans -500 to 1500, which covers the screen whether the clip's origin is at the
    // stage's corner or its centre.
    white_->graphics().drawRect(-w / 2, -h / 2, 2 * w, 2 * h);
    white_->graphics().endFill();
    // Index 1 puts the flash just above the lowest child and below the rest; an empty clip only
    // accepts index 0.
    mc_->addChildAt(white_, mc_->numChildren() > 0 ? 1 : 0);
    card_ = mc_->getChild<platform::MovieClip>("cardMc");
    art::frame(card_.get(), "CardTypeMc", 1);
    if (auto sel = mc_->getChild<platform::MovieClip>("selMc"))
        marker_ = std::make_unique<GameLogic::SelectEffect>(sel);
    for (int i = 0; i < ITEM_NUM; ++i) {
        auto s = mc_->getChild<platform::DisplayObjectContainer>("item" + std::to_string(i));
        slots_[static_cast<std::size_t>(i)] = s;
        if (!s) continue;
        // The panel is the listener key, so destroy can remove its listeners from a slot in one
        // call. The watch covers a click that still arrives after the guard was revoked.
        s->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                            [this, name = s->name(), alive = alive_.watch()](platform::Event&) {
                                if (!alive.expired()) tapSlot(name);
                            });
    }
    okBtn_ = button("okBtn", [this] { hide(); });
    againBtn_ = button("againBtn", [] {
        utils::Module::SendNotification(ClawCardMediator::PROTOCOL_REQ_BEGIN, DrawCardType::DRAWCARD_USE_10GOLD);
    });
}

MultipleCardPanel::~MultipleCardPanel() { destroy(); }

// Dereferences mc_, so it is called only after the constructor's null check. A button whose skin
// is absent stays null, and users of okBtn_ and againBtn_ have to allow for that.
std::shared_ptr<zek::TouchButton> MultipleCardPanel::button(std::string_view name, std::function<void()> onClick) {
    auto skin = mc_->getChild<platform::DisplayObjectContainer>(name);
    if (!skin) return nullptr;
    auto btn = std::make_shared<zek::TouchButton>(skin, nullptr, false);
    btn->addEventListener(platform::MouseEvent::CLICK,
                          [alive = alive_.watch(), onClick = std::move(onClick)](platform::Event&) {
                              if (!alive.expired()) onClick();
                          });
    return btn;
}

// Keeps its own copy of the list, because taps index into it long after the caller's vector may be
// gone. Slots are drawn first, then entry 0 as the large card; an empty list passes null there.
void MultipleCardPanel::drawItems(const std::vector<GameLogic::ItemPtr>& list) {
    if (!mc_) return;
    list_ = list;
    for (int i = 0; i < ITEM_NUM; ++i) drawItem(i);
    drawCard(list_.empty() ? nullptr : list_.front());
    placeMarker(0);
    // Tickets count only when they pay for the whole draw: with 9 held the price is still in gold,
    // with 10 it switches to tickets. Price and icon use the same answer, so they cannot disagree.
    const bool tickets = tickets_ && tickets_() >= ClawCardMediator::TAKE_10TICKIT;
    art::text(mc_.get(), "takeTxt",
              art::price(tickets ? ClawCardMediator::TAKE_10TICKIT : ClawCardMediator::TAKE_10GOLD));
    art::frame(mc_.get(), "typeMc", tickets ? CardDrawPanel::ICON_TICKET : CardDrawPanel::ICON_GOLD);
}

void MultipleCardPanel::drawItem(int index) {
    if (index < 0 || index >= ITEM_NUM) return;
    const auto& s = slots_[static_cast<std::size_t>(index)];
    if (!s) return;
    auto icon = s->getChild<platform::DisplayObjectContainer>("iconMc");
    const auto at = static_cast<std::size_t>(index);
    // Covers both a list shorter than the slots and a null entry. With 3 items, slots 3 to 9 lose
    // their icon and are hidden, so nothing from an earlier, longer result stays visible.
    if (at >= list_.size() || !list_[at]) {
        if (icon) IconResManager::clearIcon(icon);
        s->setVisible(false);
        return;
    }
    s->setVisible(true);
    const GameLogic::ItemPtr& item = list_[at];
    if (auto di = s->getChild<platform::MovieClip>("di_mc")) utils::CommonUtils::setIconDi(di.get(), item.get());
    auto stars = s->getChild<platform::MovieClip>("cardType");
    if (auto fighter = look::fighterOf(item.get())) {
        if (stars) {
            stars->gotoAndStop(look::starFrame(*fighter));
            stars->setVisible(true);
        }
        if (icon) IconResManager::loadCreatureIcon(fighter->appr, look::HEAD_ICON, icon);
    } else {
        if (stars) stars->setVisible(false);
        if (icon) IconResManager::loadIcon(item->Icon(), icon);
    }
}

// Accepts null, which fighterOf and isExpCard both answer with "no". The frame is switched before
// the children that belong to it are written.
void MultipleCardPanel::drawCard(const GameLogic::ItemPtr& item) {
    shown_ = item;
    if (!mc_) return;
    auto picture = card_ ? card_->getChild<platform::DisplayObjectContainer>("fitConMc") : nullptr;
    auto name = mc_->getChild<platform::DisplayObjectContainer>("CardName");
    if (auto fighter = look::fighterOf(item.get())) {
        art::frame(mc_.get(), "cardType", look::starFrame(*fighter));
        art::frame(mc_.get(), "gongsufang", look::typeFrame(*fighter));
        if (name) IconResManager::loadCreatureNameIcon(fighter->appr, look::CARD_PICTURE, name, {}, true);
        if (card_) {
            card_->gotoAndStop(MULTIPLE_FRAME_FIGHTER);
            // Looked up again because the frame change may have brought another picture child; the
            // pointer taken above could be the previous frame's.
            picture = card_->getChild<platform::DisplayObjectContainer>("fitConMc");
            if (picture) IconResManager::loadCreatureIcon(fighter->appr, look::CARD_PICTURE, picture);
            art::frame(card_.get(), "CardTypeMc", look::starFrame(*fighter));
        }
        return;
    }
    if (card_) card_->gotoAndStop(MULTIPLE_FRAME_EXP);
    if (!look::isExpCard(item.get())) return;
    const int c = look::expClass(item->ItemID());
    if (c > 0) {
        art::frame(mc_.get(), "cardType", c);
        art::frame(card_.get(), "CardTypeMc", c);
    }
    // This is the picture found before the frame change, so the icon a fighter left in it is
    // released.
    if (picture) IconResManager::clearIcon(picture);
    if (name) IconResManager::loadCreatureNameIcon(0, look::CARD_PICTURE, name, {}, true, false, 0, 0, 0, 0, true);
    art::frame(mc_.get(), "gongsufang", look::TYPE_EXP);
}

// The index is not checked here and must be 0 to 9; callers pass 0 or a single digit. Slot and
// marker are both children of mc_, so the coordinates can be copied directly.
void MultipleCardPanel::placeMarker(int index) {
    const auto& s = slots_[static_cast<std::size_t>(index)];
    if (!marker_ || !s) return;
    marker_->target()->setX(s->x());
    marker_->target()->setY(s->y());
    marker_->setVisible(true);
    marker_->play();
}

void MultipleCardPanel::tapSlot(std::string_view name) {
    // The slot's index is the digit after "item".
    if (name.size() < 5 || name[4] < '0' || name[4] > '9') return;
    // "item7" gives 7. One digit is enough for ten slots, and it also keeps the index inside
    // slots_; more slots would need a longer parse.
    const int index = name[4] - '0';
    const auto at = static_cast<std::size_t>(index);
    if (at >= list_.size()) return;
    drawItem(index);
    drawCard(list_[at]);
    placeMarker(index);
}

void MultipleCardPanel::showAni() {
    if (!mc_) return;
    for (const auto& s : slots_) look::popIn(s);
    look::flash(white_);
    if (auto back = mc_->getChild<platform::DisplayObjectContainer>("DragSp")) {
        platform::Tween::killTweensOf(back);
        back->setAlpha(0);
        // Starts at 0.36 and ends at 0.60, the moment the white flash (0.24 up, 0.36 down) has
        // faded out.
        platform::Tween::to(back, 0.24, platform::TweenVars().alpha(1).delay(0.36));
    }
}

void MultipleCardPanel::hide() {
    if (mc_ && mc_->parent()) mc_->parent()->removeChild(*mc_);
}

// Revoking comes first, so callbacks that are still queued do nothing. A second call, such as the
// destructor's after an explicit destroy, stops at the null mc_.
void MultipleCardPanel::destroy() {
    alive_.revoke();
    if (!mc_) return;
    if (auto back = mc_->getChild<platform::DisplayObjectContainer>("DragSp")) platform::Tween::killTweensOf(back);
    if (white_) platform::Tween::killTweensOf(white_);
    for (auto& s : slots_) {
        if (!s) continue;
        platform::Tween::killTweensOf(s);
        s->removeEventListenersOf(this);
        if (auto icon = s->getChild<platform::DisplayObjectContainer>("iconMc")) IconResManager::clearIcon(icon);
        s.reset();
    }
    if (card_)
        if (auto picture = card_->getChild<platform::DisplayObjectContainer>("fitConMc"))
            IconResManager::clearIcon(picture);
    if (auto name = mc_->getChild<platform::DisplayObjectContainer>("CardName")) IconResManager::clearIcon(name);
    for (auto* b : {&okBtn_, &againBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (marker_) marker_->destroy();
    marker_.reset();
    list_.clear();
    // Has to run before mc_ is released, since hide reaches the parent through it.
    hide();
    mc_.reset();
}

}  // namespace clawCard
