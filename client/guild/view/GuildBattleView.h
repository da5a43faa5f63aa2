#pragma once
// The guild war screen ("family_warui", a full view of the guild module): the
// panel of the war's stage (sign-up "signUpPanel", the own fighters
// "startPanel", the reports "fightingPanel") with its countdown, the guild and
// world rank lists ("rank_item" rows) with the own scores and the sign-up
// total, and the rules ("guildnattlerule_ui" with its "rankaward_tile" rows).
// The guild mediator makes it, feeds it each war state and owns its
// countdowns; the panels send their requests themselves.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/prize/RankAwardTile.h"
#include "client/basic/BasicView.h"
#include "client/guild/GuildWarRules.h"
#include "client/guild/view/GuildArt.h"
#include "client/utils/FeatureCfg.h"

namespace GameLogic {
class TabList;
}
namespace client {
class BattleFlowPort;
}
namespace zek {
class ScrollView;
}

namespace guild {

class GuildProxy;
using shareDataModule::GuildReportEntry;

// Who reads the war's screens: the player and the guild.
struct WarReader {
    std::function<war::Reader()> reader;
    std::function<const MaxWinUnit*()> currentTotals;                           // the store's own war totals
    std::function<const shareDataModule::GuildBattleReportInfo*()> lastReport;  // the last live report
    std::function<const shareDataModule::GuildReportLists*()> lists;
    std::function<bool()> resultOpen;  // the fight result screen is open
    // The fights already replayed by themselves (kept beyond the screen).
    std::function<war::ReplayMemory*()> replayed;
};

class SignUpPanel {
public:
    explicit SignUpPanel(std::shared_ptr<platform::DisplayObjectContainer> ui);
    void state(std::int32_t stage);
    void signUpNumText(std::int32_t count);
    void freshTime(std::int64_t seconds);
    void setVisible(bool on);
    bool visible() const;
    const art::Buttons& buttons() const { return buttons_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::int32_t stage_ = -1;
    art::Buttons buttons_;
};

class StartPanel {
public:
    explicit StartPanel(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~StartPanel();
    void updateView(const GuildBattleInfo& info);
    void freshTime(std::int64_t seconds);
    void setVisible(bool on);
    bool visible() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    art::Buttons buttons_;
};

class ReportPanel {
public:
    ReportPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make, WarReader reader,
                client::BattleFlowPort* flow);
    ~ReportPanel();
    void state(std::int32_t stage, std::int32_t maxWin);
    void setVisible(bool on);
    bool visible() const;
    void freshTimeTf(std::int64_t seconds);
    void selectTab(int index);
    int tab() const { return tab_; }
    // The live redraw: the own fight's replay once, the streak, the tab's list.
    void updateReport();
    void updatePastReport(std::vector<std::shared_ptr<GuildFightReportUnit>> list);
    void updateRank(const std::vector<GuildGroup>& places);
    // One second of stage 2: the selected tab drawn again.
    void tick();
    std::size_t lineCount() const { return rows_.size(); }
    // The drawn lines' rows, oldest first.
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> lines() const;
    int shownStreak() const { return streak_; }
    // A link of a line as the player taps it: "checkReport", "winName", "loseName".
    void onLink(std::size_t line, const std::string& link);
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    void draw(const std::vector<GuildReportEntry>& list);
    const std::vector<GuildReportEntry>& listOfTab() const;
    void replay(const GuildFightReportUnit& unit);
    void setStreak(int n);

    std::shared_ptr<platform::DisplayObjectContainer> ui_, content_;
    art::Maker make_;
    WarReader reader_;
    client::BattleFlowPort* flow_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    int tab_ = 0;
    std::int32_t stage_ = 0;
    int streak_ = 0;
    // One line of the list: the fight (or bye) and kind it shows, its place
    // in the strip and its height, and its row while it is in the window.
    struct Row {
        std::shared_ptr<platform::DisplayObjectContainer> sp;
        std::shared_ptr<GuildFightReportUnit> unit;
        std::shared_ptr<shareDataModule::EmptyMatch> bye;
        war::LineKind kind = war::LineKind::PLAIN;
        double y = 0, height = 0;
        bool shows(const war::ReportLine& line) const;
        bool sameLine(const Row& other) const;
    };
    std::shared_ptr<platform::DisplayObjectContainer> makeRow();
    double fillRow(platform::DisplayObjectContainer* sp, const Row& row);
    bool appendLine(std::size_t line);
    void spare(Row& row);
    bool moveOn();
    void layOut();
    // Rows for the lines within the list's window, spares for the others.
    void placeWindow();
    static bool sameEntries(const std::vector<GuildReportEntry>& a, const std::vector<GuildReportEntry>& b);

    std::vector<GuildReportEntry> past_;
    bool hasPast_ = false, drawnOnce_ = false;
    // Only the lines within the list's window have rows, in a strip inside
    // the list's content; the other lines are their place and height. A
    // fight arriving measures its line once, takes the lines gone from the
    // front off (the strip moves up by their height) and fills the rows that
    // come into the window, so its cost does not grow with the list. A list
    // that did not change draws nothing again; another tab or the last war's
    // list is laid out afresh.
    std::shared_ptr<platform::DisplayObjectContainer> strip_;
    std::deque<Row> rows_;
    std::size_t windowFrom_ = 0, windowTo_ = 0;  // the lines that have rows
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> spare_;
    Row measured_;              // the last line measured, its row kept for the window
    double top_ = 0, end_ = 0;  // the strip's span of the lines
    std::size_t serial_ = 0;    // the next row's name: "repoort_item_<n>", from 0 at each fresh layout
    bool afresh_ = true;
    war::Reader lineReader_;
    std::string replayText_;
    std::array<std::string, 4> templates_;  // the art's "|paramN|" texts of tf_1..tf_4
    bool haveTemplates_ = false;
    std::vector<war::ReportLine> shown_;
    std::vector<GuildReportEntry> drawn_;
    art::Buttons places_;
    std::array<GuildGroup, 3> placeEntries_;
};

// One reward row of the war's rules: a rank range's player or guild rewards
// on the shared reward tier tile.
class GuildBattleRankAwardItem {
public:
    GuildBattleRankAwardItem(std::shared_ptr<platform::DisplayObjectContainer> sp,
                             std::shared_ptr<utils::GuildBattleRankAward> row, bool family);
    static std::string getName(std::int32_t rank);
    void updateItem();
    const std::shared_ptr<platform::DisplayObjectContainer>& sp() const { return tile_.sp(); }

private:
    GameLogic::RankAwardTile tile_;
    std::shared_ptr<utils::GuildBattleRankAward> row_;
    bool family_;
};

class GuildBattleRuleView : public basic::BasicView {
public:
    GuildBattleRuleView(std::shared_ptr<basic::BasicMediator> mediator,
                        std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make);
    ~GuildBattleRuleView() override;
    void initialize() override;
    void onCloseViewHandler() override {
        if (closeFun) closeFun();
    }
    std::function<void()> closeFun;
    const std::vector<std::unique_ptr<GuildBattleRankAwardItem>>& personal() const { return personal_; }
    const std::vector<std::unique_ptr<GuildBattleRankAwardItem>>& family() const { return family_; }
    std::vector<std::string> texts() const;

private:
    void updateRule();
    art::Maker make_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<GuildBattleRankAwardItem>> personal_, family_;
    std::vector<std::shared_ptr<platform::TextField>> fields_;
};

class GuildBattleView : public basic::BasicView {
public:
    GuildBattleView(std::shared_ptr<basic::BasicMediator> mediator,
                    std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make, WarReader reader,
                    client::BattleFlowPort* flow, std::function<std::shared_ptr<GuildProxy>()> proxy);
    ~GuildBattleView() override;
    void initialize() override;
    void onCloseViewHandler() override {
        if (closeFun) closeFun();
    }
    std::function<void()> closeFun;

    void updateView();
    void freshTime(std::int64_t seconds);
    void updateReportPanel();
    void updateReportInfo();
    void updateRankInfo();
    void updatePassReport(std::vector<std::shared_ptr<GuildFightReportUnit>> list);
    void closeRulePanle();
    void releaseWar();

    SignUpPanel* signUpPanel() const { return signUp_.get(); }
    StartPanel* startPanel() const { return start_.get(); }
    ReportPanel* reportPanel() const { return report_.get(); }
    const std::shared_ptr<GuildBattleRuleView>& rulePanel() const { return rules_; }
    std::size_t rankRows(int type) const { return rows_[type].size(); }
    const std::vector<std::shared_ptr<platform::DisplayObjectContainer>>& rankRowsOf(int type) const {
        return rows_[type];
    }

private:
    void fillList(int type, const std::vector<GuildGroup>& list);
    art::Maker make_;
    WarReader reader_;
    client::BattleFlowPort* flow_;
    std::function<std::shared_ptr<GuildProxy>()> proxy_;
    std::unique_ptr<SignUpPanel> signUp_;
    std::unique_ptr<StartPanel> start_;
    std::unique_ptr<ReportPanel> report_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 2> contents_;
    std::array<std::unique_ptr<zek::ScrollView>, 2> scrolls_;
    std::array<std::vector<std::shared_ptr<platform::DisplayObjectContainer>>, 2> rows_;
    std::shared_ptr<GuildBattleRuleView> rules_;
    bool shown_ = false;
    art::Buttons buttons_;
};

}  // namespace guild
