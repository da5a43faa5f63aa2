/*
 * Fills the reward slots and switches between the claim and recharge buttons. initialize looks up
 * the art and attaches the listeners, drawAwards may then run any number of times, and release
 * undoes the listeners and labels once. Slots whose holder is absent from the art have no label
 * and are passed over throughout.
 */
#include "client/income/IncomeView.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/income/net/IncomeRequests.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/records/CommonAward.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace income {

using utils::Module;
using D = utils::ModuleDefined;

namespace {
constexpr int kRewardLabel = 1;
}

IncomeView::IncomeView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

// Covers a view that is destroyed without an earlier release; after one, the call does nothing.
IncomeView::~IncomeView() { release(); }

void IncomeView::initialize() {
    basic::BasicView::initialize();
    const auto& a = ui();
    if (!a) return;
    getBtn_ = a->getChildByName("getAwardBtn");
    gotoBtn_ = a->getChildByName("gotoIncomeBtn");
    // Both buttons stay hidden until drawAwards knows the gift's state.
    for (const auto& b : {getBtn_, gotoBtn_})
        if (b) b->setVisible(false);
    if (getBtn_)
        getId_ = getBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            ReqTakeFirstRechargeAward request;
            GameLogic::SocketConnection::sendBin(request);
        });
    if (gotoBtn_)
        gotoId_ = gotoBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}}));
            Module::CloseModule(D::IncomeModule);
            Module::CloseModule(D::ActivityModule);
        });
    for (int i = 0; i < SLOTS; ++i) {
        auto holder = a->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        if (!holder) continue;
        auto label = std::make_unique<GameLogic::ItemLabel>(holder, kRewardLabel);
        label->setText("");
        if (i == SLOTS - 1) {
            // The last slot never shows its name or its number.
            if (auto name = holder->getChildByName("nameTf")) name->setVisible(false);
            if (auto num = holder->getChildByName("numSp")) num->setVisible(false);
        }
        // The listener sits on the art, which can outlive this view, so it checks the life guard
        // before touching `this`. The item is looked up at the time of the tap, so a redraw needs
        // no new listener.
        taps_[static_cast<std::size_t>(i)] =
            holder->addEventListener(platform::MouseEvent::CLICK, [this, i, alive = alive_.watch()](platform::Event&) {
                if (alive.expired()) return;
                const auto& tapped = slots_[static_cast<std::size_t>(i)];
                // A slot without a reward ignores the tap.
                if (!tapped || !tapped->item()) return;
                Module::SendNotification(
                    shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                    com::makeRecord({{"item", tapped->item()}, {"fromType", FROM_TYPE_EXCHANGERENKA}}));
            });
        slots_[static_cast<std::size_t>(i)] = std::move(label);
    }
}

// Null awards give an empty list, which clears each slot.
void IncomeView::drawAwards(const std::shared_ptr<utils::CommonAward>& awards, int state) {
    const auto items = awards ? awards->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    for (int i = 0; i < SLOTS; ++i) {
        auto* label = slots_[static_cast<std::size_t>(i)].get();
        if (!label) continue;
        // With four rewards, slots 0 to 3 are filled and 4 and 5 are reset, so nothing remains
        // from an earlier, longer list. A null entry also clears its slot.
        if (static_cast<std::size_t>(i) < items.size() && items[static_cast<std::size_t>(i)]) {
            const auto& item = items[static_cast<std::size_t>(i)];
            // An item named "Potion" with a stack of 5 reads "Potion x 5".
            label->setItemVo(item, item->Name() + " x " + std::to_string(item->Stack()), false);
        } else {
            label->reset();
        }
    }
    // The two tests exclude each other, so at most one button shows; state 2, for example, hides
    // both.
    if (gotoBtn_) gotoBtn_->setVisible(state == 0);
    if (getBtn_) getBtn_->setVisible(state == 1);
}

void IncomeView::release() {
    if (released_) return;
    released_ = true;
    // Revoked before the rest is taken down, so a tap handler that still runs returns at once.
    alive_.revoke();
    if (getBtn_ && getId_) getBtn_->removeEventListener(getId_);
    if (gotoBtn_ && gotoId_) gotoBtn_->removeEventListener(gotoId_);
    for (int i = 0; i < SLOTS; ++i) {
        auto& label = slots_[static_cast<std::size_t>(i)];
        // The listener must go before the label is dropped, because the holder is reached through
        // the label.
        if (label && label->labelContainer() && taps_[static_cast<std::size_t>(i)])
            label->labelContainer()->removeEventListener(taps_[static_cast<std::size_t>(i)]);
        if (label) label->relase();
        label.reset();
    }
}

}  // namespace income
