/*
 * Writes the request bodies field by field and reads the two replies. The order of the write calls
 * is the wire format, so a swapped or added call changes the message.
 */
#include "client/cardUpgrade/net/CardUpgradeMessages.h"

#include "client/cardUpgrade/vo/ViceCardInfo.h"

namespace cardUpgrade {

ReqLevelUpFightCardCntPtl::ReqLevelUpFightCardCntPtl(const std::string& guid, const std::vector<ViceCardInfo>& list)
    : BinRequest(COMMAND_ID) {
    writeStr(guid);
    // The count goes out ahead of the entries and must match them, so both come from the same
    // list.
    body_.writeInt(static_cast<std::int32_t>(list.size()));
    for (const auto& v : list) v.writeToByteData(body_);
}

ReqUpFightCardQuilityCntPtl::ReqUpFightCardQuilityCntPtl(const std::string& guid) : BinRequest(COMMAND_ID) {
    writeStr(guid);
}

ReqDeflationFightCardCntPtl::ReqDeflationFightCardCntPtl(const std::string& guid) : BinRequest(COMMAND_ID) {
    writeStr(guid);
}

ReqResolveFightCardCntPtl::ReqResolveFightCardCntPtl(const std::vector<std::string>& guids) : BinRequest(COMMAND_ID) {
    body_.writeInt(static_cast<std::int32_t>(guids.size()));
    for (const auto& g : guids) writeStr(g);
}

ReturnDeflationFightCardResultSrvPtl ReturnDeflationFightCardResultSrvPtl::parse(platform::ByteArray& bytes) {
    // Parsing starts at the first byte however far the array was read before, so a body can be
    // parsed twice.
    bytes.setPosition(0);
    ReturnDeflationFightCardResultSrvPtl m;
    m.suc = bytes.readBoolean();
    return m;
}

ReturnResolveFightCardResultSrvPtl ReturnResolveFightCardResultSrvPtl::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    ReturnResolveFightCardResultSrvPtl m;
    m.suc = bytes.readBoolean();
    return m;
}

}  // namespace cardUpgrade
