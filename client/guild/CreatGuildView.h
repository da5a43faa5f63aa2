#pragma once
// CreatGuildView: the lobby of a player without a guild, over "creatguild_ui".
// Four states, one per pane and title frame: home (4: the search field and
// the join, create and search buttons), the list of guilds to join (2), the
// search results (3) and the creation pane (1). Join needs player level 26;
// search checks nothing; the rows' join and cancel buttons apply and withdraw
// (7035, 7038); the creation pane founds a guild for 500 gold (7026). The
// lobby never decides that the player joined: the mediator replaces it when
// the membership push arrives. It hosts the guild's feature guide ("家族").
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"
#include "client/guild/view/GuildArt.h"
#include "client/guild/vo/GuildRecords.h"

namespace client {
class TutorialPort;
}
namespace zek {
class ScrollView;
}

namespace guild {

// One guild of the list: name, notice, level, members, level limit, emblem,
// and the join button or, when applied, the cancel button.
class GuildTile {
public:
    explicit GuildTile(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GuildTile();
    void setVo(const GuildMemento& vo);
    const GuildMemento& vo() const { return vo_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    GuildMemento vo_;
    art::Buttons buttons_;
};

// The creation pane: the name field, the emblem grid of the guild table (two
// columns), the chosen emblem, the master's name and the cost.
class CreatGuildPanel {
public:
    CreatGuildPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make);
    ~CreatGuildPanel();
    void showPanel();
    bool visible() const;
    void setVisible(bool on);
    int chosenEmblem() const { return chosen_; }
    void choose(int emblem);
    std::size_t emblemTiles() const { return tiles_.size(); }
    void destroy();

private:
    void onCreate();
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    art::Maker make_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> tiles_;
    art::Buttons tileButtons_;
    art::Buttons buttons_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::shared_ptr<platform::TextField> name_;
    std::string initialName_;
    int chosen_ = 0;
};

class CreatGuildView : public basic::BasicView, public guide::IGuideComponent {
public:
    enum Title { CREATION = 1, JOIN_LIST = 2, SEARCH_RESULTS = 3, HOME = 4 };

    CreatGuildView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                   art::Maker make, client::TutorialPort* tutorial);
    ~CreatGuildView() override;

    void initialize() override;
    void showPanel();
    void updateTiles(const std::vector<GuildMemento>& guilds);
    void updateGuildTileState(const std::string& guid, int type);
    void releaseLobby();

    int title() const { return title_; }
    const std::vector<std::unique_ptr<GuildTile>>& tiles() const { return tiles_; }
    CreatGuildPanel* creatPanel() const { return creat_.get(); }

    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

private:
    void setTitle(int frame);
    void onJoin();
    void onSearch();
    void onCreate();
    void onReturn();
    void openList(int frame);
    void clearTiles();
    art::Maker make_;
    client::TutorialPort* tutorial_;
    std::shared_ptr<platform::DisplayObjectContainer> home_, list_, content_;
    std::unique_ptr<CreatGuildPanel> creat_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::shared_ptr<platform::TextField> search_;
    std::string initialSearch_;
    std::vector<std::unique_ptr<GuildTile>> tiles_;
    double rowHeight_ = 100;
    int title_ = HOME;
    art::Buttons buttons_;
    std::string instanceName_ = "家族";
};

// The name and search fields' rule: letters, digits and the Chinese
// characters, at most `bytes` GB2312 bytes (an input that would pass it is
// refused whole); a field still holding its initial text empties on focus.
void limitNameField(const std::shared_ptr<platform::TextField>& field, std::size_t bytes, std::string initial);

}  // namespace guild
