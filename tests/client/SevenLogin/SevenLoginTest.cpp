// The seven-day login opened from the town's seven-day button over its art:
// the days of the reward set (a seventh day hidden for a set of six), each
// day's look by state (the glow and digit frame of the claimable day, the
// claimed mark, the grey grade label of a coming card), the claims with the
// consecutive-day count (5238), what a coming day tells, and no spinner left
// when the set has no row. Screenshot: <build>/screenshots/seven_login.png.
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/SevenLogin/SevenLoginFeature.h"
#include "client/SevenLogin/SevenLoginMediator.h"
#include "client/SevenLogin/SevenLoginView.h"
#include "client/SevenLogin/view/LiBaoLoginItem.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/movie/MovieClip.h"
#include "tests/client/mainUI/TownScreenFixture.h"

namespace {

using shareDataModule::ShareDataProxy;
using utils::Module;

nettest::Bytes days(int type, int contineyDay, std::initializer_list<int> states) {
    nettest::Body b;
    b.i32(type).i32(contineyDay).i32(static_cast<int>(states.size()));
    int day = 1;
    for (int s : states) b.i32(day++).i32(s);
    return b.bytes();
}

class SevenLoginTest : public towntest::TownScreenFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        openWith(SevenLogin::feature(), {std::string(utils::ModuleDefined::MessageBoxWarnOpen),
                                         std::string(ShareDataProxy::CONST_CLICK_BAGGRID)});
        tables.set("sevendaysprize.xml", testing_tables::row("七日", {{"类型", "5"},
                                                                      {"奖励1", "7101"},
                                                                      {"数量1", "1"},
                                                                      {"奖励2", "8001|2"},
                                                                      {"数量2", "2"},
                                                                      {"奖励3", "7102"},
                                                                      {"数量3", "3"},
                                                                      {"奖励4", "7103"},
                                                                      {"数量4", "4"},
                                                                      {"奖励5", "3002"},
                                                                      {"数量5", "1"},
                                                                      {"奖励6", "-3"},
                                                                      {"数量6", "12000"}}));
    }
    std::shared_ptr<SevenLogin::SevenLoginView> open() {
        auto button = screens::find(town()->townView(), "SevenBtn");
        EXPECT_TRUE(button) << "the town's seven-day button";
        if (!button) return nullptr;
        tapOn(*button);
        settle();
        auto m = std::dynamic_pointer_cast<SevenLogin::SevenLoginMediator>(Module::GetMediator("SevenLoginModule"));
        return m ? m->screen() : nullptr;
    }
    std::shared_ptr<platform::DisplayObject> day(SevenLogin::SevenLoginView& v, int i, const std::string& part = "") {
        return screens::part(v.ui(), "content_mc/slot_" + std::to_string(i) + (part.empty() ? "" : "/" + part));
    }
};

TEST_F(SevenLoginTest, ShowsEachDayByItsStateAndClaimsWithTheConsecutiveDayCount) {
    push(5237, days(5, 3, {2, 1, 1, 0, 0, 0, 0}));
    auto v = open();
    ASSERT_TRUE(v) << "opened";
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_FALSE(day(*v, 6)->visible()) << "a set of six rewards";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(day(*v, i)->visible()) << "day " << i + 1;
    EXPECT_EQ(screens::text(v->ui(), "content_mc/slot_0/textMC/sevenText"), "洗练石");
    EXPECT_EQ(screens::text(v->ui(), "content_mc/slot_1/textMC/sevenText"), "攻击宝石1级") << "the part before |";
    // Claimed: the mark, and no taps.
    EXPECT_TRUE(screens::shown(v->ui(), "content_mc/slot_0/received_icon"));
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::InteractiveObject>(day(*v, 0))->mouseEnabled());
    // Claimable: the glow and the digits' second frame.
    EXPECT_TRUE(screens::shown(v->ui(), "content_mc/slot_1/eff"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(day(*v, 1, "num_list"))->currentFrame(), 2);
    EXPECT_FALSE(screens::shown(v->ui(), "content_mc/slot_3/eff"));
    // A coming card day wears its grade label in grey; 12000 is written in full.
    ASSERT_TRUE(v->day(4)->grade());
    EXPECT_FALSE(v->day(4)->grade()->filters().empty());
    const auto digits = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(day(*v, 5, "num_list"));
    std::string shown;
    for (int i = 0; i < 5; ++i)
        if (auto d = digits->getChild<platform::MovieClip>("num_" + std::to_string(i)); d && d->visible())
            shown += std::to_string(d->currentFrame() - 1);
    EXPECT_EQ(shown, "12000");
    screens::screenshot(*stage, "seven_login.png");

    // Both claimable days claim with the count of days in a row, not their number.
    tapOn(*day(*v, 1));
    tapOn(*day(*v, 2));
    const auto claims = sentFrames(5238);
    ASSERT_EQ(claims.size(), 2u);
    for (const auto& c : claims) EXPECT_EQ(c, nettest::Body().i32(3).bytes());
    tapOn(*day(*v, 0));
    EXPECT_TRUE(sentFrames(5238).empty()) << "a claimed day takes no tap";

    // A coming day tells what it gives; a coming card opens its tip.
    tapOn(*day(*v, 3));
    const auto& told = notices[std::string(utils::ModuleDefined::MessageBoxWarnOpen)];
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]->value<int>("id"), 900);
    tapOn(*day(*v, 4));
    const auto& tips = notices[std::string(ShareDataProxy::CONST_CLICK_BAGGRID)];
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->value<int>("fromType"), 14);

    // The next 5237 brings the claim.
    push(5237, days(5, 3, {2, 2, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(screens::shown(v->ui(), "content_mc/slot_1/received_icon"));
}

TEST_F(SevenLoginTest, ASetWithoutARowOrNoStateYetLeavesNoSpinner) {
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_FALSE(utils::LoadingBar::visible()) << "no state yet";
    push(5237, days(9, 1, {1, 0}));
    EXPECT_FALSE(utils::LoadingBar::visible()) << "no row for set 9";
    EXPECT_FALSE(screens::shown(v->ui(), "content_mc/slot_0/received_icon"));
}

}  // namespace
