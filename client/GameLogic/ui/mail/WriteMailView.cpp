/*
 * Runs one mail form built from art: the constructor wires its buttons, show() and hide() slide
 * and fade the panel over its dim, and send() checks the fields and hands the request to the
 * socket. The mail last sent stays in pending_ until the owner reports its fate through
 * acknowledged() or unanswered(); a failed one goes through restorePending() back into the
 * reopened form. addMask() puts the panel and its mask into the caller's container. destroy()
 * undoes the wiring and also runs from the destructor.
 */
#include "client/GameLogic/ui/mail/WriteMailView.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BackKey.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/basic/ScreenDim.h"
#include "client/com/utils/Record.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

namespace {

// Gives null when the child is missing or is not a container, so callers test the button before
// they add listeners.
std::shared_ptr<zek::TouchButton> buttonOver(const std::shared_ptr<platform::DisplayObjectContainer>& panel,
                                             const char* name) {
    auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->getChildByName(name));
    return skin ? zek::TouchButton::overArt(skin) : nullptr;
}

// The 1136 by 640 stage less the panel's size, halved: a panel 536 wide gets x = (1136 - 536) / 2
// = 300.
double centreX(const platform::DisplayObjectContainer& panel) { return (1136 - panel.width()) / 2; }
double centreY(const platform::DisplayObjectContainer& panel) { return (640 - panel.height()) / 2; }

}  // namespace

WriteMailView::WriteMailView(platform::SymbolTable& art, bool showFriendBtn) {
    panel_ = art.createSprite(SYMBOL);
    if (!panel_) {
        platform::logWarning("mail writer: the art has no writemail_ui symbol");
        // Leaving here keeps the panel, mask, fields and buttons null, which is why the other
        // methods test them before use.
        return;
    }
    panel_->setName(std::string(SYMBOL));
    // Read while the panel is still where the art puts it, because show() moves it later. A panel
    // at y 0 and 400 high slides in from y 400 and back to it.
    hiddenY_ = panel_->y() + panel_->height();
    name_ = std::dynamic_pointer_cast<platform::TextField>(panel_->getChildByName("nameTf"));
    content_ = std::dynamic_pointer_cast<platform::TextField>(panel_->getChildByName("contentTf"));
    if (name_) name_->setType(platform::TextFieldType::Input);
    if (content_) {
        content_->setType(platform::TextFieldType::Input);
        content_->setMultiline(true);
        content_->setWordWrap(true);
    }
    close_ = buttonOver(panel_, "CloseBtn");
    send_ = buttonOver(panel_, "sendBtn");
    friend_ = buttonOver(panel_, "friendBtn");
    // The listeners hold a raw this and are keyed by it; destroy() removes them by the same key.
    if (close_)
        close_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                 [this](platform::Event&) { hide(); });
    if (send_)
        send_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                [this](platform::Event&) { send(); });
    // The back key closes the writer as its close button does; the screen under it stays.
    if (close_)
        backId_ =
            basic::closeOnBackKey(*panel_, panel_->getChildByName("CloseBtn"), [this](platform::Event&) { hide(); });
    if (friend_) {
        friend_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                  [](platform::Event&) { utils::Module::SendNotification(EVENT_SHOWSELFRIEND); });
        // The button keeps its listener either way; without the flag only its art is made
        // invisible.
        if (!showFriendBtn)
            if (auto skin = panel_->getChildByName("friendBtn")) skin->setVisible(false);
    }
    // Over another box or screen the dim is the screen's one dim (ScreenDim).
    mask_ = basic::ScreenDim::make("writemail_mask", 0.5, -100, -100, basic::BasicView::visibleWidth() * 2,
                                   basic::BasicView::visibleHeight() * 2);
    panel_->setVisible(false);
    mask_->setVisible(false);
}

WriteMailView::~WriteMailView() { destroy(); }

// Tries a record, then a person by value, then a shared person. A null pointer in the body falls
// through to the empty name.
std::string WriteMailView::recipientOf(const platform::Notification& n) {
    if (const auto* r = n.bodyAs<com::RecordPtr>(); r && *r) return (*r)->text("name");
    if (const auto* p = n.bodyAs<utils::PersonVO>()) return p->name;
    if (const auto* p = n.bodyAs<std::shared_ptr<utils::PersonVO>>(); p && *p) return (*p)->name;
    return {};
}

bool WriteMailView::shown() const { return panel_ && panel_->visible(); }

// Empties both fields on each call, so setName() has to come after show(), not before it.
void WriteMailView::show() {
    if (!panel_) return;
    if (name_) name_->setText("");
    if (content_) content_->setText("");
    panel_->setVisible(true);
    if (mask_) basic::ScreenDim::show(*mask_, true);
    panel_->setAlpha(0);
    panel_->setX(centreX(*panel_));
    panel_->setY(hiddenY_);
    platform::Tween::to(panel_, SHOW_SECONDS, platform::TweenVars().y(centreY(*panel_)).alpha(1));
}

void WriteMailView::hide() {
    if (!panel_) return;
    if (mask_) basic::ScreenDim::show(*mask_, false);
    // The panel stays visible, and shown() true, until the fade ends. The completion holds a weak
    // pointer, so it neither keeps the panel alive nor touches one already released.
    platform::Tween::to(panel_, HIDE_SECONDS,
                        platform::TweenVars().y(hiddenY_).alpha(0).onComplete(
                            [panel = std::weak_ptr<platform::DisplayObjectContainer>(panel_)] {
                                if (auto p = panel.lock()) p->setVisible(false);
                            }));
}

void WriteMailView::setName(std::string_view name) {
    if (name_) name_->setText(name);
}

void WriteMailView::addMask(platform::DisplayObjectContainer& parent) {
    if (!panel_ || !mask_) return;
    if (panel_->parent() != &parent) parent.addChild(panel_);
    // The mask takes the panel's index and pushes the panel up by one: with the panel at 3, the
    // mask lands at 3 and the panel at 4. The panel must therefore be in the parent first.
    parent.addChildAt(mask_, parent.getChildIndex(*panel_));
}

void WriteMailView::send() {
    const std::string name = name_ ? name_->text() : std::string();
    const std::string text = content_ ? content_->text() : std::string();
    if (name.empty()) {
        mathext::openWarning(WARNING_NO_NAME);
        return;
    }
    if (text.empty()) {
        mathext::openWarning(WARNING_NO_TEXT);
        return;
    }
    utils::LoadingBar::show();
    // Stored before the request goes out, so that an answer finds it. There is room for one mail.
    pending_ = Pending{name, text};
    ReqSendMailCntPtl request(name, "", text);
    SocketConnection::sendBin(request);
    if (name_) name_->setText("");
    if (content_) content_->setText("");
    // Unlike hide(), this drops the panel at once; a slide still running is ended first so that it
    // no longer moves the hidden panel.
    platform::Tween::killTweensOf(panel_.get());
    panel_->setVisible(false);
    if (mask_) basic::ScreenDim::show(*mask_, false);
}

// An answer with no mail kept is ignored, so a repeated refusal does not reopen the form.
void WriteMailView::acknowledged(bool sent) {
    if (!pending_) return;
    if (sent) {
        pending_.reset();
        return;
    }
    platform::logInfo("mail writer: the mail to " + pending_->name + " was refused; its text is kept");
    restorePending();
}

void WriteMailView::unanswered() {
    if (!pending_) return;
    platform::logInfo("mail writer: the mail to " + pending_->name + " got no answer; its text is kept");
    restorePending();
}

// Reads pending_ without a test, so callers must have checked that it holds a mail.
void WriteMailView::restorePending() {
    const Pending kept = std::move(*pending_);
    // Moving the contents out leaves the optional engaged; this reset is what turns awaiting()
    // false.
    pending_.reset();
    if (!panel_) return;
    // Has to come before the texts are set, because show() empties both fields.
    show();
    if (name_) name_->setText(kept.name);
    if (content_) content_->setText(kept.text);
}

// A second call finds only null pointers, so the destructor can follow an explicit destroy().
void WriteMailView::destroy() {
    alive_.revoke();
    for (auto* b : {&close_, &send_, &friend_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    if (mask_) basic::BasicView::removeFromParent(mask_.get());
    mask_.reset();
    if (panel_) {
        // The back key listener and the tweens belong to the panel, so they are removed while the
        // pointer to it is still held.
        if (backId_) panel_->removeEventListener(backId_);
        backId_ = 0;
        platform::Tween::killTweensOf(panel_.get());
        basic::BasicView::removeFromParent(panel_.get());
        panel_.reset();
    }
    name_.reset();
    content_.reset();
}

}  // namespace GameLogic
