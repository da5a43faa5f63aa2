#pragma once
// A store purchase port for tests: the orders whose billing started, the
// reports handed on (each accepted) and how often the kept reports were asked
// to go again. `provide()` offers it to the test's run; it withdraws itself
// when it goes.
#include <functional>
#include <string>
#include <vector>

#include "client/ports/StorePurchasePort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeStorePurchase : public client::StorePurchasePort {
public:
    ~FakeStorePurchase() override { withdraw(); }
    void provide() { platform::Ports::current().provide<client::StorePurchasePort>(*this); }
    void withdraw() {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::StorePurchasePort>(*this);
    }

    void billingStarted(const std::string& orderNum) override { billing.push_back(orderNum); }
    bool reportPurchase(const std::string& purchase, std::function<void()>) override {
        reports.push_back(purchase);
        return true;
    }
    void reportKept() override { ++keptAsked; }

    std::vector<std::string> billing, reports;
    int keptAsked = 0;
};

}  // namespace ports_test
