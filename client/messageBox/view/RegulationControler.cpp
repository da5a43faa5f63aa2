/*
 * Keeps a number and its upper bound in step with two buttons and a text field. Clicks go through
 * setCurrNum(), the same path as outside callers, so each change updates the buttons and text
 * before CHANGE is sent.
 */
#include "client/messageBox/view/RegulationControler.h"

#include <string>

#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace messageBox {

RegulationControler::RegulationControler() = default;

RegulationControler::~RegulationControler() {
    alive_.revoke();
    destroy();
}

void RegulationControler::setSkin(std::shared_ptr<platform::DisplayObjectContainer> skin) {
    skin_ = std::move(skin);
    // Wrapping the buttons does not set their enabled state or the text; setCurrNum() does both.
    if (!skin_) return;
    platform::LifeGuard::Watch alive = alive_.watch();
    auto wrap = [&](std::string_view name, int step) -> std::shared_ptr<zek::TouchButton> {
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(skin_->getChildByName(name));
        if (!art) return nullptr;
        auto button = std::make_shared<zek::TouchButton>(art);
        button->addEventListener(platform::MouseEvent::CLICK, [this, alive, step](platform::Event&) {
            if (!alive.expired()) setCurrNum(currNum_ + step);
        });
        return button;
    };
    reduce_ = wrap("reduceBtn", -1);
    increase_ = wrap("increaseBtn", +1);
    numTf_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("numTf"));
    if (numTf_) numTf_->setMouseEnabled(false);
}

void RegulationControler::writeNum() {
    if (numTf_) numTf_->setText(std::to_string(currNum_));
}

// n is stored as given; the bounds act only on the buttons. With maxNum_ = 5 and n = 5, reduce is
// enabled and increase is not. The event goes out last so that listeners read the new state, and
// also when n is unchanged.
void RegulationControler::setCurrNum(int n) {
    currNum_ = n;
    if (reduce_) reduce_->setEnabled(currNum_ > 1);
    if (increase_) increase_->setEnabled(currNum_ < maxNum_);
    writeNum();
    platform::Event event(CHANGE);
    dispatchEvent(event);
}

void RegulationControler::setMaxNum(int n) {
    maxNum_ = n == 0 ? 1 : n;
    if (increase_) increase_->setEnabled(currNum_ < maxNum_);
    writeNum();
}

// May run twice, as the destructor calls it too; the reset pointers make the second run do
// nothing.
void RegulationControler::destroy() {
    if (reduce_) reduce_->destroy();
    if (increase_) increase_->destroy();
    reduce_.reset();
    increase_.reset();
    numTf_.reset();
    skin_.reset();
}

}  // namespace messageBox
