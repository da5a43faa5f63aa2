#pragma once
// A purchase port for tests: the orders asked for, in order, each with its
// callback (a test grants one with grant), and the pay logins. `provide()`
// offers it to the test's run and it withdraws itself when it goes.
#include <functional>
#include <string>
#include <vector>

#include "client/ports/PurchasePort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakePurchase : public client::PurchasePort {
public:
    struct Order {
        std::string productId;
        std::function<void(const std::string&)> onOrder;
    };
    ~FakePurchase() override { withdraw(); }
    void provide() { platform::Ports::current().provide<client::PurchasePort>(*this); }
    void withdraw() {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::PurchasePort>(*this);
    }

    void buildOrder(const std::string& productId, std::function<void(const std::string&)> onOrder) override {
        orders.push_back({productId, std::move(onOrder)});
    }
    void payLogin() override { ++payLogins; }
    // The web API grants order i with the number `orderNo`.
    void grant(std::size_t i, const std::string& orderNo) {
        if (i < orders.size() && orders[i].onOrder) orders[i].onOrder(orderNo);
    }

    std::vector<Order> orders;
    int payLogins = 0;
};

}  // namespace ports_test
