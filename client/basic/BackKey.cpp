/*
 * Walks the display tree from the top down to find who answers the back key, and pauses the shown
 * views for the exit box. Both walks first gather weak pointers and only then call out, so a
 * handler that closes or destroys objects cannot upset the traversal.
 */
#include "client/basic/BackKey.h"

#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace basic {
namespace {

// The shown views under `o`, topmost first.
void collectTopmostFirst(platform::DisplayObject& o, std::vector<std::weak_ptr<BasicView>>& out) {
    // A hidden object cuts off its whole subtree, including children that are themselves visible.
    if (!o.visible()) return;
    const auto& children = o.displayChildren();
    // Later children are drawn above earlier ones, and children above their parent, hence the
    // reverse loop with the parent added last.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) collectTopmostFirst(**it, out);
    if (dynamic_cast<BasicView*>(&o) != nullptr)
        if (auto view = std::dynamic_pointer_cast<BasicView>(o.weak_from_this().lock())) out.push_back(view);
}

std::vector<std::weak_ptr<BasicView>> shownViews(platform::DisplayObject& root) {
    // Pending display changes are applied first, so the walk sees the current tree.
    root.bringUpToDate();
    std::vector<std::weak_ptr<BasicView>> views;
    collectTopmostFirst(root, views);
    return views;
}

// The shown objects under `o` that answer the back key (views, and panels
// listening for BACK_KEY_EVENT), topmost first.
void collectAnswersTopmostFirst(platform::DisplayObject& o, std::vector<std::weak_ptr<platform::DisplayObject>>& out) {
    if (!o.visible()) return;
    const auto& children = o.displayChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) collectAnswersTopmostFirst(**it, out);
    if (dynamic_cast<BasicView*>(&o) != nullptr || o.hasEventListener(BACK_KEY_EVENT))
        out.push_back(o.weak_from_this());
}

}  // namespace

platform::ListenerId closeOnBackKey(platform::DisplayObject& panel,
                                    std::weak_ptr<const platform::DisplayObject> closeBtn,
                                    std::function<void(platform::Event&)> close) {
    // The panel is captured by reference, which holds because the listener lives on the panel
    // itself; the button is held weakly and may go first.
    return panel.addEventListener(
        BACK_KEY_EVENT, [&panel, closeBtn = std::move(closeBtn), close = std::move(close)](platform::Event& e) {
            auto button = closeBtn.lock();
            if (!button || !panel.stage() || !button->stage()) return;
            // One hidden holder between button and panel is enough to decline, leaving the key
            // unprevented for the next candidate.
            for (const platform::DisplayObject* o = button.get(); o; o = o->parent()) {
                if (!o->visible()) return;
                if (o == &panel) break;
            }
            e.preventDefault();
            if (close) close(e);
        });
}

bool backToPreviousView(platform::DisplayObject& root) {
    root.bringUpToDate();
    std::vector<std::weak_ptr<platform::DisplayObject>> answers;
    collectAnswersTopmostFirst(root, answers);
    for (const auto& weak : answers) {
        auto o = weak.lock();
        if (!o) continue;
        if (auto* view = dynamic_cast<BasicView*>(o.get())) {
            // A view answers through onBackKey alone; if it declines, the event is not dispatched
            // to it and the search moves on.
            if (view->onBackKey()) return true;
            continue;
        }
        // A listener reports that it took the key through preventDefault(), read back after the
        // dispatch.
        platform::Event e(BACK_KEY_EVENT, false, true);
        o->dispatchEvent(e);
        if (e.isDefaultPrevented()) return true;
    }
    return false;
}

std::function<void()> pauseViewsBehindExitBox(platform::DisplayObject& root) {
    std::vector<std::function<void()>> resumes;
    for (const auto& weak : shownViews(root)) {
        auto view = weak.lock();
        if (!view) continue;
        if (auto resume = view->pauseBehindExitBox()) resumes.push_back(std::move(resume));
    }
    // When nothing was paused the result is an empty function, which throws std::bad_function_call
    // if invoked, so callers must test it first.
    if (resumes.empty()) return {};
    return [resumes = std::move(resumes)] {
        for (const auto& resume : resumes) resume();
    };
}

}  // namespace basic
