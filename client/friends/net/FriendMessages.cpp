/*
 * Turns a reply body into person records; the list reader takes a count, then calls the single
 * reader that many times, each call starting where the last stopped.
 */
#include "client/friends/net/FriendMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace friends {

namespace {
// guid and name counts, appr, fightScore, level, two flags, applyedType.
constexpr std::size_t kPersonBytes = 4 + 4 + 4 + 4 + 4 + 1 + 1 + 4;
}  // namespace

std::shared_ptr<utils::PersonVO> readPerson(platform::ByteArray& body) {
    auto p = std::make_shared<utils::PersonVO>();
    p->paresBinary(body);
    return p;
}

Persons readPersons(platform::ByteArray& body) {
    // 26 bytes is a person with both strings empty, the least one can take.
    const std::size_t n = GameLogic::readCount(body, kPersonBytes, sizeof(utils::PersonVO));
    Persons list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(readPerson(body));
    return list;
}

}  // namespace friends
