// Child order, names, the container API, tree events and safe removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Joins the child names from bottom to top, so "cab" means that c is drawn first and b lies on
// top.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

}  // namespace

TEST(DisplayList, ChildOrderAndIndexOperations) {
    auto box = std::make_shared<Sprite>();
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    box->addChild(a);
    box->addChild(b);
    box->addChildAt(c, 0);  // bottom
    EXPECT_EQ(order(*box), "cab");
    box->addChildAt(d, 3);  // top (index == numChildren)
    EXPECT_EQ(order(*box), "cabd");
    EXPECT_EQ(box->getChildIndex(*a), 1);
    EXPECT_EQ(box->getChildAt(0).get(), c.get());
    EXPECT_EQ(box->getChildByName("b").get(), b.get());
    EXPECT_EQ(box->getChildByName("zz"), nullptr);

    // The index counts after the child has been taken out: "cabd" without c is "abd", and c goes
    // in at 3, behind d.
    box->setChildIndex(*c, 3);
    EXPECT_EQ(order(*box), "abdc");
    box->swapChildren(*a, *c);
    EXPECT_EQ(order(*box), "cbda");
    box->swapChildrenAt(0, 1);
    EXPECT_EQ(order(*box), "bcda");
    // Adding a present child again moves it to the top.
    box->addChild(b);
    EXPECT_EQ(order(*box), "cdab");
    EXPECT_EQ(box->removeChildAt(1).get(), d.get());
    EXPECT_EQ(d->parent(), nullptr);
    box->removeChild(*a);
    EXPECT_EQ(order(*box), "cb");
    EXPECT_EQ(box->numChildren(), 2);
    box->removeChildren();
    EXPECT_EQ(box->numChildren(), 0);
}

TEST(DisplayList, FirstChildWithANameWins) {
    auto box = std::make_shared<Sprite>();
    auto first = named("x"), second = named("x");
    box->addChild(first);
    box->addChild(second);
    EXPECT_EQ(box->getChildByName("x").get(), first.get());
    EXPECT_EQ(box->getChild<Sprite>("x").get(), first.get());
    // Both children named "x" are Sprites, so asking for a Shape gives null and does not throw.
    EXPECT_EQ(box->getChild<Shape>("x"), nullptr);
}

TEST(DisplayList, ReparentingMovesTheChild) {
    auto one = named("one"), two = named("two"), kid = named("kid");
    one->addChild(kid);
    // No removal is needed first: adding a child to a new parent takes it out of the old one, so
    // it is never in two lists.
    two->addChild(kid);
    EXPECT_EQ(one->numChildren(), 0);
    EXPECT_EQ(kid->parent(), two.get());
    EXPECT_TRUE(two->contains(kid.get()));
    // A container counts as containing itself.
    EXPECT_TRUE(two->contains(two.get()));
    EXPECT_FALSE(one->contains(kid.get()));
}

TEST(DisplayList, BadArgumentsRaiseRangeError) {
    auto box = named("box"), inner = named("inner"), stranger = named("s");
    box->addChild(inner);
    EXPECT_THROW(box->getChildAt(1), RangeError);
    EXPECT_THROW(box->getChildAt(-1), RangeError);
    // With one child the valid places for adding are 0 and 1, so 3 is refused.
    EXPECT_THROW(box->addChildAt(named("n"), 3), RangeError);
    EXPECT_THROW(box->removeChildAt(5), RangeError);
    EXPECT_THROW(box->removeChild(*stranger), RangeError);
    EXPECT_THROW(box->getChildIndex(*stranger), RangeError);
    // Moving is stricter than adding: the child already takes up a place, so with one child only
    // index 0 is valid and 1 is out of range.
    EXPECT_THROW(box->setChildIndex(*inner, 1), RangeError);
    EXPECT_THROW(box->addChild(box), RangeError);    // itself
    // The inner sprite is a child of box, so this would close a loop in which each one is the
    // other's ancestor.
    EXPECT_THROW(inner->addChild(box), RangeError);  // an ancestor
    EXPECT_THROW(box->addChild(nullptr), RangeError);
    // The refused calls left the list as it was, with inner still its only child.
    EXPECT_EQ(box->numChildren(), 1);
}

TEST(DisplayList, AddedAndStageEventsReachTheSubtree) {
    auto stage = Stage::create(100, 100);
    auto parent = named("p"), child = named("c"), grandchild = named("g");
    child->addChild(grandchild);
    std::vector<std::string> log;
    // The listeners hold raw pointers, which works because the three shared pointers above outlive
    // every event fired here. The "<-bubbled" mark shows that a listener ran for an event aimed at
    // another object.
    for (auto* o : {parent.get(), child.get(), grandchild.get()}) {
        for (auto type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
            o->addEventListener(type, [&log, o](Event& e) {
                log.push_back(o->name() + ":" + e.type() + (e.target() == o ? "" : "<-bubbled"));
            });
        }
    }
    parent->addChild(child);  // off stage: "added" only
    // The grandchild hears nothing, since "added" goes to the object that was added and up through
    // its parents, not down to its children.
    EXPECT_EQ(log, (std::vector<std::string>{"c:added", "p:added<-bubbled"}));
    log.clear();
    stage->addChild(parent);
    // The stage event goes to each object of the subtree, parent before child. It does not bubble,
    // or p would also log the events of c and g.
    EXPECT_EQ(log, (std::vector<std::string>{"p:added", "p:addedToStage", "c:addedToStage", "g:addedToStage"}));
    EXPECT_EQ(grandchild->stage(), stage.get());
    log.clear();
    parent->removeChild(*child);
    // "removed" still bubbles to p, so it is sent while the child is linked to its parent, and the
    // stage events of the subtree follow it.
    EXPECT_EQ(
        log, (std::vector<std::string>{"c:removed", "p:removed<-bubbled", "c:removedFromStage", "g:removedFromStage"}));
    EXPECT_EQ(grandchild->stage(), nullptr);
}

TEST(DisplayList, ListenersMayRemoveObjectsDuringTreeEvents) {
    auto stage = Stage::create(100, 100);
    auto box = named("box");
    stage->addChild(box);
    auto a = named("a"), b = named("b");
    box->addChild(a);
    box->addChild(b);
    // Removing a sibling and itself while the removal events run.
    a->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
        // The parent check keeps this from removing b twice, as removeChild throws for an object
        // that is not a child.
        if (b->parent()) box->removeChild(*b);
    });
    box->removeChild(*a);
    EXPECT_EQ(box->numChildren(), 0);
    // A listener that drops the last reference to the object it listens on.
    auto temp = named("temp");
    // The weak pointer lets the test see when the object dies without keeping it alive.
    std::weak_ptr<Sprite> weak = temp;
    stage->addChild(temp);
    temp->addEventListener(Event::REMOVED, [&](Event&) { temp.reset(); });
    // The pointer returned by lock() lives until the end of this statement, so the reference stays
    // valid while the listener resets temp. After that no owner may remain, which the next line
    // checks.
    stage->removeChild(*weak.lock());
    EXPECT_TRUE(weak.expired());
}

TEST(DisplayList, FrameTickRunsHooksInDisplayOrderThenEnterFrame) {
    struct Probe : Sprite {
        std::vector<std::string>* log;
        // Calling setAdvances(true) is what signs the object up for advanceFrame on each tick.
        Probe() { setAdvances(true); }
        void advanceFrame() override { log->push_back("advance " + name()); }
    };
    std::vector<std::string> log;
    auto stage = Stage::create(50, 50);
    auto make = [&](const std::string& n) {
        auto p = std::make_shared<Probe>();
        p->setName(n);
        // The log pointer must be set before the first tick, because advanceFrame writes through
        // it.
        p->log = &log;
        return p;
    };
    auto a = make("a"), a1 = make("a1"), b = make("b"), off = make("off");
    stage->addChild(a);
    a->addChild(a1);
    stage->addChild(b);
    for (auto* o : {a.get(), b.get(), off.get()})
        o->addEventListener(Event::ENTER_FRAME, [&log, o](Event&) { log.push_back("enterFrame " + o->name()); });
    stage->tick();
    // All advance hooks run before the first enterFrame event. The object off was never put on the
    // stage, yet it gets both, after those on the stage. a1 has no enterFrame listener and so
    // appears once.
    EXPECT_EQ(log, (std::vector<std::string>{"advance a", "advance a1", "advance b", "advance off", "enterFrame a",
                                             "enterFrame b", "enterFrame off"}));

    // Removing and dropping a later object from an enterFrame listener is safe.
    log.clear();
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        // On the second tick b is already null, so the pointer is tested before its parent is
        // asked for.
        if (b && b->parent()) stage->removeChild(*b);
        b.reset();
    });
    stage->tick();
    stage->tick();
    // One entry per tick shows that the walk still reaches a1 after b was dropped during the first
    // tick.
    EXPECT_EQ(std::count(log.begin(), log.end(), "advance a1"), 2);
}

// The tick keeps the list of the children it walks to; each change to the
// children, or to which of them tick, shows in the next tick's order.
TEST(DisplayList, FrameTickFollowsTheChildrenAsTheyChange) {
    struct Probe : Sprite {
        std::vector<std::string>* log = nullptr;
        void advanceFrame() override { log->push_back(name()); }
        void ticking(bool on) { setAdvances(on); }
    };
    std::vector<std::string> log;
    auto stage = Stage::create(50, 50);
    auto box = std::make_shared<Sprite>();
    stage->addChild(box);
    std::vector<std::shared_ptr<Probe>> p;
    for (const char* n : {"a", "b", "c", "d"}) {
        p.push_back(std::make_shared<Probe>());
        p.back()->setName(n);
        p.back()->log = &log;
        box->addChild(p.back());
    }
    p[1]->ticking(true);
    p[3]->ticking(true);
    // Clears the log before ticking and returns a copy, so each expectation below sees exactly one
    // tick.
    auto tick = [&] {
        log.clear();
        stage->tick();
        return log;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(tick(), (L{"b", "d"}));
    box->swapChildren(*p[1], *p[3]);
    // The children are now a, d, c, b, of which only d and b tick.
    EXPECT_EQ(tick(), (L{"d", "b"}));
    p[0]->ticking(true);   // a still child starts
    p[2]->addChild(p[1]);  // a ticking child moves under a still one
    // The children are a, d, c, with b inside c. The walk passes through c, which does not tick
    // itself, to reach b.
    EXPECT_EQ(tick(), (L{"a", "d", "b"}));
    box->setChildIndex(*p[0], 2);
    p[3]->ticking(false);
    // Moving a to index 2 gives d, c, a. With d switched off, b inside c comes first and a
    // follows.
    EXPECT_EQ(tick(), (L{"b", "a"}));
    box->removeChild(*p[2]);
    // Taking c out takes b along. b still has its hook switched on, but it has left the stage and
    // has no enterFrame listener, and it is not ticked.
    EXPECT_EQ(tick(), (L{"a"}));
}
