// The arena opened from the town against a loopback game server: the state
// request and reply, a challenge from a card, the cooldown's refusal, the
// quick challenge after buying an attempt from a card, the full price's gold
// check after box 201, an empty card, the reports filled twice (their texts
// kept as pictures while the list scrolls), the arena's feature guide under
// the real feature guides, the exchange shop's emblem check and its update
// outside its list, and the leaderboards' first tab and kinds.
#include <gtest/gtest.h>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/arena/BillboardTile.h"
#include "client/GameLogic/utils/arena/WorldBossAwardTile.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/arena/ArenaCommand.h"
#include "client/arena/ArenaMediator.h"
#include "client/arena/ArenaProxy.h"
#include "client/arena/ArenaView.h"
#include "client/arena/view/ArenaPepoleItem.h"
#include "client/arena/view/ArenaPrizePanel.h"
#include "client/arena/view/ArenaReportPanel.h"
#include "client/arena/view/ArenaShopPanel.h"
#include "client/billboard/BillboardCommand.h"
#include "client/billboard/BillboardMediator.h"
#include "client/billboard/BillboardView.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/ScrollView.h"
#include "platform/display/CacheMatrix.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"

namespace {

using utils::Module;

// One opponent as the state reply lists it. The place is both the rank shown on the card and the
// number sent along with a challenge.
struct Foe {
    std::string guid, name;
    int place;
};

// Builds the body of a 4521 state reply. The fields carry no names, so their order and width are
// the whole contract with the reader. The cooldown is in seconds, and the defaults give two free
// refreshes and a price of 20 gold.
nettest::Bytes state(const std::vector<Foe>& foes, int attempts, int cooldown, int refreshes = 2, int price = 20) {
    nettest::Body b;
    b.i32(15).flag(false).flag(false).flag(false).i32(3).i32(4).i32(100).i32(200).i32(4).i32(0);
    // The number of opponents goes ahead of their entries; a list shorter than three leaves the
    // remaining cards empty.
    b.i32(static_cast<int>(foes.size()));
    for (const auto& f : foes) {
        b.str(f.guid).str(f.name).i32(7).i32(40).i32(30000).i32(f.place);
        // Each entry ends with six more numbers, which must be present even as zeros or the next
        // entry would be read from the wrong place.
        for (int i = 0; i < 6; ++i) b.i32(0);
    }
    b.i32(attempts).i32(cooldown).i32(10).i32(price).i32(2).i32(refreshes).i32(10);
    return b.bytes();
}

// Three opponents fill the cards item0 to item2 in this order, so a test can tell from the guid
// which card was challenged.
const std::vector<Foe> kFoes = {{"g-ar-12", "风间铃", 12}, {"g-ar-13", "程破军", 13}, {"g-ar-14", "叶知秋", 14}};

// Records the message boxes, warnings and fight requests as they are announced, so a test can
// check a decision and answer a box without going through the box's own screen.
class ArenaScreenTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<int> boxes, warnings;
    // The confirm callback of the latest box for each id. A test checks that the box was asked for
    // before calling it, as looking up an unknown id makes an empty function and calling that
    // throws.
    std::map<int, std::function<void(int)>> ok;
    // Fight requests in the order sent; each record holds the kind of fight and its parameters.
    std::vector<com::RecordPtr> wars;
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        // The services are looked up when the command is made, not when the factory is set, so
        // they must be present at the moment the arena opens.
        runtime::ModuleCommandTable::setFactory("ArenaCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<arena::ArenaCommand>(*platform::Services::currentOrNull()));
        });
        runtime::ModuleCommandTable::setFactory("BillboardCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<billboard::BillboardCommand>());
        });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     boxes.push_back(id);
                                     // A box without a confirm callback is still listed in boxes;
                                     // it just leaves nothing to answer.
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        // The 18 gold matters: it is below the full price of 20, so the purchase tests can tell a
        // road that checks the gold from one that does not.
        pushNow(4352, towntest::player("远山客", 3, 18, 56000, 40, 120, 20, "10", "100"));
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // The observers hold a pointer to this fixture, so they are removed before the modules
        // close and can announce anything more.
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key);
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key);
        facade->removeObserver(std::string(Module::ReqEnterWar), &key);
        for (auto m : {"BillboardModule", "ArenaModule"})
            if (Module::GetMediator(m)) Module::CloseModule(m);
        // The proxy keeps the ladder's state between openings. Removing it stops one test's
        // opponents and shop entries from reaching the next.
        Module::RemoveProxy(arena::ArenaProxy::NAME);
        for (auto c : {"ArenaCommand", "BillboardCommand"}) runtime::ModuleCommandTable::setFactory(c, {});
        com::LoadCache::releaseCache("ArenaModule");
        com::LoadCache::releaseCache("BillboardModule");
        TownFixture::TearDown();
    }
    // Earlier frames are dropped before the module opens, so the next sent() holds what the
    // opening itself asked for. The turns and the delay then carry the loading through, and the
    // result is null if no screen came up.
    std::shared_ptr<arena::ArenaView> open() {
        frames(server);
        received.clear();
        Module::OpenModule("ArenaModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<arena::ArenaMediator>(Module::GetMediator("ArenaModule"));
        return m ? m->screen() : nullptr;
    }
    // Handles one server message and gives the loop three more turns, so that screens which react
    // a turn later are up to date when the test looks at them.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Returns what was sent since the last call and empties the buffer. Calling it without using
    // the result sets a clean start for the next count.
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // Walks a path of child names down from the view: "infoMc/phBtn" finds infoMc, then phBtn
    // inside it. A missing child, or a step into something that holds no children, gives null.
    static std::shared_ptr<platform::DisplayObject> part(const arena::ArenaView& v, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = v.ui();
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const auto slash = path.find('/', start);
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
            // On the last name slash is npos, and the length handed to substr is far too big;
            // substr cuts it at the end of the string, so the last name needs no case of its own.
            at = c ? c->getChildByName(path.substr(start, slash - start)) : nullptr;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    static std::string text(const arena::ArenaView& v, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(v, path));
        // A missing field gives a marker instead of an empty string, so a test that expects empty
        // text does not pass because the field is absent.
        return tf ? tf->text() : "<none>";
    }
    int count(const std::vector<nettest::OutFrame>& frames, int cmd) {
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [cmd](const auto& f) { return f.cmd == cmd; }));
    }
};

TEST_F(ArenaScreenTest, OpensAsksForItsStateAndChallengesATappedOpponent) {
    auto v = open();
    ASSERT_TRUE(v);
    const auto asked = sent();
    ASSERT_EQ(count(asked, 4520), 1);
    for (const auto& f : asked) {
        if (f.cmd == 4520) {
            EXPECT_TRUE(f.body.empty()) << "the state request is the header alone";
        }
    }
    push(4521, state(kFoes, 3, 0));
    EXPECT_EQ(text(*v, "item0/nameTf"), "风间铃");
    EXPECT_EQ(text(*v, "infoMc/leftTimesTf"), "3次");
    EXPECT_EQ(text(*v, "item2/rankTf"), "排名：14");
    EXPECT_TRUE(part(*v, "refreshBtn")->visible()) << "free refreshes left, no cooldown";
    EXPECT_FALSE(part(*v, "refreshGoldBtn")->visible());
    EXPECT_FALSE(part(*v, "resetMc")->visible());

    tapOn(*part(*v, "item2"));
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 1);
    // The parameters are positional: the opponent's guid, then the place. The place must match the
    // card tapped, here 14 for the third one.
    const auto params = wars[0]->value<std::vector<std::any>>("params");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(params[0]), "g-ar-14");
    EXPECT_EQ(std::any_cast<int>(params[1]), 14);
}

TEST_F(ArenaScreenTest, TheCooldownRefusesATapAndShowsItsTimeModuloAnHour) {
    auto v = open();
    ASSERT_TRUE(v);
    // Two attempts are left, so it is the cooldown alone that stops the tap. 3725 seconds are 62
    // minutes 5 seconds, which reads as 02:05, and with no free refreshes either refresh button
    // could have been due.
    push(4521, state(kFoes, 2, 3725, 0));
    EXPECT_EQ(text(*v, "resetMc/resetTime"), "02:05");
    EXPECT_TRUE(part(*v, "resetMc")->visible());
    EXPECT_FALSE(part(*v, "refreshBtn")->visible()) << "no refresh while the cooldown runs";
    EXPECT_FALSE(part(*v, "refreshGoldBtn")->visible());
    tapOn(*part(*v, "item0"));
    EXPECT_EQ(warnings, (std::vector<int>{20}));
    EXPECT_TRUE(wars.empty()) << "nothing is started";
    EXPECT_EQ(count(sent(), 4522), 0);
}

TEST_F(ArenaScreenTest, BuyingFromACardStartsTheChallengeOnceTheStateShowsAttempts) {
    auto v = open();
    ASSERT_TRUE(v);
    // No attempts and no cooldown, so a tap on a card must lead to the purchase and not to the
    // cooldown warning.
    push(4521, state(kFoes, 0, 0));
    sent();
    tapOn(*part(*v, "item1"));
    ASSERT_EQ(boxes, (std::vector<int>{203})) << "no attempt, no attack item: the full price";
    // The callback takes the id of the box it answers, as the box itself would pass it. The player
    // has 18 gold and the price is 20, yet the request goes out from here.
    ok[203](203);
    EXPECT_EQ(count(sent(), 4571), 1) << "no gold check on this road";
    EXPECT_TRUE(wars.empty());
    // The purchase has no fight of its own: the tapped card is remembered, and the first state
    // that shows an attempt starts it. That is why the guid is that of the second card.
    push(4521, state(kFoes, 1, 0));
    ASSERT_EQ(wars.size(), 1u) << "the quick challenge starts by itself";
    EXPECT_EQ(std::any_cast<std::string>(wars[0]->value<std::vector<std::any>>("params")[0]), "g-ar-13");
    // The same state once more proves that the remembered card was forgotten after use; otherwise
    // every later reply would start another fight.
    push(4521, state(kFoes, 1, 0));
    EXPECT_EQ(wars.size(), 1u) << "and only once";
}

TEST_F(ArenaScreenTest, TheLadderIsTheArenaSceneAndHostsItsGuideSteps) {
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(GameLogic::SceneManager::curScene(), GameLogic::SceneType::JINGJICHANG_SCENE);
    push(4521, state(kFoes, 3, 0));
    EXPECT_EQ(v->instanceName(), "競技場");

    guide::GuideStep step;
    // The label picks the part of the ladder to point at; this one stands for the first card.
    step.subSeq = "（竞技场左）忍者头像";
    step.tips = "先挑战左边的对手";
    v->guideProcess(step);
    ASSERT_EQ(guide->windows.size(), 1u);
    // The card is measured in the space of the view's parent, since the guide's window is given in
    // those coordinates and not in the card's own.
    const auto card = part(*v, "item0")->getBounds(v->parent());
    EXPECT_EQ(guide->windows[0].x, card.x);
    EXPECT_EQ(guide->windows[0].width, card.width);
    EXPECT_EQ(guide->pointers, (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(guide->alpha, 0.5);
    step.subSeq = "剧情";
    v->guideProcess(step);
    EXPECT_FALSE(guide->mask) << "the dialogue dims the whole screen";
    // A pointer of 0 belongs to the step on the card, and the dialogue step passes -1.
    EXPECT_EQ(guide->pointers, (std::vector<int>{0, -1}));
    EXPECT_EQ(guide->dialogues, (std::vector<std::string>{"先挑战左边的对手"}));
    step.subSeq = "关闭按钮";
    v->guideProcess(step);
    // Still two pointers, so the unknown label did not reach the guide at all.
    EXPECT_EQ(guide->pointers.size(), 2u) << "a label the ladder does not know shows nothing";

    // Locked by the guide, the report button asks for nothing; unlocked it does.
    sent();
    v->setEnable(false);
    tapOn(*part(*v, "reportBtn"));
    EXPECT_EQ(count(sent(), 4585), 0);
    v->setEnable(true);
    tapOn(*part(*v, "reportBtn"));
    EXPECT_EQ(count(sent(), 4585), 1);
}

// The ladder under the real feature guides, with the shipped script of "競技場":
// the dialogue over the whole screen, then the mask round the first opponent.
class ArenaGuideTest : public ArenaScreenTest {
protected:
    std::shared_ptr<guide::GuideManager> runner;
    std::unique_ptr<NoviceGuid::TutorialSteps> tutorial;
    std::shared_ptr<FunctionControler::FunctionControlerProxy> guides;

    // Swaps the recording guide of the base fixture for the real one. The double leaves the
    // tutorial port before the real steps take it, and the shipped script is read so that the test
    // follows the steps players see.
    void SetUp() override {
        ArenaScreenTest::SetUp();
        runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
        loop.services().provide(runner);
        tutorial = std::make_unique<NoviceGuid::TutorialSteps>(runner);
        platform::Ports::current().withdraw<client::TutorialPort>(*guide);
        platform::Ports::current().provide<client::TutorialPort>(*tutorial);
        std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/systemGuide.xml");
        const auto doc = platform::XmlDocument::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        guides =
            std::make_shared<FunctionControler::FunctionControlerProxy>(FunctionControler::readSystemGuide(doc.get()));
        // The proxy with the script is registered before the mediator, so it can be found from the
        // moment the mediator exists.
        Module::RegisterProxy(guides);
        Module::RegisterMediator(std::make_shared<FunctionControler::FunctionControlerMediator>(nullptr));
    }
    // The arena closes first, while the guides it reports to are still registered. The double then
    // goes back into the port, because the base tear-down expects the arrangement it set up.
    void TearDown() override {
        if (Module::GetMediator("ArenaModule")) Module::CloseModule("ArenaModule");
        Module::RemoveMediator(FunctionControler::FunctionControlerMediator::NAME);
        Module::RemoveProxy(FunctionControler::FunctionControlerProxy::NAME);
        platform::Ports::current().withdraw<client::TutorialPort>(*tutorial);
        guide->provide();
        loop.services().withdraw<guide::GuideManager>();
        ArenaScreenTest::TearDown();
    }
    // The feature-guide reports (4452) among the frames sent: feature, step.
    std::vector<std::pair<int, int>> reports(const std::vector<nettest::OutFrame>& out) {
        std::vector<std::pair<int, int>> r;
        for (const auto& f : out)
            if (f.cmd == 4452 && f.body.size() == 8) {
                const auto at = [&f](std::size_t i) {
                    // Joins four bytes with the lowest first, so 10, 0, 0, 0 reads as 10. The
                    // length check above keeps index 7 inside the body.
                    return static_cast<int>(f.body[i] | f.body[i + 1] << 8 | f.body[i + 2] << 16 | f.body[i + 3] << 24);
                };
                r.emplace_back(at(0), at(4));
            }
        return r;
    }
};

TEST_F(ArenaGuideTest, TheGuideGoesFromItsDialogueToTheFirstOpponentWhoseChallengeFinishesIt) {
    auto v = open();
    ASSERT_TRUE(v);
    sent();
    // The guide starts with the state reply, not with the opening of the screen, so this push has
    // to come before the dialogue is looked for.
    push(4521, state(kFoes, 3, 0));
    auto& drama = runner->drama();
    ASSERT_TRUE(drama.showing()) << "the first step: the guide's dialogue";
    EXPECT_TRUE(runner->hasScreenMask());
    // The dialogue needs time to bring up its text, so the clock moves on before the words are
    // read.
    loop.advance(3000);
    ASSERT_TRUE(drama.text());
    EXPECT_NE(drama.text()->text().find("竞技场开放了"), std::string::npos) << drama.text()->text();
    push(4521, state(kFoes, 3, 0));
    EXPECT_TRUE(drama.showing()) << "a later state reply does not start the guide again";

    tapOn(*drama.mc());
    EXPECT_FALSE(drama.showing());
    // Feature 10, step 0. Since sent() empties the buffer, the later check sees step 1 alone.
    EXPECT_EQ(reports(sent()), (std::vector<std::pair<int, int>>{{10, 0}})) << "the dialogue step is recorded";
    ASSERT_TRUE(runner->hasScreenMask()) << "the second step: the mask round the first opponent";
    // The mask sits beside the ladder in the same parent, so it can cover the cards and leave a
    // window over the first one.
    EXPECT_EQ(runner->mask()->parent(), v->parent());

    // The mask takes a tap beside the card; the card itself starts the guided challenge.
    tapOn(*part(*v, "item1"));
    EXPECT_TRUE(wars.empty()) << "the mask covers the second card";
    // The window in the mask lets this tap through to the card, which starts the fight and ends
    // the step together.
    tapOn(*part(*v, "item0"));
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(wars[0]->value<std::vector<std::any>>("params")[0]), "g-ar-12");
    EXPECT_EQ(reports(sent()), (std::vector<std::pair<int, int>>{{10, 1}})) << "the card's step is recorded";
    // The map keeps the step reached for each feature. Step 1 is the last one here, and this entry
    // is what keeps the guide quiet when the arena opens again.
    EXPECT_EQ(guides->systemGuideMap.at(10), 1);
    EXPECT_FALSE(runner->hasScreenMask());

    // Back from the fight, the finished guide shows nothing.
    Module::CloseModule("ArenaModule");
    v = open();
    ASSERT_TRUE(v);
    // A state reply is what started the guide the first time, so the silence counts just after
    // another one has been handled.
    push(4521, state(kFoes, 2, 0));
    EXPECT_FALSE(drama.showing());
    EXPECT_FALSE(runner->hasScreenMask());
}

TEST_F(ArenaScreenTest, RankAndReputationPrizeListsAttachThePrizePanelAsItStands) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4521, state(kFoes, 3, 0));
    ASSERT_FALSE(v->prizePanel());
    // The count says two prizes but none follow. The message must be dropped whole, before a panel
    // is made from half a list.
    push(4799, nettest::Body().i32(2).bytes());
    EXPECT_FALSE(v->prizePanel()) << "a body short of its two prizes is refused";
    // A count of zero is a complete message, so the panel is made even though it has no prizes to
    // show.
    push(4799, nettest::Body().i32(0).bytes());
    ASSERT_TRUE(v->prizePanel());
    EXPECT_EQ(v->prizePanel()->prizeType, 1);
    ASSERT_TRUE(v->prizePanel()->ui());
    EXPECT_TRUE(v->prizePanel()->ui()->parent()) << "shown over the ladder";
    // This list arrives while the panel is already up and must leave the kind chosen by the first
    // one in place.
    push(4797, nettest::Body().i32(500).i32(0).bytes());
    EXPECT_EQ(v->prizePanel()->prizeType, 1) << "the reputation list keeps the kind";
}

TEST_F(ArenaScreenTest, APrizeRowsFramesFollowItsPrizesQuality) {
    // The quality comes from the item table, so the shipped table is loaded; without its rows
    // there would be no item to compare with.
    std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
    tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
    auto v = open();
    ASSERT_TRUE(v);
    push(4521, state(kFoes, 3, 0));
    push(4799, nettest::Body().i32(0).bytes());
    ASSERT_TRUE(v->prizePanel() && v->prizePanel()->ui());
    // Goes down to the row inside the panel's own art, so the tile is tested on the clips it
    // really uses. Any missing step makes the row null and stops the test at the assertion.
    std::shared_ptr<platform::DisplayObjectContainer> row = v->prizePanel()->ui();
    for (const char* name : {"scroller", "content_mc", "rank_mc"})
        row = row ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(row->getChildByName(name)) : nullptr;
    ASSERT_TRUE(row);
    GameLogic::WorldBossAwardTile tile(row);
    using R = GameLogic::WorldBossAwardTile::Reward;
    // Coins, emblems and a refining stone: three table rows of three qualities; the fourth slot stays empty.
    const std::vector<R> prizes = {R{nullptr, -2, 4000}, R{nullptr, -15, 10}, R{nullptr, 7101, 2}};
    tile.updateData(&prizes);
    auto frame = [&](int i) {
        auto di = std::dynamic_pointer_cast<platform::MovieClip>(row->getChildByName("di_" + std::to_string(i)));
        // Clip frames count from 1, so 0 is free to mean that the quality picture is missing or
        // hidden.
        return di && di->visible() ? di->currentFrame() : 0;
    };
    for (int i = 0; i < 3; ++i) {
        auto item = GameLogic::ItemFactory::CreateItemById(prizes[static_cast<std::size_t>(i)].id, 1);
        ASSERT_TRUE(item);
        EXPECT_EQ(frame(i), utils::CommonUtils::iconDiFrame(item.get())) << "slot " << i;
    }
    // Comparing each slot with the shared rule would also pass if that rule gave one frame for
    // everything; this makes sure that two qualities really look different.
    EXPECT_NE(frame(0), frame(2)) << "coins and the stone differ in quality";
    EXPECT_EQ(frame(3), 0) << "an empty slot shows no quality frame";
    const std::vector<R> none;
    // The same tile is filled again with nothing, which must hide the frames left by the first
    // fill.
    tile.updateData(&none);
    EXPECT_EQ(frame(0), 0);
}

TEST_F(ArenaScreenTest, TheBuyButtonChecksTheFullPriceAfterBox201) {
    auto v = open();
    ASSERT_TRUE(v);
    // Two attempts are left and no item is held, which is the case that leads to box 201 and its
    // reduced price.
    push(4521, state(kFoes, 2, 0));
    sent();
    int charges = 0;
    facade->registerObserver(std::string(utils::ModuleDefined::ShareDataCommand), &charges,
                             [&](platform::Notification& n) { charges += n.type() == "openChargeConfirm"; });
    tapOn(*part(*v, "infoMc/phBtn"));
    ASSERT_EQ(boxes, (std::vector<int>{201}));
    ok[201](201);
    // The observer writes to a local variable, so it must be gone before the test returns.
    facade->removeObserver(std::string(utils::ModuleDefined::ShareDataCommand), &charges);
    EXPECT_EQ(charges, 1) << "18 gold is below the full price 20";
    EXPECT_EQ(count(sent(), 4571), 0);
}

TEST_F(ArenaScreenTest, AnEmptyCardIgnoresTapsAndReportsReplaceTheirRows) {
    auto v = open();
    ASSERT_TRUE(v);
    // With a single opponent in the list, the second and third cards stay without one.
    push(4521, state({kFoes[0]}, 3, 0));
    EXPECT_EQ(text(*v, "item1/nameTf"), "");
    tapOn(*part(*v, "item1"));
    EXPECT_TRUE(wars.empty()) << "a card without an opponent does nothing";

    nettest::Body reports;
    reports.i32(2);
    // Two reports that differ in their number alone. The name carries markup, to show that a
    // player's name is printed as text and not read as tags.
    for (int seq : {7, 8})
        reports.i32(0)
            .str("<i>夜行客</i>")
            .i32(0)
            .i32(0)
            .i32(1)
            .i32(15)
            .i32(seq)
            .i32(0)
            .i32(0)
            .str("f")
            .i32(30)
            .flag(true);
    push(4586, reports.bytes());
    push(4586, reports.bytes());
    ASSERT_TRUE(v->reportPanel());
    ASSERT_EQ(v->reportPanel()->items().size(), 2u) << "the second reply replaces the rows";
    const auto* row = v->reportPanel()->items()[0].get();
    EXPECT_NE(arena::ArenaReportItem::infoText(row->data).find("&lt;i&gt;夜行客&lt;/i&gt;"), std::string::npos)
        << "the name is escaped";
    auto revenge = row->ui->getChildByName("revengeBtn");
    ASSERT_TRUE(revenge && revenge->visible());
    frames(30);  // the popup's opening
    // Scrolled by any amount, the rows' texts move as pictures and are not drawn again.
    {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        auto info = row->ui->getChildByName("infoTf");
        ASSERT_TRUE(info && platform::cacheAsBitmapMatrix(*info));
        // Taken after the first drawing, so the text has its picture by now and any rise in the
        // count means it was drawn again.
        const int drawn = platform::cachedPictureDraws(*info);
        EXPECT_GT(drawn, 0);
        auto* content = row->ui->parent();
        // A move of 7.3 is not a whole number of pixels, so keeping the picture must not depend on
        // an even position.
        content->setY(content->y() - 7.3);
        renderer.render();
        EXPECT_EQ(platform::cachedPictureDraws(*info), drawn);
        // The content goes back before the button's centre is measured, so the press below lands
        // on the list as it was laid out.
        content->setY(content->y() + 7.3);
    }
    const auto c = centre(*revenge);
    const auto* hit = static_cast<const platform::DisplayObject*>(stage->hitTarget(c.x, c.y));
    // The mask takes whatever falls on it, so the button could not be pressed if the second reply
    // had raised the mask above the panel.
    ASSERT_TRUE(hit && hit->name() != "popupview_mask") << "shown twice, the panel stays above its mask";
    // Through the scroll view, as a player's finger: move, press, release.
    stage->pointerMove(c.x, c.y);
    stage->pointerDown(c.x, c.y);
    frames(2);
    stage->pointerUp(c.x, c.y);
    frames(5);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), 1500) << "a revenge that costs gold asks first";
    EXPECT_TRUE(wars.empty());
    // The fight waits for this answer; it then goes out with kind 11, where a challenge from a
    // card has kind 1.
    ok[1500](1500);
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 11);
}

// A long report list holds rows for its window only; scrolled to its end it
// shows the last report on the rows already made, at its own place.
TEST_F(ArenaScreenTest, ALongReportListFillsOnlyTheRowsInItsWindow) {
    auto v = open();
    ASSERT_TRUE(v);
    // Far more reports than fit the window, so a list that made one row for each would break the
    // limit of 12 checked below.
    constexpr int kReports = 200;
    nettest::Body reports;
    reports.i32(kReports);
    for (int seq = 0; seq < kReports; ++seq)
        reports.i32(0)
            .str("对手" + std::to_string(seq))
            .i32(0)
            .i32(seq % 2)
            .i32(1)
            .i32(15)
            .i32(seq)
            .i32(0)
            .i32(0)
            .str("f")
            .i32(30)
            .flag(true);
    push(4586, reports.bytes());
    auto* panel = v->reportPanel();
    ASSERT_TRUE(panel && panel->listScroll());
    const std::size_t window = panel->shownRows();
    // Two rows are needed to measure the distance between neighbours further down.
    ASSERT_GE(window, 2u);
    EXPECT_LT(panel->items().size(), 12u) << "rows for the window only";
    EXPECT_EQ(panel->items()[0]->data.sequenceNum, 0);
    EXPECT_EQ(panel->items()[0]->ui->name(), "report_0");

    const double pitch = panel->items()[1]->ui->y() - panel->items()[0]->ui->y();
    ASSERT_GT(pitch, 0);
    // The address of the row storage is kept: if it is the same after scrolling, the rows were
    // filled again in place and the list was not rebuilt.
    const auto* rows = panel->items().data();
    auto* scroll = panel->listScroll();
    scroll->updateViewArea();
    scroll->setPosition(scroll->max());
    EXPECT_EQ(panel->items().data(), rows) << "the same rows";
    // The first row's index plus the rows shown must reach 200, so the window ends exactly on the
    // last report.
    EXPECT_EQ(panel->firstRow() + panel->shownRows(), static_cast<std::size_t>(kReports));
    const auto& last = *panel->items()[panel->shownRows() - 1];
    EXPECT_EQ(last.data.sequenceNum, kReports - 1);
    EXPECT_EQ(last.ui->name(), "report_" + std::to_string(kReports - 1));
    // Rows sit at fixed distances, so report 199 belongs at 199 times the pitch even though it is
    // drawn by a row that showed another report before.
    EXPECT_DOUBLE_EQ(last.ui->y(), pitch * (kReports - 1)) << "at its own place";
}

TEST_F(ArenaScreenTest, AnExchangeUpdateOutsideTheListChangesNothing) {
    auto v = open();
    ASSERT_TRUE(v);
    nettest::Body list;
    // Two entries, each with an id, the purchases left and an item id: entry 1 has 5 left of item
    // -15, entry 2 has 3 left of item -2. Negative ids are currencies.
    list.i32(2).i32(1).i32(5).i32(-15).i32(2).i32(3).i32(-2);
    push(5185, list.bytes());
    auto proxy = std::dynamic_pointer_cast<arena::ArenaProxy>(Module::RetrieveProxy(arena::ArenaProxy::NAME));
    ASSERT_TRUE(proxy);
    ASSERT_EQ(proxy->shopItems->size(), 2u);
    EXPECT_EQ((*proxy->shopItems)[0]->item->ItemID(), -15) << "a currency entry reads no item record";
    // Entry 9 is not in the list, so the update must find nothing to change and must not use the
    // id as an index; the next push shows that a known id does change its entry.
    push(5187, nettest::Body().i32(9).i32(0).bytes());
    EXPECT_EQ((*proxy->shopItems)[0]->buy, 5);
    EXPECT_EQ((*proxy->shopItems)[1]->buy, 3);
    push(5187, nettest::Body().i32(2).i32(1).bytes());
    EXPECT_EQ((*proxy->shopItems)[1]->buy, 1);
}

TEST_F(ArenaScreenTest, AnExchangeIsAskedWithBox2502OnlyWhenTheEmblemsCoverThePrice) {
    std::ifstream table(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/jjcduihuan.xml");
    tables.setRaw("jjcduihuan.xml", std::string(std::istreambuf_iterator<char>(table), {}));
    auto v = open();
    ASSERT_TRUE(v);
    // Entry 1 costs 100 emblems (its table row).
    push(5185, nettest::Body().i32(1).i32(1).i32(5).i32(-15).bytes());
    auto m = std::dynamic_pointer_cast<arena::ArenaMediator>(Module::GetMediator("ArenaModule"));
    ASSERT_TRUE(m && m->shopPanel());
    auto tile =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m->shopPanel()->ui()->getChildByName("item_0"));
    ASSERT_TRUE(tile && tile->getChildByName("btnMc"));
    // The balance is set straight on the player's data, so each case needs no server message to
    // change it.
    auto base = utils::CommonUtils::GetPlayer()->baseInfo;
    struct Case {
        int emblems;
        bool asks;
    };
    // 99 and 100 stand on both sides of the price: one emblem short gives warning 2500, the exact
    // price gives box 2502.
    for (const Case c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.emblems);
        base->muyehuiji = c.emblems;
        // The lists are emptied for each case, so the comparison sees the answer to this tap
        // alone.
        boxes.clear();
        warnings.clear();
        sent();
        tapOn(*tile->getChildByName("btnMc"));
        EXPECT_EQ(warnings, c.asks ? std::vector<int>{} : std::vector<int>{2500});
        EXPECT_EQ(boxes, c.asks ? std::vector<int>{2502} : std::vector<int>{});
        // The request waits for the confirm callback, so in the refused case there is nothing to
        // call and nothing is sent.
        if (c.asks) ok[2502](2502);
        const auto out = sent();
        ASSERT_EQ(count(out, 5186), c.asks ? 1 : 0) << "only a confirmed exchange is sent";
        for (const auto& f : out) {
            if (f.cmd == 5186) {
                EXPECT_EQ(f.body, nettest::Body().i32(1).bytes()) << "the entry's id";
            }
        }
    }
}

TEST_F(ArenaScreenTest, TheLeaderboardsAskForTheirTabsKind) {
    struct Case {
        com::RecordPtr body;
        int kind;
    };
    // Without a body the first tab opens and asks for kind 2; naming the arena as the tab opens
    // its board, kind 3.
    for (const Case& c : {Case{nullptr, 2}, Case{com::makeRecord({{"tab", std::string("ArenaModule")}}), 3}}) {
        sent();
        Module::OpenModule("BillboardModule", c.body);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<billboard::BillboardMediator>(Module::GetMediator("BillboardModule"));
        ASSERT_TRUE(m && m->screen());
        auto asked = sent();
        std::vector<int> kinds;
        for (const auto& f : asked)
            if (f.cmd == 4876) kinds.push_back(f.body.at(0));
        EXPECT_EQ(kinds, (std::vector<int>{c.kind}));
        // Tabs count from 0 and these kinds from 2, so kind 3 is tab 1. It is the tab already
        // open, and choosing it again must not repeat the request.
        m->screen()->selectTab(c.kind - 2);
        EXPECT_EQ(count(sent(), 4876), 0) << "the current tab asks nothing again";
        Module::CloseModule("BillboardModule");
        // Lets the closing finish, so the next case opens a fresh board and not one that is still
        // going away.
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
}

}  // namespace

namespace {

TEST_F(ArenaScreenTest, ALeaderboardRowNeverDrawsItsCaptionOverItsFigure) {
    Module::OpenModule("BillboardModule", nullptr);
    for (int i = 0; i < 4; ++i) loop.advance(0);
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    auto m = std::dynamic_pointer_cast<billboard::BillboardMediator>(Module::GetMediator("BillboardModule"));
    ASSERT_TRUE(m && m->screen());
    struct Case {
        int kind;
        bool figureFirst;
    };
    // Kind 2 comes back after kind 6 because the row is used again: a layout that moved the
    // caption for kind 6 must be undone for the next board.
    for (const Case& c : {Case{2, false}, Case{6, true}, Case{2, false}}) {
        nettest::Body reply;
        reply.i32(1).i32(1).str("白石岚").i32(7).i32(1910000).i32(80).str("g-1").flag(false);
        // The kind follows the rows in the reply and tells the board which layout to use for them.
        push(4875, reply.i32(c.kind).i32(0).i32(0).bytes());
        auto* row = m->screen()->row(0);
        ASSERT_TRUE(row && row->ui && row->contentTf);
        auto caption = row->ui->getChild<platform::MovieClip>("typeMc");
        ASSERT_TRUE(caption);
        const auto& figure = *row->contentTf;
        EXPECT_EQ(figure.text(), "1910000");
        if (c.figureFirst) {
            // Measures the end of the drawn text and not the width of its field, since the field
            // can reach under the caption without the figure touching it.
            EXPECT_LE(figure.x() + figure.textWidth(), caption->x()) << "kind " << c.kind << ": the caption follows";
        } else {
            EXPECT_LE(caption->x() + caption->width(), figure.x()) << "kind " << c.kind << ": the caption leads";
        }
    }
    Module::CloseModule("BillboardModule");
    for (int i = 0; i < 3; ++i) loop.advance(0);
}

}  // namespace
