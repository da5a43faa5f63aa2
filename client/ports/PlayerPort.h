#pragma once
// The player as the other parts of the run see it: the role, its level and
// experience, its lead fighter, what the server last reported of it, the
// campaign stage it plays and the pay discounts it is offered. The shared data store implements it
// (client/shareDataModule/SharedPlayer) and the start-up provides it for the
// run; the result screen and the battle take it. Before the store holds a
// player every answer is "none" (0, "", empty).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Ports.h"

namespace client {

class PlayerPort {
public:
    static constexpr std::string_view PORT_NAME = "player";
    virtual ~PlayerPort() = default;

    virtual int roleId() const = 0;
    virtual std::string roleName() const = 0;
    virtual int vipLevel() const = 0;
    // The player's level and experience within it.
    virtual int level() const = 0;
    virtual long long exp() const = 0;
    virtual long long maxExp() const = 0;
    // The lead fighter's star level and skill ids.
    virtual int leadStarLevel() const = 0;
    virtual std::vector<int> leadSkillIds() const = 0;
    // The player's damage to the world boss, as last reported by the server.
    virtual long long bossDamage() const = 0;
    // The five conditions of the defeat tips (index 0 is tip 1): a card below
    // the level cap, below the advance cap, an empty equipment slot, an
    // equipment below the strengthening cap, a better equipment in the bag.
    virtual std::array<bool, 5> failTipConditions() const = 0;
    // The campaign stage being played (ShareDataProxy.curDupId); nullopt
    // before the store is there.
    virtual std::optional<int> currentStage() const = 0;
    // Asks the server for all player data (message 4111).
    virtual void requestAllData() = 0;
    // The pay discount factor of a discount id now (1 when none).
    virtual double payDiscount(int discountId) const = 0;
};

}  // namespace client
