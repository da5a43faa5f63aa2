#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LiveObjects.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
std::size_t g_liveObjects = 0;
}  // namespace

std::size_t liveDisplayObjects() { return g_liveObjects; }

DisplayObject* DisplayObject::allHead_ = nullptr;
std::uint64_t DisplayObject::changeCount_ = 0;
DisplayObject* DisplayObject::earHead_ = nullptr;
std::uint64_t DisplayObject::serialCount_ = 0;
DisplayObject::TickScope* DisplayObject::tickScope_ = nullptr;
std::uint64_t DisplayObject::tickCount_ = 0;

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

double normaliseDegrees(double deg) {
    if (!std::isfinite(deg)) return 0;
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r + 0.0;  // no negative zero
}

}  // namespace

DisplayObject::DisplayObject() : serial_(++serialCount_) {
    ++g_liveObjects;
    allNext_ = allHead_;
    if (allHead_) allHead_->allPrev_ = this;
    allHead_ = this;
}

DisplayObject::~DisplayObject() {
    --g_liveObjects;
    if (mask_ && mask_->maskOwner_ == this) mask_->maskOwner_ = nullptr;
    if (hearsEnterFrame_) {
        if (earPrev_)
            earPrev_->earNext_ = earNext_;
        else
            earHead_ = earNext_;
        if (earNext_) earNext_->earPrev_ = earPrev_;
    }
    if (allPrev_)
        allPrev_->allNext_ = allNext_;
    else
        allHead_ = allNext_;
    if (allNext_) allNext_->allPrev_ = allPrev_;
}

DisplayObjectContainer* DisplayObject::parent() const { return parent_ ? parent_->asContainer() : nullptr; }

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// --- transform ---------------------------------------------------------------

void DisplayObject::setX(double v) {
    if (v == x_ || !std::isfinite(v)) return;
    x_ = v;
    transformChanged();
}

void DisplayObject::setY(double v) {
    if (v == y_ || !std::isfinite(v)) return;
    y_ = v;
    transformChanged();
}

void DisplayObject::setPosition(double px, double py) {
    if ((px == x_ && py == y_) || !std::isfinite(px) || !std::isfinite(py)) return;
    x_ = px;
    y_ = py;
    transformChanged();
}

void DisplayObject::setScaleX(double v) {
    if (v == scaleX_ || !std::isfinite(v)) return;
    scaleX_ = v;
    transformChanged();
}

void DisplayObject::setScaleY(double v) {
    if (v == scaleY_ || !std::isfinite(v)) return;
    scaleY_ = v;
    transformChanged();
}

void DisplayObject::setRotation(double degrees) {
    double r = normaliseDegrees(degrees);
    if (r == rotation_) return;
    rotation_ = r;
    transformChanged();
}

double DisplayObject::width() const {
    bringUpToDate();
    return boundsIn(matrix(), true).width;
}

double DisplayObject::height() const {
    bringUpToDate();
    return boundsIn(matrix(), true).height;
}

void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w) || w < 0) return;
    bringUpToDate();
    double sign = scaleX_ < 0 ? -1.0 : 1.0;
    if (rotation_ == 0 && skewX_ == 0) {
        double base = boundsIn(Matrix{}, true).width;
        if (base > 0) setScaleX(sign * w / base);
        return;
    }
    double current = width();
    if (current > 0) setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h) || h < 0) return;
    bringUpToDate();
    double sign = scaleY_ < 0 ? -1.0 : 1.0;
    if (rotation_ == 0 && skewX_ == 0) {
        double base = boundsIn(Matrix{}, true).height;
        if (base > 0) setScaleY(sign * h / base);
        return;
    }
    double current = height();
    if (current > 0) setScaleY(scaleY_ * h / current);
}

void DisplayObject::updateMatrix() const {
    if (rotation_ == 0 && skewX_ == 0) {
        matrix_ = {scaleX_, 0, 0, scaleY_, x_, y_};  // what the sines and cosines of 0 give
    } else {
        double ry = rotation_ * kDegToRad;
        double rx = ry + skewX_;
        matrix_ = {
            scaleX_ * std::cos(ry), scaleX_ * std::sin(ry), -scaleY_ * std::sin(rx), scaleY_ * std::cos(rx), x_, y_};
    }
    // Exact zeros for the right angles, so axis-aligned objects stay on the fast path.
    auto snap = [](double& v) {
        if (std::abs(v) < 1e-12) v = 0;
    };
    snap(matrix_.a), snap(matrix_.b), snap(matrix_.c), snap(matrix_.d);
    matrixValid_ = true;
}

Matrix DisplayObject::matrix() const {
    if (!matrixValid_) updateMatrix();
    return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    if (m.determinant() < 0) sx = -sx;  // a mirror reads back as a negative scaleX
    double ry = sx != 0 ? std::atan2(m.b / sx, m.a / sx) : 0;
    double rx = sy != 0 ? std::atan2(-m.c / sy, m.d / sy) : ry;
    double extra = std::remainder(rx - ry, 2 * std::numbers::pi);
    if (std::abs(extra) < 1e-9) extra = 0;
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = normaliseDegrees(ry / kDegToRad);
    skewX_ = extra;
    transformChanged();
    // Keep the exact matrix that was given (the decomposition may round).
    matrix_ = m;
    matrixValid_ = true;
}

Matrix DisplayObject::contentToParent() const {
    Matrix m = matrix();
    if (scrollRect_) return Matrix::translation(-scrollRect_->x, -scrollRect_->y).concatenated(m);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->contentToParent());
    return m;
}

// --- appearance --------------------------------------------------------------

void DisplayObject::setAlpha(double a) {
    if (!std::isfinite(a)) return;
    a = std::clamp(a, 0.0, 1.0);
    if (a == alpha_) return;
    alpha_ = a;
    markRedraw();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    sightChanged();
    if (parent_) parent_->boundsChanged();
    markRedraw();
}

namespace {

bool readsBelow(BlendMode mode) { return mode != BlendMode::Normal && mode != BlendMode::Layer; }

bool knocksOut(BlendMode mode) { return mode == BlendMode::Alpha || mode == BlendMode::Erase; }

// Whether "alpha" or "erase" is used in the subtree: it reaches the whole of
// the pictures and groups around it.
bool holdsKnockout(const DisplayObject& o) {
    if (knocksOut(o.blendMode())) return true;
    for (const auto& child : o.displayChildren())
        if (child && holdsKnockout(*child)) return true;
    return false;
}

}  // namespace

void DisplayObject::addToSubtreeCounts(int blends, int tickers, int laggers) {
    if (blends == 0 && tickers == 0 && laggers == 0) return;
    for (DisplayObject* o = this; o; o = o->parent_) {
        const bool ticked = o->tickers_ > 0;
        o->blends_ += blends;
        o->tickers_ += tickers;
        o->laggers_ += laggers;
        if (ticked != (o->tickers_ > 0) && o->parent_) o->parent_->tickingChildrenStale_ = true;
    }
}

void DisplayObject::tickOrderMayChange() const {
    if (stage_) ++stage_->tickStructure_;
}

void DisplayObject::updateTicks() {
    const bool on = advances_ || hearsEnterFrame_;
    if (on == ticks_) return;
    ticks_ = on;
    tickOrderMayChange();
    addToSubtreeCounts(0, on ? 1 : -1);
}

void DisplayObject::setAdvances(bool on) {
    advances_ = on;
    updateTicks();
}

void DisplayObject::listenersChanged(std::string_view type) {
    if (type.empty() || type == Event::ADDED || type == Event::REMOVED) sightChanged();
    if (!type.empty() && type != Event::ENTER_FRAME) return;
    const bool hears = hasEventListener(Event::ENTER_FRAME);
    if (hears == hearsEnterFrame_) return;
    hearsEnterFrame_ = hears;
    if (hears) {
        earPrev_ = nullptr;
        earNext_ = earHead_;
        if (earHead_) earHead_->earPrev_ = this;
        earHead_ = this;
    } else {
        if (earPrev_)
            earPrev_->earNext_ = earNext_;
        else
            earHead_ = earNext_;
        if (earNext_) earNext_->earPrev_ = earPrev_;
        earPrev_ = earNext_ = nullptr;
    }
    updateTicks();
}

void DisplayObject::setLagging(bool on) {
    if (on == lagging_) return;
    lagging_ = on;
    if (!on) unseenAt_ = 0;
    addToSubtreeCounts(0, 0, on ? 1 : -1);
    if (stage_) {
        auto& list = stage_->lagging_;
        if (on) {
            list.push_back(this);
            stage_->lagJoined_ = true;
        } else {
            if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
                *it = list.back();
                list.pop_back();
            }
            std::erase(stage_->lagUnsure_, this);
        }
    }
}

void DisplayObject::bringUpToDate() const {
    if (laggers_ == 0) return;
    auto hold = weak_from_this().lock();  // a catch-up may drop the last outside reference
    ownListUpToDate();
    const auto children = displayChildren();
    for (std::size_t i = 0; i < children.size() && laggers_ > 0; ++i)
        if (children[i] && children[i]->laggers_ > 0) children[i]->bringUpToDate();
}

void DisplayObject::sightChanged() const {
    if (stage_ && laggers_ > 0) ++stage_->sightChanges_;
}

bool DisplayObject::stillUnseen(const Rectangle& reach) const {
    // Only a lagging list is sure to hear of each move that could bring it
    // into sight (sightChanged() counts those of what holds lagging lists).
    if (!lagging_ || !stage_ || unseenAt_ != stage_->sightChanges_ + 1) return false;
    const Extent& e = extent();
    // Off the stage with more than it holds now: off it still.
    return (e.rect.isEmpty() || reach.containsRect(e.rect)) && e.screenPad <= unseenPad_;
}

bool DisplayObject::whollyUnseen(const Rectangle& reach, double reachPad) const {
    unseenAt_ = 0;
    if (!stage_ || scrollRect_ || maskOwner_) return false;
    const Extent& e = extent();
    Rectangle local = e.rect.unionWith(reach);
    double pad = std::max(e.screenPad, reachPad + filterPadding(filters_));
    bool hidden = !visible_;
    bool outsideWindow = false;
    const DisplayObject* masked = mask_ && mask_->stage_ == stage_ ? this : nullptr;  // the nearest one clipped
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (p->maskOwner_) return false;
        hidden = hidden || !p->visible_;
        // A scroll window, in the content space of its holder (the filters'
        // screen pixels are not known there: with filters inside, only the
        // stage's edges count).
        if (p->scrollRect_ && !hidden && !outsideWindow && pad == 0 && !local.isEmpty()) {
            Rectangle inHolder = m.transformRect(local);
            inHolder.inflate(2, 2);
            const Rectangle& sr = *p->scrollRect_;
            if (!inHolder.intersects({sr.x, sr.y, sr.width, sr.height})) outsideWindow = true;
        }
        if (!p->filters_.empty()) pad += filterPadding(p->filters_);
        if (!masked && p->mask_ && p->mask_->stage_ == stage_) masked = p;
        m.concat(p->contentToParent());
    }
    const auto known = [&] {
        if (reach.containsRect(e.rect) || e.rect.isEmpty()) {  // what it holds counts no more than its reach
            unseenAt_ = stage_->sightChanges_ + 1;
            unseenPad_ = e.screenPad;
        }
        return true;
    };
    if (hidden || outsideWindow || local.isEmpty()) return known();
    Rectangle onStage = m.transformRect(local);
    onStage.inflate(pad + 2, pad + 2);
    const Rectangle screen(0, 0, static_cast<double>(stage_->stageWidth()), static_cast<double>(stage_->stageHeight()));
    if (!onStage.intersects(screen)) return known();
    if (!masked) return false;
    // Inside the stage: outside the masks around it? (Not kept: a mask may
    // move on its own.)
    for (const DisplayObject* p = masked; p; p = p->parent_) {
        if (!p->mask_ || p->mask_->stage_ != stage_) continue;
        Rectangle window = p->mask_->getBounds(stage_);
        window.inflate(1, 1);
        if (!onStage.intersects(window)) return true;
    }
    return false;
}

DisplayObject::TickScope::TickScope() : number(++tickCount_), outer(tickScope_) { tickScope_ = this; }

DisplayObject::TickScope::~TickScope() { tickScope_ = outer; }

void DisplayObject::TickScope::playJoined() {
    for (std::size_t i = 0; i < joined.size(); ++i) {
        auto subtree = joined[i];
        playFrames(*subtree, 1);
    }
    joined.clear();
}

std::uint64_t DisplayObject::tickUnderWay() { return tickScope_ ? tickScope_->number : 0; }

bool DisplayObject::stageTickUnderWay() { return tickScope_ && tickScope_->ofStage; }

void DisplayObject::joinTick(std::shared_ptr<DisplayObject> subtree) {
    if (tickScope_ && subtree) tickScope_->joined.push_back(std::move(subtree));
}

void DisplayObject::playFrames(DisplayObject& subtree, int frames) {
    std::vector<std::shared_ptr<DisplayObject>> list;
    Stage* const stage = subtree.stage_;
    auto hold = subtree.shared_from_this();
    for (int f = 0; f < frames && subtree.stage_ == stage && subtree.tickers_ > 0; ++f) {
        list.clear();
        if (subtree.ticks_) list.push_back(hold);
        subtree.collectTicking(list);
        {
            TickScope scope;
            for (const auto& o : list)
                if (o->stage_ == stage) o->advanceFrame();
            scope.playJoined();
        }
        for (const auto& o : list) {
            if (!o->hearsEnterFrame_) continue;
            Event e{std::string(Event::ENTER_FRAME)};
            o->EventDispatcher::dispatchEvent(e);
        }
    }
}

void DisplayObject::collectTicking(std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (const DisplayObjectContainer* c = asContainer()) {
        // Only the children on the way to what ticks, not every child.
        for (std::uint32_t i : c->tickingChildren()) {
            const auto& child = c->children_[i];
            if (child->ticks_) out.push_back(child);
            child->collectTicking(out);
        }
        return;
    }
    for (const auto& child : displayChildren()) {
        if (!child || child->tickers_ == 0) continue;
        if (child->ticks_) out.push_back(child);
        child->collectTicking(out);
    }
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (mode == blend_) return;
    const bool wasAlpha = blend_ == BlendMode::Alpha;
    // "alpha" and "erase" make a "layer" around them compose its pieces first,
    // which changes how every piece in it meets what lies below.
    // So does a "layer" or another mode turned on or off around them.
    const bool regroups = knocksOut(mode) != knocksOut(blend_) ||
                          ((mode == BlendMode::Normal) != (blend_ == BlendMode::Normal) && holdsKnockout(*this));
    addToSubtreeCounts(int(readsBelow(mode)) - int(readsBelow(blend_)), 0);
    blend_ = mode;
    markRedraw(wasAlpha || regroups);
}

ColorTransform DisplayObject::colorTransform() const {
    ColorTransform ct = color_;
    ct.alphaMultiplier = alpha_;
    return ct;
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    ColorTransform own = ct;
    double a = std::isfinite(ct.alphaMultiplier) ? std::clamp(ct.alphaMultiplier, 0.0, 1.0) : 1.0;
    own.alphaMultiplier = 1;
    if (own == color_ && a == alpha_) return;
    color_ = own;
    alpha_ = a;
    markRedraw();
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct = colorTransform();
    for (const DisplayObject* p = parent_; p; p = p->parent_) ct = p->colorTransform().after(ct);
    return ct;
}

void DisplayObject::setFilters(const FilterList& filters) {
    // Filters compose the object as a picture of its own: the "alpha" and
    // "erase" pieces inside it act on that picture instead of the group
    // around it, so turning them on or off reaches the whole of that group.
    const bool regroups = filters_.empty() != filters.empty() && !cacheAsBitmap_ && holdsKnockout(*this);
    filters_ = cloneFilters(filters);
    sightChanged();
    subtreeChanged_ = true;
    boundsChanged();
    markRedraw(regroups);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) mask = nullptr;
    if (mask == mask_) return;
    markRedraw();
    if (mask_ && mask_->maskOwner_ == this) {
        mask_->maskOwner_ = nullptr;
        mask_->markRedraw();  // drawn again as a normal object
    }
    mask_ = std::move(mask);
    if (mask_) {
        if (mask_->maskOwner_ && mask_->maskOwner_ != this) mask_->maskOwner_->setMask(nullptr);
        mask_->maskOwner_ = this;
        mask_->sightChanged();
        mask_->markRedraw();
    }
    subtreeChanged_ = true;
    boundsChanged();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
    if (r == scrollRect_) return;
    scrollRect_ = r;
    sightChanged();
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool on) {
    if (on == cacheAsBitmap_) return;
    cacheAsBitmap_ = on;
    // As with filters, the cached picture encloses the "alpha" and "erase"
    // pieces inside it.
    subtreeChanged_ = true;
    boundsChanged();
    markRedraw(filters_.empty() && holdsKnockout(*this));
}

// --- geometry ------------------------------------------------------------------

Rectangle DisplayObject::contentBounds(bool) const { return {}; }
void DisplayObject::renderContent(RenderContext&) {}
bool DisplayObject::hitTestContent(const Point& local, bool) const { return contentBounds(true).contains(local); }

Rectangle DisplayObject::boundsIn(const Matrix& toTarget, bool withStrokes) const {
    Matrix content = toTarget;
    if (scrollRect_) content = Matrix::translation(-scrollRect_->x, -scrollRect_->y).concatenated(toTarget);
    Rectangle r = content.transformRect(contentBounds(withStrokes));
    for (const auto& child : displayChildren()) {
        if (!child) continue;
        r = r.unionWith(child->boundsIn(child->matrix().concatenated(content), withStrokes));
    }
    if (scrollRect_) {
        Rectangle window = toTarget.transformRect({0, 0, scrollRect_->width, scrollRect_->height});
        r = r.intersection(window);
    }
    return r;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    bringUpToDate();
    Matrix m;
    if (targetSpace && targetSpace != this)
        m = concatenatedMatrix().concatenated(targetSpace->concatenatedMatrix().inverted());
    Rectangle r = boundsIn(m, true);
    if (r.isEmpty()) {
        Point o = m.transformPoint({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return r;
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
    bringUpToDate();
    Matrix m;
    if (targetSpace && targetSpace != this)
        m = concatenatedMatrix().concatenated(targetSpace->concatenatedMatrix().inverted());
    Rectangle r = boundsIn(m, false);
    if (r.isEmpty()) {
        Point o = m.transformPoint({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return r;
}

Point DisplayObject::localToGlobal(const Point& local) const { return concatenatedMatrix().transformPoint(local); }

Point DisplayObject::globalToLocal(const Point& global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

double DisplayObject::mouseX() const { return stage_ ? globalToLocal({stage_->pointerX(), stage_->pointerY()}).x : 0; }

double DisplayObject::mouseY() const { return stage_ ? globalToLocal({stage_->pointerX(), stage_->pointerY()}).y : 0; }

bool DisplayObject::hitsShape(const Point& local) const {
    bringUpToDate();
    Point content = local;
    if (scrollRect_) {
        if (!Rectangle(0, 0, scrollRect_->width, scrollRect_->height).contains(local)) return false;
        content = {local.x + scrollRect_->x, local.y + scrollRect_->y};
    }
    if (hitTestContent(content, true)) return true;
    for (const auto& child : displayChildren()) {
        if (!child || child->maskOwner_) continue;
        if (child->hitsShape(child->matrix().inverted().transformPoint(content))) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        bringUpToDate();
        return boundsIn(concatenatedMatrix(), true).contains(stageX, stageY);
    }
    return hitsShape(globalToLocal({stageX, stageY}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    bringUpToDate();
    other.bringUpToDate();
    Rectangle a = boundsIn(concatenatedMatrix(), true);
    Rectangle b = other.boundsIn(other.concatenatedMatrix(), true);
    return a.intersects(b);
}

// --- redraw bookkeeping --------------------------------------------------------

const DisplayObject::Extent& DisplayObject::extent() const {
    if (extentValid_) return extent_;
    auto add = [this](const Rectangle& piece) {
        if (piece.isEmpty()) return;
        extentLeft_ = extentCovers_ ? std::min(extentLeft_, piece.x) : piece.x;
        extentTop_ = extentCovers_ ? std::min(extentTop_, piece.y) : piece.y;
        extentRight_ = extentCovers_ ? std::max(extentRight_, piece.right()) : piece.right();
        extentBottom_ = extentCovers_ ? std::max(extentBottom_, piece.bottom()) : piece.bottom();
        extentCovers_ = true;
    };
    const DisplayObject* grows = extentGrowsBy_;
    extentGrowsBy_ = nullptr;
    const double growsPad = grows ? grows->extent().screenPad : 0;
    if (grows && (extentGrowsPad_ < extentChildPad_ || growsPad >= extentGrowsPad_)) {
        add(grows->extentInParent());
        extentChildPad_ = std::max(extentChildPad_, growsPad);
    } else {
        extentCovers_ = false;
        add(contentBounds(true));
        double pad = 0;
        for (const auto& child : displayChildren()) {
            if (!child || !child->visible_) continue;  // a hidden child draws nothing
            const Extent& ce = child->extent();
            add(child->extentInParent());
            pad = std::max(pad, ce.screenPad);
        }
        extentChildPad_ = pad;
    }
    Extent e;
    if (extentCovers_) e.rect = {extentLeft_, extentTop_, extentRight_ - extentLeft_, extentBottom_ - extentTop_};
    if (scrollRect_) {
        e.rect.offset(-scrollRect_->x, -scrollRect_->y);
        e.rect = e.rect.intersection({0, 0, scrollRect_->width, scrollRect_->height});
    }
    e.screenPad = extentChildPad_ + filterPadding(filters_);
    extent_ = e;
    extentValid_ = true;
    return extent_;
}

const Rectangle& DisplayObject::extentInParent() const {
    if (!extentInParentValid_) {
        extentInParent_ = matrix().transformRect(extent().rect);
        extentInParentValid_ = true;
    }
    return extentInParent_;
}

Rectangle DisplayObject::stageExtent() const {
    const Extent& e = extent();
    if (e.rect.isEmpty()) return {};
    Rectangle r = concatenatedMatrix().transformRect(e.rect);
    // One more pixel for antialiasing at the edges.
    r.inflate(e.screenPad + 1, e.screenPad + 1);
    return r;
}

void DisplayObject::boundsChanged() {
    // What a lagging list holds may now reach beyond where it was found unseen.
    if (lagging_ && stage_) ++stage_->sightChanges_;
    const bool known = extentInParentValid_;
    const Rectangle was = extentInParent_;
    extentValid_ = false;
    extentGrowsBy_ = nullptr;
    extentInParentValid_ = false;
    renewExtentsAbove(known, was);
}

void DisplayObject::renewExtentsAbove(bool wasKnown, const Rectangle& was) {
    bool known = wasKnown;
    Rectangle old = was;
    // A hidden object takes no part in its parent's extent (an effect turning
    // while hidden leaves the extents around it as they are).
    for (DisplayObject* c = this; c->visible_ && c->parent_; c = c->parent_) {
        DisplayObject* p = c->parent_;
        if (!p->extentValid_) {
            // Marked already, and everything above it; a second child changed
            // has the holder measure itself anew.
            if (p->extentGrowsBy_ != c) p->extentGrowsBy_ = nullptr;
            return;
        }
        const bool inside = old.isEmpty() || (p->extentCovers_ && old.x > p->extentLeft_ && old.y > p->extentTop_ &&
                                              old.right() < p->extentRight_ && old.bottom() < p->extentBottom_);
        // (A button's states not shown have it as their parent too: only a
        // container's children are all its pieces.)
        const bool grows = known && inside && p->asContainer();
        p->extentGrowsBy_ = grows ? c : nullptr;
        p->extentGrowsPad_ = c->extent_.screenPad;
        known = p->extentInParentValid_;
        old = p->extentInParent_;
        p->extentValid_ = false;
        p->extentInParentValid_ = false;
        if (p->lagging_ && p->stage_) ++p->stage_->sightChanges_;
    }
}

void DisplayObject::stampChanged() {
    const std::uint64_t now = ++changeCount_;
    // A mask's change reaches the pictures of what it clips, wherever the mask
    // itself lives (masks of masks a few levels deep: mask chains may loop).
    auto stamp = [now](auto& self, DisplayObject* from, int depth) -> void {
        if (depth > 4) return;
        from->ownChangedAt_ = now;
        for (DisplayObject* p = from; p; p = p->parent_) {
            p->changedAt_ = now;
            if (p->maskOwner_) self(self, p->maskOwner_, depth + 1);
        }
    };
    stamp(stamp, this, 0);
}

void DisplayObject::markRedraw(bool wholePictures) {
    // An "alpha" object keeps the picture around it only where it covers, so a
    // change to it or inside it reaches the whole of that picture (a group an
    // ancestor's blend mode composes, or a kept picture).
    bool whole = wholePictures || blend_ == BlendMode::Alpha;
    auto maskedChanged = [](auto& self, DisplayObject* owner, int depth) -> void {
        if (depth > 4) return;
        for (DisplayObject* p = owner; p; p = p->parent_) {
            p->subtreeChanged_ = true;
            if (p->maskOwner_) self(self, p->maskOwner_, depth + 1);
        }
    };
    bool masked = maskOwner_ != nullptr;
    if (maskOwner_) maskedChanged(maskedChanged, maskOwner_, 0);
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        p->subtreeChanged_ = true;
        if (p->maskOwner_) {
            masked = true;
            maskedChanged(maskedChanged, p->maskOwner_, 0);
        }
        // A kept picture (filters, cache) is redrawn whole: a glow around a child
        // reaches beyond the child's own area.
        if (p->stage_ && !p->pendingRedraw_ &&
            (p->cacheAsBitmap_ || !p->filters_.empty() || (whole && p->blend_ != BlendMode::Normal))) {
            p->pendingRedraw_ = true;
            p->stage_->queueChanged(p);
        }
        whole = whole || p->blend_ == BlendMode::Alpha;
    }
    // On the stage, the stage's renderer's pictures learn of the change when
    // the frame's areas are collected, and only if it was or is on screen; a
    // mask, or a change reaching the whole of a picture, reaches them now.
    if (!stage_ || masked || whole) stampChanged();
    if (stage_) {
        if (!pendingRedraw_) {
            pendingRedraw_ = true;
            stage_->queueChanged(this);
        }
    } else if (maskOwner_) {
        maskOwner_->markRedraw();
    }
}

void DisplayObject::transformChanged() {
    matrixValid_ = false;
    sightChanged();
    const bool known = extentInParentValid_;
    const Rectangle was = extentInParent_;
    extentInParentValid_ = false;
    renewExtentsAbove(known, was);
    markRedraw();
}

void DisplayObject::invalidate() {
    subtreeChanged_ = true;
    boundsChanged();
    markRedraw();
}

void DisplayObject::setStage(Stage* stage) {
    if (stage_ == stage) return;
    // A lagging list catches up while its clips can still play the frames
    // they missed.
    if (stage_ && lagging_) catchUp();
    if (stage_) stage_->objectLeaving(this);
    stage_ = stage;
    unseenAt_ = 0;
    pendingRedraw_ = false;
    if (stage_) markRedraw();
    for (const auto& child : displayChildren())
        if (child) child->setStage(stage);
}

void DisplayObject::adoptChild(DisplayObject& child) {
    if (child.tickers_ > 0) tickOrderMayChange();
    child.parent_ = this;
    addToSubtreeCounts(child.blends_, child.tickers_, child.laggers_);
    boundsChanged();
    child.setStage(stage_);
    childArrived(child);
}

void DisplayObject::childArrived(DisplayObject& child) {
    child.markRedraw(holdsKnockout(child));
    piecesChanged();
}

void DisplayObject::piecesChanged() {
    // Under a blend mode other than "normal", a container of one piece hands
    // the mode to that piece, and one of more composes them first: a piece
    // more changes how all of it is composed.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p->blend_ != BlendMode::Normal) {
            markRedraw();
            return;
        }
}

void DisplayObject::releaseChild(DisplayObject& child) {
    if (child.tickers_ > 0) tickOrderMayChange();
    if (stage_ && !child.drawnArea_.isEmpty()) stage_->invalidateArea(child.drawnArea_);
    const bool knockout = holdsKnockout(child);
    child.setStage(nullptr);
    if (child.parent_ == this) {
        child.parent_ = nullptr;
        addToSubtreeCounts(-child.blends_, -child.tickers_, -child.laggers_);
    }
    boundsChanged();
    subtreeChanged_ = true;
    markRedraw(knockout || blend_ == BlendMode::Alpha);
}

// --- events ------------------------------------------------------------------

bool DisplayObject::dispatchEvent(Event& event) {
    if (event.target()) {
        auto copy = event.clone();
        return dispatchEvent(*copy);
    }
    // Nobody on the path listens: the event goes nowhere (and costs nothing).
    if (!willTrigger(event.type())) {
        event.setTarget(this);
        return true;
    }
    // Hold every object of the path, so listeners may remove or drop them.
    struct Hop {
        DisplayObject* object;
        std::shared_ptr<DisplayObject> hold;
    };
    std::vector<Hop> path;  // target's ancestors, nearest first
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back({p, p->weak_from_this().lock()});
    std::shared_ptr<DisplayObject> self = weak_from_this().lock();

    event.setTarget(this);
    event.setEventPhase(EventPhase::Capturing);
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
        if (!it->object->invokeListeners(event, true)) return !event.isDefaultPrevented();
    if (!event.propagationStopped()) {
        event.setEventPhase(EventPhase::AtTarget);
        if (!invokeListeners(event, false)) return !event.isDefaultPrevented();
    }
    if (event.bubbles()) {
        event.setEventPhase(EventPhase::Bubbling);
        for (auto it = path.begin(); it != path.end() && !event.propagationStopped(); ++it)
            if (!it->object->invokeListeners(event, false)) break;
    }
    event.setCurrentTarget(nullptr);
    event.setEventPhase(EventPhase::None);
    return !event.isDefaultPrevented();
}

bool DisplayObject::willTrigger(std::string_view type) const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p->hasEventListener(type)) return true;
    return false;
}

bool DisplayObject::willTrigger(std::string_view type, std::string_view other) const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p->hasEventListener(type) || p->hasEventListener(other)) return true;
    return false;
}

}  // namespace platform
