#pragma once
// The platform's event dispatcher.
//
// Listeners are kept per event type. Each listener has an identity:
//  * every add returns a ListenerId, which removes exactly that listener;
//  * an add may also name a ListenerKey (an owner object, optionally together
//    with one of its member functions or a tag). Adding a second listener with
//    the same (type, key, useCapture) is ignored and returns the id of the first,
//    whose priority stays; removeEventListener(type, key, useCapture) removes it.
//    This mirrors "the same function added twice is one listener".
// Listeners without a key are always distinct.
//
// Order: higher priority first; equal priorities in the order they were added.
// Dispatch is safe against changes made by listeners: a listener added during a
// dispatch is not called by that dispatch; a listener removed during a dispatch
// is not called afterwards; the dispatcher itself may be destroyed by one of its
// listeners (the dispatch then ends at once). Removing an absent listener does
// nothing.
//
// Capture/target/bubble over a display tree is built by the display objects on
// top of invokeListeners(), which runs this object's listeners of one phase.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/events/Event.h"

namespace platform {

using Listener = std::function<void(Event&)>;

// 0 is never a valid id.
using ListenerId = std::uint64_t;

// Identity of a listener: an owner plus an optional member function or tag.
class ListenerKey {
public:
    ListenerKey() = default;
    explicit ListenerKey(const void* owner, std::uintptr_t tag = 0) : owner_(owner) {
        std::memcpy(method_.data(), &tag, sizeof tag);
    }
    // The owner together with one of its member functions.
    template <class C, class M>
    ListenerKey(const C* owner, M C::*method) : owner_(owner) {
        static_assert(sizeof method <= sizeof(method_), "member pointer too large for a listener key");
        std::memcpy(method_.data(), &method, sizeof method);
    }

    const void* owner() const { return owner_; }
    bool empty() const { return owner_ == nullptr; }
    bool operator==(const ListenerKey&) const = default;

private:
    const void* owner_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
};

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Adds a listener without a key; every call adds a new listener.
    ListenerId addEventListener(std::string_view type, Listener listener, bool useCapture = false, int priority = 0);
    // Adds a listener with a key; ignored (returns the existing id) when the same
    // (type, key, useCapture) is already listening. An empty key acts as no key.
    ListenerId addEventListener(std::string_view type, const ListenerKey& key, Listener listener,
                                bool useCapture = false, int priority = 0);

    // Convenience: a member function of `object` as listener, keyed by (object,
    // method), so the same pair added twice is one listener. E may be Event or a
    // subclass; an event of another class is not passed to it.
    template <class C, class E>
    ListenerId addEventListener(std::string_view type, C* object, void (C::*method)(E&), bool useCapture = false,
                                int priority = 0) {
        return addEventListener(type, ListenerKey(static_cast<const C*>(object), method), bindMember(object, method),
                                useCapture, priority);
    }

    void removeEventListener(ListenerId id);
    void removeEventListener(std::string_view type, const ListenerKey& key, bool useCapture = false);
    template <class C, class E>
    void removeEventListener(std::string_view type, C* object, void (C::*method)(E&), bool useCapture = false) {
        removeEventListener(type, ListenerKey(static_cast<const C*>(object), method), useCapture);
    }
    // Removes every listener whose key has this owner (whatever its method/tag).
    void removeEventListenersOf(const void* owner);
    void removeAllEventListeners();

    // Whether any listener (either phase) is registered for the type.
    bool hasEventListener(std::string_view type) const;
    bool hasEventListener(std::string_view type, const ListenerKey& key, bool useCapture = false) const;
    // Whether a listener of this type exists on this object or (for display
    // objects, which override it) on any object a dispatch would visit.
    virtual bool willTrigger(std::string_view type) const { return hasEventListener(type); }

    // Dispatches to this object: target and currentTarget become this object and
    // the phase AT_TARGET; the non-capture listeners run. An event that was
    // already dispatched once is cloned first. Returns false when a cancelable
    // event had its default prevented.
    virtual bool dispatchEvent(Event& event);

    // Runs this object's listeners of one phase (useCapture listeners when
    // `capture`, the others otherwise) for an event whose target and phase the
    // caller has set; sets currentTarget to this object. Honours
    // stopImmediatePropagation. Returns false when this object was destroyed by
    // one of its listeners (the caller must not touch it again).
    bool invokeListeners(Event& event, bool capture);

    // Number of listeners for the type (both phases); for tests and diagnostics.
    std::size_t listenerCount(std::string_view type) const;

protected:
    // The first listener of a type came or the last one went ("" for every
    // type at once).
    virtual void listenersChanged(std::string_view type) { (void)type; }

private:
    struct Entry {
        ListenerId id = 0;
        ListenerKey key;
        bool capture = false;
        int priority = 0;
        bool removed = false;
        Listener fn;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    template <class C, class E>
    static Listener bindMember(C* object, void (C::*method)(E&)) {
        if constexpr (std::is_same_v<E, Event>) {
            return [object, method](Event& e) { (object->*method)(e); };
        } else {
            return [object, method](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
            };
        }
    }

    ListenerId insert(std::string_view type, const ListenerKey& key, Listener listener, bool capture, int priority);
    // The list for a type, copied first when a dispatch holds the current one.
    List& writableList(std::shared_ptr<List>& slot);
    void eraseWhere(std::string_view type, const std::function<bool(const Entry&)>& match);

    std::unordered_map<std::string, std::shared_ptr<List>, StringHash, std::equal_to<>> lists_;
    LifeGuard alive_;
};

}  // namespace platform
