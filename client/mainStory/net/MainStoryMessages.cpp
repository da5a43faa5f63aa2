/*
 * Reads and writes the story message bodies as 32-bit integers; the server messages go through
 * rewind() first, which sets byte order and position together.
 */
#include "client/mainStory/net/MainStoryMessages.h"

#include <string>

#include "platform/core/Error.h"

namespace mainStory {

namespace {
void rewind(platform::ByteArray& body) {
    body.setEndian(platform::Endian::Little);
    body.setPosition(0);
}
}  // namespace

NotifyDramaActiveSrvPtl::NotifyDramaActiveSrvPtl(platform::ByteArray& body) {
    rewind(body);
    dramaId = body.readInt();
}

NotifyAllCompleteDramaSrvPtl::NotifyAllCompleteDramaSrvPtl(platform::ByteArray& body) {
    rewind(body);
    const std::int32_t n = body.readInt();
    // Dividing the bytes left avoids multiplying n, which could overflow. With 10 bytes left 10 /
    // 4 is 2, so n = 3 throws and n = 2 passes.
    if (n < 0 || static_cast<std::size_t>(n) > body.bytesAvailable() / 4)
        throw platform::RangeError("completed dramas: " + std::to_string(n) + " ids announced, " +
                                   std::to_string(body.bytesAvailable()) + " bytes left");
    dramas.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) dramas.push_back(body.readInt());
}

NotifyDramaCompleteCntPtl::NotifyDramaCompleteCntPtl(std::int32_t dramaId) : GameLogic::BinRequest(COMMAND_ID) {
    body_.writeInt(dramaId);
}

}  // namespace mainStory
