/*
 * Builds an item tip over its art, stacks its text in named groups, and closes it again.
 * initialize() finds the art pieces and fills the header; the add methods then append lines and
 * buttons; updateStageSize() sizes the scrolling body and places the buttons, so it belongs after
 * them. Most buttons send an action word as a notification, while a few send a request on their
 * own. Closing runs through release(), whose released_ flag also silences late taps and count
 * updates.
 */
#include "client/tip/view/BaseTip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulColors.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/tip/TipProxy.h"
#include "client/tip/TipSend.h"
#include "client/tip/TipText.h"
#include "client/tip/net/TipRequests.h"
#include "client/tip/view/TipGroupContainer.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace tip {

using GameLogic::mathext;
using utils::CommonUtils;

namespace {

// Passes a null parent through as null, so lookups can be chained when a piece of the art is
// absent.
std::shared_ptr<platform::DisplayObjectContainer> containerOf(
    const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? c->getChild<platform::DisplayObjectContainer>(name) : nullptr;
}

}  // namespace

// Whole values below 1e15 print as integers, a bound that keeps the cast to long long in range.
// The rest get up to ten significant digits: 2.0 gives "2", 0.125 gives "0.125".
std::string numberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
}

// Prints four decimals and strips the trailing zeros, then a bare point: 12.5 goes through
// "12.5000" to "12.5", and 3 through "3.0000" to "3". NaN and infinity give "0".
std::string BaseTip::plainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is stripped to "-0", so the sign is
    // dropped here.
    if (s == "-0") s = "0";
    return s;
}

// The code decides whether the value is a ratio. If so it is rounded to two decimals of a percent:
// 0.12346 becomes 1234.6, rounds to 1235, and shows as "12.35%". Other codes print the number
// unscaled.
std::string BaseTip::convertToPercent(int code, double value) {
    if (!mathext::isNeedNumberToPercetn(code)) return numberText(value);
    const double scaled = std::round(value * 100 * 100) / 100;
    return plainNumber(scaled) + "%";
}

BaseTip::BaseTip(TipRun tips, std::shared_ptr<GameLogic::Item> item, int fromType, int fromPos)
    : basic::BasicView(nullptr, tips.art().createSprite("share_baseTip")),
      tips_(tips),
      _baseItem(std::move(item)),
      _fromType(fromType),
      _fromPos(fromPos) {
    // The tip still works as an object without its art; the methods below therefore test each art
    // piece before using it.
    if (!ui()) platform::logWarning("item tip: the tip art (share_baseTip) is not loaded; the tip is empty");
}

BaseTip::~BaseTip() = default;

// Fills the header from the item's configuration and starts listening for closing taps. It clears
// groups_ first, so lines must be added after it, not before.
void BaseTip::initialize() {
    groups_.clear();
    const auto& art = ui();
    for (int i = 0; i < 6; ++i) {
        if (!art) break;
        // A star absent from the art is skipped, so an index in stars matches the number in the
        // name only while no earlier star is missing.
        if (auto star = art->getChildByName("star_" + std::to_string(i))) {
            star->setVisible(false);
            stars.push_back(star);
        }
    }
    basic::BasicView::initialize();
    _equipGroup = containerOf(art, "equipTitleGroup");
    _cardGroup = containerOf(art, "cardGroup");
    if (_cardGroup) _cardGroup->setVisible(false);
    if (_equipGroup) {
        _equipItem = std::make_unique<GameLogic::ItemLabel>(containerOf(_equipGroup, "itemMc"), 1);
        _nameTf = _equipGroup->getChild<platform::TextField>("nameTf");
        _typeTf = _equipGroup->getChild<platform::TextField>("typeTf");
        _equipMc = _equipGroup->getChild<platform::MovieClip>("isWare_mc");
        if (_equipMc) _equipMc->setVisible(false);
    }
    if (auto bg = std::dynamic_pointer_cast<platform::MovieClip>(dragSp())) bg->gotoAndStop(2);
    _containerCC = containerOf(art, "scroller");
    _container = containerOf(_containerCC, "contentMc");
    if (_containerCC) _maskArea = _containerCC->getChildByName("maskArea");
    if (_container) _container->setCacheAsBitmap(true);

    // Goods that carry their own configuration use it; other items are looked up by item id.
    if (auto* goods = dynamic_cast<GameLogic::GoodsVO*>(_baseItem.get()); goods && goods->item)
        _cfg = goods->item;
    else if (_baseItem)
        _cfg = CommonUtils::GetItemCfg(_baseItem->ItemID());
    // A configuration here implies a non-null _baseItem, because both branches above obtain it
    // through the item. The block relies on that when it reads the stack without a check.
    if (_cfg) {
        if (_equipItem) _equipItem->setItemVo(_baseItem, "", false);
        const int kind = _cfg->type;
        std::string color;
        // The name's colour has three sources: the random attribute count for kind 1, the quality
        // value for kind 20, and a palette index for the rest. Equipment with two random
        // attributes asks for colour 3; an item of kind 1 that is not an EquipItem counts as
        // having none and asks for 1.
        if (kind == 1) {
            auto* equip = dynamic_cast<GameLogic::EquipItem*>(_baseItem.get());
            color = CommonUtils::getEquipColor(static_cast<int>(equip ? equip->randCount() : 0) + 1);
        } else if (kind == 20) {
            color = std::string(GameLogic::lifeSoul::soulColor(_cfg->quValue));
        } else {
            int c = 0;
            // std::stoi throws on text that is no number or overflows an int; both cases end as
            // index 0. An index outside the palette leaves the colour empty, and the name is then
            // written without one.
            try {
                c = _cfg->color.empty() ? 0 : std::stoi(_cfg->color);
            } catch (const std::exception&) {
                c = 0;
            }
            if (c >= 0 && c < static_cast<int>(GameLogic::ItemFactory::COLOR.size()))
                color = std::string(GameLogic::ItemFactory::COLOR[static_cast<std::size_t>(c)]);
        }
        if (_nameTf) {
            auto name = mathext::addBoldToName(_cfg->name);
            _nameTf->setHtmlText(color.empty() ? name.html : colored(name.html, color));
        }
        // Kind 16 hides the type line and gets no description. Kinds 1, 9 and 17 skip the
        // description here but still show the stack count in the type line.
        if (kind != 16) {
            if (kind != 1 && kind != 17 && kind != 9) addTips();
            if (_typeTf) _typeTf->setHtmlText(colored(CommonUtils::GetUiTipsText(618, _baseItem->Stack()), "#ff8500"));
        } else if (_typeTf) {
            _typeTf->setVisible(false);
        }
    }
    // An origin of -1 marks a tip that does not close on a tap: it loses its mask background and
    // gets no click listener. watching_ records the listener so that release() removes it only if
    // it was added.
    if (_fromType != -1) {
        addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 1),
                         [this](platform::Event& e) { onStageTap(e); });
        watching_ = true;
    } else {
        removeMaskBG();
    }
}

// Closes the tip for a tap on the mask, on the drag background or on a direct child of that
// background. Taps on text, buttons or deeper children match none of these names and leave it
// open.
void BaseTip::onStageTap(platform::Event& e) {
    if (released_) return;
    auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
    if (!target) return;
    if (target->name() == "maskbg" || target->name() == "DragSp" ||
        (target->parent() && target->parent()->name() == "DragSp"))
        release();
}

void BaseTip::addTips() {
    if (!_cfg) return;
    addLine();
    // The configured description is treated as plain text, so it is escaped before it enters a
    // markup line.
    addDesc(mathext::escapeHtml(_cfg->tips));
}

// Creates the group on first use, so the vertical order of groups is the order in which their
// names were first asked for. Later lines for a known name join that group, even when other groups
// stand below it.
TipGroupContainer& BaseTip::getGroup(const std::string& name) {
    for (auto& g : groups_)
        if (g->groupName() == name) return *g;
    auto group = std::make_shared<TipGroupContainer>(tips_.art(), name);
    if (_container) _container->addChild(group);
    groups_.push_back(group);
    return *group;
}

// Unlike getGroup(), this never creates a group; an unknown name gives nullptr.
TipGroupContainer* BaseTip::findGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->groupName() == name) return g.get();
    return nullptr;
}

// Each group is laid out before its height is read, since its lines decide that height. Groups of
// heights 40 and 30 with a bottom margin of 10 land at y 0 and 50.
void BaseTip::updateLayout() {
    double y = 0;
    for (auto& g : groups_) {
        g->updateLayout();
        g->setY(y);
        y += g->height() + g->margingBottom;
    }
}

// Like the add helpers below, it repeats the layout of all groups after the change, because a line
// added to an upper group pushes the lower ones down.
void BaseTip::addLine(const std::string& group) {
    getGroup(group).addLine();
    updateLayout();
}
void BaseTip::addLabelDesc(const std::string& title, const std::string& desc, const std::string& group) {
    getGroup(group).addLabelDesc(title, desc);
    updateLayout();
}
void BaseTip::addDesc(const std::string& desc, std::uint32_t color, const std::string& group) {
    getGroup(group).addDesc(desc, color);
    updateLayout();
}
void BaseTip::drawCardPropety(const std::string& left, const std::string& right, const std::string& group) {
    getGroup(group).addCardPropety(left, right);
    updateLayout();
}
void BaseTip::drawTitleDesc(const std::string& text, std::uint32_t color, double size, const std::string& group) {
    getGroup(group).addTitleDesc(text, color, size);
    updateLayout();
}
std::shared_ptr<platform::DisplayObjectContainer> BaseTip::addBaoshiDesc(const std::string& text,
                                                                         const std::string& group) {
    auto line = getGroup(group).addBaoshiDesc(text);
    updateLayout();
    return line;
}
void BaseTip::addGodcastDesc(int lit, int possible, const std::string& group) {
    getGroup(group).addGodCastDesc(lit, possible);
    updateLayout();
}
void BaseTip::addPetSkillTitle(const std::string& group) {
    getGroup(group).addPetSkillTitle();
    updateLayout();
}
void BaseTip::addPetSkillGrid(const std::vector<GameLogic::SkillCell>& cells, const std::string& group) {
    getGroup(group).addPetSkillLabel(cells);
    updateLayout();
}
void BaseTip::addSkillDelBtn(const std::string& group, bool passive) {
    // The handler holds a weak pointer, so the button does not keep its own tip alive. Locking it
    // during the press keeps the tip in existence until release() has returned.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    getGroup(group).addSkillDetBtn([this, weak, passive] {
        auto guard = weak.lock();
        if (!guard || released_) return;
        // Here the origin field carries the skill kind, 0 for passive and 1 otherwise, in place of
        // the tip's own _fromType.
        sendAction("skillDetail", passive ? 0 : 1);
        release();
    });
    updateLayout();
}

void BaseTip::petDesc(int textId, const std::string& text) {
    addLabelDesc(colored(CommonUtils::GetUiTipsText(textId), "#fdd9b6"), text);
}

// The action word travels as the notification's type and the item with its origin as the body, so
// one notification name serves all the buttons.
void BaseTip::sendAction(const std::string& word, int fromType) {
    auto body = com::makeRecord({{"item", _baseItem}, {"fromType", fromType}, {"fromPos", _fromPos}});
    utils::Module::SendNotification(TipProxy::TIP_BTN_CLICK, body, word);
}

// Makes the art, turns it or its named child into a touch button, and records both under the
// action word. The result is nullptr when the art lacks the symbol. Use the pointer at once: it
// refers into buttons_, which release() clears and which a further button may move.
BaseTip::Button* BaseTip::addButton(const std::string& symbol, const std::string& word, std::function<void()> onPress,
                                    const std::string& face) {
    auto art = tips_.art().createSprite(symbol);
    if (!art) {
        platform::logWarning("item tip: the tip art has no button " + symbol + "; it is left out");
        return nullptr;
    }
    // Only the named child takes the touch when a face is given; if that child is not found, the
    // whole art does.
    auto faceArt = face.empty() ? art : containerOf(art, face);
    // Its label and face let the touch through to the button.
    auto button = zek::TouchButton::overArt(faceArt ? faceArt : art);
    // The tip must be owned by a shared_ptr by now: otherwise this weak pointer is empty and the
    // presses are ignored.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    button->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                             [this, weak, onPress = std::move(onPress)](platform::Event&) {
                                 auto guard = weak.lock();
                                 if (!guard || released_) return;
                                 onPress();
                             });
    art->setName(symbol);
    if (ui()) ui()->addChild(art);
    buttons_.push_back({word, art, button});
    return &buttons_.back();
}

namespace {
// A plain action: the notification, then the tip closes.
}  // namespace

#define TIP_ACTION_BUTTON(method, symbol, word) \
    void BaseTip::method() {                    \
        addButton(symbol, word, [this] {        \
            sendAction(word, _fromType);        \
            release();                          \
        });                                     \
    }

TIP_ACTION_BUTTON(addBtnEquip, "share_btnEquip", "equip")
TIP_ACTION_BUTTON(addBtnShow, "share_btnShow", "show")
TIP_ACTION_BUTTON(addBtnUpgrade, "share_btnUpg", "upgrade")
TIP_ACTION_BUTTON(addBtnUnequip, "share_btnUnequip", "unequip")
TIP_ACTION_BUTTON(addPickUp, "share_btnGet", "pickup")
TIP_ACTION_BUTTON(addBtnSell, "share_btnSell", "sell")
TIP_ACTION_BUTTON(addBtnDecomp, "share_btnDecomp", "decomp")
#undef TIP_ACTION_BUTTON

void BaseTip::addBtnDrop() {
    // There is no discard request in this client: a discard button would do
    // nothing, so the tip offers none.
}

void BaseTip::addBtnBuy() {
    auto* b = addButton("share_btnBuy", "buy", [this] {
        sendAction("buy", _fromType);
        release();
    });
    if (!b) return;
    // This position lasts until updateStageSize() runs, which places the first four buttons by
    // their number alone.
    b->art->setX(115);
    b->art->setY(20 + (_maskArea ? _maskArea->height() : 0));
}

void BaseTip::addBtnUse() {
    auto* b = addButton(
        "share_btnUse", "use", [this] { sendAction("use", _fromType); }, "useBtn");
    if (!b) return;
    // The badge is part of the button's art but not of its touch face, so its mouse input is
    // switched off to keep it from taking presses. It shows only for a stack above 1;
    // updateUseTime() keeps it current.
    useBadge_ = containerOf(b->art, "useTime");
    if (useBadge_) {
        useBadge_->setMouseEnabled(false);
        useBadge_->setMouseChildren(false);
        const int stack = _baseItem ? _baseItem->Stack() : 0;
        if (auto tf = fieldOf(useBadge_.get(), "text")) tf->setText(std::to_string(stack));
        useBadge_->setVisible(stack > 1);
    }
}

void BaseTip::addUseAsHead() {
    auto* b = addButton("share_btnSetHead", "setHead", [this] {
        onBtnUseAsHead();
        release();
    });
    if (b) b->art->setX(-200);
}

// Sends the request directly through the run's sender instead of posting an action word.
void BaseTip::onBtnUseAsHead() {
    if (!_baseItem) return;
    ReqChangeApprCntPtl request(_baseItem->ItemID());
    tips_.send(request);
}

void BaseTip::addComposeBtn() {
    addButton("share_composeBtn", "compose", [this] {
        if (!_baseItem) return;
        RequestCombineFragment request(_baseItem->Guid());
        tips_.send(request);
        // The tip stays open while the stack is above zero, so the player can combine again
        // without reopening it. The split button follows the same rule.
        if (_baseItem->Stack() <= 0) release();
    });
}

void BaseTip::addSplitBtn() {
    addButton("share_spliteBtn", "split", [this] {
        if (!_baseItem) return;
        RequestSplitFragment request(_baseItem->Guid());
        tips_.send(request);
        if (_baseItem->Stack() <= 0) release();
    });
}

// Adds the sale line only for tips of origin 0. A price of 0 shows text 609 instead of an amount.
void BaseTip::canSell() {
    if (_fromType != 0 || !_baseItem) return;
    if (_baseItem->SoldMoney() == 0) {
        addDesc(CommonUtils::GetUiTipsText(609), 0, "sell");
        return;
    }
    // The line shows the price of the whole stack: 20 pieces at 300 give 6000. Widening before the
    // multiplication keeps a large stack from overflowing an int.
    const std::string price = CommonUtils::getMoneyNameByType(-_baseItem->SoldType()) +
                              std::to_string(static_cast<long long>(_baseItem->SoldMoney()) * _baseItem->Stack());
    addLabelDesc(CommonUtils::GetUiTipsText(608), colored(price, "#ff8500"), "sell");
}

// Rebuilds the scroller from nothing on each call. The old scroller, its leftover clip, the mask
// and the scrolled offset go first, so the new one starts with the content at the top.
void BaseTip::initSlider() {
    if (!_container || !_containerCC) return;
    if (_slider) _slider->destroy();
    _slider.reset();
    if (auto old = _containerCC->getChildByName("scrollViewClip")) _containerCC->removeChild(*old);
    _container->setMask(nullptr);
    _container->setY(0);
    sliderMade_ = true;
    if (!_maskArea) return;
    // The art's viewport ends above the button row; a tip without buttons
    // gives its body the panel's height down to its foot, so that no line is
    // cut where no button stands.
    if (maskHeight_ <= 0) maskHeight_ = _maskArea->height();
    // maskHeight_ keeps the height the art had on the first call. The mask itself is resized
    // below, so reading it again would make each call start from the previous result.
    double viewport = maskHeight_;
    if (auto bg = dragSp(); bg && buttons_.empty())
        viewport = std::max(viewport, bg->y() + bg->height() - _containerCC->y() - _maskArea->y() - 16);
    // With a panel foot at 560, a scroller at y 100 and a mask at y 0, a tip without buttons gets
    // 560 - 100 - 0 - 16 = 444, unless the art's own height is larger.
    _maskArea->setHeight(viewport);
    coverBody();
    // The UI kit's scroller: the content shows through the viewport and
    // follows a drag; a body shorter than the viewport stays put.
    try {
        _slider = std::make_unique<zek::ScrollView>(_containerCC, _container, GameLogic::LayerManager::stage(),
                                                    zek::ScrollView::CONST_DIRCETION_VERTICAL);
    } catch (const std::exception& e) {
        // A failed scroller leaves _slider null, which the other methods test for, so the tip
        // stays usable without scrolling.
        platform::logWarning(std::string("item tip: the body does not scroll: ") + e.what());
    }
}

void BaseTip::coverBody() {
    // The body takes a press anywhere across its lines, beside their text and
    // between them too, so that a drag there scrolls it (an uncovered gap
    // leaves the press to the background, whose tap closes the tip).
    if (touchPlate_ && touchPlate_->parent()) touchPlate_->parent()->removeChild(*touchPlate_);
    // The old plate is removed before this measurement; otherwise its rectangle would count as
    // content and the body could not shrink.
    const auto lines = _container->getBounds(_container.get());
    // The mask's right edge is converted to the content's coordinates by subtracting the content's
    // x. A mask from 0 to 300 and a content at x 10 give 290, which wins over lines that end at
    // 250.
    const double width = std::max(lines.x + lines.width, _maskArea->x() + _maskArea->width() - _container->x());
    touchPlate_ = std::make_shared<platform::Sprite>();
    touchPlate_->setName("touchPlate");
    // An alpha of 0 keeps the plate invisible while its filled shape can still be hit.
    touchPlate_->graphics().beginFill(0x000000, 0);
    touchPlate_->graphics().drawRect(0, 0, width, std::max(0.0, lines.y + lines.height));
    touchPlate_->graphics().endFill();
    // Index 0 puts the plate behind the lines, so they stay in front of it for touches.
    _container->addChildAt(touchPlate_, 0);
}

// Sizes the body first, then sets the buttons in a row. initSlider() checks whether there are any
// buttons, so they must all be added before this call.
void BaseTip::updateStageSize() {
    basic::BasicView::updateStageSize(nullptr);
    initSlider();
    const std::size_t n = buttons_.size();
    if (n == 0) return;
    static const std::vector<std::pair<double, double>> one = {{115, 485}};
    static const std::vector<std::pair<double, double>> two = {{35, 485}, {179, 485}};
    static const std::vector<std::pair<double, double>> three = {{5, 485}, {105, 485}, {205, 485}};
    // The row is chosen by the number of buttons: two stand at x 35 and 179. Four or more use
    // fourPositions_, and the loop stops after the fourth, so further ones keep the place they
    // had.
    const auto& pos = n == 1 ? one : n == 2 ? two : n == 3 ? three : fourPositions_;
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 4); ++i) {
        buttons_[i].art->setX(pos[i].first);
        buttons_[i].art->setY(pos[i].second);
    }
}

void BaseTip::updateUseTime(int itemId, int count, int pos) {
    if (released_ || !_baseItem) return;
    // A match on either the item id or the bag position is enough to take the update; it is
    // ignored only when both differ.
    if (_baseItem->ItemID() != itemId && pos != _baseItem->Pos()) return;
    for (const auto& b : buttons_) {
        if (b.word != "use") continue;
        if (count > 1) {
            if (useBadge_) {
                useBadge_->setVisible(true);
                if (auto tf = fieldOf(useBadge_.get(), "text")) tf->setText(std::to_string(count));
            }
        } else if (count == 1) {
            if (useBadge_) useBadge_->setVisible(false);
        } else {
            // release() empties buttons_, the list this loop walks, so the method must return at
            // once.
            release();
            return;
        }
    }
    if (_typeTf) _typeTf->setHtmlText(colored(CommonUtils::GetUiTipsText(618, count), "#ff8500"));
    // Reached with a count of 0 only when the tip has no "use" button; such a tip closes as well.
    if (count == 0) release();
}

std::vector<std::string> BaseTip::buttonWords() const {
    std::vector<std::string> out;
    for (const auto& b : buttons_) out.push_back(b.word);
    return out;
}

void BaseTip::onCloseViewHandler() { release(); }

// Takes the tip apart once: buttons, scroller, header, groups, then the containers. The owner's
// close callback runs after that, and the base class is released last.
void BaseTip::release() {
    if (released_) return;
    // Set before anything else, so a nested call, for instance from the close callback, returns at
    // once.
    released_ = true;
    // Keeps the tip alive to the end of this method, since the callback may drop the owner's last
    // reference while the base release is still to come.
    auto guard = weak_from_this().lock();
    for (auto& b : buttons_) {
        b.button->removeEventListenersOf(this);
        b.button->destroy();
        if (b.art->parent()) b.art->parent()->removeChild(*b.art);
    }
    buttons_.clear();
    useBadge_.reset();
    if (_slider) _slider->destroy();
    _slider.reset();
    if (_container) _container->setMask(nullptr);
    if (_equipItem) _equipItem->relase();
    _equipItem.reset();
    _cfg.reset();
    stars.clear();
    for (auto& g : groups_) {
        g->release();
        if (g->parent()) g->parent()->removeChild(*g);
    }
    groups_.clear();
    if (_container && _container->parent()) _container->parent()->removeChild(*_container);
    if (_containerCC && _containerCC->parent()) _containerCC->parent()->removeChild(*_containerCC);
    if (watching_) removeEventListenersOf(this);
    watching_ = false;
    if (closeTipsFunction) {
        // The callback is moved out and the member cleared before the call, so it runs once and
        // may itself change closeTipsFunction.
        auto call = std::move(closeTipsFunction);
        closeTipsFunction = nullptr;
        call();
    }
    basic::BasicView::release();
}

}  // namespace tip
