#pragma once
// The popups of the members: the management menu ("guildmanage_ui":
// applications, notice, setup and leaving, the first three for the leader and
// the officers), the application list ("member_list_ui" with a
// "guildapply_tile" row per applicant, agree and refuse) and the member
// actions ("membermange_ui": hand on the lead, promote, demote, remove, a
// friend application and a look at the member's team, by post). Each sends
// its requests itself after showing the spinner; the replies come back
// through the mediator.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/guild/view/GuildArt.h"
#include "client/guild/vo/GuildRecords.h"

namespace zek {
class ScrollView;
}

namespace guild {

class GuildManagePanel : public GameLogic::PopupView {
public:
    // `ownPost` and `members` are read when they are needed: the player's post
    // and the number of members of the held details.
    GuildManagePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<int()> ownPost,
                     std::function<std::size_t()> members);
    ~GuildManagePanel() override;
    void updateInfo();
    void destroy();
    const art::Buttons& buttons() const { return buttons_; }

private:
    void onExit();
    std::function<int()> ownPost_;
    std::function<std::size_t()> members_;
    art::Buttons buttons_;
};

class GuildApplyTile {
public:
    explicit GuildApplyTile(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GuildApplyTile();
    void setVo(const GuildApplyPlayer& vo);
    const GuildApplyPlayer& vo() const { return vo_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    GuildApplyPlayer vo_;
    art::Buttons buttons_;
};

class MemberListPanel : public GameLogic::PopupView {
public:
    static constexpr double ROW_HEIGHT = 86;
    MemberListPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make);
    ~MemberListPanel() override;
    void updateApplysList(const std::vector<GuildApplyPlayer>& applies);
    const std::vector<std::unique_ptr<GuildApplyTile>>& rows() const { return rows_; }
    void destroy();

private:
    art::Maker make_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<GuildApplyTile>> rows_;
};

class MemberManagePanel : public GameLogic::PopupView {
public:
    MemberManagePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<int()> ownPost,
                      std::function<std::string()> ownGuid);
    ~MemberManagePanel() override;
    void updateData(const GuildMember& member);
    void addChangeFriend(const std::string& guid);
    const GuildMember& member() const { return member_; }
    const art::Buttons& buttons() const { return buttons_; }
    void destroy();

private:
    void apply();
    std::function<int()> ownPost_;
    std::function<std::string()> ownGuid_;
    GuildMember member_;
    art::Buttons buttons_;
};

}  // namespace guild
