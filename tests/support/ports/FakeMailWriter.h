#pragma once
// A mail writer port for tests: the recipients asked for, in order;
// `provide()` offers it to the test's run and it withdraws itself when it
// goes.
#include <string>
#include <string_view>
#include <vector>

#include "client/ports/MailWriterPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeMailWriter : public client::MailWriterPort {
public:
    ~FakeMailWriter() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::MailWriterPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::MailWriterPort>(*this); }

    void openWriteMail(std::string_view recipientName) override { opened.emplace_back(recipientName); }

    std::vector<std::string> opened;
};

}  // namespace ports_test
