/*
 * Declares the notification names shared by the mail's view, mediator and proxy, and the proxy
 * that sends those for server replies.
 */
#pragma once
// MailProxy: turns the mail replies into the mail window's notifications; it
// holds no state. Registered at the first opening, it stays (with its five
// listeners) when the window closes.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace mail {

// Forward declarations are enough because the handlers take the messages by reference;
// MailProxy.cpp includes the full types.
struct ReturnInboxSrvPtl;
struct ReturnGetSendMailsSrvPtl;
struct ReturnMailInfoSrvPtl;
struct ReturnDelMailSrvPtl;
struct ReturnClearAllReadSrvPtl;

class MailProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "MailProxy";
    static constexpr std::string_view PROTOCOL_MAIL_NOTIFY = "protocol_mail_notify";
    // Carries the mails of either box, inbox or sent.
    static constexpr std::string_view PROTOCOL_UPDATE_MAILLIST = "protocol_update_maillist";
    static constexpr std::string_view PROTOCOL_MAILINFO = "protocol_mail_info";
    // Its record holds the deleted mail's id and whether it was in the inbox.
    static constexpr std::string_view PROTOCOL_DELMAIL_FEEDBACK = "protocol_delmail_feedback";
    static constexpr std::string_view PROTOCOL_CLEAR_ALLREAD = "protocol_clear_allread";
    // The EVENT_ names are not sent by this proxy; this one may carry a recipient under "name".
    static constexpr std::string_view EVENT_SHOWWRITEMAIL = "event_show_writemail";
    static constexpr std::string_view EVENT_CLICKMAIL = "event_click_mail";
    static constexpr std::string_view EVENT_SHOWSELFRIEND = "event_show_selfriend";
    static constexpr std::string_view EVENT_SEL_FRIEND = "event_sel_friend";

    MailProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~MailProxy() override;

    void onRegister() override;
    void onRemove() override;

private:
    void listen(bool on);
    void onInbox(ReturnInboxSrvPtl& msg);
    void onSent(ReturnGetSendMailsSrvPtl& msg);
    void onInfo(ReturnMailInfoSrvPtl& msg);
    void onDeleted(ReturnDelMailSrvPtl& msg);
    void onCleared(ReturnClearAllReadSrvPtl& msg);
    // True while the listeners are registered; listen returns early when the wanted state equals
    // it.
    bool listening_ = false;
};

}  // namespace mail
