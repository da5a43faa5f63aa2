/*
 * Builds the write popup on the first request and keeps it for later ones, so its mask is added
 * once.
 */
#include "client/mail/MailWriter.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/mail/WriteMailView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace mail {

MailWriter::MailWriter(platform::SymbolTable& art) : art_(art) {}

MailWriter::~MailWriter() = default;

void MailWriter::openWriteMail(std::string_view recipientName) {
    if (!writer_) {
        writer_ = std::make_unique<GameLogic::WriteMailView>(art_, false);
        if (auto layer = GameLogic::LayerManager::uiLayer()) writer_->addMask(*layer);
    }
    writer_->show();
    // Set after show(); an empty name skips this call.
    if (!recipientName.empty()) writer_->setName(recipientName);
}

}  // namespace mail
