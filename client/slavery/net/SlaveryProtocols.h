#pragma once
// The two server replies of the slavery block, registered in the message
// registry though no screen shows them (little-endian; a string is an int32
// byte count and UTF-8 bytes):
//   6989 SlaveInfoResponseProtocol     int32 state; state 2: int32 n, n x
//        MySlaveInfo, int32 arrestcnt, maxcell, slavenum; state 1: one
//        MySlaveInfo (the master); other states nothing more
//   6991 SlavedFriendResponseProtocol  int32 rescuecnt, int32 n, n x SlavedFriendInfo
// MySlaveInfo: string guid, name, int32 appr, lv, lefttime. SlavedFriendInfo:
// string guid, name, int32 appr, lv, string master, masterguid. A count the
// remaining bytes cannot hold, or a short body, throws platform::RangeError.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"

namespace slavery {

struct SlaveryProtocolIds {
    static constexpr std::int32_t SlaveInfoReq = 6988;
    static constexpr std::int32_t SlaveInfoResp = 6989;
    static constexpr std::int32_t SlaveFriendsInfoReq = 6990;
    static constexpr std::int32_t SlaveFriendsInfoResp = 6991;
    static constexpr std::int32_t SlaveFriendRescue = 6992;
    static constexpr std::int32_t SlaveTortureReq = 6993;
    static constexpr std::int32_t SlaveLoveReq = 6994;
    static constexpr std::int32_t SlaveReleaseReq = 6995;
    static constexpr std::int32_t SlaveResistReq = 6996;
    static constexpr std::int32_t LoveMasterReq = 6997;
    static constexpr std::int32_t RedeemMasterReq = 6998;
    static constexpr std::int32_t ArenaLoserReq = 6999;
    static constexpr std::int32_t ArenaLoserResp = 7000;
    static constexpr std::int32_t ArenaLoserArrestReq = 7001;
    static constexpr std::int32_t RescureSlavedFriendReq = 7002;
};

struct MySlaveInfo {
    std::string guid, name;
    std::int32_t appr = 0, lv = 0, lefttime = 0;
    bool operator==(const MySlaveInfo&) const = default;
};

struct SlavedFriendInfo {
    std::string guid, name;
    std::int32_t appr = 0, lv = 0;
    std::string master, masterguid;
    bool operator==(const SlavedFriendInfo&) const = default;
};

class SlaveInfoResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = SlaveryProtocolIds::SlaveInfoResp;
    using ClientProtocol::ClientProtocol;
    std::int32_t state = 0;
    std::vector<MySlaveInfo> slaves;
    std::int32_t arrestcnt = 0, maxcell = 0, slavenum = 0;
    MySlaveInfo master;
    void getData() override;
    std::string className() const override { return "SlaveInfoResponseProtocol"; }
};

class SlavedFriendResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = SlaveryProtocolIds::SlaveFriendsInfoResp;
    using ClientProtocol::ClientProtocol;
    std::int32_t rescuecnt = 0;
    std::vector<SlavedFriendInfo> slaves;
    void getData() override;
    std::string className() const override { return "SlavedFriendResponseProtocol"; }
};

void registerSlaveryProtocols();

}  // namespace slavery
