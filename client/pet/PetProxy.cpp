/*
 * Relays two socket replies as notifications and answers questions about pets from the shared
 * player data and the config tables. It keeps no pet list of its own: reelPets and bagPets build
 * theirs at the time of the call, and the other lists derive from them. The current reel index is
 * kept here and mirrored in the shared store from onRegister to onRemove. The socket listeners
 * follow the same span, and the destructor drops them if they are still on.
 */
#include "client/pet/PetProxy.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/pet/PetFeature.h"
#include "client/pet/net/PetRoomMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"

namespace pet {

using GameLogic::PetItem;
using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;

PetProxy::~PetProxy() { listen(false); }

void PetProxy::listen(bool on) {
    // Makes repeated calls harmless: onRemove followed by the destructor removes the listeners
    // once.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        SocketConnection::addCmdListener<ReciveContractInfo>(feature(), {this, &PetProxy::onContractInfo});
        SocketConnection::addCmdListener<ReturnPetTransformTime>(feature(), {this, &PetProxy::onTransformTime});
    } else if (SocketConnection::hasSocket()) {
        // Removal is skipped when there is no socket, as the proxy may outlive it.
        SocketConnection::removeCmdListener(this, &PetProxy::onContractInfo);
        SocketConnection::removeCmdListener(this, &PetProxy::onTransformTime);
    }
}

void PetProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    setCurReelIndex(0);
}

void PetProxy::onRemove() {
    listen(false);
    // The shared index is emptied rather than set to 0, so readers can tell a closed screen from
    // the first reel.
    if (auto s = store()) s->petCurReelIndex.reset();
    basic::BasicProxy::onRemove();
}

void PetProxy::setCurReelIndex(int index) {
    curReelIndex_ = index;
    if (auto s = store()) s->petCurReelIndex = index;
}

std::shared_ptr<ShareDataProxy> PetProxy::store() const {
    return std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
}

std::vector<std::shared_ptr<GameLogic::ReelInfo>> PetProxy::reels() const {
    auto s = store();
    if (!s || !s->player || !s->player->reelInfoVec) return {};
    return *s->player->reelInfoVec;
}

PetList PetProxy::reelPets() const {
    PetList out;
    int worn = 0;
    for (const auto& reel : reels()) {
        // An empty reel stays in the list as null to keep positions aligned, but takes no worn
        // number: pet, empty, pet gives worn 1, null, worn 2. The numbers are written into the
        // shared items.
        PetPtr p = reel && reel->hasPet ? reel->petCard : nullptr;
        if (p) p->worn = ++worn;
        out.push_back(std::move(p));
    }
    return out;
}

PetList PetProxy::reelPetsNotNull() const {
    PetList out = reelPets();
    std::erase(out, nullptr);
    return out;
}

PetList PetProxy::bagPets() const {
    PetList out;
    auto s = store();
    if (!s || !s->bagMap) return out;
    for (const auto& [pos, item] : *s->bagMap)
        if (auto p = std::dynamic_pointer_cast<PetItem>(item)) out.push_back(std::move(p));
    // The cast above has kept nulls out, so the comparison can dereference. The stable sort leaves
    // equal pets in the order of the bag map.
    std::stable_sort(out.begin(), out.end(), [](const PetPtr& a, const PetPtr& b) { return sortPets(*a, *b) < 0; });
    return out;
}

PetList PetProxy::allPets() const {
    PetList out = reelPetsNotNull();
    for (auto& p : bagPets()) out.push_back(std::move(p));
    return out;
}

int PetProxy::sortPets(const PetItem& x, const PetItem& y) {
    const bool xw = x.worn >= 1, yw = y.worn >= 1;
    // A negative result puts x first. Worn pets lead, then the higher level, then more skill
    // cells, then the larger item id; missing pet data counts as level 0 with no cells.
    if (xw != yw) return xw ? -1 : 1;
    const int xl = x.pc ? x.pc->level : 0, yl = y.pc ? y.pc->level : 0;
    if (xl != yl) return xl > yl ? -1 : 1;
    const std::size_t xc = x.pc && x.pc->skillCell ? x.pc->skillCell->size() : 0;
    const std::size_t yc = y.pc && y.pc->skillCell ? y.pc->skillCell->size() : 0;
    if (xc != yc) return xc > yc ? -1 : 1;
    if (x.ItemID() != y.ItemID()) return x.ItemID() > y.ItemID() ? -1 : 1;
    return 0;
}

PetPtr PetProxy::getCurReelPets(int index) const {
    const PetList list = reelPets();
    // With three reels and the current index 1, index 5 or -1 falls through to reel 1. A valid
    // index on an empty reel returns null and does not fall back.
    if (index != -1 && index >= 0 && static_cast<std::size_t>(index) < list.size())
        return list[static_cast<std::size_t>(index)];
    if (curReelIndex_ >= 0 && static_cast<std::size_t>(curReelIndex_) < list.size())
        return list[static_cast<std::size_t>(curReelIndex_)];
    return nullptr;
}

std::shared_ptr<utils::PetContractPlace> PetProxy::getContractPlace(int pos) const {
    return utils::ConfigResManager::instance().getContractPlace(pos);
}
std::shared_ptr<utils::PetCompose> PetProxy::getCompose(int level) const {
    return utils::ConfigResManager::instance().getPetCompose(level);
}
std::shared_ptr<utils::PetContract> PetProxy::getContract(int seq) const {
    return utils::ConfigResManager::instance().getPetContract(seq);
}
const std::array<int, 3>* PetProxy::getLevelconsuVec(int seq) const {
    auto row = getContractPlace(seq);
    return row ? &row->consumeLevelUpvec : nullptr;
}
int PetProxy::getSkillIcon(int id) const {
    auto row = utils::ConfigResManager::instance().getPetSkillIcon(id);
    return row ? row->petskillIcon : 0;
}
std::shared_ptr<utils::Petvo> PetProxy::getPetItem(int itemId) const {
    return utils::ConfigResManager::instance().getPetvo(itemId);
}

void PetProxy::onContractInfo(ReciveContractInfo& msg) {
    // The message arrives by reference, so a shared copy is sent, and its pointer type is the one
    // the CONTRACTCELL handler is bound to.
    utils::Module::SendNotification(CONTRACTCELL, std::make_shared<ReciveContractInfo>(msg));
}

void PetProxy::onTransformTime(ReturnPetTransformTime& msg) {
    utils::Module::SendNotification(RECIVE_TIMES, msg.times);
}

}  // namespace pet
