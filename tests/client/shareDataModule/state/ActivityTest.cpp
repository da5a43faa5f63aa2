// Activity and event state: claim results of events, the ramen shop, the
// card-draw hall's red dot, the experience pool and the campaign open state.
#include "tests/client/shareDataModule/state/StateFixtures.h"

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using namespace shareDataModule;
using statetest::Body;
using statetest::Recorder;

// Builds messages as bytes, parses them and commits them straight to the store, with no connection
// involved. What a commit would announce goes into the recorder `rec`, so a test can check the
// store's fields together with the names, bodies and order of the notifications.
class ActivityTest : public statetest::StoreTest {
protected:
    void claim(int income, bool hasRed) {
        platform::ByteArray b = Body().i32(income).i32(0).flag(true).flag(hasRed).done();
        ActivityState::commit(store, std::make_shared<GetRechageAward>(GetRechageAward::parse(b)), rec.sink());
    }
};

TEST_F(ActivityTest, ClaimResultsFollowTheFirstOpenEventOfTheirId) {
    claim(7000, false);  // before any open list: only relayed
    EXPECT_EQ(rec.names(), std::vector<std::string>{"protocol_receive_turn"});
    // The leading 3 is the number of entries, each an id and a red-dot flag. Id 7000 appears twice
    // on purpose, to show which of the two a claim changes.
    platform::ByteArray open = Body().i32(3).i32(6024).flag(true).i32(7000).flag(true).i32(7000).flag(true).done();
    ActivityState::commit(store, ReturnOpenIncome::parse(open), rec.sink());
    EXPECT_EQ(rec.names().back(), "protocol_open_income");
    rec.clear();
    claim(6024, false);
    EXPECT_EQ(store.incomeId, 6024);
    EXPECT_FALSE(store.red);
    EXPECT_FALSE(store.openIncomeVec->at(0).red);
    // The changed list is announced before the claim result is relayed.
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"protocol_update_open_income", "protocol_receive_turn"}));
    rec.clear();
    // Set by hand, because the claim for 6024 has just cleared it. The claim for 7000 must then
    // leave it true.
    store.red = true;
    claim(7000, false);
    EXPECT_EQ(rec.names(), std::vector<std::string>{"protocol_receive_turn"});
    EXPECT_TRUE(store.red);  // another event leaves the big wheel's mark alone
    EXPECT_FALSE(store.openIncomeVec->at(1).red);
    EXPECT_TRUE(store.openIncomeVec->at(2).red);  // only the first entry of the id
}

TEST_F(ActivityTest, RamenCardDrawPoolAndCampaign) {
    auto& cd = ShareDataProxy::cdTimer();
    platform::ByteArray zero = Body().i32(0).done();
    ActivityState::commit(store, ToCntLaMianGuanOpen::parse(zero), rec.sink());
    EXPECT_EQ(cd.getCD("ENGNotifyResp"), -1);  // state 0 leaves the countdown as it was
    platform::ByteArray empty;
    // An empty body reads as state 0 instead of failing.
    EXPECT_EQ(ToCntLaMianGuanOpen::parse(empty).state, 0);
    platform::ByteArray one = Body().i32(1).done();
    ActivityState::commit(store, ToCntLaMianGuanOpen::parse(one), rec.sink());
    EXPECT_EQ(store.lamianState, 1);
    EXPECT_EQ(cd.getCD("ENGNotifyResp"), 0);

    rec.clear();
    // With no free draw, a gold value of 1 gives no mark and 0 gives one. With two free draws the
    // mark is there even though gold is 5.
    for (auto [free, gold, mark] : {std::tuple{0, 1, false}, {0, 0, true}, {2, 5, true}}) {
        platform::ByteArray b = Body().i32(free).i32(gold).i32(1).i32(2).i32(3).i32(4).done();
        ActivityState::commit(store, std::make_shared<ReturnClawCardInfoSrvPtl>(ReturnClawCardInfoSrvPtl::parse(b)),
                              rec.sink());
        EXPECT_EQ(store.hasMarkToClawCard, mark);
        // The last notification of each commit carries the mark as a record, while the card
        // information itself is sent first.
        auto body = std::any_cast<com::RecordPtr>(rec.sent.back().second);
        EXPECT_EQ(body->value<int>("uiid"), 21);
        EXPECT_EQ(body->value<bool>("hasMark"), mark);
    }
    EXPECT_EQ(rec.names()[0], "protocol_clawcard_info");

    // The third field is the time left in seconds, so 90 starts the countdown at 90000 ms.
    platform::ByteArray running = Body().flag(true).i32(30).i32(90).i32(500).i32(900).done();
    ActivityState::commit(store, std::make_shared<ExpPoolInfoSrvPtl>(ExpPoolInfoSrvPtl::parse(running)), rec.sink());
    EXPECT_EQ(cd.getCD("SPA_CD_TIMER"), 90000);
    loop.advance(1000);
    EXPECT_EQ(cd.getCD("SPA_CD_TIMER"), 89000);
    // An idle pool's message ends after two fields. The remaining values come out as 0, and the
    // countdown still at 89000 is set to 0 as well.
    platform::ByteArray idle = Body().flag(false).i32(30).done();
    ActivityState::commit(store, std::make_shared<ExpPoolInfoSrvPtl>(ExpPoolInfoSrvPtl::parse(idle)), rec.sink());
    EXPECT_EQ(cd.getCD("SPA_CD_TIMER"), 0);
    auto pool = std::any_cast<com::RecordPtr>(rec.sent.back().second);
    EXPECT_EQ(pool->value<int>("leftTime"), 0);
    EXPECT_EQ(pool->value<int>("exp"), 0);

    // The type chooses the field: 0 writes chapterId = 4, while 2 and 1 write eliteChapterId = 6
    // and then 5. That chapterId is still 4 after the loop shows that the elite types did not
    // touch it.
    for (auto [type, elite] : {std::pair{0, false}, {2, true}, {1, true}}) {
        platform::ByteArray b = Body().i32(4 + type).i32(7).i32(type).done();
        ActivityState::commit(store, DupOpenStateSrvPtl::parse(b), rec.sink());
        EXPECT_EQ(store.raidType, type);
        EXPECT_EQ(elite ? store.eliteChapterId : store.chapterId, 4 + type);
    }
    EXPECT_EQ(store.chapterId, 4);
    platform::ByteArray act = Body().flag(true).flag(false).flag(false).done();
    ActivityState::commit(store, ActivityStateSrvPtl::parse(act), rec.sink());
    EXPECT_TRUE(store.isWorldBoss);
    EXPECT_TRUE(store.isAllBossDead);
    EXPECT_EQ(rec.names().back(), "protlcol_activity_state");
}

}  // namespace
