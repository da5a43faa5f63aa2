#pragma once
// NoviceGuidProxy: the tutorial's step rows and the screens' own steps (read
// from "xinshouyindao.xml" when the proxy is made) and the last finished step
// as far as the client knows. It starts the run's GuideManager (the one it is given) at the
// server's step, puts the run's battle flow into player mode and reports
// finished steps (4437).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/GameLogic/guide/GuideStep.h"
#include "client/basic/BasicProxy.h"

namespace GameLogic {
class ClientProtocol;
}

namespace guide {
class GuideManager;
}  // namespace guide

namespace platform {
class ByteArray;
class Ports;
}  // namespace platform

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

    // Reads the step table from the configuration archive; `runner` is the
    // run's step runner, `ports` the run's ports (the battle flow).
    NoviceGuidProxy(std::shared_ptr<guide::GuideManager> runner, platform::Ports& ports);
    // With rows given (tests and tools).
    NoviceGuidProxy(std::vector<guide::GuideStepPtr> rows, std::shared_ptr<guide::GuideManager> runner,
                    platform::Ports& ports);
    // The step table: the first tutorial's rows and each screen's own steps,
    // which the runner is given when the tutorial starts.
    struct Table {
        std::vector<guide::GuideStepPtr> rows;
        std::map<std::string, std::vector<guide::GuideStepPtr>> lessons;
    };
    NoviceGuidProxy(Table table, std::shared_ptr<guide::GuideManager> runner, platform::Ports& ports);

    // The start at the server's step s (the guide information, 4454).
    void needNewPlayerGuid(std::int32_t s);

    const std::vector<guide::GuideStepPtr>& rows() const { return rows_; }
    std::int32_t finishSteps = 0;

private:
    void onStepFinish(const guide::GuideStep& row, int index);
    void onGuideFinish();
    void openFirstScreen();

    std::vector<guide::GuideStepPtr> rows_;
    std::map<std::string, std::vector<guide::GuideStepPtr>> lessons_;
    std::shared_ptr<guide::GuideManager> runner_;
    platform::Ports& ports_;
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
