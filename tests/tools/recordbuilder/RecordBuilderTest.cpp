// The record builder against the client's own readers: every item kind, a
// fighter, team slots and the player, built from JSON and read back whole
// (nothing left over, nothing missing), multibyte texts and empty lists
// included; descriptions that no record can have are refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../client/utils/TestTables.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "platform/core/Error.h"
#include "tools/recordbuilder/RecordBuilder.h"

using namespace GameLogic;
using platform::ByteArray;
using platform::JsonValue;

namespace {

// Builds one item and reads it back with the item factory.
std::shared_ptr<Item> roundTrip(const JsonValue& description, std::size_t* left = nullptr) {
    ByteArray bytes;
    recordbuilder::writeItem(bytes, description);
    // The factory reads from the current position, so the array is rewound to the record's first
    // byte.
    bytes.setPosition(0);
    auto item = ItemFactory::CreateItemByBinary(bytes);
    // Counts the bytes the reader did not take. Anything above 0 means that writer and reader
    // disagree on the layout.
    if (left) *left = bytes.bytesAvailable();
    return item;
}

// Casts through a pointer, so a wrong class and a null item both give null and end in an exception
// that names the wanted class. The returned reference points into the item and is valid only while
// the shared pointer keeps it alive. Called as a bare statement, it serves as a pure class check.
template <class T>
const T& as(const std::shared_ptr<Item>& item) {
    const T* t = dynamic_cast<const T*>(item.get());
    if (!t) throw std::runtime_error(std::string("not a ") + typeid(T).name());
    return *t;
}

// Used alone as a fighter record and also spliced in as the value of a "fighter" key, with the
// closing brace added after it. It must therefore stay one complete JSON object. Neighbouring
// fields hold different numbers, such as 14, 15, 16 and 17, so that swapped fields show up as
// wrong values.
const char* kFighter = R"({"guid": "武将-秋原-1", "id": 3001, "appr": 300, "starlv": 4, "level": 35, "quality": 2,
    "upgradeExp": 7, "hp": 900, "maxHp": 1000, "charkra": 40, "maxCharkra": 100, "minattack": 120,
    "defense": 80, "speed": 66, "miss": 11, "hit": 12, "critical": 1234, "rxClass": 14, "crush": 15,
    "hpGrow": 16, "attackGrow": 17, "totalExp": 18000})";

}  // namespace

TEST(RecordBuilder, EveryItemKindReadsBackWithTheClientsReaders) {
    testing_tables::Tables tables;  // no templates: display data stays empty
    // The name labels failures, the json goes through the round trip, and check sees the item only
    // after the loop has tested its length and type. The json is a std::string because the fighter
    // card case is joined from pieces at run time.
    struct Case {
        const char* name;
        std::string json;
        std::function<void(const std::shared_ptr<Item>&)> check;
    };
    const std::vector<Case> cases = {
        {"equipment with suit, sockets and properties",
         R"({"kind": "equip", "pos": 3, "id": 2001, "guid": "装备-一号", "price": 10, "priceType": 2, "stack": 1,
             "maxStack": 1, "equipLevel": 30, "equipPos": 2, "strengthLevel": 5, "strengthMoney": 1200,
             "strength": {"attack": 0.5, "defense": 2.5, "hp": 40},
             "randprops": [{"type": 34, "value": 12.5, "count": 2, "nextCount": 3}, {"type": 38, "value": 12.34}],
             "waitrandprops": [{"type": 30, "value": 100}],
             "suit": {"name": "松风套", "parts": [2001, 2002], "steps": [{"count": 2, "props": [{"type": 36, "value": 5}]}]},
             "gems": [{"pos": 0, "itemId": 9001, "enchantType": 1, "enchantLevel": 2}, {"pos": 1, "isLock": true}],
             "godCast": 2})",
         [](const auto& i) {
             const auto& e = as<EquipItem>(i);
             EXPECT_EQ(e.Pos(), 3);
             EXPECT_EQ(e.Guid(), "装备-一号");
             EXPECT_EQ(e.SoldMoney(), 10);
             EXPECT_EQ(e.SoldType(), 2);
             EXPECT_EQ(e.equipLevel, 30);
             EXPECT_EQ(e.equipPos, 2);
             EXPECT_EQ(e.strengthLevel, 5);
             EXPECT_EQ(e.strengthMoney, 1200);
             // An ASSERT in a check returns from that lambda only, so it protects the dereferences
             // below it while the loop still goes on to the next case.
             ASSERT_TRUE(e.strengthprops);
             EXPECT_EQ(e.randprops->size(), 2u);
             EXPECT_EQ((*e.randprops)[0].count, 2);
             // The description gives 12.34 and 12.3 is expected back: one decimal survives for
             // this property of type 38.
             EXPECT_DOUBLE_EQ((*e.randprops)[1].base, 12.3);
             EXPECT_EQ(e.waitrandprops->size(), 1u);
             // A suit counts only when the pointer is set and its has flag is true. The case with
             // empty lists accepts either one missing.
             ASSERT_TRUE(e.suit && e.suit->has);
             EXPECT_EQ(e.suit->name, "松风套");
             EXPECT_EQ(e.suit->suitPartIds, (std::vector<int>{2001, 2002}));
             ASSERT_TRUE(e.suit->suitSteps && e.suit->suitSteps->size() == 1);
             EXPECT_EQ((*e.suit->suitSteps)[0].props.size(), 1u);
             ASSERT_TRUE(e.gems && e.gems->size() == 2);
             EXPECT_EQ((*e.gems)[0].itemId, 9001);
             EXPECT_EQ((*e.gems)[0].enchantLevel, 2);
             EXPECT_TRUE((*e.gems)[1].isLock);
             // One of the two sockets holds item 9001, which is enough for the flag. The second
             // socket is locked and names no item.
             EXPECT_TRUE(e.hasGem);
             EXPECT_EQ(e.godCast, 2);
         }},
        {"equipment with nothing in its lists", R"({"kind": 1, "id": 2002, "guid": ""})",
         [](const auto& i) {
             // The kind is given here as the number 1 instead of "equip", and both forms must lead
             // to the same class.
             const auto& e = as<EquipItem>(i);
             // A position left out of the description reads back as -1, which keeps it apart from
             // place 0.
             EXPECT_EQ(e.Pos(), -1);
             // Lists left out of the description still come back as allocated, empty vectors, so
             // they can be dereferenced without a null check.
             EXPECT_TRUE(e.randprops->empty());
             EXPECT_FALSE(e.suit && e.suit->has);
             EXPECT_TRUE(e.gems && e.gems->empty());
             EXPECT_FALSE(e.hasGem);
         }},
        {"material", R"({"kind": "material", "id": 1001, "guid": "材料", "stack": 40, "maxStack": 99})",
         [](const auto& i) {
             // The result is dropped on purpose: the call throws if the item is of another class.
             // The stack values are then read through the base class.
             as<MaterialItem>(i);
             EXPECT_EQ(i->Stack(), 40);
             EXPECT_EQ(i->MaxStack(), 99);
         }},
        {"formula", R"({"kind": "formula", "id": 3001, "useLv": 20,
             "ingredients": [{"id": 1001, "icon": 5, "color": 2, "name": "铁矿", "count": 3}, {"id": 1002}]})",
         [](const auto& i) {
             const auto& f = as<FormulaItem>(i);
             // The second ingredient gives nothing but its id. The writer has to put something in
             // place of the icon, colour, name and count, or the reader would fall out of step.
             ASSERT_EQ(f.fElemVec->size(), 2u);
             EXPECT_EQ((*f.fElemVec)[0].name, "铁矿");
             EXPECT_EQ((*f.fElemVec)[0].count, 3);
             EXPECT_EQ(f.useLv, 20);
         }},
        {"buff", R"({"kind": "buff", "id": 4001, "buffId": 7, "buffAf": 11, "buffAfn": "疾风", "useLv": 9,
             "effects": [{"t": 34, "c": 0.25}, {"t": 38, "c": 3}]})",
         [](const auto& i) {
             const auto& b = as<BuffItem>(i);
             EXPECT_EQ(b.buffId, 7);
             EXPECT_EQ(b.buffAf, 11);
             EXPECT_EQ(b.buffAfn, "疾风");
             ASSERT_EQ(b.effects->size(), 2u);
             // 0.25 has an exact binary form, so this equality holds whether the value travels as
             // a float or as a double.
             EXPECT_DOUBLE_EQ((*b.effects)[0].c, 0.25);
             EXPECT_EQ(b.useLv, 9);
         }},
        {"script", R"({"kind": "script", "id": 5001, "useLv": 12})",
         [](const auto& i) { EXPECT_EQ(as<ScriptItem>(i).useLv, 12); }},
        {"spar", R"({"kind": "spar", "id": 7001, "chakela": 30, "fragment": 4})",
         [](const auto& i) {
             EXPECT_EQ(as<SparItem>(i).chakela, 30);
             EXPECT_EQ(as<SparItem>(i).fragment, 4);
         }},
        {"equipment fragment around an equipment", R"({"kind": "fragment", "id": 8001,
             "item": {"kind": "equip", "id": 2001, "guid": "碎片里的剑", "godCast": 5, "gems": [{"pos": 0}]}})",
         [](const auto& i) {
             const auto& f = as<EqFragmentItem>(i);
             // The inner equipment is a whole item of its own with its own kind. Its guid and
             // godCast are read through selfItem, not from the fragment around it.
             ASSERT_TRUE(f.selfItem);
             EXPECT_EQ(as<EquipItem>(f.selfItem).godCast, 5);
             EXPECT_EQ(f.selfItem->Guid(), "碎片里的剑");
         }},
        {"gem", R"({"kind": "gem", "id": 9001, "gemEnchantLevel": 3, "enchantType": 2})",
         [](const auto& i) {
             EXPECT_EQ(as<GemItem>(i).gemEnchantLevel, 3);
             // The enchantType of the description ends up in the field type. That is not the item
             // kind, which Type() returns and the loop checks.
             EXPECT_EQ(as<GemItem>(i).type, 2);
         }},
        {"fragment of a card (no tail)", R"({"kind": "suipian", "id": 14001, "stack": 7})",
         [](const auto& i) { EXPECT_EQ(as<SuipianItem>(i).Stack(), 7); }},
        {"pet fragment (no tail)", R"({"kind": "petChip", "id": 15001})", [](const auto& i) { as<PetChipVO>(i); }},
        {"fighter card with its fighter",
         std::string(R"({"kind": "card", "id": 3001, "guid": "卡-秋原", "needtype": 1,
             "needmoney": 50, "fighter": )") +
             kFighter + "}",
         [](const auto& i) {
             const auto& c = as<FighterCard>(i);
             // The next two cases mark the boundary: id 0 reads back with no fighter, while id
             // 3001 without a "fighter" key reads back with an empty one. Code that uses a card
             // must therefore allow for a null fighter.
             ASSERT_TRUE(c.fighter);
             EXPECT_EQ(c.fighter->guid, "武将-秋原-1");
             EXPECT_EQ(c.fighter->totalExp, 18000);
             EXPECT_EQ(c.needtype, 1);
             EXPECT_EQ(c.needmoney, 50);
         }},
        {"fighter card without template (no fighter)", R"({"kind": "card", "id": 0, "guid": "空卡"})",
         [](const auto& i) { EXPECT_FALSE(as<FighterCard>(i).fighter); }},
        {"fighter card whose fighter is not given", R"({"kind": "card", "id": 3001})",
         [](const auto& i) { EXPECT_TRUE(as<FighterCard>(i).fighter) << "an empty fighter"; }},
        {"pet with skill cells", R"({"kind": "pet", "id": 6001, "guid": "宠-一", "level": 4, "lockNum": 1,
             "cells": [{"pos": 0, "skillid": 61, "open": true, "lock": true}, {"pos": 1, "open": true}, {"pos": 2}]})",
         [](const auto& i) {
             const auto& p = as<PetItem>(i);
             ASSERT_TRUE(p.pc);
             EXPECT_EQ(p.pc->level, 4);
             EXPECT_EQ(p.pc->lockNum, 1);
             // The third cell gives only its pos, so open has to default to false.
             ASSERT_EQ(p.pc->skillCell->size(), 3u);
             EXPECT_TRUE((*p.pc->skillCell)[0].lock);
             EXPECT_EQ((*p.pc->skillCell)[0].skillid, 61);
             EXPECT_FALSE((*p.pc->skillCell)[2].open);
         }},
        {"pet without cells", R"({"kind": "pet", "id": 6002})",
         [](const auto& i) { EXPECT_TRUE(as<PetItem>(i).pc->skillCell->empty()); }},
        {"experience card", R"({"kind": "expCard", "id": 18001, "exp": 500, "cost": 20})",
         [](const auto& i) {
             EXPECT_EQ(as<ExpCard>(i).exp, 500);
             EXPECT_EQ(as<ExpCard>(i).cost, 20);
         }},
        {"card compose item (no tail)", R"({"kind": "compose", "id": 19001})",
         [](const auto& i) { as<CardComposeItem>(i); }},
        {"life soul", R"({"kind": "lifeSoul", "id": 20001, "level": 3, "exp": 40, "totalExp": 900,
             "props": [{"type": 34, "value": 0.1}]})",
         [](const auto& i) {
             const auto& l = as<LifeSoulItem>(i);
             EXPECT_EQ(l.level, 3);
             EXPECT_EQ(l.totalExp, 900);
             ASSERT_EQ(l.plusProVec.size(), 1u);
             // 0.1 has no exact binary form. A plain float would come back as about 0.1000000015
             // and fail this comparison.
             EXPECT_DOUBLE_EQ(l.plusProVec[0].base, 0.1);
         }},
        {"a kind without class", R"({"kind": 6, "id": 600, "guid": "六"})",
         [](const auto& i) {
             // Only members of the base class are checked, since this kind has no class of its own
             // to cast to.
             EXPECT_EQ(i->Type(), 6);
             EXPECT_EQ(i->Guid(), "六");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 1 so that the check for 0 can pass only if roundTrip really stored a count.
        std::size_t left = 1;
        const auto item = roundTrip(JsonValue::parse(c.json), &left);
        // This ASSERT stands in the test body and ends the whole test, because the lines below
        // dereference the item.
        ASSERT_TRUE(item);
        // Catches surplus bytes even in fields that no check looks at.
        EXPECT_EQ(left, 0u) << "the reader took the whole record";
        // kindOf accepts a name or a number, so the type read back is compared with the same
        // mapping that the writer's callers use.
        EXPECT_EQ(item->Type(), recordbuilder::kindOf(JsonValue::parse(c.json)));
        c.check(item);
    }
}

TEST(RecordBuilder, FighterTeamSlotsAndPlayerReadBack) {
    testing_tables::Tables tables;
    ByteArray f;
    recordbuilder::writeFighter(f, JsonValue::parse(kFighter));
    f.setPosition(0);
    Fighter fighter;
    // A fighter has no factory: the object is created first and then fills itself from the bytes.
    fighter.paresBinary(f);
    EXPECT_EQ(f.bytesAvailable(), 0u);
    EXPECT_EQ(fighter.guid, "武将-秋原-1");
    EXPECT_EQ(fighter.minattack, 120);
    EXPECT_DOUBLE_EQ(fighter.critical, 1234);
    EXPECT_EQ(fighter.attackGrow, 17);

    // A slot with everything, a slot with a fighter and no card given, an empty slot.
    ByteArray slots;
    // The three slots go into one array back to back, and the position is rewound only after the
    // last. A slot read one byte short or long would shift the ones after it, so the checks on the
    // later slots also guard the earlier ones.
    for (const std::string& json :
         {std::string(R"({"pos": 1, "equips": [{"id": 2101, "guid": "武器", "equipPos": 0}, null],
             "card": {"id": 3001, "guid": "卡"}, "pet": {"id": 6001, "guid": "宠", "level": 2},
             "onboard": true, "zhanli": 1000, "fighter": )") +
              kFighter + "}",
          std::string(R"({"pos": 2, "zhanli": 2000, "onTeamBoard": true, "fighter": )") + kFighter + "}",
          std::string(
              R"({"pos": 3, "equips": {"1": {"id": 2102, "guid": "护甲"}, "6": {"id": 2106, "guid": "护符"}}})")})
        recordbuilder::writeTeamSlot(slots, JsonValue::parse(json));
    slots.setPosition(0);
    // Must match the number of slots written above, or the byte count below is not 0.
    std::vector<ReelInfo> read(3);
    for (auto& r : read) r.paresBinary(slots);
    EXPECT_EQ(slots.bytesAvailable(), 0u);
    EXPECT_EQ(read[0].pos, 1);
    ASSERT_TRUE(read[0].equips && read[0].equips->size() == 2);
    // The gear entries, the card and the pet carry no "kind" here, because their place in the slot
    // implies it. A null in the list stands for an empty place.
    EXPECT_FALSE((*read[0].equips)[0].isEmpty);
    EXPECT_EQ((*read[0].equips)[0].item->Guid(), "武器");
    EXPECT_TRUE((*read[0].equips)[1].isEmpty);
    EXPECT_TRUE(read[0].hasFighter && read[0].fighter);
    ASSERT_TRUE(read[0].cardItem);
    EXPECT_EQ(read[0].cardItem->Guid(), "卡");
    ASSERT_TRUE(read[0].hasPet && read[0].petCard);
    EXPECT_EQ(read[0].petCard->pc->level, 2);
    EXPECT_TRUE(read[0].onboard);
    EXPECT_EQ(read[0].zhanli, 1000);
    EXPECT_TRUE(read[1].hasFighter);
    EXPECT_FALSE(read[1].hasPet);
    EXPECT_TRUE(read[1].onTeamBoard);
    EXPECT_EQ(read[1].zhanli, 2000);
    EXPECT_FALSE(read[2].hasFighter);
    // By gear place: places 4 and 5 are dropped, the six others kept in order.
    ASSERT_TRUE(read[2].equips && read[2].equips->size() == 6u);
    // Places 0, 1, 2, 3, 6 and 7 remain and become indexes 0 to 5. Place 1 therefore stays at
    // index 1 and place 6 moves to index 4. Place 0 was not given, so it reads back as empty.
    EXPECT_TRUE((*read[2].equips)[0].isEmpty);
    EXPECT_EQ((*read[2].equips)[1].item->Guid(), "护甲");
    EXPECT_EQ((*read[2].equips)[4].item->Guid(), "护符") << "place 6 is the fifth kept";

    ByteArray p;
    recordbuilder::writePlayer(p, JsonValue::parse(R"({"name": "林间客.s1", "guid": "玩家-1", "vip": 12, "gold": 5000,
        "silver": 120000, "vigour": 80, "maxVigour": 120, "level": 60, "exp": 3400, "maxExp": "5000",
        "isAsgard": true, "autoclimbtower": true, "muyehuiji": 7, "teamDuplicateScore": 9})"));
    p.setPosition(0);
    PlayerBaseInfo info;
    info.paresBinary(p);
    EXPECT_EQ(p.bytesAvailable(), 0u);
    // The description says "林间客.s1", and the part from the dot on is gone after reading.
    EXPECT_EQ(info.name, "林间客");
    EXPECT_EQ(info.guid, "玩家-1");
    EXPECT_EQ(info.vip, 12);
    EXPECT_EQ(info.level, 60);
    EXPECT_DOUBLE_EQ(info.exp, 3400);
    // maxExp was given as the string "5000": text that spells a number is accepted where a number
    // is due, unlike the "x" refused in the next test.
    EXPECT_DOUBLE_EQ(info.maxExp, 5000);
    EXPECT_TRUE(info.isAsgard);
    // Not mentioned in the description, so it must default to false.
    EXPECT_FALSE(info.isMining);
    EXPECT_TRUE(info.autoclimbtower);
    EXPECT_EQ(info.muyehuiji, 7);
    EXPECT_EQ(info.teamDuplicateScore, 9);
}

TEST(RecordBuilder, RefusesWhatNoRecordCanHold) {
    // Each text breaks one rule: a kind that is missing, zero or unknown, an id that is not a
    // number, is not whole or equals 2^32, one more than 32 bits can hold, an effect value of
    // 1e300 far above the float maximum of about 3.4e38, an object where a list belongs, or a list
    // at the top level.
    for (const char* json :
         {R"({"id": 1})", R"({"kind": 0})", R"({"kind": "sword"})", R"({"kind": 2, "id": "x"})",
          R"({"kind": 2, "id": 4294967296})", R"({"kind": 2, "id": 1.5})", R"({"kind": 4, "effects": [{"c": 1e300}]})",
          R"({"kind": 1, "gems": {}})", R"({"kind": 8})", R"({"kind": 16, "fighter": {}})", R"([1, 2])"}) {
        SCOPED_TRACE(json);
        ByteArray out;
        // Parsing happens inside the macro as well, so keep each text valid JSON to be sure that
        // the builder is what refuses it.
        EXPECT_THROW(recordbuilder::writeItem(out, JsonValue::parse(json)), platform::FormatError);
    }
    std::string nested = R"({"kind": 2})";
    // Wraps the innermost item twelve times, each pass making the previous text the "item" of a
    // new kind 8. A single level is accepted in the round trip test.
    for (int i = 0; i < 12; ++i) nested = R"({"kind": 8, "item": )" + nested + "}";
    ByteArray out;
    EXPECT_THROW(recordbuilder::writeItem(out, JsonValue::parse(nested)), platform::FormatError);
    ByteArray slot;
    // The pet place takes no other kind, and likewise a gem is refused below as gear.
    EXPECT_THROW(recordbuilder::writeTeamSlot(slot, JsonValue::parse(R"({"pet": {"kind": 2}})")),
                 platform::FormatError);
    EXPECT_THROW(recordbuilder::writeTeamSlot(slot, JsonValue::parse(R"({"equips": [{"kind": "gem"}]})")),
                 platform::FormatError);
    // Place 8 lies just past the last gear place, 7.
    EXPECT_THROW(recordbuilder::writeTeamSlot(slot, JsonValue::parse(R"({"equips": {"8": {"id": 1}}})")),
                 platform::FormatError);
}
