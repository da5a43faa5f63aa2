/*
 * Ties the kept report and beast offer to the logout notification between onRegister() and
 * onRemove(). The screen fills the fields directly, so currentBeast() and patch() must cope with
 * their being empty.
 */
#include "client/asgard/AsgardProxy.h"

#include "client/NetManager/NetManagerMediator.h"
#include "platform/mvc/Facade.h"

namespace asgard {

void AsgardProxy::onRegister() {
    basic::BasicProxy::onRegister();
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { forget(); });
}

void AsgardProxy::onRemove() {
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    basic::BasicProxy::onRemove();
}

void AsgardProxy::forget() {
    _curReportInfo.reset();
    _Bests.clear();
    _curBest = 0;
}

// The pointer reaches into _Bests, so a new beast list or forget() invalidates it.
const AsgardBeast* AsgardProxy::currentBeast() const {
    if (_Bests.empty()) return nullptr;
    for (const auto& b : _Bests)
        if (b.appr == _curBest) return &b;
    return &_Bests.front();
}

// Only head fields are taken over and the kept beast reports stay as they were; without a kept
// report the update is dropped.
void AsgardProxy::patch(const AsgardUpdateCultivationInfo& u) {
    if (!_curReportInfo) return;
    auto& h = _curReportInfo->head;
    h.iscanbigbless = u.head.iscanbigbless;
    h.iscultivation = u.head.iscultivation;
    h.nextcanrubtime = u.head.nextcanrubtime;
    h.rubTimes = u.head.rubTimes;
    h.cultivationtime = u.head.cultivationtime;
    h.secondname = u.head.secondname;
    h.bigblessname = u.head.bigblessname;
    h.waitbigblessnum = u.head.waitbigblessnum;
    h.waitbigblesssum = u.head.waitbigblesssum;
}

}  // namespace asgard
