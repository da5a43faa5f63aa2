#pragma once
// Team slots (4364) and the skills of each slot (4373), the card level-up
// result relayed to the forge and card screens (5009), and the questions the
// screen after a lost battle asks to suggest what to improve.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/records/SharedRecords.h"

namespace shareDataModule {

class ShareDataProxy;

// The skills of one team slot.
struct SkillInfoInZhenwei {
    std::vector<utils::SkillInfo> skill;
    std::vector<utils::SkillEquipment> skillEquip;
    std::int32_t needMoney = 0;
};

// 4364: when the body has bytes, int32 count and count team-slot records (slot i+1).
struct RoleInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4364;
    static RoleInfoSrvPtl parse(platform::ByteArray& bytes);
    // None for an empty body.
    std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ReelInfo>>> reelInfoVec;
};

// 4373: int32 pos, int32 n, n learned skills, int32 m, m equipped skills, int32 needMoney.
struct ReturnAllSkillInfo {
    static constexpr std::int32_t COMMAND_ID = 4373;
    static ReturnAllSkillInfo parse(platform::ByteArray& bytes);
    std::int32_t pos = 0;
    std::shared_ptr<SkillInfoInZhenwei> info;
};

// 5009: int32 rst; when rst is 1 a fighter card or pet item record.
struct ReturnLevelUpCardResultSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5009;
    static ReturnLevelUpCardResultSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t rst = 0;
    GameLogic::ItemPtr card;
};

class TeamSlots {
public:
    static constexpr std::string_view PETCARD_ITEM_CHANG = "PETCARD_ITEM_CHANG";

    // Returns false (and changes nothing) while the store has no player yet.
    static bool commit(ShareDataProxy& s, RoleInfoSrvPtl msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const ReturnAllSkillInfo& msg, const Notify& notify);
    static void commit(const ReturnLevelUpCardResultSrvPtl& msg, const Notify& notify);

    static bool isCardUpgradToMax(const ShareDataProxy& s);
    static bool isCardAdvanceToMax(const ShareDataProxy& s);
    static bool isFullEquip(const ShareDataProxy& s);
    static bool isEquipStrengthToMax(const ShareDataProxy& s);
    static bool hasStrongerEquipInBag(const ShareDataProxy& s);
    static std::int32_t getSuitEquipCountInBodyAt(const ShareDataProxy& s, int suitId, int slotIndex);
};

}  // namespace shareDataModule
