#pragma once
// ClawCardMediator: the card-draw hall. Opened, it shows the spinner and asks
// for the hall's prices and countdown (5068; the shared data relays 5080 as
// "protocol_clawcard_info"). Every draw request ("protocol_req_begin", from
// the hall's buttons and the result panels' again buttons) runs the draw
// checks (bag places, then friendship points, gold and tickets) before 5069
// leaves; every result ("protocol_clawcard_res") is shown with the type of
// the last draw sent. It also runs the hall's rotating shop (shop type 2:
// 5055, 5058, 5056 and their replies) and its countdown on the proxy's timer.
// Closing the hall keeps the proxy and the command.
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/basic/BasicMediator.h"
#include "platform/events/EventDispatcher.h"

namespace guide {
class GuideManager;
}

namespace clawCard {

class ClawCardView;
class ClawCardProxy;
class RandomShopPanel;

class ClawCardMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "ClawCardMediator";
    static constexpr std::string_view PROTOCOL_REQ_BEGIN = "protocol_req_begin";
    static constexpr int TAKE_FRIENDPT = 200;
    static constexpr int TAKE_GOLD = 280;
    static constexpr int TAKE_10GOLD = 2680;
    static constexpr int TAKE_10TICKIT = 10;
    static constexpr int TICKET_ITEM = 5051;
    static constexpr std::int32_t SHOP_TYPE = 2;
    static constexpr int BAG_FULL_ONE = 2100;
    static constexpr int BAG_FULL_TEN = 2101;
    static constexpr int NO_FRIENDPT = 3700;
    static constexpr std::string_view GUIDE_REGISTER = "FunctionControlerMediator_register";

    // `guides`: the run's guide runner, handed to the view for its guide steps.
    explicit ClawCardMediator(com::RecordPtr body, std::shared_ptr<guide::GuideManager> guides = nullptr);
    ~ClawCardMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<ClawCardView> screen() const;
    RandomShopPanel* shopPanel() const { return shop_.get(); }
    int lastDrawType() const { return drawType_; }
    // The draw tickets in the bag.
    static int tickets();

private:
    void reqBegin(int type);
    void onShopList(const std::shared_ptr<void>& message);
    void onShopStep();
    void listenTimer(bool on);
    std::shared_ptr<ClawCardProxy> clawProxy() const;
    std::shared_ptr<guide::GuideManager> guides_;
    int drawType_ = 0;
    std::unique_ptr<RandomShopPanel> shop_;
    platform::ListenerId stepId_ = 0;
};

}  // namespace clawCard
