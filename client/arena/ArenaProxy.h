#pragma once
// ArenaProxy: what the arena keeps for the run, from its first opening on: its
// own countdowns (the day prize's, not the attack cooldown, which is the
// shared store's), the last state reply drawn and its own record, and the
// exchange shop's list, which it keeps following (5185 replaces it, 5187
// changes one entry) while the screen is closed too.
#include <memory>
#include <string_view>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/arena/net/ArenaShopMessages.h"
#include "client/basic/BasicProxy.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"

namespace arena {

class ArenaProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "ArenaProxy";
    static constexpr std::string_view ARENA_OPEN = "ArenaProxy_OPEN";
    static constexpr std::string_view ARENA_PEPOLE_SELECT = "ArenaProxy_PEPOLE_SELECT";
    static constexpr std::string_view PROTOCOL_AREANEXCHANGESHOP = "PROTOCOL_AreanExchangeShop";
    static constexpr std::string_view PROTOCOL_UPDATEEXCHANGEITEM = "PROTOCOL_UpdateExchangeItem";
    static constexpr std::string_view ARENA_CLOSE_EXCHANGESHOP = "Arena_close_exchangeshop";

    ArenaProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~ArenaProxy() override;
    void onRegister() override;
    void onRemove() override;

    GameLogic::CooldownTimer cdTimer;
    std::shared_ptr<shareDataModule::BillboardMyInfoRespProtocol> currentInfoData;
    shareDataModule::MyBillBoardInfo curInfo;
    std::shared_ptr<ExchangeList> shopItems = std::make_shared<ExchangeList>();

    void onShop(AreanExchangeShopAckSrvPtl& msg);
    void onShopUpdate(UpdateAreanExchangeItemInfoSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace arena
