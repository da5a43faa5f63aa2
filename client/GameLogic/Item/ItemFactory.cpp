/*
 * Turns a kind code or a template id into an item object of the matching class. The binary path
 * reads the kind, makes the object and lets it parse the rest, which may call back into the
 * factory for a nested item. The template path picks the class from the row's type and fills the
 * item from that row without reading bytes. Both paths charge the message's memory budget before
 * they allocate the item.
 */
#include "client/GameLogic/Item/ItemFactory.h"

#include <algorithm>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/utils/CommonUtils.h"
#include "platform/bytes/ByteArray.h"
#include "platform/bytes/DecodeBudget.h"

namespace GameLogic {

namespace {

// What one item read from a server message may take: the largest kind and
// the pieces an equipment brings with it. Charged to the message's memory
// budget, so a list of items in a small body cannot grow without bound.
constexpr std::size_t kItemBytes =
    std::max({sizeof(EquipItem) + sizeof(ItemStrengthProp) + sizeof(EquipSuit), sizeof(FighterCard), sizeof(PetItem),
              sizeof(LifeSoulItem), sizeof(CardComposeItem), sizeof(ExpCard)}) +
    64;

}  // namespace

std::shared_ptr<Item> ItemFactory::makeOfKind(int kind) {
    switch (kind) {
    case 1: return std::make_shared<EquipItem>();
    case 2: return std::make_shared<MaterialItem>();
    case 3: return std::make_shared<FormulaItem>();
    case 4: return std::make_shared<BuffItem>();
    case 5: return std::make_shared<ScriptItem>();
    case 7: return std::make_shared<SparItem>();
    case 8: return std::make_shared<EqFragmentItem>();
    case 9: return std::make_shared<GemItem>();
    case 14: return std::make_shared<SuipianItem>();
    case 15: return std::make_shared<PetChipVO>();
    case 16: return std::make_shared<FighterCard>();
    case 17: return std::make_shared<PetItem>();
    case 18: return std::make_shared<ExpCard>();
    case 19: return std::make_shared<CardComposeItem>();
    case 20: return std::make_shared<LifeSoulItem>();
    // A plain Item has no tail, so a record of such a kind must end with its head for the next
    // record to line up.
    default: return std::make_shared<Item>();
    }
}

std::shared_ptr<Item> ItemFactory::CreateItemByBinary(platform::ByteArray& bytes) {
    // The charge is made per item, so an item nested in a fragment pays again when it is built.
    platform::DecodeBudget::chargeCurrent(1, kItemBytes, "item");
    const int kind = bytes.readInt();
    std::shared_ptr<Item> item = makeOfKind(kind);
    // parseBinary is told that the kind has been consumed and won't store it, so it is set here.
    item->setType(kind);
    item->parseBinary(bytes, /*kindRead=*/true);
    return item;
}

std::shared_ptr<Item> ItemFactory::CreateItemById(int templateId, int count) {
    const std::shared_ptr<utils::ItemCfg> cfg = utils::CommonUtils::GetItemCfg(templateId);
    // An unknown id returns before the budget is charged.
    if (!cfg) return nullptr;
    platform::DecodeBudget::chargeCurrent(1, kItemBytes, "item");
    std::shared_ptr<Item> item;
    // Fewer kinds have a class here than in makeOfKind: 3, 4, 5, 7 and 8 become a plain Item that
    // still carries its type code. Type() alone therefore doesn't prove which class an item has.
    switch (cfg->type) {
    case 1: {
        auto equip = std::make_shared<EquipItem>();
        // No tail is parsed on this path, so the equipment's parts are created here.
        equip->strengthprops = std::make_shared<ItemStrengthProp>();
        equip->suit = std::make_shared<EquipSuit>();
        equip->equipLevel = cfg->useLv;
        item = equip;
        break;
    }
    case 2: item = std::make_shared<MaterialItem>(); break;
    case 9: item = std::make_shared<GemItem>(); break;
    case 14: item = std::make_shared<SuipianItem>(); break;
    case 15: item = std::make_shared<PetChipVO>(); break;
    // A fighter id of 0 or below, or one without a fighter row, gives a card whose fighter is
    // null.
    case 16: item = std::make_shared<FighterCard>(cfg->fighterId); break;
    case 17: item = std::make_shared<PetItem>(); break;
    case 18: item = std::make_shared<ExpCard>(*cfg); break;
    case 19: item = std::make_shared<CardComposeItem>(*cfg); break;
    case 20: item = std::make_shared<LifeSoulItem>(); break;
    default: item = std::make_shared<Item>(); break;
    }
    item->WriteByCfg(*cfg);
    // The template row supplies no stack, only its maximum; the count is stored as given, without
    // clamping to that maximum.
    item->setStack(count);
    return item;
}

std::shared_ptr<utils::ItemCfg> ItemFactory::GetItemById(int templateId) {
    if (templateId <= 0) return nullptr;
    return utils::CommonUtils::GetItemCfg(templateId);
}

}  // namespace GameLogic
