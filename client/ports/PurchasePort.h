#pragma once
// The real-money purchase road as the shop sees it: an order of the account
// web API for one store product, and the web shop's pay login. The account
// road (client/Login/pay/StorePurchases) implements it over BuildOrder and
// PayLogin and provides it for the run; the shop takes it.
#include <functional>
#include <string>
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class PurchasePort {
public:
    static constexpr std::string_view PORT_NAME = "store purchase orders";
    virtual ~PurchasePort() = default;
    // Asks for an order for the store product; `onOrder` gets its order number
    // when the web API grants it (status "0000"). Several orders may be in
    // flight, each with its own callback; a refusal raises its warning.
    virtual void buildOrder(const std::string& productId, std::function<void(const std::string& orderNo)> onOrder) = 0;
    // Logs the player in to the operator's web shop and opens it in the
    // browser once the player has confirmed the box that names its host.
    virtual void payLogin() = 0;
};

}  // namespace client
