/*
 * Binds the art of the chat window to its tabs, send button, input field, line list and partner
 * panel. A tab change or a clicked link is not acted on here but sent out as a notification, and
 * the send button calls the mediator's send. The mediator then calls back into showChanelMsg,
 * clearInput and the text getters. Parts are found by name and may be missing, so members can stay
 * null and are tested before use. initialize has to come before a draw, since it makes the list.
 */
#include "client/chat/ChatView.h"

#include <algorithm>

#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/chat/ChatMediator.h"
#include "client/chat/ChatProxy.h"
#include "client/chat/ChatRules.h"
#include "client/chat/view/ChatItem.h"
#include "client/chat/view/ChatList.h"
#include "client/chat/view/FriendChatUi.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace chat {

namespace {
// Gives null alike for a missing parent, a missing child and a child of another type, so lookups
// can be chained, as for the input field inside worldinput.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(std::string(name))) : nullptr;
}
using Container = platform::DisplayObjectContainer;
}  // namespace

ChatView::ChatView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                   std::shared_ptr<ChatProxy> proxy, std::function<std::string()> ownName)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(std::move(proxy)), ownName_(std::move(ownName)) {}

// The mediator's onRemove may have released the view already; the released_ flag then makes this
// call do nothing.
ChatView::~ChatView() { releaseView(); }

void ChatView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    if (auto strip = childOf<Container>(art, "tablist")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        tabs_->init();
        for (int i = 2; i <= 4; ++i)
            if (auto tab = strip->getChildByName("tab_" + std::to_string(i))) tab->setVisible(false);
        // The lambda holds a bare this, so releaseView has to remove the listeners under the same
        // key before the view dies.
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, platform::ListenerKey(this),
                                [this](platform::Event&) { onTabChange(); });
    }
    if (auto skin = childOf<Container>(art, "sendBtn")) {
        sendBtn_ = zek::TouchButton::overArt(skin);
        sendBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                   [this](platform::Event&) { onSend(); });
    }
    inputGroup_ = childOf<Container>(art, "worldinput");
    input_ = childOf<platform::TextField>(inputGroup_, "input");
    if (input_) {
        input_->setType(platform::TextFieldType::Input);
        // The prompt is whatever text the art's field starts with, so it must be read before a
        // saved draft replaces it.
        prompt_ = input_->text();
        // An empty draft takes the prompt as its value; any other draft from the last window is
        // put back into the field.
        if (proxy_ && proxy_->saveStr.empty())
            proxy_->saveStr = prompt_;
        else if (proxy_)
            input_->setText(proxy_->saveStr);
        input_->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this),
                                 [this](platform::Event&) {
                                     // Only a standing prompt is wiped on a press; text the player
                                     // typed stays.
                                     if (input_->text() == prompt_) input_->setText("");
                                 });
        input_->addEventListener(platform::TextEvent::TEXT_INPUT, platform::ListenerKey(this),
                                 [this](platform::Event& e) { onTyped(e); });
    }
    list_ = std::make_unique<ChatList>(childOf<Container>(art, "chatInfoArea"));
    if (auto channel = childOf<Container>(art, "mc_channel")) {
        label_ = childOf<platform::MovieClip>(channel, "channel_label");
        if (auto choices = childOf<Container>(channel, "chanellist")) {
            choices->setVisible(false);
            for (const char* item : {"item1", "item2", "item3"})
                if (auto c = choices->getChildByName(item)) c->setVisible(false);
        }
    }
    partnerPanel_ = childOf<Container>(art, "friendui");
    if (partnerPanel_) partnerPanel_->setVisible(false);
    // The function owns a share of the proxy and reads the list when called, so partners added
    // later are seen too.
    partner_ = std::make_unique<FriendChatUi>(this->art(), partnerPanel_, [proxy = proxy_] {
        return proxy ? proxy->latestChaters : std::vector<utils::PersonVO>{};
    });
}

void ChatView::onTyped(platform::Event& e) {
    auto* typed = dynamic_cast<platform::TextEvent*>(&e);
    if (!typed || !input_) return;
    const auto have = platform::utf8::length(input_->text());
    const auto room = static_cast<std::size_t>(ChatRules::MAX_INPUT_CHARS);
    if (have >= room) {
        e.preventDefault();
        GameLogic::mathext::openWarning(ChatRules::WARNING_TOO_LONG);
        return;
    }
    // Returning without preventDefault leaves the insertion to the field itself.
    if (have + platform::utf8::length(typed->text) <= room) return;
    // Only what fits goes in.
    e.preventDefault();
    // With 23 characters in the field and 4 arriving, room - have is 2, and the cut falls at the
    // byte offset after the second new character, never inside one. The test above ensures have is
    // below room, so the unsigned difference cannot wrap.
    const std::string fits = typed->text.substr(0, platform::utf8::offsetOf(typed->text, room - have));
    input_->typeText(fits);
}

void ChatView::onTabChange() {
    if (!tabs_) return;
    tabIndex_ = tabs_->currIndex();
    // Nothing is drawn here. The mediator stores the tab in the proxy and comes back through
    // showChanelMsg.
    utils::Module::SendNotification(ChatProxy::CHANGE_CHANEL, com::makeRecord({{"tabIndex", tabIndex_}}));
}

void ChatView::onSend() {
    if (auto m = std::dynamic_pointer_cast<ChatMediator>(mediator())) m->send();
}

std::string ChatView::inputText() const { return input_ ? input_->text() : std::string(); }
void ChatView::clearInput() {
    if (input_) input_->setText("");
}
std::string ChatView::partnerName() const { return partner_ ? partner_->curFriendName() : std::string(); }

void ChatView::showMenu(const utils::PersonVO&) { menuNoted_ = true; }

void ChatView::showChanelMsg(int tab, const std::vector<std::shared_ptr<utils::ChatData>>* lines) {
    if (!ui()) return;
    tabIndex_ = tab;
    if (tabs_) tabs_->setCurrIndex(tab);
    // Movie clip frames count from 1 and tabs from 0, so tab 0 shows frame 1.
    if (label_) label_->gotoAndStop(tab + 1);
    if (partnerPanel_) partnerPanel_->setVisible(false);
    if (inputGroup_) inputGroup_->setVisible(true);
    if (!list_) return;
    // The rows are made on the first draw and reused by later ones, which only fill them again.
    if (rows_.empty()) {
        for (int i = 0; i < CHATMSG_LEN; ++i) {
            std::shared_ptr<Container> row = art().createSprite("chatmsg");
            if (!row) {
                platform::logWarning("chat: the module art has no chatmsg symbol");
                return;
            }
            row->setName("row_" + std::to_string(i));
            rows_.push_back(std::make_unique<ChatItem>(
                row, i, [this](const std::shared_ptr<utils::ChatData>& d, ChatItem& item, const std::string& link) {
                    onLink(d, item, link);
                }));
        }
    }
    // The stage is passed on each draw because the view is created before the mediator adds it to
    // the layer.
    list_->attach(stage());
    list_->draw(rows_, lines, ownName_ ? ownName_() : std::string());
}

void ChatView::onLink(const std::shared_ptr<utils::ChatData>& d, ChatItem& row, const std::string& link) {
    // The mediator's onLink reads chatInfo and type from this record and branches on the type.
    utils::Module::SendNotification(utils::ModuleDefined::MAINUI_CHAT_CLICK,
                                    com::makeRecord({{"chatInfo", d}, {"target", row.instance()}, {"type", link}}));
}

void ChatView::releaseView() {
    if (released_) return;
    released_ = true;
    if (tabs_) {
        tabs_->removeEventListenersOf(this);
        tabs_->destroy();
        tabs_.reset();
    }
    if (sendBtn_) {
        sendBtn_->removeEventListenersOf(this);
        sendBtn_->destroy();
        sendBtn_.reset();
    }
    if (input_) {
        input_->removeEventListenersOf(this);
        // Saved for the next window's initialize. An untouched prompt is saved as it stands and is
        // recognised as the prompt again there.
        if (proxy_) proxy_->saveStr = input_->text();
    }
    // The list lets go while the rows it was drawn with still exist; only then are the rows
    // destroyed.
    if (list_) list_->destroy();
    for (auto& row : rows_) row->destroy();
    rows_.clear();
    list_.reset();
    if (partner_) partner_->destroy();
    partner_.reset();
}

}  // namespace chat
