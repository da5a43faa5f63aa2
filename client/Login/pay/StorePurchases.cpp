/*
 * Carries the shop's purchases to the account API and brings the player to the web shop.
 * buildOrder runs any number of orders side by side; payLogin leads through confirmAndOpen and its
 * box to openThroughPage, which writes the local page, opens it and arms a timer for its removal.
 * Callbacks that may come late check alive_ first, and removePage is the one cleanup for a new
 * login, a failure, the timeout and the destructor.
 */
#include "client/Login/pay/StorePurchases.h"

#include <algorithm>

#include "client/DeviceServices.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/Login/AccountWeb.h"
#include "client/Login/LoginServices.h"
#include "platform/core/Ascii.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/storage/Storage.h"

namespace Login {

StorePurchases::StorePurchases(platform::Services& run, std::shared_ptr<const AccountWeb> web)
    : run_(run), web_(std::move(web)) {}

const AccountWeb* StorePurchases::web() {
    if (!web_ && !warned_) {
        warned_ = true;
        platform::logWarning("the account web API is not there: purchases are refused");
    }
    // May be null: the request classes accept that and then build no request.
    return web_.get();
}

StorePurchases::~StorePurchases() {
    // Revoked first, so a box or timer that answers later does not touch the object. The page is
    // removed here because its timer will no longer do it.
    alive_.revoke();
    removePage();
}

std::size_t StorePurchases::ordersInFlight() const {
    // Finished orders stay in the list until the next buildOrder, so the list's size would count
    // too many.
    return static_cast<std::size_t>(
        std::count_if(orders_.begin(), orders_.end(), [](const auto& o) { return o->pending(); }));
}

void StorePurchases::buildOrder(const std::string& productId, std::function<void(const std::string&)> onOrder) {
    // Finished orders go when the next one starts (a callback may still be on the stack of its own).
    orders_.erase(std::remove_if(orders_.begin(), orders_.end(), [](const auto& o) { return !o->pending(); }),
                  orders_.end());
    orders_.push_back(std::make_unique<BuildOrder>(web(), std::move(onOrder), productId));
    orders_.back()->requstPayLogin();
}

void StorePurchases::payLogin() {
    // The page of an earlier login goes now, even if the player declines the new one.
    removePage();
    login_ = std::make_unique<PayLogin>(web(), [this, alive = alive_.watch()](const std::string& url) {
        if (!alive.expired()) confirmAndOpen(url);
    });
    login_->requstPayLogin();
}

std::string StorePurchases::hostOf(std::string_view url) {
    std::size_t start = 0;
    if (platform::startsWithNoCase(url, "https://"))
        start = 8;
    else if (platform::startsWithNoCase(url, "http://"))
        start = 7;
    else
        return "";
    // The cut comes before the search for @, so an @ in the path or query is not taken for the end
    // of user data. After the scheme, u@shop:8443/pay becomes u@shop:8443 and then shop:8443; the
    // port stays.
    const std::size_t end = url.find_first_of("/?#", start);
    std::string_view host = url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (const auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    return std::string(host);
}

std::string StorePurchases::redirectPage(std::string_view url) {
    // Escaped because the address stands inside quoted attributes, where a bare quote would end
    // the value. It is used twice: for the immediate refresh and for a link to click if the
    // browser does not follow it.
    const std::string to = GameLogic::mathext::escapeHtml(url);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
           "<meta name=\"referrer\" content=\"no-referrer\">\n"
           "<meta http-equiv=\"refresh\" content=\"0;url=" +
           to + "\">\n</head><body><a href=\"" + to + "\">继续</a></body></html>\n";
}

void StorePurchases::confirmAndOpen(const std::string& url) {
    const std::string host = hostOf(url);
    if (host.empty()) {
        platform::logWarning("web shop: its address names no host; not opened");
        return;
    }
    // The address is captured by value, as the answer comes after this method has returned.
    GameLogic::mathext::openMessageBox(CONFIRM_BOX, GameLogic::mathext::BoxParams{host}, true,
                                       [this, url, alive = alive_.watch()](int) {
                                           if (!alive.expired()) openThroughPage(url);
                                       });
}

void StorePurchases::openThroughPage(const std::string& url) {
    auto* storage = run_.find<LoginStorage>();
    auto* device = run_.find<client::DeviceServices>();
    if (!storage || !device || !device->device) {
        platform::logWarning("web shop: no private storage or device; the payment page is not opened");
        return;
    }
    try {
        // Also clears the old timer. With a page opened at 0 s and another at 50 s, the first
        // timer would otherwise delete the second page after only 10 s.
        removePage();
        storage->storage.writeText(PAGE, redirectPage(url), true);
        if (!device->device->openLocalPage(storage->storage.resolve(PAGE))) {
            // Nothing will read the page, so it does not wait for the timer.
            removePage();
            return;
        }
        platform::logInfo("web shop: the payment page is opened in the browser");
        // Without an event loop the page stays until the next pay login or the destructor.
        if (auto* loop = platform::EventLoop::currentOrNull())
            pageTimer_ = loop->setTimeout(PAGE_LIFETIME_MS, [this, alive = alive_.watch()] {
                if (alive.expired()) return;
                // This timer has fired, so removePage must not clear its id again.
                pageTimer_ = 0;
                removePage();
            });
    } catch (const std::exception& e) {
        platform::logWarning(std::string("web shop: the local page failed: ") + e.what());
        removePage();
    }
}

void StorePurchases::removePage() {
    if (pageTimer_)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->clearTimer(pageTimer_);
    pageTimer_ = 0;
    auto* storage = run_.lookup<LoginStorage>();
    if (!storage) return;
    // The destructor comes through here, and an exception leaving a destructor would end the
    // program.
    try {
        storage->storage.remove(PAGE);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("web shop: the local page was not removed: ") + e.what());
    }
}

}  // namespace Login
