#pragma once
// FunctionControlerProxy: the feature-guide scripts by guide name (read from
// "systemGuide.xml" when the proxy is registered) and the last finished step
// of each feature's guide (replaced by every guide information, updated by
// every report).
#include <cstdint>
#include <map>
#include <string_view>

#include "client/FunctionControler/vo/FunctionGuidVO.h"
#include "client/basic/BasicProxy.h"

namespace FunctionControler {

class FunctionControlerProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FunctionControlerProxy";
    static constexpr std::string_view TABLE = "systemGuide.xml";
    // The town refreshes its buildings' locks (body: the opened feature ids).
    static constexpr std::string_view UPDATED = "FunctionControlerProxy_UPDATED";
    // The level-up popup asks the town to point at a feature: {guidui: id}.
    static constexpr std::string_view STARTSYSTEMGUID_BY_ID = "FunctionControlerProxy_startSystemGuidById";

    FunctionControlerProxy() : basic::BasicProxy(std::string(NAME)) {}
    // With the scripts given (tests and tools); onRegister then reads nothing.
    explicit FunctionControlerProxy(GuideScripts scripts);

    void onRegister() override;

    GuideScripts queueMap;
    std::map<std::int32_t, std::int32_t> systemGuideMap;

private:
    bool given_ = false;
};

}  // namespace FunctionControler
