#pragma once
// A keyring of the desktop session: small secrets the system keeps for the
// user, outside the program's own files. A SecretStore given one keeps its
// secrets there (see SecretStore.h); platform/storage/SecretService.h opens
// the session's.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Keyring {
public:
    virtual ~Keyring() = default;
    // What it is, for the log ("the desktop keyring (Secret Service)").
    virtual std::string describe() const = 0;
    // The secret kept under `name`, or nothing. Throws IoError when the
    // keyring does not answer.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Keeps `secret` under `name`, replacing an earlier one. Throws IoError
    // when it is not kept.
    virtual void write(std::string_view name, std::string_view secret) = 0;
    // Forgets the secret under `name`; whether there was one. Throws IoError
    // when the keyring does not answer.
    virtual bool remove(std::string_view name) = 0;
};

}  // namespace platform
