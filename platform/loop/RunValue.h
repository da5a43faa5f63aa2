#pragma once
// RunValue: a value of the current run that reads and writes like a plain
// variable.
//
//     static inline platform::RunValue<std::string> loginName;
//     loginName = "alice";            // the current run's value
//     if (loginName.empty()) ...      // reads the current run's value
//
// The object itself holds only the value a run starts with. What a run writes
// is kept by that run's services (one entry per RunValue), so it goes with the
// run's loop and the next run reads the starting value again. Outside a run a
// read gives the starting value and a write is an error (std::logic_error).
// A RunValue lives as long as the process (a static member or variable): the
// run's entry is keyed by its address.
//
// Conversions: to `const T&` (and a text to a string view) implicitly. A
// conditional that mixes the value with another type takes that type
// (`v > 0 ? v : 1` is an int for a double v): write `v.get()` there.
#include <concepts>
#include <memory>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/loop/Services.h"

namespace platform {

// The values the run's RunValues hold, by RunValue.
struct RunValues {
    static constexpr std::string_view SERVICE_NAME = "run values";
    std::unordered_map<const void*, std::shared_ptr<void>> values;
};

template <class T>
class RunValue {
public:
    RunValue() = default;
    template <class... A>
    requires std::constructible_from<T, A&&...>
    explicit RunValue(A&&... initial) : initial_(std::forward<A>(initial)...) {}
    RunValue(const RunValue&) = delete;

    // The current run's value, or the starting value when the run has not
    // written one (or outside a run).
    const T& get() const {
        if (RunValues* run = lookupService<RunValues>()) {
            const auto it = run->values.find(this);
            if (it != run->values.end()) return *static_cast<const T*>(it->second.get());
        }
        return initial_;
    }
    // The current run's value to change, made from the starting value on
    // first use; std::logic_error outside a run.
    T& ref() {
        auto& values = Services::current().ensure<RunValues>().values;
        auto it = values.find(this);
        if (it == values.end()) it = values.emplace(this, std::make_shared<T>(initial_)).first;
        return *static_cast<T*>(it->second.get());
    }
    // The value every run starts with.
    const T& initial() const { return initial_; }

    operator const T&() const { return get(); }
    // A text reads as a view of it, as std::string does.
    template <class C, class Traits>
    requires std::convertible_to<const T&, std::basic_string_view<C, Traits>>
    operator std::basic_string_view<C, Traits>() const { return get(); }

    template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, RunValue> && std::assignable_from<T&, U&&>) RunValue& operator=(
        U&& value) {
        ref() = std::forward<U>(value);
        return *this;
    }
    RunValue& operator=(const RunValue& other) {
        if (this != &other) ref() = other.get();
        return *this;
    }

    // The members of a text that callers use on the value.
    bool empty() const requires requires(const T& t) { t.empty(); }
    { return get().empty(); }
    void clear() requires requires(T& t) { t.clear(); }
    { ref().clear(); }
    auto size() const requires requires(const T& t) { t.size(); }
    { return get().size(); }
    const auto* c_str() const requires requires(const T& t) { t.c_str(); }
    { return get().c_str(); }

private:
    T initial_{};
};

template <class T>
struct IsRunValue : std::false_type {};
template <class T>
struct IsRunValue<RunValue<T>> : std::true_type {};

template <class T, class U>
requires(!IsRunValue<std::remove_cvref_t<U>>::value) && requires(const T& a, const U& b) {
    { a == b } -> std::convertible_to<bool>;
}
bool operator==(const RunValue<T>& a, const U& b) { return a.get() == b; }
template <class T>
bool operator==(const RunValue<T>& a, const RunValue<T>& b) {
    return a.get() == b.get();
}

template <class T, class U>
requires requires(const T& a, U&& b) { a + std::forward<U>(b); }
auto operator+(const RunValue<T>& a, U&& b) { return a.get() + std::forward<U>(b); }
template <class T, class U>
requires(!IsRunValue<std::remove_cvref_t<U>>::value) && requires(U&& a, const T& b) { std::forward<U>(a) + b; }
auto operator+(U&& a, const RunValue<T>& b) { return std::forward<U>(a) + b.get(); }

template <class T>
requires requires(std::ostream& out, const T& t) { out << t; }
std::ostream& operator<<(std::ostream& out, const RunValue<T>& v) { return out << v.get(); }

}  // namespace platform
