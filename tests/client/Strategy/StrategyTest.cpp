// The strategy viewer opened by name as the boss stage's detail panel opens
// it, over a loopback game server: the request, the rows of recorded fights,
// the replay that sets the chapter the campaign reopens on, and the fighter
// recommendation mode. Screenshot: <build>/screenshots/campaign_strategy.png.
#include "tests/client/normalRaid/CampaignPopupFixture.h"

#include "client/Strategy/StrategyCommand.h"
#include "client/Strategy/StrategyMediator.h"
#include "client/Strategy/StrategyView.h"
#include "client/Strategy/net/StrategyMessages.h"
#include "client/Strategy/view/StrategyTiles.h"
#include "platform/core/Error.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace {

using nettest::Body;
using Strategy::StrategyMediator;
using utils::Module;

// One recorded fight; rankList writes the fields in this order, and a replay hands seqId back to
// name the fight.
struct Entry {
    std::string name;
    int star;
    int lv;
    std::string seqId;
};

// Builds the body of a 5065 push: an i32 count, then a string, two i32 and a string per entry. An
// empty vector gives the count 0 alone, which is a valid list.
nettest::Bytes rankList(const std::vector<Entry>& entries) {
    Body b;
    b.i32(static_cast<int>(entries.size()));
    for (const Entry& e : entries) b.str(e.name).i32(e.star).i32(e.lv).str(e.seqId);
    return b.bytes();
}

class StrategyViewerTest : public campaign_popups::PopupFixture {
protected:
    // Bodies of the ReqEnterWar notifications, in the order the observer in SetUp hears them.
    std::vector<com::RecordPtr> fights;

    void SetUp() override {
        PopupFixture::SetUp();
        // The return type is spelled out as the base pointer, because a plain make_unique would
        // make the lambda return a pointer to StrategyCommand.
        runtime::ModuleCommandTable::setFactory("StrategyCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<Strategy::StrategyCommand>());
        });
        facade->registerObserver("ReqEnterWar", this, [this](platform::Notification& n) {
            if (auto* r = n.bodyAs<com::RecordPtr>()) fights.push_back(*r);
        });
    }
    void TearDown() override {
        Module::RemoveMediator(StrategyMediator::NAME);  // outside the module manager's records
        PopupFixture::TearDown();
    }
    std::shared_ptr<StrategyMediator> openBoss(int chapter, int raidId) {
        // The "type" entry of the record picks the mode: "boss" goes with chapter and raidId,
        // while the card test passes "card" with appr.
        return open<StrategyMediator>(
            "StrategyModule", "StrategyMediator",
            com::makeRecord({{"type", std::string("boss")}, {"chapter", chapter}, {"raidId", raidId}}));
    }
    // Valid in boss mode only: boss() is followed without a null check, so a test asserts on the
    // viewer first.
    static std::shared_ptr<platform::DisplayObjectContainer> row(const StrategyMediator& m, int i) {
        return m.strategyView()->boss()->row(i)->sprite();
    }
};

TEST_F(StrategyViewerTest, TheBossModeListsTheFirstFourFightsWithTheirLevelsStarsAndTheFirstMark) {
    auto m = openBoss(3, 305);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->strategyView(), nullptr);
    ASSERT_NE(m->strategyView()->boss(), nullptr);
    const auto out = sent();
    // Opening alone must send one request, with the chapter before the raid id.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5064);
    EXPECT_EQ(out[0].body, Body().i32(3).i32(305).bytes());
    for (const auto& open : runtime::ModuleManagerMediator::openMediators())  // not one of the open modules
        EXPECT_NE(open.get(), m.get());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(row(*m, i)->visible()) << i;

    // The list goes past both limits of the panel: five entries for four rows, and five stars for
    // the three icons of a row.
    push(server, 5065,
         rankList({{"秋原", 3, 35, "r1"},
                   {"岳川", 0, 20, "r2"},
                   {"小棠", 5, 18, "r3"},
                   {"韩墨山", 2, 40, "r4"},
                   {"第五人", 1, 10, "r5"}}));
    settle();
    // The third entry was sent with 5 stars but is expected with 3, as j runs over 0, 1 and 2 and
    // each icon is lit. The fifth entry has no row to appear in.
    const std::vector<std::pair<std::string, int>> shown = {{"秋原", 3}, {"岳川", 0}, {"小棠", 3}, {"韩墨山", 2}};
    for (int i = 0; i < 4; ++i) {
        auto r = row(*m, i);
        EXPECT_TRUE(r->visible()) << i;
        EXPECT_EQ(r->getChild<platform::TextField>("nameTf")->text(), shown[static_cast<std::size_t>(i)].first);
        // The mark goes by place in the list and not by stars: row 0 has it with 3 stars while row
        // 2 was sent with 5.
        EXPECT_EQ(r->getChildByName("first_icon")->visible(), i == 0) << i;
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(r->getChildByName("star_" + std::to_string(j))->visible(),
                      j < shown[static_cast<std::size_t>(i)].second)
                << i << "/" << j;
    }
    EXPECT_EQ(row(*m, 0)->getChild<platform::TextField>("levelTf")->text(), "Lv.35");
    EXPECT_FALSE(m->strategyView()->boss()->tips()->visible());
    shot("campaign_strategy.png");

    // An empty list shows the notice and no rows.
    push(server, 5065, rankList({}));
    settle();
    EXPECT_TRUE(m->strategyView()->boss()->tips()->visible());
    // The rows filled by the earlier list must be hidden again, not left under the notice.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(row(*m, i)->visible()) << i;
}

TEST_F(StrategyViewerTest, AReplaySetsTheChapterToReopenAsksForTheRecordedFightAndCloses) {
    auto m = openBoss(3, 305);
    ASSERT_NE(m, nullptr);
    push(server, 5065, rankList({{"秋原", 3, 35, "rec-305-1"}, {"岳川", 2, 20, "rec-305-2"}}));
    settle();
    // Starts from a value other than the expected one, so the check after the click shows that the
    // replay wrote it. Chapter 3 becomes index 2, counted from zero.
    store().currChapterIndex = 0;
    // The second row is clicked so that the id passed on has to come from the row touched; taking
    // the first entry would give "rec-305-1".
    click(row(*m, 1)->getChildByName("checkBtn"));
    settle();
    EXPECT_EQ(store().currChapterIndex, 2);
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0]->value<int>("type"), 17);
    auto params = fights[0]->value<std::vector<std::any>>("params");
    ASSERT_EQ(params.size(), 1u);
    // The parameter travels in a std::any, so it must be stored as exactly std::string; any other
    // type makes this cast throw.
    EXPECT_EQ(std::any_cast<std::string>(params[0]), "rec-305-2");
    EXPECT_FALSE(Module::HasMediator("StrategyMediator"));
    // A late list is not heard.
    push(server, 5065, rankList({{"x", 1, 1, "y"}}));
}

// Inside this test the using declaration hides the fixture's row(), so row() here builds a table
// row and the panel's parts are reached through card().
TEST_F(StrategyViewerTest, TheCardModeShowsTheRecommendationOfTheFighterAtOnce) {
    using testing_tables::row;
    tables.set("tuijian.xml", row("推荐", {{"武将编号", "20002"},
                                           {"类别", "攻击型"},
                                           {"推荐属性", "先攻后守"},
                                           {"武将名", "秋原"},
                                           {"属性0", "攻击"},
                                           {"类型0", "34"},
                                           {"描述0", "0"},
                                           {"属性1", "速度"},
                                           {"类型1", "38"},
                                           {"描述1", "2"},
                                           {"技能1", "5001"},
                                           {"技能2", "5101"},
                                           {"技能3", "9999"},
                                           {"技能4", "5001"}}));
    // The skill table is in place before the viewer opens, because the card is checked right after
    // opening, with no server answer to wait for.
    tables.setRaw("skill.xml",
                  campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/skill.xml"));
    auto m = open<StrategyMediator>("StrategyModule", "StrategyMediator",
                                    com::makeRecord({{"type", std::string("card")}, {"appr", 20002}}));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(sent().empty());  // nothing to ask the server
    auto* card = m->strategyView()->card();
    ASSERT_NE(card, nullptr);
    const auto& art = m->strategyView()->ui();
    EXPECT_EQ(art->getChild<platform::TextField>("contentTf")->text(), "先攻后守");
    // rfind with position 0 tests the start of the text only, so whatever follows the name and the
    // category is left open.
    EXPECT_EQ(art->getChild<platform::TextField>("nameTf")->text().rfind("秋原 攻击型", 0), 0u);
    // An ability of value 0 hides its bar; the missing ones too.
    EXPECT_FALSE(card->bar(0)->sprite()->visible());
    EXPECT_TRUE(card->bar(1)->sprite()->visible());
    // The type number 38 from the table is itself the frame of the clip. The description value 2
    // lights stars 0 and 1 of the five.
    EXPECT_EQ(card->bar(1)->sprite()->getChild<platform::MovieClip>("type")->currentFrame(), 38);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(card->bar(1)->sprite()->getChildByName("star_" + std::to_string(j))->visible(), j < 2) << j;
    EXPECT_FALSE(card->bar(2)->sprite()->visible());
    // Skills: an id without a skill row and the missing entries hide their slots.
    const std::vector<bool> slots = {true, true, false, true, false, false};
    // The ids in order are 5001, 5101, 9999 and 5001, then two entries left out. The repeated 5001
    // fills a slot of its own again.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(card->skill(i)->sprite()->visible(), slots[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(card->skill(0)->sprite()->getChild<platform::TextField>("nameTf")->text(), "风旋弹");
    EXPECT_EQ(
        card->skill(0)->sprite()->getChild<platform::DisplayObjectContainer>("icon")->getChildByName("fit")->alpha(),
        0);
}

TEST(StrategyMessages, TheListIsCheckedAgainstItsBytesBeforeAnythingIsMade) {
    platform::ByteArray whole(rankList({{"秋原", 3, 35, "r1"}}));
    Strategy::ReturnBossStrategySrvPtl msg(whole);
    ASSERT_EQ(msg.list.size(), 1u);
    EXPECT_EQ(msg.list[0].seqId, "r1");
    // Three bodies that must be refused: a count of a million with nothing behind it, a negative
    // count, and one entry cut short by its last byte. The lambda is called on the spot because
    // pop_back needs a named copy.
    for (const auto& bad : {Body().i32(1000000).bytes(), Body().i32(-1).bytes(), [] {
                                auto b = rankList({{"秋原", 3, 35, "r1"}});
                                b.pop_back();
                                return b;
                            }()}) {
        platform::ByteArray body(bad);
        // The braces matter: with parentheses the statement would declare a variable named body
        // instead of building a message from it.
        EXPECT_THROW(Strategy::ReturnBossStrategySrvPtl{body}, platform::RangeError);
    }
    Strategy::ReqBossStrategyCntPtl req(2, 205);
    EXPECT_EQ(req.cmdID(), 5064);
    EXPECT_EQ(req.data()->bytes(), Body().i32(2).i32(205).bytes());
}

}  // namespace
