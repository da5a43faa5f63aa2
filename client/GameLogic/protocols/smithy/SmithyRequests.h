#pragma once
// The requests of the forge and the gem workshop (little-endian; a string is
// an int32 byte count followed by the UTF-8 bytes; a bool is one byte, 1 for
// true; a list is an int32 count followed by its elements). Each writes its
// whole body when it is made and is sent once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace GameLogic::smithy {

// 4420: strengthen the equipment once (stone: a stone item's guid or empty).
class ReqStrengthEquipCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4420;
    explicit ReqStrengthEquipCntPtl(std::string_view itemguid, std::string_view stone = {}, bool useGold = false);
};

// 4411: the figures of the equipment's next strengthening.
class ReqStrengthEquipPreviewCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4411;
    explicit ReqStrengthEquipPreviewCntPtl(std::string_view itemguid, std::string_view stone = {});
};

// 4409: re-roll the equipment's random properties, keeping the locked
// attribute codes.
class ReqBaptizeItemCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4409;
    ReqBaptizeItemCntPtl(std::string_view itemguid, const std::vector<std::int32_t>& locked, bool isautobuy = false);
};

// 4415: keep the last refine of the equipment. The batch popup's save is the
// same request.
class ReqSaveBaptizeItemCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4415;
    explicit ReqSaveBaptizeItemCntPtl(std::string_view itemguid);
};
using RequestBatchBaptizeSaveCntPtl = ReqSaveBaptizeItemCntPtl;

// 5133: five refine rolls at once, keeping the locked attribute codes.
class RequestBatchBaptizeCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5133;
    RequestBatchBaptizeCntPtl(std::string_view guid, const std::vector<std::int32_t>& props, bool isAutoBuy = false);
};

// 5135: adopt roll `pos` (from 0) of the equipment's last batch.
class RequestBatchSelectCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5135;
    RequestBatchSelectCntPtl(std::string_view guid, std::int32_t pos);
};

// 4419 and 4377: decompose the listed equipment, or ask what it returns.
class ReqDecomposeCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4419;
    explicit ReqDecomposeCntPtl(const std::vector<std::string_view>& guids);
};
class ReqPreViewSplitItemInfoCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4377;
    explicit ReqPreViewSplitItemInfoCntPtl(const std::vector<std::string_view>& guids);
};

// 5012: open socket `pos` (from 0) of the equipment.
class ReqPunchingItemCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5012;
    ReqPunchingItemCntPtl(std::string_view equipGuid, std::int32_t pos);
};

// 5013 and 5016: set a gem into a socket, take it out.
class ReqSetGemToEquipmentCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5013;
    ReqSetGemToEquipmentCntPtl(std::string_view equipGuid, std::string_view gemGuid, std::int32_t pos);
};
class ReqRemoveGemFromEquipCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5016;
    ReqRemoveGemFromEquipCntPtl(std::string_view equipGuid, std::int32_t pos);
};

// 5018: combine two gems; 5272: enchant a gem.
class ReqLevelUpGemCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5018;
    ReqLevelUpGemCntPtl(std::string_view gemGuid1, std::string_view gemGuid2);
};
class ReqEchantCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5272;
    explicit ReqEchantCntPtl(std::string_view gemGuid);
};

// 5222: the cost of strengthening in one go; 5218: do it.
class ReqOneKeyStrengthMoneyCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5222;
    explicit ReqOneKeyStrengthMoneyCntPtl(std::string_view guid);
};
class ReqOneKeyStrengthItemCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5218;
    explicit ReqOneKeyStrengthItemCntPtl(std::string_view guid);
};

// 5274: cast a new equipment by recipe id; 5276: god-cast the equipment.
class ReqForgeEquipmentCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5274;
    explicit ReqForgeEquipmentCntPtl(std::int32_t id);
};
class ReqCastEquipmentCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5276;
    explicit ReqCastEquipmentCntPtl(std::string_view guid);
};

}  // namespace GameLogic::smithy
