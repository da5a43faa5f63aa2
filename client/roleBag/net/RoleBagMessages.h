#pragma once
// The bag module's own messages (little-endian; a string is an int32 byte
// count followed by the UTF-8 bytes):
//   4462 ReqOpenGridCntPtl       int32 kind (always 0), int32 bag slots to open
//   4465 ReqArrangePacketCntPtl  no body: sort the bag
//   4406 ToCntBagItemMove        string from guid, int32 from kind, int32 from
//                                position, string to guid, int32 to kind, int32
//                                to position: the two places after a move
// The reply parses from the body's start; a short body throws
// platform::RangeError.
#include <cstdint>
#include <string>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace roleBag {

class ReqOpenGridCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4462;
    explicit ReqOpenGridCntPtl(std::int32_t slots);
};

class ReqArrangePacketCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4465;
    ReqArrangePacketCntPtl() : BinRequest(COMMAND_ID, false) {}
};

struct ToCntBagItemMove {
    static constexpr std::int32_t COMMAND_ID = 4406;
    std::string fGuid;
    std::int32_t fType = 0;
    std::int32_t fPos = 0;
    std::string tGuid;
    std::int32_t tType = 0;
    std::int32_t tPos = 0;

    static ToCntBagItemMove parse(platform::ByteArray& bytes);
};

}  // namespace roleBag
