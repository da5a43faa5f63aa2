#pragma once
// An item screens port for tests: plain fields a test sets (the bag's team
// slot, the confirmed sale kinds, the pet and skill screens' slots, the
// life-soul state); confirmations land in `confirmed`. `provide()` offers it
// to the test's run and it withdraws itself when it goes.
#include <optional>
#include <set>

#include "client/ports/ItemScreensPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeItemScreens : public client::ItemScreensPort {
public:
    ~FakeItemScreens() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::ItemScreensPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::ItemScreensPort>(*this); }

    std::optional<int> bagTeamSlot() const override { return bagSlot; }
    bool bagSaleConfirmed(int kind) const override { return confirmed.count(kind) > 0; }
    void confirmBagSale(int kind) override { confirmed.insert(kind); }
    std::optional<int> petTeamSlot() const override { return petSlot; }
    std::optional<int> skillTeamSlot() const override { return skillSlot; }
    std::optional<client::LifeSoulState> lifeSoul() const override { return soul; }

    std::optional<int> bagSlot;
    std::set<int> confirmed;
    std::optional<int> petSlot, skillSlot;
    std::optional<client::LifeSoulState> soul;
};

}  // namespace ports_test
