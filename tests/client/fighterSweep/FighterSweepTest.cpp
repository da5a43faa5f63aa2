// The sweep popup opened by name as the stage detail panel opens it, over a
// loopback game server: the sweep request, one row per fight at the height of
// its number, the rewards a row shows, the end of the sweep writing the
// attempts into the current chapter, scrolling, and what closing sends.
// Screenshot: <build>/screenshots/campaign_sweep.png.
#include "tests/client/normalRaid/CampaignPopupFixture.h"

#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/fighterSweep/FighterSweepCommand.h"
#include "client/fighterSweep/FighterSweepMediator.h"
#include "client/fighterSweep/FighterSweepView.h"
#include "client/fighterSweep/net/FighterSweepMessages.h"
#include "client/fighterSweep/view/FighterSweepTile.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Error.h"
#include "platform/text/TextField.h"

namespace {

using campaign_popups::Reward;
using fighterSweep::FighterSweepMediator;
using fighterSweep::FighterSweepView;
using nettest::Body;
using utils::Module;

// A 4853 body: one fight (nextFight 1) or the end marker (nextFight 0).
nettest::Bytes fight(int count, int next, const std::vector<Reward>& award, const std::vector<Reward>& rand,
                     int fighttime = 0) {
    // The fields go in the order the reply reader takes them, so a change here must match
    // FighterSweepMessages. The count starts at 0, and fight(0, ...) becomes the row labelled 1.
    // The attempts come last, which lets the message test cut a body inside that field by dropping
    // one byte.
    Body b;
    b.i32(102).i32(count).i32(next).flag(false);
    campaign_popups::writeRewards(b, award);
    campaign_popups::writeRewards(b, rand);
    b.i32(0).i32(fighttime);
    return b.bytes();
}

class SweepPopupTest : public campaign_popups::PopupFixture {
protected:
    // The same object sits in the store's chapter and is passed to the popup, so a write made
    // through either is visible here without looking the stage up again.
    std::shared_ptr<GameLogic::RaidSectionInfo> section = std::make_shared<GameLogic::RaidSectionInfo>();

    void SetUp() override {
        PopupFixture::SetUp();
        // The module is opened by name, so its command must be known under that name before
        // openSweep() runs.
        runtime::ModuleCommandTable::setFactory("FighterSweepCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<fighterSweep::FighterSweepCommand>());
        });
        observe({"CONST_RESET_FIGHTTIMES"});
        // The current chapter holds stage 102, used twice today, with one reset bought.
        section->id = 102;
        // The two attempts used differ from the counts the end markers send (5, 3 and 9), so a
        // write to the stage cannot be mistaken for its starting value.
        section->star = 3;
        section->fighttimes = 2;
        section->rsttimes = 1;
        auto chapter = std::make_shared<GameLogic::RaidChapterInfo>();
        chapter->id = 1;
        chapter->difficulty = std::make_shared<GameLogic::RaidDiffInfo>();
        chapter->difficulty->sections = {section};
        store().chapter = chapter;
    }
    // Opens the popup with the record it reads: the stage under raidInfo, and the number of fights
    // and the auto-sell flag under param. Both values of param come back in the 4852 request, so
    // openSweep(3, section) leads to a body of 102, 3 and false.
    std::shared_ptr<FighterSweepMediator> openSweep(int rounds, std::shared_ptr<GameLogic::RaidSectionInfo> raid) {
        auto m = open<FighterSweepMediator>(
            "FighterSweepModule", "FighterSweepMediator",
            com::makeRecord(
                {{"raidInfo", raid}, {"param", com::makeRecord({{"autoSell", false}, {"round", rounds}})}}));
        loop.advance(200);  // the pop-in
        return m;
    }
    static std::string textOf(const std::shared_ptr<platform::DisplayObjectContainer>& row, const std::string& name) {
        auto t = row->getChild<platform::TextField>(name);
        return t ? t->text() : "<none>";
    }
};

TEST_F(SweepPopupTest, RowsFollowTheFightNumbersAndTheEndMarkerWritesTheAttemptsIntoTheChapter) {
    auto m = openSweep(3, section);
    ASSERT_NE(m, nullptr);
    auto v = m->sweepView();
    ASSERT_NE(v, nullptr);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4852);
    EXPECT_EQ(out[0].body, Body().i32(102).i32(3).flag(false).bytes());
    EXPECT_TRUE(Module::IsOpenModule("FighterSweepModule"));
    // The row positions below are multiples of this height. With a height of 0 they would all be
    // equal and the checks on the gap would prove nothing.
    ASSERT_GT(v->rowHeight(), 0);

    // Fight 2 brings nothing: a gap between the rows of fights 1 and 3.
    push(server, 4853, fight(0, 1, {{-2, 500}}, {{7101, 2}}));
    push(server, 4853, fight(1, 1, {}, {}));
    push(server, 4853, fight(2, 1, {{-2, 500}, {-1, 30}}, {}));
    settle();
    // A row stands at its count times the height, not at its place in the list. Counts 0 and 2
    // give y = 0 and y = 2h, while count 1 has no row but still takes up its height, so the log is
    // 3h tall with two rows.
    const double h = v->rowHeight();
    ASSERT_EQ(v->rows().size(), 2u);
    EXPECT_EQ(v->rows()[0]->sprite()->y(), 0);
    EXPECT_EQ(v->rows()[1]->sprite()->y(), 2 * h);
    EXPECT_EQ(textOf(v->rows()[0]->sprite(), "roundTf"), "1");
    EXPECT_EQ(textOf(v->rows()[1]->sprite(), "roundTf"), "3");
    EXPECT_EQ(v->logHeight(), 3 * h);
    // The three replies so far have nextFight 1. The attempts may be written and announced only
    // when a reply says that no fight follows.
    EXPECT_FALSE(has("CONST_RESET_FIGHTTIMES"));

    // The end marker: its rewards are not listed; the stage's attempts become the server's count.
    push(server, 4853, fight(3, 0, {{-2, 999}}, {}, 5));
    settle();
    // The marker has count 3 and a reward of 999, yet no third reward row appears. The separate
    // end row takes the place at 3h, directly below the space of fight 3.
    EXPECT_EQ(v->rows().size(), 2u);
    ASSERT_NE(v->overRow(), nullptr);
    EXPECT_TRUE(v->overRow()->visible());
    EXPECT_EQ(v->overRow()->parent(), v->logContainer().get());
    EXPECT_EQ(v->overRow()->y(), 3 * h);
    // The server's 5 replaces the old 2 rather than being added to it, and the bought resets keep
    // their value. updatedInfo() must return the very object held by the chapter, not a copy.
    EXPECT_EQ(section->fighttimes, 5);
    EXPECT_EQ(section->rsttimes, 1);
    EXPECT_EQ(m->updatedInfo(), section);
    EXPECT_EQ(count("CONST_RESET_FIGHTTIMES"), 1);
    shot("campaign_sweep.png");
}

TEST_F(SweepPopupTest, ARowShowsTheFixedRewardsAndOnlyTheItemsOfTheRandomOnesUpToFive) {
    auto m = openSweep(1, section);
    auto v = m ? m->sweepView() : nullptr;
    ASSERT_NE(v, nullptr);
    // Fixed: silver and experience; random: gold (a currency, not shown) and five items.
    push(server, 4853,
         fight(0, 1, {{-2, 500}, {-1, 30}}, {{-3, 10}, {7101, 2}, {7102, 1}, {7103, 4}, {5001, 1}, {3101, 1}}));
    settle();
    ASSERT_EQ(v->rows().size(), 1u);
    const auto& row = *v->rows()[0];
    // Fixed rewards come first and fill two slots, then the random items follow in their order.
    // Gold is skipped without using up a slot, so 7101, 7102 and 7103 take the last three, and
    // 5001 and 3101 find no room.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"铜币", "x500"}, {"经验", "x30"}, {"洗练石", "x2"}, {"拆卸石", "x1"}, {"打孔钻", "x4"}};
    // The list above needs an entry for each slot, so a larger SLOTS calls for more expected
    // pairs.
    for (int i = 0; i < fighterSweep::FighterSweepTile::SLOTS; ++i) {
        ASSERT_NE(row.slot(i), nullptr) << i;
        EXPECT_TRUE(row.slot(i)->visible()) << i;
        ASSERT_NE(row.slot(i)->item(), nullptr) << i;
        EXPECT_EQ(row.slot(i)->item()->Name(), expected[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(textOf(row.sprite(), "numTf" + std::to_string(i)), expected[static_cast<std::size_t>(i)].second) << i;
    }
    // A fight with one reward hides the other slots.
    push(server, 4853, fight(1, 1, {}, {{7101, 3}}));
    settle();
    ASSERT_EQ(v->rows().size(), 2u);
    EXPECT_TRUE(v->rows()[1]->slot(0)->visible());
    // The number field is separate from the slot's picture, so both have to be hidden; otherwise a
    // count would stand beside an empty place.
    for (int i = 1; i < fighterSweep::FighterSweepTile::SLOTS; ++i) {
        EXPECT_FALSE(v->rows()[1]->slot(i)->visible()) << i;
        EXPECT_FALSE(v->rows()[1]->sprite()->getChildByName("numTf" + std::to_string(i))->visible()) << i;
    }
}

TEST_F(SweepPopupTest, ALogTallerThanItsAreaScrollsToItsEndOnEveryRow) {
    auto m = openSweep(10, section);
    auto v = m ? m->sweepView() : nullptr;
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->scroll(), nullptr);
    // The scroll position is checked after every reply, not just at the end, because the log has
    // to follow each new row. As long as the log fits its area the position stays at the minimum,
    // and from the first row that overflows it has to be at the maximum.
    for (int i = 0; i < 10; ++i) {
        push(server, 4853, fight(i, 1, {{-2, 100}}, {}));
        settle();
        if (v->logHeight() > v->areaHeight())
            EXPECT_EQ(v->scroll()->position(), v->scroll()->max()) << "fight " << i + 1;
        else
            EXPECT_EQ(v->scroll()->position(), v->scroll()->min()) << "fight " << i + 1;
    }
    // Makes sure the ten rows really overflowed; in a tall enough area the loop would have checked
    // just the resting position.
    ASSERT_GT(v->logHeight(), v->areaHeight());
    push(server, 4853, fight(10, 0, {}, {}, 10));
    settle();
    EXPECT_EQ(v->scroll()->position(), v->scroll()->max());
    // Scrolling down gives negative positions, so the maximum is the overflow with a minus sign,
    // with one pixel of tolerance. A log of 600 in an area of 400, for example, needs a maximum
    // below -199.
    EXPECT_LT(v->scroll()->max(), -(v->logHeight() - v->areaHeight()) + 1);
}

TEST_F(SweepPopupTest, ClosingByTheButtonStopsTheSweepAndLetsLevelUpsShowWhileTheFrameworkCloseDoesNot) {
    // Closing by the button has to send the stop request in both states, even when the server has
    // already reported the end.
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "after the end" : "during the sweep");
        notes.clear();
        auto m = openSweep(3, section);
        auto v = m ? m->sweepView() : nullptr;
        ASSERT_NE(v, nullptr);
        // Takes the opening request out of the way, so that the single frame counted after the
        // close is the stop request.
        sent();
        if (finished) push(server, 4853, fight(0, 0, {}, {}, 3));
        v->onCloseViewHandler();
        settle();
        const auto out = sent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].cmd, 4855);
        EXPECT_TRUE(out[0].body.empty());
        EXPECT_TRUE(has("UpgradeMediator_showUpgradeEffect"));
        EXPECT_FALSE(Module::HasMediator("FighterSweepMediator"));
        EXPECT_TRUE(Module::HasProxy("FighterSweepProxy"));  // the command and proxy stay
        // A later reply is not heard.
        section->fighttimes = 1;
        // This is an end marker, the kind of reply that writes attempts. Since the command and
        // proxy are still registered, the unchanged 1 shows that the closed popup no longer reacts
        // to it.
        push(server, 4853, fight(1, 0, {}, {}, 9));
        EXPECT_EQ(section->fighttimes, 1);
    }
    // Closed by the framework (another module closing the campaign's popups): no stop request.
    auto m = openSweep(3, section);
    ASSERT_NE(m, nullptr);
    sent();
    // The passes above left the level-up notification in the notes, and the last check of this
    // test needs to start without it.
    notes.clear();
    Module::CloseAllModules();
    settle();
    EXPECT_FALSE(Module::HasMediator("FighterSweepMediator"));
    // Other frames may be sent during the close, so just the stop command is ruled out.
    for (const auto& f : sent()) EXPECT_NE(f.cmd, 4855);
    EXPECT_FALSE(has("UpgradeMediator_showUpgradeEffect"));
}

TEST_F(SweepPopupTest, AStageOutsideTheCurrentChapterUpdatesNothingButTheEndRowShows) {
    auto other = std::make_shared<GameLogic::RaidSectionInfo>();
    // The current chapter holds stage 102 alone, so a search for 305 finds nothing to update, and
    // stage 102 must keep its 2 attempts.
    other->id = 305;
    auto m = openSweep(1, other);
    auto v = m ? m->sweepView() : nullptr;
    ASSERT_NE(v, nullptr);
    // An empty body is the end marker with no attempts used.
    push(server, 4853, {});
    settle();
    EXPECT_FALSE(has("CONST_RESET_FIGHTTIMES"));
    EXPECT_EQ(m->updatedInfo(), nullptr);
    EXPECT_EQ(section->fighttimes, 2);
    EXPECT_TRUE(v->overRow()->visible());
}

TEST(SweepMessages, TheRequestBodyTheLogStepOfFourFightsAndTheReplyFromItsStart) {
    struct Case {
        int rounds;
        bool logged;
    };
    // Four fights lie between a smaller and a larger number, which shows that the log step depends
    // on exactly 4 and not on a limit.
    for (const Case c : {Case{1, false}, Case{4, true}, Case{10, false}}) {
        std::vector<std::string> steps;
        fighterSweep::ReqFighterSweepCntPtl req(205, c.rounds, true,
                                                [&](std::string_view s) { steps.emplace_back(s); });
        EXPECT_EQ(req.cmdID(), 4852);
        ASSERT_NE(req.data(), nullptr);
        EXPECT_EQ(req.data()->bytes(), Body().i32(205).i32(c.rounds).flag(true).bytes()) << c.rounds;
        EXPECT_EQ(steps, c.logged ? std::vector<std::string>{"12"} : std::vector<std::string>{}) << c.rounds;
    }
    fighterSweep::WipeOutMysticalStopedCntPtl stop;
    EXPECT_EQ(stop.cmdID(), 4855);
    EXPECT_EQ(stop.data(), nullptr);

    // Read from the start of the body, whatever an earlier listener read.
    platform::ByteArray body(fight(4, 1, {{-2, 10}}, {}, 7));
    body.setEndian(platform::Endian::Little);
    // Nine bytes in is the middle of the third integer. Reading on from there would shift every
    // field, so the right values below prove that the constructor goes back to the start.
    body.setPosition(9);
    fighterSweep::ReturnFighterSweepInfoSrvPtl msg(body);
    EXPECT_EQ(msg.count, 4);
    EXPECT_EQ(msg.nextFight, 1);
    EXPECT_EQ(msg.fighttime, 7);
    ASSERT_NE(msg.award, nullptr);
    EXPECT_EQ(msg.award->silver, 10);
    // A body cut in its last field is refused.
    auto bytes = fight(0, 1, {}, {});
    bytes.pop_back();
    platform::ByteArray cut(bytes);
    cut.setEndian(platform::Endian::Little);
    // The braces matter: with parentheses the statement would declare a new variable named cut
    // instead of reading the short body.
    EXPECT_THROW(fighterSweep::ReturnFighterSweepInfoSrvPtl{cut}, platform::RangeError);
}

}  // namespace
