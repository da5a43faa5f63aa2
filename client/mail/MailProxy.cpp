/*
 * Subscribes to five mail replies and forwards each as a module notification, with the fields the
 * window needs packed into a record. Registration turns the listeners on; removal or destruction
 * turns them off. Inbox and sent lists go out under one name, so the receiver cannot tell them
 * apart by it.
 */
#include "client/mail/MailProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/mail/MailFeature.h"
#include "client/mail/net/MailMessages.h"

namespace mail {

using GameLogic::SocketConnection;

// Covers a proxy destroyed without onRemove; after onRemove the flag makes this call do nothing.
MailProxy::~MailProxy() { listen(false); }

void MailProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void MailProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void MailProxy::listen(bool on) {
    // A repeated call with the same state ends here, so no listener is added or removed twice.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        SocketConnection::addCmdListener<ReturnInboxSrvPtl>(feature(), {this, &MailProxy::onInbox});
        SocketConnection::addCmdListener<ReturnGetSendMailsSrvPtl>(feature(), {this, &MailProxy::onSent});
        SocketConnection::addCmdListener<ReturnMailInfoSrvPtl>(feature(), {this, &MailProxy::onInfo});
        SocketConnection::addCmdListener<ReturnClearAllReadSrvPtl>(feature(), {this, &MailProxy::onCleared});
        SocketConnection::addCmdListener<ReturnDelMailSrvPtl>(feature(), {this, &MailProxy::onDeleted});
    } else {
        // Each listener added above needs its counterpart here.
        SocketConnection::removeCmdListener(this, &MailProxy::onInbox);
        SocketConnection::removeCmdListener(this, &MailProxy::onSent);
        SocketConnection::removeCmdListener(this, &MailProxy::onInfo);
        SocketConnection::removeCmdListener(this, &MailProxy::onCleared);
        SocketConnection::removeCmdListener(this, &MailProxy::onDeleted);
    }
}

void MailProxy::onInbox(ReturnInboxSrvPtl& msg) {
    // The key and the value type must match what MailMediator reads: a MailList under "mails".
    utils::Module::SendNotification(PROTOCOL_UPDATE_MAILLIST, com::makeRecord({{"mails", msg.mails}}));
}
void MailProxy::onSent(ReturnGetSendMailsSrvPtl& msg) {
    utils::Module::SendNotification(PROTOCOL_UPDATE_MAILLIST, com::makeRecord({{"mails", msg.mails}}));
}
void MailProxy::onInfo(ReturnMailInfoSrvPtl& msg) {
    utils::Module::SendNotification(PROTOCOL_MAILINFO, com::makeRecord({{"params", msg.detail}}));
}
void MailProxy::onDeleted(ReturnDelMailSrvPtl& msg) {
    utils::Module::SendNotification(PROTOCOL_DELMAIL_FEEDBACK, com::makeRecord({{"id", msg.id}, {"inbox", msg.inbox}}));
}
void MailProxy::onCleared(ReturnClearAllReadSrvPtl&) { utils::Module::SendNotification(PROTOCOL_CLEAR_ALLREAD); }

}  // namespace mail
