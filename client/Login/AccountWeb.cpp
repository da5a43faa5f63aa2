#include "client/Login/AccountWeb.h"

#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"

namespace Login {

AccountWeb::AccountWeb(platform::HttpClient& http, ConstData api)
    : http_(http), api_(std::move(api)), encoder_(api_.GAME_KEY, api_.GAME_IV), problem_(api_.problem()) {
    if (!problem_.empty()) platform::logWarning("account API unusable: " + problem_);
}

std::unique_ptr<HttpRequest> AccountWeb::make(std::string_view call, platform::HttpMethod method) const {
    if (!problem_.empty()) {
        platform::logWarning("account API: " + std::string(call) + " not sent: " + problem_);
        return nullptr;
    }
    auto request = std::make_unique<HttpRequest>(http_, std::string(call), api_.url(call), method);
    request->requert().maxBodyBytes = api_.maxReplyBytes;
    return request;
}

std::unique_ptr<HttpRequest> AccountWeb::login(const std::string& serverNo, const std::string& account,
                                               const std::string& password, std::string_view platformId) const {
    auto r = make("Login", platform::HttpMethod::Get);
    if (!r) return r;
    r->addQuery("GameID", std::string(ConstData::GAME_ID));
    r->addQuery("ServerNo", serverNo);
    r->addEncodedQuery("Data", encoder_.encodeAccount(account, password, platformId));
    r->addQuery("IP", "");
    return r;
}

std::unique_ptr<HttpRequest> AccountWeb::createMember(const std::string& account, const std::string& password,
                                                      std::string_view platformId) const {
    auto r = make("CreateMember", platform::HttpMethod::Get);
    if (!r) return r;
    r->addQuery("GameID", std::string(ConstData::GAME_ID));
    r->addEncodedQuery("Data", encoder_.encodeAccount(account, password, platformId));
    return r;
}

std::unique_ptr<HttpRequest> AccountWeb::payLogin(const std::string& serverNo, const std::string& account,
                                                  const std::string& password, std::string_view platformId) const {
    auto r = make("PayLogin", platform::HttpMethod::Get);
    if (!r) return r;
    r->addQuery("GameID", std::string(ConstData::GAME_ID));
    r->addQuery("ServerNo", serverNo);
    r->addEncodedQuery("Data", encoder_.encodeAccount(account, password, platformId));
    r->addQuery("APKID", api_.APKID);
    return r;
}

std::unique_ptr<HttpRequest> AccountWeb::createOrder(const std::string& account, std::string_view platformId,
                                                     const std::string& product, const std::string& serverNo,
                                                     const std::string& key) const {
    auto r = make("CreateOrder", platform::HttpMethod::Post);
    if (!r) return r;
    r->addQuery("Account", account);
    r->addQuery("PlatformID", std::string(platformId));
    r->addQuery("Product", product);
    r->addQuery("GameID", std::string(ConstData::GAME_ID));
    r->addQuery("ServerNo", serverNo);
    r->addQuery("IP", "");
    r->addQuery("Key", key);
    r->addQuery("APKID", api_.APKID);
    // An empty body.
    r->requert().body = platform::ByteArray();
    r->requert().contentType = "application/x-www-form-urlencoded";
    return r;
}

std::unique_ptr<HttpRequest> AccountWeb::goToPay(const std::string& orderNo, const std::string& contents) const {
    auto r = make("GoToPay", platform::HttpMethod::Post);
    if (!r) return r;
    r->requert().form = {
        {"OrderNo", orderNo}, {"PayType", std::string(ConstData::PAY_TYPE)}, {"Contents", contents}, {"IP", ""}};
    return r;
}

}  // namespace Login
