#pragma once
// The player port of the run (client/ports/PlayerPort.h) over the shared data
// store of the run's facade and its player, looked up at each call (the store
// registers after the start).
#include "client/ports/PlayerPort.h"

namespace shareDataModule {

class SharedPlayer final : public client::PlayerPort {
public:
    int roleId() const override;
    std::string roleName() const override;
    int vipLevel() const override;
    int level() const override;
    long long exp() const override;
    long long maxExp() const override;
    int leadStarLevel() const override;
    std::vector<int> leadSkillIds() const override;
    long long bossDamage() const override;
    std::array<bool, 5> failTipConditions() const override;
    std::optional<int> currentStage() const override;
    void requestAllData() override;
    double payDiscount(int discountId) const override;
};

}  // namespace shareDataModule
