/*
 * Decodes arena, guild and team-dungeon messages and keeps what the main screen needs from them.
 * Guild and team data go into the ShareDataProxy passed in, while arena attempts and cooldown go
 * through ShareDataProxy::run() and the shared countdown timer. For the arena, decoding 4521
 * starts the countdown, commitArena keeps the attempts, and arenaStep then turns both into the red
 * dot. Guild-war reports are also appended to the run's capped lists. The recruiting link parser
 * stands apart and touches no state.
 */
#include "client/shareDataModule/state/ArenaGuildTeamState.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/loop/Services.h"

namespace shareDataModule {

UpdateDuplicateTeamInfoSrvPtl UpdateDuplicateTeamInfoSrvPtl::parse(platform::ByteArray& bytes) {
    UpdateDuplicateTeamInfoSrvPtl msg;
    const std::int32_t n = readCountOf<decltype(msg.teamInfos)>(bytes, TeamDuplicateTeamMemberInfo::MIN_BYTES);
    msg.teamInfos.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) msg.teamInfos.push_back(TeamDuplicateTeamMemberInfo::read(bytes));
    return msg;
}

GuildReportLists& GuildReportLists::run() { return platform::Services::current().ensure<GuildReportLists>(); }

void MyBillBoardInfo::paresBinary(platform::ByteArray& bytes) {
    place = bytes.readInt();
    isHavePrize = bytes.readBoolean();
    hasRankPrize = bytes.readBoolean();
    hasRPPrize = bytes.readBoolean();
    win = bytes.readInt();
    fail = bytes.readInt();
    rp = bytes.readInt();
    targetRP = bytes.readInt();
    title = bytes.readInt();
    const std::int32_t n = readCountOf<decltype(reelInfoVec)>(bytes, 4);
    // Emptied first so that reading into the same object again replaces the slots instead of
    // adding to them.
    reelInfoVec.clear();
    for (std::int32_t i = 0; i < n; ++i) {
        // Slots are numbered from 1, so three entries get 1, 2 and 3 in wire order.
        auto slot = std::make_shared<GameLogic::ReelInfo>(i + 1);
        slot->paresBinary(bytes);
        reelInfoVec.push_back(std::move(slot));
    }
}

void BillboardFighter::paresBinary(platform::ByteArray& bytes) {
    if (bytes.bytesAvailable() == 0) return;
    guid = bytes.readString();
    name = bytes.readString();
    // The order of this pointer list is the wire order. Swapping two names still compiles but puts
    // the values into the wrong fields; the same holds for the other loops of this shape below.
    for (std::int32_t* f : {&appr, &level, &fightScore, &place, &trend, &repute, &wincnt, &failcnt, &title, &star})
        *f = bytes.readInt();
}

void BillboardMyInfoRespProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    // Everything is read into a temporary and copied over after the last read, so a read that
    // throws midway leaves this message and the countdown as they were. A new field needs both a
    // read into the temporary and a copy below.
    BillboardMyInfoRespProtocol next(id);
    next.info.paresBinary(*b);
    const std::int32_t n = readCountOf<decltype(next.fighters)>(*b, 1);
    for (std::int32_t i = 0; i < n; ++i) {
        BillboardFighter f;
        f.paresBinary(*b);
        next.fighters.push_back(std::move(f));
    }
    for (std::int32_t* f : {&next.leftAttackTimes, &next.nextAttackTime, &next.refreshMoney, &next.attackTimesMoney,
                            &next.winTimer, &next.leftrefreshcnt, &next.buyrefreshneedyb})
        *f = b->readInt();
    info = std::move(next.info);
    fighters = std::move(next.fighters);
    leftAttackTimes = next.leftAttackTimes;
    nextAttackTime = next.nextAttackTime;
    refreshMoney = next.refreshMoney;
    attackTimesMoney = next.attackTimesMoney;
    winTimer = next.winTimer;
    leftrefreshcnt = next.leftrefreshcnt;
    buyrefreshneedyb = next.buyrefreshneedyb;
    // Seconds become 64-bit milliseconds, with a negative wait set as 0. This happens while
    // decoding, so the countdown already runs when commitArena gets the message.
    const std::int64_t ms = std::int64_t{nextAttackTime} * 1000;
    ShareDataProxy::cdTimer().setCD(std::string(nextAttackTimerName), std::max<std::int64_t>(ms, 0));
}

void ArenaUpgradeUpdateResponseProtocol::getData() {
    if (platform::ByteArray* b = body()) level = b->readInt();
}

JoinGuildInfoSrvPtl JoinGuildInfoSrvPtl::parse(platform::ByteArray& bytes) {
    JoinGuildInfoSrvPtl m;
    m.guid = bytes.readString();
    m.name = bytes.readString();
    for (std::int32_t* f : {&m.post, &m.level, &m.exp, &m.maxexp, &m.appr, &m.state, &m.limit}) *f = bytes.readInt();
    m.worship = bytes.readBoolean();
    return m;
}

GuildBattleReportInfo GuildBattleReportInfo::parse(platform::ByteArray& bytes) {
    GuildBattleReportInfo m;
    m.type = bytes.readInt();
    m.maxWin = bytes.readInt();
    // An empty match carries totals instead of a fight, so reportInfo stays null here; for the
    // other types emptyPlayer stays null.
    if (m.type == 0) {
        auto e = std::make_shared<EmptyMatch>();
        for (std::int32_t* f : {&e->money, &e->repution, &e->score, &e->totalMoney, &e->totalRepution, &e->totalScore,
                                &e->selfWinCount, &e->selfLoseCount})
            *f = bytes.readInt();
        m.emptyPlayer = std::move(e);
        return m;
    }
    m.reportInfo = GuildFightReportUnit::read(bytes);
    if (m.type == 3) {
        const std::int32_t n = readCountOf<decltype(m.rankVec)>(bytes, GuildGroup::WIRE_BYTES);
        m.rankVec.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) m.rankVec.push_back(GuildGroup::read(bytes));
    }
    return m;
}

std::shared_ptr<GuildFightReportUnit> GuildFightReportUnit::read(platform::ByteArray& bytes) {
    auto u = std::make_shared<GuildFightReportUnit>();
    u->type = bytes.readInt();
    u->activeTime = bytes.readInt();
    for (std::string* s : {&u->winGuildGuid, &u->winguildName, &u->winName, &u->winGuid, &u->loseGuildGuid,
                           &u->loseGuildName, &u->loseName, &u->loseGuid})
        *s = bytes.readString();
    u->winCount = GameLogic::readTally(bytes, "guild war streak");
    u->endWinCount = GameLogic::readTally(bytes, "guild war streak ended");
    for (std::int32_t* f : {&u->money, &u->repution, &u->score, &u->seqId}) *f = bytes.readInt();
    // This is the unit's own type, read from its first int32, not the type of the enclosing
    // report. With any other value selfData stays null.
    if (u->type == 1) {
        auto self = std::make_shared<MaxWinUnit>();
        for (std::int32_t* f : {&self->selfScore, &self->totalMoney, &self->totalReputation, &self->totalScore,
                                &self->selfWinCount, &self->selfLoseCount})
            *f = bytes.readInt();
        self->reward = std::make_shared<utils::CommonAward>();
        self->reward->parserBinary(bytes);
        u->selfData = std::move(self);
    }
    return u;
}

GuildGroup GuildGroup::read(platform::ByteArray& bytes) {
    GuildGroup g;
    g.guid = bytes.readString();
    g.name = bytes.readString();
    for (std::int32_t* f : {&g.appr, &g.level, &g.score, &g.rank}) *f = bytes.readInt();
    return g;
}

void ArenaGuildTeamState::commitArena(const BillboardMyInfoRespProtocol& msg) {
    // These values live on the run's proxy, where arenaStep reads leftTimes and overwrites
    // resetTime with the timer's remaining time.
    ShareDataProxy::run().leftTimes = msg.leftAttackTimes;
    // The attack countdown in milliseconds, as the countdown timer keeps it.
    ShareDataProxy::run().resetTime = std::int64_t{msg.nextAttackTime} * 1000;
}

bool ArenaGuildTeamState::arenaStep(ShareDataProxy& s, const Notify& notify) {
    const std::int64_t left = ShareDataProxy::cdTimer().getCD(BillboardMyInfoRespProtocol::nextAttackTimerName);
    ShareDataProxy::run().resetTime = left;
    // The dot needs an attempt left and no wait. With 3 attempts and 5000 ms left the mark is off
    // and the step returns true; at 0 ms the mark goes on and it returns false. The notification
    // comes before the return, so the last step still announces the change.
    s.hasMarkToArena = ShareDataProxy::run().leftTimes > 0 && ShareDataProxy::run().resetTime == 0;
    notify(MARK_JIANZHU_HONGDIAN, com::makeRecord({{"uiid", ArenaModuleID}, {"hasMark", s.hasMarkToArena}}));
    return left > 0;
}

void ArenaGuildTeamState::commit(ShareDataProxy& s, const std::shared_ptr<JoinGuildInfoSrvPtl>& msg,
                                 const Notify& notify) {
    s.guildInfo = msg;
    notify(ShareDataProxy::PROTOCOL_UPDATEGUILDINFO, {});
}

void ArenaGuildTeamState::commitGuildSignIn(ShareDataProxy& s, bool sign, const Notify& notify) {
    s.guildSignIn = sign;
    notify(ShareDataProxy::PROTOCOL_SIGNINGUILD, sign);
}

void ArenaGuildTeamState::commit(ShareDataProxy& s, const std::shared_ptr<GuildBattleReportInfo>& msg,
                                 const Notify& notify) {
    s.guildBattleReportInfo = msg;
    // Raised by an own fight and not lowered here, so later reports of other types still announce
    // the mark until the flag is cleared elsewhere.
    if (msg->type == 1) s.guildbattlenofity = true;
    auto& lists = GuildReportLists::run();
    // Room is made before the switch appends: a list holding 21 entries drops its oldest, goes to
    // 20, and is back at 21 after the push.
    for (auto* list : {&lists.guildReportVec, &lists.worldReportVec, &lists.playerReportVec})
        if (list->size() >= GuildReportLists::MAX_ENTRIES) list->erase(list->begin());
    // The entry shares the message's objects rather than copying them, so for type 0 all three
    // lists point to the same EmptyMatch.
    const GuildReportEntry entry{msg->emptyPlayer, msg->reportInfo};
    switch (msg->type) {
    case 0:
        lists.guildReportVec.push_back(entry);
        lists.worldReportVec.push_back(entry);
        lists.playerReportVec.push_back(entry);
        break;
    case 1:
        lists.playerReportVec.push_back(entry);
        // Follows the message type, while selfData depends on the unit's type, so this can become
        // null even for an own fight and readers must check it.
        s.selfGuildBattleInfo = msg->reportInfo ? msg->reportInfo->selfData : nullptr;
        break;
    case 2: lists.guildReportVec.push_back(entry); break;
    case 3: lists.worldReportVec.push_back(entry); break;
    // An unknown type adds no entry, yet it is still stored as the latest report and both
    // notifications go out.
    default: break;
    }
    notify(PROTOCOL_GUILDREPORTINFO, {});
    notify(MARK_JIANZHU_HONGDIAN, com::makeRecord({{"uiid", GuildModuleID}, {"hasMark", s.guildbattlenofity}}));
}

void ArenaGuildTeamState::commitTeamMembers(ShareDataProxy& s, std::vector<TeamDuplicateTeamMemberInfo> members,
                                            const Notify& notify) {
    // The store and the notification share this vector; the next member list gets a new one, so an
    // earlier payload keeps its contents.
    s.teamInfos = std::make_shared<std::vector<TeamDuplicateTeamMemberInfo>>(std::move(members));
    notify(UPDATE_TEAMDUP, s.teamInfos);
}

void ArenaGuildTeamState::commitInvite(ShareDataProxy& s, bool isEmpty, const Notify& notify) {
    s.isJoinDupeEmpty = isEmpty;
    notify(ShareDataProxy::PROTOCOL_TEAMRAID_INVITE, {});
}

std::optional<PendingTeamJoin> ArenaGuildTeamState::parseRecruitLink(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Stops at five fields, which is enough to know the text has too many. "12|3|abc|Gate" splits
    // into four and passes; "1|2|3|4|5|6" stops at five and is rejected below. A trailing bar
    // yields an empty last field, which still counts.
    while (fields.size() <= 4) {
        const std::size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (fields.size() != 4) return std::nullopt;
    auto number = [](std::string_view f) -> std::optional<std::int32_t> {
        std::int32_t v = 0;
        const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
        // from_chars stops at the first character it can't use, so the end check is what rejects
        // "12x". Empty fields and values beyond int32 fail too; "-5" is accepted, "+5" and leading
        // spaces are not.
        if (f.empty() || ec != std::errc() || end != f.data() + f.size()) return std::nullopt;
        return v;
    };
    const auto duplicate = number(fields[0]);
    const auto section = number(fields[1]);
    if (!duplicate || !section || fields[2].empty() || fields[2].size() > MAX_LINK_GUID) return std::nullopt;
    // The fields are views into the caller's text, so the leader is copied to let the result
    // outlive it. The fourth field counts towards the format but is otherwise dropped.
    return PendingTeamJoin{*duplicate, *section, std::string(fields[2])};
}

}  // namespace shareDataModule
