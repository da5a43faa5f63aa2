#pragma once
// The story's game-server messages (bodies little-endian). The server's
// messages read their body when constructed, from its start (more than one
// listener may see the same body); a body shorter than it announces throws
// platform::RangeError before anything is allocated. The request writes its
// body when constructed.
#include <cstdint>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace mainStory {

// 4450: int32 dramaId, the drama to play now.
struct NotifyDramaActiveSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4450;
    explicit NotifyDramaActiveSrvPtl(platform::ByteArray& body);
    std::int32_t dramaId = 0;
};

// 4452: int32 count n, then n int32 drama ids: every drama the player has completed.
struct NotifyAllCompleteDramaSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4452;
    explicit NotifyAllCompleteDramaSrvPtl(platform::ByteArray& body);
    std::vector<std::int32_t> dramas;
};

// 4451: int32 drama id: the drama has ended.
class NotifyDramaCompleteCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4451;
    explicit NotifyDramaCompleteCntPtl(std::int32_t dramaId);
};

}  // namespace mainStory
