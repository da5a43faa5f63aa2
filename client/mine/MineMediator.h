#pragma once
// MineMediator: the silver mine's screen. Registered, it builds the view over
// "mine_ui", asks for the mine state (4952), enters the mine scene (8), opens
// on the area of its body's `state` (2 after a plunder battle), registers
// with the feature guide (id 18) and follows the proxy's countdowns. Each
// mine state refills the shown area, sets one countdown per slot
// ("mine_time" + slot id) and the assistant's ("assistantime"), works out the
// avatar kind and drops the dialog. Between states it adds each occupied
// slot's outputCoin to its silver at every whole minute of the slot's time
// but 0:00:00 and 6:00:00 to 6:59:00. Closing removes the countdowns it set.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "client/mine/net/MineMessages.h"

namespace platform {
class Event;
class Sprite;
}  // namespace platform

namespace client {
class BattleFlowPort;
class RoleBarPort;
class TutorialPort;
}  // namespace client

namespace mine {

class MineDialog;
class MineProxy;
class MineView;
class PublicMineView;

class MineMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "MineMediator";
    static constexpr std::string_view MINETIME = "mine_time";
    static constexpr std::string_view ASSISTANTTIME = "assistantime";
    static constexpr int MINE_SCENE = 8;
    static constexpr int BUY_PRICE = 30;
    static constexpr int BOX_BUY = 1851;
    static constexpr int HELP_INDEX = 10;
    static constexpr double AREA_DELAY = 1.0;
    static constexpr double COVER_SECONDS = 0.5;
    // After a won plunder battle the public rooms show at once, the plunder effect this much later.
    static constexpr double PLUNDER_EFFECT_DELAY = 0.5;

    MineMediator(com::RecordPtr body, client::RoleBarPort* roleBars, client::TutorialPort* tutorial,
                 client::BattleFlowPort* battles = nullptr);
    ~MineMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<MineView> screen() const;
    int area() const { return state_; }
    int avatarKind() const { return avatarKind_; }
    PublicMineView* publicView() const { return public_.get(); }
    MineDialog* dialog() const { return dialog_.get(); }
    const std::vector<MineVoPtr>& privateMines() const { return privateMines_; }
    const std::vector<MineRoomVoPtr>& publicMines() const { return publicMines_; }

private:
    std::shared_ptr<MineProxy> proxy() const;
    void onMineInfo(const ReturnMineInfoSrvPtl& info);
    void switchArea(int s);
    void updateViewData();
    void showDialog(const MineVoPtr& vo);
    void dropDialog();
    void onStep(platform::Event& e);
    void tick(const MineVoPtr& vo);
    void listenTimer(bool on);
    void buy();
    std::string roleId() const;

    client::RoleBarPort* roleBars_;
    client::TutorialPort* tutorial_;
    client::BattleFlowPort* battles_;
    com::RecordPtr firstBody_;
    int state_ = 0;
    int avatarKind_ = 0;
    bool hasInfo_ = false;
    std::vector<MineVoPtr> privateMines_;
    std::vector<MineRoomVoPtr> publicMines_;
    std::unique_ptr<PublicMineView> public_;
    std::unique_ptr<MineDialog> dialog_;
    std::shared_ptr<platform::Sprite> cover_;
    // The countdowns this screen put on the proxy's timer, which its close removes.
    std::set<std::string> setNames_;
    bool listening_ = false;
};

}  // namespace mine
