#pragma once
// The pet house's messages with the game server (little-endian; a string is
// an int32 byte count and the UTF-8 bytes, a bool one byte):
//
//   5131 PetAllInfoReqProtocol           no body: the contract state (also
//   5124                                 the raise of the next cell due)
//   5123 NewReqBuyPetCardCellProtocol    int32 pos: open a closed cell (also
//   5128                                 5128: clear that cell's cooldown)
//   5127 ReqBuyPetCardCellProtocol       int32 pos: sign the offered contract
//   5126 NewReqFreshPetCardProtocol      bool used (gold), bool top (type 5)
//   5129 PetLevelUpReqProtocol           string guid: the pet learns a skill
//   5130 ReqLockPetSkillProtocol         string guid, int32 pos, bool used
//   5082 RequestCanclLockProtocol        string guid, int32 pos
//   5083 RequestBuyLockSkillItemProtocol string guid, bool getSkill, int32 pos
//
//   5132 ReciveContractInfo      int32 n, n cells (ContractCell), int32
//                                conType, int32 freshCount, bool isFirst
//   5161 ReturnPetTransformTime  int32 times
//
// The requests whose class serves several ids take the id from the sender
// (PetRoomIds). A reply that ends early reads as the empty record (no cells,
// conType 0): the house shows what it had and takes its spinner down.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/pet/vo/ContractCell.h"

namespace pet {

// The ids of the requests, by the protocol table's names.
struct PetRoomIds {
    static constexpr std::int32_t RequestFreshType = 5131;
    static constexpr std::int32_t ReqBuyPetCardCell = 5123;
    static constexpr std::int32_t RequestLevelUpPetCard = 5124;
    static constexpr std::int32_t RequestOpenCell = 5126;
    static constexpr std::int32_t OpenConstructCell = 5127;
    static constexpr std::int32_t RequestLevelUpCell = 5128;
    static constexpr std::int32_t RequestOneKeyLevelUpCell = 5129;
    static constexpr std::int32_t LevelUpCell = 5130;
    static constexpr std::int32_t RequestCancleLock = 5082;
    static constexpr std::int32_t RequestBuyLockSkillItem = 5083;
};

// An empty body under the id given (5131, 5124).
class PetAllInfoReqProtocol : public GameLogic::BinRequest {
public:
    explicit PetAllInfoReqProtocol(std::int32_t id = PetRoomIds::RequestFreshType) : BinRequest(id, false) {}
};

// One cell position under the id given (5123, 5128).
class NewReqBuyPetCardCellProtocol : public GameLogic::BinRequest {
public:
    NewReqBuyPetCardCellProtocol(std::int32_t id, std::int32_t pos) : BinRequest(id) { body_.writeInt(pos); }
};

// 5127: sign the offered contract on cell `pos`.
class ReqBuyPetCardCellProtocol : public GameLogic::BinRequest {
public:
    explicit ReqBuyPetCardCellProtocol(std::int32_t pos, std::int32_t id = PetRoomIds::OpenConstructCell)
        : BinRequest(id) {
        body_.writeInt(pos);
    }
};

// 5126: a new contract offer, paid with gold (`used`) or the refresh item;
// `top` asks for type 5 at once.
class NewReqFreshPetCardProtocol : public GameLogic::BinRequest {
public:
    NewReqFreshPetCardProtocol(bool used, bool top) : BinRequest(PetRoomIds::RequestOpenCell) {
        body_.writeByte(used ? 1 : 0);
        body_.writeByte(top ? 1 : 0);
    }
};

// 5129: let the pet learn a skill.
class PetLevelUpReqProtocol : public GameLogic::BinRequest {
public:
    explicit PetLevelUpReqProtocol(std::string_view guid) : BinRequest(PetRoomIds::RequestOneKeyLevelUpCell) {
        writeStr(guid);
    }
};

// 5130: lock the skill in skill cell `pos` with a lock item (`used` false).
class ReqLockPetSkillProtocol : public GameLogic::BinRequest {
public:
    ReqLockPetSkillProtocol(std::string_view guid, std::int32_t pos, bool used) : BinRequest(PetRoomIds::LevelUpCell) {
        writeStr(guid);
        body_.writeInt(pos);
        body_.writeByte(used ? 1 : 0);
    }
};

// 5082: unlock the skill in skill cell `pos`.
class RequestCanclLockProtocol : public GameLogic::BinRequest {
public:
    RequestCanclLockProtocol(std::string_view guid, std::int32_t pos) : BinRequest(PetRoomIds::RequestCancleLock) {
        writeStr(guid);
        body_.writeInt(pos);
    }
};

// 5083: buy the missing lock items, then learn (getSkill) or lock cell `pos`.
class RequestBuyLockSkillItemProtocol : public GameLogic::BinRequest {
public:
    RequestBuyLockSkillItemProtocol(std::string_view guid, bool getSkill, std::int32_t pos)
        : BinRequest(PetRoomIds::RequestBuyLockSkillItem) {
        writeStr(guid);
        body_.writeByte(getSkill ? 1 : 0);
        body_.writeInt(pos);
    }
};

// 5132: the contract cells, the type on offer, the refresh count and the
// first-time flag. `contractVecCell` is empty for an empty or short body.
struct ReciveContractInfo {
    static constexpr std::int32_t COMMAND_ID = 5132;
    ReciveContractInfo() = default;
    explicit ReciveContractInfo(platform::ByteArray& body);

    std::optional<std::vector<ContractCell>> contractVecCell;
    std::int32_t conType = 0;
    std::int32_t freshCount = 0;
    bool isFirst = false;
};

// 5161: the number of transforms made so far (0 for a short body).
struct ReturnPetTransformTime {
    static constexpr std::int32_t COMMAND_ID = 5161;
    ReturnPetTransformTime() = default;
    explicit ReturnPetTransformTime(platform::ByteArray& body);
    std::int32_t times = 0;
};

}  // namespace pet
