#pragma once
// GuildView: the guild main screen of a member, over "guild_ui": the emblem,
// name, level and experience bar of the membership record (7050), the member
// count, notice, contribution and member rows of the guild details (7028),
// and the strip of feature buttons (more, skills, shop, war, sign-in, worship,
// raid), the shop and war locked below guild level 2 and the skills below 3.
// The member list holds rows only for its window (a clear spacer gives it the
// guild's whole height): a redraw or a scroll step puts the members in view on
// the rows it keeps, making only the missing ones, and fills only the rows
// whose member changed, so it costs what the window shows at any guild size.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/guild/view/GuildArt.h"
#include "client/guild/vo/GuildRecords.h"

namespace shareDataModule {
struct JoinGuildInfoSrvPtl;
}
namespace platform {
class Shape;
}
namespace zek {
class ScrollView;
}

namespace guild {

struct ReturnGuildInfoSrvPtl;

// One member row on "member_tile": level, name, power, today's and total
// contribution, the last login, the post mark, the own row's background and
// the worship button (hidden once the player worshipped today). A row given
// what it already shows (the same record, worship state and last-login text)
// is left as it is.
class GuildMemberTile {
public:
    using Click = std::function<void(const GuildMember&)>;
    GuildMemberTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::string ownGuid, Click click);
    ~GuildMemberTile();
    void setVo(const GuildMember& vo, bool worshippedToday, std::int64_t now);
    const GuildMember& vo() const { return vo_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void tap();  // a tap on the row, as the row decides it
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::string ownGuid_;
    Click click_;
    GuildMember vo_;
    bool filled_ = false, worshipped_ = false;
    std::string lastLogin_;
    art::Buttons buttons_;
};

class GuildView : public basic::BasicView {
public:
    static constexpr double ROW_HEIGHT = 85;
    // The warning a locked strip button gives: "需要达到|param1|级" (param "家族<level>").
    static constexpr int NEEDS_LEVEL = 601;

    GuildView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
              art::Maker make, bool warDot);
    ~GuildView() override;

    void initialize() override;
    void updateGuildData(const shareDataModule::JoinGuildInfoSrvPtl& record);
    // "memberCountTf": the members held and the guild's room.
    void showMemberCount(const ReturnGuildInfoSrvPtl& details);
    void updateMembersData(const std::shared_ptr<ReturnGuildInfoSrvPtl>& details);
    void updateTiles(const std::vector<GuildMember>& members);
    void updateContribution(const ReturnGuildInfoSrvPtl* details);
    void showNotice(const std::string& text);
    void showReport(const std::string& text);
    void setApplyNumber(bool on);
    void setbattleNofify(bool on);
    void releaseScreen();

    // The rows kept; the first shownRows() show the members from firstRow() on.
    const std::vector<std::unique_ptr<GuildMemberTile>>& tiles() const { return tiles_; }
    std::size_t shownRows() const { return shown_; }
    std::size_t firstRow() const { return first_; }
    zek::ScrollView* memberScroll() const { return memberScroll_.get(); }
    double expScale() const;

private:
    void onButton(const std::string& name);
    bool dragged(const std::unique_ptr<zek::ScrollView>& s) const;
    art::Maker make_;
    bool warDot_;
    std::shared_ptr<platform::DisplayObjectContainer> memberContent_, strip_;
    std::unique_ptr<zek::ScrollView> memberScroll_, stripScroll_;
    // Puts the members in the list's window on the kept rows (again only when
    // other members came into view, unless forced).
    void fillWindow(bool force);
    std::vector<std::unique_ptr<GuildMemberTile>> tiles_;
    std::shared_ptr<const std::vector<GuildMember>> members_;
    std::shared_ptr<platform::Shape> spacer_;
    std::size_t shown_ = 0, first_ = 0;
    std::size_t spacerFor_ = static_cast<std::size_t>(-1);  // the length the spacer stands for
    std::shared_ptr<ReturnGuildInfoSrvPtl> details_;
    bool worshipped_ = false;
    int guildLevel_ = 0;  // of the last membership record
    art::Buttons buttons_;
};

}  // namespace guild
