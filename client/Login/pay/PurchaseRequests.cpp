/*
 * Builds the three account API requests of a purchase and hands each to its own call_, with
 * handlers for the reply. Those handlers capture the object, so the lists of orders and reports
 * let go only of objects that are no longer pending.
 */
#include "client/Login/pay/PurchaseRequests.h"

#include "client/Const.h"
#include "client/Login/AccountWeb.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Ascii.h"
#include "platform/core/Log.h"

namespace Login {

using client::Const;

BuildOrder::BuildOrder(const AccountWeb* web, std::function<void(const std::string&)> callback, std::string productId)
    : web_(web),
      callback_(std::move(callback)),
      account_(Const::loginName),
      platformId_(ConstData::platformId(Const::isFB)),
      productId_(std::move(productId)),
      serverNo_(Const::serverNameIdx) {
    // Computed from the copies taken above, the same values requstPayLogin sends, so a later
    // change of Const cannot part the key from its fields. Without web_ the key stays empty.
    if (web_) key_ = EncodeData::encodeMD5Key(web_->api(), account_, platformId_, productId_, serverNo_);
}

void BuildOrder::requstPayLogin() {
    auto request = web_ ? web_->createOrder(account_, platformId_, productId_, serverNo_, key_) : nullptr;
    call_.send(std::move(request), AccountCall::CreateOrder, [this](const platform::JsonValue& reply) {
        if (callback_) callback_(replyText(reply, "OrderNo"));
    });
}

// Takes nothing from Const: order and receipt come from the caller, so a report kept by an earlier
// run can be sent too.
GotoPay::GotoPay(const AccountWeb* web, std::function<void()> callback, std::string orderNo, std::string contents,
                 std::function<void(const std::string&)> onAnswered)
    : web_(web),
      callback_(std::move(callback)),
      orderNo_(std::move(orderNo)),
      contents_(std::move(contents)),
      onAnswered_(std::move(onAnswered)) {}

void GotoPay::requstGotoPay() {
    auto request = web_ ? web_->goToPay(orderNo_, contents_) : nullptr;
    call_.send(
        std::move(request), AccountCall::GoToPay,
        [this](const platform::JsonValue&) {
            // Null for a report that is sent again; the status travels separately, through
            // onAnswered_.
            if (callback_) callback_();
        },
        nullptr, true, onAnswered_);
}

PayLogin::PayLogin(const AccountWeb* web, std::function<void(const std::string&)> openUrl)
    : web_(web),
      openUrl_(std::move(openUrl)),
      account_(Const::loginName),
      password_(Const::loginPassWord),
      platformId_(ConstData::platformId(Const::isFB)),
      serverNo_(Const::serverNameIdx) {}

void PayLogin::requstPayLogin() {
    auto request = web_ ? web_->payLogin(serverNo_, account_, password_, platformId_) : nullptr;
    // Read before the request is moved into the call, which leaves the pointer null; the handler
    // below keeps its own copy.
    const std::string url = request ? request->fullUrl() : std::string();
    call_.send(std::move(request), AccountCall::PayLogin, nullptr, [this, url] {
        // Not JSON: the shop's own page, opened in the browser, only over https.
        utils::LoadingBar::hide();
        // An empty address, from a missing request, fails this test as well.
        if (!platform::startsWithNoCase(url, "https://")) {
            platform::logWarning("web shop: not opened, its address is not https");
            return;
        }
        if (openUrl_) openUrl_(url);
    });
}

}  // namespace Login
