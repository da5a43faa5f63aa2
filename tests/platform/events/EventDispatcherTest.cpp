/*
 * Checks how a dispatcher orders, adds, removes and runs its listeners, mostly by having them
 * append names to a list that is compared with the expected calls. The dispatchers stand alone, so
 * a plain dispatch makes the dispatcher both target and current target. Two tests call
 * invokeListeners directly, the step that runs one object's listeners for one phase. The rest
 * cover events that carry data, changes to the listener list in mid-dispatch, and listeners that
 * throw or destroy their dispatcher.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;

// The listener owns its copy of the name but only refers to the list, so the list must outlive
// every dispatch that can reach it.
Listener record(Calls& calls, std::string name) {
    return [&calls, name = std::move(name)](Event&) { calls.push_back(name); };
}

TEST(EventDispatcher, HigherPriorityFirstThenRegistrationOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> adds;  // name, priority
        Calls expected;
    };
    // In the last case b and d share priority 2 and come first in the order they were added, then
    // a and c with 1, then e with 0.
    const std::vector<Case> cases = {
        {{{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {{{"low", -1}, {"mid", 0}, {"high", 5}}, {"high", "mid", "low"}},
        {{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 2}, {"e", 0}}, {"b", "d", "a", "c", "e"}},
    };
    for (const auto& c : cases) {
        EventDispatcher d;
        Calls calls;
        for (const auto& [name, priority] : c.adds) d.addEventListener("x", record(calls, name), false, priority);
        Event e("x");
        d.dispatchEvent(e);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST(EventDispatcher, ListenersHearOnlyTheirTypeAndSeeTheTarget) {
    EventDispatcher d;
    Calls calls;
    d.addEventListener("a", record(calls, "a"));
    d.addEventListener("b", [&](Event& e) {
        calls.push_back("b");
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
        EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
    });
    Event b("b");
    d.dispatchEvent(b);
    // Dispatching a type that has no listeners is allowed and leaves the list at one entry.
    Event none("c");
    d.dispatchEvent(none);
    EXPECT_EQ(calls, Calls{"b"});
}

// Its address together with a member function forms the key under which a listener is found again.
struct Owner {
    Calls* calls;
    void onEvent(Event&) { calls->push_back("onEvent"); }
    void onOther(Event&) { calls->push_back("onOther"); }
};

TEST(EventDispatcher, KeyedDuplicatesAreIgnoredAndRemovableByKey) {
    EventDispatcher d;
    Calls calls;
    Owner owner{&calls};
    const ListenerId first = d.addEventListener("x", &owner, &Owner::onEvent);
    // 0 is what an add returns when it registers nothing, so a real id must differ from it.
    EXPECT_NE(first, 0u);
    // Same (type, object, method): one listener, first id and priority kept.
    EXPECT_EQ(d.addEventListener("x", &owner, &Owner::onEvent, false, 10), first);
    // Another method, or the capture phase, is another listener.
    d.addEventListener("x", &owner, &Owner::onOther);
    d.addEventListener("x", &owner, &Owner::onEvent, true);
    // The three are onEvent, onOther and onEvent for the capture phase; the repeated add did not
    // count.
    EXPECT_EQ(d.listenerCount("x"), 3u);
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, (Calls{"onEvent", "onOther"}));  // the capture one does not run at target

    // Without a capture argument only the listener for target and bubble goes. The capture one has
    // the same object and method but stays until removed separately.
    d.removeEventListener("x", &owner, &Owner::onEvent);
    EXPECT_TRUE(d.hasEventListener("x", ListenerKey(&owner, &Owner::onEvent), true));
    EXPECT_FALSE(d.hasEventListener("x", ListenerKey(&owner, &Owner::onEvent), false));
    calls.clear();
    Event e2("x");
    d.dispatchEvent(e2);
    EXPECT_EQ(calls, Calls{"onOther"});

    // Plain keys: an owner with a tag.
    int tagOwner = 0;
    // The second add returns the first one's id and its function is dropped, so the count below is
    // 2, not 3.
    EXPECT_EQ(d.addEventListener("y", ListenerKey(&tagOwner, 1), record(calls, "t1")),
              d.addEventListener("y", ListenerKey(&tagOwner, 1), record(calls, "t1again")));
    d.addEventListener("y", ListenerKey(&tagOwner, 2), record(calls, "t2"));
    EXPECT_EQ(d.listenerCount("y"), 2u);

    // This removes whatever is keyed to the owner in either phase: onOther and the capture onEvent
    // go together. The "y" listeners are keyed to another address and stay.
    d.removeEventListenersOf(&owner);
    EXPECT_EQ(d.listenerCount("x"), 0u);
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_EQ(d.listenerCount("y"), 2u);
}

TEST(EventDispatcher, UnkeyedAddsAreDistinctAndRemovingAbsentListenersDoesNothing) {
    EventDispatcher d;
    Calls calls;
    // Without a key nothing marks two adds as the same listener, so each gets its own id, and that
    // id is what removes it.
    const ListenerId a = d.addEventListener("x", record(calls, "a"));
    const ListenerId b = d.addEventListener("x", record(calls, "b"));
    EXPECT_NE(a, b);
    d.removeEventListener(a);
    d.removeEventListener(a);                   // already gone
    d.removeEventListener(ListenerId{999999});  // never existed
    d.removeEventListener("nothing", ListenerKey(&calls));
    d.removeEventListenersOf(&calls);
    d.removeEventListener(0);
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, Calls{"b"});
    // An empty function is refused with id 0, so no later dispatch tries to call it.
    EXPECT_EQ(d.addEventListener("x", Listener{}), 0u);
    // Events are made from literals, texts and the type constants alike.
    d.addEventListener(Event::COMPLETE, record(calls, "complete"));
    Event fromConstant(Event::COMPLETE);
    Event fromText(std::string("complete"));
    d.dispatchEvent(fromConstant);
    d.dispatchEvent(fromText);
    EXPECT_EQ(calls, (Calls{"b", "complete", "complete"}));  // an empty function is not added
}

TEST(EventDispatcher, ChangesDuringDispatchApplyToLaterDispatchesOnly) {
    EventDispatcher d;
    Calls calls;
    ListenerId victim = 0;
    ListenerId self = 0;
    // The ids are captured by reference because they are assigned only after the add calls return,
    // which is still before the first dispatch.
    self = d.addEventListener("x", [&](Event&) {
        calls.push_back("first");
        d.removeEventListener(self);                                  // removing itself while running
        d.removeEventListener(victim);                                // a later listener: must not run now
        // Priority 100 would put it ahead of the others, and in the second dispatch it does run
        // first. By then the self-removing listener and the victim are gone, which leaves "added"
        // and "second".
        d.addEventListener("x", record(calls, "added"), false, 100);  // must not run now
    });
    d.addEventListener("x", record(calls, "second"));
    victim = d.addEventListener("x", record(calls, "victim"));
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    calls.clear();
    Event e2("x");
    d.dispatchEvent(e2);
    EXPECT_EQ(calls, (Calls{"added", "second"}));
}

TEST(EventDispatcher, NestedDispatchOfTheSameTypeSeesTheChangedList) {
    EventDispatcher d;
    Calls calls;
    int depth = 0;
    d.addEventListener("x", [&](Event&) {
        calls.push_back("outer" + std::to_string(depth));
        // Only the outermost call dispatches again, which keeps the recursion finite. The name is
        // built before the increment, hence "outer0" and then "outer1".
        if (depth++ == 0) {
            d.addEventListener("x", record(calls, "late"));
            Event inner("x");
            d.dispatchEvent(inner);  // the inner dispatch sees the new listener
        }
    });
    Event e("x");
    d.dispatchEvent(e);
    // "late" appears once: the inner dispatch runs it, while the outer one goes on with the list
    // it started with.
    EXPECT_EQ(calls, (Calls{"outer0", "outer1", "late"}));
}

TEST(EventDispatcher, StopImmediatePropagationEndsTheDispatchStopPropagationDoesNot) {
    for (bool immediate : {false, true}) {
        EventDispatcher d;
        Calls calls;
        d.addEventListener("x", [&](Event& e) {
            calls.push_back("a");
            if (immediate) {
                e.stopImmediatePropagation();
            } else {
                e.stopPropagation();
            }
        });
        d.addEventListener("x", record(calls, "b"));
        Event e("x");
        d.dispatchEvent(e);
        // Both calls set this flag, so it cannot tell them apart; whether b still runs does.
        EXPECT_TRUE(e.propagationStopped());
        EXPECT_EQ(calls, immediate ? Calls{"a"} : (Calls{"a", "b"}));
    }
}

TEST(EventDispatcher, PreventDefaultOnlyForCancelableEvents) {
    EventDispatcher d;
    d.addEventListener("x", [](Event& e) { e.preventDefault(); });
    Event plain("x");
    // dispatchEvent returns false only when the default was prevented. This event is not
    // cancelable, so preventDefault has no effect and the result is true.
    EXPECT_TRUE(d.dispatchEvent(plain));
    Event cancelable("x", false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}

TEST(EventDispatcher, PayloadEventsReachTypedMemberListenersAndSurviveRedispatch) {
    struct Params {
        int id;
        std::string name;
    };
    struct Receiver {
        std::vector<int> ids;
        void onParams(DataEvent<Params>& e) { ids.push_back(e.data().id); }
    };
    EventDispatcher first;
    EventDispatcher second;
    Receiver receiver;
    // The listener takes DataEvent<Params> rather than Event, so the dispatcher has to check the
    // event's class before it calls the method.
    first.addEventListener("params", &receiver, &Receiver::onParams);
    second.addEventListener("params", &receiver, &Receiver::onParams);
    // Forward the event from the first dispatcher to the second.
    first.addEventListener("params", [&](Event& e) {
        EXPECT_EQ(e.target(), &first);
        // The event already has a target here, so second sends out a copy and the original keeps
        // pointing at first.
        second.dispatchEvent(e);
        EXPECT_EQ(e.target(), &first);  // the forwarded copy got its own target
    });
    DataEvent<Params> e("params", Params{7, "x"});
    first.dispatchEvent(e);
    // The same receiver listens on both dispatchers, so 7 is recorded once for the original and
    // once for the forwarded copy.
    EXPECT_EQ(receiver.ids, (std::vector<int>{7, 7}));

    // A plain Event of the same type is not handed to a listener of another class.
    Event plain("params");
    second.dispatchEvent(plain);
    EXPECT_EQ(receiver.ids.size(), 2u);

    // The clone keeps the class and the payload but not the target, even though e has been
    // dispatched, so it can be sent out afresh.
    auto copy = e.clone();
    auto* typed = dynamic_cast<DataEvent<Params>*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->data().name, "x");
    EXPECT_EQ(typed->target(), nullptr);
}

TEST(EventDispatcher, ADispatcherDestroyedByItsListenerEndsTheDispatch) {
    auto d = std::make_unique<EventDispatcher>();
    Calls calls;
    d->addEventListener("x", [&](Event&) {
        calls.push_back("a");
        // This destroys the dispatcher while its own loop is running. The captured variables are
        // locals of the test, so they stay valid.
        d.reset();
    });
    d->addEventListener("x", record(calls, "b"));
    Event e("x");
    // False reports that the run ended early. After the listener returns the loop may not touch
    // the dispatcher's members, and b is never called.
    EXPECT_TRUE(d->invokeListeners(e, false) == false);
    EXPECT_EQ(calls, Calls{"a"});
}

TEST(EventDispatcher, InvokeListenersRunsOnePhaseForTheDisplayTree) {
    EventDispatcher parent;
    EventDispatcher child;
    Calls calls;
    parent.addEventListener("x", record(calls, "parent-capture"), true);
    parent.addEventListener("x", record(calls, "parent-bubble"));
    child.addEventListener("x", [&](Event& e) {
        calls.push_back("child");
        EXPECT_EQ(e.currentTarget(), &child);
    });
    Event e("x", true);
    // Target and phase are set by hand, as invokeListeners runs the listeners of one object only
    // and leaves the route to its caller.
    e.setTarget(&child);
    e.setEventPhase(EventPhase::Capturing);
    // True means that nothing ended the run, so the caller may go on to the next object.
    EXPECT_TRUE(parent.invokeListeners(e, true));
    e.setEventPhase(EventPhase::AtTarget);
    child.invokeListeners(e, false);
    e.setEventPhase(EventPhase::Bubbling);
    parent.invokeListeners(e, false);
    EXPECT_EQ(calls, (Calls{"parent-capture", "child", "parent-bubble"}));
    // Each call sets the current target, which stays at the last object invoked, while the target
    // remains child.
    EXPECT_EQ(e.currentTarget(), &parent);
}

TEST(EventDispatcher, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> logged;
    // The sink is shared by the whole process and refers to a local vector, so it must be replaced
    // before this test ends.
    setLogSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    EventDispatcher d;
    Calls calls;
    d.addEventListener("x", [](Event&) { throw std::runtime_error("boom"); });
    d.addEventListener("x", record(calls, "after"));
    Event e("x");
    d.dispatchEvent(e);
    // Resetting comes before the checks because a failing ASSERT_EQ returns at once and would
    // leave the sink pointing at a destroyed vector.
    setLogSink({});
    EXPECT_EQ(calls, Calls{"after"});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

}  // namespace
}  // namespace platform
