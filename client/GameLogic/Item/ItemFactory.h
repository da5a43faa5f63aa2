#pragma once
// ItemFactory: builds the item of the right kind from a binary record or from
// a template id, and holds the name colours by quality colour index.
#include <array>
#include <memory>
#include <string_view>

#include "client/GameLogic/Item/Item.h"

namespace GameLogic {

class ItemFactory {
public:
    // Reads the kind (int32), makes the kind's class (a plain Item for kinds
    // without one) and lets it read the rest of the record. Always returns an
    // item; a record cut short throws platform::RangeError.
    static std::shared_ptr<Item> CreateItemByBinary(platform::ByteArray& bytes);
    // A new item for a template id with `count` as its stack, or nullptr when
    // the template table has no row for the id (negative currency ids included).
    static std::shared_ptr<Item> CreateItemById(int templateId, int count = 0);
    // The template row: nullptr for ids of 0 or below.
    static std::shared_ptr<utils::ItemCfg> GetItemById(int templateId);
    // A new, empty object of the class of a kind code.
    static std::shared_ptr<Item> makeOfKind(int kind);

    // Name colours by quality colour index 0 to 4.
    static constexpr std::array<std::string_view, 5> COLOR = {"", "#33CC33", "#6699FF", "#9900CC", "#FF6633"};
};

}  // namespace GameLogic
