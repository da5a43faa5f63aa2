#pragma once
// RunField: a member of the current run's state that reads and writes like a
// plain static variable.
//
//     struct LoginState {
//         static constexpr std::string_view SERVICE_NAME = "login state";
//         std::string loginName;
//         int level = 1;
//     };
//     static inline platform::RunField<&LoginState::loginName> loginName;
//     loginName = "alice";            // the current run's LoginState::loginName
//     if (loginName.empty()) ...      // reads it
//
// The state itself is a plain struct, a named service of the run (see
// Services.h): whoever owns the run holds it as a member and provides it to
// the run's services, and code that is given the struct reads its members
// directly. The field is the one-line forwarder for the call sites that read
// the value as the class-wide variable the design writes. A run that has no
// such struct yet (a test that builds only its own loop) gets one made on the
// first write; before that, and outside a run, a read gives the member's
// starting value (that of a fresh struct), and a write outside a run is an
// error (std::logic_error). So the next run never reads what the last one
// wrote.
//
// Conversions: to `const T&` (and a text to a string view) implicitly. A
// conditional that mixes the value with another type takes that type
// (`v > 0 ? v : 1` is an int for a double v): write `v.get()` there.
#include <concepts>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/loop/Services.h"

namespace platform {

template <auto Member>
class RunField;

template <class Owner, class T, T Owner::*Member>
requires NamedService<Owner> && std::default_initializable<Owner>
class RunField<Member> {
public:
    using value_type = T;

    RunField() = default;
    RunField(const RunField&) = delete;

    // The current run's value, or the starting value when the run holds no
    // state of this kind (or outside a run).
    const T& get() const {
        if (const Owner* run = lookupService<Owner>()) return run->*Member;
        return initial();
    }
    // The current run's value to change, its state made on first use;
    // std::logic_error outside a run.
    T& ref() { return Services::current().ensure<Owner>().*Member; }
    // The value every run starts with.
    static const T& initial() {
        static const T value = Owner{}.*Member;
        return value;
    }

    operator const T&() const { return get(); }
    // A text reads as a view of it, as std::string does.
    template <class C, class Traits>
    requires std::convertible_to<const T&, std::basic_string_view<C, Traits>>
    operator std::basic_string_view<C, Traits>() const { return get(); }

    template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, RunField> && std::assignable_from<T&, U&&>) RunField& operator=(
        U&& value) {
        ref() = std::forward<U>(value);
        return *this;
    }
    RunField& operator=(const RunField& other) {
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
};

template <class T>
struct IsRunField : std::false_type {};
template <auto M>
struct IsRunField<RunField<M>> : std::true_type {};
template <class T>
concept AnyRunField = IsRunField<std::remove_cvref_t<T>>::value;

template <auto M, class U>
requires(!AnyRunField<U>) && requires(const typename RunField<M>::value_type& a, const U& b) {
    { a == b } -> std::convertible_to<bool>;
}
bool operator==(const RunField<M>& a, const U& b) { return a.get() == b; }
template <auto M>
bool operator==(const RunField<M>& a, const RunField<M>& b) {
    return a.get() == b.get();
}

template <auto M, class U>
requires requires(const typename RunField<M>::value_type& a, U&& b) { a + std::forward<U>(b); }
auto operator+(const RunField<M>& a, U&& b) { return a.get() + std::forward<U>(b); }
template <auto M, class U>
requires(!AnyRunField<U>) && requires(U&& a, const typename RunField<M>::value_type& b) { std::forward<U>(a) + b; }
auto operator+(U&& a, const RunField<M>& b) { return std::forward<U>(a) + b.get(); }

template <auto M>
requires requires(std::ostream& out, const typename RunField<M>::value_type& t) { out << t; }
std::ostream& operator<<(std::ostream& out, const RunField<M>& v) { return out << v.get(); }

}  // namespace platform
