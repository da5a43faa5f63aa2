#pragma once
// The store purchase road to the account web API as the start-up sees it: the
// billing call of an order has started; the store reported a purchase
// (onSuccess runs when the report is accepted). The login package implements
// it over the account web API (Login::PurchaseOrders) and provides it for the
// run when the run has one; without it a purchase is not handed on.
#include <functional>
#include <string>
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class StorePurchasePort {
public:
    static constexpr std::string_view PORT_NAME = "store purchase";
    virtual ~StorePurchasePort() = default;

    virtual void billingStarted(const std::string& orderNum) = 0;
    // False when the purchase belongs to no order in flight.
    virtual bool reportPurchase(const std::string& purchase, std::function<void()> onSuccess) = 0;
    // Sends again the reports the account API has not settled (kept from an
    // earlier run or a lost answer); called when the game connection is up.
    virtual void reportKept() = 0;
};

}  // namespace client
