/*
 * Decodes the two slavery replies and registers their classes. Both getData methods read the body
 * into temporaries and assign the fields at the end, so a body that throws halfway leaves the
 * earlier values in place.
 */
#include "client/slavery/net/SlaveryProtocols.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "client/NetManager/ProtocolInspector.h"

namespace slavery {

namespace {

// The least size of a record, used to check a count against the bytes left: an empty string still
// takes its 4-byte length, so 2 x 4 + 3 x 4 = 20.
constexpr std::size_t kSlaveBytes = 20;   // 2 empty strings, 3 int32
constexpr std::size_t kFriendBytes = 24;  // 4 empty strings, 2 int32

MySlaveInfo readSlave(platform::ByteArray& b) {
    MySlaveInfo s;
    s.guid = b.readString();
    s.name = b.readString();
    s.appr = b.readInt();
    s.lv = b.readInt();
    s.lefttime = b.readInt();
    return s;
}

}  // namespace

void SlaveInfoResponseProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    // The new object starts from defaults, so a reply of state 1 also empties the slave list and
    // the three counters, and one of state 2 clears the master.
    SlaveInfoResponseProtocol next(id);
    next.state = b->readInt();
    if (next.state == 2) {
        const std::size_t n = GameLogic::readCount(*b, kSlaveBytes, GameLogic::heldBytes<MySlaveInfo>());
        for (std::size_t i = 0; i < n; ++i) next.slaves.push_back(readSlave(*b));
        next.arrestcnt = b->readInt();
        next.maxcell = b->readInt();
        next.slavenum = b->readInt();
    } else if (next.state == 1) {
        next.master = readSlave(*b);
    }
    state = next.state;
    slaves = std::move(next.slaves);
    arrestcnt = next.arrestcnt;
    maxcell = next.maxcell;
    slavenum = next.slavenum;
    master = std::move(next.master);
}

void SlavedFriendResponseProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    const std::int32_t rescue = b->readInt();
    const std::size_t n = GameLogic::readCount(*b, kFriendBytes, GameLogic::heldBytes<SlavedFriendInfo>());
    std::vector<SlavedFriendInfo> read(n);
    for (auto& f : read) {
        f.guid = b->readString();
        f.name = b->readString();
        f.appr = b->readInt();
        f.lv = b->readInt();
        f.master = b->readString();
        f.masterguid = b->readString();
    }
    rescuecnt = rescue;
    slaves = std::move(read);
}

void registerSlaveryProtocols() {
    NetManager::ProtocolInspector::registerClass<SlaveInfoResponseProtocol>("SlaveInfoResponseProtocol");
    NetManager::ProtocolInspector::registerClass<SlavedFriendResponseProtocol>("SlavedFriendResponseProtocol");
}

}  // namespace slavery
