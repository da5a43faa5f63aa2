#pragma once
// The stand-in's reading of the events' special panels' requests: an
// event's content (5150 {event}), a claim (5152 {event, pos, param}) and an
// exchange (5271 {formula}). A short body throws platform::FormatError.
#include <cstdint>

#include "tools/devserver/Wire.h"

namespace devserver {

struct PanelClaim {
    std::int32_t income = 0, pos = 0, param = 0;
};

std::int32_t readPanelContent(const Bytes& body);
PanelClaim readPanelClaim(const Bytes& body);
std::int32_t readPanelExchange(const Bytes& body);

}  // namespace devserver
