/*
 * Starts a battle by its kind and, once it is over, opens the screen that belongs to that kind.
 * paramsOf brings the caller's value into a list; triggerBattle reads that list by position
 * through asInt and asText, sends at most one request through the outbox and keeps the kind in
 * triggerType. exitBattle hands the kept kind to reopen, so the trigger has to come before the
 * exit for the right screen to appear. isReqFightInBattle links the two halves: starting some
 * kinds lowers it, and while it is up reopen leaves their screens shut.
 */
#include "client/battle/BattleTrigger.h"

#include <cmath>

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "platform/codec/Json.h"

namespace battle {

namespace {

// Accepts whichever type the parameter arrived in and falls back to 0 for a missing index, an
// empty slot or another type, so a short list never stops a request. Fractions are cut toward
// zero: 3.9 gives 3.
int asInt(const BattleTrigger::Params& p, std::size_t i) {
    if (i >= p.size()) return 0;
    const std::any& v = p[i];
    if (auto* x = std::any_cast<int>(&v)) return *x;
    if (auto* x = std::any_cast<double>(&v)) return static_cast<int>(*x);
    if (auto* x = std::any_cast<std::int64_t>(&v)) return static_cast<int>(*x);
    if (auto* x = std::any_cast<std::string>(&v)) {
        try {
            // stoi takes the leading number, so "12a" gives 12. Text without a number, or one
            // beyond the range of int, throws and ends up as 0.
            return std::stoi(*x);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The counterpart of asInt for text fields: numbers are spelled out, and a missing index or an
// unknown type gives empty text.
std::string asText(const BattleTrigger::Params& p, std::size_t i) {
    if (i >= p.size()) return {};
    const std::any& v = p[i];
    if (auto* x = std::any_cast<std::string>(&v)) return *x;
    if (auto* x = std::any_cast<int>(&v)) return std::to_string(*x);
    if (auto* x = std::any_cast<std::int64_t>(&v)) return std::to_string(*x);
    if (auto* x = std::any_cast<double>(&v)) {
        // A whole double is written without decimals, so an id that came as 5.0 goes out as "5";
        // to_string on the double itself would give "5.000000".
        if (std::floor(*x) == *x) return std::to_string(static_cast<long long>(*x));
        return std::to_string(*x);
    }
    return {};
}

// The byte order is set before anything is written, because it decides how the following writeInt
// calls lay out their bytes.
platform::ByteArray body() {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    return b;
}

// A fight request of its own class: its body as the class writes it (none for the header alone).
void sendRequest(BattleOutbox& out, GameLogic::BinRequest&& request) {
    // A null data() means the request is its command alone, and an empty body is sent for it. The
    // pointer is used while the caller's temporary request is still alive.
    const platform::ByteArray* data = request.data();
    out.sendBin(request.cmdID(), data ? *data : body());
}

}  // namespace

// Takes either a ready list, which is copied as it is, or a JSON array. Any other value gives an
// empty list, which asInt and asText then read as 0 and empty text.
BattleTrigger::Params BattleTrigger::paramsOf(const std::any& value) {
    if (auto* list = std::any_cast<Params>(&value)) return *list;
    Params out;
    if (auto* json = std::any_cast<platform::JsonValue>(&value); json && json->is_array()) {
        for (const auto& e : *json) {
            // Each element keeps its index, because triggerBattle reads by position. A null, a
            // boolean or a nested value therefore leaves an empty slot instead of being dropped:
            // [7, null, "a"] gives three entries, the middle one read as 0.
            if (e.is_string())
                out.emplace_back(e.get<std::string>());
            else if (e.is_number_integer())
                out.emplace_back(e.get<int>());
            else if (e.is_number())
                out.emplace_back(e.get<double>());
            else
                out.emplace_back();
        }
    }
    return out;
}

// The outbox is held by reference and must outlive the trigger. The three callbacks may be empty;
// each is tested before it is called.
BattleTrigger::BattleTrigger(BattleOutbox& out, std::function<void()> destroyAward,
                             std::function<void()> beginFirstFight,
                             std::function<const proto::NormalAwardSrvPtl*()> award)
    : out_(out),
      destroyAward_(std::move(destroyAward)),
      beginFirstFight_(std::move(beginFirstFight)),
      award_(std::move(award)) {}

// Kinds without a text of their own fall to the default, so 21 gives "a battle of kind 21".
std::string BattleTrigger::kindName(int kind) {
    switch (kind) {
    case BATTLE_IN_NORMALFUBEN: return "the campaign battle";
    case BATTLE_IN_JINGJICHANG: return "an arena fight";
    case BATTLE_IN_ZUDUIFUBEN: return "a team dungeon battle";
    case BATTLE_IN_HAOYOUQIECUO: return "a sparring match with a friend";
    case BATTLE_IN_INITIALBATTEL: return "the first battle";
    case BATTLE_IN_PLUNDERMINE: return "a raid on a mine";
    case BATTLE_IN_REVANGE: return "a revenge fight";
    case BATTLE_IN_QIANGJIEPET: return "a fight for a pet";
    case BATTLE_IN_REVANGEPET: return "a revenge fight for a pet";
    case BATTLE_IN_REVANGE_NULI: return "a fight to free a servant";
    case BATTLE_IN_HELPFRIEND: return "a fight to help a friend";
    case BATTLE_IN_ARENA_REVENGE: return "an arena revenge fight";
    case BATTLE_IN_ARENA_VIEW: return "an arena fight replayed";
    case BATTLE_IN_HIRE_FIGHT: return "a fight with a hired fighter";
    case BATTLE_IN_XIUXIAN: return "a training fight";
    case BATTLE_IN_TOWER: return "a tower floor";
    case BATTLE_IN_TOWERCHECK: return "a tower fight replayed";
    case BATTLE_IN_FUBENCHECK: return "a campaign fight replayed";
    case BATTLE_IN_WORLDBOSS: return "the world boss";
    case BATTLE_IN_SECONDBATTLE: return "the second battle";
    case BATTLE_IN_SARVEKROAD: return "a battle on the expedition road";
    case BATTLE_IN_GUILDBATTLE_VIEW: return "a guild war fight replayed";
    case BATTLE_IN_TRIALBONEMOUNTAIN:
    case BATTLE_IN_TRIALBONEWET: return "a trial land battle";
    case BATTLE_IN_GUILDRAID: return "a guild raid";
    case BATTLE_IN_TEAMRAID:
    case BATTLE_IN_TEAMRAID_FOLLOR: return "a team raid";
    default: return "a battle of kind " + std::to_string(kind);
    }
}

// The meaning of p depends on the kind: each case fixes which index is a number and which a text,
// and the order of the writes is the layout of the body.
void BattleTrigger::triggerBattle(int type, const Params& p) {
    // Runs before the state changes and before any request goes out, for every kind, including
    // those that send nothing.
    if (destroyAward_) destroyAward_();
    fighting = true;
    triggerType = type;
    switch (type) {
    case BATTLE_IN_NORMALFUBEN: {
        GameLogic::RequestFightWithMysticalCampaignCntPtl req(asInt(p, 0));
        out_.sendBin(req.commandId, req.body);
        // Lowered so that reopen may bring back the campaign screen after this battle; the tower
        // and the second battle do the same.
        isReqFightInBattle = false;
        break;
    }
    case BATTLE_IN_JINGJICHANG: {
        auto b = body();
        b.writeString(asText(p, 0));
        b.writeInt(asInt(p, 1));
        out_.sendRegistry(4522, b);
        break;
    }
    case BATTLE_IN_HAOYOUQIECUO:
    case BATTLE_IN_HIRE_FIGHT: {
        // A hired fight closes both modules, a friendly match only the friend one; the request is
        // the same for both.
        if (type == BATTLE_IN_HIRE_FIGHT) out_.closeModule("HireModule");
        out_.closeModule("FriendModule");
        auto b = body();
        b.writeString(asText(p, 0));
        b.writeInt(asInt(p, 1));
        out_.sendBin(4455, b);
        break;
    }
    case BATTLE_IN_INITIALBATTEL:
        if (beginFirstFight_) beginFirstFight_();
        break;
    case BATTLE_IN_PLUNDERMINE: {
        auto b = body();
        b.writeInt(asInt(p, 0));
        out_.sendBin(4955, b);
        break;
    }
    case BATTLE_IN_REVANGE: {
        // Here the number comes first and the text second, the reverse of the arena and friend
        // requests.
        auto b = body();
        b.writeInt(asInt(p, 0));
        b.writeString(asText(p, 1));
        out_.sendBin(4963, b);
        break;
    }
    case BATTLE_IN_ARENA_REVENGE: {
        auto b = body();
        b.writeString(asText(p, 0));
        b.writeInt(asInt(p, 1));
        out_.sendRegistry(4759, b);
        break;
    }
    case BATTLE_IN_ARENA_VIEW:
    case BATTLE_IN_FUBENCHECK:
    case BATTLE_IN_GUILDBATTLE_VIEW: {
        auto b = body();
        b.writeString(asText(p, 0));
        // The second field is fixed at 0; the caller's list supplies only the text.
        b.writeInt(0);
        out_.sendRegistry(4760, b);
        // Only the guild replay leaves this mark, in addition to the request it shares with the
        // other two replays.
        if (type == BATTLE_IN_GUILDBATTLE_VIEW) out_.setOpenGuildType("report");
        break;
    }
    case BATTLE_IN_XIUXIAN: {
        auto b = body();
        b.writeString(asText(p, 0));
        out_.sendRegistry(5036, b);
        break;
    }
    case BATTLE_IN_TOWER:
        out_.sendBin(4806, body());
        isReqFightInBattle = false;
        break;
    case BATTLE_IN_TOWERCHECK: {
        auto b = body();
        b.writeString(asText(p, 0));
        out_.sendBin(5059, b);
        break;
    }
    case BATTLE_IN_WORLDBOSS: sendRequest(out_, worldBoss::ReqWorldBossFightCntPtl()); break;
    case BATTLE_IN_SECONDBATTLE: {
        auto b = body();
        b.writeInt(2);
        out_.sendBin(5112, b);
        isReqFightInBattle = false;
        break;
    }
    case BATTLE_IN_SARVEKROAD: {
        auto b = body();
        b.writeInt(asInt(p, 0));
        out_.sendBin(5230, b);
        break;
    }
    case BATTLE_IN_TRIALBONEMOUNTAIN:
    case BATTLE_IN_TRIALBONEWET: {
        auto b = body();
        // Three numbers are always written, so the body keeps its length when the list is short:
        // {5, 2} goes out as 5, 2, 0.
        for (std::size_t i = 0; i < 3; ++i) b.writeInt(asInt(p, i));
        out_.sendBin(5260, b);
        out_.closeModule("TrialModule");
        break;
    }
    case BATTLE_IN_GUILDRAID: {
        auto b = body();
        b.writeInt(asInt(p, 0));
        out_.sendBin(5241, b);
        out_.closeModule("GuildRaidModule");
        break;
    }
    case BATTLE_IN_TEAMRAID:
        sendRequest(out_, teamRaid::ReqChallengeTeamDuplicateSectionCntPtl(asInt(p, 0), asInt(p, 1)));
        out_.closeModule("TeamRaidModule");
        break;
    // Sends no request, unlike BATTLE_IN_TEAMRAID; it only clears the screen and leaves the kind
    // set for exitBattle.
    case BATTLE_IN_TEAMRAID_FOLLOR: out_.closeModule("TeamRaidModule"); break;
    default: break;  // kinds that send nothing
    }
}

// Undoes the visible side of a start that came to nothing. No screen is reopened, and triggerType
// keeps the failed kind.
void BattleTrigger::failedEnterBattle() {
    out_.hideLoading();
    fighting = false;
    out_.hideGuideMask();
}

// fighting goes down before reopen, so whatever the opening of a module sets off already finds the
// battle over.
void BattleTrigger::exitBattle() {
    fighting = false;
    reopen(triggerType);
}

// Opens the main screen with a record naming the module to show on top of it. Empty panel and
// negative chapterId mean "not given" and leave their keys out; chapter 0 counts as given.
void BattleTrigger::mainWith(const std::string& module, const std::string& panel, int chapterId) {
    auto r = com::makeRecord();
    r->set("open", module);
    if (!panel.empty()) r->set("panel", panel);
    if (chapterId >= 0) r->set("chapterId", chapterId);
    out_.openModule("MainUIModule", r);
}

// The tutorial has priority: when its next step is the town, the main screen opens without a
// record. Otherwise the player returns to the dungeon just played.
void BattleTrigger::campaignOrTown() {
    if (out_.nextGuideStepName() == "主城") {
        out_.openModule("MainUIModule", nullptr);
        return;
    }
    auto r = com::makeRecord();
    // The index counts from 0 and the module's chapters from 1, so index 2 opens chapter 3.
    r->set("chapterId", out_.currChapterIndex() + 1);
    r->set("sectionId", out_.curDupId());
    r->set("raidType", out_.raidType());
    out_.openModule("NormalRaidModule", r);
}

// Kinds that share a case return to the same place, which is how replays come back to the screen
// of the fight they show. A kind without a case opens nothing.
void BattleTrigger::reopen(int kind) {
    switch (kind) {
    case BATTLE_IN_NORMALFUBEN:
    case BATTLE_IN_FUBENCHECK:
        // While the flag is up nothing is opened here.
        if (!isReqFightInBattle) campaignOrTown();
        break;
    case BATTLE_IN_JINGJICHANG:
    case BATTLE_IN_ARENA_REVENGE:
    case BATTLE_IN_ARENA_VIEW: mainWith("ArenaModule"); break;
    case BATTLE_IN_ZUDUIFUBEN: {
        auto r = com::makeRecord();
        r->set("ui", "map");
        out_.openModule("TeamCopyModule", r);
        break;
    }
    case BATTLE_IN_HAOYOUQIECUO: mainWith("FriendModule"); break;
    case BATTLE_IN_INITIALBATTEL:
        out_.closeModule("FightResultModule");
        out_.openModule("MainUIModule", nullptr);
        break;
    case BATTLE_IN_PLUNDERMINE: {
        auto r = com::makeRecord();
        r->set("state", 2);
        out_.openModule("MineModule", r);
        break;
    }
    case BATTLE_IN_REVANGE: out_.openModule("MineModule", nullptr); break;
    case BATTLE_IN_QIANGJIEPET: {
        // Without a kept award the robbery counts as not effective.
        const proto::NormalAwardSrvPtl* a = award_ ? award_() : nullptr;
        // Set before the module opens, so that the pet screen can read it while opening. Only a
        // kept award with mode 0 gives true.
        out_.setHaveEff(a && a->mode == 0);
        out_.openModule("PetModule", nullptr);
        break;
    }
    case BATTLE_IN_REVANGEPET: out_.openModule("PetModule", nullptr); break;
    case BATTLE_IN_HIRE_FIGHT:
        out_.setCurrentSceneDefault();
        out_.openModule("HireModule", nullptr);
        break;
    case BATTLE_IN_XIUXIAN: out_.openModule("AsgardModule", nullptr); break;
    case BATTLE_IN_TOWER:
    case BATTLE_IN_TOWERCHECK:
        if (!isReqFightInBattle) out_.openModule("LostTowerModule", nullptr);
        break;
    case BATTLE_IN_WORLDBOSS: out_.openModule("WorldBossModule", nullptr); break;
    case BATTLE_IN_SECONDBATTLE:
        // Unlike the campaign there is no other destination: if the guide's next step is not the
        // town, nothing opens.
        if (!isReqFightInBattle && out_.nextGuideStepName() == "主城") out_.openModule("MainUIModule", nullptr);
        break;
    case BATTLE_IN_SARVEKROAD: mainWith("SarvekRoadModule"); break;
    case BATTLE_IN_GUILDBATTLE_VIEW: mainWith("GuildModule"); break;
    case BATTLE_IN_TRIALBONEMOUNTAIN: mainWith("TrialModule", "BONEMOUNTAIN"); break;
    case BATTLE_IN_TRIALBONEWET: mainWith("TrialModule", "BONEWET"); break;
    case BATTLE_IN_GUILDRAID:
        mainWith("GuildRaidModule", {}, guildRaidChapterId);
        // The chapter serves one return only; without the reset a later guild raid would come back
        // to the old one.
        guildRaidChapterId = 0;
        break;
    case BATTLE_IN_TEAMRAID:
    case BATTLE_IN_TEAMRAID_FOLLOR: mainWith("TeamRaidModule"); break;
    default: break;
    }
}

}  // namespace battle
