#pragma once
// ClawCardProxy: the hall's state that outlives the screen. Registered by the
// hall's first opening and kept after it closes, it owns the countdown of the
// hall's rotating shop (the counter "cc_refresh_shop" of its CooldownTimer)
// and relays every draw result (5070) as PROTOCOL_CLAWCARD_RES with the drawn
// items, in the server's order.
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace GameLogic {
class CooldownTimer;
}

namespace clawCard {

struct ReturnClawCardResSrvPtl;

class ClawCardProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "ClawCardProxy";
    static constexpr std::string_view PROTOCOL_CLAWCARD_RES = "protocol_clawcard_res";
    static constexpr std::string_view CC_REFRESH_SHOP = "cc_refresh_shop";

    ClawCardProxy();
    ~ClawCardProxy() override;

    void onRegister() override;
    void onRemove() override;

    // The proxy's timer; made when the proxy is registered.
    GameLogic::CooldownTimer* timer() const { return timer_.get(); }

private:
    void onResult(ReturnClawCardResSrvPtl& msg);
    void listen(bool on);
    std::unique_ptr<GameLogic::CooldownTimer> timer_;
    bool listening_ = false;
};

}  // namespace clawCard
