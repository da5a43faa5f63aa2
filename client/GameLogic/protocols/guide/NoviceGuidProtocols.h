#pragma once
// The tutorial's messages (registry style, little-endian):
//   4454 ReturnGuideInfo   int32 step; int32 n; n x {int32 feature id, int32 step}
//   4453 ReturnGuideUpdate int32 step; bool hasPrize; (a reward list when hasPrize)
//   4437 ReportNewGuideStep int32 phase; bool isCancel; bool givePrize
// A body shorter than its fields, or a count that the body cannot hold,
// throws platform::RangeError from getData.
#include <cstdint>
#include <utility>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/ProtocolConst.h"

namespace NoviceGuid {

class NoviceGuidInfoResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::ReturnGuideInfo;
    explicit NoviceGuidInfoResponseProtocol(std::int32_t cmd = 4454) : ClientProtocol(cmd) {}
    void getData() override;
    std::string className() const override { return "NoviceGuidInfoResponseProtocol"; }

    std::int32_t step = -1;  // the last finished tutorial step
    // The last finished step of each feature guide: {feature id, step}.
    std::vector<std::pair<std::int32_t, std::int32_t>> systemGuides;
};

class NoviceGuidUpdateResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::ReturnGuideUpdate;
    explicit NoviceGuidUpdateResponseProtocol(std::int32_t cmd = 4453) : ClientProtocol(cmd) {}
    void getData() override;
    std::string className() const override { return "NoviceGuidUpdateResponseProtocol"; }

    std::int32_t step = 0;
    bool hasPrize = false;  // the reward list that follows is not read: nothing uses it
};

class NoviceStepReqProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t ID = 4437;
    explicit NoviceStepReqProtocol(std::int32_t cmd = ID) : ClientProtocol(cmd) {}
    NoviceStepReqProtocol(std::int32_t step, bool cancel, bool prize)
        : ClientProtocol(ID), phase(step), isCancel(cancel), givePrize(prize) {}
    // Writes the body.
    void getData() override;
    std::string className() const override { return "NoviceStepReqProtocol"; }

    std::int32_t phase = 0;
    bool isCancel = true;
    bool givePrize = false;
};

// Joins the three classes to the message registry.
void registerNoviceGuidProtocols();

}  // namespace NoviceGuid
