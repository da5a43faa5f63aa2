/*
 * Serialises the forge and gem requests. Each constructor passes its command id to the base and
 * then appends its fields in wire order, with lists going through the two helpers below. Arguments
 * are written as given, without range or emptiness checks, so callers validate them first.
 */
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"

namespace GameLogic::smithy {

namespace {

// The codes 34 and 36 give 2, 34, 36, which is 12 bytes; an empty list still writes its zero
// count.
void writeCodes(platform::ByteArray& body, const std::vector<std::int32_t>& codes) {
    body.writeInt(static_cast<std::int32_t>(codes.size()));
    for (std::int32_t code : codes) body.writeInt(code);
}

// Each text carries its own length after the list's count.
void writeTexts(platform::ByteArray& body, const std::vector<std::string_view>& texts) {
    body.writeInt(static_cast<std::int32_t>(texts.size()));
    for (std::string_view text : texts) body.writeString(text);
}

}  // namespace

ReqStrengthEquipCntPtl::ReqStrengthEquipCntPtl(std::string_view itemguid, std::string_view stone, bool useGold)
    : BinRequest(COMMAND_ID) {
    writeStr(itemguid);
    // An empty stone is still written, as a zero length, so the flag after it keeps its place.
    writeStr(stone);
    body_.writeByte(useGold ? 1 : 0);
}

ReqStrengthEquipPreviewCntPtl::ReqStrengthEquipPreviewCntPtl(std::string_view itemguid, std::string_view stone)
    : BinRequest(COMMAND_ID) {
    writeStr(itemguid);
    writeStr(stone);
}

// The batch refine further down uses this same layout; only the command id tells them apart.
ReqBaptizeItemCntPtl::ReqBaptizeItemCntPtl(std::string_view itemguid, const std::vector<std::int32_t>& locked,
                                           bool isautobuy)
    : BinRequest(COMMAND_ID) {
    writeStr(itemguid);
    writeCodes(body_, locked);
    body_.writeByte(isautobuy ? 1 : 0);
}

// Names only the equipment, not the roll to keep.
ReqSaveBaptizeItemCntPtl::ReqSaveBaptizeItemCntPtl(std::string_view itemguid) : BinRequest(COMMAND_ID) {
    writeStr(itemguid);
}

RequestBatchBaptizeCntPtl::RequestBatchBaptizeCntPtl(std::string_view guid, const std::vector<std::int32_t>& props,
                                                     bool isAutoBuy)
    : BinRequest(COMMAND_ID) {
    writeStr(guid);
    writeCodes(body_, props);
    body_.writeByte(isAutoBuy ? 1 : 0);
}

RequestBatchSelectCntPtl::RequestBatchSelectCntPtl(std::string_view guid, std::int32_t pos) : BinRequest(COMMAND_ID) {
    writeStr(guid);
    body_.writeInt(pos);
}

ReqDecomposeCntPtl::ReqDecomposeCntPtl(const std::vector<std::string_view>& guids) : BinRequest(COMMAND_ID) {
    writeTexts(body_, guids);
}

// Same body as the decomposition itself, so one guid list can serve both the query and the action.
ReqPreViewSplitItemInfoCntPtl::ReqPreViewSplitItemInfoCntPtl(const std::vector<std::string_view>& guids)
    : BinRequest(COMMAND_ID) {
    writeTexts(body_, guids);
}

ReqPunchingItemCntPtl::ReqPunchingItemCntPtl(std::string_view equipGuid, std::int32_t pos) : BinRequest(COMMAND_ID) {
    writeStr(equipGuid);
    body_.writeInt(pos);
}

// Both guids have the same type, so swapped arguments would compile; the equipment goes first.
ReqSetGemToEquipmentCntPtl::ReqSetGemToEquipmentCntPtl(std::string_view equipGuid, std::string_view gemGuid,
                                                       std::int32_t pos)
    : BinRequest(COMMAND_ID) {
    writeStr(equipGuid);
    writeStr(gemGuid);
    body_.writeInt(pos);
}

ReqRemoveGemFromEquipCntPtl::ReqRemoveGemFromEquipCntPtl(std::string_view equipGuid, std::int32_t pos)
    : BinRequest(COMMAND_ID) {
    writeStr(equipGuid);
    body_.writeInt(pos);
}

// The guids go out in the order given and are not compared, so passing one gem twice is not caught
// here.
ReqLevelUpGemCntPtl::ReqLevelUpGemCntPtl(std::string_view gemGuid1, std::string_view gemGuid2)
    : BinRequest(COMMAND_ID) {
    writeStr(gemGuid1);
    writeStr(gemGuid2);
}

ReqEchantCntPtl::ReqEchantCntPtl(std::string_view gemGuid) : BinRequest(COMMAND_ID) { writeStr(gemGuid); }

ReqOneKeyStrengthMoneyCntPtl::ReqOneKeyStrengthMoneyCntPtl(std::string_view guid) : BinRequest(COMMAND_ID) {
    writeStr(guid);
}

// Identical to the cost query's body; sending this id performs the strengthening instead of
// pricing it.
ReqOneKeyStrengthItemCntPtl::ReqOneKeyStrengthItemCntPtl(std::string_view guid) : BinRequest(COMMAND_ID) {
    writeStr(guid);
}

// Takes a recipe id instead of a guid, as the equipment does not exist yet.
ReqForgeEquipmentCntPtl::ReqForgeEquipmentCntPtl(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }

ReqCastEquipmentCntPtl::ReqCastEquipmentCntPtl(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }

}  // namespace GameLogic::smithy
