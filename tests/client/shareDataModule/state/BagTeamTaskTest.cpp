// The bag, team slots, task lists and unlocked features of the shared data
// store: each message from a byte fixture to the stored state and the
// notifications it sends, in order.
#include "tests/client/shareDataModule/state/StateFixtures.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "client/shareDataModule/state/TaskLists.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using namespace shareDataModule;
using statetest::Body;
using statetest::Recorder;

// Feeds hand-built message bodies into a bare store, without a connection, and checks both the
// stored state and the notifications. The way in is apply, which finishes the bytes, parses them
// as the given message type and hands the result to the commit responsible for that type. The
// recorder's sink collects name and body of each notification in sending order, so tests clear it
// before a step whose notices they count. The remaining helpers build bodies or flatten lists for
// comparison.
class StateTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    ShareDataProxy store{loop.services()};
    Recorder rec;

    // Returns true when parse and commit both ran, false when the body was dropped as malformed.
    // Parsing ends before any commit begins, so a dropped body cannot leave the store half
    // changed. The body is taken by value, which lets a test apply the same one twice.
    template <class Msg>
    bool apply(Body body) {
        platform::ByteArray b = body.done();
        return parseOrDrop("test", [&] {
            Msg m = Msg::parse(b);
            // The commits differ in what they take: the card level-up result gets no store, since
            // it is only announced. A message type not named here falls through to BagStore, so a
            // new type of another section needs its own branch.
            if constexpr (std::is_same_v<Msg, RoleInfoSrvPtl>)
                TeamSlots::commit(store, std::move(m), rec.sink());
            else if constexpr (std::is_same_v<Msg, ReturnAllSkillInfo>)
                TeamSlots::commit(store, m, rec.sink());
            else if constexpr (std::is_same_v<Msg, ReturnLevelUpCardResultSrvPtl>)
                TeamSlots::commit(m, rec.sink());
            else if constexpr (std::is_same_v<Msg, ReturnTaskListSrvPtl>)
                TaskLists::commit(store, std::move(m), rec.sink());
            else if constexpr (std::is_same_v<Msg, AddTaskSrvPtl> || std::is_same_v<Msg, DelTaskSrvPtl> ||
                               std::is_same_v<Msg, TaskUpdateSrvPtl>)
                TaskLists::commit(store, m, rec.sink());
            else
                BagStore::commit(store, std::move(m), rec.sink());
        });
    }
    // A full bag of `size` cells with `items` plain items at positions 0...
    void fillBag(int size, int items) {
        Body b;
        b.i32(size).i32(0).flag(false).i32(items);
        // The ids cycle through 1000, 1001 and 1002. With 38 items, positions 0, 3, ... 36 hold id
        // 1000: 13 items with a stack of 2, which is the 26 expected for that id.
        for (int i = 0; i < items; ++i) b.item(i, 1000 + i % 3, 2);
        // ASSERT needs a function returning void, and on failure it leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(apply<ToCntBagAllInfos>(b));
    }
    // A null list gives an empty vector, so a comparison with {} cannot tell a missing list from
    // an empty one.
    static std::vector<int> ids(const TaskListPtr& l) {
        std::vector<int> out;
        if (l)
            for (const auto& t : *l) out.push_back(t->id);
        return out;
    }
};

TEST_F(StateTest, BagPagesAndRoom) {
    // The expected values fit (size / 16 + 1) * 16 with a ceiling of 272. 30 gives 32, but 32
    // already opens another page and gives 48; 300 would give 304 and is held at 272.
    for (auto [size, cells] : {std::pair{0, 16}, {30, 32}, {32, 48}, {300, 272}}) {
        store.bagSize = size;
        EXPECT_EQ(BagStore::bagPageNum(store), cells) << size;
    }
    fillBag(40, 37);
    EXPECT_FALSE(store.getRoleBagFull(3));
    // Go by the result, not the name: roleBagNotFull gives the same answer as getRoleBagFull, true
    // when fewer than the asked number of cells are free. 40 - 37 = 3 still has room for 3, while
    // 38 items leave only 2.
    EXPECT_FALSE(store.roleBagNotFull(3));
    (*store.bagMap)[37] = nullptr;  // the bag screen may keep an empty value: it does not count
    // The map now has 38 entries, but only 37 hold an item, so three cells still count as free.
    EXPECT_FALSE(store.getRoleBagFull(3));
    fillBag(40, 38);
    EXPECT_TRUE(store.getRoleBagFull(3));
    EXPECT_TRUE(store.roleBagNotFull(3));
    // Counts by configuration id: ids 1000, 1001, 1002 repeat, stack 2 each.
    EXPECT_EQ(store.getRolBagItemNumAt(1000), 2 * 13);
    EXPECT_EQ(store.getRolBagItemNumAt(999), 0);
    ASSERT_NE(store.getItemAt(1001), nullptr);
    EXPECT_EQ(store.getItemAt(1001)->ItemID(), 1001);
    // The argument is an item id, not a position: position 5 is occupied, yet no item has the id
    // 5.
    EXPECT_EQ(store.getItemAt(5), nullptr);
}

TEST_F(StateTest, FullBagKeepsKindListsSortedAndAnnouncesOnce) {
    Body b;
    b.i32(48).i32(2).flag(true).i32(6);
    // Position 9 is sent before 2, and the list still reads 2, 9, because a full bag sorts its
    // kind lists. The last argument of item is the kind: 16 goes to the card list, 14 to the
    // suipian list, and 17 makes hasPetItemInBag true.
    b.equip(9, 2001, 1, 10).item(4, 3001, 1, 16).equip(2, 2002, 0, 5).item(7, 3004, 3, 14).item(5, 3005, 1, 17);
    b.item(1, 1000, 5);
    ASSERT_TRUE(apply<ToCntBagAllInfos>(b));
    EXPECT_EQ(store.bagSize, 48);
    EXPECT_EQ(store.bagMap->size(), 6u);
    EXPECT_EQ(*store.bagEquipArr, (std::vector<int>{2, 9}));
    EXPECT_EQ(*store.bagCardArr, (std::vector<int>{4}));
    EXPECT_EQ(*store.bagSuipianArr, (std::vector<int>{7}));
    EXPECT_TRUE(store.hasPetItemInBag());
    ASSERT_EQ(rec.names(), std::vector<std::string>{"RoleBagProxy_ToCntBagAllInfos_UPDATE"});
    // any_cast throws unless the type matches exactly, so this also holds the notice to carrying a
    // RecordPtr.
    auto body = std::any_cast<com::RecordPtr>(rec.sent[0].second);
    EXPECT_EQ(body->value<int>("bagSize"), 48);

    // An equipment item entering a position already listed is not listed twice.
    rec.clear();
    ASSERT_TRUE(apply<ToCntBagItemIn>(Body().i32(0).equip(9, 2003, 1, 12)));
    EXPECT_EQ(*store.bagEquipArr, (std::vector<int>{2, 9}));
    EXPECT_EQ(store.bagMap->at(9)->ItemID(), 2003);
    // The leading number is 3 here and was 0 above, and both items are stored: unlike a change, an
    // incoming item is not filtered by it. The kind lists are in ascending order only until such
    // an addition.
    ASSERT_TRUE(apply<ToCntBagItemIn>(Body().i32(3).equip(3, 2004, 1, 12)));
    EXPECT_EQ(*store.bagEquipArr, (std::vector<int>{2, 9, 3}));  // later additions at the end
    EXPECT_EQ(rec.names(), (std::vector<std::string>(2, "RoleBagProxy_ToCntBagItemIn_UPDATE")));

    // Out: the entry and its list position go; an empty position still announces.
    rec.clear();
    ASSERT_TRUE(apply<ToCntBagItemOut>(Body().i32(0).i32(2)));
    ASSERT_TRUE(apply<ToCntBagItemOut>(Body().i32(0).i32(40)));
    EXPECT_EQ(*store.bagEquipArr, (std::vector<int>{9, 3}));
    // The entry is erased, not set to null, so the position is missing from the map afterwards.
    EXPECT_EQ(store.bagMap->count(2), 0u);
    EXPECT_EQ(rec.names(), (std::vector<std::string>(2, "RoleBagProxy_ToCntBagItemOut_UPDATE")));

    // Change: where 0 replaces and announces twice; any other place only as a property change.
    rec.clear();
    ASSERT_TRUE(apply<ToCntBagItemChange>(Body().i32(1).item(1, 1000, 9)));
    // The message carried a stack of 9; the 5 is still the one from the full bag.
    EXPECT_EQ(store.bagMap->at(1)->Stack(), 5);
    EXPECT_EQ(rec.names(), std::vector<std::string>{"itemPropertyUpdated"});
    rec.clear();
    ASSERT_TRUE(apply<ToCntBagItemChange>(Body().i32(0).item(1, 1000, 9)));
    EXPECT_EQ(store.bagMap->at(1)->Stack(), 9);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"RoleBagProxy_ToCntBagItemChange_UPDATE", "itemPropertyUpdated"}));
}

TEST_F(StateTest, ATruncatedBodyLeavesTheBagAsItWas) {
    fillBag(40, 3);
    // A second pointer to the same map. Comparing it at the end shows that the map was not
    // replaced, and the size check shows that it was not altered in place.
    auto before = store.bagMap;
    rec.clear();
    Body full;
    full.i32(48).i32(0).flag(false).i32(2).item(0, 1, 1).item(1, 2, 1);
    platform::ByteArray bytes = full.done();
    // The cuts leave nothing at all, the size plus one byte of the next number, and everything but
    // the last byte of the last item.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.length() - 1}) {
        Body cutBody;
        auto raw = bytes.bytes();
        raw.resize(cut);
        for (auto c : raw) cutBody.b.writeByte(static_cast<std::int8_t>(c));
        EXPECT_FALSE(apply<ToCntBagAllInfos>(cutBody)) << cut;
    }
    // A count larger than the body, or negative, is malformed too.
    EXPECT_FALSE(apply<ToCntBagAllInfos>(Body().i32(48).i32(0).flag(false).i32(1000000)));
    // A negative count is refused and not taken for an empty list, which would have wiped the bag.
    EXPECT_FALSE(apply<ToCntBagAllInfos>(Body().i32(48).i32(0).flag(false).i32(-1)));
    // Here the item record itself breaks off after its first number.
    EXPECT_FALSE(apply<ToCntBagItemIn>(Body().i32(0).i32(2)));
    // The refused bodies carried a readable size of 48. It is not taken over either, so size and
    // contents keep belonging together.
    EXPECT_EQ(store.bagSize, 40);
    EXPECT_EQ(store.bagMap, before);
    EXPECT_EQ(store.bagMap->size(), 3u);
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(StateTest, ItemPushesBeforeTheFirstFullBagOnlyAnnounce) {
    ASSERT_TRUE(apply<ToCntBagItemIn>(Body().i32(0).item(3, 1000)));
    ASSERT_TRUE(apply<ToCntBagItemOut>(Body().i32(0).i32(3)));
    // An item push does not create the map: null keeps meaning that no full bag has come yet.
    // Receivers of these two notices must therefore expect a null bagMap.
    EXPECT_EQ(store.bagMap, nullptr);
    EXPECT_EQ(rec.names().size(), 2u);
}

// A team slot record: no equipment entries unless given, a fighter of `level`, an optional pet.
Body& slot(Body& b, bool fighter, int level = 10, const char* petGuid = nullptr,
           std::vector<std::pair<int, int>> equips = {}) {
    // The leading 1 is what the stored slot later reports as zhenwei; the number of equipment
    // entries follows.
    b.i32(1).i32(static_cast<int>(equips.size()));
    int pos = 0;
    for (auto [itemId, strength] : equips) {
        // Item id 0 stands for an empty position: the flag is written as true and no item follows.
        // The position still advances, so later entries keep their place.
        if (itemId == 0) {
            b.flag(true);
        } else {
            b.flag(false).equip(pos, itemId, pos, 5, strength);
        }
        ++pos;
    }
    b.flag(fighter);
    if (fighter) {
        // The fighter is written twice: once for the slot itself, and again after a head of kind
        // 16, as the content of the fighter's card.
        fixtures::fighter(b.b, 50, level);
        fixtures::Head h;
        h.kind = 16;
        h.itemId = 3001;
        fixtures::head(b.b, h);
        fixtures::fighter(b.b, 50, level);
        b.i32(0).i32(0);
    }
    // The pet part does not depend on the fighter, so a slot may carry a pet and no fighter.
    b.flag(petGuid != nullptr);
    if (petGuid) {
        fixtures::Head h;
        h.kind = 17;
        h.guid = petGuid;
        fixtures::head(b.b, h);
        b.i32(1).i32(0).i32(0);
    }
    // Returns the body it appended to, so calls can be nested. The inner call runs first and
    // writes the earlier slot.
    return b.flag(false).flag(false).i32(100);
}

TEST_F(StateTest, TeamSlotsReplaceTheListAndReportExchangedPets) {
    Body first;
    first.i32(3);
    slot(first, false);
    // Slot 2 has a fighter of level 12 and pet-a, slot 3 a fighter of level 7 without a pet.
    slot(slot(first, true, 12, "pet-a"), true, 7, nullptr);
    // Still true: the body was well formed, there was just no player to put it into.
    EXPECT_TRUE(apply<RoleInfoSrvPtl>(first));
    EXPECT_EQ(store.player, nullptr);  // before the first property push nothing is kept
    EXPECT_TRUE(rec.sent.empty());

    store.player = std::make_shared<GameLogic::Player>();
    store.player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
    // The player's level is the bar for the cards: level 12 in slot 2 clears 10, level 7 in slot 3
    // does not.
    store.player->baseInfo->level = 10;
    ASSERT_TRUE(apply<RoleInfoSrvPtl>(first));
    ASSERT_EQ(store.player->reelInfoVec->size(), 3u);
    EXPECT_EQ((*store.player->reelInfoVec)[0]->zhenwei, 1);
    EXPECT_EQ(store.player->reelFighter, (*store.player->reelInfoVec)[1]->fighter);  // first slot with a fighter
    EXPECT_EQ(rec.names(), std::vector<std::string>{"const_get_roleinfo"});
    EXPECT_FALSE(store.isCardUpgradToMax());   // slot 3's card is level 7 < 10
    EXPECT_FALSE(store.isCardAdvanceToMax());  // quality 2 < 10

    rec.clear();
    Body second;
    second.i32(3);
    slot(second, false, 10, "pet-new");  // no pet before: nothing to report
    slot(slot(second, true, 12, "pet-b"), true, 7, nullptr);
    ASSERT_TRUE(apply<RoleInfoSrvPtl>(second));
    // One pet notice for three slots: slot 1 gains its first pet, slot 3 has none before or after,
    // and only slot 2 goes from pet-a to pet-b. The notice goes out ahead of the role information
    // and carries the new pet.
    ASSERT_EQ(rec.names(), (std::vector<std::string>{"PETCARD_ITEM_CHANG", "const_get_roleinfo"}));
    EXPECT_EQ(std::any_cast<GameLogic::ItemPtr>(rec.sent[0].second)->Guid(), "pet-b");

    // An empty body leaves no slot list; the queries then find no slots.
    rec.clear();
    ASSERT_TRUE(apply<RoleInfoSrvPtl>(Body()));
    EXPECT_EQ(store.player->reelInfoVec, nullptr);
    // True because no card falls short, so the answer does not prove that there is a card. The
    // list is null here, not empty, and the queries have to cope with that.
    EXPECT_TRUE(store.isCardUpgradToMax());
    EXPECT_EQ(store.getSuitEquipCountInBodyAt(1, 0), 0);

    // A truncated slot list keeps the slots of before.
    ASSERT_TRUE(apply<RoleInfoSrvPtl>(second));
    auto kept = store.player->reelInfoVec;
    auto raw = second.done().bytes();
    // Each slot ends with a four-byte number, so removing three bytes spoils only the last field
    // of the last slot. The two whole slots before it must not be stored either.
    raw.resize(raw.size() - 3);
    Body cut;
    for (auto c : raw) cut.b.writeByte(static_cast<std::int8_t>(c));
    EXPECT_FALSE(apply<RoleInfoSrvPtl>(cut));
    EXPECT_EQ(store.player->reelInfoVec, kept);
}

TEST_F(StateTest, EquipmentQuestionsLookAtTheRightSlots) {
    store.player = std::make_shared<GameLogic::Player>();
    store.player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
    store.player->baseInfo->level = 10;
    Body b;
    b.i32(2);
    // Both slots wear equipment of level 5 at position 0. Only this slot mentions position 1, and
    // leaves it empty.
    slot(b, true, 10, nullptr, {{2001, 0}, {0, 0}});  // position 1 empty
    slot(b, true, 10, nullptr, {{2002, 0}});
    ASSERT_TRUE(apply<RoleInfoSrvPtl>(b));
    // The question is whether the bag can fill an empty position, not whether every position is
    // filled: position 1 is bare, yet the answer is true.
    EXPECT_TRUE(store.isFullEquip());  // nothing in the bag
    EXPECT_FALSE(store.hasStrongerEquipInBag());
    Body bag;
    // Arguments are bag position, item id, body position and level. Item 2010 fits body position 1
    // at level 10, item 2011 fits position 0 at level 8.
    bag.i32(40).i32(0).flag(false).i32(2).equip(0, 2010, 1, 10).equip(1, 2011, 0, 8);
    ASSERT_TRUE(apply<ToCntBagAllInfos>(bag));
    EXPECT_FALSE(store.isFullEquip());           // bag equipment for position 1 at level 10 <= 10
    EXPECT_TRUE(store.hasStrongerEquipInBag());  // level 8 > 5 at position 0, not above the fighter's 10
    (*store.bagMap)[0] = nullptr;
    // The bag entry still exists but holds null, and the query has to pass over it. What remains
    // is 2011, which fits position 0 and not the empty position 1.
    EXPECT_TRUE(store.isFullEquip());
}

TEST_F(StateTest, SkillsPerSlotAndCardLevelUpResult) {
    // Reads as team slot 2, one learned skill (id 11, special 0, level 3), one skill cell (state
    // 1, skill 11, level 3) and a needMoney of 500.
    ASSERT_TRUE(
        apply<ReturnAllSkillInfo>(Body().i32(2).i32(1).i32(11).i32(0).i32(3).i32(1).i32(1).i32(11).i32(3).i32(500)));
    ASSERT_TRUE(apply<ReturnAllSkillInfo>(Body().i32(2).i32(0).i32(0).i32(900)));
    ASSERT_EQ(store.skillInfoMap.size(), 1u);
    EXPECT_EQ(store.skillInfoMap.at(2)->needMoney, 900);  // the second record replaces the first
    // The record is replaced as a whole and not merged: skill 11 of the first message is gone.
    EXPECT_TRUE(store.skillInfoMap.at(2)->skill.empty());
    EXPECT_EQ(rec.names(), (std::vector<std::string>(2, "ReturnAllSkillInfo_UPDATE")));

    rec.clear();
    ASSERT_TRUE(apply<ReturnLevelUpCardResultSrvPtl>(Body().i32(0)));
    ASSERT_TRUE(apply<ReturnLevelUpCardResultSrvPtl>(Body().i32(1).item(3, 3001, 1, 16)));
    ASSERT_EQ(rec.names(), (std::vector<std::string>(2, "protocol_compose_done")));
    // A refusal has the "item" entry too, holding a null pointer, so receivers must test it before
    // use.
    EXPECT_EQ(std::any_cast<com::RecordPtr>(rec.sent[0].second)->value<GameLogic::ItemPtr>("item"), nullptr);
    EXPECT_NE(std::any_cast<com::RecordPtr>(rec.sent[1].second)->value<GameLogic::ItemPtr>("item"), nullptr);
}

TEST_F(StateTest, SkillRecordsKeepTheirFieldsPerTeamSlotUntilLogout) {
    // Slot 0: learned 7 (mastered, level 2) and 12 (level 1); slots locked, open with 7, open empty.
    ASSERT_TRUE(apply<ReturnAllSkillInfo>(Body()
                                              .i32(0)
                                              .i32(2)
                                              .i32(7)
                                              .i32(1)
                                              .i32(2)
                                              .i32(12)
                                              .i32(0)
                                              .i32(1)
                                              .i32(3)
                                              .i32(0)
                                              .i32(0)
                                              .i32(0)
                                              .i32(1)
                                              .i32(7)
                                              .i32(2)
                                              .i32(2)
                                              .i32(0)
                                              .i32(0)
                                              .i32(40)));
    // Team slot 1 with no learned skills, one open cell holding skill 3 at level 1, and nothing to
    // pay.
    ASSERT_TRUE(apply<ReturnAllSkillInfo>(Body().i32(1).i32(0).i32(1).i32(1).i32(3).i32(1).i32(0)));
    ASSERT_EQ(store.skillInfoMap.size(), 2u) << "each team slot keeps its own record";
    const auto& first = *store.skillInfoMap.at(0);
    ASSERT_EQ(first.skill.size(), 2u);
    EXPECT_EQ((std::vector<int>{first.skill[0].skillid, first.skill[0].special, first.skill[0].level}),
              (std::vector<int>{7, 1, 2}));
    EXPECT_EQ(first.skill[1].skillid, 12);
    ASSERT_EQ(first.skillEquip.size(), 3u);
    EXPECT_EQ((std::vector<int>{first.skillEquip[1].state, first.skillEquip[1].skillid, first.skillEquip[1].level}),
              (std::vector<int>{1, 7, 2}));
    EXPECT_EQ(first.skillEquip[2].state, 2);
    EXPECT_EQ(first.needMoney, 40);
    EXPECT_EQ(store.skillInfoMap.at(1)->skillEquip[0].skillid, 3);
    // The notice carries the new record.
    const auto body = std::any_cast<com::RecordPtr>(rec.sent[0].second);
    // Pointer equality: the notice shares the stored record, so a receiver that altered it would
    // alter the store.
    EXPECT_EQ(body->value<std::shared_ptr<SkillInfoInZhenwei>>("info"), store.skillInfoMap.at(0));

    // A body shorter than it announces (or a negative count) is dropped whole.
    rec.clear();
    // The first body announces two skills and carries one, the second has a count of -1, and the
    // third announces a skill cell that never comes.
    for (Body bad : {Body().i32(0).i32(2).i32(7).i32(1).i32(2), Body().i32(0).i32(-1), Body().i32(0).i32(0).i32(1)})
        EXPECT_FALSE(apply<ReturnAllSkillInfo>(bad));
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(store.skillInfoMap.at(0)->skill.size(), 2u);

    // destroy is called with the fixture's loop made current; the parse and commit calls above do
    // without this.
    platform::EventLoop::Scope scope(loop);
    store.destroy();
    EXPECT_TRUE(store.skillInfoMap.empty()) << "logging out forgets every team slot's skills";
}

TEST_F(StateTest, ACardLevelUpResultCarriesOnlyAFighterCardOrAPet) {
    struct Case {
        const char* what;
        Body body;
        bool card;
        int kind;
    };
    // An unfitting item does not make the message malformed: for a kind other than 16 or 17 the
    // notice still goes out, with a null item. Bytes after a code other than 1 change nothing
    // either, even when they form a whole card.
    const std::vector<Case> cases = {
        {"a fighter card", Body().i32(1).item(3, 3001, 1, 16), true, 16},
        {"a pet", Body().i32(1).item(4, 4001, 1, 17), true, 17},
        {"an item of another kind", Body().i32(1).item(5, 1000, 1, 2), false, 0},
        {"a refusal", Body().i32(0), false, 0},
        {"another code with bytes after it", Body().i32(2).item(3, 3001, 1, 16), false, 0},
    };
    for (const auto& c : cases) {
        rec.clear();
        ASSERT_TRUE(apply<ReturnLevelUpCardResultSrvPtl>(c.body)) << c.what;
        ASSERT_EQ(rec.names(), std::vector<std::string>{"protocol_compose_done"}) << c.what;
        const auto body = std::any_cast<com::RecordPtr>(rec.sent[0].second);
        const auto item = body->value<GameLogic::ItemPtr>("item");
        EXPECT_EQ(item != nullptr, c.card) << c.what;
        if (item) {
            EXPECT_EQ(item->Type(), c.kind) << c.what;
        }
        // The expected code is read back from the first number of the body, so 0, 1 and 2 must all
        // reach the receiver unchanged.
        EXPECT_EQ(body->value<int>("rst"), c.body.done().readInt()) << c.what;
    }
    // A fighter card's record cut short is dropped before anything is told.
    rec.clear();
    const auto whole = Body().i32(1).item(3, 3001, 1, 16).done();
    Body shortBody;
    // Leaves off the last six bytes. Adding on the left avoids an unsigned subtraction, which
    // would wrap around for a very short body.
    for (std::size_t i = 0; i + 6 < whole.length(); ++i) shortBody.b.writeByte(whole.bytes()[i]);
    EXPECT_FALSE(apply<ReturnLevelUpCardResultSrvPtl>(shortBody));
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(StateTest, TaskListsFollowKindWhenAddedAndIdWhenLookedUp) {
    // A main list that is empty, or whose first task has no progress, announces nothing.
    ASSERT_TRUE(apply<ReturnTaskListSrvPtl>(Body().i32(0).i32(1).task(210, 1).i32(0)));
    // The body holds three counted lists, in the order main, branch, daily.
    ASSERT_TRUE(apply<ReturnTaskListSrvPtl>(Body().i32(1).task(10, 0, {}).i32(0).i32(0)));
    EXPECT_TRUE(rec.sent.empty());
    ASSERT_TRUE(apply<ReturnTaskListSrvPtl>(
        Body().i32(1).task(10, 0, {{0, 3}}).i32(1).task(210, 1).i32(2).task(500, 2).task(501, 2, {{1, 2}, {0, 9}})));
    EXPECT_EQ(rec.names(), std::vector<std::string>{"protocol_updatetask"});
    EXPECT_EQ(ids(store.daytasks), (std::vector<int>{500, 501}));

    // Sequence 1 with id 120 goes to the branch list, but lookups by id search the main list.
    rec.clear();
    ASSERT_TRUE(apply<AddTaskSrvPtl>(Body().task(120, 1)));
    EXPECT_EQ(ids(store.branchtasks), (std::vector<int>{210, 120}));
    // The layout is task id, number of progress entries, four numbers for each entry, and a
    // closing flag.
    ASSERT_TRUE(apply<TaskUpdateSrvPtl>(Body().i32(120).i32(1).i32(1).i32(1).i32(5).i32(5).flag(false)));
    ASSERT_TRUE(apply<DelTaskSrvPtl>(Body().i32(120).i32(0)));
    EXPECT_EQ(ids(store.branchtasks), (std::vector<int>{210, 120}));
    // One notice each for the add, the update and the delete, although the last two left the
    // branch list's ids as they were.
    EXPECT_EQ(rec.names(), (std::vector<std::string>(3, "protocol_updatetask")));

    // A finished daily task moves to the front; only the first entry changes.
    ASSERT_TRUE(apply<TaskUpdateSrvPtl>(
        Body().i32(501).i32(2).i32(1).i32(1).i32(2).i32(2).i32(1).i32(1).i32(7).i32(9).flag(true)));
    EXPECT_EQ(ids(store.daytasks), (std::vector<int>{501, 500}));
    EXPECT_EQ(store.daytasks->front()->states.states[0].progress, 2);
    // The message's second entry carried a progress of 7, but the stored second state still stands
    // at its old 0.
    EXPECT_EQ(store.daytasks->front()->states.states[1].progress, 0);
    // A finished main task stays where it is.
    ASSERT_TRUE(apply<AddTaskSrvPtl>(Body().task(11, 0)));
    ASSERT_TRUE(apply<TaskUpdateSrvPtl>(Body().i32(11).i32(1).i32(1).i32(1).i32(5).i32(5).flag(false)));
    // Task 11 was finished as well; the move to the front would have given 11, 10.
    EXPECT_EQ(ids(store.maintasks), (std::vector<int>{10, 11}));
    // An empty progress list announces nothing.
    rec.clear();
    ASSERT_TRUE(apply<TaskUpdateSrvPtl>(Body().i32(11).i32(0).flag(false)));
    EXPECT_TRUE(rec.sent.empty());
    // A truncated task list leaves the lists as they were.
    auto main = store.maintasks;
    // The main list in this body is complete, and the cut comes in the branch list. The readable
    // part is not stored on its own.
    EXPECT_FALSE(apply<ReturnTaskListSrvPtl>(Body().i32(1).task(10, 0).i32(1)));
    EXPECT_EQ(store.maintasks, main);
}

TEST_F(StateTest, UnlockedFeatures) {
    // No list has arrived yet, and the answer is simply false.
    EXPECT_FALSE(FeatureState::hasFunction(store, 10));
    // The bool beside an id does not decide whether it is stored: 21 comes with false and is
    // listed all the same. The repeated 10 adds no second entry, and even an empty addition
    // announces, hence three notices.
    FeatureState::commitOpened(store, {{10, true}, {21, false}}, rec.sink());
    FeatureState::commitOpened(store, {{10, false}}, rec.sink());
    FeatureState::commitOpened(store, {}, rec.sink());
    EXPECT_EQ(*store.functions, (std::vector<int>{10, 21}));
    EXPECT_EQ(rec.names(), (std::vector<std::string>(3, "FunctionControlerMediator_OPEN")));
    // commitList replaces the whole set where commitOpened adds to it, so an empty list locks
    // everything again. It also has its own notification.
    FeatureState::commitList(store, {}, rec.sink());
    EXPECT_FALSE(store.hasFunction(10));
    EXPECT_EQ(rec.names().back(), "FunctionControlerMediator_INFO");

    // The level-up message is read once; a later read keeps its values.
    auto msg = std::make_shared<OneGeneralLevelAndExpProtocol>(4382);
    auto body = std::make_shared<platform::ByteArray>(Body()
                                                          .i32(12)
                                                          .str("10")
                                                          .str("90")
                                                          .i32(2)
                                                          .i32(7)
                                                          .i32(8)
                                                          .i32(0)
                                                          .i32(2)
                                                          .i32(33)
                                                          .flag(true)
                                                          .i32(10)
                                                          .flag(false)
                                                          .done());
    msg->setData(std::any(body));
    msg->getData();
    // The first call has used up the bytes, so this one must not parse again. Two entries in
    // openUis also show that nothing was appended a second time.
    msg->getData();
    ASSERT_EQ(msg->openUis.size(), 2u);
    EXPECT_EQ(msg->openUis[0].ui, 33);
    EXPECT_EQ(msg->newSkill, 7);
    EXPECT_EQ(msg->level, 12);

    auto list = std::make_shared<FunctionInfoResponseProtocol>(4554);
    // Announces three ids and carries two.
    list->setData(std::any(std::make_shared<platform::ByteArray>(Body().i32(3).i32(1).i32(2).done())));
    // The exception reaches the caller of getData, because there is no parseOrDrop around it. The
    // two readable ids are not kept.
    EXPECT_THROW(list->getData(), platform::RangeError);
    EXPECT_TRUE(list->uis.empty());
}

}  // namespace
