// The player's base information and team slots from byte fixtures.
#include <gtest/gtest.h>

#include "../../utils/TestTables.h"
#include "../Item/RecordFixtures.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "platform/core/Error.h"

using namespace GameLogic;
using platform::ByteArray;
using testing_tables::row;
using testing_tables::Tables;

namespace {

// The cases fix what counts as a suffix: a dot, an "s" and at least one digit, with nothing after
// them. One suffix at most comes off, so "x.s12.s3" keeps its first one and becomes "x.s12", and
// ".s7" leaves an empty name.
TEST(PlayerTest, NameCleaningStripsAMergedServerSuffix) {
    const std::pair<const char*, const char*> cases[] = {
        {"ab.s12", "ab"},    {"Jess", "Jess"}, {"ab.s", "ab.s"},      {"abs12", "abs12"}, {"a.s1b", "a.s1b"},
        {"秋原.s3", "秋原"}, {".s7", ""},      {"x.s12.s3", "x.s12"}, {"", ""},           {"s12", "s12"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(PlayerBaseInfo::cleanName(in), out) << in;
}

// Writes the fields in the order paresBinary reads them. Each int carries its own place in the
// record, counting name as 1 and guid as 2, so a field that is skipped or read out of turn shows
// up as a wrong number in the checks.
void baseInfo(ByteArray& b, const std::string& name, const std::string& exp) {
    b.writeString(name);
    b.writeString("guid-1");
    for (int i = 3; i <= 15; ++i) b.writeInt(i);  // appr .. level
    b.writeString(exp);
    b.writeString("2000");
    for (int i = 18; i <= 25; ++i) b.writeInt(i);  // areanrank .. moneytime
    b.writeBoolean(true);
    b.writeBoolean(false);
    b.writeInt(28);
    b.writeBoolean(true);
    for (int i = 30; i <= 35; ++i) b.writeInt(i);  // muyehuiji .. teamDuplicateScore
}

TEST(PlayerTest, BaseInfoRecord) {
    ByteArray b;
    baseInfo(b, "ab.s12", "1234567890123");
    b.setPosition(0);
    PlayerBaseInfo info;
    info.paresBinary(b);
    EXPECT_EQ(info.name, "ab");
    EXPECT_EQ(info.guid, "guid-1");
    EXPECT_EQ(info.appr, 3);
    EXPECT_EQ(info.gold, 7);
    EXPECT_EQ(info.silver, 8);
    EXPECT_EQ(info.level, 15);
    // Both experience values travel as text, and this one is too large for a 32-bit int.
    EXPECT_EQ(info.exp, 1234567890123.0);
    EXPECT_EQ(info.maxExp, 2000);
    EXPECT_EQ(info.jingjie, 19);
    EXPECT_EQ(info.moneytime, 25);
    EXPECT_TRUE(info.isMining);
    EXPECT_FALSE(info.isAsgard);
    EXPECT_EQ(info.freedrawcardnum, 28);
    EXPECT_TRUE(info.autoclimbtower);
    EXPECT_EQ(info.muyehuiji, 30);
    EXPECT_EQ(info.teamDuplicateScore, 35);
    // Nothing left over means the reader consumed exactly what baseInfo wrote, including the
    // fields not checked by value.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    ByteArray empty;
    baseInfo(empty, "Jess", "");
    empty.setPosition(0);
    PlayerBaseInfo e;
    e.paresBinary(empty);
    EXPECT_EQ(e.exp, 0);
    EXPECT_EQ(e.name, "Jess");
    ByteArray cut;
    baseInfo(cut, "x", "1");
    // Dropping three bytes breaks the last int in the middle, so the failure comes at the very end
    // of an otherwise complete record.
    cut.setLength(cut.length() - 3);
    cut.setPosition(0);
    EXPECT_THROW(PlayerBaseInfo().paresBinary(cut), platform::RangeError);
}

// The defaults describe a full slot; a test changes just the parts it is about. The card flag
// counts only when fighter is true, because slot writes the card inside the fighter's block.
struct Slot {
    int equipCount = 8;
    bool fighter = true;
    bool card = true;
    bool pet = true;
    int zhanli = 1200;
};

void slot(ByteArray& b, const Slot& s) {
    b.writeInt(2);  // pos
    b.writeInt(s.equipCount);
    for (int i = 0; i < s.equipCount; ++i) {
        // Entry 1 is the empty one: its flag is written as true and no equipment body follows, so
        // a reader that expected a body there would lose its place in the bytes.
        const bool empty = i == 1;
        b.writeBoolean(empty);
        if (!empty) {
            fixtures::Head h;
            h.pos = i;
            h.itemId = 2000 + i;
            fixtures::equipment(b, h, fixtures::Equip{});
        }
    }
    b.writeBoolean(s.fighter);
    if (s.fighter) {
        fixtures::fighter(b, 50);
        // The card has no presence flag of its own in the bytes. It follows the fighter directly
        // and holds a second fighter, written here with level 20.
        if (s.card) {
            fixtures::Head h;
            h.kind = 16;
            h.itemId = 3001;
            fixtures::head(b, h);
            fixtures::fighter(b, 50, 20);
            b.writeInt(0);
            b.writeInt(0);
        }
    }
    b.writeBoolean(s.pet);
    if (s.pet) {
        fixtures::Head h;
        h.kind = 17;
        h.guid = "pet-1";
        fixtures::head(b, h);
        b.writeInt(1);
        b.writeInt(0);
        b.writeInt(0);
    }
    b.writeBoolean(true);
    b.writeBoolean(false);
    b.writeInt(s.zhanli);
}

TEST(PlayerTest, TeamSlotKeepsSixEquipmentEntriesAndReadsNested) {
    Tables t;
    t.set("fightconfig.xml", row("武将", {{"编号", "50"}, {"名字", "秋原"}}));
    ByteArray b;
    slot(b, Slot{});
    b.setPosition(0);
    ReelInfo r(2);
    r.paresBinary(b);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_EQ(r.pos, 2);
    ASSERT_EQ(r.equips->size(), 6u);
    std::vector<int> positions;
    // -9 stands for an empty entry, which has no item to ask for a position.
    for (const auto& e : *r.equips) positions.push_back(e.isEmpty ? -9 : e.item->Pos());
    // Eight entries go in and six stay: 4 and 5 are dropped, while the empty entry 1 keeps its
    // place in the list.
    EXPECT_EQ(positions, (std::vector<int>{0, -9, 2, 3, 6, 7}));
    // The lookup goes by the item's position and not by its index in the list: position 6 now sits
    // at index 4, and its item id is 2000 + 6.
    EXPECT_EQ(r.getEqItemByPos(6)->ItemID(), 2006);
    EXPECT_EQ(r.getEqItemByPos(4), nullptr);
    EXPECT_EQ(r.getEqItemByPos(5), nullptr);
    EXPECT_EQ(r.getEqItemByPos(1), nullptr);
    EXPECT_EQ(r.getEqItemByPos(0)->worn, 2);
    ASSERT_NE(r.fighter, nullptr);
    EXPECT_EQ(r.fighter->name, "秋原");
    ASSERT_NE(r.cardItem->fighter, nullptr);
    EXPECT_EQ(r.cardItem->fighter->level, 20);
    ASSERT_NE(r.petCard, nullptr);
    EXPECT_EQ(r.petCard->Guid(), "pet-1");
    EXPECT_TRUE(r.onboard);
    EXPECT_FALSE(r.onTeamBoard);
    EXPECT_EQ(r.zhanli, 1200);

    // With five entries only entry 4 is dropped, leaving four. The byte check below shows that a
    // dropped entry is still read in full, so the fields after the equipment stay aligned.
    for (auto [count, kept] : {std::pair{5, 4u}, std::pair{4, 4u}, std::pair{0, 0u}}) {
        ByteArray c;
        Slot s;
        s.equipCount = count;
        slot(c, s);
        c.setPosition(0);
        ReelInfo other;
        other.paresBinary(c);
        EXPECT_EQ(other.equips->size(), kept) << count;
        EXPECT_EQ(c.bytesAvailable(), 0u);
    }
    r.destroy();
    EXPECT_EQ(r.equips, nullptr);
    EXPECT_EQ(r.cardItem, nullptr);
}

// Without a fighter neither fighter nor card bytes are written, so the byte after the false
// fighter flag is already the pet flag. The true onboard flag at the end would be misread if the
// reader still looked for a card.
TEST(PlayerTest, SlotWithoutFighterReadsThePetFlagNext) {
    Tables t;
    ByteArray b;
    Slot s;
    s.fighter = false;
    s.pet = false;
    s.equipCount = 0;
    slot(b, s);
    b.setPosition(0);
    ReelInfo r;
    r.paresBinary(b);
    EXPECT_FALSE(r.hasFighter);
    EXPECT_EQ(r.fighter, nullptr);
    EXPECT_EQ(r.cardItem, nullptr);
    EXPECT_FALSE(r.hasPet);
    EXPECT_TRUE(r.onboard);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    // No bytes after the fighter: an empty, unread card and no pet; the flags
    // that follow then fail as end of data.
    ByteArray shortBody;
    shortBody.writeInt(1);
    shortBody.writeInt(0);
    shortBody.writeBoolean(true);
    fixtures::fighter(shortBody, 50);
    shortBody.setPosition(0);
    ReelInfo cut;
    EXPECT_THROW(cut.paresBinary(shortBody), platform::RangeError);
    // The exception leaves the half-read slot as it was at that moment: the card object already
    // exists, with item id 0.
    ASSERT_NE(cut.cardItem, nullptr);
    EXPECT_EQ(cut.cardItem->ItemID(), 0);
}

// A missing list and an empty list both total 0; otherwise the slots' values are added up, here
// 1200 + 800 + 0.
TEST(PlayerTest, TotalFightPower) {
    Player p;
    EXPECT_EQ(p.getTotalZhanli(), 0);
    p.reelInfoVec = std::make_shared<std::vector<std::shared_ptr<ReelInfo>>>();
    EXPECT_EQ(p.getTotalZhanli(), 0);
    for (int z : {1200, 800, 0}) {
        auto r = std::make_shared<ReelInfo>();
        r->zhanli = z;
        p.reelInfoVec->push_back(r);
    }
    EXPECT_EQ(p.getTotalZhanli(), 2000);
    p.destroy();
    EXPECT_EQ(p.reelInfoVec, nullptr);
}

}  // namespace
