#include "platform/display/Stage.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/RenderCache.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"

namespace platform {

namespace {

// The first live stage ticks the objects that are on no display list.
Stage* gPrimaryStage = nullptr;

}  // namespace

// The pointer search, top-most child first. Children of a container with
// mouseChildren off make the container the target; a hit on a shape or bitmap
// goes to its container; a hit on an object whose mouseEnabled is off falls
// through to what lies beneath.
Stage::Hit Stage::findTarget(DisplayObject& o, const Point& local) {
    Hit none;
    if (!o.visible() || o.maskOwner()) return none;
    Point content = local;
    if (const auto& sr = o.scrollRect()) {
        if (!Rectangle(0, 0, sr->width, sr->height).contains(local)) return none;
        content = {local.x + sr->x, local.y + sr->y};
    }
    if (const auto& m = o.mask()) {
        Point stagePoint = o.localToGlobal(local);
        if (!m->hitsShape(m->globalToLocal(stagePoint))) return none;
    }
    InteractiveObject* self = o.asInteractive();
    bool selfTakes = self && self->mouseEnabled();

    // Buttons and sprites are interactive: the shapes, bitmaps and texts that
    // most of a screen is made of skip the two look-ups.
    if (auto* button = self ? dynamic_cast<SimpleButton*>(self) : nullptr) {
        if (!button->enabled()) return none;
        bool hit = button->hitsShape(local);
        return {hit, hit && selfTakes ? button : nullptr};
    }
    if (auto* sprite = self ? dynamic_cast<Sprite*>(self) : nullptr; sprite && sprite->hitArea()) {
        const auto& area = sprite->hitArea();
        bool hit = area->hitsShape(area->globalToLocal(o.localToGlobal(local)));
        return {hit, hit && selfTakes ? sprite : nullptr};
    }

    DisplayObjectContainer* container = o.asContainer();
    auto children = o.displayChildren();
    if (container && !container->mouseChildren()) {
        bool hit = o.hitsShape(local);
        return {hit, hit && selfTakes ? self : nullptr};
    }
    for (std::size_t i = children.size(); i-- > 0;) {
        DisplayObject* c = children[i].get();
        if (!c) continue;
        Hit h = findTarget(*c, c->matrix().inverted().transformPoint(content));
        if (h.target) return h;
        if (h.geometry && !c->asInteractive()) {
            // A shape or bitmap: its container takes the event, or nothing does
            // and the search goes on beneath.
            if (selfTakes) return {true, self};
        }
    }
    // The object's own content (a sprite's graphics; alpha-0 fills count).
    if (o.hitTestContent(content, true)) return {true, selfTakes ? self : nullptr};
    return none;
}

Stage::Stage(int width, int height) : width_(width), height_(height) {
    dirty_.setBounds({0, 0, static_cast<double>(width), static_cast<double>(height)});
    dirty_.addAll();
    stage_ = this;
    if (!gPrimaryStage) gPrimaryStage = this;
}

Stage::~Stage() {
    if (gPrimaryStage == this) gPrimaryStage = nullptr;
    // Children leave the stage quietly: no focus events, no redraw.
    focus_ = nullptr;
    textInputListener_ = {};
    frameRateListener_ = {};
    for (const auto& c : children())
        if (c) c->setStage(nullptr);
    changed_.clear();
    stage_ = nullptr;
}

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++sightChanges_;
    dirty_.clear();
    dirty_.setBounds({0, 0, static_cast<double>(width), static_cast<double>(height)});
    dirty_.addAll();
    Event e{std::string(Event::RESIZE)};
    dispatchEvent(e);
}

void Stage::setFrameRate(double fps) {
    if (!std::isfinite(fps) || fps <= 0) return;
    fps = std::clamp(fps, 0.01, 1000.0);
    frameRate_ = fps;
    if (frameRateListener_) frameRateListener_(fps);
}

void Stage::setColor(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (rgb == color_) return;
    color_ = rgb;
    dirty_.addAll();
}

// --- redraw bookkeeping ----------------------------------------------------

void Stage::queueChanged(DisplayObject* o) { changed_.push_back(o); }

void Stage::forgetChanged(DisplayObject* o) {
    if (!o->pendingRedraw_) return;
    auto it = std::find(changed_.begin(), changed_.end(), o);
    if (it != changed_.end()) {
        *it = changed_.back();
        changed_.pop_back();
    }
    o->pendingRedraw_ = false;
}

void Stage::objectLeaving(DisplayObject* o) {
    forgetChanged(o);
    if (o->lagging_) {
        std::erase(lagging_, o);
        std::erase(lagUnsure_, o);
    }
    // Off the stage, a kept picture is memory for nothing.
    if (o->cache_) o->cache_->dropKept();
    if (focus_ == o) setFocus(nullptr);
}

void Stage::invalidateArea(const Rectangle& stageRect) { dirty_.add(stageRect); }

namespace {

// Hidden itself or under a hidden holder, nothing of it reaches the frame; a
// mask (or a piece of one) clips what it masks whether it is shown or not.
bool shown(const DisplayObject& o) {
    bool visible = true;
    for (const DisplayObject* p = &o; p; p = p->parent()) {
        if (p->maskOwner()) return true;
        visible = visible && p->visible();
    }
    return visible;
}

// The stage area the scroll windows and masks around an object let through
// (the whole plane when none clips it). A change to a window or a mask marks
// its own old and new areas, so cutting an object's old area by the current
// windows leaves out nothing that was shown.
Rectangle clipWindow(const DisplayObject& o) {
    constexpr double kPlane = 1e9;
    Rectangle window(-kPlane, -kPlane, 2 * kPlane, 2 * kPlane);
    for (const DisplayObject* p = o.parentObject(); p; p = p->parentObject()) {
        if (p->maskOwner()) break;  // a mask's pieces clip, wherever they are drawn
        if (const auto& sr = p->scrollRect()) {
            Rectangle w = p->concatenatedMatrix().transformRect({0, 0, sr->width, sr->height});
            w.inflate(1, 1);
            window = window.intersection(w);
        }
        if (const auto& m = p->mask(); m && m->stage()) {
            Rectangle w = m->getBounds(m->stage());
            w.inflate(1, 1);
            window = window.intersection(w);
        }
        if (window.isEmpty()) break;
    }
    return window;
}

}  // namespace

DirtyRegion& Stage::collectDirty() {
    if (lagJoined_ || lagTestedAt_ != sightChanges_) {
        lagUnsure_.clear();
        for (DisplayObject* o : lagging_) {
            if (o->comesIntoSight())
                inSight_.push_back(o->weak_from_this().lock());
            else if (!o->knownUnseen())
                lagUnsure_.push_back(o);
        }
        lagTestedAt_ = sightChanges_;
        lagJoined_ = false;
    } else {
        for (DisplayObject* o : lagUnsure_)
            if (o->comesIntoSight()) inSight_.push_back(o->weak_from_this().lock());
    }
    for (const auto& o : inSight_)
        if (o) o->bringUpToDate();
    inSight_.clear();
    const Rectangle screen(0, 0, width_, height_);
    for (DisplayObject* o : changed_) {
        o->pendingRedraw_ = false;
        if (o->stage_ != this) {
            dirty_.add(o->drawnArea_);  // where it was
            o->stampChanged();
            continue;
        }
        // Never drawn, inside a timeline known to lie wholly off the stage:
        // neither where it was nor where it is needs drawing.
        if (o->drawnArea_.isEmpty() && o->parent_ && o->parent_->lagging_ && o->parent_->knownUnseen()) continue;
        const Rectangle window = clipWindow(*o);
        const Rectangle was = o->drawnArea_;
        dirty_.add(was.intersection(window));  // where it was
        Rectangle is;
        if (shown(*o))
            is = o->stageExtent();  // where it is now
        else
            o->drawnArea_ = {};  // not drawn again while hidden
        dirty_.add(is.intersection(window));
        // A change wholly off the screen leaves the pictures kept of what holds
        // it as they are. One hidden by a window or a mask around it does not:
        // a picture inside the window holds it, and the window may move.
        if (was.intersects(screen) || is.intersects(screen)) o->stampChanged();
    }
    changed_.clear();
    return dirty_;
}

// --- frames ----------------------------------------------------------------

void Stage::tick() {
    ++frames_;
    tickList_.clear();
    // Only what takes part: clips with a timeline to play and listeners of
    // "enterFrame" (the counts kept up the tree lead to them), found again
    // when what ticks or its order changed.
    if (tickOrderAt_ != tickStructure_) {
        collectTicking(tickList_);
        tickOrder_.clear();
        for (const auto& o : tickList_) tickOrder_.push_back(o.get());
        tickOrderAt_ = tickStructure_;
    } else {
        for (DisplayObject* o : tickOrder_) tickList_.push_back(o->shared_from_this());
#ifndef NDEBUG
        std::vector<std::shared_ptr<DisplayObject>> found;
        collectTicking(found);
        assert(found == tickList_);
#endif
    }
    std::size_t onStage = tickList_.size();
    if (!gPrimaryStage) gPrimaryStage = this;
    if (gPrimaryStage == this) {
        // Objects on no display list hear "enterFrame" too (their clips do not
        // play off the stage): the subtrees of the roots holding listeners,
        // the roots in the order of the list of every live object.
        tickRoots_.clear();
        for (DisplayObject* o = earHead_; o; o = o->earNext_) {
            DisplayObject* r = o->root();
            if (r->stage_ || r->tickMark_ == frames_) continue;
            r->tickMark_ = frames_;
            tickRoots_.push_back(r);
        }
        std::sort(tickRoots_.begin(), tickRoots_.end(),
                  [](const DisplayObject* a, const DisplayObject* b) { return a->serial_ > b->serial_; });
        for (DisplayObject* r : tickRoots_) {
            auto held = r->weak_from_this().lock();
            if (!held) continue;
            if (held->ticks_) tickList_.push_back(held);
            held->collectTicking(tickList_);
        }
        tickRoots_.clear();
    }
    {
        TickScope scope;
        scope.ofStage = true;
        advancing_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{advancing_};
        for (std::size_t i = 0; i < tickList_.size(); ++i) {
            DisplayObject& o = *tickList_[i];
            bool stillThere = i < onStage ? o.stage_ == this : o.stage_ == nullptr;
            if (stillThere) o.advanceFrame();
        }
        scope.playJoined();
    }
    for (auto& o : tickList_) {
        if (!o->hearsEnterFrame_) continue;
        Event e{std::string(Event::ENTER_FRAME)};
        o->EventDispatcher::dispatchEvent(e);
    }
    if (hasEventListener(Event::ENTER_FRAME)) {
        Event e{std::string(Event::ENTER_FRAME)};
        EventDispatcher::dispatchEvent(e);
    }
    lastTickSize_ = tickList_.size();
    tickList_.clear();
    // What lies under a resting pointer may have moved.
    if (pointerInside_) updateHover({});
}

// --- pointer -----------------------------------------------------------------

InteractiveObject* Stage::hitTarget(double x, double y) {
    Hit h = findTarget(*this, {x, y});
    return h.target ? h.target : this;
}

void Stage::dispatchPointer(std::string_view type, InteractiveObject* target, double x, double y, Modifiers mods,
                            InteractiveObject* related, int delta) {
    if (!target) return;
    bool bubbles = type != MouseEvent::ROLL_OVER && type != MouseEvent::ROLL_OUT;
    Point local = target->globalToLocal({x, y});
    MouseEvent e{std::string(type), bubbles,  false,      local.x,      local.y, related,
                 mods.ctrl,         mods.alt, mods.shift, pointerDown_, delta};
    e.stageX = x;
    e.stageY = y;
    target->dispatchEvent(e);
}

namespace {

// The interactive objects from o up to the stage.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* o) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (DisplayObject* p = o; p; p = p->parentObject())
        if (auto held = p->weak_from_this().lock(); held && p->asInteractive()) out.push_back(held);
    return out;
}

}  // namespace

void Stage::updateHover(Modifiers mods) {
    InteractiveObject* now = hitTarget(pointerX_, pointerY_);
    auto before = hover_.lock();
    if (before.get() == now) return;
    InteractiveObject* old = before && before->stage_ == this ? before->asInteractive() : nullptr;
    auto oldChain = chainOf(old);
    auto newChain = chainOf(now);
    auto inChain = [](const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
        return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
    };
    hover_ = now ? now->weak_from_this() : std::weak_ptr<DisplayObject>{};
    if (old) {
        dispatchPointer(MouseEvent::MOUSE_OUT, old, pointerX_, pointerY_, mods, now);
        // Roll out of every object left, innermost first.
        for (const auto& o : oldChain)
            if (!inChain(newChain, o.get()) && o->stage_ == this)
                dispatchPointer(MouseEvent::ROLL_OUT, o->asInteractive(), pointerX_, pointerY_, mods, now);
    }
    if (now && now->stage_ == this) {
        // Roll over every object entered, outermost first.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, it->get()) && (*it)->stage_ == this)
                dispatchPointer(MouseEvent::ROLL_OVER, (*it)->asInteractive(), pointerX_, pointerY_, mods, old);
        if (now->stage_ == this) dispatchPointer(MouseEvent::MOUSE_OVER, now, pointerX_, pointerY_, mods, old);
    }
}

void Stage::pointerMove(double x, double y, Modifiers mods) {
    pointerX_ = x;
    pointerY_ = y;
    pointerInside_ = true;
    updateHover(mods);
    dispatchPointer(MouseEvent::MOUSE_MOVE, hitTarget(x, y), x, y, mods);
}

void Stage::pointerDown(double x, double y, Modifiers mods) {
    pointerX_ = x;
    pointerY_ = y;
    pointerInside_ = true;
    updateHover(mods);
    pointerDown_ = true;
    InteractiveObject* target = hitTarget(x, y);
    pressed_ = target->weak_from_this();
    // A press gives the focus to an object that takes text, and takes it away
    // from the focused one otherwise.
    InteractiveObject* takesText = nullptr;
    for (DisplayObject* p = target; p; p = p->parentObject())
        if (auto* io = p->asInteractive(); io && io->acceptsTextInput()) {
            takesText = io;
            break;
        }
    if (takesText != focus_) setFocus(takesText);
    dispatchPointer(MouseEvent::MOUSE_DOWN, target, x, y, mods);
}

void Stage::pointerUp(double x, double y, Modifiers mods) {
    pointerX_ = x;
    pointerY_ = y;
    pointerDown_ = false;
    InteractiveObject* target = hitTarget(x, y);
    auto held = target->weak_from_this().lock();
    dispatchPointer(MouseEvent::MOUSE_UP, target, x, y, mods);
    auto pressed = pressed_.lock();
    pressed_.reset();
    if (pressed && pressed.get() == target && target->stage_ == this) {
        dispatchPointer(MouseEvent::CLICK, target, x, y, mods);
        if (clock_ && target->doubleClickEnabled()) {
            double now = clock_();
            if (lastClick_.lock().get() == target && now - lastClickMs_ <= DOUBLE_CLICK_MS &&
                std::abs(x - lastClickX_) <= 5 && std::abs(y - lastClickY_) <= 5) {
                lastClick_.reset();  // a third click starts a new pair
                if (target->stage_ == this) dispatchPointer(MouseEvent::DOUBLE_CLICK, target, x, y, mods);
            } else {
                lastClick_ = held;
                lastClickMs_ = now, lastClickX_ = x, lastClickY_ = y;
            }
        }
    } else if (pressed && pressed->stage_ == this) {
        dispatchPointer(MouseEvent::RELEASE_OUTSIDE, pressed->asInteractive(), x, y, mods);
    }
    updateHover(mods);
}

void Stage::pointerWheel(double x, double y, int delta, Modifiers mods) {
    pointerX_ = x;
    pointerY_ = y;
    dispatchPointer(MouseEvent::MOUSE_WHEEL, hitTarget(x, y), x, y, mods, nullptr, delta);
}

void Stage::pointerLeave() {
    pointerInside_ = false;
    auto before = hover_.lock();
    hover_.reset();
    if (before && before->stage_ == this) {
        InteractiveObject* old = before->asInteractive();
        dispatchPointer(MouseEvent::MOUSE_OUT, old, pointerX_, pointerY_, {}, nullptr);
        for (const auto& o : chainOf(old))
            if (o->stage_ == this) dispatchPointer(MouseEvent::ROLL_OUT, o->asInteractive(), pointerX_, pointerY_, {});
    }
}

// --- keyboard and focus ---------------------------------------------------------

void Stage::setFocus(InteractiveObject* object) {
    if (object && object->stage_ != this) object = nullptr;
    if (object == this) object = nullptr;
    if (object == focus_) return;
    InteractiveObject* old = focus_;
    focus_ = object;
    auto holdOld = old ? old->weak_from_this().lock() : nullptr;
    auto holdNew = object ? object->weak_from_this().lock() : nullptr;
    if (old) {
        old->onFocusChanged(false);
        FocusEvent e{std::string(FocusEvent::FOCUS_OUT), object};
        old->dispatchEvent(e);
    }
    if (object && focus_ == object) {
        object->onFocusChanged(true);
        FocusEvent e{std::string(FocusEvent::FOCUS_IN), old};
        object->dispatchEvent(e);
    }
    if (textInputListener_) textInputListener_(focus_ && focus_->acceptsTextInput());
}

void Stage::keyDown(std::uint32_t keyCode, std::uint32_t charCode, Modifiers mods) {
    InteractiveObject* target = focus_ ? focus_ : this;
    auto hold = target->weak_from_this().lock();
    KeyboardEvent e{
        std::string(KeyboardEvent::KEY_DOWN), true, false, charCode, keyCode, mods.ctrl, mods.alt, mods.shift};
    target->dispatchEvent(e);
    if (target != this && focus_ == target) target->onKeyDown(e);
}

void Stage::keyUp(std::uint32_t keyCode, std::uint32_t charCode, Modifiers mods) {
    InteractiveObject* target = focus_ ? focus_ : this;
    auto hold = target->weak_from_this().lock();
    KeyboardEvent e{
        std::string(KeyboardEvent::KEY_UP), true, false, charCode, keyCode, mods.ctrl, mods.alt, mods.shift};
    target->dispatchEvent(e);
}

void Stage::textInput(std::string_view utf8) {
    if (!focus_ || utf8.empty()) return;
    auto hold = focus_->weak_from_this().lock();
    focus_->onTextInput(utf8);
}

void Stage::activate() {
    Event e{std::string(Event::ACTIVATE)};
    dispatchEvent(e);
}

void Stage::deactivate() {
    Event e{std::string(Event::DEACTIVATE)};
    dispatchEvent(e);
}

}  // namespace platform
