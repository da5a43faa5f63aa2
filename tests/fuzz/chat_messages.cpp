// The chat and mail requests as the stand-in reads them (6913, 4362, 6942,
// 6943, 6944, 6946: every count checked) and the chat's send rules over any
// input.
#include <exception>

#include "client/chat/ChatRules.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/SocialAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const devserver::Bytes body(data, data + size);
    try {
        const auto s = devserver::readChatSend(body);
        (void)chat::ChatRules::sendOf(10, s.message, s.to, s.channel & 1, s.to);
    } catch (const std::exception&) {}
    const auto each = [&](auto read) {
        try {
            read();
        } catch (const std::exception&) {}
    };
    each([&] { (void)devserver::readGmCommand(body); });
    each([&] { (void)devserver::readMailRef(6942, body); });
    each([&] { (void)devserver::readMailId(body); });
    each([&] { (void)devserver::readMailSend(body); });
    return 0;
}
