#pragma once
// MineProxy: the silver mine's data for the run, from the mine's first opening
// on: its own countdown timer (one countdown per slot and the assistant's),
// the plunder times of the last mine state, and the listener of the mine
// state (4953), announced as PROTOCOL_MINEINFO with the parsed reply. On
// "game_logout" it forgets the role's plunder times.
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/mine/net/MineMessages.h"

namespace GameLogic {
class CooldownTimer;
}

namespace mine {

class MineProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "MineProxy";
    static constexpr std::string_view PROTOCOL_MINEINFO = "protocol_mine_info";
    static constexpr std::string_view EVENT_SWITCHAREA = "event_switcharea";
    static constexpr std::string_view EVENT_SHOWDIALOG = "event_showminedialog";
    static constexpr int FUNCTION_ID = 18;

    MineProxy();
    ~MineProxy() override;
    void onRegister() override;
    void onRemove() override;

    GameLogic::CooldownTimer& cdTimer() { return *cdTimer_; }
    std::int32_t plunderTimes = 0;

    void onMineInfo(ReturnMineInfoSrvPtl& msg);

private:
    void listen(bool on);
    std::unique_ptr<GameLogic::CooldownTimer> cdTimer_;
    bool listening_ = false;
};

}  // namespace mine
