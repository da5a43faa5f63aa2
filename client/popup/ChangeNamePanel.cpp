/*
 * Lets the player type or roll a new name, sends it and reacts to the server's answer. The name
 * lists come from an XML document or from the caller; onRandom joins a surname and a given name in
 * the field, and onSure checks the length and hands the request to the send function. onReply
 * closes the panel on success or warns and leaves it open for another try. open_ guards the
 * sending, the reply and the closing, so release() does its work once and late answers are
 * ignored.
 */
#include "client/popup/ChangeNamePanel.h"

#include "client/popup/RenamePanels.h"
#include "client/popup/UpgradeFeature.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/com/load/ZipManager.h"
#include "client/popup/net/ChangeNameMessages.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ReturnKey.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "platform/xml/Xml.h"

namespace popup {

// The byte order must be set before the read, or the result code would be taken apart in the wrong
// order. onReply explains the codes by what it does with them.
ReciveChangeNamePtl::ReciveChangeNamePtl(platform::ByteArray& body) {
    body.setEndian(platform::Endian::Little);
    why = body.readInt();
}

namespace {

// Splits at commas and keeps empty parts: "a,,b" gives "a", "" and "b". Empty text gives no
// entries at all, where the loop alone would give one empty entry.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string pick(const std::vector<std::string>& list) {
    // Without this test, size() - 1 would wrap round to a huge upper bound on an empty list.
    if (list.empty()) return {};
    return list[GameLogic::mathext::getRandom(0, static_cast<unsigned>(list.size() - 1))];
}

}  // namespace

// Copies the lists out, so the document need not outlive the call. Without a document all three
// stay empty, and the random button then writes an empty name.
ChangeNamePanel::NameLists ChangeNamePanel::NameLists::fromXml(const platform::XmlDocument* doc) {
    NameLists lists;
    if (!doc) return lists;
    auto first = doc->root().child("first");
    lists.surnames = splitList(first.child("id_1").attribute("name").value());
    lists.girls = splitList(first.child("id_2").attribute("gril").value());
    lists.boys = splitList(first.child("id_3").attribute("boy").value());
    return lists;
}

ChangeNamePanel::ChangeNamePanel(std::shared_ptr<platform::DisplayObjectContainer> art, Send send, int maxChars)
    : ChangeNamePanel(std::move(art), std::move(send), maxChars,
                      NameLists::fromXml(com::ZipManager::Instance().getXml(com::ZipType::ZIP_XML_loginname).get())) {}

ChangeNamePanel::ChangeNamePanel(std::shared_ptr<platform::DisplayObjectContainer> art, Send send, int maxChars,
                                 NameLists names)
    : GameLogic::PopupView(std::move(art), false),
      names_(std::move(names)),
      send_(std::move(send)),
      maxChars_(maxChars) {
    // Without art there is nothing to wire up, and no reply listener is added either.
    if (!panel_) return;
    field_ = panel_->getChild<platform::TextField>("changeNameTf");
    if (auto dice = panel_->getChild<platform::DisplayObjectContainer>("randomBtn")) {
        random_ = std::make_shared<zek::TouchButton>(dice);
        random_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                  [this](platform::Event&) { onRandom(); });
    }
    if (auto ok = panel_->getChild<platform::DisplayObjectContainer>("sureBtn")) {
        sure_ = std::make_shared<zek::TouchButton>(ok);
        sure_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                [this](platform::Event&) { onSure(); });
    }
    // The text drawn in the art is remembered as the prompt, before the player can change it;
    // onFieldTap clears the field only while it still shows exactly this.
    if (field_) prompt_ = field_->text();
    if (field_) {
        field_->setType(platform::TextFieldType::Input);
        field_->setSelectable(true);
        // A limit of 0 or less means no limit, here and in onSure.
        if (maxChars_ > 0) field_->setMaxChars(maxChars_);
        field_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                 [this](platform::Event&) { onFieldTap(); });
        // Return in the field is the confirm button.
        zek::submitOnReturn(*field_, platform::ListenerKey(this), [this] { onSure(); });
    }
    // A result dropped unread still ends the wait for it.
    GameLogic::SocketConnection::addCmdListener<ReciveChangeNamePtl>(
        feature(), {platform::ListenerKey(this), [this](ReciveChangeNamePtl& reply) { onReply(reply); },
                    [this] {
                        if (open_) utils::LoadingBar::hide();
                    }});
}

// After release() the listener is already gone. A panel destroyed while open removes it here,
// since it captures this; onClosed is not called from here.
ChangeNamePanel::~ChangeNamePanel() {
    if (open_)
        GameLogic::SocketConnection::removeCmdListener(ReciveChangeNamePtl::COMMAND_ID, platform::ListenerKey(this));
}

void ChangeNamePanel::onFieldTap() {
    if (field_ && field_->text() == prompt_) field_->setText("");
}

void ChangeNamePanel::onRandom() {
    if (!field_) return;
    auto player = utils::CommonUtils::GetPlayer();
    // Without player data the sex counts as 0, which picks from the boys' list.
    const int sex = player && player->baseInfo ? player->baseInfo->sex : 0;
    field_->setText(pick(names_.surnames) + pick(sex == 0 ? names_.boys : names_.girls));
}

void ChangeNamePanel::onSure() {
    if (!open_) return;
    const std::string name = field_ ? field_->text() : std::string();
    // Counts characters, not bytes: "né" is 2 characters but 3 bytes in UTF-8. The test is
    // repeated here because onRandom fills the field by code rather than by typing.
    if (maxChars_ > 0 && platform::utf8::length(name) > static_cast<std::size_t>(maxChars_)) {
        GameLogic::mathext::openWarning(WARNING_REFUSED);
        return;
    }
    RequestChangeNamePtl request(name);
    if (send_) send_(request);
    utils::LoadingBar::show();
}

// Code 2 closes the panel, 1 means the name is taken, 0 and -1 are refusals. Any other code only
// takes the loading bar away.
void ChangeNamePanel::onReply(ReciveChangeNamePtl& reply) {
    if (!open_) return;
    const int why = reply.why;
    if (why == 2) {
        utils::LoadingBar::hide();
        // Nothing of the panel is touched after this call, as onClosed may let go of its last
        // owner.
        release();
        return;
    }
    if (why == 1)
        GameLogic::mathext::openWarning(WARNING_TAKEN);
    else if (why == 0 || why == -1)
        GameLogic::mathext::openWarning(WARNING_REFUSED);
    utils::LoadingBar::hide();
}

void ChangeNamePanel::onClickClose(platform::Event&) { release(); }

void ChangeNamePanel::release() {
    if (!open_) return;
    // Cleared first, so that a call coming back in during the steps below returns at once.
    open_ = false;
    if (random_) {
        random_->removeEventListenersOf(this);
        random_->destroy();
    }
    if (sure_) {
        sure_->removeEventListenersOf(this);
        sure_->destroy();
    }
    random_.reset();
    sure_.reset();
    if (field_) field_->removeEventListenersOf(this);
    field_.reset();
    GameLogic::SocketConnection::removeCmdListener(ReciveChangeNamePtl::COMMAND_ID, platform::ListenerKey(this));
    GameLogic::PopupView::release();
    if (onClosed) {
        // The callback is moved to a local before it runs: it may destroy this panel, and with it
        // the member, while it is still running. It also cannot be called twice.
        auto call = std::move(onClosed);
        onClosed = nullptr;
        call();
    }
}

std::shared_ptr<ChangeNamePanel> RenamePanels::open(std::shared_ptr<platform::DisplayObjectContainer> art, Send send,
                                                    int maxChars, std::function<void(ChangeNamePanel*)> onClosed,
                                                    platform::DisplayObjectContainer* parent) {
    auto panel = std::make_shared<ChangeNamePanel>(std::move(art), std::move(send), maxChars);
    // Holds a plain pointer on purpose: a shared one inside the panel's own callback would make
    // the panel keep itself alive. The caller must keep the returned pointer; the callback tells
    // it which panel has closed.
    panel->onClosed = [onClosed = std::move(onClosed), raw = panel.get()] {
        if (onClosed) onClosed(raw);
    };
    if (parent) panel->setParent(*parent);
    return panel;
}

void RenamePanels::release(ChangeNamePanel& panel) { panel.release(); }

}  // namespace popup
