/*
 * Ties store reports to the order numbers they pay for and gets them to the account API.
 * billingStarted lists an order as in flight, report picks one through orderOf and moves it to the
 * kept reports, and send makes the request whose answer may drop it there. reportKept puts the
 * leftovers through the same send.
 */
#include "client/Login/pay/PurchaseOrders.h"

#include <algorithm>

#include "platform/codec/Json.h"
#include "platform/core/Log.h"

namespace Login {

void PurchaseOrders::billingStarted(const std::string& orderNo) {
    if (orderNo.empty()) return;
    // A number listed twice would raise the count to 2 and defeat the single-order fallback in
    // orderOf.
    if (std::find(inFlight_.begin(), inFlight_.end(), orderNo) == inFlight_.end()) inFlight_.push_back(orderNo);
}

std::optional<std::string> PurchaseOrders::orderOf(const std::string& purchase) const {
    try {
        const platform::JsonValue data = platform::Json::parse(purchase);
        if (data.is_object()) {
            auto it = data.find("developerPayload");
            if (it != data.end() && it->is_string()) {
                const std::string order = it->get<std::string>();
                // A named order that is not in flight ends the search. With only A open, a payload
                // naming B gives nothing, while data without a payload gives A.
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
    // From here a second report naming this order finds nothing in flight and returns false.
    inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), *order), inFlight_.end());
    // Kept before it leaves: a run that ends before the answer sends it again.
    kept_.keep(*order, purchase);
    send(*order, purchase, std::move(onSuccess));
    return true;
}

void PurchaseOrders::send(const std::string& orderNo, const std::string& receipt, std::function<void()> onSuccess) {
    // Finished reports are dropped when the next one starts.
    reports_.erase(std::remove_if(reports_.begin(), reports_.end(), [](const auto& r) { return !r->pending(); }),
                   reports_.end());
    // The unique_ptr keeps the request at one address while the vector grows, since its reply
    // handlers capture that address.
    reports_.push_back(std::make_unique<GotoPay>(web_, std::move(onSuccess), orderNo, receipt,
                                                 [this, orderNo](const std::string& status) {
                                                     if (PendingReports::settles(status)) kept_.drop(orderNo);
                                                 }));
    reports_.back()->requstGotoPay();
}

void PurchaseOrders::reportKept() {
    // Works on a copy, because an answer that drops an entry would change the list under the loop.
    const std::vector<PendingReports::Entry> kept = kept_.entries();
    for (const auto& e : kept) {
        const bool onItsWay = std::any_of(reports_.begin(), reports_.end(),
                                          [&](const auto& r) { return r->pending() && r->orderNo() == e.orderNo; });
        if (onItsWay) continue;
        platform::logInfo("store purchase: the report of order " + e.orderNo + " is sent again");
        // No success callback: GotoPay tests it before calling.
        send(e.orderNo, e.receipt, nullptr);
    }
}

}  // namespace Login
