/*
 * Builds the mail window when registered and routes mail notifications to the window, the writer
 * or the friend picker. Server replies arrive from MailProxy, while the view reports its own
 * actions as notifications too, so opening a mail runs from the view through here to the socket,
 * and back through the proxy and here to the view. The writer and the picker are made on first use
 * and kept until onRemove.
 */
#include "client/mail/MailMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/mail/WriteMailView.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/com/utils/Record.h"
#include "client/mail/MailProxy.h"
#include "client/mail/MailView.h"
#include "client/mail/view/FriendListView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "platform/mvc/Notification.h"

namespace mail {

using shareDataModule::ShareDataProxy;
using utils::LoadingBar;
using utils::Module;
using utils::ModuleDefined;

MailMediator::MailMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

MailMediator::~MailMediator() = default;

std::shared_ptr<MailView> MailMediator::mailView() const { return std::dynamic_pointer_cast<MailView>(view); }

// A name missing from this list never reaches handleNotification, so a new branch there needs its
// entry here.
std::vector<std::string> MailMediator::listNotificationInterests() const {
    return {std::string(MailProxy::PROTOCOL_UPDATE_MAILLIST),   std::string(MailProxy::PROTOCOL_MAILINFO),
            std::string(MailProxy::EVENT_SHOWWRITEMAIL),        std::string(MailProxy::EVENT_CLICKMAIL),
            std::string(MailProxy::EVENT_SHOWSELFRIEND),        std::string(MailProxy::EVENT_SEL_FRIEND),
            std::string(ShareDataProxy::PROTOCOL_SENDMAIL_ACK), std::string(MailProxy::PROTOCOL_DELMAIL_FEEDBACK),
            std::string(MailProxy::PROTOCOL_CLEAR_ALLREAD),     std::string(ModuleDefined::OPEN_SOCKET_CLOSE)};
}

void MailMediator::onRegister() {
    // Set before the base registration: the command stays when this mediator goes.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("mail_ui") : nullptr;
    if (art)
        art->setName("mail_ui");
    else
        platform::logWarning("mail: the module art has no mail_ui symbol");
    view = basic::BasicView::create<MailView>(shared_from_this(), art);
    if (layer) layer->addChild(view);
    openMediator();
    // Comes after the view is on the layer, because show needs the stage to build the scroll view;
    // it also requests the first list.
    if (auto v = mailView()) v->show();
}

void MailMediator::onRemove() {
    // The view is shared, so its release is called here and not left to its destructor.
    if (auto v = mailView()) v->releaseView();
    if (writer_) writer_->destroy();
    writer_.reset();
    if (picker_) picker_->destroy();
    picker_.reset();
    basic::BasicMediator::onRemove();
}

void MailMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    auto v = mailView();
    const auto* record = n.bodyAs<com::RecordPtr>();
    // Stays null when the notification carries no record, as with the plain bool of the send
    // acknowledgement.
    const com::RecordPtr body = record ? *record : nullptr;
    if (name == MailProxy::PROTOCOL_UPDATE_MAILLIST) {
        LoadingBar::hide();
        const auto* mails = body ? body->get<MailList>("mails") : nullptr;
        if (!mails || !v) return;
        // The record's list is read only, so a copy is sorted; updateMails then opens its first
        // entry.
        MailList sorted = *mails;
        MailView::sortMails(sorted);
        v->updateMails(sorted);
    } else if (name == MailProxy::PROTOCOL_MAILINFO) {
        const auto* detail = body ? body->get<std::shared_ptr<MailDetail>>("params") : nullptr;
        if (detail && v) {
            v->updateMailDetailInfo(*detail);
            com::SoundPlayer::playBtnClickSound();
        }
        LoadingBar::hide();
    } else if (name == MailProxy::EVENT_SHOWWRITEMAIL) {
        if (!writer_) {
            writer_ = std::make_unique<GameLogic::WriteMailView>(art(), true);
            if (layer) writer_->addMask(*layer);
        }
        writer_->show();
        if (const std::string to = GameLogic::WriteMailView::recipientOf(n); !to.empty()) writer_->setName(to);
        LoadingBar::hide();
    } else if (name == MailProxy::EVENT_CLICKMAIL) {
        const auto* mail = body ? body->get<MailTitleVO>("mail") : nullptr;
        // selectMail returns false for the mail that is already open, so a repeated click sends no
        // request and starts no spinner.
        if (!mail || !v || !v->selectMail(*mail)) return;
        ReqShowMailCntPtl request(mail->id, v->inBox());
        GameLogic::SocketConnection::sendBin(request);
        LoadingBar::show();
        com::SoundPlayer::playBtnClickSound();
    } else if (name == MailProxy::EVENT_SHOWSELFRIEND) {
        if (!picker_) {
            // Passed as a function and not as a list: each call looks the proxy up anew and yields
            // null when it is not registered.
            picker_ = std::make_unique<FriendListView>(art(), [] {
                auto s = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
                return s ? s->persons : nullptr;
            });
            if (layer) picker_->addMask(*layer);
        }
        if (writer_ && writer_->shown() && writer_->mask()) picker_->coverDim(writer_->mask(), writer_->ui());
        picker_->show(v ? v->stage() : nullptr);
        LoadingBar::hide();
    } else if (name == MailProxy::EVENT_SEL_FRIEND) {
        if (writer_ && body) writer_->setName(body->text("name"));
        if (picker_) picker_->hide();
        LoadingBar::hide();
    } else if (name == ShareDataProxy::PROTOCOL_SENDMAIL_ACK) {
        const auto* ok = n.bodyAs<bool>();
        // A refused send leaves the list alone, but the writer still hears of it; a body that is
        // no bool reaches neither.
        if (ok && *ok && v) v->updateMailList();
        if (ok && writer_) writer_->acknowledged(*ok);
        LoadingBar::hide();
        com::SoundPlayer::playBtnFasongyoujian();
    } else if (name == MailProxy::PROTOCOL_DELMAIL_FEEDBACK) {
        // A reply for the box that is not open is dropped, so changing tabs before it arrives
        // takes no row from the other list.
        if (body && v && body->value<bool>("inbox") == v->inBox()) {
            v->delMailAt(body->value<std::int32_t>("id"));
            v->clearContent();
            v->sort();
        }
        LoadingBar::hide();
    } else if (name == MailProxy::PROTOCOL_CLEAR_ALLREAD) {
        // The notification carries no ids, so the whole list is requested again.
        if (v) v->updateMailList();
    } else if (name == ModuleDefined::OPEN_SOCKET_CLOSE) {
        // The connection is gone: a mail it did not acknowledge was not sent.
        if (writer_) writer_->unanswered();
    }
}

}  // namespace mail
