#include "client/utils/records/CommonAward.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace utils {

void CommonAward::parserBinary(platform::ByteArray* bytes) {
    if (!bytes) return;
    // Every entry is at least an id and an amount; it holds an entry of the
    // list (a currency and its item's place, or an item's place; the items
    // charge themselves where the factory makes them).
    constexpr std::size_t kEntryBytes = sizeof(Currency) + sizeof(std::shared_ptr<GameLogic::Item>);
    const std::size_t n = GameLogic::readCount(*bytes, 8, kEntryBytes);
    itemAwards.clear();
    awards.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const int id = bytes->readInt();
        if (i == 0) firstId_ = id;
        if (id < 0) {
            createById(id, bytes->readInt());
        } else {
            std::shared_ptr<GameLogic::Item> item = GameLogic::ItemFactory::CreateItemByBinary(*bytes);
            item->setStack(bytes->readInt());
            itemAwards.push_back(std::move(item));
        }
    }
}

void CommonAward::createById(int id, int amount) {
    switch (id) {
    case -1: exp = amount; break;
    case -2: silver = amount; break;
    case -3: gold = amount; break;
    case -4: es = amount; break;
    case -5: gift = amount; break;
    case -6: rp = amount; break;
    case -7: pcc = amount; break;
    case -8: vg = amount; break;
    case -9: cs = amount; break;
    case -11: soul = amount; break;
    case -15: muyehuiji = amount; break;
    default: break;
    }
    awards.push_back(Currency{id, amount});
    if (auto item = GameLogic::ItemFactory::CreateItemById(id, amount)) currencyAwards.push_back(std::move(item));
}

std::vector<std::shared_ptr<GameLogic::Item>> CommonAward::itemList() const {
    // Each item of the first id goes to the front as it is met, so they end up
    // in reverse order ahead of all others, which keep their order.
    std::vector<std::shared_ptr<GameLogic::Item>> front;
    std::vector<std::shared_ptr<GameLogic::Item>> rest;
    for (const auto* group : {&currencyAwards, &itemAwards}) {
        for (const auto& item : *group) (item->ItemID() == firstId_ ? front : rest).push_back(item);
    }
    std::vector<std::shared_ptr<GameLogic::Item>> list(front.rbegin(), front.rend());
    list.insert(list.end(), rest.begin(), rest.end());
    return list;
}

void CommonAward::destroy() {
    awards.clear();
    itemAwards.clear();
}

}  // namespace utils
