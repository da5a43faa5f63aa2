#pragma once
// The guide's dialogue box, one per run (kept by the GuideManager): a figure
// with a speech box over a dimmed screen. A tap anywhere on it runs the
// step's callback, hides it and moves whichever guide runs to its next step.
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
class Tween;
}  // namespace platform

namespace guide {

class GuideManager;

class GuideDramaPanel {
public:
    static constexpr const char* SYMBOL = "mc_GuidDailoghWin";
    // The feature guides' "advance" notification, sent on every tap.
    static constexpr const char* SYSTEM_GUIDE_NEXT = "FunctionControlerMediator_nextSysGuide";

    explicit GuideDramaPanel(GuideManager& manager) : manager_(manager) {}
    ~GuideDramaPanel();
    GuideDramaPanel(const GuideDramaPanel&) = delete;
    GuideDramaPanel& operator=(const GuideDramaPanel&) = delete;

    // Sets the text (HTML) and the tap callback and puts the panel on top of
    // `layer` (the guide layer).
    void setTalkTxt(const std::string& html, std::function<void()> onClick, platform::DisplayObjectContainer* layer);
    void doAnimate();
    void hide();
    // The panel's clip (built on first use); its bounds are a dialogue step's window.
    std::shared_ptr<platform::DisplayObject> mc();
    std::shared_ptr<platform::TextField> text() const;
    std::shared_ptr<platform::DisplayObject> speechBox() const { return box_; }
    bool showing() const;

private:
    void build();
    void onClick(platform::Event& e);

    GuideManager& manager_;
    std::shared_ptr<platform::DisplayObject> mc_;
    std::shared_ptr<platform::DisplayObject> box_;
    double boxHomeX_ = 0;
    std::function<void()> callback_;
    std::shared_ptr<platform::Tween> boxTween_, reveal_;
    bool built_ = false;
};

}  // namespace guide
