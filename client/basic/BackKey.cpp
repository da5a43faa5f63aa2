#include "client/basic/BackKey.h"

#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace basic {
namespace {

// The shown views under `o`, topmost first.
void collectTopmostFirst(platform::DisplayObject& o, std::vector<std::weak_ptr<BasicView>>& out) {
    if (!o.visible()) return;
    const auto& children = o.displayChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) collectTopmostFirst(**it, out);
    if (dynamic_cast<BasicView*>(&o) != nullptr)
        if (auto view = std::dynamic_pointer_cast<BasicView>(o.weak_from_this().lock())) out.push_back(view);
}

std::vector<std::weak_ptr<BasicView>> shownViews(platform::DisplayObject& root) {
    root.bringUpToDate();
    std::vector<std::weak_ptr<BasicView>> views;
    collectTopmostFirst(root, views);
    return views;
}

}  // namespace

bool backToPreviousView(platform::DisplayObject& root) {
    for (const auto& weak : shownViews(root)) {
        auto view = weak.lock();
        if (view && view->onBackKey()) return true;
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
    if (resumes.empty()) return {};
    return [resumes = std::move(resumes)] {
        for (const auto& resume : resumes) resume();
    };
}

}  // namespace basic
