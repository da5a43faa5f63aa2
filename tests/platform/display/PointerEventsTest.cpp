// Event phases over the display tree, pointer routing with the mouse flags,
// alpha-0 fills, roll over/out, release outside, keyboard focus and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// The fill is drawn from local (0, 0) and the sprite is then moved to (x, y), so local coordinates
// in events count from the rectangle's own corner. alpha goes to the fill only, not to the
// object's alpha property.
std::shared_ptr<Sprite> filled(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// An unnamed display object reads as "stage", so each object that shows up in a log needs a name.
// Null and dispatchers that are not display objects fail the cast and give "?".
std::string nameOf(const EventDispatcher* d) {
    auto* o = dynamic_cast<const DisplayObject*>(d);
    return o ? (o->name().empty() ? "stage" : o->name()) : "?";
}

// The listeners keep this recorder's address and a reference to the object, so both must stay
// where they are for as long as events can reach them.
struct Recorder {
    std::vector<std::string> log;
    void listen(DisplayObject& o, std::string_view type, bool capture = false) {
        o.addEventListener(
            type,
            [this, &o](Event& e) {
                const char* phase = e.eventPhase() == EventPhase::Capturing  ? "capture"
                                    : e.eventPhase() == EventPhase::AtTarget ? "target"
                                                                             : "bubble";
                // The name is that of the listening object, not of the event's target: a press on
                // inner heard by outer is logged as "mouseDown outer bubble".
                log.push_back(std::string(e.type()) + " " + nameOf(&o) + " " + phase);
            },
            capture);
    }
};

}  // namespace

class PointerEvents : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the stage starts empty and the log starts
    // blank. Points over no child, such as (300, 250), resolve to the stage itself.
    std::shared_ptr<Stage> stage = Stage::create(400, 300);
    Recorder rec;
};

TEST_F(PointerEvents, CaptureTargetAndBubblePhasesInOrder) {
    auto outer = filled("outer", 0, 0, 200, 200), inner = filled("inner", 10, 10, 50, 50);
    stage->addChild(outer);
    outer->addChild(inner);
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(outer.get()),
                             static_cast<DisplayObject*>(inner.get())}) {
        rec.listen(*o, MouseEvent::MOUSE_DOWN, true);
        rec.listen(*o, MouseEvent::MOUSE_DOWN, false);
    }
    // Six listeners are registered but five entries come out: at the target only the non-capture
    // listener runs, so inner is logged once.
    stage->pointerDown(20, 20);
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"mouseDown stage capture", "mouseDown outer capture", "mouseDown inner target",
                                        "mouseDown outer bubble", "mouseDown stage bubble"}));
}

TEST_F(PointerEvents, StopPropagationEndsAfterTheCurrentObject) {
    auto outer = filled("outer", 0, 0, 200, 200), inner = filled("inner", 10, 10, 50, 50);
    stage->addChild(outer);
    outer->addChild(inner);
    rec.listen(*stage, MouseEvent::CLICK);
    outer->addEventListener(MouseEvent::CLICK, [](Event& e) { e.stopPropagation(); });
    rec.listen(*outer, MouseEvent::CLICK);  // same object: still runs
    rec.listen(*inner, MouseEvent::CLICK);
    stage->pointerDown(20, 20);
    stage->pointerUp(20, 20);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"click inner target", "click outer bubble"}));

    rec.log.clear();
    // This listener sits one step further down than outer, whose capture listener stops the event
    // first, so it is never reached.
    inner->addEventListener(
        MouseEvent::CLICK, [](Event& e) { e.stopImmediatePropagation(); }, true, 0);
    // Priority 10 puts this ahead of the recorder's capture listener added below without a
    // priority. With equal priorities registration order would give the same result.
    outer->addEventListener(
        MouseEvent::CLICK, [](Event& e) { e.stopImmediatePropagation(); }, true, 10);
    rec.listen(*outer, MouseEvent::CLICK, true);
    // The listeners of the first half are still registered, so the empty log also shows that
    // neither the target nor the bubble phase was reached.
    stage->pointerDown(20, 20);
    stage->pointerUp(20, 20);
    EXPECT_TRUE(rec.log.empty());  // stopped in outer's capture, before its other capture listener
}

TEST_F(PointerEvents, TopmostMouseEnabledObjectTakesThePointer) {
    auto back = filled("back", 0, 0, 100, 100), front = filled("front", 50, 50, 100, 100);
    stage->addChild(back);
    stage->addChild(front);
    // The squares overlap from 50 to 100 on both axes. At (75, 75) front wins because it was added
    // later and so lies on top.
    EXPECT_EQ(stage->hitTarget(75, 75), front.get());
    EXPECT_EQ(stage->hitTarget(25, 25), back.get());
    EXPECT_EQ(stage->hitTarget(300, 250), stage.get());

    front->setMouseEnabled(false);  // falls through to what lies beneath
    EXPECT_EQ(stage->hitTarget(75, 75), back.get());
    front->setMouseEnabled(true);
    front->setVisible(false);
    EXPECT_EQ(stage->hitTarget(75, 75), back.get());
    front->setVisible(true);

    // A shape inside a sprite makes the sprite the target.
    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    // The holder draws nothing itself, so a hit at (305, 5) can only come from this shape.
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 10, 10);
    holder->addChild(shape);
    holder->setPosition(300, 0);
    stage->addChild(holder);
    EXPECT_EQ(stage->hitTarget(305, 5), holder.get());

    // mouseChildren off: the container takes hits on its children.
    auto group = filled("group", 200, 200, 10, 10);
    // Placed at (20, 0) in a group at (200, 200), the child covers x 220..230 on the stage, clear
    // of the group's own square at 200..210. A hit at (225, 205) is therefore on the child alone.
    auto child = filled("child", 20, 0, 10, 10);
    group->addChild(child);
    stage->addChild(group);
    EXPECT_EQ(stage->hitTarget(225, 205), child.get());
    group->setMouseChildren(false);
    EXPECT_EQ(stage->hitTarget(225, 205), group.get());
    // mouseEnabled off on the container with children on: children still take it.
    group->setMouseChildren(true);
    group->setMouseEnabled(false);
    EXPECT_EQ(stage->hitTarget(225, 205), child.get());
    // Only the group's own fill lies here, and with its mouse flag off the point falls through to
    // the stage.
    EXPECT_EQ(stage->hitTarget(205, 205), stage.get());
}

TEST_F(PointerEvents, AlphaZeroFillsTakeHitsButHolesDoNot) {
    auto glass = filled("glass", 0, 0, 100, 100, 0.0);
    stage->addChild(glass);
    EXPECT_EQ(stage->hitTarget(50, 50), glass.get());
    // A dim mask with a clear window: the window lets the pointer through.
    auto under = filled("under", 40, 40, 20, 20);
    // Index 0 puts it behind the glass, so it can be hit only where the glass has a hole.
    stage->addChildAt(under, 0);
    // Without this the old alpha-0 fill would remain and go on taking the hit at (50, 50).
    glass->graphics().clear();
    glass->graphics().beginFill(0, 0.5);
    glass->graphics().drawRect(0, 0, 100, 100);
    // Both rectangles belong to one fill, so the even-odd rule leaves 30..70 open. The object
    // beneath spans 40..60 and fits wholly inside that window.
    glass->graphics().drawRect(30, 30, 40, 40);
    glass->graphics().endFill();
    EXPECT_EQ(stage->hitTarget(50, 50), under.get());
    EXPECT_EQ(stage->hitTarget(10, 10), glass.get());
}

TEST_F(PointerEvents, MasksAndScrollRectsLimitHits) {
    auto s = filled("s", 0, 0, 100, 100);
    stage->addChild(s);
    // The mask is on the stage and above s, so without its role as a mask it would take the hit at
    // (5, 5) itself.
    auto m = filled("m", 0, 0, 10, 10);
    stage->addChild(m);
    s->setMask(m);
    EXPECT_EQ(stage->hitTarget(5, 5), s.get());
    EXPECT_EQ(stage->hitTarget(50, 50), stage.get());  // outside the mask; the mask itself takes nothing
    // Clearing the mask first leaves the scroll rectangle as the only limit: of the 100 wide
    // drawing just 0..20 still takes hits.
    s->setMask(nullptr);
    s->setScrollRect(Rectangle{0, 0, 20, 20});
    EXPECT_EQ(stage->hitTarget(50, 50), stage.get());
    EXPECT_EQ(stage->hitTarget(15, 15), s.get());
}

TEST_F(PointerEvents, ClickReleaseOutsideAndCoordinates) {
    auto button = filled("button", 100, 100, 50, 50);
    auto other = filled("other", 0, 0, 50, 50);
    stage->addChild(button);
    stage->addChild(other);
    std::vector<std::string> got;
    // No expected coordinate is negative, so -1 left over would show that the listener never ran.
    double localX = -1, localY = -1, stageX = -1;
    bool shift = false, down = false;
    button->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& me = dynamic_cast<MouseEvent&>(e);
        // The button stands at (100, 100), so a press at (110, 120) gives local (10, 20), while
        // stageX stays 110.
        localX = me.localX, localY = me.localY, stageX = me.stageX;
        shift = me.shiftKey, down = me.buttonDown;
    });
    for (auto t : {MouseEvent::CLICK, MouseEvent::MOUSE_UP, MouseEvent::RELEASE_OUTSIDE})
        button->addEventListener(t, [&got](Event& e) { got.push_back(e.type()); });
    stage->pointerDown(110, 120, {false, false, true});
    EXPECT_DOUBLE_EQ(localX, 10);
    EXPECT_DOUBLE_EQ(localY, 20);
    EXPECT_DOUBLE_EQ(stageX, 110);
    EXPECT_TRUE(shift);
    EXPECT_TRUE(down);
    stage->pointerUp(120, 120);
    // The release is reported before the click that it completes.
    EXPECT_EQ(got, (std::vector<std::string>{"mouseUp", "click"}));
    got.clear();
    stage->pointerDown(110, 110);
    // This point lies on the other sprite. The button that took the press hears releaseOutside in
    // place of both mouseUp and click.
    stage->pointerUp(10, 10);  // released over another object
    EXPECT_EQ(got, (std::vector<std::string>{"releaseOutside"}));
}

TEST_F(PointerEvents, DoubleClickNeedsTheFlagAndTwoQuickClicks) {
    auto target = filled("t", 0, 0, 50, 50);
    stage->addChild(target);
    double now = 0;
    // The stage reads time from this variable, so the gaps between clicks are exact and do not
    // depend on how fast the test runs.
    stage->setClock([&] { return now; });
    int doubles = 0;
    target->addEventListener(MouseEvent::DOUBLE_CLICK, [&](Event&) { ++doubles; });
    // The time is set before the press, so press and release of one click share the same moment.
    auto click = [&](double t) {
        now = t;
        stage->pointerDown(10, 10);
        stage->pointerUp(10, 10);
    };
    click(0), click(100);
    EXPECT_EQ(doubles, 0);  // not enabled
    target->setDoubleClickEnabled(true);
    // The two clicks are 400 apart and count as a pair; the pair 600 apart further down does not.
    click(1000), click(1400);
    EXPECT_EQ(doubles, 1);
    // It comes only 50 after the second click, so it would count if a click could belong to two
    // pairs.
    click(1450);  // a third click starts over
    EXPECT_EQ(doubles, 1);
    click(3000), click(3600);  // too slow
    EXPECT_EQ(doubles, 1);
}

TEST_F(PointerEvents, OverOutAndRollEvents) {
    // a spans 0..50 and b 100..150, both inside the parent's 200 by 100 fill, so a move from one
    // to the other never leaves the parent.
    auto parent = filled("parent", 0, 0, 200, 100), a = filled("a", 0, 0, 50, 50), b = filled("b", 100, 0, 50, 50);
    stage->addChild(parent);
    parent->addChild(a);
    parent->addChild(b);
    for (DisplayObject* o : {static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(a.get()),
                             static_cast<DisplayObject*>(b.get())})
        for (auto t : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
            rec.listen(*o, t);
    // Entering runs from the outside in: each newly entered object gets its own rollOver as a
    // target, then a single mouseOver goes to a and bubbles.
    stage->pointerMove(10, 10);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"rollOver parent target", "rollOver a target", "mouseOver a target",
                                                 "mouseOver parent bubble"}));
    rec.log.clear();
    stage->pointerMove(110, 10);  // a to b inside the same parent: no roll on the parent
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"mouseOut a target", "mouseOut parent bubble", "rollOut a target",
                                        "rollOver b target", "mouseOver b target", "mouseOver parent bubble"}));
    rec.log.clear();
    // Leaving runs the other way: the bubbling mouseOut comes first, then rollOut from the
    // innermost object outwards.
    stage->pointerMove(300, 250);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"mouseOut b target", "mouseOut parent bubble", "rollOut b target",
                                                 "rollOut parent target"}));
}

TEST_F(PointerEvents, ListenersMayRemoveTheTargetDuringDispatch) {
    auto outer = filled("outer", 0, 0, 100, 100), inner = filled("inner", 0, 0, 50, 50);
    stage->addChild(outer);
    outer->addChild(inner);
    // A weak pointer lets the test see when the sprite is really destroyed without keeping it
    // alive.
    std::weak_ptr<Sprite> weakInner = inner;
    bool outerHeard = false;
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
        // removeChild takes the sprite out of the tree and the reset below drops the test's own
        // reference. Once pointerDown returns nothing may still own it, or the expired() check
        // fails.
        outer->removeChild(*weakInner.lock());
        inner.reset();
    });
    outer->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { outerHeard = true; });
    stage->pointerDown(10, 10);
    EXPECT_TRUE(weakInner.expired());
    EXPECT_TRUE(outerHeard);  // the bubble path was taken before the change
    // The pressed object no longer exists, so the release must cope without it; getting through
    // this call is the whole check.
    stage->pointerUp(10, 10);
}

TEST_F(PointerEvents, KeyboardGoesToTheFocusedObject) {
    // Returning true from acceptsTextInput is what lets a press give this sprite the focus. The
    // other overrides record what reaches it.
    struct Field : Sprite {
        std::string typed;
        std::vector<std::uint32_t> keys;
        bool acceptsTextInput() const override { return true; }
        void onTextInput(std::string_view t) override { typed += t; }
        void onKeyDown(KeyboardEvent& e) override { keys.push_back(e.keyCode); }
    };
    auto field = std::make_shared<Field>();
    field->setName("field");
    field->graphics().beginFill(0);
    field->graphics().drawRect(0, 0, 100, 20);
    stage->addChild(field);
    bool textOn = false;
    // The callback reports text entry switching on when the field takes the focus and off when the
    // focus is lost.
    stage->setTextInputListener([&](bool on) { textOn = on; });
    std::vector<std::string> seen;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& k = dynamic_cast<KeyboardEvent&>(e);
        seen.push_back(nameOf(k.target()) + " " + std::to_string(k.keyCode) + (k.ctrlKey ? " ctrl" : ""));
    });
    // Nothing has the focus yet, so the stage itself is the target, logged as "stage 13". The
    // field never sees this key, and its list holds only 65.
    stage->keyDown(Keyboard::ENTER);
    stage->pointerDown(10, 10);  // a press on a text-taking object focuses it
    stage->pointerUp(10, 10);
    EXPECT_EQ(stage->focus(), field.get());
    EXPECT_TRUE(textOn);
    stage->keyDown('A', 'a', {true, false, false});
    // Text arrives whole and apart from key events: the field gets the string, while the key log
    // stays at two entries.
    stage->textInput("你好");
    EXPECT_EQ(seen, (std::vector<std::string>{"stage 13", "field 65 ctrl"}));
    EXPECT_EQ(field->keys, std::vector<std::uint32_t>{65});
    EXPECT_EQ(field->typed, "你好");
    // Removing the focused object from the stage clears the focus.
    stage->removeChild(*field);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(textOn);
}

TEST_F(PointerEvents, SimpleButtonStatesFollowThePointer) {
    auto up = filled("up", 0, 0, 40, 20), over = filled("over", 0, 0, 40, 20), down = filled("down", 0, 0, 40, 20);
    // At (60, 10) the pointer is outside the 40 wide pictures but inside this 80 wide area, so the
    // state changes below depend on the hit state alone.
    auto hit = filled("hit", 0, 0, 80, 20);  // wider than the pictures
    auto button = std::make_shared<SimpleButton>(up, over, down, hit);
    button->setName("button");
    stage->addChild(button);
    EXPECT_EQ(button->currentState(), up);
    stage->pointerMove(60, 10);  // inside the hit state only
    EXPECT_EQ(button->currentState(), over);
    stage->pointerDown(60, 10);
    EXPECT_EQ(button->currentState(), down);
    int clicks = 0;
    // Added between press and release, it still counts one click, since the click is dispatched on
    // release.
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    stage->pointerUp(60, 10);
    EXPECT_EQ(clicks, 1);
    // The pointer is still inside the hit area after the release, so the button returns to the
    // over state, not to up.
    EXPECT_EQ(button->currentState(), over);
    stage->pointerMove(200, 200);
    EXPECT_EQ(button->currentState(), up);
    button->setEnabled(false);
    // The point lies in both the up picture and the hit state, yet a disabled button lets it
    // through to the stage.
    EXPECT_EQ(stage->hitTarget(10, 10), stage.get());
}
