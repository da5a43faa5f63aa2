#pragma once
// The item kinds other than equipment. Each reads its tail after the common
// head and/or takes fields from its template row.
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/property/PlusProperty.h"

namespace GameLogic {

class Fighter;

// Kind 2.
class MaterialItem : public Item {
public:
    std::shared_ptr<Item> Clone() const override;
};

// One ingredient of a formula.
struct FormulaElemInfo {
    void parseBinary(platform::ByteArray& bytes);
    int id = 0;
    int icon = 0;
    int color = 0;
    std::string name;
    int count = 0;
};

// Kind 3.
class FormulaItem : public Item {
public:
    std::shared_ptr<Item> Clone() const override;
    std::shared_ptr<std::vector<FormulaElemInfo>> fElemVec = std::make_shared<std::vector<FormulaElemInfo>>();
    int useLv = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 4.
class BuffItem : public Item {
public:
    struct Effect {
        int t = 0;     // attribute code
        double c = 0;  // value, float32 as read
    };
    std::shared_ptr<Item> Clone() const override;

    int buffId = 0;
    int buffT = 0;
    int buffIcon = 0;
    int buffIp = 0;
    int buffLevel = 0;
    int buffType = 0;
    int buffTime = 0;
    int buffMagic = 0;
    int buffCm = 0;
    int buffAt = 0;
    int buffAf = 0;
    std::string buffAfn;
    std::shared_ptr<std::vector<Effect>> effects = std::make_shared<std::vector<Effect>>();
    std::string buffName;
    std::string buffTips;
    int useLv = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 5.
class ScriptItem : public Item {
public:
    int useLv = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 7.
class SparItem : public Item {
public:
    std::shared_ptr<Item> Clone() const override;
    int chakela = 0;
    int fragment = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 8: an equipment fragment holding a complete nested item record.
class EqFragmentItem : public Item {
public:
    std::shared_ptr<Item> Clone() const override;
    std::shared_ptr<Item> selfItem;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 9.
class GemItem : public Item {
public:
    int gemEnchantLevel = 0;
    int type = 0;  // enchant kind

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 14: everything from the template.
class SuipianItem : public Item {
public:
    int useLv = 0;
    int level = 0;
    int productId = 0;
    int productNumber = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 15.
class PetChipVO : public Item {
public:
    int index = 0;
};

// Kind 16: a fighter card, optionally holding the fighter record.
class FighterCard : public Item {
public:
    FighterCard() = default;
    // With a fighter id above 0, a fighter filled from that fighter's template.
    explicit FighterCard(int fighterId);

    std::shared_ptr<Fighter> fighter;
    int needtype = 0;
    int needmoney = 0;
    int exp = 0;
    int cost = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// One skill cell of a pet (10 bytes).
struct SkillCell {
    static constexpr std::size_t kBinarySize = 10;
    void parseBinary(platform::ByteArray& bytes);
    int pos = 0;
    int skillid = 0;
    bool open = false;
    bool lock = false;
};

// A pet skill chance; no record of the client contains one.
struct SkillRate {
    void parseBinary(platform::ByteArray& bytes);
    int type = 0;
    int rate = 0;
};

// The pet record of a pet item.
class PetCard {
public:
    void parseBinary(platform::ByteArray& bytes);
    void destroy() { skillCell.reset(); }

    // A pet has twelve skill slots, so at most twelve locked skills.
    static constexpr int MAX_LOCKS = 12;

    int level = 0;
    int lockNum = 0;
    std::shared_ptr<std::vector<SkillCell>> skillCell = std::make_shared<std::vector<SkillCell>>();
};

// Kind 17.
class PetItem : public Item {
public:
    void destroy() override;
    std::shared_ptr<PetCard> pc;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 18.
class ExpCard : public Item {
public:
    ExpCard() = default;
    explicit ExpCard(const utils::ItemCfg& cfg);
    int exp = 0;
    int cost = 0;
    int productId = 0;
    int productNumber = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

// Kind 19.
class CardComposeItem : public Item {
public:
    CardComposeItem() = default;
    explicit CardComposeItem(const utils::ItemCfg& cfg);
    int productId = 0;
    int productNumber = 0;
    int splitId = 0;
    int splitNumber = 0;
    int useLv = 0;
    int level = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;

private:
    void takeTemplate(const utils::ItemCfg& cfg);
};

// Kind 20.
class LifeSoulItem : public Item {
public:
    int level = 0;
    int exp = 0;
    std::vector<PlusProperty> plusProVec;
    int totalExp = 0;

protected:
    void parseTail(platform::ByteArray& bytes) override;
};

}  // namespace GameLogic
