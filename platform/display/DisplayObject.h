#pragma once
// The base of everything on the display list.
//
// Ownership: display objects live in std::shared_ptr. A container owns its
// children; the parent, stage and mask back-links are plain pointers that the
// tree keeps up to date. Removing or destroying objects from a listener or from
// the per-frame hook is safe: dispatch and the frame tick hold references to
// everything they are about to visit.
//
// Coordinates: x, y, scale, rotation (degrees, normalised to -180..180) and skew
// compose the object's matrix in its parent's space. A negative scale mirrors
// the object and reads back negative. width and height are the object's bounds
// in its parent's space and are set through the scale.
//
// Subclasses (shapes, bitmaps, text fields, timeline clips) override the content
// hooks: contentBounds(), renderContent(), hitTestContent() and advanceFrame(),
// and call invalidate() whenever what they draw changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class DisplayObjectContainer;
class Graphics;
class InteractiveObject;
class RenderContext;
class Stage;
struct RenderCache;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- identity and place in the tree ---
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The container holding this object, if any.
    DisplayObjectContainer* parent() const;
    // The object this one is drawn inside (its container, or the button whose
    // state it is); nullptr at a root.
    DisplayObject* parentObject() const { return parent_; }
    // The stage, while the object is on the display list.
    Stage* stage() const { return stage_; }
    // The topmost ancestor (the stage itself while on the display list).
    DisplayObject* root();
    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual InteractiveObject* asInteractive() { return nullptr; }
    virtual const InteractiveObject* asInteractive() const { return nullptr; }

    // --- transform ---
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double width() const;
    double height() const;
    // Virtual so that objects with a box of their own (text fields) resize the
    // box instead of scaling.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The local matrix (parent space); setting it decomposes into scale, rotation
    // and skew (a mirrored matrix gives a negative scaleX).
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // Local coordinates to the stage's (or, off the list, to the root's parent space).
    Matrix concatenatedMatrix() const;

    // --- appearance ---
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode mode);
    // The object's own colour transform; its alphaMultiplier is the alpha property.
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& ct);
    ColorTransform concatenatedColorTransform() const;
    const FilterList& filters() const { return filters_; }
    void setFilters(const FilterList& filters);  // copies the filters
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    // The mask's filled area (its vector shapes; the bounds of bitmaps and text)
    // clips this object; the mask object itself is not drawn.
    void setMask(std::shared_ptr<DisplayObject> mask);
    // The object that uses this one as its mask, if any.
    DisplayObject* maskOwner() const { return maskOwner_; }
    // Shows only this rectangle of the local space, moved to the origin.
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r);
    // Draws the object (and its subtree) once into an off-screen picture that is
    // reused while nothing inside changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);

    // --- geometry queries ---
    // Bounds of the object and its subtree in `targetSpace`'s coordinates (this
    // object's own when null); getRect() leaves out line widths.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getRect(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;
    // The pointer's position in local coordinates (0, 0 off the stage).
    double mouseX() const;
    double mouseY() const;
    // Stage coordinates. Without shapeFlag the bounds are tested, with it the
    // filled shapes (alpha-0 fills count as filled). Invisible objects still test
    // their geometry, as the classic call does.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Whether the stage-space bounds of both objects overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether the filled shapes of the object or its subtree cover the point
    // given in this object's local coordinates (masks of children left out).
    bool hitsShape(const Point& local) const;

    // --- events: capture, target and bubble over the parent chain ---
    bool dispatchEvent(Event& event) override;
    bool willTrigger(std::string_view type) const override;
    // Whether a listener of either type is here or above (one walk up).
    bool willTrigger(std::string_view type, std::string_view other) const;

    // Marks what this object draws as changed: its area is redrawn on the next
    // frame and cached pictures of it and its ancestors are refreshed. Also
    // resets cached bounds (call it after content bounds change).
    void invalidate();

    // A timeline wholly out of sight lets its display list fall behind its
    // frame (see MovieClip); this brings every such list of the subtree up to
    // date. The geometry queries and the containers' accessors call it, and
    // code that walks displayChildren() for what the timelines show calls it
    // first.
    void bringUpToDate() const;

    // --- subclass hooks ---
    // The objects drawn inside this one, bottom first (a container's children,
    // a button's current state), as they stand: a timeline out of sight may
    // lag behind its frame (bringUpToDate()).
    virtual std::span<const std::shared_ptr<DisplayObject>> displayChildren() const { return {}; }

protected:
    // Bounds of the object's own content (not its children) in local coordinates;
    // line widths included when `withStrokes`. Empty by default.
    virtual Rectangle contentBounds(bool withStrokes) const;
    // Draws the object's own content (below its children) in local coordinates.
    virtual void renderContent(RenderContext& ctx);
    // The vector graphics the object draws as its content (shapes and sprites),
    // or nullptr: masks clip to their fills.
    virtual const Graphics* vectorGraphics() const { return nullptr; }
    // Whether the own content draws glyphs (text). Turned or skewed, cairo
    // places a glyph that falls near a half pixel one pixel apart on targets
    // whose device offsets differ, so such content draws other pixels in a
    // picture of its own than on the frame.
    virtual bool drawsGlyphs() const { return false; }
    // Whether the own content covers the local point (shapeFlag: the filled area
    // rather than the bounds).
    virtual bool hitTestContent(const Point& local, bool shapeFlag) const;
    // Runs once per stage frame for every object on the stage, in display order,
    // before the frame's "enterFrame" events. Timeline clips advance here.
    virtual void advanceFrame() {}
    // Whether advanceFrame() has work to do while on the stage (timeline
    // clips that move or owe a script); only such objects get it.
    void setAdvances(bool on);
    void listenersChanged(std::string_view type) override;
    // The tree changed around the object (called before the events are sent).
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    // --- display lists that fall behind while out of sight ---
    // An object whose display list lags (setLagging) brings it up to date in
    // catchUp(); before each render the stage asks every lagging object
    // whether it has come into sight and brings those up to date. The list is
    // brought up to date, too, before the object leaves the stage.
    virtual void catchUp() {}
    virtual bool comesIntoSight() const { return true; }
    // Whether the object is known, without testing again, to be wholly unseen
    // with all it holds (stillUnseen()).
    virtual bool knownUnseen() const { return false; }
    void setLagging(bool on);
    bool lagging() const { return lagging_; }
    // The own list brought up to date (the containers' accessors).
    void ownListUpToDate() const {
        if (lagging_) const_cast<DisplayObject*>(this)->catchUp();
    }
    // Whether nothing of the subtree, with `reach` added to what it holds (an
    // area of its content space, `reachPad` screen pixels of filters around
    // it), reaches the stage's picture: it is hidden or under a hidden holder,
    // or it lies wholly outside the stage or outside a scroll window or a mask
    // around it, the filters of its holders counted. A mask, a part of one and
    // an object with a scroll window of its own are never unseen.
    bool whollyUnseen(const Rectangle& reach, double reachPad) const;
    // Whether the subtree found unseen by the last of those tests still is:
    // its list has lagged since, nothing that could bring it into sight
    // changed (Stage::sightChanges_), and what it holds still lies inside
    // `reach` with no more filters' pixels. False when that is not known (a
    // subtree found outside a mask is tested again each time: a mask moves
    // without a word to what it clips).
    bool stillUnseen(const Rectangle& reach) const;
    // Plays `frames` frame ticks over `subtree` as the stage's tick would
    // have (the advance hooks in display order, then "enterFrame"), for a
    // subtree made late that was to have played them.
    static void playFrames(DisplayObject& subtree, int frames);
    // The frame tick whose advance hooks are under way (the stage's, or one
    // that playFrames() plays), 0 when none: each tick has its own number.
    static std::uint64_t tickUnderWay();
    // Whether the advance hooks under way are a stage's own frame tick (not
    // one that playFrames() plays for a subtree made late).
    static bool stageTickUnderWay();
    // A subtree made during the advance hooks of the tick under way, which
    // was to have had this tick's advance: it gets it after the tick's other
    // hooks.
    static void joinTick(std::shared_ptr<DisplayObject> subtree);

    // Children hooks for subclasses that hold display objects other than as
    // container children (buttons' states): adopt sets parent and stage links.
    void adoptChild(DisplayObject& child);
    void releaseChild(DisplayObject& child);
    // Which objects on the stage take part in the frame tick, or their order,
    // may have changed (an object started or stopped ticking, a child holding
    // one came, went or moved, a button shows another state).
    void tickOrderMayChange() const;

private:
    // A child came: under a blend mode other than "normal" that changes how
    // the whole of this object is composed.
    void piecesChanged();
    // Marks the area of a child just added (and, when it holds "alpha" or
    // "erase", the whole of the groups around it, which then compose their
    // pieces first), then what its coming changes in this object.
    void childArrived(DisplayObject& child);
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class Painter;
    friend class Backdrop;
    friend class StageRenderer;
    friend class InteractiveObject;

    // Bounds of the subtree in local space; cached for culling and dirty areas.
    struct Extent {
        Rectangle rect;        // local, strokes included
        double screenPad = 0;  // screen pixels added by filters inside
    };
    // What the content and the children shown cover (a hidden child draws
    // nothing, so it counts for nothing).
    const Extent& extent() const;
    // The subtree's area on the stage (filters included), for redraw.
    Rectangle stageExtent() const;
    void boundsChanged();     // this object's extent is stale, and its ancestors'
    void transformChanged();  // matrix changed
    Rectangle boundsIn(const Matrix& toTarget, bool withStrokes) const;
    // The matrix from the space of the drawn content and children (scroll
    // rectangle applied) to the parent's space.
    Matrix contentToParent() const;
    // `wholePictures`: the change reaches the whole of the pictures around the
    // object (it is or was "alpha", see markRedraw()).
    void markRedraw(bool wholePictures = false);
    void setStage(Stage* stage);  // recursive
    void updateMatrix() const;

    std::string name_;
    DisplayObject* parent_ = nullptr;
    Stage* stage_ = nullptr;
    DisplayObject* maskOwner_ = nullptr;

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double skewX_ = 0, skewY_ = 0;  // radians, beyond rotation (from setMatrix)
    mutable Matrix matrix_;
    mutable bool matrixValid_ = true;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blend_ = BlendMode::Normal;
    ColorTransform color_;  // alphaMultiplier unused (alpha_ holds it)
    FilterList filters_;
    std::shared_ptr<DisplayObject> mask_;
    std::optional<Rectangle> scrollRect_;

    // Redraw bookkeeping (owned by the stage's renderer).
    mutable Extent extent_;
    mutable bool extentValid_ = false;
    // The extent's rectangle in the parent's space (the matrix applied), kept
    // until either changes: a holder of many children measuring itself anew
    // after one of them moved transforms only that one.
    mutable Rectangle extentInParent_;
    mutable bool extentInParentValid_ = false;
    const Rectangle& extentInParent() const;
    // The edges of what the content and the children shown cover, before a
    // scroll window (valid with extent_ when `extentCovers_`): minimum and
    // maximum of each piece's edges, whatever order the pieces come in.
    mutable double extentLeft_ = 0, extentTop_ = 0, extentRight_ = 0, extentBottom_ = 0;
    mutable bool extentCovers_ = false;
    mutable double extentChildPad_ = 0;  // the most screen pixels a child's filters add
    // One child whose place changed while it lay wholly inside the extent's
    // edges: the extent is then the old one grown by the child's new place
    // (the other pieces still reach every edge), unless the filters' pixels
    // it added were the most and are now fewer (`extentGrowsPad_`: those it
    // added before).
    mutable const DisplayObject* extentGrowsBy_ = nullptr;
    mutable double extentGrowsPad_ = 0;
    // The extents above this object after its place in its parent changed;
    // `wasKnown` and `was` tell where it lay before.
    void renewExtentsAbove(bool wasKnown, const Rectangle& was);
    Rectangle drawnArea_;         // where the subtree was drawn last, stage pixels
    bool pendingRedraw_ = false;  // queued on the stage's changed list
    bool subtreeChanged_ = true;  // something inside changed since the cached picture
    // The last change to the object or anything inside it, on one count of
    // changes shared by every object (kept pictures of runs of children).
    std::uint64_t changedAt_ = 0;
    // The last change to the object itself (its content, its mask, the list of
    // its children), on the same count.
    std::uint64_t ownChangedAt_ = 0;
    static std::uint64_t changeCount_;
    // Objects in the subtree, this one included, composed with a blend mode
    // other than "normal" or "layer" (which read what lies below).
    int blends_ = 0;
    // Sets changedAt_ of the object, of everything it is drawn inside and of
    // what it masks.
    void stampChanged();
    // Objects in the subtree, this one included, that take part in the stage's
    // frame tick: timeline clips that move or owe a script, and listeners of
    // "enterFrame" (ticks_ for this one).
    int tickers_ = 0;
    bool ticks_ = false;
    // A child's part in the tick changed (a container then lists its ticking
    // children again).
    mutable bool tickingChildrenStale_ = false;
    bool advances_ = false;
    bool hearsEnterFrame_ = false;
    void updateTicks();
    // Objects in the subtree, this one included, whose display list lags.
    int laggers_ = 0;
    bool lagging_ = false;
    // When whollyUnseen() last found the subtree unseen (the stage's count of
    // changes of sight, 0: not known) and the filters' pixels inside.
    mutable std::uint64_t unseenAt_ = 0;
    mutable double unseenPad_ = 0;
    // A change that may bring a lagging subtree here or below into sight.
    void sightChanged() const;
    // Adds to the counts of this object and of every object it is drawn inside.
    void addToSubtreeCounts(int blends, int tickers, int laggers = 0);
    // The ticking objects of the subtree below this one, in display order.
    void collectTicking(std::vector<std::shared_ptr<DisplayObject>>& out);
    std::uint64_t serial_ = 0;          // the order objects were made in
    std::uint64_t tickMark_ = 0;        // the stage frame that last took it as a root
    DisplayObject* earPrev_ = nullptr;  // the objects that hear "enterFrame"
    DisplayObject* earNext_ = nullptr;
    static DisplayObject* earHead_;
    static std::uint64_t serialCount_;
    // The advance hooks of a frame tick, while they run (innermost first).
    struct TickScope {
        TickScope();
        ~TickScope();
        TickScope(const TickScope&) = delete;
        TickScope& operator=(const TickScope&) = delete;
        // The advance of this tick for the subtrees that joined it.
        void playJoined();
        std::uint64_t number;
        std::vector<std::shared_ptr<DisplayObject>> joined;
        TickScope* outer;
        bool ofStage = false;
    };
    static TickScope* tickScope_;
    static std::uint64_t tickCount_;
    std::unique_ptr<RenderCache> cache_;

    // Every live display object is on one list, so that "enterFrame" also
    // reaches objects off the display list.
    DisplayObject* allPrev_ = nullptr;
    DisplayObject* allNext_ = nullptr;
    static DisplayObject* allHead_;
};

}  // namespace platform
