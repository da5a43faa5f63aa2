/*
 * Decodes the forge replies in wire order. The parsers do not rewind, so the caller hands over the
 * bytes positioned at the body's start. Lists pass through checkedCount before memory is reserved
 * for them, and a batch reply nests one counted list inside another.
 */
#include "client/GameLogic/protocols/smithy/SmithyReplies.h"

#include <string>

#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace GameLogic::smithy {

namespace {

// A count read from the body, checked against the bytes left (`minBytes` per
// element at least) and charged to the message's budget.
std::size_t checkedCount(platform::ByteArray& bytes, std::size_t minBytes, std::size_t memBytes, const char* what) {
    const std::int32_t n = bytes.readInt();
    // The sign is tested first because a negative count would turn huge in the cast. Dividing
    // avoids an overflowing product: with 40 bytes left and 16 per element, 2 fit and a count of 3
    // throws.
    if (n < 0 || static_cast<std::size_t>(n) > bytes.bytesAvailable() / minBytes)
        throw platform::RangeError(std::string(what) + ": count " + std::to_string(n) + " does not fit the body");
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(n), memBytes, what);
    return static_cast<std::size_t>(n);
}

}  // namespace

ReturnStrengthPreviewInfoSrvPtl ReturnStrengthPreviewInfoSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnStrengthPreviewInfoSrvPtl r;
    r.level = bytes.readInt();
    r.money = bytes.readInt();
    r.rate = bytes.readInt();
    r.propetys.parseBinary(bytes);
    return r;
}

ReturnOneKeyStrengthNeedMoneySrvPtl ReturnOneKeyStrengthNeedMoneySrvPtl::parse(platform::ByteArray& bytes) {
    ReturnOneKeyStrengthNeedMoneySrvPtl r;
    r.level = bytes.readInt();
    r.money = bytes.readInt();
    return r;
}

ReturnSaveBaptizeItemRstSrvPtl ReturnSaveBaptizeItemRstSrvPtl::parse(platform::ByteArray& bytes) {
    // The length test comes first, so an empty body never reaches the read.
    return {bytes.bytesAvailable() > 0 && bytes.readBoolean()};
}

void BaptizeItemProps::parseBinary(platform::ByteArray& bytes) {
    const std::size_t m = checkedCount(bytes, PlusProperty::kBinarySize, sizeof(PlusProperty), "BaptizeItemProps");
    // Filled aside and moved in last, so a throw midway leaves `props` unchanged.
    std::vector<PlusProperty> read;
    read.reserve(m);
    for (std::size_t i = 0; i < m; ++i) read.emplace_back(bytes);
    props = std::move(read);
}

ReturnBatchBaptizeInfo ReturnBatchBaptizeInfo::parse(platform::ByteArray& bytes) {
    // The smallest roll is 4 bytes: its own count of zero.
    const std::size_t n = checkedCount(bytes, 4, sizeof(BaptizeItemProps), "ReturnBatchBaptizeInfo");
    ReturnBatchBaptizeInfo r;
    r.props.resize(n);
    for (auto& roll : r.props) roll.parseBinary(bytes);
    return r;
}

ReturnLevelUpElemInfo ReturnLevelUpElemInfo::parse(platform::ByteArray& bytes) {
    ReturnLevelUpElemInfo r;
    r.guid = bytes.readString();
    r.max = bytes.readInt();
    r.now = bytes.readInt();
    return r;
}

}  // namespace GameLogic::smithy
