#pragma once
// The whole level-up message (4382): int32 level, strings exp and maxExp
// (decimal text), int32 n + n skill ids (the first is newskill), int32 n + n
// special ids (the first is specialskill), int32 n + n open rows (int32 ui,
// byte guide), the next opening (int32 level, int32 n + n module ids), then
// int32 curVigour, vigour and maxVigour. Little-endian; strings are an int32
// byte count and UTF-8. An empty body leaves every field at its default.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace popup {

struct LevelUpInfo {
    static constexpr std::int32_t COMMAND_ID = 4382;
    struct OpenUi {
        std::int32_t ui = 0;
        bool guide = false;
    };
    struct NextOpenuiInfo {
        std::int32_t level = 0;
        std::vector<std::int32_t> uis;
    };

    std::int32_t level = 0;
    double exp = 0;
    double maxExp = 0;
    std::int32_t newskill = 0;
    std::int32_t specialskill = 0;
    std::vector<OpenUi> openUis;
    NextOpenuiInfo next;
    std::int32_t curVigour = 0;
    std::int32_t vigour = 0;
    std::int32_t maxVigour = 0;

    // Reads from the buffer's start; a short or malformed body throws
    // platform::RangeError.
    static LevelUpInfo parse(platform::ByteArray& bytes);
};

// 4399: int32 level, the player's new realm. An empty body throws RangeError.
struct RealmPromotion {
    static constexpr std::int32_t COMMAND_ID = 4399;
    std::int32_t level = 0;
    static RealmPromotion parse(platform::ByteArray& bytes);
};

// The two messages as their routes deliver them to the popup: read whole when
// they arrive (getData), so a faulty body never reaches the popup.
class LevelUpMessage : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = LevelUpInfo::COMMAND_ID;
    using ClientProtocol::ClientProtocol;
    LevelUpInfo info;
    void getData() override;
    std::string className() const override { return "LevelUpMessage"; }
};

class RealmPromotionMessage : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = RealmPromotion::COMMAND_ID;
    using ClientProtocol::ClientProtocol;
    RealmPromotion promotion;
    void getData() override;
    std::string className() const override { return "RealmPromotionMessage"; }
};

}  // namespace popup
