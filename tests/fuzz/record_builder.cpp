// The record builder's JSON descriptions (tests and the stand-in's scenario
// frames): the first byte picks an item, a fighter, a team slot, the player
// or an award list; the rest is the description.
#include <exception>
#include <string>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/recordbuilder/RecordBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::JsonValue description;
    try {
        description = platform::Json::parse(fuzz::text(data + 1, size - 1));
    } catch (const std::exception&) {
        return 0;
    }
    platform::ByteArray out;
    try {
        switch (data[0] % 5) {
        case 0: recordbuilder::writeItem(out, description); break;
        case 1: recordbuilder::writeFighter(out, description); break;
        case 2: recordbuilder::writeTeamSlot(out, description); break;
        case 3: recordbuilder::writePlayer(out, description); break;
        default: recordbuilder::writeAwards(out, description); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
