#include "client/Login/pay/PurchaseOrders.h"

#include <algorithm>

#include "platform/codec/Json.h"
#include "platform/core/Log.h"

namespace Login {

void PurchaseOrders::billingStarted(const std::string& orderNo) {
    if (orderNo.empty()) return;
    if (std::find(inFlight_.begin(), inFlight_.end(), orderNo) == inFlight_.end()) inFlight_.push_back(orderNo);
}

std::optional<std::string> PurchaseOrders::orderOf(const std::string& purchase) const {
    try {
        const platform::JsonValue data = platform::Json::parse(purchase);
        if (data.is_object()) {
            auto it = data.find("developerPayload");
            if (it != data.end() && it->is_string()) {
                const std::string order = it->get<std::string>();
                if (std::find(inFlight_.begin(), inFlight_.end(), order) != inFlight_.end()) return order;
                return std::nullopt;
            }
        }
    } catch (const std::exception&) {
        // Not JSON: only the order in flight, if there is exactly one.
    }
    if (inFlight_.size() == 1) return inFlight_.front();
    return std::nullopt;
}

bool PurchaseOrders::report(const std::string& purchase, std::function<void()> onSuccess) {
    const auto order = orderOf(purchase);
    if (!order) {
        platform::logWarning("store purchase: the report names no order in flight (" +
                             std::to_string(inFlight_.size()) + " open); not reported");
        return false;
    }
    inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), *order), inFlight_.end());
    // Finished reports are dropped when the next one starts.
    reports_.erase(std::remove_if(reports_.begin(), reports_.end(), [](const auto& r) { return !r->pending(); }),
                   reports_.end());
    reports_.push_back(std::make_unique<GotoPay>(web_, std::move(onSuccess), *order, purchase));
    reports_.back()->requstGotoPay();
    return true;
}

}  // namespace Login
