// The gift-pack road: the role of the whole game opens the gift packs from
// the town, signs in today's day, claims an online prize and a level prize
// and reads the VIP packs; the stand-in grants each claim once.
#include <regex>
#include <string>

#include "client/basic/Module.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// The online time "h:mm:ss" in the gift packs' text line, in seconds (-1: none).
int onlineSeconds(const std::string& line) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex(R"((\d+):(\d\d):(\d\d))"))) return -1;
    return std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
}

TEST_F(Journey, SignInClaimAnOnlineAndALevelPrizeAndReadTheVipPacks) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
                utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
            return s && s->libaoLoginPrizePtl && s->libaoOnlineStatePtl;
        },
        "the sign-in and online states"));
    ASSERT_TRUE(ui->tap("roleUI/center_mc/loginBtn"));
    ASSERT_TRUE(ui->waitFor("awardArea/slot_1", 10000));
    ui->idle(1500);
    EXPECT_NE(ui->text("textMc/textTf").find("已签到1天"), std::string::npos) << ui->text("textMc/textTf");
    EXPECT_TRUE(ui->find("slot_0/received_icon")) << "day 1 is signed";
    screenshot("libao_01_calendar.png");

    // Today's day: its 洗练石 x1 reaches the bag.
    auto shared = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    const int stones = shared->getRolBagItemNumAt(7101);
    ASSERT_TRUE(ui->tap("awardArea/slot_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("signed in day 2"); }, "the sign-in"));
    ASSERT_TRUE(ui->waitFor("slot_1/received_icon", 5000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("textMc/textTf").find("已签到2天") != std::string::npos; },
                              "the signed days"));
    EXPECT_TRUE(server->logged("yuan05 got the prize of sign-in day 2"));
    EXPECT_TRUE(ui->waitUntil([&] { return shared->getRolBagItemNumAt(7101) == stones + 1; }, "the day's prize"))
        << stones << " before";

    // The online prizes: the first one's time has passed.
    ASSERT_TRUE(ui->tap("tabScrollMc/tab_1"));
    ASSERT_TRUE(ui->waitFor("onlinePanel/getBtn", 5000));
    ui->idle(1000);
    screenshot("libao_02_online.png");
    const int before = onlineSeconds(ui->text("textMc/textTf"));
    ASSERT_GT(before, 590) << ui->text("textMc/textTf");
    ASSERT_TRUE(ui->tap("onlinePanel/getBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("claimed online prize 1"); }, "the online prize"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("onlinePanel/lvTf") == "在线15分钟可领取"; }, "the next prize"));
    EXPECT_GE(onlineSeconds(ui->text("textMc/textTf")), before) << "the claim's answer counts on from the clock shown";

    // The level prizes: level 10 is reached.
    ASSERT_TRUE(ui->tap("tabScrollMc/tab_3"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("levelPanel/lvTf") == "10级可领取"; }, "the level prizes"));
    ui->idle(3000);  // past the online prize's toast
    screenshot("libao_03_level.png");
    ASSERT_TRUE(ui->tap("levelPanel/getBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("claimed level prize 10"); }, "the level prize"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("levelPanel/lvTf") == "20级可领取"; }, "the next level prize"));

    // The VIP packs.
    ASSERT_TRUE(ui->tap("tabScrollMc/tab_2"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("levelPanel/lvTf") == "VIP1"; }, "the VIP packs"));
    ui->idle(3000);  // past the level prize's toast
    screenshot("libao_04_vip_packs.png");
}

}  // namespace
