/*
 * Lets the player pick a chat partner from a drop-down list. The list button runs showList, which
 * asks the partners callback for the current names and builds one pressable row for each. A press
 * on a row runs initChatFriend, which writes the name into the friend field and closes the list.
 * curFriendName then reads the choice back from that field, so the field itself is the only place
 * it is kept.
 */
#include "client/chat/view/FriendChatUi.h"

#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace chat {

namespace {
// Gives null for a missing container, a missing child or a child that is not a text field, so the
// panel works with incomplete art.
std::shared_ptr<platform::TextField> textIn(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                            const char* name) {
    return c ? std::dynamic_pointer_cast<platform::TextField>(c->getChildByName(name)) : nullptr;
}
}  // namespace

FriendChatUi::FriendChatUi(platform::SymbolTable& art, std::shared_ptr<platform::DisplayObjectContainer> panel,
                           std::function<std::vector<utils::PersonVO>()> partners)
    : art_(art), panel_(std::move(panel)), partners_(std::move(partners)) {
    if (!panel_) return;
    input_ = textIn(panel_, "input");
    friend_ = textIn(panel_, "friend");
    list_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel_->getChildByName("friendList"));
    if (list_) {
        area_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(list_->getChildByName("friendInfoArea"));
        list_->setVisible(false);
    }
    // Each press on the input empties it, including text already typed.
    if (input_)
        input_->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this),
                                 [this](platform::Event&) { input_->setText(""); });
    if (auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel_->getChildByName("listbtn"))) {
        listBtn_ = zek::TouchButton::overArt(skin);
        listBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                   [this](platform::Event&) { showList(); });
    }
}

FriendChatUi::~FriendChatUi() { destroy(); }

std::string FriendChatUi::curFriendName() const { return friend_ ? friend_->text() : std::string(); }
std::string FriendChatUi::curInputTxt() const { return input_ ? input_->text() : std::string(); }

// Only hides the list and leaves its rows alone, as it runs inside the click of one of their
// buttons.
void FriendChatUi::initChatFriend(const std::string& name) {
    if (friend_) friend_->setText(name);
    if (list_) list_->setVisible(false);
}

void FriendChatUi::showList() {
    if (!list_ || !area_) return;
    // The buttons of the previous opening go before their sprites leave the area, so each opening
    // starts from an empty list.
    for (auto& r : rows_) r->destroy();
    rows_.clear();
    area_->removeChildren();
    list_->setVisible(true);
    // Rows land at y 1, 51, 101 and so on.
    double y = ITEM_Y;
    for (const utils::PersonVO& p : partners_ ? partners_() : std::vector<utils::PersonVO>{}) {
        auto row = art_.createSprite("friendcla");
        if (!row) break;
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("friend")))
            tf->setText(p.name);
        row->setY(y);
        y += SINGLE_ITEM_HEIGHT;
        area_->addChild(row);
        auto button = zek::TouchButton::overArt(row);
        // The name is copied into the handler because p belongs to a temporary vector that is gone
        // after the loop.
        button->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                 [this, name = p.name](platform::Event&) { initChatFriend(name); });
        rows_.push_back(std::move(button));
    }
}

// A second call, such as the destructor's, finds no rows and no button left. The listeners hold a
// bare this and the input field is shared, so they must be removed before the panel object dies.
void FriendChatUi::destroy() {
    for (auto& r : rows_) r->destroy();
    rows_.clear();
    if (input_) input_->removeEventListenersOf(this);
    if (listBtn_) {
        listBtn_->removeEventListenersOf(this);
        listBtn_->destroy();
        listBtn_.reset();
    }
}

}  // namespace chat
