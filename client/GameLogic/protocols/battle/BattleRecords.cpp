/*
 * Decodes a battle record, a stream of typed events, into a list of entries, and parses the award
 * message. readBattleRecord is the entry that does not let decoding errors out: it calls
 * parserBattleData, which hands each event to the constructor of its record type. Those
 * constructors read from the stream's current position, so the order of their reads is the format,
 * and one read too many or too few garbles everything after it. Counts are checked against the
 * remaining bytes before lists are reserved.
 */
#include "client/GameLogic/protocols/battle/BattleRecords.h"

#include <exception>

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"
#include "platform/bytes/DecodeBudget.h"

namespace battle::proto {

namespace {

// Smallest encodings, for checking counts against the bytes that remain.
constexpr std::size_t kFighterBytes = 157;
// One int32 and two bools.
constexpr std::size_t kSkillBytes = 6;
// Two empty strings and an empty buff list at 4 bytes each, 2 int32 and 1 bool: 12 + 8 + 1.
constexpr std::size_t kPlayerBytes = 21;
// 11 int32, 2 bools, an empty string and an empty property list: 44 + 2 + 4 + 4.
constexpr std::size_t kPlayerBuffBytes = 54;
constexpr std::size_t kPropertyBytes = 8;
constexpr std::size_t kIntBytes = 4;
// The type alone, as an event of an unknown type has no body.
constexpr std::size_t kEventBytes = 4;

}  // namespace

// Gives a battle buff the same shape as parsePlayerBuff gives a player's buff. The isFightBuff
// mark is set only here; time and the ep list keep their defaults.
PlayerBuff PlayerBuff::fromBattleBuff(const BattleBuffData& buff) {
    PlayerBuff b;
    b.id = buff.buffType;
    b.icon = buff.iconID;
    b.ip = buff.iconLocation;
    b.type = 100;
    b.isFightBuff = true;
    return b;
}

PlayerBuffInfo::PlayerBuffInfo(platform::ByteArray& bytes) {
    id = bytes.readInt();
    t = bytes.readInt();
    icon = bytes.readInt();
    ip = bytes.readInt();
    m = bytes.readInt();
    level = bytes.readInt();
    type = bytes.readInt();
    time = bytes.readInt();
    cm = bytes.readInt();
    dbc = bytes.readBoolean();
    at = bytes.readInt();
    af = bytes.readInt();
    afn = bytes.readString();
    isshow = bytes.readBoolean();
    const std::size_t n = GameLogic::readCount(bytes, kPropertyBytes, sizeof(Property));
    propertyList.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Property p;
        p.type = bytes.readInt();
        p.value = bytes.readFloat();
        propertyList.push_back(p);
    }
}

// Carries over only part of the record: level, for one, is left behind. Each property becomes one
// ep item, in wire order. The record itself is not changed, so every call builds an independent
// result.
PlayerBuff PlayerBuffInfo::parsePlayerBuff() const {
    PlayerBuff b;
    b.id = id;
    b.icon = icon;
    b.ip = ip;
    b.type = type;
    b.time = time;
    b.buffAbleType = af;
    b.buffAbleName = afn;
    for (const auto& p : propertyList) b.ep.push_back({p.type, p.value});
    return b;
}

PlayerInfo::PlayerInfo(platform::ByteArray& bytes) {
    guid = bytes.readString();
    isRed = bytes.readBoolean();
    name = bytes.readString();
    appr = bytes.readInt();
    level = bytes.readInt();
    const std::size_t n =
        GameLogic::readCount(bytes, kPlayerBuffBytes, GameLogic::heldBytes<decltype(buffInfoList)::value_type>());
    buffInfoList.reserve(n);
    // Each element's constructor consumes its own bytes, so the elements have to be built strictly
    // in order.
    for (std::size_t i = 0; i < n; ++i) buffInfoList.emplace_back(bytes);
}

// The team is not part of a fighter's bytes; the caller passes it according to the list being
// read.
FighterInfo::FighterInfo(platform::ByteArray& bytes, bool isRed) : isRedTeam(isRed) {
    fighterID = bytes.readInt();
    zhengwei = bytes.readInt();
    name = bytes.readString();
    appr = bytes.readInt();
    HP = bytes.readInt();
    HPMAX = bytes.readInt();
    level = bytes.readInt();
    speed = bytes.readInt();
    energy = bytes.readInt();
    minAttack = bytes.readInt();
    maxAttack = bytes.readInt();
    minFangyu = bytes.readInt();
    maxFangyu = bytes.readInt();
    baoji = bytes.readInt();
    rengxing = bytes.readInt();
    mingzhong = bytes.readInt();
    duobi = bytes.readInt();
    poji = bytes.readInt();
    fantan = bytes.readInt();
    mianshang = bytes.readInt();
    xuanyun = bytes.readInt();
    for (int& v : elementAttack) v = bytes.readInt();
    for (int& v : elementFangyu) v = bytes.readInt();
    xingyun = bytes.readInt();
    const std::size_t skills = GameLogic::readCount(bytes, kSkillBytes, sizeof(SkillInfo));
    skillList.reserve(skills);
    for (std::size_t i = 0; i < skills; ++i) {
        SkillInfo s;
        s.ID = bytes.readInt();
        s.isZhuanjing = bytes.readBoolean();
        s.isTianfu = bytes.readBoolean();
        skillList.push_back(s);
    }
    hasPet = bytes.readBoolean();
    // The pet's fields are on the wire only when the flag is set. Without a pet they keep their
    // defaults and the next fighter starts right after the flag.
    if (hasPet) {
        petId = bytes.readInt();
        petName = bytes.readString();
        petLevel = bytes.readInt();
        petAppr = bytes.readInt();
        const std::size_t n = GameLogic::readCount(bytes, kIntBytes);
        petSkillList.reserve(n);
        for (std::size_t i = 0; i < n; ++i) petSkillList.push_back(bytes.readInt());
    }
    // Derived, not read: a fighter that arrives with HP 0 or less is knocked out from the start.
    isKO = HP <= 0;
}

BattleStartInfo::BattleStartInfo(platform::ByteArray& bytes, const ReadContext& ctx) {
    // Reads one team: a count, then that many fighters. The red list comes first on the wire, so
    // the two calls below cannot be swapped.
    auto readFighters = [&bytes](std::vector<FighterPtr>& list, bool red) {
        const std::size_t n = GameLogic::readCount(bytes, kFighterBytes, GameLogic::sharedBytes<FighterInfo>());
        list.reserve(n);
        for (std::size_t i = 0; i < n; ++i) list.push_back(std::make_shared<FighterInfo>(bytes, red));
    };
    readFighters(redFighterList, true);
    readFighters(blueFighterList, false);
    const std::size_t players = GameLogic::readCount(bytes, kPlayerBytes, sizeof(PlayerBuffInfo));
    playerList.reserve(players);
    for (std::size_t i = 0; i < players; ++i) playerList.emplace_back(bytes);
    const std::size_t effects = GameLogic::readCount(bytes, kIntBytes);
    effectList.reserve(effects);
    for (std::size_t i = 0; i < effects; ++i) effectList.push_back(bytes.readInt());
    bgID = bytes.readInt();
    isFirstTimeBattle = bytes.readBoolean();
    battleType = bytes.readInt();
    battleID = bytes.readString();
    // Holds the same FighterInfo objects as the team lists, red before blue, so a change made
    // through one list shows in the other.
    allFighterList = redFighterList;
    allFighterList.insert(allFighterList.end(), blueFighterList.begin(), blueFighterList.end());
    // Outside player mode the own side is red only when there are no blue fighters.
    selfIsRed = ctx.playerMode || blueFighterList.empty();
}

// The id is looked up within one team only, so `red` must match the fighter's side. The first
// match wins, and an unknown id gives null.
FighterPtr BattleStartInfo::getFighterInfoById(int id, bool red) const {
    for (const auto& f : red ? redFighterList : blueFighterList)
        if (f->fighterID == id) return f;
    return nullptr;
}

BattleChangeFighterInfo::BattleChangeFighterInfo(platform::ByteArray& bytes) {
    redFighterID = bytes.readInt();
    redEnergy = bytes.readInt();
    redDeath = bytes.readBoolean();
    blueFighterID = bytes.readInt();
    blueEnergy = bytes.readInt();
    blueDeath = bytes.readBoolean();
}

BattleRoundTimesInfo::BattleRoundTimesInfo(platform::ByteArray& bytes) {
    redScore = bytes.readInt();
    blueScore = bytes.readInt();
}

BattleResultInfo::BattleResultInfo(platform::ByteArray& bytes) {
    result = bytes.readInt();
    type = bytes.readInt();
}

// Groups events into entries. All events up to and including the first CHANGE share one entry;
// after it each event gets its own. START, ROUND, CHANGE, ROUND, RESULT thus gives three entries:
// the first with start, round and change records, then one with a round, then one with the result.
// Within the first phase a repeated type replaces the earlier record. Without any CHANGE the list
// stays empty and the collected entry is discarded.
EntryList parserBattleData(platform::ByteArray& bytes, const ReadContext& ctx) {
    bytes.setEndian(platform::Endian::Little);
    EntryList list;
    auto entry = std::make_shared<BattleDataSrvPtl>();
    bool firstPhase = true;
    // Every event after the first phase becomes an entry of its own.
    const std::size_t events =
        GameLogic::readCount(bytes, kEventBytes, GameLogic::sharedBytes<BattleDataSrvPtl>() + sizeof(EntryPtr));
    // The count above accounts for the entries only. Each event's own record is charged when its
    // type is known, before it is allocated.
    const auto charge = [](std::size_t size) { platform::DecodeBudget::chargeCurrent(1, size, "battle event"); };
    for (std::size_t i = 0; i < events; ++i) {
        const int type = bytes.readInt();
        switch (type) {
        case START:
            charge(GameLogic::sharedBytes<BattleStartInfo>());
            entry->startInfo = std::make_shared<BattleStartInfo>(bytes, ctx);
            break;
        case CHANGE:
            charge(GameLogic::sharedBytes<BattleChangeFighterInfo>());
            entry->changeFighterInfo = std::make_shared<BattleChangeFighterInfo>(bytes);
            // Cleared before the check below, so the CHANGE itself closes the first entry.
            firstPhase = false;
            break;
        case ROUND:
            charge(GameLogic::sharedBytes<BattleRoundDataInfo>());
            entry->roundDataInfo = std::make_shared<BattleRoundDataInfo>(bytes, ctx);
            break;
        case RESULT:
            charge(GameLogic::sharedBytes<BattleResultInfo>());
            entry->resultInfo = std::make_shared<BattleResultInfo>(bytes);
            break;
        case SCORE:
            charge(GameLogic::sharedBytes<BattleRoundTimesInfo>());
            entry->roundTimesInfo = std::make_shared<BattleRoundTimesInfo>(bytes);
            break;
        // Nothing is skipped, so the next int32 is taken as the next event's type. After the first
        // phase such an event still adds an entry, one without a record.
        default: break;  // no body
        }
        if (!firstPhase) {
            list.push_back(std::move(entry));
            // The move left `entry` null, and the next event writes through it. The one made after
            // the last event is dropped.
            entry = std::make_shared<BattleDataSrvPtl>();
        }
    }
    return list;
}

// Reports failure through `error` instead of throwing. If decoding throws, the entries read so far
// are lost with the parser's local list, so no partial record is returned.
RecordReadResult readBattleRecord(platform::ByteArray& bytes, const ReadContext& ctx) {
    RecordReadResult out;
    try {
        out.entries = parserBattleData(bytes, ctx);
    } catch (const std::exception& e) {
        out.error = std::string("unreadable battle record: ") + e.what();
        return out;
    }
    // Emptiness is tested first because front() needs an element. A lone START ends here, as no
    // CHANGE closed its entry; a CHANGE that comes before any START ends in the branch below.
    if (out.entries.empty()) {
        out.error = "battle record without a change of fighters";
    } else if (!out.entries.front()->startInfo) {
        out.error = "battle record whose first entry has no start record";
    }
    if (!out.ok()) out.entries.clear();
    return out;
}

// Rewinds to the first byte, so the position left by an earlier reader does not matter;
// parserBattleData, in contrast, reads on from the current position.
NormalAwardSrvPtl::NormalAwardSrvPtl(platform::ByteArray& bytes) {
    bytes.setEndian(platform::Endian::Little);
    bytes.setPosition(0);
    award.parserBinary(bytes);
    mode = bytes.readInt();
    starNum = bytes.readInt();
    randAward.parserBinary(bytes);
}

void NormalAwardSrvPtl::destroy() {
    award.destroy();
    randAward.destroy();
    mode = 0;
}

}  // namespace battle::proto
