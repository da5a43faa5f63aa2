#pragma once
// The fortune cat's registry messages (little-endian):
//   4433 FortuneCatInfoReqProtocol   empty
//   4434 FortuneCatInfoRespProtocol  FortuneCatInfoVO: seven int32
//   4436 FortuneCatGainReqProtocol   int32 type (0 one gain, 1 ten-attempt gain)
//   4435 FortuneCatGainRespProtocol  int32 critType, int32 addExp, int32 addmoney
// A reply parses in getData, from the first byte each time; a short body
// throws platform::RangeError and leaves the fields as they were.
#include <cstdint>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/fortunecat/vo/FortuneCatInfoVO.h"

namespace fortunecat {

class FortuneCatInfoReqProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4433;
    FortuneCatInfoReqProtocol() : ClientProtocol(COMMAND_ID) {}
    void setData(std::any) override { clientData = getEmpty(); }
    std::string className() const override { return "FortuneCatInfoReqProtocol"; }
};

class FortuneCatInfoRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4434;
    FortuneCatInfoRespProtocol() : ClientProtocol(COMMAND_ID) {}
    explicit FortuneCatInfoRespProtocol(std::int32_t cmd) : ClientProtocol(cmd) {}
    FortuneCatInfoVO info;
    void getData() override;
    std::string className() const override { return "FortuneCatInfoRespProtocol"; }
};

class FortuneCatGainReqProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4436;
    static constexpr std::int32_t ONE = 0;
    static constexpr std::int32_t TEN = 1;
    FortuneCatGainReqProtocol() : ClientProtocol(COMMAND_ID) {}
    // The argument is the type (int).
    void setData(std::any value) override;
    std::string className() const override { return "FortuneCatGainReqProtocol"; }
};

class FortuneCatGainRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4435;
    FortuneCatGainRespProtocol() : ClientProtocol(COMMAND_ID) {}
    explicit FortuneCatGainRespProtocol(std::int32_t cmd) : ClientProtocol(cmd) {}
    std::int32_t critType = 0;
    std::int32_t addExp = 0;
    std::int32_t addmoney = 0;
    void getData() override;
    std::string className() const override { return "FortuneCatGainRespProtocol"; }
};

// Registers the replies' classes with the run's registry.
void registerFortuneCatProtocols();

}  // namespace fortunecat
