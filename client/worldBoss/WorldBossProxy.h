#pragma once
// WorldBossProxy: the world boss for the run, from its first opening on (it
// stays registered, with its listeners and its countdown timer, when the
// screen closes). It reads every 5073, 5081 and 5116 and sends each on as the
// module's notification; a 5073 first copies its damage into the shared
// data's totalHurtBossBlood, which the battle result screen shows. Its timer
// holds the event and revive countdowns while a screen is open. On
// "game_logout" the countdowns go.
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/worldBoss/net/WorldBossMessages.h"

namespace GameLogic {
class CooldownTimer;
}

namespace worldBoss {

class WorldBossProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "WorldBossProxy";

    static constexpr std::string_view PROTOCOL_WORLDBOSS_INFO = "protocol_worldboss_info";
    static constexpr std::string_view PROTOCOL_WORLDBOSS_HP = "protocol_worldboss_hp";
    static constexpr std::string_view PROTOCOL_DAMAGE_FLOAT = "protocol_Damage_float";
    static constexpr std::string_view EVENT_WORLDBOSS_FIGHT = "event_worldboss_fight";
    static constexpr std::string_view EVENT_WORLDBOSS_REVIVE = "event_worldboss_revive";
    static constexpr std::string_view EVENT_SHOW_AWARD = "event_show_wbaward";
    static constexpr std::string_view EVENT_SHOW_RANK = "event_show_wbrank";

    WorldBossProxy();
    ~WorldBossProxy() override;
    void onRegister() override;
    void onRemove() override;

    // The countdowns "wb_begin_time" and "wb_born_time" (milliseconds).
    GameLogic::CooldownTimer& cdTimer() { return *cdTimer_; }

    void onInfo(ReturnWorldBossInfoSrvPtl& msg);
    void onHp(ReturnWorldBossHpSrvPtl& msg);
    void onDamage(ReturnDamageFloatSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
    std::unique_ptr<GameLogic::CooldownTimer> cdTimer_;
};

}  // namespace worldBoss
