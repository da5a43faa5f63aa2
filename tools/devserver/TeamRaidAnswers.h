#pragma once
// What the stand-in's team dungeons read of a request (TeamRaidAnswers.cpp).
#include <cstdint>
#include <utility>

#include "tools/devserver/Wire.h"

namespace devserver {

// The int32 dungeon and int32 section of a section request (5291): exactly
// those eight bytes, platform::FormatError otherwise.
std::pair<std::int32_t, std::int32_t> readSectionRequest(const Bytes& body);

}  // namespace devserver
