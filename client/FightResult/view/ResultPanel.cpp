/*
 * Binds the result art's two buttons to press methods and resolves children of the art by dotted
 * path. Both presses check blocked_ and destroyed_ first; replay goes out as a notification, exit
 * through the handler given at construction. Once destroy() has run, the listeners and the handler
 * are gone and presses do nothing.
 */
#include "client/FightResult/view/ResultPanel.h"

#include "client/FightResult/FightResultMediator.h"
#include "client/basic/Module.h"
#include "platform/display/MouseEvent.h"

namespace FightResult {

ResultPanel::ResultPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void()> exitHandler)
    : art_(std::move(art)), exit_(std::move(exitHandler)) {
    if (auto b = child("replayBtn"))
        b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 1),
                            [this](platform::Event&) { pressReplay(); });
    if (auto b = child("ExitBtn"))
        b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 2),
                            [this](platform::Event&) { pressExit(); });
}

// Qualified because virtual dispatch no longer reaches a subclass here; a subclass has to run its
// own clean-up.
ResultPanel::~ResultPanel() { ResultPanel::destroy(); }

void ResultPanel::pressReplay() {
    if (blocked_ || destroyed_) return;
    utils::Module::SendNotification(FightResultMediator::FightResultReplay);
}

void ResultPanel::pressExit() {
    if (blocked_ || destroyed_) return;
    // Called through a copy: the handler may lead to destroy(), which empties exit_ while the call
    // is still running.
    if (auto exit = exit_) exit();
}

void ResultPanel::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (const char* n : {"replayBtn", "ExitBtn"})
        if (auto b = child(n)) b->removeEventListenersOf(this);
    exit_ = nullptr;
}

std::shared_ptr<platform::DisplayObject> ResultPanel::child(const std::string& path) const {
    std::shared_ptr<platform::DisplayObject> at = art_;
    std::size_t start = 0;
    // Walks one name per pass: "a.b" finds a, then b inside it. A missing child or a non-container
    // on the way ends in null.
    while (at && start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto* c = at->asContainer();
        at = c ? c->getChildByName(name) : nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

std::shared_ptr<platform::TextField> ResultPanel::textField(const std::string& path) const {
    return std::dynamic_pointer_cast<platform::TextField>(child(path));
}

void ResultPanel::show(const std::string& path, bool on) const {
    if (auto c = child(path)) c->setVisible(on);
}

}  // namespace FightResult
