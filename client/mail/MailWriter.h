#pragma once
// MailWriter: the write-mail popup other screens open through the mail
// writer port (the formation screen's friend menu): one writer over the run's
// art, its friend button hidden, over a dimming mask on the user-interface
// layer.
#include <memory>
#include <string_view>

#include "client/ports/MailWriterPort.h"

namespace platform {
class SymbolTable;
}

namespace GameLogic {
class WriteMailView;
}

namespace mail {

class MailWriter : public client::MailWriterPort {
public:
    explicit MailWriter(platform::SymbolTable& art);
    ~MailWriter() override;
    void openWriteMail(std::string_view recipientName) override;
    GameLogic::WriteMailView* writer() const { return writer_.get(); }

private:
    platform::SymbolTable& art_;
    std::unique_ptr<GameLogic::WriteMailView> writer_;
};

}  // namespace mail
