/*
 * Writes the two fighter requests into their bodies and reads the three replies field by field, so
 * the order of the statements is the wire order and has to match the other end.
 */
#include "client/partnerDetail/net/PartnerMessages.h"

namespace partnerDetail {

ReqUpgradeFighterCntPtl::ReqUpgradeFighterCntPtl(std::string_view guid, std::int32_t num) : BinRequest(COMMAND_ID) {
    writeStr(guid);
    body_.writeInt(num);
}

ReqUnlockTalentCntPtl::ReqUnlockTalentCntPtl(std::string_view guid, std::int32_t pos) : BinRequest(COMMAND_ID) {
    writeStr(guid);
    body_.writeInt(pos);
}

ReturnUpgradeFighterSrvPtl ReturnUpgradeFighterSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnUpgradeFighterSrvPtl m;
    // The string comes first: its length prefix decides where the two integers after it begin.
    m.guid = bytes.readString();
    m.nowlv = bytes.readInt();
    m.nowexp = bytes.readInt();
    return m;
}

ReturnUnlockTalentRstSrvPtl ReturnUnlockTalentRstSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnUnlockTalentRstSrvPtl m;
    m.rst = bytes.readInt();
    m.pos = bytes.readInt();
    return m;
}

ReturnPreViewFightLevelUpSrvPtl ReturnPreViewFightLevelUpSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnPreViewFightLevelUpSrvPtl m;
    m.newlv = bytes.readInt();
    m.newexp = bytes.readInt();
    m.newNeedExp = bytes.readInt();
    return m;
}

}  // namespace partnerDetail
