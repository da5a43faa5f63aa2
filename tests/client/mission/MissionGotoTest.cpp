// The task go-to: the trace text as the dispatcher reads it, and every row of
// the go-to table (what it opens and closes, in order, and with which body),
// with the campaign open or not.
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/mission/MissionGoto.h"

namespace {

using mission::TraceText;

TEST(TraceTextTest, SplitsTheTitleAndReadsTheGotoPartsAsWholeNumbers) {
    // A part that is missing, is no whole number ("x", "3a") or does not fit an int (99999999999)
    // is expected as 0, while a sign is kept, as in -4. Text without any bar is all title.
    struct Case {
        const char* tracing;
        const char* title;
        int type, value1, value2;
    };
    const Case cases[] = {
        {"t|7|3|5", "t", 7, 3, 5},
        {"击退山贼|1|2", "击退山贼", 1, 2, 0},
        {"只有标题", "只有标题", 0, 0, 0},
        {"|x|3a|", "", 0, 0, 0},
        {"", "", 0, 0, 0},
        {"a|-4|99999999999|2", "a", -4, 0, 2},
    };
    for (const auto& c : cases) {
        const auto t = TraceText::split(c.tracing);
        EXPECT_EQ(t.title, c.title) << c.tracing;
        EXPECT_EQ(t.type, c.type) << c.tracing;
        EXPECT_EQ(t.value1, c.value1) << c.tracing;
        EXPECT_EQ(t.value2, c.value2) << c.tracing;
    }
}

// The module framework as the dispatcher sees it: which modules are open,
// and every call it receives, in order, as text.
class RecordingModules : public mission::GotoModules {
public:
    // Holds the state that isOpen() answers from; open() and close() keep it up to date, so the
    // dispatcher sees the results of its own calls.
    std::set<std::string> openModules;
    std::vector<std::string> calls;
    // One fixed object, so that open() can tell by pointer whether the dispatcher passed on this
    // very fighter ("lead") or another.
    std::shared_ptr<GameLogic::Fighter> fighter = std::make_shared<GameLogic::Fighter>();

    bool isOpen(std::string_view m) const override { return openModules.count(std::string(m)) > 0; }
    bool hasMediator(std::string_view m) const override { return isOpen(m); }
    // Records the call as text, with a body's fields as key:value parted by commas in the order
    // fields() gives them, for example "open FriendModule {page:1}". A call without a body has no
    // braces.
    void open(std::string_view m, com::RecordPtr body) override {
        std::string call = "open " + std::string(m);
        if (body) {
            std::string fields;
            for (const auto& [k, v] : body->fields()) {
                fields += (fields.empty() ? "" : ",") + k + ":";
                // any_cast matches exact types only, so the kinds are tried one after another. A
                // value of a kind not listed is written as "null", like the item of type 5.
                if (const auto* i = std::any_cast<int>(&v))
                    fields += std::to_string(*i);
                else if (const auto* s = std::any_cast<std::string>(&v))
                    fields += *s;
                else if (const auto* f = std::any_cast<std::shared_ptr<GameLogic::Fighter>>(&v))
                    fields += *f == fighter ? "lead" : "other";
                else
                    fields += "null";
            }
            call += " {" + fields + "}";
        }
        calls.push_back(call);
        openModules.insert(std::string(m));
    }
    void close(std::string_view m) override {
        calls.push_back("close " + std::string(m));
        openModules.erase(std::string(m));
    }
    void defaultScene() override { calls.push_back("scene -1"); }
    // Differs from the 3 that the test passes as its first value, so the two cannot be confused in
    // a recorded chapterId.
    int chapterId() const override { return 4; }
    std::shared_ptr<GameLogic::Fighter> reelFighter() const override { return fighter; }
};

TEST(MissionGotoTest, EveryGotoTypeOpensItsTargetInTheTablesOrder) {
    const std::vector<std::string> inTown = {"MainUIModule"};
    const std::vector<std::string> inCampaign = {"NormalRaidModule"};
    // The two calls that leave the campaign, with the closing bar included, so that it can be put
    // directly in front of the next call. Type 4 then expects "close NormalRaidModule|scene
    // -1|open HireModule".
    const std::string closeCampaign = "close NormalRaidModule|scene -1|";
    // An empty text means that the type must make no call at all, as for 0, 27 and -1, which lie
    // outside the table.
    struct Case {
        int type;
        bool campaignOpen;
        std::string calls;  // joined by "|"
    };
    const Case cases[] = {
        {1, false, "close MainUIModule|open NormalRaidModule {chapterId:3,raidType:0,sectionId:0}"},
        {1, true, "open NormalRaidModule {chapterId:3,raidType:0,sectionId:0}"},
        {2, false, "open RoleBagModule"},
        {3, false, "open ArenaModule"},
        {3, true, "close NormalRaidModule|open MainUIModule {open:ArenaModule}"},
        {4, true, closeCampaign + "open HireModule"},
        {4, false, "open HireModule"},
        {5, true, closeCampaign + "open SmithyModule {item:null,type:2}"},
        {6, true, ""},
        {7, false, "close MainUIModule|open NormalRaidModule {chapterId:3,isSweep:1,raidType:0,sectionId:5}"},
        {8, true, closeCampaign + "open MallModule"},
        {9, false, "open PartnerDetailModule {fighter:lead,pageType:1}"},
        {10, true, closeCampaign + "open CardExchangeModule"},
        {11, true, closeCampaign + "open ActivityModule|open TrainingRoomModule"},
        {12, true, closeCampaign + "open FriendModule {page:1}"},
        {13, true, closeCampaign + "open HireModule"},
        {14, true, "close MainUIModule|" + closeCampaign + "open AsgardModule"},
        {15, true, closeCampaign + "open RandomShopModule"},
        {16, true, "close MainUIModule|" + closeCampaign + "open MineModule"},
        {17, false, "close MainUIModule|open LostTowerModule"},
        {18, false, "open PetModule"},
        {18, true, closeCampaign + "open MainUIModule {open:PetModule}"},
        {19, false, "close MainUIModule|open NormalRaidModule {chapterId:3,raidType:0,sectionId:4}"},
        {19, true, ""},
        {20, true, closeCampaign + "open WorldBossModule"},
        {21, false, "open ClawCardModule"},
        {22, true, closeCampaign + "open FortuneCatModule"},
        {23, true, closeCampaign + "open LaMianGuanModule"},
        {24, true, closeCampaign + "open FriendModule {page:0}"},
        {25, true, closeCampaign + "open CardUpgradeModule {page:0}"},
        {26, false, "open CardUpgradeModule {page:1}"},
        {0, true, ""},
        {27, true, ""},
        {-1, false, ""},
    };
    for (const auto& c : cases) {
        // A new recorder for each row, so that modules opened by one type do not change the answer
        // for the next.
        RecordingModules m;
        for (const auto& name : c.campaignOpen ? inCampaign : inTown) m.openModules.insert(name);
        // The same values 3 and 5 go to every type, which shows what each makes of them: type 7
        // opens section 5, while type 1 ignores the 5 and opens section 0.
        mission::missionGoto(c.type, 3, 5, m);
        std::string joined;
        // Joining the calls into one text compares number, order and bodies at once.
        for (const auto& call : m.calls) joined += (joined.empty() ? "" : "|") + call;
        EXPECT_EQ(joined, c.calls) << "type " << c.type << (c.campaignOpen ? " from the campaign" : " from the town");
    }
}

}  // namespace
