#pragma once
// The platform's error types. Platform calls report failures by throwing one of
// these; callers that must not fail (message handlers, loaders) catch them at
// their boundary and turn them into a clean error path.
#include <stdexcept>

namespace platform {

// A read past the end of a buffer, a negative or oversize count, a string longer
// than what remains, or a decoded body larger than its cap.
class RangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Input that is not what its format says: a broken ZIP, deflate or XML stream,
// unparsable JSON, a bad signature.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file, socket or device operation that failed.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
