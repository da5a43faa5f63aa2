#pragma once
// A server tile (art "server_tile", and the selected-server area): the name
// in "nameTf", "new_icon" only for state 1, "hot_icon" only for state 2.
#include <memory>

#include "client/ChooseServers/vo/SeverInfoData.h"

namespace platform {
class DisplayObjectContainer;
}

namespace ChooseServers {

class ServerTile {
public:
    explicit ServerTile(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {}
    void show(const SeverInfoData& entry);
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const SeverInfoData& entry() const { return entry_; }

    // Fills any art of this shape.
    static void fill(platform::DisplayObjectContainer& art, const SeverInfoData& entry);

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    SeverInfoData entry_;
};

}  // namespace ChooseServers
