#pragma once
// The write-mail popup as the other parts of the run see it (the formation
// screen opens it when the friend menu's message button asks for it). The
// mail's package implements it and provides it for the run; screens that
// offer "write a mail" take it. Without a provider those screens log one
// warning and do nothing.
#include <string_view>

namespace client {

class MailWriterPort {
public:
    static constexpr std::string_view PORT_NAME = "mail writer";
    virtual ~MailWriterPort() = default;

    // Shows the write-mail popup (made once, its pick-friend button hidden,
    // over a dimming mask on the user-interface layer) with empty fields, the
    // recipient field filled with `recipientName` when it is not empty. A
    // second call shows the same popup again.
    virtual void openWriteMail(std::string_view recipientName) = 0;
};

}  // namespace client
