/*
 * Shows one rebate row on the panel art and sends the claim when the button is clicked.
 * initialize() finds the button and the reward slots, so it has to run before getUserState() fills
 * them. Parts the art lacks are passed over one by one. release() undoes the listener, labels and
 * digit fields.
 */
#include "client/benefit/BenefitView.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/FeatureCfg.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace benefit {

namespace {

constexpr int kRewardLabel = 1;

// 5148: the rebate's claim (no body); the server answers with 5149.
class RequestBetaCharge : public GameLogic::BinRequest {
public:
    RequestBetaCharge() : GameLogic::BinRequest(5148, false) {}
};

// Counts decimal digits without the sign; 0 has one. The wider type lets the smallest int be
// negated without overflow.
int digitsOf(int v) {
    int n = 1;
    for (long long x = v < 0 ? -static_cast<long long>(v) : v; x >= 10; x /= 10) ++n;
    return n;
}

}  // namespace

// A charge of 1234 has 4 digits, so it moves (7 - 4) * 35 = 105 points. Seven digits or more give
// 0, never a move to the left.
double BenefitView::chargeShift(int charge) { return std::max(0, FIELD_DIGITS - digitsOf(charge)) * DIGIT_WIDTH; }

BenefitView::BenefitView(std::shared_ptr<basic::BasicMediator> mediator,
                         std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

BenefitView::~BenefitView() { release(); }

void BenefitView::initialize() {
    basic::BasicView::initialize();
    const auto& a = ui();
    if (!a) return;
    getBtn_ = a->getChildByName("getBtn");
    // The listener id is kept because release() needs it to take the handler off.
    if (getBtn_)
        getId_ = getBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            RequestBetaCharge request;
            GameLogic::SocketConnection::sendBin(request);
        });
    for (int i = 0; i < 3; ++i)
        if (auto slot = a->getChild<platform::DisplayObjectContainer>("item" + std::to_string(i)))
            items_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::ItemLabel>(slot, kRewardLabel);
}

void BenefitView::getUserState(const std::shared_ptr<utils::BenefitUserVo>& row) {
    const auto& a = ui();
    if (!a || !row) return;
    // The order follows "num1" to "num3", which differs from the order of the rewards below.
    const int values[] = {row->charge, row->exp, row->cards};
    for (int i = 0; i < 3; ++i) {
        auto holder = a->getChild<platform::DisplayObjectContainer>("num" + std::to_string(i + 1));
        if (!holder) continue;
        auto& digits = nums_[static_cast<std::size_t>(i)];
        digits.emplace(holder, "num_");
        digits->setNumber(values[i]);
    }
    // The shift is added to the present x, so a view is to be filled once; a second call would
    // move the number further.
    if (auto num1 = a->getChildByName("num1")) num1->setX(num1->x() + chargeShift(row->charge));
    const int stacks[] = {row->getDiamonds, row->getCards, row->getExp};
    // Entries pair by index with the stacks above, so both arrays must be reordered together.
    const int ids[] = {-3, MONTH_CARD, -9};
    for (int i = 0; i < 3; ++i) {
        auto* label = items_[static_cast<std::size_t>(i)].get();
        if (label) {
            // When the factory has no item for the id, the label is set from the id alone.
            if (auto item = GameLogic::ItemFactory::CreateItemById(ids[i], stacks[i]))
                label->setItemVo(item, {}, false);
            else
                label->setPropertyVo(ids[i]);
        }
        if (auto tf = a->getChild<platform::TextField>("itemNum" + std::to_string(i) + "tf"))
            tf->setText("x" + std::to_string(stacks[i]));
    }
}

void BenefitView::release() {
    // Both the mediator's onRemove() and the destructor come here; the flag makes the second call
    // do nothing.
    if (released_) return;
    released_ = true;
    if (getBtn_ && getId_) getBtn_->removeEventListener(getId_);
    for (auto& label : items_) {
        if (label) label->relase();
        label.reset();
    }
    for (auto& n : nums_)
        if (n) n->destroy();
}

}  // namespace benefit
