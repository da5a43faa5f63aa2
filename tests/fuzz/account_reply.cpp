// A reply of the account web API as the login road reads it: a JSON object
// whose "StatusCode" decides each call's outcome, and the account and
// password members a successful registration or social login hands on.
#include <exception>

#include "client/Login/HttpRequest.h"
#include "platform/codec/Json.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::JsonValue reply;
    try {
        reply = platform::Json::parse(fuzz::text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    const std::string code = Login::replyText(reply, "StatusCode");
    using C = Login::AccountCall;
    for (C call : {C::Login, C::CreateMemberForm, C::CreateMemberSocial, C::PayLogin, C::CreateOrder, C::GoToPay})
        (void)Login::reactionOf(call, code);
    (void)Login::replyText(reply, "Account");
    (void)Login::replyText(reply, "Password");
    return 0;
}
