#pragma once
// The guild raid's screens, each a view on its art symbol of the module's
// movie, made and released by GuildRaidMediator:
//   GuildRaidEnterView "guildRaild_enterui": the chapter list, one
//     ChapterItem ("content_ui") a chapter: name, picture, progress, enter or
//     (a passed chapter) reset with its cost, or closed with the campaign
//     chapter that opens it;
//   GuildRaidView "guildRaild_ui": a chapter's map ("chapter_1" with its
//     points "section_0..9"), the challenges left, the damage and rules
//     buttons and the role bar; its rules popup GuildRaidRuleView ("rulePanel");
//   GuildRaidChallengeView "guildRaidnormal_mc": a section's name, story,
//     rewards and the challenge button;
//   RecountPanel "recount_panel": the damage ranking, a RecountItem
//     ("hurtitem_ui") a member.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/basic/BasicView.h"
#include "client/guildRaid/GuildRaidRules.h"
#include "client/guildRaid/view/RaidArt.h"
#include "client/guildRaid/vo/GuildRaidRecords.h"

namespace client {
class BattleFlowPort;
class RoleBar;
class RoleBarPort;
}  // namespace client
namespace zek {
class ScrollView;
}

namespace guildRaid {

// A view of the raid that its close button (and Escape) closes through the
// mediator's callback.
class RaidPanel : public basic::BasicView {
public:
    using basic::BasicView::BasicView;
    std::function<void()> closeFun;
    void onCloseViewHandler() override {
        if (closeFun) closeFun();
    }
};

// What the screens look up in the run's tables.
struct RaidTables {
    std::function<rules::Rows(std::int32_t chapterId)> sections;       // sorted as text
    std::function<std::string(std::int32_t stageId)> campaignChapter;  // "" when unknown
};

class ChapterItem {
public:
    ChapterItem(std::shared_ptr<platform::DisplayObjectContainer> ui, const ChaptersInfo& info,
                const RaidTables& tables, bool leader);
    ~ChapterItem();
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const ChaptersInfo& info() const { return info_; }
    const art::Buttons& buttons() const { return buttons_; }
    void destory();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    ChaptersInfo info_;
    art::Buttons buttons_;
};

class GuildRaidEnterView : public RaidPanel {
public:
    GuildRaidEnterView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make, RaidTables tables);
    ~GuildRaidEnterView() override;
    void initialize() override;
    void initChapter(const std::vector<ChaptersInfo>& chapters, bool leader);
    const std::vector<std::unique_ptr<ChapterItem>>& tiles() const { return tiles_; }
    void releaseList();

private:
    art::Maker make_;
    RaidTables tables_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<ChapterItem>> tiles_;
};

class SectionPonit {
public:
    SectionPonit(std::shared_ptr<platform::DisplayObjectContainer> ui, const GuildRaidSetionPoint& point,
                 rules::PointState state, art::Maker make, std::function<void(const GuildRaidSetionPoint&)> onTap);
    ~SectionPonit();
    rules::PointState state() const { return state_; }
    const GuildRaidSetionPoint& point() const { return point_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    // A tap as the player makes it (only the current point answers).
    void tap();
    void destory();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    GuildRaidSetionPoint point_;
    rules::PointState state_;
    std::function<void(const GuildRaidSetionPoint&)> onTap_;
    std::shared_ptr<platform::DisplayObjectContainer> effect_;
    std::shared_ptr<platform::DisplayObject> grey_;
    art::Buttons buttons_;
};

class GuildRaidRuleView : public RaidPanel {
public:
    using RaidPanel::RaidPanel;
    void initialize() override;
};

class GuildRaidView : public RaidPanel {
public:
    GuildRaidView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                  art::Maker make, RaidTables tables, client::RoleBarPort* roleBars);
    ~GuildRaidView() override;
    void initialize() override;
    // Draws the chapter's state: name, challenges left and its map.
    void updateInfo(const GuildRaidInfo& info);
    const std::vector<std::unique_ptr<SectionPonit>>& points() const { return points_; }
    const std::shared_ptr<GuildRaidRuleView>& rulePanel() const { return rules_; }
    void closeRulePanel();
    const art::Buttons& buttons() const { return buttons_; }
    void releaseMap();

private:
    void onPoint(const GuildRaidSetionPoint& point);
    art::Maker make_;
    RaidTables tables_;
    client::RoleBarPort* roleBars_;
    std::shared_ptr<client::RoleBar> roleUI_;
    std::shared_ptr<platform::DisplayObjectContainer> content_, map_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<SectionPonit>> points_;
    std::shared_ptr<GuildRaidRuleView> rules_;
    std::int32_t count_ = 0;
    art::Buttons buttons_;
};

class GuildRaidChallengeView : public RaidPanel {
public:
    GuildRaidChallengeView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, client::BattleFlowPort* flow)
        : RaidPanel(std::move(mediator), std::move(ui)), flow_(flow) {}
    ~GuildRaidChallengeView() override;
    void initialize() override;
    void updatePanel(const GuildRaidSetionPoint& point);
    const GuildRaidSetionPoint& point() const { return point_; }
    const art::Buttons& buttons() const { return buttons_; }

private:
    client::BattleFlowPort* flow_;
    GuildRaidSetionPoint point_;
    art::Buttons buttons_;
    // The rewards' pictures as the framework's card slots show items by kind.
    std::vector<std::unique_ptr<GameLogic::CardSlot>> slots_;
};

class RecountItem {
public:
    explicit RecountItem(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {}
    void setInfo(const guildRaid::GuildTeamPlayer& member);
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destory();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
};

class RecountPanel : public RaidPanel {
public:
    RecountPanel(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                 art::Maker make, std::vector<guildRaid::GuildTeamPlayer> players);
    ~RecountPanel() override;
    void initialize() override;
    const std::vector<std::unique_ptr<RecountItem>>& rows() const { return rows_; }

private:
    art::Maker make_;
    std::vector<guildRaid::GuildTeamPlayer> players_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<RecountItem>> rows_;
};

}  // namespace guildRaid
