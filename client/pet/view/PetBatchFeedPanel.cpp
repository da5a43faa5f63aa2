/*
 * Runs the popup that feeds from the free cells in one go, either free or for gold. create
 * supplies the art, the constructor wires the two buttons to feed with their gold flag, and
 * setEmptyContractNumber fills in the texts. A successful feed sends one request, shows the
 * loading bar and removes the popup. release detaches the buttons before the base class lets go of
 * the panel.
 */
#include "client/pet/view/PetBatchFeedPanel.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/net/PetRequests.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/text/TextField.h"

namespace pet {

namespace {

constexpr int TEXT_FREE = 61000;
constexpr int BATCH_TEXT_GOLD = 61001;
constexpr int TEXT_CELLS = 61002;

}  // namespace

// Returns null when there is no picker or no art, so callers must test the result before using it.
std::shared_ptr<PetBatchFeedPanel> PetBatchFeedPanel::create(PetMediator& mediator) {
    auto art = mediator.picker ? mediator.picker->getSprite("BatchFeedPanel2") : nullptr;
    if (!art) return nullptr;
    art->setName("BatchFeedPanel2");
    return std::make_shared<PetBatchFeedPanel>(art, mediator);
}

PetBatchFeedPanel::PetBatchFeedPanel(std::shared_ptr<platform::DisplayObjectContainer> panel, PetMediator& mediator)
    : GameLogic::PopupView(std::move(panel)), mediator_(mediator) {
    auto button = [this](const char* name, bool gold) {
        auto skin = panel_ ? panel_->getChild<platform::DisplayObjectContainer>(name) : nullptr;
        // A missing skin yields an empty pointer, and the popup works on without that button;
        // release tests for this.
        if (!skin) return std::shared_ptr<zek::TouchButton>();
        auto b = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        // Keyed by this popup, so release can drop the callback that captures it.
        b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                            [this, gold](platform::Event&) { feed(gold); });
        return b;
    };
    free_ = button("f1Btn", false);
    gold_ = button("f2Btn", true);
}

PetBatchFeedPanel::~PetBatchFeedPanel() { release(); }

void PetBatchFeedPanel::setParent(const std::shared_ptr<platform::DisplayObjectContainer>& layer) {
    if (layer) GameLogic::PopupView::setParent(*layer);
}

// Takes the number of free cells; the gold text multiplies it by the cost per cell, and both
// columns show the same cell count. A text field missing from the art is skipped.
void PetBatchFeedPanel::setEmptyContractNumber(int n) {
    if (!panel_) return;
    auto set = [this](const char* name, const std::string& text) {
        if (auto t = panel_->getChild<platform::TextField>(name)) t->setText(text);
    };
    set("l0Tf", utils::CommonUtils::GetUiTipsText(TEXT_FREE));
    set("r0Tf", utils::CommonUtils::GetUiTipsText(BATCH_TEXT_GOLD));
    set("goldTf", "x" + std::to_string(n * PER_CONTACT_COST_GOLD));
    const std::string cells = utils::CommonUtils::GetUiTipsText(TEXT_CELLS, n);
    set("l1Tf", cells);
    set("r1Tf", cells);
}

void PetBatchFeedPanel::feed(bool isGold) {
    if (released_) return;
    auto proxy = mediator_.petProxy();
    // Without a pet in the current team slot nothing is sent and the popup stays open.
    if (!proxy || !proxy->getCurReelPets()) return;
    PetBatchFeedProtocal request(isGold);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show(true);
    // Comes last, once the request is out and the loading bar is up, so nothing in this method
    // runs after the popup is taken away.
    remove();
}

void PetBatchFeedPanel::release() {
    if (released_) return;
    released_ = true;
    // The loop holds pointers to the members themselves, so reset clears free_ and gold_ and not
    // copies of them.
    for (auto* b : {&free_, &gold_})
        if (*b) {
            (*b)->removeEventListenersOf(this);
            (*b)->destroy();
            b->reset();
        }
    GameLogic::PopupView::release();
}

}  // namespace pet
