#pragma once
// StorePurchases: the purchase road of the account web API as the shop's port.
// Each order is its own BuildOrder, kept until its answer, so several run at
// once. The web shop's pay login opens the operator's payment page only after
// the player confirms box CONFIRM_BOX, which names the page's host; the page's
// address (it carries the player's login) is never logged nor handed to the
// opener's command line: a private local page (0600, below the storage's
// "tmp/") sends the browser on to it, and is removed PAGE_LIFETIME_MS later or
// at the next pay login, whichever comes first.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/Login/pay/PurchaseRequests.h"
#include "client/ports/PurchasePort.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class Services;
}

namespace Login {

class StorePurchases : public client::PurchasePort {
public:
    static constexpr int CONFIRM_BOX = 7630;
    static constexpr std::string_view PAGE = "tmp/webshop.html";
    static constexpr double PAGE_LIFETIME_MS = 60000;

    // `web`: the run's account web API, made with the feature (null in a run
    // without it: each purchase is then refused, after one warning).
    StorePurchases(platform::Services& run, std::shared_ptr<const AccountWeb> web);
    ~StorePurchases() override;

    void buildOrder(const std::string& productId, std::function<void(const std::string& orderNo)> onOrder) override;
    void payLogin() override;

    // The host of an http or https address ("" when it has none).
    static std::string hostOf(std::string_view url);
    // The local page that sends the browser on to `url` (the address escaped for its attribute).
    static std::string redirectPage(std::string_view url);
    // Asks the player, then opens `url` through the local page.
    void confirmAndOpen(const std::string& url);

    std::size_t ordersInFlight() const;

private:
    void openThroughPage(const std::string& url);
    void removePage();

    const AccountWeb* web();

    platform::Services& run_;
    std::shared_ptr<const AccountWeb> web_;
    bool warned_ = false;
    std::vector<std::unique_ptr<BuildOrder>> orders_;
    std::unique_ptr<PayLogin> login_;
    std::uint64_t pageTimer_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace Login
