#pragma once
// The requests of the life souls (little-endian; a bool is one byte, 1 true;
// a string is an int32 byte count and UTF-8 bytes). Each builds its body when
// it is made; the empty ones go out as a header alone. The item tips send
// 5319, 5325 and 5331 too.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace GameLogic::lifeSoul {

// 5312: the soul bag (answered by 5313).
class ReqLifeSoulPackageCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5312;
    ReqLifeSoulPackageCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// 5315: one hunt, paid in copper, or in gold (the summon).
class ReqCollectLifeSoulCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5315;
    explicit ReqCollectLifeSoulCntPtl(bool useGold) : BinRequest(COMMAND_ID) { body_.writeByte(useGold ? 1 : 0); }
};

// 5317: hunt in one go (the server decides how many hunts).
class ReqAkeyCollectLifeSoulCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5317;
    ReqAkeyCollectLifeSoulCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// 5318: the temporary bag (answered by 5314).
class ReqLifeSoulTempPkgCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5318;
    ReqLifeSoulTempPkgCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// 5319: pick the soul of temporary-bag place `pos` (0-11) up into the soul
// bag, or all of them with -1.
class ReqGetLifeSoulCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5319;
    static constexpr std::int32_t ALL = -1;
    explicit ReqGetLifeSoulCntPtl(std::int32_t pos) : BinRequest(COMMAND_ID) { body_.writeInt(pos); }
};

// 5321: level the soul `guid` by devouring `materials`; `boolPkg` true when it
// lies in the soul bag (then `pos1` and `pos2` are 0), false when it is set in
// cell `pos2` of team slot `pos1`.
class ReqLevelUpLifeSoulCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5321;
    ReqLevelUpLifeSoulCntPtl(std::string_view guid, const std::vector<std::string>& materials, bool boolPkg,
                             std::int32_t pos1, std::int32_t pos2)
        : BinRequest(COMMAND_ID) {
        writeStr(guid);
        body_.writeInt(static_cast<std::int32_t>(materials.size()));
        for (const auto& m : materials) writeStr(m);
        body_.writeByte(boolPkg ? 1 : 0);
        body_.writeInt(pos1);
        body_.writeInt(pos2);
    }
};

// 5323: the life cells of every team slot (answered by 5324).
class ReqLifeCellInfoCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5323;
    ReqLifeCellInfoCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// 5325: put the bag soul `guid` into cell `pos2` of team slot `pos1`
// (isEquip), or take that cell's soul back into the bag.
class ReqPutLifeSoulToCellCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5325;
    ReqPutLifeSoulToCellCntPtl(std::string_view guid, std::int32_t pos1, std::int32_t pos2, bool isEquip)
        : BinRequest(COMMAND_ID) {
        writeStr(guid);
        body_.writeInt(pos1);
        body_.writeInt(pos2);
        body_.writeByte(isEquip ? 1 : 0);
    }
};

// 5327: open `num` more bag slots (4 to a row).
class ReqOpenLifeSoulPkgCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5327;
    explicit ReqOpenLifeSoulPkgCntPtl(std::int32_t num) : BinRequest(COMMAND_ID) { body_.writeInt(num); }
};

// 5331: sell souls, from the temporary bag (`fromTemporaryBag`) or the soul bag.
class RequestSellLifeSoul : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5331;
    RequestSellLifeSoul(const std::vector<std::string>& guids, bool fromTemporaryBag) : BinRequest(COMMAND_ID) {
        body_.writeInt(static_cast<std::int32_t>(guids.size()));
        for (const auto& g : guids) writeStr(g);
        body_.writeByte(fromTemporaryBag ? 1 : 0);
    }
};

// 5333: sort the soul bag (the sorted bag comes as 5313).
class ReqLifeSoulPkgSortCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5333;
    ReqLifeSoulPkgSortCntPtl() : BinRequest(COMMAND_ID, false) {}
};

}  // namespace GameLogic::lifeSoul
