/*
 * Writes the sweep request and reads its replies as binary bodies. Fields have no names in the
 * stream, so the order of the calls is the format.
 */
#include "client/fighterSweep/net/FighterSweepMessages.h"

#include "client/GameLogic/net/LoginLog.h"
#include "platform/bytes/ByteArray.h"

namespace fighterSweep {

ReqFighterSweepCntPtl::ReqFighterSweepCntPtl(std::int32_t stageId, std::int32_t rounds, bool sell,
                                             const LogStep& postLogStep)
    : GameLogic::BinRequest(COMMAND_ID) {
    // The step is posted while the request is being built, before it is sent. Sweeps of 3 or 5
    // fights post nothing.
    if (rounds == LOGGED_ROUNDS) {
        if (postLogStep)
            postLogStep("12");
        else
            GameLogic::LoginLog::writeLoginLog("12");
    }
    body_.writeInt(stageId);
    body_.writeInt(rounds);
    body_.writeBoolean(sell);
}

ReturnFighterSweepInfoSrvPtl::ReturnFighterSweepInfoSrvPtl(platform::ByteArray& body) {
    body.setPosition(0);
    // The defaults leave nextFight at 0 and both awards null, so the mediator takes an empty body
    // for the end marker.
    if (body.bytesAvailable() == 0) return;
    id = body.readInt();
    count = body.readInt();
    nextFight = body.readInt();
    sell = body.readBoolean();
    auto fixed = std::make_shared<utils::CommonAward>();
    // Each award moves the read position past itself, so the second must be parsed after the first
    // and before fightid.
    fixed->parserBinary(body);
    auto random = std::make_shared<utils::CommonAward>();
    random->parserBinary(body);
    fightid = body.readInt();
    fighttime = body.readInt();
    award = std::move(fixed);
    randaward = std::move(random);
}

}  // namespace fighterSweep
