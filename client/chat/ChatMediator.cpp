/*
 * Drives the chat window between notifications, the tab kept in the proxy and the lines held by
 * the shared store. Registering builds the view and draws it once; after that a notification
 * changes the proxy and redraws through showTab, or hands a clicked link to onLink. The send
 * button comes back from the view into send, where ChatRules decides and a request goes out.
 * Store, player port and view are looked up at the moment of use and may be null, so they are
 * tested first.
 */
#include "client/chat/ChatMediator.h"

#include "client/GameLogic/ui/mail/WriteMailView.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/chat/ChatProxy.h"
#include "client/chat/ChatRules.h"
#include "client/chat/ChatView.h"
#include "client/chat/net/ChatRequests.h"
#include "client/chat/view/ChatItem.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/PlayerPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace chat {

using shareDataModule::ShareDataProxy;
using utils::Module;
using utils::ModuleDefined;

namespace {

// Looked up afresh on each call, so no pointer to an old store is kept. The cast can give null,
// which callers have to test.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

constexpr std::string_view kEventShowWriteMail = "event_show_writemail";

}  // namespace

ChatMediator::ChatMediator(platform::Services& run, std::shared_ptr<ChatProxy> proxy, com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)), run_(run), proxy_(std::move(proxy)) {}

ChatMediator::~ChatMediator() = default;

std::shared_ptr<ChatView> ChatMediator::screen() const { return std::dynamic_pointer_cast<ChatView>(view); }

// Each name that handleNotification compares against has to be listed here, or its notification
// never reaches this mediator.
std::vector<std::string> ChatMediator::listNotificationInterests() const {
    return {std::string(ChatProxy::CHANGE_CHANEL),
            std::string(ShareDataProxy::UPDATE_CHATUI),
            std::string(ModuleDefined::MAINUI_CHAT_CLICK),
            std::string(ModuleDefined::PROTOCOL_CHECK_PERSON),
            std::string(ShareDataProxy::PROTOCOL_APPLY_FRIEND),
            std::string(ShareDataProxy::PERSONNALCHAT_IN_CHATMODULE),
            std::string(kEventShowWriteMail),
            std::string(ShareDataProxy::PROTOCOL_SENDMAIL_ACK),
            std::string(ModuleDefined::OPEN_SOCKET_CLOSE)};
}

std::string ChatMediator::ownName() const {
    auto* player = run_.ensure<platform::Ports>().find<client::PlayerPort>();
    return player ? player->roleName() : std::string();
}

void ChatMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("liaotianMc") : nullptr;
    // Missing art is only logged. The view is then built over null, and its initialize and
    // showChanelMsg return early.
    if (art)
        art->setName("liaotianMc");
    else
        platform::logWarning("chat: the module art has no liaotianMc symbol");
    // shared_from_this needs the mediator to be owned by a shared_ptr already, as createMediator
    // sees to. The name goes in as a function, so each draw asks the player port anew.
    view = basic::BasicView::create<ChatView>(shared_from_this(), art, proxy_, [this] { return ownName(); });
    if (layer) layer->addChild(view);
    openMediator();
    utils::LoadingBar::hide();
    // Without this first draw the window would show no lines until some notification caused a
    // redraw.
    showTab();
}

void ChatMediator::onRemove() {
    // Released explicitly, because others may still hold the view and its destructor could run
    // much later. This is also where the unsent text goes back to the proxy.
    if (auto v = screen()) v->releaseView();
    if (writer_) writer_->destroy();
    writer_.reset();
    playerTips_.reset();
    if (auto s = store()) s->lastChat.reset();
    basic::BasicMediator::onRemove();
}

void ChatMediator::showTab() {
    auto v = screen();
    if (!v || !proxy_) return;
    const int tab = proxy_->tabIndex;
    const int channel = ChatRules::channelOfTab(tab);
    auto s = store();
    // Points into the store's map without a copy, so it serves only this call. It stays null when
    // there is no store or the channel has no history; tab 0, for example, looks for channel 1.
    const std::vector<std::shared_ptr<utils::ChatData>>* lines = nullptr;
    if (s) {
        auto it = s->infoMap.find(channel);
        if (it != s->infoMap.end()) lines = &it->second;
    }
    v->showChanelMsg(tab, lines);
}

void ChatMediator::send() {
    auto v = screen();
    if (!v || !proxy_) return;
    auto* player = run_.ensure<platform::Ports>().find<client::PlayerPort>();
    // The art's prompt standing in the input counts as the prompt text too.
    const std::string text = v->inputText() == v->prompt() ? std::string() : v->inputText();
    // Without a player port the level counts as 0, below MIN_LEVEL of 10, so the low-level warning
    // comes up and nothing is sent.
    const ChatRules::Send s =
        ChatRules::sendOf(player ? player->level() : 0, text, utils::CommonUtils::GetUiTipsText(ChatRules::PROMPT_TEXT),
                          proxy_->tabIndex, v->partnerName());
    switch (s.kind) {
    // Returns before clearInput, so a refused text stays in the field for another try. The two
    // sending cases break out and reach it.
    case ChatRules::Send::Kind::None:
        GameLogic::mathext::openWarning(s.warning == ChatRules::WARNING_LOW_LEVEL ? ChatRules::WARNING_LOW_LEVEL
                                                                                  : ChatRules::WARNING_EMPTY);
        return;
    case ChatRules::Send::Kind::Gm: {
        GMCommandReq request(s.message);
        NetManager::NetManagerMediator::send(request);
        break;
    }
    case ChatRules::Send::Kind::Chat: {
        RequestChat request(s.channel, s.to, s.message);
        NetManager::NetManagerMediator::send(request);
        break;
    }
    }
    v->clearInput();
}

void ChatMediator::onLink(const com::RecordPtr& click) {
    if (!click) return;
    // A record with no chat line, or with a null one, is dropped, as the branches below all read
    // from d.
    const auto* line = click->get<std::shared_ptr<utils::ChatData>>("chatInfo");
    if (!line || !*line) return;
    const utils::ChatData& d = **line;
    const std::string type = click->text("type");
    if (type == ChatItem::TYPE_CHATNAME) {
        utils::PersonVO person;
        person.name = d.from;
        person.guid = d.guid;
        person.online = d.online;
        auto s = store();
        // Set to 1 for a friend and to 0 otherwise, also when there is no store to ask.
        person.applyedType = s && s->isMyFriend(d.guid) ? 1 : 0;
        if (auto v = screen()) v->showMenu(person);
    } else if (type == ChatItem::TYPE_SHOWITEM) {
        if (!d.item) return;
        Module::SendNotification(ShareDataProxy::CONST_CLICK_BAGGRID,
                                 com::makeRecord({{"item", d.item}, {"fromType", ITEM_TIP_FROM_CHAT}, {"fromPos", 0}}));
    } else if (type == ChatItem::TYPE_RECRUIT) {
        if (Module::IsOpenModule(ModuleDefined::TeamRaidModule)) return;
        auto s = store();
        if (!s) return;
        // One join at a time: the store forgets its join on the answer (5289);
        // without an answer the hold ends with the spinner's time-out.
        const double now = run().loop().nowMs();
        // The link is held only if the store still waits, a join went out from here and TIME_OUT
        // has not yet passed. A time of -1 means no such join, so one pending for another reason
        // does not hold it.
        if (s->pendingTeamJoin && linkJoinSentMs_ >= 0 && now - linkJoinSentMs_ < utils::LoadingBar::TIME_OUT) {
            platform::logInfo("chat: a recruiting link's join waits for the server's answer; this link is held");
            return;
        }
        s->toTeamCopyModule(d.message);
        // Read after the call, so the clock starts only if a join is pending by then; otherwise -1
        // drops an older time.
        linkJoinSentMs_ = s->pendingTeamJoin ? now : -1;
    }
}

void ChatMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == ChatProxy::CHANGE_CHANEL) {
        auto* r = n.bodyAs<com::RecordPtr>();
        // The tab goes into the proxy first because showTab reads it from there. A body without a
        // record just redraws the kept tab.
        if (r && *r && proxy_) proxy_->tabIndex = (*r)->value<int>("tabIndex");
        showTab();
    } else if (name == ShareDataProxy::UPDATE_CHATUI) {
        showTab();
    } else if (name == ModuleDefined::MAINUI_CHAT_CLICK) {
        if (auto* r = n.bodyAs<com::RecordPtr>()) onLink(*r);
    } else if (name == ModuleDefined::PROTOCOL_CHECK_PERSON) {
        // Another player's team, asked for from a player's name in a line.
        auto* player = run_.ensure<platform::Ports>().find<client::PlayerPort>();
        // Without a layer the answer is dropped, yet the loading bar still goes away below.
        if (layer)
            GameLogic::FriendTipsPopupWindow::showAnswer(
                playerTips_,
                [this] {
                    auto skin = picker ? picker->getSprite("Hire_FriendTips") : nullptr;
                    if (skin) skin->setName("Hire_FriendTips");
                    return skin;
                },
                n, player ? player->level() : 0, *layer);
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::PROTOCOL_APPLY_FRIEND) {
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::PERSONNALCHAT_IN_CHATMODULE) {
        const auto* person = n.bodyAs<utils::PersonVO>();
        const auto* shared = n.bodyAs<std::shared_ptr<utils::PersonVO>>();
        // The person may come by value or as a shared pointer. A null pointer or another body type
        // leaves p null, and the notification has no effect.
        const utils::PersonVO* p = person ? person : (shared && *shared ? shared->get() : nullptr);
        if (!p || !proxy_) return;
        // A partner already listed is not added twice but still becomes the current one. All three
        // proxy values are set before showTab draws from them.
        proxy_->addPersonToLastest(*p);
        proxy_->tabIndex = 1;
        proxy_->curLatestChaterName = p->name;
        showTab();
    } else if (name == kEventShowWriteMail) {
        // The writer is made on the first request and reused until onRemove, so its mask is added
        // once.
        if (!writer_) {
            writer_ = std::make_unique<GameLogic::WriteMailView>(art(), false);
            if (layer) writer_->addMask(*layer);
        }
        writer_->show();
        if (const std::string to = GameLogic::WriteMailView::recipientOf(n); !to.empty()) writer_->setName(to);
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::PROTOCOL_SENDMAIL_ACK) {
        // A refused mail comes back into the writer (see WriteMailView).
        if (const auto* ok = n.bodyAs<bool>(); ok && writer_) writer_->acknowledged(*ok);
    } else if (name == ModuleDefined::OPEN_SOCKET_CLOSE) {
        // A closed socket means no acknowledgement is coming, so the writer is told not to wait
        // for one.
        if (writer_) writer_->unanswered();
    }
}

}  // namespace chat
