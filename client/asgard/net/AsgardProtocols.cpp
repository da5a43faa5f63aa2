/*
 * Reads the cultivation's replies from their bodies and starts its countdowns as part of parsing.
 * Each getData() returns at once without a body, otherwise reads into locals and then assigns the
 * fields; replies that carry times then set them on the current run's timer. The screen finds them
 * there under the same names, so the countdowns go on without it.
 */
#include "client/asgard/net/AsgardProtocols.h"

#include "client/GameLogic/Item/RecordList.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/NetManager/ProtocolInspector.h"
#include "platform/loop/Services.h"

namespace asgard {

namespace {

// The cultivation's countdowns of the run: they outlive every screen of it.
struct AsgardTimerState {
    static constexpr std::string_view SERVICE_NAME = "cultivation countdowns";
    std::unique_ptr<GameLogic::CooldownTimer> timer;
};

using GameLogic::readList;

// The registry makes a reply without a run: it is parsed in a turn of the run
// that read it, which is the current one while that turn runs.
GameLogic::CooldownTimer& parsingRunTimer() { return asgardTimer(platform::Services::current()); }

// Widened before the product, as 32 bits would overflow: 3,000,000 seconds are 3,000,000,000 ms,
// above the limit of 2,147,483,647.
std::int64_t ms(std::int32_t seconds) { return static_cast<std::int64_t>(seconds) * 1000; }

void setHeadTimers(const CultivationHead& h) {
    auto& t = parsingRunTimer();
    t.setCD(std::string(AsgardReturnCultivationReportInfo::RUB_TIME_NAME), ms(h.nextcanrubtime));
    t.setCD(std::string(AsgardReturnCultivationReportInfo::BLESS_TIME_NAME), ms(h.bigblessexpiretime));
}

}  // namespace

// Makes the timer at the first call for a run and returns that same one afterwards, so parser and
// screen must pass the same run to meet.
GameLogic::CooldownTimer& asgardTimer(platform::Services& run) {
    auto& state = run.ensure<AsgardTimerState>();
    if (!state.timer) state.timer = std::make_unique<GameLogic::CooldownTimer>(&run.loop());
    return *state.timer;
}

void AsgardRequestRubCultivationTarget::setData(std::any value) {
    clientData = getEmpty();
    // A value that holds no RubTarget adds no guid to the new body.
    if (const auto* t = std::any_cast<RubTarget>(&value)) clientData->writeString(t->guid);
}

void CultivationHead::parse(platform::ByteArray& b) {
    // The fields carry no tags, so the order of the reads is the format: a swapped or missing read
    // shifts all that follow.
    rubTimes = b.readInt();
    cultivationtime = b.readInt();
    nextcanrubtime = b.readInt();
    iscultivation = b.readBoolean();
    iscanbigbless = b.readBoolean();
    bigblessname = b.readString();
    secondname = b.readString();
    bigblessexpiretime = b.readInt();
    waitbigblesssum = b.readInt();
    waitbigblessnum = b.readInt();
}

void AsgardReturnCultivationReportInfo::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    // Members and countdowns are touched only after the last read, so a read that throws leaves
    // the reply as it was.
    CultivationHead h;
    h.parse(*b);
    auto list = readList<CultivationReport>(*b);
    const std::int32_t left = b->readInt();
    head = std::move(h);
    reports = std::move(list);
    cd = left;
    setHeadTimers(head);
    parsingRunTimer().setCD(std::string(CD_TIME_NAME), ms(cd));
}

void AsgardUpdateCultivationInfo::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    CultivationHead h;
    h.parse(*b);
    std::optional<CultivationReport> own;
    // The own report is in the body only when the head says a cultivation runs; reading it
    // regardless would eat the seconds left that follow.
    if (h.iscultivation) {
        own.emplace();
        own->parse(*b);
    }
    const std::int32_t left = b->readInt();
    head = std::move(h);
    report = std::move(own);
    cd = left;
    setHeadTimers(head);
    parsingRunTimer().setCD(std::string(AsgardReturnCultivationReportInfo::CD_TIME_NAME), ms(cd));
}

void AsgardReturnCultivationInfo::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    const std::int32_t cur = b->readInt();
    auto list = readList<AsgardBeast>(*b);
    const std::int32_t need = b->readInt();
    const std::int32_t refresh = b->readInt();
    const std::int32_t quick = b->readInt();
    curappr = cur;
    beasts = std::move(list);
    needmoney = need;
    refreshmoney = refresh;
    quickrefresh = quick;
}

void AsgardReturnBigBlessWaiter::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    auto list = readList<BigBlessWaiter>(*b);
    // The holder follows the list as a record of its own, so it must be read after the waiters and
    // is not one of them.
    BigBlessWaiter holder;
    holder.parse(*b);
    const std::int32_t expire = b->readInt();
    waiters = std::move(list);
    current = std::move(holder);
    expiretime = expire;
    parsingRunTimer().setCD(std::string(TIMENAME), expiretime);
}

void registerAsgardProtocols() {
    using NetManager::ProtocolInspector;
    ProtocolInspector::registerClass<AsgardReturnCultivationReportInfo>("AsgardReturnCultivationReportInfo");
    ProtocolInspector::registerClass<AsgardUpdateCultivationInfo>("AsgardUpdateCultivationInfo");
    ProtocolInspector::registerClass<AsgardReturnCultivationInfo>("AsgardReturnCultivationInfo");
    ProtocolInspector::registerClass<AsgardReturnBigBlessWaiter>("AsgardReturnBigBlessWaiter");
    ProtocolInspector::registerClass<ReturnRubResSrvPtl>("ReturnRubResSrvPtl");
}

}  // namespace asgard
