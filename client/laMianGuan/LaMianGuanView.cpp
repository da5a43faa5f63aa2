/*
 * Wires the ramen shop's art to two inputs: the shared countdown, whose steps reach showTime(),
 * and the pick button, whose click sends request 4939. The art's children are looked up once in
 * initialize() and may be missing, so later code tests the pointers first. showState() only
 * switches visibility, and the click itself leaves the bowl as it is. release() detaches both
 * listeners, and the destructor calls it too.
 */
#include "client/laMianGuan/LaMianGuanView.h"

#include "client/Const.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace laMianGuan {

using shareDataModule::ShareDataProxy;

namespace {

constexpr int kRamenBuilding = 30;

// 4939: picks the bowl (no body); the server answers with 4941.
class ToSrvLaMianGuanPick : public GameLogic::BinRequest {
public:
    ToSrvLaMianGuanPick() : GameLogic::BinRequest(4939, false) {}
};

}  // namespace

LaMianGuanView::LaMianGuanView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {
    if (client::Const::CUR_VERSION_TYPE == GameLogic::DeviceType::DEVICE_IOS_IPAD) maskAlpha = 1;
}

LaMianGuanView::~LaMianGuanView() { release(); }

void LaMianGuanView::initialize() {
    basic::BasicView::initialize();
    const auto& a = ui();
    if (!a) return;
    bowl_ = a->getChildByName("lamianMc");
    empty_ = a->getChildByName("emptyMc");
    timeMc_ = a->getChildByName("timeMc");
    if (auto t = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(timeMc_))
        timeTf_ = t->getChild<platform::TextField>("timeTf");
    if (auto b = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bowl_))
        pick_ = b->getChildByName("lamianBtn");
    for (const auto& d : {bowl_, empty_})
        if (d) d->setVisible(false);
    auto& timer = ShareDataProxy::cdTimer();
    // Shows the time left at once, so the text need not wait for the next STEP event.
    showTime(timer.getCD(ShareDataProxy::ENGNotifyResp));
    stepId_ =
        timer.addEventListener(GameLogic::CooldownTimerEvent::STEP, [this, alive = alive_.watch()](platform::Event& e) {
            // The timer is shared and can outlive this view, so a step is dropped once release()
            // has revoked the guard.
            if (alive.expired()) return;
            auto* step = dynamic_cast<GameLogic::CooldownTimerEvent*>(&e);
            // Steps carry the name of their countdown, and those of other countdowns are skipped.
            if (step && step->name == ShareDataProxy::ENGNotifyResp) showTime(step->value);
        });
    if (pick_)
        pickId_ = pick_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            ToSrvLaMianGuanPick request;
            GameLogic::SocketConnection::sendBin(request);
            // Clears the building's mark straight after sending, without waiting for the server's
            // answer.
            utils::Module::SendNotification(shareDataModule::ActivityState::MARK_JIANZHU_HONGDIAN,
                                            com::makeRecord({{"uiid", kRamenBuilding}, {"hasMark", false}}));
        });
}

void LaMianGuanView::showState(int lamianState) {
    if (bowl_) bowl_->setVisible(lamianState == 1);
    if (empty_) empty_->setVisible(lamianState != 1);
}

void LaMianGuanView::showTime(long long ms) {
    const bool on = ms > 0;
    if (timeMc_) timeMc_->setVisible(on);
    // Whole seconds by integer division: 61500 ms gives 61, and 1 to 999 ms still shows the
    // countdown, at 0 seconds.
    if (timeTf_) timeTf_->setText(on ? GameLogic::TimeUtils::countDown2(static_cast<double>(ms / 1000)) : "");
}

void LaMianGuanView::release() {
    // The destructor comes through here again after an explicit release, and then nothing is left
    // to do.
    if (released_) return;
    released_ = true;
    alive_.revoke();
    if (pick_ && pickId_) pick_->removeEventListener(pickId_);
    if (stepId_) ShareDataProxy::cdTimer().removeEventListener(stepId_);
    pickId_ = stepId_ = 0;
}

}  // namespace laMianGuan
