#pragma once
// AsgardProxy: what the mountain cultivation keeps while its screen is closed:
// the last report (5030, patched by each own update 5040), the beast list and
// the beast on offer of the last beast choice (5032), and the show flag of the
// low beasts. On "game_logout" it forgets the role's report and offer.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/asgard/net/AsgardProtocols.h"
#include "client/basic/BasicProxy.h"

namespace asgard {

class AsgardProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "AsgardProxy";

    AsgardProxy() : basic::BasicProxy(std::string(NAME)) {}
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<AsgardReturnCultivationReportInfo> _curReportInfo;
    std::vector<AsgardBeast> _Bests;
    std::int32_t _curBest = 0;
    bool _showCompexy = true;

    // The beast on offer, or the first one when none matches; nullptr without beasts.
    const AsgardBeast* currentBeast() const;
    // Takes the fields of an own update into the kept report.
    void patch(const AsgardUpdateCultivationInfo& update);
    void forget();
};

}  // namespace asgard
