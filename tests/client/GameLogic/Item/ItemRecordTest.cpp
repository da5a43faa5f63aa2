// Item records from byte fixtures: the common head, equipment, the other
// kinds, the factory, reward lists, shop goods and the attribute entry.
#include <gtest/gtest.h>

#include <typeinfo>

#include "../../utils/TestTables.h"
#include "RecordFixtures.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/records/CommonAward.h"
#include "platform/core/Error.h"

using namespace GameLogic;
using fixtures::Head;
using platform::ByteArray;
using testing_tables::row;
using testing_tables::Tables;

namespace {

// The run-time class of an item (typeid on a dereferenced smart pointer
// would hide the call in an unevaluated-looking operand).
const std::type_info& dynamicType(const Item* item) { return typeid(*item); }

// Templates used across the cases.
void itemTable(Tables& t) {
    // Row 50 is the fighter that item 3001 names in its 武将编号, so a card made from the template
    // alone can build its fighter from here.
    t.set("fightconfig.xml", row("武将", {{"编号", "50"},
                                          {"名字", "秋原"},
                                          {"类型", "1"},
                                          {"攻击", "70"},
                                          {"品质", "4"},
                                          {"appr", "300"},
                                          {"命中", "0.5"}}));
    // Several rows exist for one edge each: 2001 has a colour that is not a number, the negative
    // ids are currencies, and 6001 to 6003 hold the icon底 values -1, 3 and 9. Changing a row can
    // upset tests that don't mention it.
    t.set("item.xml",
          row("i", {{"编号", "1001"},
                    {"道具类型", "2"},
                    {"道具名", "铁矿"},
                    {"Icon编号", "77"},
                    {"Tips", "ore"},
                    {"名字颜色", "3"},
                    {"分解忍魂", "6"},
                    {"道具价格", "5"},
                    {"出售类型", "2"},
                    {"可叠加上限", "99"}}) +
              row("i", {{"编号", "2001"}, {"道具类型", "1"}, {"道具名", "剑"}, {"使用等级", "20"}, {"名字颜色", "x"}}) +
              row("i", {{"编号", "4950"}, {"道具类型", "1"}, {"使用等级", "45"}, {"icon底", "0"}}) +
              row("i", {{"编号", "3001"}, {"道具类型", "16"}, {"武将编号", "50"}, {"经验", "500"}, {"消耗", "20"}}) +
              row("i", {{"编号", "3002"},
                        {"道具类型", "18"},
                        {"经验", "300"},
                        {"消耗", "30"},
                        {"合成后ID", "9"},
                        {"合成数量", "2"}}) +
              row("i", {{"编号", "3003"},
                        {"道具类型", "19"},
                        {"合成后ID", "8"},
                        {"合成数量", "5"},
                        {"拆分后ID", "7"},
                        {"拆分数量", "1"},
                        {"使用等级", "12"},
                        {"等级", "3"}}) +
              row("i", {{"编号", "3004"}, {"道具类型", "14"}, {"合成后ID", "2001"}, {"合成数量", "10"}}) +
              row("i", {{"编号", "3"}, {"道具类型", "3"}}) + row("i", {{"编号", "4"}, {"道具类型", "4"}}) +
              row("i", {{"编号", "5"}, {"道具类型", "5"}}) + row("i", {{"编号", "7"}, {"道具类型", "7"}}) +
              row("i", {{"编号", "8"}, {"道具类型", "8"}}) + row("i", {{"编号", "-2"}, {"道具名", "铜币"}}) +
              row("i", {{"编号", "-3"}, {"道具名", "金币"}}) + row("i", {{"编号", "-1"}, {"道具名", "经验"}}) +
              row("i", {{"编号", "6001"}, {"道具类型", "2"}, {"icon底", "-1"}}) +
              row("i", {{"编号", "6002"}, {"道具类型", "2"}, {"icon底", "3"}}) +
              row("i", {{"编号", "6003"}, {"道具类型", "2"}, {"icon底", "9"}}));
    // Runs after both tables are set, so that the item lookup is built from these rows.
    utils::ConfigResManager::instance().preLoadItemXml(nullptr);
}

// The code picks the precision: 38 keeps one decimal (12.34 becomes 12.3) and 34 keeps four
// (12.34567 becomes 12.3457).
TEST(PlusPropertyTest, RoundsByCodeAndCopies) {
    struct Case {
        int code;
        double value;
        double want;
    };
    for (const Case& c : {Case{38, 12.34, 12.3}, Case{34, 0.1, 0.1}, Case{80, 0.3, 0.3}, Case{34, 12.34567, 12.3457}}) {
        ByteArray b;
        fixtures::plusProperty(b, c.code, c.value, 3, 4);
        b.setPosition(0);
        PlusProperty p(b);
        EXPECT_EQ(p.type, c.code);
        EXPECT_DOUBLE_EQ(p.base, c.want) << c.code;
        EXPECT_EQ(p.count, 3);
        EXPECT_EQ(p.nextCount, 4);
        // The record must be used up exactly. A field read too many or too few would shift
        // whatever follows it in a real message.
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
    PlusProperty fromRow(34, 12.5);
    EXPECT_EQ(fromRow.count, 0);
    // The clone is a separate value, so changing its base leaves the source at 12.5. EquipItem's
    // Clone, checked further down, shares its property lists instead.
    PlusProperty copy = fromRow.clone();
    copy.base = 1;
    EXPECT_EQ(copy.base, 1);
    EXPECT_EQ(fromRow.base, 12.5);
    EXPECT_FALSE(PlusProperty().hasBase());
}

// The head gives the id, the stack and the position, and the template row fills in name, icon,
// tips, colour and limits. A negative position in the record means "leave it as it is".
TEST(ItemRecordTest, HeadFillsTemplateFieldsAndKeepsPositionOnNegative) {
    Tables t;
    itemTable(t);
    ByteArray b;
    Head h;
    h.pos = -1;
    fixtures::head(b, h);
    b.setPosition(0);
    Item fresh;
    fresh.parseBinary(b);
    EXPECT_EQ(fresh.Pos(), -1);
    EXPECT_EQ(fresh.Type(), 2);
    EXPECT_EQ(fresh.Name(), "铁矿");
    EXPECT_EQ(fresh.Icon(), 77);
    EXPECT_EQ(fresh.Tips(), "ore");
    EXPECT_EQ(fresh.Color(), 3);
    EXPECT_EQ(fresh.resolvesoul, 6);
    EXPECT_EQ(fresh.Guid(), "g-1");
    EXPECT_EQ(fresh.Stack(), 4);
    EXPECT_EQ(fresh.MaxStack(), 99);
    // The same bytes are read again into an item already placed at 5. The record's -1 does not
    // overwrite that.
    b.setPosition(0);
    Item placed;
    placed.setPos(5);
    placed.parseBinary(b);
    EXPECT_EQ(placed.Pos(), 5);

    // A template colour that is not a number gives 0; no template leaves the defaults.
    ByteArray c;
    // Two heads go into one buffer, first 2001 and then 424242, which has no row. The second must
    // still be read to its end, or the records after an unknown item would be misread.
    h.itemId = 2001;
    h.kind = 0;
    fixtures::head(c, h);
    h.itemId = 424242;
    fixtures::head(c, h);
    c.setPosition(0);
    auto sword = ItemFactory::CreateItemByBinary(c);
    EXPECT_EQ(sword->Name(), "剑");
    EXPECT_EQ(sword->Color(), 0);
    auto unknown = ItemFactory::CreateItemByBinary(c);
    EXPECT_EQ(unknown->Name(), "");
    EXPECT_EQ(unknown->Icon(), 0);
    EXPECT_EQ(c.bytesAvailable(), 0u);
}

// These kinds get the base class, and a record of theirs is the head and nothing more. The marker
// written behind it is read back whole only if the parser stopped on the right byte.
TEST(ItemRecordTest, KindsWithoutClassReadExactlyTheHead) {
    Tables t;
    for (int kind : {0, 6, 10, 11, 12, 13, 21, -4}) {
        ByteArray b;
        Head h;
        h.kind = kind;
        fixtures::head(b, h);
        b.writeInt(0x5A5A5A5A);  // the next record
        b.setPosition(0);
        auto item = ItemFactory::CreateItemByBinary(b);
        EXPECT_EQ(dynamicType(item.get()), typeid(Item)) << kind;
        // The record's kind ends up in Type() even for values that have no class of their own, -4
        // included.
        EXPECT_EQ(item->Type(), kind);
        EXPECT_EQ(item->Pos(), 3) << kind;  // a kind of 0 does not read the position as a kind
        EXPECT_EQ(item->ItemID(), 1001);
        EXPECT_EQ(b.readInt(), 0x5A5A5A5A) << kind;
    }
}

// Reads a full record with two random properties, one waiting property, a suit and two sockets.
// Numbers the test doesn't set, such as level 30 and position 2, are defaults of the fixture.
TEST(ItemRecordTest, EquipmentWithSuitAndSockets) {
    Tables t;
    itemTable(t);
    ByteArray b;
    Head h;
    h.itemId = 2001;
    fixtures::Equip e;
    e.rand = {{34, 10}, {38, 12.34}};
    e.wait = {{30, 5}};
    e.suit = true;
    e.gems = {{0, 0, false, 0, 0}, {1, 7001, true, 2, 3}};
    fixtures::equipment(b, h, e);
    b.writeInt(77);
    b.setPosition(0);
    auto item = ItemFactory::CreateItemByBinary(b);
    auto* equip = dynamic_cast<EquipItem*>(item.get());
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->equipLevel, 30);
    EXPECT_EQ(equip->equipPos, 2);
    EXPECT_EQ(equip->strengthLevel, 5);
    EXPECT_EQ(equip->strengthMoney, 1200);
    ASSERT_EQ(equip->strengthprops->props.size(), 3u);
    EXPECT_EQ(equip->strengthprops->props[0].type, 34);
    // Strength properties keep the 32-bit float as read, so 0.1 widens to this longer value.
    // Random properties are rounded by their code, which is why 12.34 under code 38 comes out as
    // 12.3 below.
    EXPECT_EQ(equip->strengthprops->props[0].base, 0.10000000149011612);  // float32 as read
    EXPECT_EQ(equip->strengthprops->props[2].base, 40);
    ASSERT_EQ(equip->randprops->size(), 2u);
    EXPECT_DOUBLE_EQ((*equip->randprops)[1].base, 12.3);
    EXPECT_EQ((*equip->randprops)[1].count, 2);
    EXPECT_EQ(equip->waitrandprops->size(), 1u);
    ASSERT_TRUE(equip->suit->has);
    EXPECT_EQ(*equip->suit->name, "风之套");
    EXPECT_EQ(*equip->suit->suitPartIds, (std::vector<int>{501, 502}));
    ASSERT_EQ(equip->suit->suitSteps->size(), 1u);
    EXPECT_EQ((*equip->suit->suitSteps)[0].count, 2);
    EXPECT_EQ((*equip->suit->suitSteps)[0].props[0].base, 50);
    ASSERT_EQ(equip->gems->size(), 2u);
    // One filled socket is enough: the first holds gem id 0 and the second 7001.
    EXPECT_TRUE(equip->hasGem);
    EXPECT_TRUE((*equip->gems)[1].isLock);
    EXPECT_EQ((*equip->gems)[1].enchantLevel, 3);
    EXPECT_EQ(equip->godCast, 2);
    EXPECT_EQ(b.readInt(), 77);

    // The same record parsed directly into a new equipment reads its kind itself.
    b.setPosition(0);
    EquipItem direct;
    // No factory has consumed the kind here, so parseBinary takes it from the stream itself. Both
    // ways must end on the same byte, which the 77 after the record confirms.
    direct.parseBinary(b);
    EXPECT_EQ(direct.Type(), 1);
    EXPECT_EQ(direct.godCast, 2);
    EXPECT_EQ(direct.randprops->size(), 2u);
    EXPECT_EQ(b.readInt(), 77);

    // Clone shares the lists and records.
    auto copy = std::dynamic_pointer_cast<EquipItem>(equip->Clone());
    ASSERT_NE(copy, nullptr);
    // Compares pointers, not contents. A change to the copy's random properties would show in the
    // original too, so replace the list before editing a clone.
    EXPECT_EQ(copy->randprops, equip->randprops);
    EXPECT_EQ(copy->equipPos, 2);
    EXPECT_EQ(copy->Name(), "剑");
    EXPECT_EQ(copy->worn, 0);
}

TEST(ItemRecordTest, EquipmentEdgeCases) {
    Tables t;
    itemTable(t);
    ByteArray b;
    Head h;
    h.itemId = 4950;
    fixtures::Equip e;
    e.gems = {{0, 0, false, 0, 0}, {1, 0, false, 0, 0}};
    fixtures::equipment(b, h, e);  // suit flag false, directly followed by the socket count
    b.setPosition(0);
    auto equip = std::dynamic_pointer_cast<EquipItem>(ItemFactory::CreateItemByBinary(b));
    // The fixture's default level gave 30 for item 2001 above. For 4950 the result is 1, although
    // its row asks for level 45.
    EXPECT_EQ(equip->equipLevel, 1);
    EXPECT_FALSE(equip->suit->has);
    // With the flag false none of the suit's fields are in the stream. The name stays an empty
    // optional, which differs from a suit whose name is "".
    EXPECT_FALSE(equip->suit->name.has_value());
    EXPECT_EQ(equip->gems->size(), 2u);
    // The second socket has index 1 but gem id 0. Sockets without a gem don't set hasGem, however
    // many there are.
    EXPECT_FALSE(equip->hasGem);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    auto byId = std::dynamic_pointer_cast<EquipItem>(ItemFactory::CreateItemById(2001));
    ASSERT_NE(byId, nullptr);
    EXPECT_TRUE(byId->strengthprops->props.empty());
    EXPECT_TRUE(byId->randprops->empty());
    EXPECT_TRUE(byId->waitrandprops->empty());
    EXPECT_FALSE(byId->suit->has);
    // Equipment made from a template has empty property lists but a null socket list, so code that
    // shows sockets must test the pointer before it asks for a size.
    EXPECT_EQ(byId->gems, nullptr);
    EXPECT_EQ(byId->godCast, 0);
    // No record gave a level here, so the template's 使用等级 of 20 is used.
    EXPECT_EQ(byId->equipLevel, 20);
}

TEST(ItemRecordTest, TruncatedAndHostileRecordsFailCleanly) {
    Tables t;
    itemTable(t);
    ByteArray full;
    Head h;
    h.itemId = 2001;
    fixtures::Equip e;
    e.suit = true;
    e.rand = {{34, 1}};
    fixtures::equipment(full, h, e);
    // Every cut inside the record fails with the end-of-data error.
    for (std::size_t cut = 0; cut < full.length(); cut += 3) {
        ByteArray part(std::vector<std::uint8_t>(full.data(), full.data() + cut));
        EXPECT_THROW(ItemFactory::CreateItemByBinary(part), platform::RangeError) << cut;
    }
    // A count far beyond the bytes that remain is refused before allocating.
    ByteArray hostile;
    h.kind = 1;
    fixtures::head(hostile, h);
    // From here to the last zero the fixed equipment fields are filled in order, so that
    // 0x7FFFFFFF lands where the parser expects a list count.
    hostile.writeInt(30);
    hostile.writeInt(2);
    hostile.writeInt(0);
    hostile.writeInt(0);
    hostile.writeFloat(0);
    hostile.writeFloat(0);
    hostile.writeInt(0);
    hostile.writeInt(0x7FFFFFFF);
    hostile.setPosition(0);
    EXPECT_THROW(ItemFactory::CreateItemByBinary(hostile), platform::RangeError);
    ByteArray negative;
    Head pet;
    pet.kind = 17;
    fixtures::head(negative, pet);
    negative.writeInt(1);
    negative.writeInt(0);
    // A count of -1 is an error and not an empty list. Converted to an unsigned size it would
    // become a huge number.
    negative.writeInt(-1);
    negative.setPosition(0);
    EXPECT_THROW(ItemFactory::CreateItemByBinary(negative), platform::RangeError);
}

// A kind 8 record is a head followed by a whole second record, which has a kind of its own and is
// built into selfItem. The plain record after it must still parse, which shows that the nesting
// ended where it should.
TEST(ItemRecordTest, FragmentNestsACompleteRecord) {
    Tables t;
    itemTable(t);
    ByteArray b;
    Head h;
    h.kind = 8;
    fixtures::head(b, h);
    Head inner;
    inner.itemId = 2001;
    fixtures::Equip e;
    // Differs from the fixture's default of 2, so the value found in selfItem must have come from
    // the inner record.
    e.godCast = 9;
    fixtures::equipment(b, inner, e);
    fixtures::head(b, Head{});  // the next record
    b.setPosition(0);
    auto frag = std::dynamic_pointer_cast<EqFragmentItem>(ItemFactory::CreateItemByBinary(b));
    ASSERT_NE(frag, nullptr);
    auto self = std::dynamic_pointer_cast<EquipItem>(frag->selfItem);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->godCast, 9);
    auto next = ItemFactory::CreateItemByBinary(b);
    EXPECT_EQ(next->ItemID(), 1001);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    // Fragments inside fragments are bounded.
    ByteArray deep;
    for (int i = 0; i < 50; ++i) fixtures::head(deep, h);
    // The chain is finished with a plain item, so no bytes are lacking. The FormatError therefore
    // comes from the limit on depth and not from the end of the data, which would give a
    // RangeError.
    fixtures::head(deep, Head{});
    deep.setPosition(0);
    EXPECT_THROW(ItemFactory::CreateItemByBinary(deep), platform::FormatError);
}

TEST(ItemRecordTest, FighterCardWithAndWithoutFighter) {
    Tables t;
    itemTable(t);
    Head h;
    h.kind = 16;
    h.itemId = 3001;
    {
        ByteArray b;
        fixtures::head(b, h);
        b.setPosition(0);
        auto card = std::dynamic_pointer_cast<FighterCard>(ItemFactory::CreateItemByBinary(b));
        // The record ends right after the head. Unlike cut equipment, this is accepted and gives a
        // card with no fighter, whose exp and cost stay 0 although row 3001 has 500 and 20.
        EXPECT_EQ(card->fighter, nullptr);
        EXPECT_EQ(card->exp, 0);
        EXPECT_EQ(card->cost, 0);
    }
    {
        ByteArray b;
        Head zero = h;
        // With item id 0 the card takes no fighter even though bytes follow. The 123 belongs to
        // the next reader and must still be there.
        zero.itemId = 0;
        fixtures::head(b, zero);
        b.writeInt(123);
        b.setPosition(0);
        auto card = std::dynamic_pointer_cast<FighterCard>(ItemFactory::CreateItemByBinary(b));
        EXPECT_EQ(card->fighter, nullptr);
        EXPECT_EQ(b.readInt(), 123);
    }
    {
        ByteArray b;
        fixtures::head(b, h);
        fixtures::fighter(b, 50);
        b.writeInt(1);
        b.writeInt(2);
        b.setPosition(0);
        auto card = std::dynamic_pointer_cast<FighterCard>(ItemFactory::CreateItemByBinary(b));
        ASSERT_NE(card->fighter, nullptr);
        EXPECT_EQ(card->fighter->name, "秋原");
        EXPECT_EQ(card->needtype, 1);
        EXPECT_EQ(card->needmoney, 2);
        // exp and cost are not in the record. They come from row 3001, and here they are filled
        // because a fighter was read.
        EXPECT_EQ(card->exp, 500);
        EXPECT_EQ(card->cost, 20);
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
    auto byId = std::dynamic_pointer_cast<FighterCard>(ItemFactory::CreateItemById(3001, 2));
    ASSERT_NE(byId->fighter, nullptr);
    // No record is involved: the card finds fighter 50 through its own row, and the attack of 70,
    // the star level of 4 and the hit of 0.5 are that fighter's template values.
    EXPECT_EQ(byId->fighter->attack(), 70);
    EXPECT_EQ(byId->fighter->starlv, 4);
    EXPECT_EQ(byId->fighter->hit, 0.5);
    EXPECT_EQ(byId->Stack(), 2);
    // An id with no matching row leaves the fighter null instead of throwing, so callers have to
    // check it.
    EXPECT_EQ(FighterCard(99).fighter, nullptr);
    EXPECT_EQ(FighterCard(0).fighter, nullptr);
}

TEST(ItemRecordTest, PetFormulaBuffAndSmallKinds) {
    Tables t;
    itemTable(t);
    {
        ByteArray b;
        Head h;
        h.kind = 17;
        fixtures::head(b, h);
        const std::size_t start = b.length();
        b.writeInt(5);
        b.writeInt(1);
        b.writeInt(3);
        for (int i = 0; i < 3; ++i) {
            b.writeInt(i);
            b.writeInt(i == 1 ? 0 : 800 + i);
            b.writeBoolean(true);
            b.writeBoolean(i == 2);
        }
        // Pins the fixture's layout: three 4-byte numbers, then three cells of 10 bytes, each two
        // ints and two one-byte booleans, 42 bytes in all.
        EXPECT_EQ(b.length() - start, 4u + 4 + 4 + 3 * 10);
        b.setPosition(0);
        auto pet = std::dynamic_pointer_cast<PetItem>(ItemFactory::CreateItemByBinary(b));
        // The middle cell was written with a second number of 0 and is still kept, so a cell's
        // index in the list matches its place in the record.
        ASSERT_EQ(pet->pc->skillCell->size(), 3u);
        EXPECT_EQ(pet->pc->level, 5);
        EXPECT_TRUE((*pet->pc->skillCell)[2].lock);
        EXPECT_EQ(b.bytesAvailable(), 0u);
        pet->destroy();
        // destroy() drops the pet's data, so pc must not be used afterwards without a null test.
        EXPECT_EQ(pet->pc, nullptr);
    }
    {
        auto formula = [](int count) {
            ByteArray b;
            Head h;
            h.kind = 3;
            // The head is written without its kind, as the stream looks once a factory has read
            // it. setType(3) and the true passed to parseBinary below supply what is left out.
            fixtures::head(b, h, false);
            b.writeInt(count);
            for (int i = 0; i < count; ++i) {
                b.writeInt(i + 1);
                b.writeInt(2);
                b.writeInt(3);
                b.writeString("料");
                b.writeInt(4);
            }
            b.writeInt(15);
            b.setPosition(0);
            return b;
        };
        FormulaItem f;
        f.setType(3);
        ByteArray first = formula(3), second = formula(1);
        f.parseBinary(first, true);
        f.parseBinary(second, true);
        // The same object parsed three elements and then one. A size of 1 shows that each parse
        // starts a new list; appending would have given 4.
        ASSERT_EQ(f.fElemVec->size(), 1u);
        EXPECT_EQ((*f.fElemVec)[0].name, "料");
        EXPECT_EQ(f.useLv, 15);
    }
    {
        ByteArray b;
        Head h;
        h.kind = 4;
        fixtures::head(b, h);
        // The eleven numbers are 1 to 11 in order, so a field's value tells its place in the
        // record: buffAf reads 11 and is the last of them.
        for (int i = 1; i <= 11; ++i) b.writeInt(i);
        b.writeString("afn");
        b.writeInt(2);
        b.writeInt(34);
        b.writeFloat(0.1);
        b.writeInt(36);
        b.writeFloat(2.5);
        b.writeInt(8);
        b.setPosition(0);
        auto buff = std::dynamic_pointer_cast<BuffItem>(ItemFactory::CreateItemByBinary(b));
        ASSERT_EQ(buff->effects->size(), 2u);
        // The effect's value is the float widened to double with no rounding, so it equals 0.1f
        // and not 0.1.
        EXPECT_EQ((*buff->effects)[0].c, static_cast<double>(0.1f));
        EXPECT_EQ(buff->buffAf, 11);
        EXPECT_EQ(buff->buffAfn, "afn");
        // The buff's name is the item's template name. The text carried in the record goes to
        // buffAfn.
        EXPECT_EQ(buff->buffName, "铁矿");
        EXPECT_EQ(buff->useLv, 8);
        auto copy = std::dynamic_pointer_cast<BuffItem>(buff->Clone());
        EXPECT_EQ(copy->effects, buff->effects);
    }
    {
        ByteArray b;
        Head h;
        h.kind = 18;
        h.itemId = 3002;
        fixtures::head(b, h);
        b.writeInt(11);
        b.writeInt(12);
        // The item id stays 3002, whose row says type 18, yet the record is built as a
        // LifeSoulItem. When a record is parsed, its own kind picks the class.
        h.kind = 20;
        fixtures::head(b, h);
        b.writeInt(4);
        b.writeInt(40);
        b.writeInt(1);
        fixtures::plusProperty(b, 38, 12.34);
        b.writeInt(400);
        b.setPosition(0);
        auto card = std::dynamic_pointer_cast<ExpCard>(ItemFactory::CreateItemByBinary(b));
        // The record's 11 and 12 win over the row's 300 and 30, while the product id is not in the
        // record and comes from the row. The card made by id further down shows the row's numbers.
        EXPECT_EQ(card->exp, 11);
        EXPECT_EQ(card->cost, 12);
        EXPECT_EQ(card->productId, 9);
        auto soul = std::dynamic_pointer_cast<LifeSoulItem>(ItemFactory::CreateItemByBinary(b));
        EXPECT_EQ(soul->plusProVec.size(), 1u);
        EXPECT_DOUBLE_EQ(soul->plusProVec[0].base, 12.3);
        EXPECT_EQ(soul->totalExp, 400);
        auto fromRow = std::dynamic_pointer_cast<ExpCard>(ItemFactory::CreateItemById(3002));
        EXPECT_EQ(fromRow->exp, 300);
        EXPECT_EQ(fromRow->cost, 30);
        EXPECT_EQ(fromRow->productNumber, 2);
    }
    auto compose = std::dynamic_pointer_cast<CardComposeItem>(ItemFactory::CreateItemById(3003));
    EXPECT_EQ(compose->splitId, 7);
    EXPECT_EQ(compose->useLv, 12);
    EXPECT_EQ(compose->level, 3);
    auto chip = std::dynamic_pointer_cast<SuipianItem>(ItemFactory::CreateItemById(3004));
    ASSERT_NE(chip, nullptr);
    ByteArray b;
    Head h;
    h.kind = 14;
    h.itemId = 3004;
    fixtures::head(b, h);
    b.setPosition(0);
    auto parsedChip = std::dynamic_pointer_cast<SuipianItem>(ItemFactory::CreateItemByBinary(b));
    // This record is only a head, so the product and its number can come from nowhere but row
    // 3004.
    EXPECT_EQ(parsedChip->productId, 2001);
    EXPECT_EQ(parsedChip->productNumber, 10);
}

TEST(ItemFactoryTest, BuildsByTemplateId) {
    Tables t;
    itemTable(t);
    // Made by id, these types are plain items, although records of kind 3, 4 or 8 carry extra
    // fields and have classes of their own. A cast to such a class fails on an item made by id.
    for (int id : {3, 4, 5, 7, 8}) {
        auto item = ItemFactory::CreateItemById(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(dynamicType(item.get()), typeid(Item)) << id;
        EXPECT_EQ(item->Type(), id);
    }
    auto ore = ItemFactory::CreateItemById(1001);
    EXPECT_EQ(dynamicType(ore.get()), typeid(MaterialItem));
    EXPECT_EQ(ore->Stack(), 0);
    // The row's colour 3 is not applied when an item is made by id. Parsing a record of the same
    // item does apply it.
    EXPECT_EQ(ore->Color(), 0);
    EXPECT_EQ(ore->SoldMoney(), 5);
    EXPECT_EQ(ore->SoldType(), 2);
    EXPECT_EQ(ore->MaxStack(), 99);
    auto coins = ItemFactory::CreateItemById(-2, 500);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Stack(), 500);
    // An unknown id gives null here, while a record with an unknown id still gives an item with
    // default fields.
    EXPECT_EQ(ItemFactory::CreateItemById(999999), nullptr);
    EXPECT_EQ(ItemFactory::GetItemById(0), nullptr);
    // Row -2 exists and CreateItemById accepts it, but GetItemById returns null for it as it does
    // for 0. Look up currencies through the former.
    EXPECT_EQ(ItemFactory::GetItemById(-2), nullptr);
    EXPECT_NE(ItemFactory::GetItemById(1001), nullptr);
    EXPECT_EQ(ItemFactory::COLOR[4], "#FF6633");
    EXPECT_EQ(ItemFactory::COLOR[0], "");
}

// Writes a reward list as the parser expects it: a count, then for each entry an id and either an
// amount or a whole item record with the amount behind it.
ByteArray rewardList(const std::vector<std::pair<int, int>>& entries) {
    ByteArray b;
    b.writeInt(static_cast<int>(entries.size()));
    for (auto [id, amount] : entries) {
        b.writeInt(id);
        // The sign decides the layout. An id of 0 takes the item branch, so it is followed by a
        // full head; for items the id appears twice, once in front and once inside the head.
        if (id < 0) {
            b.writeInt(amount);
        } else {
            Head h;
            h.itemId = id;
            fixtures::head(b, h);
            b.writeInt(amount);
        }
    }
    b.setPosition(0);
    return b;
}

std::vector<int> ids(const std::vector<std::shared_ptr<Item>>& items) {
    std::vector<int> out;
    for (const auto& i : items) out.push_back(i->ItemID());
    return out;
}

TEST(CommonAwardTest, MixedListsTotalsAndDisplayOrder) {
    Tables t;
    itemTable(t);
    {
        ByteArray b = rewardList({{-2, 500}, {1001, 3}, {-3, 20}});
        utils::CommonAward a;
        a.parserBinary(b);
        EXPECT_EQ(a.silver, 500);
        EXPECT_EQ(a.gold, 20);
        // awards holds the entries with negative ids only, so the item between them is skipped and
        // -3 sits at index 1.
        ASSERT_EQ(a.awards.size(), 2u);
        EXPECT_EQ(a.awards[1].id, -3);
        EXPECT_EQ(ids(a.currencyAwards), (std::vector<int>{-2, -3}));
        EXPECT_EQ(a.currencyAwards[0]->Stack(), 500);
        ASSERT_EQ(a.itemAwards.size(), 1u);
        // The amount after the record replaces the stack in the head, which the fixture sets to 4.
        EXPECT_EQ(a.itemAwards[0]->Stack(), 3);
        EXPECT_EQ(ids(a.itemList()), (std::vector<int>{-2, -3, 1001}));
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
    {
        ByteArray b = rewardList({{1001, 3}, {-2, 500}, {1001, 1}});
        utils::CommonAward a;
        a.parserBinary(b);
        // The first entry's id decides what leads. Both 1001 entries move ahead of the currency,
        // and in reverse order of arrival: stack 1, then 3, then -2.
        EXPECT_EQ(ids(a.itemList()), (std::vector<int>{1001, 1001, -2}));
        EXPECT_EQ(a.itemList()[0]->Stack(), 1);  // the last of the first id at the very front
    }
    {
        ByteArray b = rewardList({{-1, 100}, {-1, 50}, {-99, 7}, {0, 2}});
        utils::CommonAward a;
        a.parserBinary(b);
        // A repeated currency overwrites its total instead of adding to it: 100 and then 50 leaves
        // 50, though both entries stay in the lists.
        EXPECT_EQ(a.exp, 50);
        // Counts -1, -1 and -99. The last has no template row, so it is missing from
        // currencyAwards and from the displayed list.
        EXPECT_EQ(a.awards.size(), 3u);
        EXPECT_EQ(ids(a.currencyAwards), (std::vector<int>{-1, -1}));
        EXPECT_EQ(ids(a.itemAwards), std::vector<int>{0});
        EXPECT_EQ(a.itemList().size(), 3u);
    }
    {
        ByteArray b = rewardList({});
        utils::CommonAward a;
        a.parserBinary(b);
        EXPECT_TRUE(a.itemList().empty());
        EXPECT_EQ(a.silver, 0);
        // A null source is accepted and must not throw.
        a.parserBinary(nullptr);
    }
    ByteArray cut = rewardList({{-2, 500}, {1001, 3}});
    // Dropping two bytes cuts the last amount in half, after the item in front of it was read
    // whole.
    ByteArray part(std::vector<std::uint8_t>(cut.data(), cut.data() + cut.length() - 2));
    utils::CommonAward a;
    EXPECT_THROW(a.parserBinary(part), platform::RangeError);
}

// Two tabs lie back to back in one buffer, the second with no goods. It parses correctly only if
// the first stopped exactly after its one entry.
TEST(GoodsTest, GoodsEntryAndShopTab) {
    Tables t;
    itemTable(t);
    ByteArray b;
    b.writeString("热卖");
    b.writeInt(1);
    b.writeInt(7);    // sort id
    b.writeInt(100);  // price
    b.writeInt(80);   // discount
    b.writeInt(4);    // colour
    b.writeInt(-3);   // currency
    fixtures::head(b, Head{});
    b.writeInt(1);
    b.writeInt(20);
    b.writeInt(0);
    // The last number of the entry becomes num, how many pieces are sold. The three numbers before
    // it are read but not checked here.
    b.writeInt(5);
    b.writeString("空");
    b.writeInt(0);
    b.setPosition(0);
    MallCategoryVO tab;
    tab.parseByteArray(b);
    ASSERT_EQ(tab.goods.size(), 1u);
    const GoodsVO& g = *tab.goods[0];
    EXPECT_EQ(tab.labelName, "热卖");
    EXPECT_EQ(g.sortid(), 7);
    // The discount is a percentage that stays: 100 * 80 / 100 leaves 80 to pay.
    EXPECT_EQ(g.price * g.discount / 100, 80);
    EXPECT_EQ(g.Color(), 4);
    EXPECT_EQ(g.moneyType, -3);
    EXPECT_EQ(g.Name(), "铁矿");
    EXPECT_EQ(g.icon(), 77);
    EXPECT_EQ(g.num, 5);
    auto copy = g.clone();
    // The clone points at the same item, so a change made through one entry's sellItem shows in
    // the other.
    EXPECT_EQ(copy->sellItem, g.sellItem);
    EXPECT_EQ(copy->sortid(), 7);
    MallCategoryVO empty;
    empty.parseByteArray(b);
    EXPECT_EQ(empty.labelName, "空");
    EXPECT_TRUE(empty.goods.empty());
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(CommonUtilsTest, QualityFrameAndNameColour) {
    Tables t;
    itemTable(t);
    struct Clip {
        bool visible = false;
        int frame = 0;
        void setVisible(bool v) { visible = v; }
        void gotoAndStop(int f) { frame = f; }
    };
    using utils::CommonUtils;
    // With no item the third argument decides: -1 gives frame 6, 0 gives 1, 4 passes through and
    // 9, being out of range, gives 0.
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, nullptr, -1), 6);
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, nullptr, 0), 1);
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, nullptr, 4), 4);
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, nullptr, 9), 0);
    auto equip = std::dynamic_pointer_cast<EquipItem>(ItemFactory::CreateItemById(2001));
    // Indexed by the number of random properties, 0 to 5. The frame is one more than the count up
    // to three, four stays at 4, and five falls back to 1.
    const int wantByCount[] = {1, 2, 3, 4, 4, 1};
    for (int n = 0; n <= 5; ++n) {
        equip->randprops->assign(static_cast<std::size_t>(n), PlusProperty(34, 1));
        EXPECT_EQ(CommonUtils::setIconDi(nullptr, equip.get()), wantByCount[n]) << n;
    }
    // The loop left five random properties, worth frame 1 by themselves. The result of 5 shows
    // that a suit outranks the count.
    equip->suit->has = true;
    Clip clip;
    EXPECT_EQ(CommonUtils::setIconDi(&clip, equip.get()), 5);
    EXPECT_TRUE(clip.visible);
    EXPECT_EQ(clip.frame, 5);
    // 4950 has neither a suit nor random properties, which gave frame 1 for item 2001, yet its
    // result is 5.
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, ItemFactory::CreateItemById(4950).get()), 5);
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, ItemFactory::CreateItemById(1001).get()), 1);
    // For items that are not equipment the template's icon底 goes through the same mapping as the
    // number passed directly: -1 gives 6, 3 stays 3, and 9 gives 0. Item 1001 has no such field
    // and gets 1.
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, ItemFactory::CreateItemById(6001).get()), 6);
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, ItemFactory::CreateItemById(6002).get()), 3);
    EXPECT_EQ(CommonUtils::setIconDi(nullptr, ItemFactory::CreateItemById(6003).get()), 0);
    Item unknown;
    unknown.setItemID(5555);
    Clip untouched;
    // An item without a template still returns 1, but the clip is neither shown nor moved. The
    // return value alone does not prove that a frame is on display.
    EXPECT_EQ(CommonUtils::setIconDi(&untouched, &unknown), 1);
    EXPECT_FALSE(untouched.visible);
    // Covers both ends of the table: 5 and 6 share a colour, and 7, past the last frame, gets the
    // same grey as 1.
    const std::pair<int, const char*> colours[] = {{0, "#FFFFFF"}, {1, "#999999"}, {2, "#00FF00"}, {3, "#3399FF"},
                                                   {4, "#FF65CB"}, {5, "#F39700"}, {6, "#F39700"}, {7, "#999999"}};
    for (auto [frame, colour] : colours) EXPECT_EQ(CommonUtils::getEquipColor(frame), colour) << frame;
}

}  // namespace
