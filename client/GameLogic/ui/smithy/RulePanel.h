#pragma once
// RulePanel: a feature's rule text as a modal popup over the feature's art
// ("CloseBtn", "ruleArea" holding the rule clip "centent"): a dim mask below
// the popup, the text in the rule area, a close button and a short pop-in.
// It holds no data and sends nothing. Its owner makes a new one for every rule
// request, fills it (updateData) and shows it; the close button destroys it,
// and destroying it again is harmless.
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {

class RulePanel {
public:
    explicit RulePanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    virtual ~RulePanel();
    RulePanel(const RulePanel&) = delete;
    RulePanel& operator=(const RulePanel&) = delete;

    // Puts the rule clip into the scrolled content.
    void updateData();
    // The mask goes into the art's parent just below it; the art grows from
    // scale 0 to 1 in 0.2 s about the centre of the stage.
    virtual void show();
    virtual void destroy();
    void addMask(platform::DisplayObjectContainer* parent);
    bool visible() const;
    void setVisible(bool v);

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<platform::Sprite>& mask() const { return mask_; }
    const std::shared_ptr<platform::Sprite>& content() const { return contentSp_; }
    bool destroyed() const { return destroyed_; }

protected:
    virtual void initialize();
    void onClose();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<zek::TouchButton> closeBtn_;
    std::shared_ptr<platform::Sprite> contentSp_;

private:
    std::shared_ptr<platform::DisplayObject> content1_;
    std::shared_ptr<platform::Sprite> mask_;
    platform::ListenerId closeId_ = 0;
    bool destroyed_ = false;
};

}  // namespace GameLogic
