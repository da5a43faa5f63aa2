#pragma once
// The server choice screen (art "chooseservers_ui"): the enter panel
// ("enterMc": the selected-server area "clickarea", "enterBtn", the hidden
// "returnBtn") and the list panel ("server_sel": two recent tiles and the
// scrolling grid of server tiles).
#include <memory>
#include <optional>
#include <vector>

#include "client/ChooseServers/RecentServers.h"
#include "client/ChooseServers/ServerTile.h"
#include "client/basic/BasicView.h"

namespace com {
class LoadPicker;
}
namespace platform {
class Storage;
}
namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek

namespace ChooseServers {

class ChooseServersView : public basic::BasicView {
public:
    ChooseServersView(std::shared_ptr<basic::BasicMediator> mediator,
                      std::shared_ptr<platform::DisplayObjectContainer> ui, std::shared_ptr<com::LoadPicker> picker,
                      platform::Storage* storage);
    ~ChooseServersView() override;

    void initialize() override;
    void destroy();

    // The first list that arrived.
    void updateInfo(const std::vector<SeverInfoData>& list);
    void setSaveParam(const SeverInfoData& entry);
    void onEnter();
    void select(const SeverInfoData& entry);
    void showList(bool list);
    // The back key closes the list as a tap outside it does; without the
    // list it leads back to the login screen ("returnLogin").
    bool onBackKey() override;

    const std::optional<SeverInfoData>& selected() const { return selected_; }
    const std::vector<SeverInfoData>& recent() const { return recent_; }
    const std::vector<std::unique_ptr<ServerTile>>& tiles() const { return tiles_; }
    std::shared_ptr<platform::DisplayObjectContainer> enterMc() const { return enterMc_; }
    std::shared_ptr<platform::DisplayObjectContainer> serverSel() const { return serverSel_; }
    std::shared_ptr<platform::DisplayObjectContainer> clickarea() const { return clickarea_; }
    std::shared_ptr<platform::DisplayObjectContainer> recentTile(int k) const { return recentTiles_[k]; }
    std::shared_ptr<platform::DisplayObject> enterBtnArt() const;

private:
    void onStageTap(platform::Event& e);
    bool gridMoved() const;

    std::shared_ptr<com::LoadPicker> picker_;
    platform::Storage* storage_;
    std::shared_ptr<platform::DisplayObjectContainer> enterMc_, serverSel_, clickarea_, allserver_, grid_;
    std::shared_ptr<platform::DisplayObjectContainer> recentTiles_[2];
    std::shared_ptr<zek::TouchButton> enterBtn_;
    std::unique_ptr<zek::ScrollView> scroll_;
    double cellX_ = 0, cellY_ = 0, stepX_ = 0, stepY_ = 0;
    std::vector<std::unique_ptr<ServerTile>> tiles_;
    std::vector<SeverInfoData> recent_;
    std::optional<SeverInfoData> selected_;
    bool hasList_ = false;
};

}  // namespace ChooseServers
