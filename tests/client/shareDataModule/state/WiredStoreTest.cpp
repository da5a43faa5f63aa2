// The state areas as the registered store runs them: frames from a loopback
// game server through the per-id listeners and the registry routes, with the
// side effects that reach other modules.
#include "tests/client/NetManager/NetFixture.h"
#include "tests/support/ports/FakeTutorial.h"

#include <algorithm>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/FeatureModule.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "platform/loop/Services.h"
#include "tests/client/GameLogic/Item/RecordFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

using nettest::Body;
using nettest::LoopbackPeer;
using shareDataModule::ShareDataProxy;

// The tests push raw server frames into a connected client and look at the store's fields, at the
// notifications collected in mine and at the requests that went back to the server. The base
// fixture supplies the client side; this class adds the server end and the recorder.
class WiredStoreTest : public nettest::NetFixture {
protected:
    LoopbackPeer server;
    std::vector<std::string> mine;  // the state areas' notifications, in order

    void SetUp() override {
        NetFixture::SetUp();
        // mine sees just the names listed here. An expected list in a test proves the order among
        // these names, and a notification with another name passes unseen, so add a name here
        // before a test expects it.
        for (const char* n :
             {"RoleBagProxy_ToCntBagAllInfos_UPDATE", "RoleBagProxy_ToCntBagItemIn_UPDATE",
              "RoleBagProxy_ToCntBagItemOut_UPDATE", "MessageBoxTextOpen", "FunctionControlerMediator_INFO",
              "FunctionControlerMediator_OPEN", "biaoji_jianzhu_hongdian", "ChatProxy_updateChatUi", "join_teamraid",
              "protocol_updatetask", "MainUIProxy_RESOURCE_SOUL_CHANGE", "MainUIProxy_RESOURCE_VIGOUR_CHANGE",
              "MainUIProxy_RESOURCE_GOLD_CHANGE", "AreanBillboard_INFO_RESP"})
            facade->registerObserver(n, &mine, [this](platform::Notification& note) { mine.push_back(note.name()); });
        connectTo(server);
        // Takes what the client sent while connecting, so that the first sent() of a test holds
        // nothing but the requests the test itself caused.
        frames(server);
        received.clear();
    }
    // Writes a record head of kind 2 and nothing after it, which is a complete record for a plain
    // item. The guid keeps the default of Head.
    static nettest::Bytes item(int pos, int itemId, int stack = 1) {
        platform::ByteArray b;
        fixtures::Head h;
        h.kind = 2;
        h.pos = pos;
        h.itemId = itemId;
        h.stack = stack;
        fixtures::head(b, h);
        return b.bytes();
    }
    static nettest::Bytes cat(nettest::Bytes a, const nettest::Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Clearing received after the read makes a call return the frames since the previous call, so
    // a test can check one request at a time.
    std::vector<nettest::OutFrame> sent() {
        auto out = frames(server);
        received.clear();
        return out;
    }
};

TEST_F(WiredStoreTest, ABadBodyIsDroppedAndTheNextFrameStillArrives) {
    push(server, 4401, cat(Body().i32(40).i32(0).flag(false).i32(1).bytes(), item(0, 1000, 3)));
    ASSERT_NE(store().bagMap, nullptr);
    auto bag = store().bagMap;
    // The body announces two items and carries one. Its bag size of 48 can be read before the data
    // runs out, yet it must not be stored: the size stays 40.
    auto truncated = cat(Body().i32(48).i32(0).flag(false).i32(2).bytes(), item(0, 1001));
    push(server, 4401, truncated);
    // Compares the pointers, not the contents: the old map object must still be in place, so a
    // half-read list may not replace it.
    EXPECT_EQ(store().bagMap, bag);
    EXPECT_EQ(store().bagSize, 40);
    // Removes the item at position 0. That this frame takes effect shows that the reader found the
    // next frame boundary after the dropped body.
    push(server, 4405, Body().i32(0).i32(0).bytes());
    EXPECT_TRUE(store().bagMap->empty());
    EXPECT_EQ(mine, (std::vector<std::string>{"RoleBagProxy_ToCntBagAllInfos_UPDATE",
                                              "RoleBagProxy_ToCntBagItemOut_UPDATE"}));
}

TEST_F(WiredStoreTest, AFaultyBodyOfAStateRowIsDroppedOnceAndStoresNothing) {
    // Announces n members but writes the number given by written; members(2, 1) is a list whose
    // second member is missing.
    auto members = [](int n, int written) {
        Body b;
        b.i32(n);
        for (int i = 0; i < written; ++i)
            b.str("岳川").str("g-" + std::to_string(i)).str("小棠").str("青岚").i32(30).i32(2);
        return b.bytes();
    };
    // Folds four stored values into one string: room members, passed dungeon, unread mails and
    // guild sign-in. A member list that is still null counts as 0, so the helper also works before
    // the first room message.
    auto kept = [this] {
        const auto& s = store();
        return std::to_string(s.teamInfos ? s.teamInfos->size() : 0) + "/" + std::to_string(s.curTeamRaidPass) + "/" +
               std::to_string(ShareDataProxy::run().mailCnt) + "/" + std::to_string(s.guildSignIn);
    };
    struct Case {
        const char* what;
        int id;
        nettest::Bytes good, faulty;
    };
    const Case cases[] = {
        {"room members short of the second member", 5293, members(1, 1), members(2, 1)},
        {"a passed dungeon without its id", 5310, Body().i32(7).bytes(), {}},
        {"an unread-mail count cut to one byte", 6941, Body().i32(3).bytes(), Body().flag(true).bytes()},
        {"a guild sign-in without its flag", 5257, Body().flag(true).bytes(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        push(server, c.id, c.good);
        const std::string before = kept();
        // The good body may have notified, so the list is emptied here and must stay empty through
        // both faulty pushes.
        mine.clear();
        testing_support::LogCapture log;
        push(server, c.id, c.faulty);
        push(server, c.id, c.faulty);
        EXPECT_EQ(kept(), before);
        EXPECT_TRUE(mine.empty());
        const std::string line = "socket: message " + std::to_string(c.id) + " dropped (shared data)";
        // The faulty body goes out twice, but just one warning for this message id may be in the
        // log. The log capture is made anew for every case, after the good body was pushed.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const auto& l) {
                                    return l.level == platform::LogLevel::Warning &&
                                           l.text.find(line) != std::string::npos;
                                }),
                  1)
            << "the repeat is counted, not logged again";
    }
    // One member, dungeon 7, three mails and the flag as 1. The values differ from an empty store,
    // so the good bodies really arrived and the comparisons above did not merely compare defaults.
    EXPECT_EQ(kept(), "1/7/3/1");
}

TEST_F(WiredStoreTest, TheGainToastIsLeftToTheCardDrawHallWhileItIsOpen) {
    push(server, 4401, Body().i32(40).i32(0).flag(false).i32(0).bytes());
    push(server, 4403, cat(Body().i32(0).bytes(), item(3, 1000, 2)));
    EXPECT_EQ(mine, (std::vector<std::string>{"RoleBagProxy_ToCntBagAllInfos_UPDATE",
                                              "RoleBagProxy_ToCntBagItemIn_UPDATE", "MessageBoxTextOpen"}));
    mine.clear();
    // A mediator registered under this name is enough for the hall to count as open; no screen is
    // built.
    utils::Module::RegisterMediator(std::make_shared<platform::Mediator>("ClawCardMediator"));
    push(server, 4403, cat(Body().i32(0).bytes(), item(4, 1000, 2)));
    EXPECT_EQ(mine, std::vector<std::string>{"RoleBagProxy_ToCntBagItemIn_UPDATE"});
    // The toast is left out but the item is not: 2 from position 3 and 2 from position 4 make 4.
    EXPECT_EQ(store().getRolBagItemNumAt(1000), 4);
    utils::Module::RemoveMediator("ClawCardMediator");
}

TEST_F(WiredStoreTest, FeatureListsArriveThroughTheRegistryRoutes) {
    EXPECT_FALSE(store().hasFunction(10));
    push(server, 4554, Body().i32(2).i32(10).i32(21).bytes());
    EXPECT_TRUE(store().hasFunction(21));
    // The level-up popup's own route for 4382 is installed after the store's:
    // it finds the feature list already updated and reads the same values.
    bool openAtPopup = false;
    std::size_t popupOpened = 0;
    using Level = shareDataModule::OneGeneralLevelAndExpProtocol;
    static const basic::FeatureModule popup{
        "the level-up popup", {}, {}, nullptr, {basic::routes<Level>("LevelUpPopupRoute")}};
    NetManager::NetManagerMediator::addProtocolNotifiy<Level>(popup, "LevelUpPopupRoute");
    facade->registerObserver("LevelUpPopupRoute", &openAtPopup, [&](platform::Notification& n) {
        openAtPopup = store().hasFunction(33);
        // The notification carries the message as a pointer to its base type, so the listener
        // casts it back and calls getData() before it reads openUis.
        auto msg = std::dynamic_pointer_cast<shareDataModule::OneGeneralLevelAndExpProtocol>(
            *n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>());
        msg->getData();
        popupOpened = msg->openUis.size();
    });
    // The level-up message: level, exp, max exp, two skill lists, then the opened features.
    push(server, 4382,
         Body().i32(13).str("1").str("9").i32(0).i32(0).i32(2).i32(33).flag(true).i32(10).flag(false).i32(0).bytes());
    EXPECT_TRUE(store().hasFunction(33));
    // The message names 33 with true and 10 with false. 10 was listed before and is neither
    // removed nor doubled, while the popup still counts both entries.
    EXPECT_EQ(*store().functions, (std::vector<int>{10, 21, 33}));
    EXPECT_TRUE(openAtPopup);
    EXPECT_EQ(popupOpened, 2u);
    // A truncated list leaves the features as they were.
    push(server, 4554, Body().i32(3).i32(1).bytes());
    EXPECT_TRUE(store().hasFunction(33));
    EXPECT_EQ(mine, (std::vector<std::string>{"FunctionControlerMediator_INFO", "FunctionControlerMediator_OPEN"}));
}

TEST_F(WiredStoreTest, TheArenaScreenHearsItsMessageBeforeTheRedDotUpdates) {
    Body b;
    b.i32(5).flag(false).flag(false).flag(false).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);  // standing, no slots
    b.i32(0);                                                                                // no opponents
    b.i32(3).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);                                      // 3 attempts, no cooldown
    push(server, 4521, b.bytes());
    EXPECT_EQ(ShareDataProxy::run().leftTimes, 3);
    // The message alone does not set the mark, although three attempts are left and no cooldown
    // runs. The first step of the countdown sets it 1000 ms later, which is why the red-dot
    // notification comes second in mine.
    EXPECT_FALSE(store().hasMarkToArena);
    loop.advance(1000);  // the first step of the shared countdown timer
    EXPECT_TRUE(store().hasMarkToArena);
    EXPECT_EQ(mine, (std::vector<std::string>{"AreanBillboard_INFO_RESP", "biaoji_jianzhu_hongdian"}));
    loop.advance(3000);  // the handler left at 0: no more red-dot notifications
    EXPECT_EQ(mine.size(), 2u);
}

TEST_F(WiredStoreTest, ChatLinesAndAnnouncements) {
    push(server, 6914, Body().i32(6).str("g").str("Lee").i32(1).i32(2).i32(3).flag(true).str("hi").str("t").bytes());
    push(server, 4492, {});
    EXPECT_EQ(store().infoMap.at(6).size(), 1u);
    // Two pushes leave one line under 6 and two under 1. The 4492 frame has no body at all and is
    // still taken: it becomes the last chat line, with an empty message.
    EXPECT_EQ(store().infoMap.at(1).size(), 2u);
    EXPECT_EQ(store().lastChat->message, "");
    push(server, 5119, Body().i32(1).i32(1).i32(2).str("标题").str("内容").bytes());
    EXPECT_TRUE(has("ModuleManager_OpenModule", "GonggaoModule"));
    EXPECT_EQ(store().gonggaoInfoVec->at(0).title, "标题");
    // While a guide is set up a new list closes the announcements instead.
    ports_test::FakeTutorial tutorial;
    tutorial.running = true;
    tutorial.provide();
    push(server, 5119, Body().i32(0).bytes());
    EXPECT_TRUE(has("ModuleManager_CloseModule", "GonggaoModule"));
    EXPECT_TRUE(store().gonggaoInfoVec->empty());
}

TEST_F(WiredStoreTest, TheRechargePromptRunsTheCallersActionBeforeTheMallOpens) {
    // Starts as true so that the check after OK also fails if the caller's action did not run. The
    // action itself looks whether the mall was already asked for.
    bool mallOpenAtOk = true;
    int cancelled = 0;
    auto body = com::makeRecord(
        {{"onOK", std::function<void()>([&] { mallOpenAtOk = has("ModuleManager_OpenModule", "MallModule"); })},
         {"onCancel", std::function<void()>([&] { ++cancelled; })}});
    utils::Module::SendNotification("ShareDataCommand", body, "openChargeConfirm");
    ASSERT_EQ(boxes, std::vector<int>{3000});
    boxOk.at(3000)(3000);
    EXPECT_FALSE(mallOpenAtOk);
    EXPECT_TRUE(has("ModuleManager_OpenModule", "MallModule"));
    EXPECT_EQ(store().pendingChargeRequest, nullptr);
    // Without a body OK only opens the mall.
    notes.clear();
    utils::Module::SendNotification("ShareDataCommand", {}, "openChargeConfirm");
    boxOk.at(3000)(3000);
    EXPECT_TRUE(has("ModuleManager_OpenModule", "MallModule"));
    // Neither prompt was cancelled, so the first request's cancel action must not have run, not
    // even by way of the second prompt.
    EXPECT_EQ(cancelled, 0);
}

TEST_F(WiredStoreTest, JoiningARoomFromAChatLink) {
    store().toTeamCopyModule("12|3|Oskel|Valley");
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5288);
    // Of the link's four fields the first three go into the request: room 12, then 3, then the
    // name. The fourth is not sent.
    EXPECT_EQ(out[0].body, Body().i32(12).i32(3).str("Oskel").bytes());
    // A successful answer to a chat-link join opens the team module, closes the chat and asks for
    // room 12 by a second request. It sends no join_teamraid, as the list at the end of this test
    // shows.
    push(server, 5289, Body().flag(true).bytes());
    EXPECT_TRUE(has("ModuleManager_OpenModule", "TeamRaidModule"));
    EXPECT_TRUE(has("ModuleManager_CloseModule", "ChatModule"));
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5282);
    EXPECT_EQ(out[0].body, Body().i32(12).bytes());
    // The room's own join: only announced. A failed chat-link join leaves nothing pending.
    push(server, 5289, Body().flag(true).bytes());
    store().toTeamCopyModule("7|1|Lee|Hill");
    ASSERT_EQ(sent().size(), 1u);
    push(server, 5289, Body().flag(false).bytes());
    EXPECT_FALSE(store().pendingTeamJoin.has_value());
    push(server, 5289, Body().flag(true).bytes());
    // Four answers came in and two are announced: the successful ones that arrived while no
    // chat-link join was pending. The failed answer has to clear the pending join, or the last
    // success would be taken for room 7.
    EXPECT_EQ(mine, (std::vector<std::string>{"join_teamraid", "join_teamraid"}));
    // A line of another shape asks the server nothing and leaves nothing pending.
    store().toTeamCopyModule("x|1|Lee|Hill");
    store().toTeamCopyModule("7|1|Lee");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(store().pendingTeamJoin.has_value());
}

TEST_F(WiredStoreTest, ASoulChangeInTheTrialLandEndsTheResourceWalk) {
    // Builds a whole player message in which gold, soul and vigour can vary, so that a difference
    // between two pushes comes from these three values alone.
    auto playerBody = [](int gold, int soul, int vigour) {
        Body b;
        b.str("hero").str("g-1").i32(3).i32(0).i32(1).i32(2).i32(gold).i32(0).i32(0).i32(0).i32(0);
        b.i32(vigour).i32(100).i32(0).i32(12).str("100").str("500").i32(0).i32(1).i32(0).i32(soul).i32(0).i32(0);
        b.i32(0).i32(0).flag(false).flag(false).i32(0).flag(false);
        for (int i = 0; i < 6; ++i) b.i32(0);
        return b.bytes();
    };
    push(server, 4352, playerBody(10, 1, 1));
    utils::Module::RegisterMediator(std::make_shared<basic::BasicMediator>("TrialMediator", nullptr));
    // All three values change here, but the list below holds neither the soul nor the vigour
    // notification for this push. The first player message, with nothing before it to compare,
    // adds nothing to the list.
    push(server, 4352, playerBody(20, 2, 2));  // gold (row 1) goes out, soul stops the walk before vigour
    push(server, 4352, playerBody(20, 2, 3));  // vigour alone still goes out
    EXPECT_EQ(mine,
              (std::vector<std::string>{"MainUIProxy_RESOURCE_GOLD_CHANGE", "MainUIProxy_RESOURCE_VIGOUR_CHANGE"}));
    utils::Module::RemoveMediator("TrialMediator");
}

}  // namespace

namespace {

// The campaign's chapter list (4845) is stored in the run's campaign store and
// each stage list (4858) merged into it; an empty or short body changes nothing.
TEST_F(WiredStoreTest, CampaignChaptersAreStoredAndStageListsMerged) {
    // The campaign store is provided as a service before the first frame, because the chapter list
    // is stored in the service found when the message arrives.
    auto campaign = std::make_shared<GameLogic::NormalRaidManager>();
    platform::Services::current().provide(campaign);
    push(server, 4845, Body().i32(2).i32(1).flag(true).i32(2).flag(false).bytes());
    ASSERT_NE(campaign->Chapters(), nullptr);
    ASSERT_EQ(campaign->Chapters()->size(), 2u);
    EXPECT_TRUE((*campaign->Chapters())[0]->isget);

    Body stages;
    // Chapter 2 with one stage, 201, and its 3 stars. The chapter must be known from 4845 already,
    // as the stages are merged into it.
    stages.i32(2).i32(0).i32(1).i32(201).flag(true).i32(3);
    for (int i = 0; i < 7; ++i) stages.i32(0);
    stages.i32(0).flag(false);
    push(server, 4858, stages.bytes());
    auto chapter = campaign->getChapterInfoByChapterId(2);
    ASSERT_NE(chapter, nullptr);
    ASSERT_NE(chapter->difficulty, nullptr);
    ASSERT_EQ(chapter->difficulty->sections.size(), 1u);
    EXPECT_EQ(chapter->difficulty->sections[0]->star, 3);

    auto list = campaign->Chapters();
    push(server, 4845, Body().i32(5).i32(1).bytes());  // five chapters announced, one half-sent
    // The same list object must remain: a list that breaks off inside its first chapter replaces
    // nothing.
    EXPECT_EQ(campaign->Chapters(), list);
    push(server, 4858, {});  // no stage list: nothing merged
    EXPECT_EQ(campaign->getChapterInfoByChapterId(2)->difficulty->sections.size(), 1u);
    push(server, 4845, {});  // an empty body is an empty list
    EXPECT_TRUE(campaign->Chapters()->empty());
    platform::Services::current().withdraw<GameLogic::NormalRaidManager>();
}

}  // namespace
