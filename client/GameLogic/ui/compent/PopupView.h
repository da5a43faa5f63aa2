#pragma once
// PopupView: the base of modal panels that a screen opens over itself. It
// wraps a panel from the art, dims everything below with a half-transparent
// mask that swallows touches, centres the panel (on its "DragSp" child when it
// has one), optionally scales it in, and closes from its "CloseBtn".
#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class DisplayObject;
class Sprite;
class Tween;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {

class PopupView {
public:
    explicit PopupView(std::shared_ptr<platform::DisplayObjectContainer> panel, bool mask = true);
    virtual ~PopupView();

    virtual void onClickClose(platform::Event& e);
    virtual void setParent(platform::DisplayObjectContainer& parent, std::function<void()> aniFinish = {},
                           bool isPopup = false);
    virtual void release();
    virtual void hide();
    void remove();
    bool visible() const;
    void setVisible(bool v);
    virtual void showPanel(std::function<void()> aniFinish = {}, bool isPopup = false);
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return panel_; }
    const std::shared_ptr<platform::Sprite>& mask() const { return mask_; }
    const std::shared_ptr<zek::TouchButton>& closeBtn() const { return closeBtn_; }

protected:
    std::shared_ptr<platform::DisplayObjectContainer> panel_;
    std::shared_ptr<platform::Sprite> mask_;
    std::shared_ptr<zek::TouchButton> closeBtn_;
    std::shared_ptr<platform::DisplayObject> sizeRef_;
    std::shared_ptr<platform::Tween> scaleIn_;

private:
    platform::ListenerId closeId_ = 0;
    platform::ListenerId backId_ = 0;  // the back key on the panel
};

}  // namespace GameLogic
