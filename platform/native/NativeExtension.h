#pragma once
// The native-extension context: the game's door to the phone's social-network
// login and store billing (extension id "com.kesti.bridgekit").
//
// A desktop has neither, so this context is a stand-in that answers from a
// script: for each call name, the status events to raise. Status events
// ("status", StatusEvent with code and level) are always delivered later on the
// loop, in script order, never inside call(). A call the script does not know is
// reported as unavailable (call() returns false, the call is logged) and raises
// nothing.
//
// When the platform has no such extension, create() returns null; the caller
// then keeps no context and its calls do nothing.
//
// Script (JSON): an object mapping call names to lists of status events, each
// {"code": text, "level": text, "delayMs": number (optional, default 0)}:
//   {"facebook_init":  [{"code": "facebook_init", "level": ""}],
//    "facebook_login": [{"code": "facebook_login", "level": "0|100001"}],
//    "gpbilling_pay":  [{"code": "gpbilling_pay", "level": "{...}"},
//                       {"code": "gpbilling_pay", "level": "ConsumeFinish"}]}
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"

namespace platform {

// An argument of a native call: text, a flag or a number.
using NativeValue = std::variant<std::string, bool, double>;

class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string type, std::string code, std::string level)
        : Event(std::move(type)), code_(std::move(code)), level_(std::move(level)) {}

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<StatusEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    std::string code_;
    std::string level_;
};

struct NativeStatusReply {
    std::string code;
    std::string level;
    double delayMs = 0;  // after the call (0: the next turn)
    bool operator==(const NativeStatusReply&) const = default;
};

// Call name -> the status events it raises.
struct NativeScript {
    std::map<std::string, std::vector<NativeStatusReply>, std::less<>> replies;

    // Parses the JSON text described above; FormatError when it is malformed.
    static NativeScript fromJson(std::string_view jsonText);
};

class NativeExtension : public EventDispatcher {
public:
    static constexpr std::string_view BRIDGE_KIT_ID = "com.kesti.bridgekit";
    static constexpr std::string_view STATUS = StatusEvent::STATUS;

    // The context of the extension `extensionId`, or null when this platform has
    // no such extension (any id other than BRIDGE_KIT_ID).
    static std::unique_ptr<NativeExtension> create(EventLoop& loop, std::string_view extensionId,
                                                   std::string_view contextType, NativeScript script = {});

    ~NativeExtension() override;

    // Makes the named call. Returns whether the extension answers it (the script
    // knows the name); its status events follow on later turns.
    bool call(std::string_view name, std::vector<NativeValue> args = {});
    template <class... A>
    bool callWith(std::string_view name, A&&... args) {
        return call(name, std::vector<NativeValue>{toValue(std::forward<A>(args))...});
    }

    void setScript(NativeScript script) { script_ = std::move(script); }
    const NativeScript& script() const { return script_; }

    // Every call made, in order (for tests and the demo's trace).
    struct Call {
        std::string name;
        std::vector<NativeValue> args;
    };
    const std::vector<Call>& calls() const { return calls_; }

    // Drops the context: status events not yet delivered are discarded and later
    // calls do nothing.
    void dispose();
    bool disposed() const { return disposed_; }

    const std::string& extensionId() const { return extensionId_; }
    const std::string& contextType() const { return contextType_; }

private:
    NativeExtension(EventLoop& loop, std::string extensionId, std::string contextType, NativeScript script);

    static NativeValue toValue(const char* v) { return std::string(v); }
    static NativeValue toValue(std::string_view v) { return std::string(v); }
    static NativeValue toValue(std::string v) { return v; }
    static NativeValue toValue(bool v) { return v; }
    template <class N>
    requires std::is_arithmetic_v<N>
    static NativeValue toValue(N v) { return static_cast<double>(v); }

    EventLoop& loop_;
    std::string extensionId_;
    std::string contextType_;
    NativeScript script_;
    std::vector<Call> calls_;
    std::vector<TimerId> pending_;
    bool disposed_ = false;
};

}  // namespace platform
