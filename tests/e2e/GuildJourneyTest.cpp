// The guild road: the role of the whole game opens the guild building of the
// town and finds itself in the lobby; it searches a guild by name, applies
// and withdraws, then founds a guild of its own for 500 gold with an emblem
// of its choice. The guild screen replaces the lobby; the leader writes the
// notice, changes the join type, level and emblem, accepts the
// stand-in's applicant, promotes the new member, hands the lead on and, a
// plain member now, leaves the guild for the lobby again. In a guild that
// anyone may join the member signs in on the middle tier, worships the
// leader, learns a guild skill and buys in the guild shop.
#include "client/GameLogic/Player/Player.h"
#include "platform/movie/MovieClip.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class GuildJourney : public Journey {
protected:
    void openGuild() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("jiazuMc", 20000));
        goldBefore = ui->text("goldTf");
        // The guild building stands at the east end of the town: the player wheels the map there.
        for (int i = 0; i < 20 && !onScreen("jiazuMc"); ++i) {
            rig->stage->pointerMove(568, 330);
            rig->stage->pointerWheel(568, 330, -1);
            ui->idle(300);
        }
        ASSERT_TRUE(onScreen("jiazuMc")) << "the guild building in view";
        ASSERT_TRUE(ui->tap("jiazuMc"));
        ASSERT_TRUE(ui->waitFor("creatguild_ui/freeman_mc/creatBtn", 20000)) << "no guild: the lobby";
        ui->idle(1500);
    }
    bool onScreen(std::string_view path) const {
        const auto r = ui->bounds(path);
        const double cx = r.x + r.width / 2;
        return r.width > 0 && cx > 40 && cx < rig->stage->stageWidth() - 200;
    }
    std::string goldBefore;
};

TEST_F(GuildJourney, SearchApplyFoundAGuildAcceptPromoteHandOnTheLeadAndLeave) {
    ASSERT_NO_FATAL_FAILURE(openGuild());
    EXPECT_EQ(goldBefore, "99999");
    screenshot("guild_00_lobby.png");

    // Search by name, apply and withdraw.
    ASSERT_TRUE(ui->type("freeman_mc/searchTf", "青石"));
    ASSERT_TRUE(ui->tap("freeman_mc/searchBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_tile_0/nameTf") == "青石会"; }, "the search result"));
    ui->idle(1000);
    screenshot("guild_01_search.png");
    ASSERT_TRUE(ui->tap("guild_tile_0/joinBtn"));
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            return server->logged("远山客 applied to gd-qingshi") || server->logged("yuan05 applied to gd-qingshi");
        },
        "the application"));
    ASSERT_TRUE(ui->waitFor("guild_tile_0/cancelApplyBtn", 10000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guild_tile_0/cancelApplyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("withdrew from gd-qingshi"); }, "the withdrawal"));
    ASSERT_TRUE(ui->waitFor("guild_tile_0/joinBtn", 10000));

    // The guild list to join shows every guild, the hostile names as plain text.
    ASSERT_TRUE(ui->tap("creatguild_ui/returnBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("freeman_mc/joinBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("guild_tile_2/nameTf").empty(); }, "the guilds to join"));
    EXPECT_EQ(ui->text("guild_tile_0/nameTf"), "<b>铁</b>&amp;");
    ui->idle(1000);
    screenshot("guild_02_join_list.png");

    // Found a guild: name, emblem, 500 gold.
    ASSERT_TRUE(ui->tap("creatguild_ui/returnBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("freeman_mc/creatBtn"));
    ASSERT_TRUE(ui->waitFor("creat_mc/kamon_area/content/guild_monsh_3", 10000));
    ASSERT_TRUE(ui->type("creat_mc/familyNameTf", "松风堂"));
    ASSERT_TRUE(ui->tap("creat_mc/kamon_area/content/guild_monsh_3"));
    ui->idle(1000);
    screenshot("guild_03_create.png");
    ASSERT_TRUE(ui->tap("creat_mc/creatBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("founded the guild 松风堂"); }, "the founding"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_ui/familyNameTf") == "松风堂"; }, "the guild screen"));
    ASSERT_TRUE(ui->waitFor("member_tile_0", 10000)) << "the details";
    EXPECT_EQ(ui->text("member_tile_0/nameTf"), "远山客");
    // The founder's row: his level, the fighting power of the role bar, online now.
    EXPECT_EQ(ui->text("member_tile_0/levelTf"), "Lv.80");
    EXPECT_EQ(ui->text("member_tile_0/fightingTf"), std::to_string(utils::CommonUtils::GetPlayer()->getTotalZhanli()));
    EXPECT_EQ(ui->text("member_tile_0/lastIn"), "在线");
    EXPECT_EQ(ui->text("guild_ui/expTf"), "0/400");
    ui->idle(1500);
    screenshot("guild_04_screen.png");

    // The leader writes the notice, then opens the setup and its emblem chooser.
    ASSERT_TRUE(ui->tap("moreMc/moreBtn"));
    ASSERT_TRUE(ui->waitFor("guildmanage_ui/noticeBtn", 10000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guildmanage_ui/noticeBtn"));
    ASSERT_TRUE(ui->waitFor("guildNotice_ui/okBtn", 10000));
    ASSERT_TRUE(ui->type("guildNotice_ui/noticeTf", "今晚八点河滩集合"));
    ui->idle(800);
    screenshot("guild_04b_notice.png");
    ASSERT_TRUE(ui->tap("guildNotice_ui/okBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_ui/noticeTf") == "今晚八点河滩集合"; }, "the new notice"));
    ASSERT_TRUE(ui->tap("moreMc/moreBtn"));
    ASSERT_TRUE(ui->waitFor("guildmanage_ui/setupBtn", 10000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guildmanage_ui/setupBtn"));
    ASSERT_TRUE(ui->waitFor("guildsetup_ui/okBtn", 10000));
    ASSERT_TRUE(ui->tap("guildsetup_ui/stateRBtn"));
    ASSERT_TRUE(ui->tap("guildsetup_ui/limitRBtn"));
    ui->idle(800);
    EXPECT_EQ(ui->text("guildsetup_ui/typeTxtTf"), "禁止加入");
    EXPECT_EQ(ui->text("guildsetup_ui/limitTxtTf"), "11");
    screenshot("guild_04c_setup.png");
    ASSERT_TRUE(ui->tap("guildsetup_ui/iconMc"));
    ASSERT_TRUE(ui->waitFor("guildmonsh_ui/kamon_area/content/guild_monsh_8", 10000));
    ui->idle(1000);
    screenshot("guild_04d_emblems.png");
    ASSERT_TRUE(ui->tap("guildmonsh_ui/kamon_area/content/guild_monsh_8"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guildsetup_ui/okBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 6965") > 0; }, "the setup saved"));
    ui->idle(800);
    ASSERT_TRUE(ui->tap("guildsetup_ui/CloseBtn"));
    ui->idle(500);

    // The stand-in's applicant: accepted.
    ASSERT_TRUE(ui->tap("moreMc/moreBtn"));
    ASSERT_TRUE(ui->waitFor("guildmanage_ui/applyBtn", 10000));
    ui->idle(800);
    screenshot("guild_05_manage.png");
    ASSERT_TRUE(ui->tap("guildmanage_ui/applyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guildapply_tile_0/nameTf") == "林下风"; }, "the application"));
    ui->idle(1000);
    screenshot("guild_06_applications.png");
    EXPECT_TRUE(ui->find("moreMc/notifyMc")) << "the application's red dot";
    ASSERT_TRUE(ui->tap("guildapply_tile_0/agreeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("accepted g-20417"); }, "the acceptance"));
    ASSERT_TRUE(ui->waitFor("member_tile_1", 10000)) << "the new member's row";
    EXPECT_EQ(ui->text("member_tile_1/contributionTf"), "0/0") << "a new member has contributed nothing yet";
    EXPECT_FALSE(ui->find("moreMc/notifyMc")) << "no application waits: its red dot goes";
    ASSERT_TRUE(ui->tap("member_list_ui/CloseBtn"));
    ui->idle(800);

    // Promote the new member, then hand the lead on.
    ASSERT_TRUE(ui->tap("member_tile_1"));
    ASSERT_TRUE(ui->waitFor("membermange_ui/upBtn", 10000));
    EXPECT_EQ(ui->text("membermange_ui/nameTf"), "林下风");
    ui->idle(800);
    screenshot("guild_07_member_actions.png");
    // The member's head shows the member's team.
    ASSERT_TRUE(ui->tap("membermange_ui/iconMc"));
    ASSERT_TRUE(ui->waitFor("Hire_FriendTips", 10000)) << "another player's team";
    ui->idle(800);
    screenshot("guild_07b_member_team.png");
    ASSERT_TRUE(ui->tap("Hire_FriendTips/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("Hire_FriendTips"); }, "the team closed"));
    ASSERT_TRUE(ui->tap("membermange_ui/upBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild post change 7029 for g-20417"); }, "the promotion"));
    ASSERT_TRUE(ui->waitFor("membermange_ui/downBtn", 10000)) << "an officer can be demoted";
    EXPECT_EQ(ui->text("membermange_ui/dutyTf"), "官员");
    ASSERT_TRUE(ui->tap("membermange_ui/changeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("guild post change 7043 for g-20417"); }, "the lead"));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("membermange_ui/CloseBtn"));
    ui->idle(800);

    // A plain member now: the management buttons are off, leaving is not.
    ASSERT_TRUE(ui->tap("moreMc/moreBtn"));
    ASSERT_TRUE(ui->waitFor("guildmanage_ui/exitBtn", 10000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guildmanage_ui/exitBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(3850) > 0; }, "box 3850"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("left the guild"); }, "the leaving"));
    ASSERT_TRUE(ui->waitFor("creatguild_ui/freeman_mc/creatBtn", 10000)) << "the lobby again";
    ui->idle(1000);

    // The founding took 500 gold, as the role bar shows once the screen closes.
    ASSERT_TRUE(ui->tap("creatguild_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == "99499"; }, "the gold shown"));
}

TEST_F(GuildJourney, JoinAnOpenGuildSignInWorshipLearnASkillAndBuyInTheShop) {
    ASSERT_NO_FATAL_FAILURE(openGuild());
    ASSERT_TRUE(ui->tap("freeman_mc/joinBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_tile_2/nameTf") == "云舟堂"; }, "the guilds to join"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("guild_tile_2/joinBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 joined gd-yunzhou"); }, "the admission"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guild_ui/familyNameTf") == "云舟堂"; }, "the guild screen"));
    ASSERT_TRUE(ui->waitFor("member_tile_1", 10000));
    ui->idle(1000);

    // Sign in on the middle tier: 20 gold.
    ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/signinBtn"));
    ASSERT_TRUE(ui->waitFor("guildsignin_ui/middleBtn", 10000));
    ui->idle(800);
    screenshot("guild_08_signin.png");
    // Each award sits in the frame of its quality (experience and copper: 1).
    for (const char* frame : {"normalDi0", "normalDi1", "middleDi0", "middleDi1", "advanceDi0", "advanceDi1"}) {
        auto di = std::dynamic_pointer_cast<platform::MovieClip>(ui->find(std::string("guildsignin_ui/") + frame));
        ASSERT_TRUE(di) << frame << " shows no quality frame";
        EXPECT_EQ(di->currentFrame(), 1) << frame;
    }
    ASSERT_TRUE(ui->tap("guildsignin_ui/middleBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("signed in at the guild (tier 2)"); }, "the sign-in"));
    ui->idle(800);
    ASSERT_TRUE(ui->tap("guildsignin_ui/CloseBtn"));
    ui->idle(500);

    // Worship the leader from the member rows, then look at the reward of being worshipped.
    ASSERT_TRUE(ui->tap("member_tile_0/worshipBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 worshipped g-30011"); }, "the worship"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("member_tile_0/worshipBtn"); }, "no more worship today"));
    ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/famliyworshipBtn"));
    ASSERT_TRUE(ui->waitFor("guildworship_ui/receiveBtn", 10000));
    ui->idle(800);
    EXPECT_EQ(ui->text("guildworship_ui/countTf"), "1/1");
    EXPECT_EQ(ui->text("guildworship_ui/numTf"), "x 200");
    screenshot("guild_09_worship.png");
    ASSERT_TRUE(ui->tap("guildworship_ui/receiveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guildworship_ui/numTf") == "x 0"; }, "the reward taken"));
    ASSERT_TRUE(ui->tap("guildworship_ui/CloseBtn"));
    ui->idle(500);

    // Learn the first level of a skill of the third tile (once the reward's coins have flown).
    ui->idle(3000);
    ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/skillBtn"));
    ASSERT_TRUE(ui->waitFor("guildskill_ui/skill_tile_2/btnMc", 10000));
    ui->idle(800);
    screenshot("guild_10_skills.png");
    ASSERT_TRUE(ui->tap("guildskill_ui/skill_tile_2/btnMc"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("learned guild skill 3 level 1"); }, "the learning"));
    ui->idle(800);
    ASSERT_TRUE(ui->tap("guildskill_ui/skill_tile_2/iconMc"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("guildSkillInfo_ui/levelTf") == "Lv.2"; }, "the skill tip"));
    ui->idle(800);
    screenshot("guild_11_skill_tip.png");
    // A tap on the dim round the tip closes it.
    rig->stage->pointerDown(60, 600);
    rig->stage->pointerUp(60, 600);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("guildSkillInfo_ui"); }, "the tip closed"));
    ASSERT_TRUE(ui->tap("guildskill_ui/CloseBtn"));
    ui->idle(500);

    // Buy the first goods of the guild shop: 30 gold.
    ASSERT_TRUE(ui->tap("guild_ui/btn_area/content/shopBtn"));
    ASSERT_TRUE(ui->waitFor("guildshop_ui/itemtile_0/buyBtn", 10000));
    ui->idle(1000);
    screenshot("guild_12_shop.png");
    ASSERT_TRUE(ui->tap("guildshop_ui/itemtile_0/buyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bought slot 0 of shop 4"); }, "the purchase"));
    ASSERT_TRUE(ui->waitFor("guildshop_ui/itemtile_0/soldOut_mc", 10000));
    ASSERT_TRUE(ui->tap("guildshop_ui/CloseBtn"));
    ui->idle(500);

    // Twenty for the sign-in and thirty for the goods, on the role bar once the screen closes.
    ASSERT_TRUE(ui->tap("guild_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == "99949"; }, "the gold shown"));
}

}  // namespace
