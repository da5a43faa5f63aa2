#pragma once
// Equipment (item kind 1) and its parts: strengthening bonus, gem sockets and suit.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/property/PlusProperty.h"

namespace GameLogic {

// Strengthening bonus: attack (34), defence (36), hit points (30), as read.
class ItemStrengthProp {
public:
    // float32 attack, float32 defence, int32 hit points.
    void parseBinary(platform::ByteArray& bytes);
    void destroy() { props.clear(); }
    std::vector<PlusProperty> props;
};

struct GemPos {
    static constexpr std::size_t kBinarySize = 17;
    void parseBinary(platform::ByteArray& bytes);
    int pos = 0;
    int itemId = 0;
    bool isLock = false;
    int enchantType = 0;
    int enchantLevel = 0;
};

struct SuitStep {
    void parseBinary(platform::ByteArray& bytes);
    void destroy() { props.clear(); }
    int count = 0;
    std::vector<PlusProperty> props;
};

struct EquipSuit {
    void parseBinary(platform::ByteArray& bytes);
    void destroy();
    bool has = false;
    // Present only when `has`.
    std::optional<std::string> name;
    std::optional<std::vector<int>> suitPartIds;
    std::optional<std::vector<SuitStep>> suitSteps;
};

class EquipItem : public Item {
public:
    std::shared_ptr<Item> Clone() const override;
    void destroy() override;

    int equipLevel = 0;
    int strengthLevel = 0;
    int strengthMoney = 0;
    std::shared_ptr<ItemStrengthProp> strengthprops;
    std::shared_ptr<std::vector<PlusProperty>> randprops = std::make_shared<std::vector<PlusProperty>>();
    std::shared_ptr<std::vector<PlusProperty>> waitrandprops = std::make_shared<std::vector<PlusProperty>>();
    std::shared_ptr<EquipSuit> suit;
    std::shared_ptr<std::vector<GemPos>> gems;  // none until a record is read
    bool hasGem = false;
    int godCast = 0;

    // Convenience views for callers that do not care whether a part is absent.
    bool inSuit() const { return suit && suit->has; }
    std::size_t randCount() const { return randprops ? randprops->size() : 0; }

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

}  // namespace GameLogic
