/*
 * Decodes the four gift messages, stores them and works out the flags behind the gift-pack mark.
 * Each commit writes the store before it notifies. The online prizes depend on a shared counter in
 * ShareDataProxy::cdTimer(): committing a message with a body sets it, and lefttime and
 * cangetprize read it on each call, so their results change with time without a new message.
 */
#include "client/shareDataModule/state/GiftState.h"

#include <algorithm>
#include <limits>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"

namespace shareDataModule {

ToCntLiBaoLoginPrize ToCntLiBaoLoginPrize::parse(platform::ByteArray& bytes) {
    ToCntLiBaoLoginPrize m;
    m.month = bytes.readInt();
    m.coverNum = bytes.readInt();
    const std::int32_t n = readCountOf<decltype(m.dayprizeInfo)>(bytes, 8);
    for (std::int32_t i = 0; i < n; ++i) {
        m.dayprizeInfo.emplace_back(bytes);
        if (m.dayprizeInfo.back().state == 2) ++m.signTimes;
    }
    return m;
}

void OnLinePrize::parseBinary(platform::ByteArray& bytes) {
    id = bytes.readInt();
    name = bytes.readString();
    needTime = bytes.readInt();
    canget = bytes.readBoolean();
    award = std::make_shared<utils::CommonAward>();
    award->parserBinary(bytes);
}

ToCntLiBaoOnlineState ToCntLiBaoOnlineState::parse(platform::ByteArray& bytes) {
    ToCntLiBaoOnlineState m;
    if (bytes.bytesAvailable() == 0) return m;
    m.hasBody = true;
    m.onLineTime = bytes.readInt();
    const std::int32_t n = readCountOf<decltype(m.prize)>(bytes, 13);
    for (std::int32_t i = 0; i < n; ++i) {
        OnLinePrize p;
        p.parseBinary(bytes);
        m.prize.push_back(std::move(p));
    }
    return m;
}

std::int64_t ToCntLiBaoOnlineState::onlineSeconds() {
    const std::int64_t ms = ShareDataProxy::cdTimer().getCD(onLineTimer);
    // A negative reading counts as 0, and the division drops part seconds: 90,500 ms gives 90.
    return ms < 0 ? 0 : ms / 1000;
}

// Returns the first prize in message order that has canget set. The pointer refers into prize, so
// it is valid only while that vector is unchanged.
const OnLinePrize* ToCntLiBaoOnlineState::lastCanGet() const {
    for (const OnLinePrize& p : prize)
        if (p.canget) return &p;
    return nullptr;
}

// A needTime of 600 with 450 s on the counter gives 150, and the result turns negative once the
// time has passed. It is also 0 when no prize has canget set, so a caller has to check state() to
// tell the cases apart.
std::int64_t ToCntLiBaoOnlineState::lefttime() const {
    const OnLinePrize* p = lastCanGet();
    return p ? p->needTime - onlineSeconds() : 0;
}

bool ToCntLiBaoOnlineState::cangetprize() const {
    const OnLinePrize* p = lastCanGet();
    // The comparison is strict: at exactly needTime seconds the answer is still false.
    return p && p->needTime < onlineSeconds();
}

std::shared_ptr<utils::CommonAward> ToCntLiBaoOnlineState::award() const {
    const OnLinePrize* p = lastCanGet();
    return p ? p->award : nullptr;
}

ReturnLevelPrizeInfo ReturnLevelPrizeInfo::parse(platform::ByteArray& bytes) {
    ReturnLevelPrizeInfo m;
    const std::int32_t n = readCount(
        bytes, 9, GameLogic::heldBytes<decltype(m.prize)::value_type>() + GameLogic::sharedBytes<utils::CommonAward>());
    for (std::int32_t i = 0; i < n; ++i) {
        LiBaoLevelPrize2 p;
        p.level = bytes.readInt();
        p.canget = bytes.readBoolean();
        p.award = std::make_shared<utils::CommonAward>();
        p.award->parserBinary(bytes);
        m.prize.push_back(std::move(p));
    }
    return m;
}

ToSevenLoginInfodata ToSevenLoginInfodata::parse(platform::ByteArray& bytes) {
    ToSevenLoginInfodata m;
    m.type = bytes.readInt();
    m.contineyDay = bytes.readInt();
    const std::int32_t n = readCountOf<decltype(m.dayContinueInfo)>(bytes, 8);
    for (std::int32_t i = 0; i < n; ++i) {
        SevenInfo d;
        d.day = bytes.readInt();
        d.state = bytes.readInt();
        m.dayContinueInfo.push_back(d);
    }
    return m;
}

void GiftState::commit(ShareDataProxy& s, std::shared_ptr<ToCntLiBaoLoginPrize> msg, const Notify& notify) {
    // Must be taken before the store is written; it lets OPEN_LOGINLIBAO_ONLINE go out just for a
    // commit that finds no earlier sign-in message.
    const bool first = s.libaoLoginPrizePtl == nullptr;
    // Computed before msg is moved into the store, since msg is null after that.
    s.hasLoginPrize = std::any_of(msg->dayprizeInfo.begin(), msg->dayprizeInfo.end(),
                                  [](const utils::LoginDayPrize& d) { return d.state == 1; });
    s.libaoLoginPrizePtl = std::move(msg);
    notify(ShareDataProxy::ToCntLiBaoLoginPrize_UPDATE, {});
    if (s.libaoOnlineStatePtl) notify(ShareDataProxy::LiBao_Online_LeftTime_UPDATE, {});
    if (first) notify(ShareDataProxy::OPEN_LOGINLIBAO_ONLINE, {});
}

void GiftState::commit(ShareDataProxy& s, std::shared_ptr<ToCntLiBaoOnlineState> msg, const Notify& notify) {
    if (msg->hasBody) {
        // Widened to 64 bits before multiplying: 3,000,000 s is 3,000,000,000 ms, above the int32
        // limit. A negative time starts the counter at 0.
        const std::int64_t ms = static_cast<std::int64_t>(msg->onLineTime) * 1000;
        ShareDataProxy::cdTimer().setCD(std::string(ToCntLiBaoOnlineState::onLineTimer), std::max<std::int64_t>(ms, 0),
                                        GameLogic::CooldownTimer::StepTime);
    }
    s.libaoOnlineStatePtl = msg;
    notify(ShareDataProxy::ToCntLiBaoOnlineState_UPDATE, {});
    // lefttime reads the counter, so this has to follow setCD. A message with an empty body has no
    // prize and sends 0.
    notify(ShareDataProxy::LiBao_Online_LeftTime_UPDATE, msg->lefttime());
}

void GiftState::commit(ShareDataProxy& s, std::shared_ptr<ReturnLevelPrizeInfo> msg, const Notify& notify) {
    s.hasLevelPrize = std::any_of(msg->prize.begin(), msg->prize.end(), [](const auto& p) { return p.canget; });
    s.levelPrizeInfo = msg;
    notify(ShareDataProxy::LEVEL_PRIZE_UPDATE, com::makeRecord({{"info", msg}}));
}

void GiftState::commit(ShareDataProxy& s, std::shared_ptr<ToSevenLoginInfodata> msg, const Notify& notify) {
    s.senondBool = msg->type;
    s.contineyDay = msg->contineyDay;
    // Copies the days, so the message passed to notify keeps its own list.
    s.sevenLoginInfo = std::make_shared<std::vector<SevenInfo>>(msg->dayContinueInfo);
    notify(ShareDataProxy::UPDATA_SEVLOGIN_AWARD, msg);
}

bool GiftState::hasGiftPackMark(const ShareDataProxy& s) {
    if (s.hasLoginPrize) return true;
    // The state() test rules out the 0 that lefttime gives without a prize; otherwise the mark
    // would show with no online prize on offer.
    if (s.libaoOnlineStatePtl && s.libaoOnlineStatePtl->lefttime() <= 0 && s.libaoOnlineStatePtl->state() != 0)
        return true;
    return s.hasLevelPrize;
}

}  // namespace shareDataModule
