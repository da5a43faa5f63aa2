#pragma once
// The purchase hand-off to the account web API:
//   BuildOrder  asks for a payment order for one store product (CreateOrder);
//   GotoPay     reports a finished store purchase against its order (GoToPay);
//   PayLogin    logs the player in to the web shop and opens it (PayLogin).
// Each reads the account that the login left in Const when it is made.
#include <functional>
#include <memory>
#include <string>

#include "client/Login/AccountCallSite.h"

namespace Login {

class AccountWeb;

class BuildOrder {
public:
    BuildOrder(const AccountWeb* web, std::function<void(const std::string& orderNo)> callback, std::string productId);
    void requstPayLogin();
    bool pending() const { return call_.pending(); }
    const std::string& key() const { return key_; }

private:
    const AccountWeb* web_;
    std::function<void(const std::string&)> callback_;
    std::string account_, platformId_, productId_, serverNo_, key_;
    AccountCallSite call_;
};

class GotoPay {
public:
    // `onAnswered` hears the status of a JSON answer ("" without one); a
    // transfer that fails or a reply that is not JSON calls neither.
    GotoPay(const AccountWeb* web, std::function<void()> callback, std::string orderNo, std::string contents,
            std::function<void(const std::string& status)> onAnswered = nullptr);
    void requstGotoPay();
    bool pending() const { return call_.pending(); }
    const std::string& orderNo() const { return orderNo_; }

private:
    const AccountWeb* web_;
    std::function<void()> callback_;
    std::string orderNo_, contents_;
    std::function<void(const std::string&)> onAnswered_;
    AccountCallSite call_;
};

class PayLogin {
public:
    // `openUrl` opens the shop in the system browser.
    PayLogin(const AccountWeb* web, std::function<void(const std::string& url)> openUrl);
    void requstPayLogin();
    bool pending() const { return call_.pending(); }

private:
    const AccountWeb* web_;
    std::function<void(const std::string&)> openUrl_;
    std::string account_, password_, platformId_, serverNo_;
    AccountCallSite call_;
};

}  // namespace Login
