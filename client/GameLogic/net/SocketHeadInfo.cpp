/*
 * Converts between frame header fields and bytes, and formats ids for logs.
 */
#include "client/GameLogic/net/SocketHeadInfo.h"

#include <cstdio>

namespace GameLogic {

SocketHeadInfo SocketHeadInfo::read(platform::ByteArray& bytes) {
    SocketHeadInfo head;
    // Uses the byte order already set on the buffer, so that must be little-endian beforehand.
    head.cmdID = bytes.readShort();
    head.dataLen = bytes.readShort();
    head.compress = bytes.readByte();
    return head;
}

platform::ByteArray SocketHeadInfo::createData(std::int32_t cmdID, std::int32_t dataLen, bool /*compress*/) {
    platform::ByteArray out;
    out.setEndian(platform::Endian::Little);
    out.writeShort(cmdID);
    // The length counts the header: a 10-byte body is announced as 14.
    out.writeShort(dataLen + OUT_HEAD_LENGTH);
    return out;
}

std::string SocketHeadInfo::hexId(std::int32_t cmdID) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(cmdID));
    return buf;
}

}  // namespace GameLogic
