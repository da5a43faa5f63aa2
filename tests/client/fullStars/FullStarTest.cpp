// The star-prize popup opened by name as the campaign screen's chest opens
// it, over a loopback game server: the ladder request, the rows and their
// marks from the star total, the scroll to the first ready rung, claims, the
// chest's ready mark, redraws and the close on a taken full-star reward.
// Screenshot: <build>/screenshots/campaign_fullstar.png.
#include "tests/client/normalRaid/CampaignPopupFixture.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/fullStars/FullStarCommand.h"
#include "client/fullStars/FullStarMediator.h"
#include "client/fullStars/FullStarView.h"
#include "client/fullStars/view/ProgressBoxTile.h"
#include "client/zek/components/ScrollView.h"
#include "platform/text/TextField.h"

namespace {

using campaign_popups::Reward;
using fullStars::FullStarMediator;
using fullStars::ProgressBoxTile;
using nettest::Body;
using utils::Module;

struct Rung {
    int star;
    int state;
    std::vector<Reward> rewards = {{-2, 1000}};
};

nettest::Bytes ladder(int myStar, const std::vector<Rung>& rungs) {
    Body b;
    b.i32(myStar).i32(static_cast<int>(rungs.size()));
    for (const Rung& r : rungs) {
        b.i32(r.star);
        campaign_popups::writeRewards(b, r.rewards);
        b.i32(r.state);
    }
    return b.bytes();
}

enum class Mark { NotReached, Ready, Claimed };

Mark markOf(const ProgressBoxTile& row) {
    const auto& s = row.sprite();
    const bool a = s->getChildByName("uncomplete_sp")->visible();
    const bool b = s->getChildByName("getawardBtn")->visible();
    const bool c = s->getChildByName("isGot_sp")->visible();
    EXPECT_EQ(a + b + c, 1) << "exactly one mark";
    return a ? Mark::NotReached : b ? Mark::Ready : Mark::Claimed;
}

class FullStarPopupTest : public campaign_popups::PopupFixture {
protected:
    std::vector<bool> chestMarks;
    std::shared_ptr<GameLogic::NormalRaidManager> campaign = std::make_shared<GameLogic::NormalRaidManager>();

    void SetUp() override {
        PopupFixture::SetUp();
        loop.services().provide(campaign);
        runtime::ModuleCommandTable::setFactory("FullStarCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<fullStars::FullStarCommand>(loop.services()));
        });
        facade->registerObserver("protocol_fullstar_callback", this, [this](platform::Notification& n) {
            if (auto* b = n.bodyAs<bool>()) chestMarks.push_back(*b);
        });
    }
    std::shared_ptr<FullStarMediator> openLadder() {
        auto layer = std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer());
        return open<FullStarMediator>("FullStarModule", "FullStarMediator",
                                      com::makeRecord({{"layer", layer}, {"star", 0}}));
    }
};

TEST_F(FullStarPopupTest, TheFirstLadderShowsThePopupWithEachRungsMarkAndScrollsToTheReadyOne) {
    auto m = openLadder();
    ASSERT_NE(m, nullptr);
    auto v = m->starView();
    ASSERT_NE(v, nullptr);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5049);
    EXPECT_TRUE(out[0].body.empty());
    EXPECT_FALSE(v->visible());  // hidden until the ladder arrives

    push(server, 5050, ladder(25, {{10, 2}, {20, 1, {{-2, 2000}, {7101, 3}}}, {30, 0}}));
    settle();
    loop.advance(200);  // the pop-in
    EXPECT_TRUE(v->visible());
    EXPECT_EQ(chestMarks, std::vector<bool>{true});
    ASSERT_EQ(v->rows().size(), 3u);
    EXPECT_EQ(markOf(*v->rows()[0]), Mark::Claimed);
    EXPECT_EQ(markOf(*v->rows()[1]), Mark::Ready);
    EXPECT_EQ(markOf(*v->rows()[2]), Mark::NotReached);
    EXPECT_EQ(v->ui()->getChild<platform::TextField>("progressTf")->text(), "25");
    // Rows stand from box_0 one step apart; the ready rung is scrolled to the top.
    EXPECT_GT(v->rowStep(), 0);
    EXPECT_EQ(v->rows()[1]->sprite()->y() - v->rows()[0]->sprite()->y(), v->rowStep());
    ASSERT_NE(v->scroll(), nullptr);
    EXPECT_EQ(v->scroll()->position(), -v->rows()[1]->sprite()->height());
    // The ready rung's rewards, with their counts.
    const auto& row = *v->rows()[1];
    EXPECT_EQ(row.sprite()->getChild<platform::TextField>("starTf")->text(), "20");
    ASSERT_NE(row.slot(1)->item(), nullptr);
    EXPECT_EQ(row.slot(0)->item()->Name(), "铜币");
    EXPECT_EQ(row.slot(1)->item()->Name(), "洗练石");
    EXPECT_EQ(row.sprite()->getChild<platform::TextField>("nameTf_1")->text(), "x3");
    EXPECT_FALSE(row.slot(2)->visible());
    EXPECT_TRUE(v->rows()[0]->sprite()->getChildByName("isGot_sp")->cacheAsBitmap());
    shot("campaign_fullstar.png");

    // A claim asks for the rung and changes nothing until the server answers.
    v->rows()[1]->claim();
    const auto claim = sent();
    ASSERT_EQ(claim.size(), 1u);
    EXPECT_EQ(claim[0].cmd, 5051);
    EXPECT_EQ(claim[0].body, Body().i32(20).bytes());
    EXPECT_EQ(markOf(*v->rows()[1]), Mark::Ready);
    // The answer redraws the same rows in place; nothing is ready, so the list stays where it is.
    const auto* first = v->rows()[0].get();
    push(server, 5050, ladder(25, {{10, 2}, {20, 2}, {30, 0}}));
    settle();
    EXPECT_EQ(v->rows()[0].get(), first);
    EXPECT_EQ(markOf(*v->rows()[1]), Mark::Claimed);
    EXPECT_EQ(v->scroll()->position(), -v->rows()[1]->sprite()->height());
    EXPECT_EQ(chestMarks, (std::vector<bool>{true, false}));
}

TEST_F(FullStarPopupTest, ReadyStateAboveTheTotalMarksTheChestButShowsNotReachedAndFourRewardsAtMost) {
    auto m = openLadder();
    auto v = m ? m->starView() : nullptr;
    ASSERT_NE(v, nullptr);
    const std::vector<Reward> six = {{-2, 1}, {-1, 2}, {-3, 3}, {7101, 4}, {7102, 5}, {7103, 6}};
    push(server, 5050, ladder(5, {{10, 1, six}}));
    settle();
    EXPECT_EQ(chestMarks, std::vector<bool>{true});
    ASSERT_EQ(v->rows().size(), 1u);
    EXPECT_EQ(markOf(*v->rows()[0]), Mark::NotReached);
    EXPECT_EQ(v->scroll()->position(), v->scroll()->min());  // nothing to claim: the first row stays at the top
    for (int i = 0; i < ProgressBoxTile::SLOTS; ++i) EXPECT_TRUE(v->rows()[0]->slot(i)->visible()) << i;
    // A later ladder of another length gets a row per rung.
    push(server, 5050, ladder(15, {{10, 1}, {20, 0}, {30, 0}}));
    settle();
    ASSERT_EQ(v->rows().size(), 3u);
    EXPECT_EQ(markOf(*v->rows()[0]), Mark::Ready);
    EXPECT_EQ(markOf(*v->rows()[2]), Mark::NotReached);
}

TEST_F(FullStarPopupTest, AnItemRewardOpensItsTipACurrencyDoesNot) {
    auto m = openLadder();
    auto v = m ? m->starView() : nullptr;
    ASSERT_NE(v, nullptr);
    std::vector<int> tipped;
    facade->registerObserver("const_click_baggrid", this, [&](platform::Notification& n) {
        auto* r = n.bodyAs<com::RecordPtr>();
        ASSERT_TRUE(r && *r);
        EXPECT_EQ((*r)->value<int>("fromType"), 11);
        auto item = (*r)->value<std::shared_ptr<GameLogic::Item>>("item", nullptr);
        tipped.push_back(item ? item->ItemID() : 0);
    });
    push(server, 5050, ladder(0, {{10, 0, {{-2, 1}, {7101, 4}}}}));
    settle();
    click(v->rows()[0]->slot(0)->labelContainer());
    click(v->rows()[0]->slot(1)->labelContainer());
    EXPECT_EQ(tipped, std::vector<int>{7101});
}

TEST_F(FullStarPopupTest, ATakenFullStarRewardMarksTheChapterAndClosesThePopupThatHearsNothingMore) {
    auto chapters = std::make_shared<GameLogic::NormalRaidManager::ChapterList>();
    auto c2 = std::make_shared<GameLogic::RaidChapterInfo>();
    c2->id = 2;
    c2->difficulty = std::make_shared<GameLogic::RaidDiffInfo>();
    chapters->push_back(c2);
    campaign->setChapters(chapters);
    auto m = openLadder();
    ASSERT_NE(m, nullptr);
    push(server, 5050, ladder(5, {{10, 0}}));
    settle();
    push(server, 4851, Body().i32(2).i32(0).bytes());
    settle();
    EXPECT_TRUE(c2->difficulty->got);
    EXPECT_FALSE(Module::HasMediator("FullStarMediator"));
    chestMarks.clear();
    push(server, 5050, ladder(5, {{10, 1}}));  // not heard any more
    EXPECT_TRUE(chestMarks.empty());
    // A ladder cut short is dropped with nothing shown.
    m = openLadder();
    ASSERT_NE(m, nullptr);
    auto bytes = ladder(5, {{10, 0}});
    bytes.pop_back();
    push(server, 5050, bytes);
    settle();
    EXPECT_TRUE(chestMarks.empty());
    EXPECT_FALSE(m->starView()->visible());
}

}  // namespace
