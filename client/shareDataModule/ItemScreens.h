#pragma once
// The item screens port of the run (client/ports/ItemScreensPort.h) over the
// records the bag's, pet's, skill's and life-soul screen's keep in the shared
// data store of the run's facade, looked up at each call (the store registers
// after the start); a missing store or record reads as "that screen's data
// does not exist".
#include "client/ports/ItemScreensPort.h"

namespace shareDataModule {

class ItemScreens final : public client::ItemScreensPort {
public:
    std::optional<int> bagTeamSlot() const override;
    bool bagSaleConfirmed(int kind) const override;
    void confirmBagSale(int kind) override;
    std::optional<int> petTeamSlot() const override;
    std::optional<int> skillTeamSlot() const override;
    std::optional<client::LifeSoulState> lifeSoul() const override;
};

}  // namespace shareDataModule
