#pragma once
// What the stand-in's team dungeons read of a request (TeamRaidAnswers.cpp).
#include <cstdint>
#include <string>
#include <utility>

#include "tools/devserver/Wire.h"

namespace devserver {

// The int32 dungeon and int32 section of a section request (5291): exactly
// those eight bytes, platform::FormatError otherwise.
std::pair<std::int32_t, std::int32_t> readSectionRequest(const Bytes& body);

// A join (5288): int32 dungeon, int32 section, string leader guid, nothing
// after; platform::FormatError otherwise.
struct JoinRequest {
    std::int32_t duplicate = 0, section = 0;
    std::string leader;
};
JoinRequest readJoinRequest(const Bytes& body);

// An invitation's answer (5300): string guid of the inviting leader, int32
// dungeon, int32 section, bool agree, nothing after; platform::FormatError
// otherwise.
struct InvitationAnswer {
    std::string guid;
    std::int32_t duplicate = 0, section = 0;
    bool agree = false;
};
InvitationAnswer readInvitationAnswer(const Bytes& body);

}  // namespace devserver
