/*
 * Fills the slot-opening request's body during construction and decodes the move reply into a
 * plain struct.
 */
#include "client/roleBag/net/RoleBagMessages.h"

namespace roleBag {

ReqOpenGridCntPtl::ReqOpenGridCntPtl(std::int32_t slots) : BinRequest(COMMAND_ID) {
    body_.writeInt(0);
    body_.writeInt(slots);
}

ToCntBagItemMove ToCntBagItemMove::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    ToCntBagItemMove m;
    // Each read advances the cursor of `bytes`, so reordering these six statements would put
    // values in the wrong fields.
    m.fGuid = bytes.readString();
    m.fType = bytes.readInt();
    m.fPos = bytes.readInt();
    m.tGuid = bytes.readString();
    m.tType = bytes.readInt();
    m.tPos = bytes.readInt();
    return m;
}

}  // namespace roleBag
