#pragma once
// 4452 ReportSysGuide (registry style): int32 phase (the feature id); int32
// step (the index of the finished step). Sent without waiting for an answer.
#include <cstdint>

#include "client/GameLogic/net/ClientProtocol.h"

namespace FunctionControler {

class ReportSysGuidProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t ID = 4452;
    explicit ReportSysGuidProtocol(std::int32_t cmd = ID) : ClientProtocol(cmd) {}
    ReportSysGuidProtocol(std::int32_t feature, std::int32_t index) : ClientProtocol(ID), phase(feature), step(index) {}
    // Writes the body.
    void getData() override;
    std::string className() const override { return "ReportSysGuidProtocol"; }

    std::int32_t phase = 0;
    std::int32_t step = 0;
};

}  // namespace FunctionControler
