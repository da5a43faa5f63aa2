#pragma once
// DecodeBudget: how much memory the readers of one message may allocate.
// Checking a count against the bytes left bounds what a reader consumes, not
// what it builds: a 4-byte element on the wire can become hundreds of bytes in
// memory. Readers charge each list they are about to allocate (count × the
// element's size in memory) to the budget of the message being read; a charge
// past the limit throws platform::RangeError, so the message is dropped before
// anything of it is stored.
//
// The budget in force is installed on the thread by a Scope around the reading
// of one message; with none installed, charges are not counted (readers run
// outside a connection in tools and tests).
#include <cstddef>
#include <string_view>

namespace platform {

class DecodeBudget {
public:
    explicit DecodeBudget(std::size_t limitBytes) : limit_(limitBytes) {}

    // Adds `count` elements of `elementBytes` each; throws RangeError (naming
    // `what`) when the total would pass the limit.
    void charge(std::size_t count, std::size_t elementBytes, std::string_view what);

    std::size_t used() const { return used_; }
    std::size_t limit() const { return limit_; }

    // The budget installed on this thread, or nullptr.
    static DecodeBudget* current();
    // Charges the installed budget, if any.
    static void chargeCurrent(std::size_t count, std::size_t elementBytes, std::string_view what);

    class Scope {
    public:
        explicit Scope(DecodeBudget& budget);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DecodeBudget* previous_;
    };

private:
    std::size_t limit_;
    std::size_t used_ = 0;
};

}  // namespace platform
