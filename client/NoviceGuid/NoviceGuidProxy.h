#pragma once
// NoviceGuidProxy: the tutorial's step rows (read from "xinshouyindao.xml"
// when the proxy is made) and the last finished step as far as the client
// knows. It starts the run's GuideManager at the server's step and reports
// finished steps (4437).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "client/NoviceGuid/guide/GuideStep.h"
#include "client/basic/BasicProxy.h"

namespace GameLogic {
class ClientProtocol;
}

namespace platform {
class ByteArray;
}

namespace NoviceGuid {

class NoviceGuidProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "NoviceGuidProxy";
    static constexpr std::string_view TABLE = "xinshouyindao.xml";
    // After every finished step / when the last step is finished.
    static constexpr std::string_view NEWGUIDE_ON = "xinshouyindaozhong";
    static constexpr std::string_view NEWGUIDE_OVER = "xinshouyindaowanbi";
    // The first-recharge state, asked for when the guide information arrives.
    static constexpr std::int32_t FIRST_RECHARGE_REQUEST = 5147;

    // Reads the step table from the configuration archive.
    NoviceGuidProxy();
    // With rows given (tests and tools).
    explicit NoviceGuidProxy(std::vector<guide::GuideStepPtr> rows);

    // The start at the server's step s (the guide information, 4454).
    void needNewPlayerGuid(std::int32_t s);

    const std::vector<guide::GuideStepPtr>& rows() const { return rows_; }
    std::int32_t finishSteps = 0;

private:
    void onStepFinish(const guide::GuideStep& row, int index);
    void onGuideFinish();
    void openFirstScreen();

    std::vector<guide::GuideStepPtr> rows_;
};

// Sends 4437 (phase, isCancel, givePrize) through the network mediator.
void reportGuideStep(std::int32_t phase, bool isCancel, bool givePrize);

// The last finished step of each feature guide, {feature id, step}, of a guide
// information message (4454) as its route delivers it, parsed; none for a
// message of another class.
std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> readSystemGuides(
    const std::shared_ptr<GameLogic::ClientProtocol>& message);
// Registers the classes of the guide messages with the message registry, for
// the feature guides that route the guide information without the tutorial.
void registerGuideMessages();

}  // namespace NoviceGuid
