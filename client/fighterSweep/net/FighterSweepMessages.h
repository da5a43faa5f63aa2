#pragma once
// The sweep's game-server messages: the sweep request (4852), one reply per
// fight and an end marker (4853), and the stop request (4855).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/CommonAward.h"

namespace fighterSweep {

// 4852: int32 stage id; int32 number of fights; one byte sell flag. A sweep of
// exactly four fights is also reported as the login-log step "12", posted
// through `postLogStep` (the log web API by default).
class ReqFighterSweepCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4852;
    static constexpr std::int32_t LOGGED_ROUNDS = 4;
    using LogStep = std::function<void(std::string_view)>;
    ReqFighterSweepCntPtl(std::int32_t stageId, std::int32_t rounds, bool sell, const LogStep& postLogStep = {});
};

// 4855: empty: stop the sweep.
class WipeOutMysticalStopedCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4855;
    WipeOutMysticalStopedCntPtl() : GameLogic::BinRequest(COMMAND_ID, false) {}
};

// 4853: one fight of the sweep, or (nextFight 0) its end marker. Read from the
// start of the body; an empty body leaves every field at its default (an end
// marker with no attempts used). A body cut short throws platform::RangeError.
struct ReturnFighterSweepInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4853;
    explicit ReturnFighterSweepInfoSrvPtl(platform::ByteArray& body);

    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t nextFight = 0;
    bool sell = false;
    std::shared_ptr<utils::CommonAward> award;
    std::shared_ptr<utils::CommonAward> randaward;
    std::int32_t fightid = 0;
    std::int32_t fighttime = 0;
};

}  // namespace fighterSweep
