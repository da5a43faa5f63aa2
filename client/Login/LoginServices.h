#pragma once
// The private storage of the run, where the login screen remembers the last
// login (with the secret store for the password, kept in the desktop's
// keyring when the run has one) and the server choice its recent servers.
#include <string_view>

namespace platform {
class Keyring;
class Storage;
}  // namespace platform

namespace Login {

struct LoginStorage {
    static constexpr std::string_view SERVICE_NAME = "login storage";
    platform::Storage& storage;
    platform::Keyring* keyring = nullptr;  // none: the storage's sealed files
};

}  // namespace Login
