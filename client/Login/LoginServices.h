#pragma once
// The private storage of the run, where the login screen remembers the last
// login (with the secret store for the password) and the server choice its
// recent servers.
#include <string_view>

namespace platform {
class Storage;
}

namespace Login {

struct LoginStorage {
    static constexpr std::string_view SERVICE_NAME = "login storage";
    platform::Storage& storage;
};

}  // namespace Login
