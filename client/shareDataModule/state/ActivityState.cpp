/*
 * Turns activity and event messages into shared state. Each parse reads its fields in wire order
 * into a fresh struct, so the order of the reads is the message format. The commit overloads keep
 * nothing themselves: most copy the message into the ShareDataProxy they are given and then notify
 * listeners. Two exceptions are the operations event, which is passed on without being stored, and
 * the shown content, which is stored without a notification. The ramen shop and experience pool
 * commits also set named countdowns on the shared timer.
 */
#include "client/shareDataModule/state/ActivityState.h"

#include <algorithm>
#include <limits>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"

namespace shareDataModule {

namespace {
// Widens to 64 bits before multiplying: 3,000,000 s becomes 3,000,000,000 ms, which an int32 could
// not hold. A negative time becomes 0.
std::int64_t msOf(std::int32_t seconds) { return std::max<std::int64_t>(std::int64_t{seconds} * 1000, 0); }
}  // namespace

ActivityStateSrvPtl ActivityStateSrvPtl::parse(platform::ByteArray& bytes) {
    ActivityStateSrvPtl m;
    m.isWorldBoss = bytes.readBoolean();
    m.isTeamCopy = bytes.readBoolean();
    m.isBossAllLive = bytes.readBoolean();
    return m;
}

DupOpenStateSrvPtl DupOpenStateSrvPtl::parse(platform::ByteArray& bytes) {
    DupOpenStateSrvPtl m;
    m.chapterId = bytes.readInt();
    m.sectionId = bytes.readInt();
    m.type = bytes.readInt();
    return m;
}

GetRechageAward GetRechageAward::parse(platform::ByteArray& bytes) {
    GetRechageAward m;
    m.income = bytes.readInt();
    m.pos = bytes.readInt();
    m.hasget = bytes.readBoolean();
    m.hasRed = bytes.readBoolean();
    return m;
}

ReturnOpenIncome ReturnOpenIncome::parse(platform::ByteArray& bytes) {
    ReturnOpenIncome m;
    // 5 is the size of one entry, 4 bytes of income plus 1 of red; it must change with the reads
    // below.
    const std::int32_t n = readCountOf<decltype(m.openVec)>(bytes, 5);
    for (std::int32_t i = 0; i < n; ++i) {
        OpenIncome o;
        o.income = bytes.readInt();
        o.red = bytes.readBoolean();
        m.openVec.push_back(o);
    }
    return m;
}

ReturnShowContentIncome ReturnShowContentIncome::parse(platform::ByteArray& bytes) {
    ReturnShowContentIncome m;
    // 16 is the smallest entry: three int32 (12 bytes) plus the 4 bytes an empty string takes.
    const std::int32_t n = readCountOf<decltype(m.incomeVec)>(bytes, 16);
    for (std::int32_t i = 0; i < n; ++i) {
        ShowContentIncome c;
        c.type = bytes.readInt();
        c.start = bytes.readInt();
        c.end = bytes.readInt();
        c.content = bytes.readString();
        m.incomeVec.push_back(std::move(c));
    }
    return m;
}

ToCntLaMianGuanOpen ToCntLaMianGuanOpen::parse(platform::ByteArray& bytes) {
    ToCntLaMianGuanOpen m;
    if (bytes.bytesAvailable() > 0) m.state = bytes.readInt();
    return m;
}

ReturnClawCardInfoSrvPtl ReturnClawCardInfoSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnClawCardInfoSrvPtl m;
    m.freeFriendPtTimes = bytes.readInt();
    m.goldLeftTime = bytes.readInt();
    m.friendPointCost = bytes.readInt();
    m.JinbiGetCard_ONECost = bytes.readInt();
    m.JinbiGetCard_TENCost = bytes.readInt();
    m.totalGoldDarwTime = bytes.readInt();
    return m;
}

ExpPoolInfoSrvPtl ExpPoolInfoSrvPtl::parse(platform::ByteArray& bytes) {
    ExpPoolInfoSrvPtl m;
    m.started = bytes.readBoolean();
    m.minuteExp = bytes.readInt();
    // These three fields are on the wire only while the pool is started. Otherwise they stay 0,
    // and the commit then sets the countdown to 0.
    if (m.started) {
        m.leftTime = bytes.readInt();
        m.exp = bytes.readInt();
        m.maxExp = bytes.readInt();
    }
    return m;
}

void ActivityState::commit(ShareDataProxy& s, const ActivityStateSrvPtl& msg, const Notify& notify) {
    s.isTeamCopy = msg.isTeamCopy;
    s.isWorldBoss = msg.isWorldBoss;
    s.isAllBossDead = !msg.isBossAllLive;
    notify(ShareDataProxy::PROTOCOL_ACTIVITY_STATE, {});
}

void ActivityState::commit(const std::shared_ptr<ReturnOpActivityInfoSrvPtl>& msg, const Notify& notify) {
    notify(ShareDataProxy::PROTOCOL_OPACTIVITY, msg);
}

void ActivityState::commit(ShareDataProxy& s, const std::shared_ptr<GetRechageAward>& msg, const Notify& notify) {
    // The wheel has its own fields and notification, but there is no return here: the same message
    // still goes through the list update and the PROTOCOL_RECEIVERETURN notification below.
    if (msg->income == BIG_WHEEL) {
        s.incomeId = BIG_WHEEL;
        s.red = msg->hasRed;
        notify(ShareDataProxy::PROTOCOL_UPDATE_OPEN_INCOME, {});
    }
    // The list pointer may still be null if no 5158 was committed. The first entry with this
    // income is changed in place, so holders of the shared vector see the new flag; an income not
    // in the list adds nothing.
    if (s.openIncomeVec) {
        auto it = std::find_if(s.openIncomeVec->begin(), s.openIncomeVec->end(),
                               [&](const OpenIncome& o) { return o.income == msg->income; });
        if (it != s.openIncomeVec->end()) it->red = msg->hasRed;
    }
    notify(ShareDataProxy::PROTOCOL_RECEIVERETURN, msg);
}

void ActivityState::commit(ShareDataProxy& s, ReturnOpenIncome msg, const Notify& notify) {
    // Puts a new vector in the store instead of refilling the old one, so a listener still holding
    // the earlier list keeps it unchanged.
    s.openIncomeVec = std::make_shared<std::vector<OpenIncome>>(std::move(msg.openVec));
    notify(ShareDataProxy::PROTOCOL_OPEN_INCOME, s.openIncomeVec);
}

void ActivityState::commit(ShareDataProxy& s, ReturnShowContentIncome msg) {
    s.showContentVec = std::make_shared<std::vector<ShowContentIncome>>(std::move(msg.incomeVec));
}

void ActivityState::commit(ShareDataProxy& s, const ToCntLaMianGuanOpen& msg, const Notify& notify) {
    s.lamianState = msg.state;
    // State 1 ends the wait stored under ENGNotifyResp; any other state leaves that countdown
    // running.
    if (msg.state == 1) ShareDataProxy::cdTimer().setCD(std::string(ShareDataProxy::ENGNotifyResp), 0);
    notify(ToCntLaMianGuanOpen_UPDATE, com::makeRecord({{"state", msg.state}}));
}

void ActivityState::commit(ShareDataProxy& s, const std::shared_ptr<ReturnClawCardInfoSrvPtl>& msg,
                           const Notify& notify) {
    // Sent before the mark is recomputed, so a listener running inside this call still finds the
    // previous hasMarkToClawCard in the store.
    notify(PROTOCOL_CLAWCARD_INFO, msg);
    // Either a free friend draw or an elapsed gold wait sets the mark: 0 free draws with
    // goldLeftTime 0 gives true, with goldLeftTime 120 false. It is worked out per message, not as
    // time passes.
    s.hasMarkToClawCard = msg->freeFriendPtTimes > 0 || msg->goldLeftTime == 0;
    notify(MARK_JIANZHU_HONGDIAN, com::makeRecord({{"uiid", ClawCardModuleID}, {"hasMark", s.hasMarkToClawCard}}));
}

void ActivityState::commit(ShareDataProxy& s, const std::shared_ptr<ExpPoolInfoSrvPtl>& msg, const Notify& notify) {
    s.expPaozaoData = msg;
    // The timer counts in milliseconds, so leftTime 90 is set as 90000. It is set before the
    // notification so that listeners find the new countdown.
    ShareDataProxy::cdTimer().setCD(std::string(ShareDataProxy::SPA_CD_TIMER), msOf(msg->leftTime));
    notify(ShareDataProxy::PROTOCOL_TRAININGROOM_INFO, com::makeRecord({{"started", msg->started},
                                                                        {"minuteExp", msg->minuteExp},
                                                                        {"leftTime", msg->leftTime},
                                                                        {"exp", msg->exp},
                                                                        {"maxExp", msg->maxExp}}));
}

void ActivityState::commit(ShareDataProxy& s, const DupOpenStateSrvPtl& msg, const Notify& notify) {
    s.raidType = msg.type;
    // Normal and elite progress are kept apart, and a message moves just one pair. Type 1 with
    // chapter 3, section 2 sets the elite pair to 3 and 2 and leaves chapterId and sectionId as
    // they were; raidType tells listeners which pair changed.
    if (msg.type == 0) {
        s.chapterId = msg.chapterId;
        s.sectionId = msg.sectionId;
    } else {
        s.eliteChapterId = msg.chapterId;
        s.eliteSectionId = msg.sectionId;
    }
    notify(ShareDataProxy::PROTOCOL_DUPOPENSTATE, {});
}

}  // namespace shareDataModule
