#pragma once
// ViceCardInfo: one entry of the level-up feed: a fighter card or an exp-card
// stack of the bag and the units fed (1 for a fighter card). Its wire form is
// the item's guid as a string (int32 byte count, UTF-8) and the count as an
// int32.
#include <cstdint>
#include <memory>
#include <string>

namespace GameLogic {
class Item;
}
namespace platform {
class ByteArray;
}

namespace cardUpgrade {

class ViceCardInfo {
public:
    ViceCardInfo() = default;
    ViceCardInfo(std::shared_ptr<GameLogic::Item> it, std::int32_t n) : item(std::move(it)), count(n) {}

    std::shared_ptr<GameLogic::Item> item;
    std::int32_t count = 0;

    const std::string& guid() const;
    void writeToByteData(platform::ByteArray& out) const;
};

}  // namespace cardUpgrade
