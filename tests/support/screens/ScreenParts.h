#pragma once
// Reading a screen as a player sees it: a named part by its path of child
// names ("main_line/gotoBtn"), its text, whether it and its holders show, and
// the stage as a picture.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"

namespace screens {

inline std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<platform::DisplayObject>& root,
                                                     const std::string& path) {
    std::shared_ptr<platform::DisplayObject> at = root;
    std::size_t start = 0;
    while (at) {
        const auto slash = path.find('/', start);
        auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
        at = c ? c->getChildByName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start))
               : nullptr;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The first part named `name` at any depth below `root`.
inline std::shared_ptr<platform::DisplayObject> find(const std::shared_ptr<platform::DisplayObject>& root,
                                                     const std::string& name) {
    auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root);
    if (!c) return nullptr;
    for (int i = 0; i < c->numChildren(); ++i) {
        const auto& child = c->getChildAt(i);
        if (child && child->name() == name) return child;
    }
    for (int i = 0; i < c->numChildren(); ++i)
        if (auto found = find(c->getChildAt(i), name)) return found;
    return nullptr;
}

inline std::string text(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
    auto tf = std::dynamic_pointer_cast<platform::TextField>(part(root, path));
    return tf ? tf->text() : "<none>";
}

// Shown: the part and every holder up to the root are visible.
inline bool shown(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
    auto p = part(root, path);
    if (!p) return false;
    for (const platform::DisplayObject* o = p.get(); o; o = o->parent()) {
        if (!o->visible()) return false;
        if (o == root.get()) break;
    }
    return true;
}

inline void screenshot(platform::Stage& stage, const std::string& file) {
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/" + file);
}

}  // namespace screens
