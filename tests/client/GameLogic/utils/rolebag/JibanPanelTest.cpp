// The bonds page's text: each team fighter's bonds, green when every partner
// stands in the line-up or a bond slot, the card grade after every name, and
// the bond values (percentages rounded before they are cut).
#include <gtest/gtest.h>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/rolebag/JibanPanel.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/utils/TestTables.h"

namespace {

using GameLogic::JibanPanel;
using testing_tables::row;

TEST(JibanPanelTest, BondValues) {
    struct Case {
        int code;
        double value;
        const char* shown;
    } cases[] = {{80, 0.15, "15%"}, {80, 0.29, "29%"},  {103, 0.5, "50%"}, {244, 0.07, "7%"},
                 {34, 120, "120"},  {30, 12.5, "12.5"}, {79, 0.29, "0.29"}};
    for (const auto& c : cases) EXPECT_EQ(JibanPanel::bondValue(c.code, c.value), c.shown) << c.code << " " << c.value;
}

class JibanTextTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    testing_tables::Tables tables;

    void SetUp() override {
        tables.set("fightconfig.xml", row("武将", {{"编号", "1001"}, {"名字", "秋原"}}) +
                                          row("武将", {{"编号", "1002"}, {"名字", "岳川"}}) +
                                          row("武将", {{"编号", "1003"}, {"名字", "小棠"}}) +
                                          row("羁绊", {{"fightID", "1001"},
                                                       {"类型1", "1"},
                                                       {"名称1", "同乡"},
                                                       {"武将1", "1002|1003"},
                                                       {"属性类型1", "80"},
                                                       {"数值1", "0.15"},
                                                       {"品阶1", "0"},
                                                       {"类型2", "1"},
                                                       {"名称2", "旧识"},
                                                       {"武将2", "1003"},
                                                       {"属性类型2", "34"},
                                                       {"数值2", "120"},
                                                       {"品阶2", "3"},
                                                       {"类型3", "0"},
                                                       {"名称3", "隐藏"},
                                                       {"武将3", "1002"},
                                                       {"属性类型3", "34"},
                                                       {"数值3", "1"},
                                                       {"品阶3", "0"}}));
        tables.set("notice.xml", row("UiTips", {{"index", "85000"}, {"notice", "|param1|"}}) +
                                     row("UiTips", {{"index", "85001"}, {"notice", "|param1|同时上阵，|param2|"}}) +
                                     row("attribute", {{"index", "80"}, {"notice", "暴击率"}}) +
                                     row("attribute", {{"index", "34"}, {"notice", "攻击"}}));
    }
    static std::shared_ptr<GameLogic::ReelInfo> slot(int fighterId, const std::string& name) {
        auto r = std::make_shared<GameLogic::ReelInfo>();
        r->hasFighter = true;
        r->fighter = std::make_shared<GameLogic::Fighter>();
        r->fighter->id = fighterId;
        r->fighter->name = name;
        return r;
    }
};

TEST_F(JibanTextTest, ALineIsGreenWhenEveryPartnerStandsInTheLineUpOrABondSlot) {
    const JibanPanel::LineUp lineUp{slot(1001, "秋原"), slot(1002, "岳川")};
    // 1003 stands in a bond slot: both bonds of 1001 are whole.
    const auto whole = JibanPanel::bondText(lineUp, {1003});
    EXPECT_NE(whole.find(R"(<font color="#00FF00">[同乡]	秋原、岳川、小棠同时上阵，暴击率15%</font>)"),
              std::string::npos)
        << whole;
    EXPECT_NE(whole.find(R"(<font color="#00FF00">[旧识]	秋原+3、小棠+3同时上阵，攻击120</font>)"),
              std::string::npos)
        << "the grade after every name: " << whole;
    EXPECT_EQ(whole.find("隐藏"), std::string::npos) << "bonds of kind 0 are not shown";
    EXPECT_NE(whole.find("岳川<br>"), std::string::npos) << "a fighter without bonds has its heading only";

    const auto missing = JibanPanel::bondText(lineUp, {});
    EXPECT_NE(missing.find(R"(<font color="#666666">[同乡])"), std::string::npos) << missing;
}

}  // namespace
