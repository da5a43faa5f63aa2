/*
 * Writes each request's body in its constructor, field by field. The order of the writes is the
 * wire layout.
 */
#include "client/GameLogic/protocols/recruit/RecruitRequests.h"

namespace GameLogic::recruit {

SetFighterToReelCntPtl::SetFighterToReelCntPtl(std::string_view guid, std::int32_t reel) : BinRequest(COMMAND_ID) {
    writeStr(guid);
    body_.writeInt(reel);
}

// Both pet commands share this body, and `cmd` is passed on unchecked, so callers give USE or
// UNDOWN.
PetReelRequest::PetReelRequest(std::int32_t cmd, std::string_view guid, std::int32_t reel) : BinRequest(cmd) {
    writeStr(guid);
    body_.writeInt(reel);
}

SwapZhenweiCntPtl::SwapZhenweiCntPtl(std::int32_t from, std::int32_t to) : BinRequest(COMMAND_ID) {
    body_.writeInt(from);
    body_.writeInt(to);
}

SetReelOnBoardCntPtl::SetReelOnBoardCntPtl(std::int32_t mode, std::int32_t pos) : BinRequest(COMMAND_ID) {
    body_.writeInt(mode);
    body_.writeInt(pos);
}

// Here the slot precedes the guid, unlike the reel requests above.
ReqEquipJibanCntPtl::ReqEquipJibanCntPtl(std::int32_t slot, std::string_view guid, bool put) : BinRequest(COMMAND_ID) {
    body_.writeInt(slot);
    writeStr(guid);
    body_.writeByte(put ? 1 : 0);
}

}  // namespace GameLogic::recruit
