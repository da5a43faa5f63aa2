/*
 * Builds a module's view around its art, wires the close and question buttons, and lays the view
 * out against the visible stage. init() adds the art and records button margins; openView() later
 * raises the view, centres the art and uses those margins to pull padded children onto the visible
 * edges. Clicks and the back key go to the mediator, which decides between hiding and removal.
 * Removal comes back through release(), which unwires the buttons and drops the art, after which
 * the layout methods return early.
 */
#include "client/basic/BasicView.h"

#include <cmath>
#include <stdexcept>

#include "client/Const.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/Module.h"
#include "client/basic/ScreenDim.h"
#include "client/basic/ViewButtonServices.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace basic {

using utils::Module;

namespace {
// Together with the view's address these form two distinct listener keys, while unwireButton can
// still remove by owner alone.
constexpr std::uintptr_t kCloseTag = 1;
constexpr std::uintptr_t kQuestionTag = 2;

std::shared_ptr<platform::DisplayObject> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                 std::string_view name) {
    return c ? c->getChildByName(name) : nullptr;
}
}  // namespace

// The mediator is held weakly because it owns the view through a shared_ptr; a strong reference
// back would keep both alive forever.
BasicView::BasicView(std::shared_ptr<BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : _mediator(mediator),
      hasMediator_(mediator != nullptr),
      run_(platform::Services::currentOrNull()),
      _ui(std::move(ui)) {}

BasicView::~BasicView() = default;

platform::Services& BasicView::run() const {
    if (!run_) throw std::logic_error("module view: made outside a run, it has no art or values");
    return *run_;
}

platform::SymbolTable& BasicView::art() const { return run().ensure<platform::SymbolTable>(); }

client::ConstValues& BasicView::values() const { return run().ensure<client::ConstValues>(); }

void BasicView::init() {
    if (initialized_) return;
    initialized_ = true;
    if (_ui) addChild(_ui);
    initialize();
}

// The cast drops the fraction: a stage width of 1000 at scale 1.5 gives 666, not 667.
int BasicView::visibleWidth() { return static_cast<int>(Module::stageWidth() / Module::scaleX()); }
int BasicView::visibleHeight() { return static_cast<int>(Module::stageHeight() / Module::scaleY()); }

void BasicView::initialize() {
    if (_ui) {
        // Must be set before the buttons are handled, since addPadding ignores calls while it is
        // false.
        hasLists_ = true;
        _dragSp = childOf(_ui, "DragSp");
        if (auto close = childOf(_ui, "CloseBtn")) {
            _CloseBtn = wrapButton(close, true, _closeKind, closeWrapper_);
            // The vertical side defaults to "top", so the button gets a top margin as well as a
            // right one.
            addPadding(close, "right");
        }
        if (auto question = childOf(_ui, "QuestionBtn")) {
            _QuestionBtn = wrapButton(question, false, _questionKind, questionWrapper_);
            addPadding(question, "right");
        }
    }
    addMaskBG();
}

std::shared_ptr<platform::DisplayObject> BasicView::wrapButton(const std::shared_ptr<platform::DisplayObject>& child,
                                                               bool isClose, ButtonKind& kind,
                                                               std::shared_ptr<ViewButton>& wrapper) {
    // A plain four-state button is used as it is. A close button whose art has
    // "btn_mc" is driven as a frame-labelled button, anything else as a touch
    // button (the close button without bitmap caching).
    if (std::dynamic_pointer_cast<platform::SimpleButton>(child))
        kind = ButtonKind::Plain;
    else if (isClose && child->asContainer() && child->asContainer()->getChildByName("btn_mc"))
        kind = ButtonKind::Normal;
    else
        kind = ButtonKind::Touch;
    // The handler holds only a weak reference, so a wrapper or listener that outlives the view
    // does nothing. Once locked, the guard also keeps the view alive through the call, because
    // closing may release it.
    std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    auto onClick = [this, weakSelf, isClose] {
        auto guard = weakSelf.lock();
        if (!guard) return;
        if (isClose)
            onCloseViewHandler();
        else
            onQuestionBtnHandler();
    };
    const auto* buttons = run_ ? run_->lookup<ViewButtonServices>() : nullptr;
    // Plain buttons are never offered to the wrapper service. With no run, no service or a null
    // result, wrapper stays empty and the click listener below takes over, so one click is not
    // handled twice.
    if (kind != ButtonKind::Plain && buttons && buttons->wrap) wrapper = buttons->wrap(child, kind, !isClose, onClick);
    if (!wrapper)
        child->addEventListener(platform::MouseEvent::CLICK,
                                platform::ListenerKey(this, isClose ? kCloseTag : kQuestionTag),
                                [onClick](platform::Event&) { onClick(); });
    return child;
}

void BasicView::unwireButton(std::shared_ptr<platform::DisplayObject>& button, ButtonKind& kind,
                             std::shared_ptr<ViewButton>& wrapper) {
    // Moving the wrapper out empties the member before destroy() runs. The listener removal below
    // covers buttons that were never wrapped.
    if (auto w = std::move(wrapper)) w->destroy();
    if (button) button->removeEventListenersOf(this);
    button.reset();
    kind = ButtonKind::None;
}

void BasicView::release() {
    _padding_lefts.clear();
    _padding_rights.clear();
    _padding_tops.clear();
    _padding_bottoms.clear();
    _paddingL.clear();
    _paddingR.clear();
    _paddingT.clear();
    _paddingB.clear();
    hasLists_ = false;
    removeSelf();
}

// The layout area is DragSp when the art has one, else the whole art from 0,0, else all zeros.
BasicView::Frame BasicView::frame() const {
    if (_dragSp) return {_dragSp->x(), _dragSp->y(), _dragSp->width(), _dragSp->height()};
    if (_ui) return {0, 0, _ui->width(), _ui->height()};
    return {};
}

// Margins are taken once, from the positions at the time of the call. With a frame at x 0 and
// width 1200, a child at x 1150 gets a right margin of 0 + 1200 - 1150 = 50. Each child and its
// margin share an index in paired lists, which must grow and shrink together.
void BasicView::addPadding(std::shared_ptr<platform::DisplayObject> child, const std::string& h, const std::string& v) {
    if (!hasLists_ || !child) return;
    Frame f = frame();
    if (h == "left") {
        _padding_lefts.push_back(child);
        _paddingL.push_back(f.x + child->x());
    } else if (h == "right") {
        _padding_rights.push_back(child);
        _paddingR.push_back(f.x + f.w - child->x());
    }
    if (v == "top") {
        _padding_tops.push_back(child);
        _paddingT.push_back(f.y + child->y());
    } else if (v == "bottom") {
        _padding_bottoms.push_back(child);
        _paddingB.push_back(f.y + f.h - child->y());
    }
}

void BasicView::removePadding(const platform::DisplayObject& child) {
    if (!hasLists_) return;
    auto drop = [&](std::vector<std::shared_ptr<platform::DisplayObject>>& list, std::vector<double>& margins) {
        // Runs backwards so that erasing does not shift entries still to be checked; a child added
        // twice loses both entries.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i].get() == &child) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                margins.erase(margins.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    };
    drop(_padding_lefts, _paddingL);
    drop(_padding_rights, _paddingR);
    drop(_padding_tops, _paddingT);
    drop(_padding_bottoms, _paddingB);
}

void BasicView::onCloseViewHandler() {
    if (auto m = _mediator.lock()) m->closeMediator();
}

bool BasicView::onBackKey() {
    // A disabled view refuses the key just as its close button refuses clicks.
    if (!_CloseBtn || !_isEnabled) return false;
    // The close button as the player sees it: shown, with its holders.
    for (const platform::DisplayObject* o = _CloseBtn.get(); o; o = o->parent()) {
        if (!o->visible()) return false;
        // The walk stops after checking the view itself; visibility of holders above it is not
        // tested.
        if (o == this) break;
    }
    if (!_CloseBtn->stage()) return false;
    onCloseViewHandler();
    return true;
}

// Centring comes before the edge layout, and the resetView hook runs last, when the view is
// already placed and visible.
void BasicView::openView() {
    toTop();
    setVisible(true);
    updateStageSize();
    updateUI();
    resetView();
}

void BasicView::closeView(bool keepMode) {
    // Without keep mode nothing happens here: the mediator's removal path calls release() instead.
    if (!keepMode) return;
    setVisible(false);
    lostView();
}

void BasicView::removeSelf() {
    // Detaching from the parent may drop the last other reference, and the members below are still
    // used after that.
    auto guard = weak_from_this().lock();
    removeMaskBG();
    if (_ui) removeFromParent(_ui.get());
    removeFromParent(this);
    unwireButton(_CloseBtn, _closeKind, closeWrapper_);
    unwireButton(_QuestionBtn, _questionKind, questionWrapper_);
    _dragSp.reset();
    _ui.reset();
    _mediator.reset();
    hasMediator_ = false;
}

void BasicView::updateUI() {
    if (!_ui) return;
    Frame f = frame();
    double tx = f.x, ty = f.y, w = f.w, h = f.h;
    // Worked case: frame at x 0, width 1200, visible width 1000. The rect's x is 100, and 1200 +
    // 100 >= 1000, so w becomes 1000 and tx 100. A right margin of 50 then puts the child at 100 +
    // 1000 - 50 = 1050. With a width of 800 the rect's x is -100, 700 is below 1000, and the
    // frame's own edges stay in use.
    auto rect = getBoundRect();
    if (!rect) return;
    double W = visibleWidth(), H = visibleHeight();
    if (w + rect->x >= W) {
        w = W;
        tx = rect->x;
    }
    if (rect->y + h >= H) {
        h = H;
        ty = rect->y;
    }
    for (std::size_t i = 0; i < _padding_lefts.size(); ++i) _padding_lefts[i]->setX(tx + _paddingL[i]);
    for (std::size_t i = 0; i < _padding_rights.size(); ++i) _padding_rights[i]->setX(tx + w - _paddingR[i]);
    for (std::size_t i = 0; i < _padding_tops.size(); ++i) _padding_tops[i]->setY(ty + _paddingT[i]);
    for (std::size_t i = 0; i < _padding_bottoms.size(); ++i) _padding_bottoms[i]->setY(ty + h - _paddingB[i]);
}

void BasicView::removeFromParent(platform::DisplayObject* child) {
    if (child && child->parent()) child->parent()->removeChild(*child);
}

void BasicView::toTop() {
    auto* p = parent();
    if (!p) return;
    // Already topmost means no reordering and no Module_ToTop notification, so listeners hear only
    // real changes.
    if (p->getChildIndex(*this) == p->numChildren() - 1) return;
    p->setChildIndex(*this, p->numChildren() - 1);
    if (auto m = _mediator.lock()) Module::SendNotification(Module::Module_ToTop, m);
}

void BasicView::updateStageSize(platform::Event*) {
    if (!_ui) return;
    Frame f = frame();
    // Art larger than the stage gets a negative position: (1000 - 1200) * 0.5 = -100, which hides
    // 100 units on each side.
    _ui->setX((visibleWidth() - f.w) * 0.5);
    _ui->setY((visibleHeight() - f.h) * 0.5);
}

platform::Point BasicView::getCenterPoint() const {
    if (!_ui) return {0, 0};
    Frame f = frame();
    return {f.w / 2, f.h / 2};
}

// The visible stage in the centred art's coordinates. The origin is the amount hidden at the left
// and top, cut toward zero, and is negative when the art is smaller than the stage.
std::optional<platform::Rectangle> BasicView::getBoundRect() const {
    if (!_ui) return std::nullopt;
    Frame f = frame();
    double W = visibleWidth(), H = visibleHeight();
    double left = std::trunc((f.w - W) / 2);
    double top = std::trunc((f.h - H) / 2);
    return platform::Rectangle{left, top, W, H};
}

// Found through the mediator's name, so it is nullptr once the mediator is gone or removeSelf()
// has dropped the link.
std::shared_ptr<BasicProxy> BasicView::proxy() const {
    auto m = _mediator.lock();
    return m ? Module::RetrieveProxy(Module::GetProxyNameByMediatorName(m->mediatorName())) : nullptr;
}

std::shared_ptr<com::LoadPicker> BasicView::picker() const {
    auto m = _mediator.lock();
    return m ? m->picker : nullptr;
}

// Index 0 puts the backdrop beneath the art that init() has already added. maskAlpha is read here,
// so a later change does not affect a backdrop already made.
void BasicView::addMaskBG() {
    // Views that stack dim the screen once, under the topmost.
    addChildAt(ScreenDim::make("maskbg", maskAlpha, -100, -100, 2 * Module::stageWidth(), 2 * Module::stageHeight()),
               0);
}

void BasicView::removeMaskBG() {
    auto child = getChildByName("maskbg");
    if (!child) return;
    if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(child)) sprite->graphics().clear();
    child->setName("");
    removeChild(*child);
}

// The flag is stored even when the art has no buttons, because onBackKey reads it. A wrapper takes
// precedence over the art child, since it is what handles the clicks when present.
void BasicView::setEnable(bool enabled) {
    _isEnabled = enabled;
    auto apply = [enabled](const std::shared_ptr<platform::DisplayObject>& button,
                           const std::shared_ptr<ViewButton>& wrapper) {
        if (!button) return;
        if (wrapper)
            wrapper->setEnabled(enabled);
        else if (auto plain = std::dynamic_pointer_cast<platform::SimpleButton>(button))
            plain->setEnabled(enabled);
        else if (auto* interactive = button->asInteractive())
            interactive->setMouseEnabled(enabled);
    };
    apply(_CloseBtn, closeWrapper_);
    apply(_QuestionBtn, questionWrapper_);
}

// This also stops onBackKey from closing the view, as it requires a visible close button.
void BasicView::hidCloseBtn() {
    if (_CloseBtn) _CloseBtn->setVisible(false);
}

}  // namespace basic
