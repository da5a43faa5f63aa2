#pragma once
// A player port for tests: plain fields a test sets (the data requests it
// received are counted); `provide()` offers it to the test's run and it
// withdraws itself when it goes.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/ports/PlayerPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakePlayer : public client::PlayerPort {
public:
    ~FakePlayer() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::PlayerPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::PlayerPort>(*this); }

    int roleId() const override { return role; }
    std::string roleName() const override { return name; }
    int vipLevel() const override { return vip; }
    int level() const override { return playerLevel; }
    long long exp() const override { return playerExp; }
    long long maxExp() const override { return playerMaxExp; }
    int leadStarLevel() const override { return starLevel; }
    std::vector<int> leadSkillIds() const override { return skills; }
    long long bossDamage() const override { return damage; }
    std::array<bool, 5> failTipConditions() const override { return tips; }
    std::optional<int> currentStage() const override { return stage; }
    void requestAllData() override { ++dataRequests; }
    double payDiscount(int discountId) const override {
        const auto it = discounts.find(discountId);
        return it == discounts.end() ? 1.0 : it->second;
    }

    int role = 0;
    std::string name;
    int vip = 0;
    int playerLevel = 0;
    long long playerExp = 0, playerMaxExp = 0;
    int starLevel = 0;
    std::vector<int> skills;
    long long damage = 0;
    std::array<bool, 5> tips{};
    std::optional<int> stage;
    int dataRequests = 0;
    std::map<int, double> discounts;  // by discount id; 1 for the others
};

}  // namespace ports_test
