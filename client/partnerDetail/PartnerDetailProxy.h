#pragma once
// PartnerDetailProxy: registered at the screen's first opening and kept for
// the run with its listeners. It hears
//   4481 -> "protocol_unlocktalent" {rst, pos}
//   4480 -> the main fighter's level and experience when the guid is the main
//           fighter's (any other guid changes nothing), then
//           "protocol_upgradefighter" {fighter: the main fighter, or none}
//   4396 -> "protocol_upgradefighter_preview" {newExp, newLv, newNeedExp}
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace partnerDetail {

struct ReturnUpgradeFighterSrvPtl;
struct ReturnUnlockTalentRstSrvPtl;
struct ReturnPreViewFightLevelUpSrvPtl;

class PartnerDetailProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "PartnerDetailProxy";
    static constexpr std::string_view PROTOCOL_UNLOCKTALENT = "protocol_unlocktalent";
    static constexpr std::string_view PROTOCOL_UPGRADEFIGHTER = "protocol_upgradefighter";
    static constexpr std::string_view PROTOCOL_UPGRADEFIGHTER_PREVIEW = "protocol_upgradefighter_preview";

    PartnerDetailProxy();
    void onRegister() override;
    void onRemove() override;

    void onUnlockTalent(ReturnUnlockTalentRstSrvPtl& message);
    void onUpgradeFighter(ReturnUpgradeFighterSrvPtl& message);
    void onPreview(ReturnPreViewFightLevelUpSrvPtl& message);
};

}  // namespace partnerDetail
