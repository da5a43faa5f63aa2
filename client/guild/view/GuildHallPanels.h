#pragma once
// The guild's other popups, each made by the mediator on first use and kept:
// the notice editor ("guildNotice_ui", 50 GB2312 bytes), the setup
// ("guildsetup_ui": emblem, join type and join level, sent as 6965), the
// emblem chooser ("guildmonsh_ui", four cells a row), the sign-in
// ("guildsignin_ui", three tiers with two awards each), the reward of being
// worshipped ("guildworship_ui"), the skills ("guildskill_ui", a tab per skill
// type with three tiles) with their tip ("guildSkillInfo_ui"), and the guild
// shop ("guildshop_ui", six slots, the renewal and its countdown).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/guild/view/GuildArt.h"
#include "client/guild/vo/GuildRecords.h"

namespace GameLogic {
class TabList;
}
namespace shareDataModule {
struct ReturnRandomShopResPtl;
struct RandomShopItem;
}  // namespace shareDataModule
namespace utils {
class CommonAward;
class GuildSkillCfg;
}  // namespace utils
namespace zek {
class ScrollView;
}

namespace guild {

class GuildNoticePanel : public GameLogic::PopupView {
public:
    explicit GuildNoticePanel(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GuildNoticePanel() override;
    void showNotice(const std::string& text);
    std::string text() const;
    void destroy();

private:
    std::shared_ptr<platform::TextField> field_;
    art::Buttons buttons_;
};

class GuildSetupPanel : public GameLogic::PopupView {
public:
    explicit GuildSetupPanel(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GuildSetupPanel() override;
    void updateData(int appr, int state, int limit);
    void setMonshIcon(int emblem);
    int emblem() const { return emblem_; }
    int typeIndex() const { return index_; }
    int limit() const { return limit_; }
    const art::Buttons& buttons() const { return buttons_; }
    void destroy();

private:
    void step(int typeDelta, int limitDelta);
    void draw();
    int emblem_ = 0, index_ = 1, limit_ = 0;
    int types_ = 0, lower_ = 0, upper_ = 0;
    art::Buttons buttons_;
};

class GuildMonshPanel : public GameLogic::PopupView {
public:
    GuildMonshPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make);
    ~GuildMonshPanel() override;
    void updateData();
    std::size_t cells() const { return cells_.size(); }
    void destroy();

private:
    art::Maker make_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> cells_;
    art::Buttons cellButtons_;
};

class GuildSigninPanel : public GameLogic::PopupView {
public:
    // `signedToday` and `gold` are read at each refresh and press.
    GuildSigninPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<bool()> signedToday,
                     std::function<std::int64_t()> gold);
    ~GuildSigninPanel() override;
    void updateData();
    const art::Buttons& buttons() const { return buttons_; }
    void destroy();

private:
    void signIn(int type);
    std::function<bool()> signed_;
    std::function<std::int64_t()> gold_;
    art::Buttons buttons_;
};

class GuildWorshipPanel : public GameLogic::PopupView {
public:
    GuildWorshipPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<bool()> worshipped);
    ~GuildWorshipPanel() override;
    void updateData(bool has, const std::shared_ptr<utils::CommonAward>& award);
    const art::Buttons& buttons() const { return buttons_; }
    void destroy();

private:
    std::function<bool()> worshipped_;
    art::Buttons buttons_;
};

class GuildSkillPanel : public GameLogic::PopupView {
public:
    static constexpr int TILES = 3;
    // `guildLevel` and `contribution` are read at each refresh.
    GuildSkillPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<int()> guildLevel,
                    std::function<int()> contribution);
    ~GuildSkillPanel() override;
    void updateData(const std::vector<GuildSkillType>& list);
    void updateMonsh();
    void selectTab(int index);
    int tab() const { return tab_; }
    // The row each tile shows (none where the table has no row).
    const std::array<std::shared_ptr<utils::GuildSkillCfg>, TILES>& shown() const { return shown_; }
    const art::Buttons& buttons() const { return buttons_; }
    void destroy();

private:
    void refresh();
    std::function<int()> guildLevel_;
    std::function<int()> contribution_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::vector<GuildSkillType> list_;
    std::array<std::shared_ptr<utils::GuildSkillCfg>, TILES> shown_;
    int tab_ = 0;
    art::Buttons buttons_;
};

class GuildSkillTipsPanel : public GameLogic::PopupView {
public:
    explicit GuildSkillTipsPanel(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GuildSkillTipsPanel() override;
    void showTipsInfo(const utils::GuildSkillCfg& row);
    void destroy();
};

class GuildShopPanel : public GameLogic::PopupView {
public:
    static constexpr int COUNT_NUM = 6;
    static constexpr int SHOP_TYPE = 4;
    explicit GuildShopPanel(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GuildShopPanel() override;
    void updateData(const shareDataModule::ReturnRandomShopResPtl& list);
    void soldOutItem(int pos);
    void refreshCountTime(double seconds);
    int renewPrice() const;
    const art::Buttons& buttons() const { return buttons_; }
    void destroy();

private:
    void fill(int slot, const shareDataModule::RandomShopItem* goods);
    void updateMonsh();
    std::vector<shareDataModule::RandomShopItem> goods_;
    std::int32_t refreshTimes_ = 0;
    art::Buttons buttons_;
};

}  // namespace guild
