#pragma once
// ArenaPepoleItem: one opponent card over the clip "item" 0-2: the head
// ("iconMc"), name, rank, power and level of its ladder entry. A tap on a
// card with an entry calls the view's handler; a card without one draws
// nothing and ignores taps.
#include <functional>
#include <memory>
#include <optional>

#include "client/arena/view/ArtParts.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"

namespace arena {

class ArenaPepoleItem {
public:
    using Tap = std::function<void(ArenaPepoleItem&)>;
    ArenaPepoleItem(int index, std::optional<shareDataModule::BillboardFighter> entry,
                    std::shared_ptr<platform::DisplayObjectContainer> clip, Tap onTap);
    ~ArenaPepoleItem();
    ArenaPepoleItem(const ArenaPepoleItem&) = delete;
    ArenaPepoleItem& operator=(const ArenaPepoleItem&) = delete;

    void updateDatas(const std::optional<shareDataModule::BillboardFighter>& entry);
    void destory();

    int index = 0;
    std::shared_ptr<platform::DisplayObjectContainer> ui;
    std::optional<shareDataModule::BillboardFighter> data;

private:
    art::Buttons buttons_;
};

}  // namespace arena
