#pragma once
// The replies of the life souls (little-endian; a bool is one byte, non-zero
// true; an item record is read by ItemFactory::CreateItemByBinary). Each
// parses its body in its constructor; a short body throws
// platform::RangeError, and a count that the remaining bytes cannot hold
// throws before anything is allocated, so a cut frame changes nothing.
#include <cstdint>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic::lifeSoul {

// 5313: int32 open slots, int32 n, n item records (bag order), int32 slots of
// the whole bag.
struct ReturnLifeSoulPackage {
    static constexpr std::int32_t COMMAND_ID = 5313;
    explicit ReturnLifeSoulPackage(platform::ByteArray& body);
    std::int32_t size = 0;
    std::vector<ItemPtr> itemVec;
    std::int32_t total = 0;
};

// 5314: int32 temporary-bag size, int32 n, n item records (place order),
// int32 the active hunter (0-4).
struct ReturnLifeSoulTempPkg {
    static constexpr std::int32_t COMMAND_ID = 5314;
    explicit ReturnLifeSoulTempPkg(platform::ByteArray& body);
    std::int32_t tempSize = 0;
    std::vector<ItemPtr> idVec;
    std::int32_t colletType = 0;
};

// 5316 hunt, 5320 pick up, 5326 put or take off, 5328 bag rows opened, 5330 a
// cell opened (pushed): one int32 result code each.
struct ReturnCollectLifeSoulResule {
    static constexpr std::int32_t COMMAND_ID = 5316;
    explicit ReturnCollectLifeSoulResule(platform::ByteArray& body) : collectResult(body.readInt()) {}
    std::int32_t collectResult;
};
struct ReturnGetLifeSoulResult {
    static constexpr std::int32_t COMMAND_ID = 5320;
    explicit ReturnGetLifeSoulResult(platform::ByteArray& body) : getLifeSoulResult(body.readInt()) {}
    std::int32_t getLifeSoulResult;
};
struct ReturnPutLifeSoulResult {
    static constexpr std::int32_t COMMAND_ID = 5326;
    explicit ReturnPutLifeSoulResult(platform::ByteArray& body) : putResult(body.readInt()) {}
    std::int32_t putResult;
};
struct ReturnOpenLifeSoulPkgMsg {
    static constexpr std::int32_t COMMAND_ID = 5328;
    explicit ReturnOpenLifeSoulPkgMsg(platform::ByteArray& body) : openPkgResult(body.readInt()) {}
    std::int32_t openPkgResult;
};
struct ReturnOpenLifeCell {
    static constexpr std::int32_t COMMAND_ID = 5330;
    explicit ReturnOpenLifeCell(platform::ByteArray& body) : result(body.readInt()) {}
    std::int32_t result;
};

// 5322: int32 result code; with code 0, the levelled soul's item record.
struct ReturnLevelUpLifeSoulRes {
    static constexpr std::int32_t COMMAND_ID = 5322;
    explicit ReturnLevelUpLifeSoulRes(platform::ByteArray& body);
    std::int32_t upResult = 0;
    ItemPtr item;
};

// One life cell: int32 pos, bool open, bool has, the soul's record when has.
struct LifeCellUnit {
    std::int32_t pos = 0;
    bool open = false;
    bool has = false;
    ItemPtr item;
    void parseBinary(platform::ByteArray& body);
};

// The cells of one team slot: int32 m, m cells in place order.
struct LifeCell {
    std::vector<LifeCellUnit> lifeCellUnitVec;
    void parseBinary(platform::ByteArray& body);
};

// 5324: int32 n team slots, n cell lists in team-slot order.
struct ReturnLifeCellInfo {
    static constexpr std::int32_t COMMAND_ID = 5324;
    explicit ReturnLifeCellInfo(platform::ByteArray& body);
    std::vector<LifeCell> lifeCellVec;
};

}  // namespace GameLogic::lifeSoul
