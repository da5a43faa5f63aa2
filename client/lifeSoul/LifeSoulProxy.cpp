/*
 * Turns nine server replies into stored fields and one notification each, always storing first so
 * that a listener reads the new values. The bag, the selection and a reduced copy of the life
 * cells live in record_, which publish shares by pointer: later writes are visible in the shared
 * data with no further call. The other reply fields are plain members that only holders of the
 * proxy can see.
 */
#include "client/lifeSoul/LifeSoulProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/lifeSoul/LifeSoulFeature.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ScreenRecords.h"

namespace lifeSoul {

namespace ls = GameLogic::lifeSoul;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Null when the shared data is not registered or has another type; both callers test for it.
std::shared_ptr<Share> sharedData() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

}  // namespace

// The record exists from the start and is never replaced, so the accessors can dereference it
// before the first reply.
LifeSoulProxy::LifeSoulProxy()
    : basic::BasicProxy(std::string(NAME)), record_(std::make_shared<shareDataModule::LifeSoulRecord>()) {}

LifeSoulProxy::~LifeSoulProxy() = default;

// Each listener holds a plain pointer to this object, so every line here needs its counterpart in
// onRemove; one left behind would call into a destroyed proxy.
void LifeSoulProxy::onRegister() {
    basic::BasicProxy::onRegister();
    using C = GameLogic::SocketConnection;
    C::addCmdListener<ls::ReturnLifeSoulPackage>(feature(), {this, &LifeSoulProxy::onPackage});
    C::addCmdListener<ls::ReturnLifeSoulTempPkg>(feature(), {this, &LifeSoulProxy::onTempPkg});
    C::addCmdListener<ls::ReturnCollectLifeSoulResule>(feature(), {this, &LifeSoulProxy::onCollect});
    C::addCmdListener<ls::ReturnGetLifeSoulResult>(feature(), {this, &LifeSoulProxy::onGet});
    C::addCmdListener<ls::ReturnLevelUpLifeSoulRes>(feature(), {this, &LifeSoulProxy::onLevelUp});
    C::addCmdListener<ls::ReturnLifeCellInfo>(feature(), {this, &LifeSoulProxy::onCells});
    C::addCmdListener<ls::ReturnPutLifeSoulResult>(feature(), {this, &LifeSoulProxy::onPut});
    C::addCmdListener<ls::ReturnOpenLifeSoulPkgMsg>(feature(), {this, &LifeSoulProxy::onOpenPkg});
    C::addCmdListener<ls::ReturnOpenLifeCell>(feature(), {this, &LifeSoulProxy::onOpenCell});
}

void LifeSoulProxy::onRemove() {
    using C = GameLogic::SocketConnection;
    C::removeCmdListener(this, &LifeSoulProxy::onPackage);
    C::removeCmdListener(this, &LifeSoulProxy::onTempPkg);
    C::removeCmdListener(this, &LifeSoulProxy::onCollect);
    C::removeCmdListener(this, &LifeSoulProxy::onGet);
    C::removeCmdListener(this, &LifeSoulProxy::onLevelUp);
    C::removeCmdListener(this, &LifeSoulProxy::onCells);
    C::removeCmdListener(this, &LifeSoulProxy::onPut);
    C::removeCmdListener(this, &LifeSoulProxy::onOpenPkg);
    C::removeCmdListener(this, &LifeSoulProxy::onOpenCell);
    // Stops the shared data from offering the record of a proxy that is no longer fed by replies.
    withdraw();
    basic::BasicProxy::onRemove();
}

int LifeSoulProxy::size() const { return record_->size; }
// The reference is to the record's own list, which the next bag reply replaces; keep no iterators
// or element references across replies.
const std::vector<GameLogic::ItemPtr>& LifeSoulProxy::itemVec() const { return record_->itemVec; }
int LifeSoulProxy::toReel() const { return record_->toReel; }
// Like the other selection setters it sends no notification; readers see the new value when they
// next look.
void LifeSoulProxy::setToReel(int slot) { record_->toReel = slot; }
int LifeSoulProxy::cellIndex() const { return record_->cellIndex; }
void LifeSoulProxy::setCellIndex(int cell) { record_->cellIndex = cell; }
int LifeSoulProxy::pickIndex() const { return record_->pickIndex; }
void LifeSoulProxy::setPickIndex(int place) { record_->pickIndex = place; }
bool LifeSoulProxy::isTempPkgBool() const { return record_->isTempPkgBool; }
void LifeSoulProxy::setIsTempPkgBool(bool temporary) { record_->isTempPkgBool = temporary; }

void LifeSoulProxy::publish() {
    if (auto share = sharedData()) share->lifeSoul = record_;
}

// Takes the record out only if it is this proxy's own, so a record published by another proxy
// stays. A second call changes nothing, which allows both the mediator and onRemove to call it.
void LifeSoulProxy::withdraw() {
    auto share = sharedData();
    if (share && share->lifeSoul == record_) share->lifeSoul.reset();
}

// The list is moved out of the message, so m.itemVec must not be read after this. The size and the
// list change together before the notification, which keeps bagFull consistent: 16 items with size
// 16 is full, 15 is not.
void LifeSoulProxy::onPackage(ls::ReturnLifeSoulPackage& m) {
    record_->size = m.size;
    record_->itemVec = std::move(m.itemVec);
    total = m.total;
    sendNotification(std::string(RETURN_PACKAGEMSG));
}

void LifeSoulProxy::onTempPkg(ls::ReturnLifeSoulTempPkg& m) {
    tempSize = m.tempSize;
    idVec = std::move(m.idVec);
    colletType = m.colletType;
    sendNotification(std::string(RETURN_LIFESOULTEMPPKG));
}

void LifeSoulProxy::onCollect(ls::ReturnCollectLifeSoulResule& m) {
    collectLifeSoulResult = m.collectResult;
    sendNotification(std::string(RETURN_COLLECTLIFESOULRES));
}

void LifeSoulProxy::onGet(ls::ReturnGetLifeSoulResult& m) {
    getLifeSoulReSult = m.getLifeSoulResult;
    sendNotification(std::string(RETURN_GETLIFESOULRES));
}

void LifeSoulProxy::onLevelUp(ls::ReturnLevelUpLifeSoulRes& m) {
    upLvRes = m.upResult;
    // The item is kept only with result 0; any other result clears it, so the soul of an earlier
    // devour cannot be taken for the outcome of this one.
    upItem = m.upResult == 0 ? m.item : nullptr;
    sendNotification(std::string(RETURN_DEVOUERES));
}

// Keeps the cells twice: as received for the screen, and in the record as one list per team slot
// with a soul and an open flag per cell. Both use the same order, so a slot and cell index fits
// either.
void LifeSoulProxy::onCells(ls::ReturnLifeCellInfo& m) {
    lifeCellVec = std::move(m.lifeCellVec);
    record_->lifeCellVec.clear();
    for (const auto& slot : lifeCellVec) {
        auto& cells = record_->lifeCellVec.emplace_back();
        // A cell marked as having no soul gets a null item whatever the message carried, so
        // readers of the record need only test the pointer.
        for (const auto& u : slot.lifeCellUnitVec) cells.push_back({u.has ? u.item : nullptr, u.open});
    }
    sendNotification(std::string(RETURN_LIFECELL));
}

void LifeSoulProxy::onPut(ls::ReturnPutLifeSoulResult& m) {
    putRes = m.putResult;
    sendNotification(std::string(RETURN_PUTRES));
}

// Carries only the result code of opening bag slots; the bag's contents and size change through
// onPackage alone.
void LifeSoulProxy::onOpenPkg(ls::ReturnOpenLifeSoulPkgMsg& m) {
    openPkgRes = m.openPkgResult;
    sendNotification(std::string(RETURN_LIFESOULPKG));
}

void LifeSoulProxy::onOpenCell(ls::ReturnOpenLifeCell& m) {
    openLifeCellResult = m.result;
    sendNotification(std::string(RETURN_OPENLIFECELLRESULT));
}

}  // namespace lifeSoul
