// The per-id listeners, registry handlers, queries and logout of the state
// areas, as members of the store. Each listener parses its frame body into a
// new value first; a body that is short, truncated or malformed is dropped
// with a debug trace and the store keeps what it had.
#include <utility>

#include "client/ExtensionManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/ProtocolInspector.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "client/shareDataModule/state/TaskLists.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "client/utils/Module.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"

namespace shareDataModule {

using GameLogic::SocketConnection;
using GameLogic::SocketEvent;

namespace {

// Distinguishes the state listeners from the store's own (member-function) keys.
constexpr std::uintptr_t kStateTag = 0x53544154;

Notify notifierOf(ShareDataProxy& s) {
    return [&s](std::string_view name, std::any body) { s.sendNotification(std::string(name), std::move(body)); };
}

platform::ByteArray& bodyOf(SocketEvent& e) {
    static thread_local platform::ByteArray empty;
    if (!e.data) {
        empty.clear();
        return empty;
    }
    return *e.data;
}

// One listener row: the id and what to do with the frame.
struct Row {
    std::int32_t id;
    void (*handle)(ShareDataProxy&, platform::ByteArray&);
};

template <class Msg, class Commit>
void run(ShareDataProxy& s, platform::ByteArray& bytes, Commit&& commit) {
    parseOrDrop(std::to_string(Msg::CMD), [&] {
        Msg msg = Msg::parse(bytes);
        commit(s, std::move(msg), notifierOf(s));
    });
}

void onBagAll(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagAllInfos>(s, b, [](ShareDataProxy& st, ToCntBagAllInfos m, const Notify& n) {
        BagStore::commit(st, std::move(m), n);
    });
}
void onBagChange(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagItemChange>(s, b, [](ShareDataProxy& st, ToCntBagItemChange m, const Notify& n) {
        BagStore::commit(st, m, n);
    });
}
void onBagIn(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagItemIn>(s, b, [](ShareDataProxy& st, ToCntBagItemIn m, const Notify& n) {
        BagStore::commit(st, m, n);
        client::ExtensionManager::instance().notify(
            client::ExtensionManager::TYPE_GETAWARD,
            com::makeRecord({{"value", com::makeRecord({{"num", m.item->Stack()}, {"name", m.item->Name()}})}}));
        // The card-draw hall shows its own result.
        if (!utils::Module::HasMediator(utils::ModuleDefined::ClawCardMediator))
            GameLogic::mathext::openText(m.item->ItemID(), m.item->Stack());
    });
}
void onBagOut(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagItemOut>(s, b, [](ShareDataProxy& st, ToCntBagItemOut m, const Notify& n) {
        BagStore::commit(st, m, n);
    });
}
void onRoleInfo(ShareDataProxy& s, platform::ByteArray& b) {
    b.setPosition(0);  // read from the first byte
    run<RoleInfoSrvPtl>(s, b, [](ShareDataProxy& st, RoleInfoSrvPtl m, const Notify& n) {
        TeamSlots::commit(st, std::move(m), n);
    });
}
void onAllSkill(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnAllSkillInfo>(s, b, [](ShareDataProxy& st, ReturnAllSkillInfo m, const Notify& n) {
        TeamSlots::commit(st, m, n);
    });
}
void onLevelUpRst(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnLevelUpCardResultSrvPtl>(s, b, [](ShareDataProxy&, ReturnLevelUpCardResultSrvPtl m, const Notify& n) {
        TeamSlots::commit(m, n);
    });
}
void onTaskList(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnTaskListSrvPtl>(s, b, [](ShareDataProxy& st, ReturnTaskListSrvPtl m, const Notify& n) {
        TaskLists::commit(st, std::move(m), n);
    });
}
void onAddTask(ShareDataProxy& s, platform::ByteArray& b) {
    run<AddTaskSrvPtl>(s, b, [](ShareDataProxy& st, AddTaskSrvPtl m, const Notify& n) {
        client::ExtensionManager::instance().notify(client::ExtensionManager::TYPE_TASKBEGIN,
                                                    com::makeRecord({{"value", m.task->name}}));
        TaskLists::commit(st, m, n);
        utils::LoadingBar::hide();
    });
}
void onDelTask(ShareDataProxy& s, platform::ByteArray& b) {
    run<DelTaskSrvPtl>(s, b, [](ShareDataProxy& st, DelTaskSrvPtl m, const Notify& n) { TaskLists::commit(st, m, n); });
}
void onUpdateTask(ShareDataProxy& s, platform::ByteArray& b) {
    run<TaskUpdateSrvPtl>(s, b, [](ShareDataProxy& st, TaskUpdateSrvPtl m, const Notify& n) {
        TaskLists::commit(st, m, n);
    });
}

const Row kRows[] = {
    {ToCntBagAllInfos::CMD, onBagAll},
    {ToCntBagItemChange::CMD, onBagChange},
    {ToCntBagItemOut::CMD, onBagOut},
    {ToCntBagItemIn::CMD, onBagIn},
    {RoleInfoSrvPtl::CMD, onRoleInfo},
    {ReturnAllSkillInfo::CMD, onAllSkill},
    {ReturnLevelUpCardResultSrvPtl::CMD, onLevelUpRst},
    {ReturnTaskListSrvPtl::CMD, onTaskList},
    {AddTaskSrvPtl::CMD, onAddTask},
    {DelTaskSrvPtl::CMD, onDelTask},
    {TaskUpdateSrvPtl::CMD, onUpdateTask},
};

void registerStateProtocols() {
    using NetManager::ProtocolInspector;
    ProtocolInspector::registerClass<FunctionInfoResponseProtocol>("FunctionInfoResponseProtocol");
    ProtocolInspector::registerClass<OneGeneralLevelAndExpProtocol>("OneGeneralLevelAndExpProtocol");
}

}  // namespace

void ShareDataProxy::installStateListeners(bool on) {
    if (on) registerStateProtocols();
    for (const Row& row : kRows) {
        const platform::ListenerKey key(this, kStateTag ^ static_cast<std::uintptr_t>(row.id));
        if (on) {
            auto handle = row.handle;
            SocketConnection::addCmdListener(row.id, key, [this, handle](SocketEvent& e) { handle(*this, bodyOf(e)); });
        } else if (SocketConnection::hasSocket()) {
            SocketConnection::removeCmdListener(row.id, key);
        }
    }
}

void ShareDataProxy::destroyState() {
    skillInfoMap.clear();
    maintasks.reset();
    branchtasks.reset();
    daytasks.reset();
}

// ------------------------------------------------------------------ unlocked features

void ShareDataProxy::onFunctionInfoResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<FunctionInfoResponseProtocol>(message);
    if (!msg) return;
    parseOrDrop("4554", [&] {
        msg->getData();
        FeatureState::commitList(*this, msg->uis, notifierOf(*this));
    });
}

void ShareDataProxy::onFunctionOpenResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<OneGeneralLevelAndExpProtocol>(message);
    if (!msg) return;
    parseOrDrop("4382", [&] {
        msg->getData();
        FeatureState::commitOpened(*this, msg->openUis, notifierOf(*this));
    });
}

// ------------------------------------------------------------------ queries

std::int32_t ShareDataProxy::bagPageNum() const { return BagStore::bagPageNum(*this); }
std::shared_ptr<GameLogic::Item> ShareDataProxy::getItemAt(int itemId) const { return BagStore::getItemAt(*this, itemId); }
std::int32_t ShareDataProxy::getRolBagItemNumAt(int itemId) const { return BagStore::getRolBagItemNumAt(*this, itemId); }
bool ShareDataProxy::getRoleBagFull(int n) const { return BagStore::getRoleBagFull(*this, n); }
bool ShareDataProxy::hasPetItemInBag() const { return BagStore::hasPetItemInBag(*this); }
void ShareDataProxy::addItemToBag(const GameLogic::Item& item, std::int32_t pos) { BagStore::addItemToBag(*this, item, pos); }
void ShareDataProxy::delItemFromBag(const GameLogic::Item& item, std::int32_t pos) {
    BagStore::delItemFromBag(*this, item, pos);
}
bool ShareDataProxy::isCardUpgradToMax() const { return TeamSlots::isCardUpgradToMax(*this); }
bool ShareDataProxy::isCardAdvanceToMax() const { return TeamSlots::isCardAdvanceToMax(*this); }
bool ShareDataProxy::isFullEquip() const { return TeamSlots::isFullEquip(*this); }
bool ShareDataProxy::isEquipStrengthToMax() const { return TeamSlots::isEquipStrengthToMax(*this); }
bool ShareDataProxy::hasStrongerEquipInBag() const { return TeamSlots::hasStrongerEquipInBag(*this); }
std::int32_t ShareDataProxy::getSuitEquipCountInBodyAt(int suitId, int slotIndex) const {
    return TeamSlots::getSuitEquipCountInBodyAt(*this, suitId, slotIndex);
}
bool ShareDataProxy::hasFunction(std::int32_t id) const { return FeatureState::hasFunction(*this, id); }

}  // namespace shareDataModule
