#pragma once
// The store purchases in flight, each with its own order number from
// CreateOrder to the billing call and back to the report: a report goes to the
// order its purchase data names ("developerPayload", the order number the
// billing call carried), or to the only order in flight; a report that names
// no order in flight is not sent (a second order never reports the first one's
// purchase). Each report is kept (PendingReports) until the account API
// settles it; reportKept sends the kept ones again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/Login/pay/PendingReports.h"
#include "client/Login/pay/PurchaseRequests.h"
#include "client/ports/StorePurchasePort.h"

namespace Login {

class AccountWeb;

// The run's store purchase port.
class PurchaseOrders final : public client::StorePurchasePort {
public:
    // `storage` keeps the reports not yet settled (none: they live as long as the run).
    explicit PurchaseOrders(const AccountWeb* web, platform::Storage* storage = nullptr) : web_(web), kept_(storage) {}

    // The billing call for this order has started.
    void billingStarted(const std::string& orderNo) override;
    // The order a store report belongs to.
    std::optional<std::string> orderOf(const std::string& purchase) const;
    // Sends GoToPay for the report's order; false when it belongs to none.
    bool report(const std::string& purchase, std::function<void()> onSuccess);
    bool reportPurchase(const std::string& purchase, std::function<void()> onSuccess) override {
        return report(purchase, std::move(onSuccess));
    }
    // Sends again every kept report that is not on its way now.
    void reportKept() override;
    const PendingReports& kept() const { return kept_; }

    const std::vector<std::string>& inFlight() const { return inFlight_; }

private:
    void send(const std::string& orderNo, const std::string& receipt, std::function<void()> onSuccess);
    const AccountWeb* web_;
    PendingReports kept_;
    std::vector<std::string> inFlight_;
    std::vector<std::unique_ptr<GotoPay>> reports_;
};

}  // namespace Login
