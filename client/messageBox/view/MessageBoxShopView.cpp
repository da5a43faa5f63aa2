/*
 * Lets the player choose a quantity of one goods entry and hands the purchase to the opener's
 * callback. initialize wires the stepper and the buttons, updateDatas fills the box from a
 * notification body and sets the quantity's bound, and openView slides it in. A change in the
 * stepper leads to updateView, which renews the total and the max button. Confirming and closing
 * both run their callback first and then release the box, which ends its use.
 */
#include "client/messageBox/view/MessageBoxShopView.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/messageBox/MessageBoxText.h"
#include "client/messageBox/view/RegulationControler.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace messageBox {

using GameLogic::mathext;

namespace {

template <class T>
std::shared_ptr<T> childAs(const std::shared_ptr<platform::DisplayObjectContainer>& parent, std::string_view name) {
    // A missing parent, a missing child and a child of another type all give null, so lookups can
    // be nested and tested once.
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

int currencyFrame(int moneyType) { return moneyType == -3 ? 1 : moneyType == -2 ? 2 : 4; }

// Text that does not start with a number gives 0, so an empty price field makes a total of 0.
int toInt(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

MessageBoxShopView::MessageBoxShopView(std::shared_ptr<basic::BasicMediator> mediator,
                                       std::shared_ptr<platform::DisplayObjectContainer> art)
    : basic::BasicView(std::move(mediator), std::move(art)) {}

MessageBoxShopView::~MessageBoxShopView() { alive_.revoke(); }

// An empty clip name looks for the field directly in the box's art.
std::shared_ptr<platform::TextField> MessageBoxShopView::field(std::string_view clip, std::string_view name) const {
    auto holder = clip.empty() ? ui() : childAs<platform::DisplayObjectContainer>(ui(), clip);
    return childAs<platform::TextField>(holder, name);
}

void MessageBoxShopView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    // Made before the test for art, because setBound, updateView and confirm use the stepper
    // without a null check.
    stepper_ = std::make_unique<RegulationControler>();
    platform::LifeGuard::Watch alive = alive_.watch();
    stepper_->addEventListener(RegulationControler::CHANGE, [this, alive](platform::Event&) {
        if (!alive.expired()) updateView();
    });
    if (!art) return;
    auto wrap = [&](std::string_view name, void (MessageBoxShopView::*action)()) -> std::shared_ptr<zek::TouchButton> {
        auto skin = childAs<platform::DisplayObjectContainer>(art, name);
        if (!skin) return nullptr;
        auto b = std::make_shared<zek::TouchButton>(skin);
        b->addEventListener(platform::MouseEvent::CLICK, [this, alive, action](platform::Event&) {
            // A click that arrives after release is ignored, as the callbacks and goods are gone
            // by then.
            if (!alive.expired() && !released_) (this->*action)();
        });
        return b;
    };
    maxBtn_ = wrap("maxBtn", &MessageBoxShopView::pressMax);
    confirmBtn_ = wrap("confirmBtn", &MessageBoxShopView::confirm);
    closeBtn_ = wrap("closeBtn", &MessageBoxShopView::close);
    for (auto name : {"nameTf", "numTf"})
        if (auto tf = childAs<platform::TextField>(art, name)) tf->setMouseEnabled(false);
    if (auto drag = childAs<platform::MovieClip>(art, "DragSp")) drag->gotoAndStop(2);
    stepper_->setSkin(childAs<platform::DisplayObjectContainer>(art, "regulationControler"));
    // Quantity and bound stay at 1 until updateDatas brings the goods.
    stepper_->setCurrNum(1);
    stepper_->setMaxNum(1);
}

void MessageBoxShopView::updateDatas(const std::any& data) {
    const auto* bodyPtr = std::any_cast<com::RecordPtr>(&data);
    const com::RecordPtr body = bodyPtr ? *bodyPtr : nullptr;
    const std::any paramsAny = rawField(body, "params");
    const auto* params = std::any_cast<mathext::BoxParams>(&paramsAny);
    // Cleared first, so a body without goods does not keep the entry of an earlier one.
    goods_.reset();
    if (params && params->size() > 2) {
        // The cast needs exactly a shared_ptr to GoodsVO; any other type leaves the box without
        // goods, and confirming then only closes it.
        if (const auto* g = std::any_cast<std::shared_ptr<GameLogic::GoodsVO>>(&(*params)[2])) goods_ = *g;
    }
    const auto& art = ui();
    if (goods_) {
        utils::CommonUtils::setIconDi(childAs<platform::MovieClip>(art, "di_mc").get(), goods_.get());
        auto icon = childAs<platform::DisplayObjectContainer>(art, "iconMc");
        if (icon && goods_->item) GameLogic::IconResManager::loadIcon(goods_->item->icon, icon);
        const int soldId = goods_->sellItem ? goods_->sellItem->ItemID() : 0;
        auto row = utils::CommonUtils::GetItemCfg(soldId);
        int owned = 0;
        if (auto share = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
                utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME)))
            owned = share->getRolBagItemNumAt(soldId);
        if (row && goods_->sellItem && goods_->sellItem->Type() != 1) {
            const int quality = toInt(row->color);
            const auto& colours = GameLogic::ItemFactory::COLOR;
            // A quality outside the colour table gives an empty colour instead of reading past its
            // end.
            const std::string colour =
                quality >= 0 && quality < static_cast<int>(colours.size()) ? std::string(colours[quality]) : "";
            if (auto tf = childAs<platform::TextField>(art, "nameTf"))
                tf->setHtmlText(mathext::addColorToName(mathext::addBoldToName(goods_->sellItem->Name()), colour).html);
        }
        if (auto tf = childAs<platform::TextField>(art, "numTf"))
            tf->setHtmlText(
                utils::CommonUtils::GetUiTipsText(618, mathext::addColorToName(std::to_string(owned), "#ff8500").html));
        for (auto clip : {"buyMc", "conMc"})
            if (auto money =
                    childAs<platform::MovieClip>(childAs<platform::DisplayObjectContainer>(art, clip), "moneyMc"))
                money->gotoAndStop(currencyFrame(goods_->moneyType));
    }
    // This field also stores the unit price: updateView reads it back from the text, so it must be
    // filled before the call below.
    if (auto tf = field("buyMc", "moneyTf"))
        tf->setText(params && params->size() > 1 ? mathext::paramText((*params)[1]) : std::string());
    id_ = body ? body->value<int>("id", 0) : 0;
    // Both callbacks are replaced with each body; a missing one becomes empty and is skipped when
    // its button is pressed.
    okCall_ = body && body->get<OkCall>("okCall") ? *body->get<OkCall>("okCall") : OkCall();
    cancelCall_ = body && body->get<CancelCall>("cancelCall") ? *body->get<CancelCall>("cancelCall") : CancelCall();
    setBound(false);
    updateView();
}

// With canbuy at -1 the bound is 99; otherwise canbuy is taken from num, so num 10 and canbuy 3
// allow 7. Only byMax moves the quantity up to the bound.
void MessageBoxShopView::setBound(bool byMax) {
    if (!goods_)
        bound_ = 1;
    else
        bound_ = goods_->canbuy == -1 ? NO_LIMIT_BOUND : goods_->num - goods_->canbuy;
    // A bound of 0 is taken as 1, for the quantity too.
    stepper_->setMaxNum(bound_);
    // Read back so that bound_ holds the value the stepper really uses.
    bound_ = stepper_->maxNum();
    if (byMax) stepper_->setCurrNum(bound_);
}

void MessageBoxShopView::updateView() {
    const int qty = stepper_->currNum();
    const auto unit = field("buyMc", "moneyTf");
    // A unit price text of "120" and a quantity of 3 show 360.
    const int total = (unit ? toInt(unit->text()) : 0) * qty;
    if (auto tf = field("conMc", "moneyTf")) tf->setText(std::to_string(total));
    // At the bound the button has nothing left to raise, so it is disabled.
    if (maxBtn_) maxBtn_->setEnabled(qty != stepper_->maxNum());
}

void MessageBoxShopView::pressMax() {
    setBound(true);
    updateView();
}

void MessageBoxShopView::confirm() {
    const int qty = stepper_->currNum();
    std::vector<std::any> list;
    if (goods_) {
        // The discount is a percentage of the price: 2 pieces at 30 with discount 80 come to 48.
        const auto total = static_cast<long long>(std::floor(qty * goods_->price * goods_->discount / 100));
        const std::string name = goods_->sellItem ? goods_->sellItem->Name() : std::string();
        list.emplace_back(std::to_string(qty) + utils::CommonUtils::GetUiTipsText(87010) + name);
        // Money types are negative in the goods entry and are passed on with the sign turned, -3
        // as 3.
        list.emplace_back(std::to_string(total) + utils::CommonUtils::getMoneyNameByType(-goods_->moneyType));
        list.emplace_back(goods_->sellItem ? goods_->sellItem->Stack() : 0);
        list.emplace_back(qty);
    }
    // A copy is called because the callback may release the box, which clears okCall_ while the
    // function is still running.
    OkCall call = okCall_;
    platform::LifeGuard::Watch alive = alive_.watch();
    if (call && goods_) call(list);
    // The callback may have released or destroyed the box, so the watch is tested before any
    // member is read.
    if (!alive.expired() && !released_) release();
}

void MessageBoxShopView::close() {
    // Copied for the same reason as in confirm: release clears cancelCall_.
    CancelCall call = cancelCall_;
    platform::LifeGuard::Watch alive = alive_.watch();
    if (call) call();
    if (!alive.expired() && !released_) release();
}

void MessageBoxShopView::openView() {
    // Moves the box above its siblings, so a box opened again is not left under another.
    if (auto* p = parent(); p && p->getChildIndex(*this) != p->numChildren() - 1)
        p->setChildIndex(*this, p->numChildren() - 1);
    setVisible(true);
    updateStageSize();
    const auto& art = ui();
    if (!art) return;
    platform::Tween::killTweensOf(art.get());
    const double place = art->y();
    // The art starts 50 lower and transparent, then slides up: a place of 200 starts at 250.
    // Without a tween manager it is put in place at once.
    art->setY(place + 50);
    art->setAlpha(0);
    if (platform::TweenManager::currentOrNull()) {
        platform::Tween::to(art, 0.3, platform::TweenVars().y(place).alpha(1));
    } else {
        art->setY(place);
        art->setAlpha(1);
    }
}

void MessageBoxShopView::release() {
    if (released_) return;
    // Set before anything else runs, so a release called again from onRelease returns at once.
    released_ = true;
    // onRelease may drop the owner's last pointer to this box; the guard keeps it alive to the end
    // of this method.
    auto guard = shared_from_this();
    // Moved out before the call, so the callback can be replaced during its own run.
    if (auto cb = std::move(onRelease)) cb();
    for (auto* b : {&maxBtn_, &confirmBtn_, &closeBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (stepper_) stepper_->destroy();
    // Dropping the callbacks and the goods frees what they hold, even if someone still keeps the
    // view.
    okCall_ = nullptr;
    cancelCall_ = nullptr;
    goods_.reset();
    // Stops an opening slide that is still running before the base class releases the view.
    if (ui()) platform::Tween::killTweensOf(ui().get());
    basic::BasicView::release();
}

}  // namespace messageBox
