#include "client/Login/FormParts.h"

#include "client/zek/components/TouchButton.h"
#include "platform/core/Ascii.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace Login {

std::shared_ptr<platform::TextField> inputField(const std::shared_ptr<platform::DisplayObjectContainer>& form,
                                                std::string_view holder, int tabIndex, int maxChars) {
    auto box = form ? form->getChild<platform::DisplayObjectContainer>(holder) : nullptr;
    auto field = box ? box->getChild<platform::TextField>("txtTf") : nullptr;
    if (!field) {
        platform::logWarning("login: the form art has no text field " + std::string(holder) + ".txtTf");
        return nullptr;
    }
    field->setType(platform::TextFieldType::Input);
    field->setSelectable(true);
    field->setTabEnabled(true);
    field->setTabIndex(tabIndex);
    if (maxChars > 0) field->setMaxChars(maxChars);
    return field;
}

PassWordSelected::PassWordSelected(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    setSelect(false);
    if (!art_) return;
    art_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
        setSelect(!select_);
        if (onToggle) onToggle(select_);
    });
}

PassWordSelected::~PassWordSelected() {
    if (art_) art_->removeEventListenersOf(this);
}

void PassWordSelected::setSelect(bool on) {
    select_ = on;
    if (!art_) return;
    if (auto tick = art_->getChildByName("seleted")) tick->setVisible(on);
}

Buttons::~Buttons() { destroy(); }

void Buttons::add(const std::shared_ptr<platform::DisplayObjectContainer>& art, std::string_view name,
                  std::function<void()> onClick) {
    auto child = art ? art->getChild<platform::DisplayObjectContainer>(name) : nullptr;
    if (!child) {
        platform::logWarning("login: the art has no button " + std::string(name));
        return;
    }
    auto button = zek::TouchButton::overArt(child);
    button->addEventListener(platform::MouseEvent::CLICK,
                             [onClick = std::move(onClick)](platform::Event&) { onClick(); });
    buttons_.push_back(std::move(button));
}

void Buttons::destroy() {
    for (auto& b : buttons_) {
        b->removeAllEventListeners();
        b->destroy();
    }
    buttons_.clear();
}

std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : std::string(); }

void setTextOf(const std::shared_ptr<platform::TextField>& field, std::string_view text) {
    if (field) field->setText(text);
}

std::string asciiLowerText(std::string_view s) { return platform::asciiLower(s); }

}  // namespace Login
