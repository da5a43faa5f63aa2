#pragma once
// GuildView: the guild main screen of a member, over "guild_ui": the emblem,
// name, level and experience bar of the membership record (7050), the member
// count, notice, contribution and member rows of the guild details (7028),
// and the strip of feature buttons (more, skills, shop, war, sign-in, worship,
// raid), the shop and war locked below guild level 2 and the skills below 3.
// The member rows are kept and refilled: a redraw reuses the rows it has,
// makes only the missing ones and fills only the rows whose member changed.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/guild/view/GuildArt.h"
#include "client/guild/vo/GuildRecords.h"

namespace shareDataModule {
struct JoinGuildInfoSrvPtl;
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

    const std::vector<std::unique_ptr<GuildMemberTile>>& tiles() const { return tiles_; }
    std::size_t shownRows() const { return shown_; }
    double expScale() const;

private:
    void onButton(const std::string& name);
    bool dragged(const std::unique_ptr<zek::ScrollView>& s) const;
    art::Maker make_;
    bool warDot_;
    std::shared_ptr<platform::DisplayObjectContainer> memberContent_, strip_;
    std::unique_ptr<zek::ScrollView> memberScroll_, stripScroll_;
    std::vector<std::unique_ptr<GuildMemberTile>> tiles_;
    std::size_t shown_ = 0;
    std::shared_ptr<ReturnGuildInfoSrvPtl> details_;
    bool worshipped_ = false;
    int guildLevel_ = 0;  // of the last membership record
    art::Buttons buttons_;
};

}  // namespace guild
