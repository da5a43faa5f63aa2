/*
 * Decodes the level-up and realm messages into plain structs when they arrive. Each getData() runs
 * the base's first, then parses clientData from its start, in the order the fields were written.
 */
#include "client/popup/net/LevelUpInfo.h"

#include <cstdlib>
#include <string>

#include "client/GameLogic/Item/RecordCount.h"

namespace popup {

namespace {

std::vector<std::int32_t> readIds(platform::ByteArray& bytes) {
    // Each id takes 4 bytes; an open row below takes 5, an int32 and a byte.
    const std::size_t n = GameLogic::readCount(bytes, 4);
    std::vector<std::int32_t> ids;
    ids.reserve(n);
    for (std::size_t i = 0; i < n; ++i) ids.push_back(bytes.readInt());
    return ids;
}

// Text that does not start with a number gives 0.
double decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

LevelUpInfo LevelUpInfo::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    LevelUpInfo m;
    if (bytes.bytesAvailable() == 0) return m;
    m.level = bytes.readInt();
    m.exp = decimal(bytes.readString());
    m.maxExp = decimal(bytes.readString());
    // The whole list is read though only its first id is kept; otherwise the next field would be
    // read from the wrong position.
    const auto skills = readIds(bytes);
    m.newskill = skills.empty() ? 0 : skills.front();
    const auto special = readIds(bytes);
    m.specialskill = special.empty() ? 0 : special.front();
    const std::size_t open = GameLogic::readCount(bytes, 5, GameLogic::heldBytes<OpenUi>());
    for (std::size_t i = 0; i < open; ++i) {
        OpenUi row;
        row.ui = bytes.readInt();
        row.guide = bytes.readByte() != 0;
        m.openUis.push_back(row);
    }
    m.next.level = bytes.readInt();
    m.next.uis = readIds(bytes);
    m.curVigour = bytes.readInt();
    m.vigour = bytes.readInt();
    m.maxVigour = bytes.readInt();
    return m;
}

RealmPromotion RealmPromotion::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    RealmPromotion m;
    m.level = bytes.readInt();
    return m;
}

void LevelUpMessage::getData() {
    ClientProtocol::getData();
    // A missing body is read as an empty one: here that gives default values, while for a
    // promotion the first readInt throws.
    platform::ByteArray empty;
    info = LevelUpInfo::parse(clientData ? *clientData : empty);
}

void RealmPromotionMessage::getData() {
    ClientProtocol::getData();
    platform::ByteArray empty;
    promotion = RealmPromotion::parse(clientData ? *clientData : empty);
}

}  // namespace popup
