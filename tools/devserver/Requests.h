#pragma once
// Checks the stand-in makes on what its peers send before answering.
#include <cstddef>
#include <string_view>

#include "tools/devserver/Wire.h"

namespace devserver {

// Like a real server, the stand-in answers nothing but a login on a game
// connection until a login was accepted there; an accepted login sets the
// connection's state (its account).
inline bool loggedIn(const Connection& c) { return c.state != nullptr; }

// The value of a Content-Length header: digits only, surrounding blanks
// allowed. A leading '-' is reported as such rather than read as a number.
struct ContentLength {
    enum class Kind { Ok, Negative, Malformed, TooLarge };
    Kind kind = Kind::Malformed;
    std::size_t value = 0;
};
ContentLength parseContentLength(std::string_view text, std::size_t max);

}  // namespace devserver
