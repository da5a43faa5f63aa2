// The partner detail on its sample art: the stars in half steps, the header,
// the level-up page (its cost from the experience table, the soul and level
// checks, one request until the answer, the effect), the guid check of the
// answer, the refused bonds tab, the talents (cost, box 700, 4479, the
// result) and the messages' codecs.
#include <gtest/gtest.h>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/com/load/ZipManager.h"
#include "client/partnerDetail/PartnerDetailCommand.h"
#include "client/partnerDetail/PartnerDetailMediator.h"
#include "client/partnerDetail/PartnerDetailView.h"
#include "client/partnerDetail/net/PartnerMessages.h"
#include "client/partnerDetail/view/PartnerPanels.h"
#include "client/utils/CommonUtils.h"
#include "platform/core/Error.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"

namespace {

using nettest::Body;
using partnerDetail::PartnerDetailView;
using partnerDetail::PartnerPropertyPanel;
using partnerDetail::PartnerUpgradePanel;

// Checks the partner detail against simulated server traffic, from the static helpers and message
// codecs up to whole page flows. The fixture builds one fighter, gives it to the player and opens
// the view on it; a test then clicks or calls the view, reads the frames that went out and pushes
// the answer back. Results are read from that same fighter object and from the text and visibility
// of the art. Every pushed message needs a settle() before its effect is checked. Reading the sent
// frames also empties them, so each look covers just what was sent since the one before.
TEST(PartnerDetailStars, AStarLevelInHalfStars) {
    // Frame 1 is a whole star, 2 a half and 0 none. Level 5 is two pairs and one left over, so {1,
    // 1, 2, 0, 0}; level 12 is past the ten halves that fit and still gives five whole stars.
    const std::vector<std::pair<int, std::array<int, 5>>> cases{{0, {0, 0, 0, 0, 0}}, {1, {2, 0, 0, 0, 0}},
                                                                {4, {1, 1, 0, 0, 0}}, {5, {1, 1, 2, 0, 0}},
                                                                {9, {1, 1, 1, 1, 2}}, {12, {1, 1, 1, 1, 1}}};
    for (const auto& [starlv, frames] : cases) EXPECT_EQ(PartnerDetailView::starFrames(starlv), frames) << starlv;
}

TEST(PartnerDetailTalents, TheCostCountsTheOpenedPositionsAndRatingsReadAsPercent) {
    GameLogic::Fighter f;
    EXPECT_EQ(PartnerPropertyPanel::talentCost(f), 0);
    // Two of the three entries are filled; the all-zero one adds nothing to the cost of 200.
    f.talentPosVec = {{1, 5001, 0}, {0, 0, 0}, {2, 5002, 0}};
    EXPECT_EQ(PartnerPropertyPanel::talentCost(f), 200);
    // 0.29 * 100 is 28.999999999999996 in a double, so plain truncation would print 28%.
    EXPECT_EQ(PartnerPropertyPanel::percent(0.29), "29%");
    EXPECT_EQ(PartnerPropertyPanel::percent(0.15), "15%");
    // Ratings are not capped at 100%.
    EXPECT_EQ(PartnerPropertyPanel::percent(12), "1200%");
}

TEST(PartnerDetailMessages, RequestsAndRepliesReadAsTheServerWritesThem) {
    partnerDetail::ReqUpgradeFighterCntPtl up("忍-1", 0);
    platform::ByteArray& b = *up.data();
    // Writing left the position at the end, so it goes back to the start before reading.
    b.setPosition(0);
    EXPECT_EQ(b.readString(), "忍-1");
    EXPECT_EQ(b.readInt(), 0);
    partnerDetail::ReqUnlockTalentCntPtl talent("忍-1", 2);
    EXPECT_EQ(talent.cmdID(), 4479);

    Body reply;
    reply.str("忍-1").i32(13).i32(40);
    platform::ByteArray in{reply.bytes()};
    // Body writes integers low byte first, and the reader is set to the same order before parse
    // takes the string and the two integers.
    in.setEndian(platform::Endian::Little);
    const auto r = partnerDetail::ReturnUpgradeFighterSrvPtl::parse(in);
    EXPECT_EQ(r.guid, "忍-1");
    EXPECT_EQ(r.nowlv, 13);
    EXPECT_EQ(r.nowexp, 40);

    Body shortBody;
    // The talent answer carries two integers, a result and a position. With one of them missing,
    // parse must throw and not return a half-filled result.
    shortBody.i32(0);
    platform::ByteArray cut{shortBody.bytes()};
    cut.setEndian(platform::Endian::Little);
    EXPECT_THROW(partnerDetail::ReturnUnlockTalentRstSrvPtl::parse(cut), platform::RangeError);
}

class PartnerDetailTest : public campaign_popups::PopupFixture {
protected:
    // Held by the test, the player and the view together. The tests read it after an answer, so
    // the answer has to change this object in place; a replaced copy would leave these fields old.
    std::shared_ptr<GameLogic::Fighter> main = std::make_shared<GameLogic::Fighter>();

    void SetUp() override {
        PopupFixture::SetUp();
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        tables.setRaw("exp.xml", campaign_popups::readText(config / "exp.xml"));
        tables.setRaw("skill.xml", campaign_popups::readText(config / "skill.xml"));
        tables.setRaw("notice.xml", campaign_popups::readText(config / "notice.xml"));
        runtime::ModuleCommandTable::setFactory("PartnerDetailCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<partnerDetail::PartnerDetailCommand>());
        });
        // The fighter's picture and the talents' icons, as the run shows them.
        com::ZipManager::Instance().loadZips();
        loop.services().provide(GameLogic::makeIconServices());
        // Handled to the end before the direct writes to the player below.
        push(server, 4352, towntest::player("远山客", 0, 19, 1200, 50, 100, 30, "0", "100"));
        settle();
        main->guid = "f-秋原";
        main->id = 1001;
        main->appr = 10001;
        main->name = "秋原";
        main->level = 12;
        // Two whole stars and a half one, so the fourth star clip, star_3, stays hidden.
        main->starlv = 5;
        main->hp = 1200;
        main->charkra = 300;
        main->minattack = 150;
        main->defense = 90;
        main->speed = 100;
        main->critical = 0.29;
        // Makes this the player's main fighter, for which the header hides the battle button and
        // shows the badge instead.
        player().reelFighter = main;
        player().baseInfo->soul = 5000;
    }
    GameLogic::Player& player() { return *utils::CommonUtils::GetPlayer(); }
    // Page type 0 opens the properties and 1 the level-up page. The result is null if the module
    // did not open, so callers assert it first.
    std::shared_ptr<PartnerDetailView> openWith(const std::shared_ptr<GameLogic::Fighter>& f, int pageType) {
        auto m = open<partnerDetail::PartnerDetailMediator>(
            "PartnerDetailModule", "PartnerDetailMediator",
            com::makeRecord(
                {{"fighter", f},
                 {"pageType", pageType},
                 {"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())}}));
        return m ? m->screen() : nullptr;
    }
    std::string textOf(const std::shared_ptr<platform::DisplayObjectContainer>& page, const char* name) {
        auto tf = page ? page->getChild<platform::TextField>(name) : nullptr;
        return tf ? tf->text() : "<none>";
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        campaign_popups::PopupFixture::click(target);
    }
    // Takes all waiting frames, including those of other commands, so a second call counts only
    // newer ones.
    int count(int cmd) {
        int n = 0;
        for (const auto& f : sent())
            if (f.cmd == cmd) ++n;
        return n;
    }
};

TEST_F(PartnerDetailTest, TheLevelUpPageChecksSoulsAndLevelAndSendsOneRequestUntilTheAnswer) {
    auto v = openWith(main, 1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tab(), 1);
    auto art = v->ui();
    auto page = v->upgrade()->art();
    ASSERT_TRUE(page && page->visible());
    EXPECT_EQ(textOf(page, "levelTf"), "12");
    // Row 13 of the experience table, two whole stars.
    EXPECT_EQ(v->upgrade()->cost(), 2600);
    EXPECT_EQ(textOf(page, "needCostTf"), "2600");
    EXPECT_EQ(textOf(page, "numTf"), "5000");
    EXPECT_EQ(textOf(art, "nameTf"), "秋原");
    EXPECT_FALSE(art->getChildByName("gotoBattleBtn")->visible()) << "the main fighter";
    EXPECT_TRUE(art->getChildByName("isBattledBtn")->visible());
    EXPECT_EQ(art->getChild<platform::MovieClip>("star_2")->currentFrame(), 2) << "5 half stars: 2 and a half";
    EXPECT_FALSE(art->getChild<platform::MovieClip>("star_3")->visible());
    shot("partner_detail.png");
    // Drops the frames sent while opening.
    sent();

    player().baseInfo->soul = 100;
    // The souls were set directly, without a message, so the page is refreshed by hand.
    v->upgrade()->updateUpgrade(main);
    warnings.clear();
    click(page->getChildByName("comfirmBtn"));
    // The whole list is compared: exactly one warning, and 100 souls against a cost of 2600 is the
    // reason.
    EXPECT_EQ(warnings, std::vector<int>{PartnerUpgradePanel::WARNING_SOULS});
    EXPECT_EQ(count(4478), 0);

    // Souls are enough again, which leaves the level check as the only one that can refuse.
    player().baseInfo->soul = 5000;
    player().baseInfo->level = 12;
    v->upgrade()->updateUpgrade(main);
    warnings.clear();
    click(page->getChildByName("comfirmBtn"));
    EXPECT_EQ(warnings, std::vector<int>{PartnerUpgradePanel::WARNING_LEVEL}) << "level 13 above the player's 12";
    EXPECT_EQ(count(4478), 0);

    player().baseInfo->level = 30;
    v->upgrade()->updateUpgrade(main);
    click(page->getChildByName("comfirmBtn"));
    click(page->getChildByName("comfirmBtn"));
    EXPECT_EQ(count(4478), 1) << "no second request before the answer";

    // Another fighter's answer changes nothing.
    push(server, 4480, Body().str("f-别人").i32(40).i32(0).bytes());
    settle();
    EXPECT_EQ(main->level, 12);

    // The answer holds the new level and experience as final values: 7 is stored, not added.
    push(server, 4480, Body().str("f-秋原").i32(13).i32(7).bytes());
    settle();
    EXPECT_EQ(main->level, 13);
    EXPECT_EQ(main->exp, 7);
    EXPECT_EQ(textOf(page, "levelTf"), "13");
    EXPECT_EQ(textOf(art, "lvTf"), "13");
    EXPECT_TRUE(v->effectRunning());
    // Twenty steps are an upper bound that outlasts the effect, not its exact length.
    for (int i = 0; i < 20; ++i) loop.advance(PartnerDetailView::EFFECT_STEP_MS);
    EXPECT_FALSE(v->effectRunning());
    EXPECT_FALSE(art->getChildByName("success_effect")->visible());
    click(page->getChildByName("comfirmBtn"));
    // The earlier request was already taken by the previous count, so this 1 is a new one.
    EXPECT_EQ(count(4478), 1) << "the button takes presses again";
}

TEST_F(PartnerDetailTest, TheBondsTabIsRefusedAndTheTalentsOpenThroughBox700) {
    // Two positions, the first filled and the second closed: slot_1 shows and slot_2 does not.
    main->talentPosVec = {{1, 5001, 0}, {0, 0, 0}};
    auto v = openWith(main, 0);
    ASSERT_TRUE(v);
    auto attr = v->property()->art();
    ASSERT_TRUE(attr && attr->visible());
    EXPECT_EQ(textOf(attr, "critTf"), "29%");
    EXPECT_EQ(textOf(attr, "maxAttckTf"), "150");
    EXPECT_TRUE(attr->getChildByName("slot_1")->visible());
    EXPECT_FALSE(attr->getChildByName("slot_2")->visible()) << "beyond the fighter's positions";
    EXPECT_TRUE(attr->getChildByName("talentTitle")->visible());
    EXPECT_TRUE(attr->getChildByName("talentTip")->visible());
    shot("partner_detail_talents.png");

    warnings.clear();
    auto tabs = v->ui()->getChild<platform::DisplayObjectContainer>("tablist");
    auto third = tabs->getChildByName("tab_2");
    // Goes through the stage's own hit testing, 5 points inside the tab's corner; the direct click
    // below tries the same tab again.
    stage->pointerDown(third->getBounds(stage.get()).x + 5, third->getBounds(stage.get()).y + 5);
    stage->pointerUp(third->getBounds(stage.get()).x + 5, third->getBounds(stage.get()).y + 5);
    settle();
    click(third);
    EXPECT_EQ(v->tab(), 0) << "back to the properties";
    EXPECT_FALSE(warnings.empty());
    // The tab is tried twice, so there may be several warnings and only the last is compared.
    EXPECT_EQ(warnings.back(), PartnerDetailView::WARNING_BONDS);

    boxes.clear();
    sent();
    // Slots count from 0, so this is the closed second position. The press opens the box, and the
    // request waits for its confirmation.
    v->property()->pressSlot(1);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), PartnerPropertyPanel::BOX_UNLOCK_TALENT);
    ASSERT_TRUE(boxOk.count(700));
    boxOk[700](700);
    settle();
    // Kept in a variable because a second call would no longer return these frames.
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4479);
    EXPECT_EQ(out[0].body, Body().str("f-秋原").i32(1).bytes());

    // The result comes first, then the position; any guid is absent. Result 3 refuses, while 0
    // below opens position 1.
    push(server, 4481, Body().i32(3).i32(1).bytes());
    settle();
    EXPECT_EQ(main->talentPosVec[1].state, 0) << "a refusal changes nothing";
    push(server, 4481, Body().i32(0).i32(1).bytes());
    settle();
    EXPECT_EQ(main->talentPosVec[1].state, 1);
}

// A fighter without talent positions: no talent heading nor hint over an empty row.
TEST_F(PartnerDetailTest, AFighterWithoutTalentPositionsShowsNoTalentRow) {
    // SetUp gives the fighter no talent positions.
    auto v = openWith(main, 0);
    ASSERT_TRUE(v);
    auto attr = v->property()->art();
    ASSERT_TRUE(attr && attr->visible());
    for (const char* part : {"talentTitle", "talentTip", "slot_0"})
        EXPECT_FALSE(attr->getChildByName(part)->visible()) << part;
}

}  // namespace
