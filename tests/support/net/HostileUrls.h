#pragma once
// Addresses that read as this machine to a rule of thumb while a transfer of
// them goes elsewhere (user info before the real host, a host hidden behind
// '#', '?' or a backslash, brackets that end early), for the checks that
// allow plain http only to this machine: none of them may pass.
#include <string_view>

namespace testing_support {

inline constexpr std::string_view kHostileLoopbackUrls[] = {
    "http://[::1]@evil.example/",
    "http://[::1]:9180@evil.example/",
    "http://127.0.0.1@evil.example/",
    "http://127.0.0.1:9180@evil.example/",
    "http://localhost:secret@evil.example/",
    "http://localhost;auth=x@evil.example/",
    "http://;@evil.example/",
    "http://127.0.0.1%40@evil.example/",
    "http://127.0.0.1\\@evil.example/",
    "http://evil.example\\@127.0.0.1/",
    "http://evil.example#@127.0.0.1/",
    "http://evil.example?@127.0.0.1/",
    "http://evil.example/@127.0.0.1/",
    "http://[::1]evil.example/",
    "http://127.0.0.1.evil.example/",
    "http://localhost.evil.example/",
    "http://127.0.0.1 @evil.example/",
    "HTTP://[::1]@EVIL.EXAMPLE/",
};

}  // namespace testing_support
