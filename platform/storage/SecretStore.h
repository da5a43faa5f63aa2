#pragma once
// Secrets kept between runs (the remembered password), never in clear text
// on disk.
//
// Each secret is sealed with AES-256-GCM under a random key of this
// installation. The key lives in its own file, created on first use with
// mode 0600 (readable by the user only) in the folder "secrets/" (mode
// 0700). A sealed file carries a fresh random nonce and is bound to its
// name, so a file copied under another name does not open. A secret that
// cannot be opened (missing or changed key, altered file) reads as nothing,
// with a warning that never includes the secret.
//
// Given a keyring (the desktop's, see Keyring.h), the store keeps its
// secrets there instead: a secret written goes to the keyring and its sealed
// file, if any, is removed; a secret read that the keyring lacks but a sealed
// file holds (from a run without a keyring) moves into the keyring once and
// leaves the file. When the keyring fails, the sealed files serve, with a
// warning.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Keyring.h"
#include "platform/storage/Storage.h"

namespace platform {

class SecretStore {
public:
    static constexpr std::string_view kFolder = "secrets";
    static constexpr std::string_view kKeyFile = "secrets/installation.key";

    explicit SecretStore(Storage& storage, Keyring* keyring = nullptr) : storage_(storage), keyring_(keyring) {}

    // The secret stored under `name` (for example "qz_userpw.txt"), or nothing.
    std::optional<std::string> read(std::string_view name) const;
    // Stores the secret, replacing an earlier one: in the keyring, or sealed
    // (creating the key on first use). Throws IoError when it cannot be
    // stored.
    void write(std::string_view name, std::string_view secret);
    bool exists(std::string_view name) const;
    // Removes it from the keyring and the sealed files.
    bool remove(std::string_view name);

private:
    std::optional<std::string> readSealed(std::string_view name) const;
    void writeSealed(std::string_view name, std::string_view secret);
    static std::string pathOf(std::string_view name);
    // The installation key; nothing when there is none yet (or it is unusable).
    std::optional<std::vector<std::uint8_t>> loadKey() const;
    std::vector<std::uint8_t> loadOrCreateKey();

    Storage& storage_;
    Keyring* keyring_;
};

}  // namespace platform
