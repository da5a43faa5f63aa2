/*
 * Decodes a battle round depth first: the round builds its suites, a suite its reactions, actions
 * and checks, and an action its hits with their items. All of them advance one shared byte
 * position, so the order of the reads is the wire format, and a read added, dropped or moved
 * shifts everything after it. Items of hits and reactions alike end in FeedBackInfo::readData,
 * which merges them into a record. The context adds what the bytes do not carry: skill names and
 * the random movement kinds.
 */
#include "client/GameLogic/protocols/battle/RoundRecords.h"

#include <algorithm>

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace battle::proto {

namespace {

// Smallest encodings, for checking counts against the bytes that remain.
constexpr std::size_t kSideItemBytes = 5;  // side flag + kind code
constexpr std::size_t kSuiteBytes = 14;    // side, begin count, has action, end count, check count
// A hit without items is just its count, so this is the least a hit can take.
constexpr std::size_t kHitBytes = 4;       // item count
constexpr std::size_t kCheckBytes = 9;     // side + two int32

// What an item adds to its feedback once read: a code, a change or a buff in
// lists that may double their room as they grow.
constexpr std::size_t kItemMemory = 2 * (sizeof(int) + sizeof(BattleBuffData));

}  // namespace

bool FeedBackInfo::hasFlag(int code) const {
    return std::find(flagList.begin(), flagList.end(), code) != flagList.end();
}

void FeedBackInfo::readRedBlueTeam(platform::ByteArray& bytes, const ReadContext& ctx) {
    isRedTeam = bytes.readBoolean();
    readData(bytes, ctx);
}

// May run several times on one record: lists gather a value per item, while plain fields keep what
// the last item wrote. Two HP items with changes -30 and -20 leave flagList {2, 2} and
// HpChangeList {-30, -20}.
void FeedBackInfo::readData(platform::ByteArray& bytes, const ReadContext& ctx) {
    const int code = bytes.readInt();
    // Stored before the switch, so that a kind without a body still shows up in hasFlag.
    flagList.push_back(code);
    switch (code) {
    case INJURED:
        injuredValue = bytes.readInt();
        injuredActionID = bytes.readInt();
        injuredActionEffID = bytes.readInt();
        isSuperAttack = bytes.readBoolean();
        isDefense = bytes.readBoolean();
        isLastAttack = bytes.readBoolean();
        isPofang = bytes.readBoolean();
        isFantan = bytes.readBoolean();
        isXuanyun = bytes.readBoolean();
        isXingyun = bytes.readBoolean();
        break;
    case HP: {
        const int eff = bytes.readInt();
        const int change = bytes.readInt();
        const bool last = bytes.readBoolean();
        // A zero effect does not erase an earlier one: effects 7 and then 0 leave 7.
        if (eff != 0) HpEffID = eff;
        HpChangeList.push_back(change);
        // Shared with INJURED, and the later item wins even when its flag is false.
        isLastAttack = last;
        break;
    }
    case ENERGY:
        energyEffID = bytes.readInt();
        // The flag that follows is not kept, but its byte must be consumed or the next item would
        // start one byte early.
        energyTakeBySkill = bytes.readInt();
        (void)bytes.readBoolean();
        break;
    case BUFF_ADD: {
        BattleBuffData buff;
        buff.buffType = bytes.readInt();
        buff.buffRounds = bytes.readInt();
        buff.buffEffID = bytes.readInt();
        addBuffList.push_back(buff);
        break;
    }
    case BUFF_REMOVE: {
        const int type = bytes.readInt();
        const int id = bytes.readInt();
        // The two lists grow together: the same index in both describes one removal.
        removeBuffTypeList.push_back(type);
        removeBuffIdList.push_back(id);
        break;
    }
    case PASSIVE_SKILL:
        passiveSkillID = bytes.readInt();
        passiveSkillActionID = bytes.readInt();
        passsiveEffectID = bytes.readInt();
        passiveHitEffId = bytes.readInt();
        isTalent = bytes.readBoolean();
        passiveSkillName = ctx.nameOf(passiveSkillID);
        break;
    case ENERGY_DAMAGE: {
        // The same field that ENERGY sets, so a record with both kinds keeps the later effect.
        energyEffID = bytes.readInt();
        energyChangeList.push_back(bytes.readInt());
        break;
    }
    case PET_PASSIVE:
        petId = bytes.readInt();
        petAction = bytes.readInt();
        petMagic = bytes.readInt();
        petHitmagic = bytes.readInt();
        break;
    default: break;  // the code alone
    }
}

// The first red item creates the record, so an empty optional means that the hit had none for this
// side. The side is told by which optional is filled; isRedTeam stays at its default here.
void FeedBackSuite::readRed(platform::ByteArray& bytes, const ReadContext& ctx) {
    if (!redFeedBack) redFeedBack.emplace();
    redFeedBack->readData(bytes, ctx);
}

void FeedBackSuite::readBlue(platform::ByteArray& bytes, const ReadContext& ctx) {
    if (!blueFeedBack) blueFeedBack.emplace();
    blueFeedBack->readData(bytes, ctx);
}

CheckInfo::CheckInfo(platform::ByteArray& bytes) {
    HP = bytes.readInt();
    energy = bytes.readInt();
}

// Starts from the random pair and lets the effect replace one kind or both. Effect 11 with draws 1
// and 2 gives {3, 2}; effect 2 gives {1, 1} whatever was drawn.
MoveKinds moveKindsFor(int effectId, bool isPet, int randomCome, int randomBack) {
    MoveKinds k{randomCome, randomBack};
    switch (effectId) {
    case 1:
    case 3: k.backType = 3; break;
    case 2: k = {1, 1}; break;
    case 8: k = {2, 2}; break;
    case 11: k.comeType = 3; break;
    case 15: k.backType = 2; break;
    case 18:
    case 20: k.comeType = 2; break;
    case 31:
    case 39: k.comeType = 3; break;
    default: break;
    }
    // Comes after the switch because a pet's kinds override those of any effect.
    if (isPet) k = {2, 1};
    return k;
}

ActionInfo::ActionInfo(platform::ByteArray& bytes, const ReadContext& ctx) {
    skillID = bytes.readInt();
    actionID = bytes.readInt();
    effectId = bytes.readInt();
    hitEffectId = bytes.readInt();
    isAppend = bytes.readBoolean();
    isTalent = bytes.readBoolean();
    isPet = bytes.readBoolean();
    const std::size_t hits = GameLogic::readCount(bytes, kHitBytes, sizeof(FeedBackSuite));
    feedBackSuiteList.resize(hits);
    for (auto& hit : feedBackSuiteList) {
        // Items of both sides may be mixed within a hit; each side keeps its own in reading order.
        const std::size_t items = GameLogic::readCount(bytes, kSideItemBytes, kItemMemory);
        for (std::size_t i = 0; i < items; ++i) {
            if (bytes.readBoolean())
                hit.readRed(bytes, ctx);
            else
                hit.readBlue(bytes, ctx);
        }
    }
    if (skillID > 0 && !isPet) skillName = ctx.nameOf(skillID);
    // Both kinds are drawn even if the effect or a pet replaces them, so an action always takes
    // two draws. Separate statements fix their order, which function arguments would not.
    const int come = ctx.draw(1, 3);
    const int back = ctx.draw(1, 3);
    const MoveKinds kinds = moveKindsFor(effectId, isPet, come, back);
    comeType = kinds.comeType;
    backType = kinds.backType;
}

ActionSuiteInfo::ActionSuiteInfo(platform::ByteArray& bytes, const ReadContext& ctx) {
    isRedTeam = bytes.readBoolean();
    const std::size_t begins = GameLogic::readCount(bytes, kSideItemBytes, sizeof(FeedBackInfo) + kItemMemory);
    beginFeedBackList.resize(begins);
    for (auto& fb : beginFeedBackList) fb.readRedBlueTeam(bytes, ctx);
    // The flag for the back action exists only behind an active action, so backActionInfo is never
    // filled alone, and a suite without an action spends one byte here.
    if (bytes.readBoolean()) {
        activeActionInfo.emplace(bytes, ctx);
        if (bytes.readBoolean()) backActionInfo.emplace(bytes, ctx);
    }
    const std::size_t ends = GameLogic::readCount(bytes, kSideItemBytes, sizeof(FeedBackInfo) + kItemMemory);
    endFeedBackList.resize(ends);
    for (auto& fb : endFeedBackList) fb.readRedBlueTeam(bytes, ctx);
    const std::size_t checks = GameLogic::readCount(bytes, kCheckBytes);
    // A side listed twice keeps its last check, and a side not listed stays empty.
    for (std::size_t i = 0; i < checks; ++i) {
        const bool red = bytes.readBoolean();
        CheckInfo check(bytes);
        (red ? redCheckInfo : blueCheckInfo) = check;
    }
}

BattleRoundDataInfo::BattleRoundDataInfo(platform::ByteArray& bytes, const ReadContext& ctx) {
    timeType = bytes.readInt();
    const std::size_t suites = GameLogic::readCount(bytes, kSuiteBytes, sizeof(ActionSuiteInfo));
    // Suites have no default constructor, so they are built in place one by one instead of by
    // resize.
    actionSuiteList.reserve(suites);
    for (std::size_t i = 0; i < suites; ++i) actionSuiteList.emplace_back(bytes, ctx);
}

}  // namespace battle::proto
