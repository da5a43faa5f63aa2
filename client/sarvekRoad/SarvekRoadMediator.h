#pragma once
// SarvekRoadMediator: the expedition road's screen. Opened, it lays the road
// on the layer, asks for the road state (5224) and shows the spinner until it
// arrives. It owns the station panel and the supply depot, each built on
// first use, routes the panels' notifications, and hands the depot its
// countdown from the proxy's timer. Closing the screen keeps the proxy with
// its state, listeners and countdown.
#include <memory>

#include "client/basic/TypedMediator.h"
#include "client/sarvekRoad/view/RoadActions.h"
#include "platform/events/EventDispatcher.h"

namespace client {
class TutorialPort;
}

namespace sarvekRoad {

class CheckStationPanel;
class SarvekRoadProxy;
class SarvekRoadView;
class SupplyDepotPanel;

class SarvekRoadMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "SarvekRoadMediator";
    static constexpr std::string_view SR_REFRESH_SHOP = "sr_refresh_shop";
    static constexpr int SHOP_TYPE = 3;

    explicit SarvekRoadMediator(com::RecordPtr body, client::TutorialPort* tutorial = nullptr);
    ~SarvekRoadMediator() override;

    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<SarvekRoadView> panel() const;
    CheckStationPanel* checkPanel() const { return check_.get(); }
    SupplyDepotPanel* depot() const { return depot_.get(); }
    std::shared_ptr<SarvekRoadProxy> roadProxy() const;
    RoadActions& actions() { return actions_; }

private:
    void addHandlers();
    void showStation(int type, int index);
    void tapBox(int index);
    void onDepotList(platform::Notification& n);
    void onShopStep();
    void listenTimer(bool on);

    RoadActions actions_;
    client::TutorialPort* tutorial_;
    std::unique_ptr<CheckStationPanel> check_;
    std::unique_ptr<SupplyDepotPanel> depot_;
    platform::ListenerId stepId_ = 0;
};

}  // namespace sarvekRoad
