#pragma once
// Base of every module's view: a container that wraps the module's art (a
// symbol of the module's art movie), wires the art's close and question
// buttons, keeps chosen children on the visible edge of the screen when the
// art is larger than the screen, centres the art and lays a dimming backdrop
// under it. Coordinates are design units: the visible stage is
// W = stageWidth / scaleX and H = stageHeight / scaleY of Module, cut to whole
// numbers.
//
// Views are held by std::shared_ptr; call init() once after construction (the
// factory `create` does it) so that subclasses can change maskAlpha first.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/basic/ViewButton.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class Services;
class SymbolTable;
}  // namespace platform

namespace client {
struct ConstValues;
}

namespace com {
class LoadPicker;
}

namespace basic {

class BasicMediator;
class BasicProxy;

class BasicView : public platform::Sprite {
public:
    // How a button of the art is driven.
    enum class ButtonKind { None, Plain, Normal, Touch };

    // Wraps an art button of kind Normal or Touch (cacheAsBitmap: the touch
    // button's bitmap caching) and calls onClick on every click of the
    // wrapper (the ViewButtonServices of the run the view was made in);
    // without one, or when it gives nothing, the view listens for the art
    // child's own click instead.
    using ButtonWrapper =
        std::function<std::shared_ptr<ViewButton>(std::shared_ptr<platform::DisplayObject> child, ButtonKind kind,
                                                  bool cacheAsBitmap, std::function<void()> onClick)>;

    BasicView(std::shared_ptr<BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui = nullptr);
    ~BasicView() override;

    template <class V, class... Args>
    static std::shared_ptr<V> create(Args&&... args) {
        auto view = std::make_shared<V>(std::forward<Args>(args)...);
        view->init();
        return view;
    }
    // Adds the art and runs the initialisation (once).
    void init();

    void release();
    virtual void initialize();
    // Remembers a child and its margins from the frame's edges: h "left" or
    // "right", v "top" or "bottom"; any other text adds nothing for that side.
    void addPadding(std::shared_ptr<platform::DisplayObject> child, const std::string& h = "left",
                    const std::string& v = "top");
    void removePadding(const platform::DisplayObject& child);
    virtual void onCloseViewHandler();
    virtual void onQuestionBtnHandler() {}
    // The back key (Escape) while this view is the topmost one that answers:
    // true when the view took it. A view whose close button shows closes as
    // that button does; views with another way back or a cancel say so here.
    virtual bool onBackKey();
    // The exit box is about to open over this view: pause what must not go on
    // behind it and return what resumes it when the box is cancelled (nothing
    // by default).
    virtual std::function<void()> pauseBehindExitBox() { return {}; }
    void openView();
    void closeView(bool keepMode = false);
    void removeSelf();
    virtual void updateDatas(const std::any& /*data*/) {}
    void updateUI();
    static void removeFromParent(platform::DisplayObject* child);
    void toTop();
    void updateStageSize(platform::Event* event = nullptr);
    platform::Point getCenterPoint() const;
    std::optional<platform::Rectangle> getBoundRect() const;
    virtual void lostView() {}
    virtual void resetView() {}
    std::shared_ptr<BasicProxy> proxy() const;
    std::shared_ptr<com::LoadPicker> picker() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return _ui; }
    void addMaskBG();
    void removeMaskBG();
    void setEnable(bool enabled);
    void hidCloseBtn();

    // The visible stage in design units.
    static int visibleWidth();
    static int visibleHeight();

    bool isEnabled() const { return _isEnabled; }
    ButtonKind closeButtonKind() const { return _closeKind; }
    ButtonKind questionButtonKind() const { return _questionKind; }
    const std::shared_ptr<platform::DisplayObject>& closeBtn() const { return _CloseBtn; }
    const std::shared_ptr<platform::DisplayObject>& questionBtn() const { return _QuestionBtn; }
    // The wrappers of the close and question buttons (nullptr when not wrapped).
    const std::shared_ptr<ViewButton>& closeWrapper() const { return closeWrapper_; }
    const std::shared_ptr<ViewButton>& questionWrapper() const { return questionWrapper_; }
    const std::shared_ptr<platform::DisplayObject>& dragSp() const { return _dragSp; }
    std::shared_ptr<BasicMediator> mediator() const { return _mediator.lock(); }

    // The run the view was made in, and what its pieces are made from: its
    // art (the run's symbol table) and its settings and state values. The
    // view's pieces read these, never the run current when they are made
    // (std::logic_error for a view made outside a run).
    platform::Services& run() const;
    platform::SymbolTable& art() const;
    client::ConstValues& values() const;

    double maskAlpha = 0.5;

protected:
    bool _isEnabled = true;

private:
    struct Frame {
        double x = 0, y = 0, w = 0, h = 0;
    };
    Frame frame() const;
    std::shared_ptr<platform::DisplayObject> wrapButton(const std::shared_ptr<platform::DisplayObject>& child,
                                                        bool isClose, ButtonKind& kind,
                                                        std::shared_ptr<ViewButton>& wrapper);
    void unwireButton(std::shared_ptr<platform::DisplayObject>& button, ButtonKind& kind,
                      std::shared_ptr<ViewButton>& wrapper);

    std::weak_ptr<BasicMediator> _mediator;
    bool hasMediator_ = false;
    // The run the view was made in (none outside a run).
    platform::Services* run_;
    std::shared_ptr<platform::DisplayObjectContainer> _ui;
    std::shared_ptr<platform::DisplayObject> _CloseBtn;
    std::shared_ptr<platform::DisplayObject> _QuestionBtn;
    ButtonKind _closeKind = ButtonKind::None;
    ButtonKind _questionKind = ButtonKind::None;
    std::shared_ptr<ViewButton> closeWrapper_;
    std::shared_ptr<ViewButton> questionWrapper_;
    std::shared_ptr<platform::DisplayObject> _dragSp;
    bool hasLists_ = false;
    std::vector<std::shared_ptr<platform::DisplayObject>> _padding_lefts, _padding_rights, _padding_tops,
        _padding_bottoms;
    std::vector<double> _paddingL, _paddingR, _paddingT, _paddingB;
    bool initialized_ = false;
};

}  // namespace basic
