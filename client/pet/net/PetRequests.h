#pragma once
// The pet house's requests that carry their own id (little-endian; strings
// as an int32 byte count and the UTF-8 bytes):
//   5182 PetClearCDRequest           no body: clear every cell's cooldown for gold
//   5164 PetBatchFeedProtocal        bool isGold: feed from every free cell
//   5122 RequestPetComposeProtocol   string guid1 (main), string guid2 (material)
//   5160 RequestPetTransformTime     no body: the transform count (5161)
//   5159 RequestPetTransform         string guid
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace pet {

class PetClearCDRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5182;
    PetClearCDRequest() : BinRequest(COMMAND_ID, false) {}
};

class PetBatchFeedProtocal : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5164;
    // The gold a gold batch feed costs per free cell.
    static constexpr int PER_CONTACT_COST_GOLD = 100;
    explicit PetBatchFeedProtocal(bool isGold) : BinRequest(COMMAND_ID) { body_.writeByte(isGold ? 1 : 0); }
};

class RequestPetComposeProtocol : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5122;
    RequestPetComposeProtocol(std::string_view guid1, std::string_view guid2) : BinRequest(COMMAND_ID) {
        writeStr(guid1);
        writeStr(guid2);
    }
};

class RequestPetTransformTime : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5160;
    RequestPetTransformTime() : BinRequest(COMMAND_ID, false) {}
};

class RequestPetTransform : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5159;
    explicit RequestPetTransform(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }
};

}  // namespace pet
