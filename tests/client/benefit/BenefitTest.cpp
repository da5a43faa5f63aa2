// The recharge rebate opened from the town's button over its art: the
// player's row (the first of its name, none once granted), the seven-digit
// field of the diamonds, the rewards and their counts, the claim (5148), and
// the close on a grant (5149 with a state of 1) that removes the module.
// Screenshot: <build>/screenshots/benefit.png.
#include "client/Const.h"
#include "client/benefit/BenefitFeature.h"
#include "client/benefit/BenefitMediator.h"
#include "client/benefit/BenefitView.h"
#include "client/utils/ConfigResManager.h"
#include "tests/client/mainUI/TownScreenFixture.h"

namespace {

using shareDataModule::ShareDataProxy;
using utils::Module;

TEST(BenefitShift, TheDiamondsFieldIsRightAlignedInSevenDigitsOf35Points) {
    const std::pair<int, double> cases[] = {{1234, 105}, {1234567, 0}, {0, 210}, {99999999, 0}, {10, 175}};
    for (const auto& [charge, shift] : cases) EXPECT_EQ(benefit::BenefitView::chargeShift(charge), shift) << charge;
}

std::string rebateRow(int uid, const std::string& user, int charge, int diamonds) {
    return testing_tables::row("Sheet1", {{"编号", std::to_string(uid)},
                                          {"玩家ID", user},
                                          {"累计充值钻石", std::to_string(charge)},
                                          {"累计充值月卡次数", "2"},
                                          {"累计获得VIP经验", "1234"},
                                          {"可领取钻石数", std::to_string(diamonds)},
                                          {"可领取月卡次数", "2"},
                                          {"可领取VIP经验", "617"}});
}

class BenefitTest : public towntest::TownScreenFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        openWith(benefit::feature(), {std::string(ShareDataProxy::BETA_CHARGE_STATE_RELEACE)});
        tables.set("fanli.xml", "<Sheet>" + rebateRow(1, "tester01", 3000, 1500) + rebateRow(2, "yuan05", 1234, 617) +
                                    rebateRow(3, "yuan05", 9, 9) + rebateRow(4, "seven07", 1234567, 1) + "</Sheet>");
        client::Const::platformUserId = "yuan05";
    }
    std::shared_ptr<benefit::BenefitView> open() {
        pressTown("benefitBtn");
        auto m = std::dynamic_pointer_cast<benefit::BenefitMediator>(Module::GetMediator("BenefitModule"));
        return m ? m->screen() : nullptr;
    }
};

TEST_F(BenefitTest, ShowsTheFirstRowOfThePlayerAndClosesForGoodOnTheGrant) {
    // Seven digits fill the field: the holder stays where the art placed it.
    client::Const::platformUserId = "seven07";
    auto v = open();
    ASSERT_TRUE(v);
    const double artX = screens::part(v->ui(), "num1")->x();
    Module::CloseModule("BenefitModule");
    client::Const::platformUserId = "yuan05";
    v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(screens::part(v->ui(), "num1")->x(), artX + 105) << "1234: three empty places of 35 points";
    EXPECT_EQ(screens::text(v->ui(), "itemNum0tf"), "x617") << "the first row of the name";
    EXPECT_EQ(screens::text(v->ui(), "itemNum1tf"), "x2");
    EXPECT_EQ(screens::text(v->ui(), "itemNum2tf"), "x617");
    screens::screenshot(*stage, "benefit.png");

    tapPart(v->ui(), "getBtn");
    EXPECT_EQ(sentFrames(5148).size(), 1u);
    push(5149, nettest::Body().i32(0).bytes());
    EXPECT_TRUE(Module::IsOpenModule("BenefitModule")) << "not granted";
    push(5149, nettest::Body().i32(1).bytes());
    EXPECT_FALSE(Module::IsOpenModule("BenefitModule"));
    EXPECT_FALSE(Module::HasProxy("BenefitProxy")) << "the command and proxy go with it";
    EXPECT_EQ(notices[std::string(ShareDataProxy::BETA_CHARGE_STATE_RELEACE)].size(), 1u);
    auto s = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    EXPECT_TRUE(s->hasBetaChargeRelease);

    // Reopened: no row any more, the art's defaults (no figures, no counts),
    // the claim still offered.
    v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(screens::text(v->ui(), "itemNum0tf"), "");
    for (const char* digit : {"num1/num_0", "num2/num_0", "num3/num_0"})
        EXPECT_FALSE(screens::shown(v->ui(), digit)) << digit;
    EXPECT_TRUE(screens::shown(v->ui(), "getBtn"));
}

TEST_F(BenefitTest, APlayerWithoutARowSeesTheDefaultsAndCanStillClaim) {
    client::Const::platformUserId = "nobody";
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(screens::text(v->ui(), "itemNum0tf"), "");
    tapPart(v->ui(), "getBtn");
    EXPECT_EQ(sentFrames(5148).size(), 1u);
}

}  // namespace
