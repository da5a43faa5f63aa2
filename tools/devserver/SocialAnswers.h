#pragma once
// The stand-in's chat, mail and friends: what the client's social requests
// carry, read with every count checked (a short or padded body throws
// platform::FormatError).
#include <cstdint>
#include <string>

#include "tools/devserver/Wire.h"

namespace devserver {

// 6913: int32 channel; string to; string message.
struct ChatSend {
    std::int32_t channel = 0;
    std::string to;
    std::string message;
};
ChatSend readChatSend(const Bytes& body);
// 4362: string command.
std::string readGmCommand(const Bytes& body);

// 6942 / 6946: int32 id; bool inbox.
struct MailRef {
    std::int32_t id = 0;
    bool inbox = true;
};
MailRef readMailRef(int cmd, const Bytes& body);
// 6943: int32 id.
std::int32_t readMailId(const Bytes& body);
// 6944: string name; string title; string content.
struct MailSend {
    std::string name, title, content;
};
MailSend readMailSend(const Bytes& body);

// The stand-in clock's second as the chat's time text "YYYY-MM-DD HH:MM:SS" (UTC).
std::string chatTimeOf(long long unixSeconds);

}  // namespace devserver
