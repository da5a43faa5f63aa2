#pragma once
// The account web API of this run: its settings, the "Data" encoder and the
// HTTP client its calls go through. The start-up provides it as a service;
// each call builds a new request (HttpRequest) in the call's parameter order.
#include <memory>
#include <string>
#include <string_view>

#include "client/Login/ConstData.h"
#include "client/Login/EncodeData.h"
#include "client/Login/HttpRequest.h"

namespace platform {
class HttpClient;
}

namespace Login {

class AccountWeb {
public:
    static constexpr std::string_view SERVICE_NAME = "accountWeb";

    AccountWeb(platform::HttpClient& http, ConstData api);

    const ConstData& api() const { return api_; }
    const EncodeData& encoder() const { return encoder_; }
    // Why the API cannot be called ("" when it can); see ConstData::problem.
    const std::string& problem() const { return problem_; }

    // Each returns nullptr (after one warning line) when the settings are
    // unusable. Values are the plain texts; the request encodes them.
    std::unique_ptr<HttpRequest> login(const std::string& serverNo, const std::string& account,
                                       const std::string& password, std::string_view platformId) const;
    std::unique_ptr<HttpRequest> createMember(const std::string& account, const std::string& password,
                                              std::string_view platformId) const;
    std::unique_ptr<HttpRequest> payLogin(const std::string& serverNo, const std::string& account,
                                          const std::string& password, std::string_view platformId) const;
    std::unique_ptr<HttpRequest> createOrder(const std::string& account, std::string_view platformId,
                                             const std::string& product, const std::string& serverNo,
                                             const std::string& key) const;
    std::unique_ptr<HttpRequest> goToPay(const std::string& orderNo, const std::string& contents) const;

private:
    std::unique_ptr<HttpRequest> make(std::string_view call, platform::HttpMethod method) const;

    platform::HttpClient& http_;
    ConstData api_;
    EncodeData encoder_;
    std::string problem_;
};

}  // namespace Login
