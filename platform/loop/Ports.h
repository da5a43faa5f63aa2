#pragma once
// Ports: the interfaces one part of a run offers the others. A port is an
// abstract class that names itself:
//
//     class BattleFlowPort {
//     public:
//         static constexpr std::string_view PORT_NAME = "battle flow";
//         virtual ~BattleFlowPort() = default;
//         virtual void exitBattle(bool isNormalExit) = 0;
//     };
//
// Its owner implements it and provides the implementation once for the run
// (`provide`; `withdraw` before the implementation goes). The parts that use
// it say so when they are wired (`take`, naming themselves), and the start-up
// checks when the run starts (`check`): a port that is taken and provided by
// nobody is one error naming the port and its takers, before anything calls
// it. Calls reach the port through `findPort<P>()` (nullptr, after one warning
// per port, when it is missing: a tear-down, a test that leaves it out) or
// `needPort<P>()` (MissingPort when it is missing).
//
// The ports of a run are kept by its services (platform/loop/Services.h), so
// each test's loop starts with none.
#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace platform {

template <class P>
concept NamedPort = std::is_polymorphic_v<P> && requires {
    { P::PORT_NAME } -> std::convertible_to<std::string_view>;
};

class MissingPort : public std::logic_error {
public:
    explicit MissingPort(const std::string& what) : std::logic_error(what) {}
};

class Ports {
public:
    static constexpr std::string_view SERVICE_NAME = "ports";

    Ports() = default;
    Ports(const Ports&) = delete;
    Ports& operator=(const Ports&) = delete;

    // The ports of the current loop's run (std::logic_error without a loop).
    static Ports& current() { return Services::current().ensure<Ports>(); }
    // The current run's ports, nullptr outside a run or when none was used.
    static Ports* currentOrNull() {
        Services* services = Services::currentOrNull();
        return services ? services->lookup<Ports>() : nullptr;
    }

    // `impl` serves the port P until it is withdrawn; it must outlive that.
    // A port has one provider: a second one is a std::logic_error.
    template <NamedPort P>
    void provide(P& impl) {
        Entry& e = entry<P>();
        if (e.impl && e.impl != &impl)
            throw std::logic_error("the port \"" + std::string(P::PORT_NAME) + "\" is provided twice");
        e.impl = &impl;
        e.warned = false;
    }
    // Takes the port back from `impl` (nothing when another provides it).
    template <NamedPort P>
    void withdraw(const P& impl) {
        Entry* e = existing(typeid(P));
        if (e && e->impl == &impl) e->impl = nullptr;
    }
    // Records that `taker` uses the port P (checked by `check`).
    template <NamedPort P>
    void take(std::string_view taker) {
        Entry& e = entry<P>();
        if (std::find(e.takers.begin(), e.takers.end(), taker) == e.takers.end()) e.takers.emplace_back(taker);
    }

    template <NamedPort P>
    bool has() const {
        const Entry* e = existing(typeid(P));
        return e && e->impl;
    }
    // The port, or nullptr after one warning per port that its calls are refused.
    template <NamedPort P>
    P* find() {
        Entry& e = entry<P>();
        if (!e.impl && !e.warned) {
            e.warned = true;
            logWarning("port \"" + e.name + "\" is not provided; its calls are refused");
        }
        return static_cast<P*>(e.impl);
    }
    // The port; MissingPort when nobody provides it.
    template <NamedPort P>
    P& need() {
        Entry& e = entry<P>();
        if (!e.impl) throw MissingPort(describe(e));
        return *static_cast<P*>(e.impl);
    }

    // Every taken port that nobody provides, one line each in the order they
    // were first named.
    std::vector<std::string> missing() const {
        std::vector<std::string> out;
        for (const Entry& e : entries_)
            if (!e.impl && !e.takers.empty()) out.push_back(describe(e));
        return out;
    }
    // MissingPort naming the first taken port that nobody provides (and how
    // many others are missing); nothing when every taken port is provided.
    void check() const {
        const auto gaps = missing();
        if (gaps.empty()) return;
        std::string what = gaps.front();
        if (gaps.size() > 1) what += " (and " + std::to_string(gaps.size() - 1) + " more)";
        throw MissingPort(what);
    }

private:
    struct Entry {
        std::type_index key;
        std::string name;
        void* impl = nullptr;
        std::vector<std::string> takers;
        bool warned = false;
    };

    static std::string describe(const Entry& e) {
        std::string what = "the port \"" + e.name + "\" is not provided";
        for (std::size_t i = 0; i < e.takers.size(); ++i) what += (i == 0 ? "; taken by " : ", ") + e.takers[i];
        return what;
    }
    Entry* existing(std::type_index key) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
        return it == entries_.end() ? nullptr : &*it;
    }
    const Entry* existing(std::type_index key) const {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
        return it == entries_.end() ? nullptr : &*it;
    }
    template <NamedPort P>
    Entry& entry() {
        if (Entry* e = existing(typeid(P))) return *e;
        entries_.push_back(Entry{typeid(P), std::string(P::PORT_NAME), nullptr, {}, false});
        return entries_.back();
    }

    std::vector<Entry> entries_;
};

// The port P of the current run, or nullptr (with one warning per port) when
// it, or the loop, is missing.
template <NamedPort P>
P* findPort() {
    return Services::currentOrNull() ? Ports::current().find<P>() : nullptr;
}

// The port P of the current run; MissingPort when nobody provides it.
template <NamedPort P>
P& needPort() {
    return Ports::current().need<P>();
}

}  // namespace platform
