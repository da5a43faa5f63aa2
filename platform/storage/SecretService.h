#pragma once
// The desktop's keyring through the Secret Service (gnome-keyring, KWallet,
// KeePassXC ...) on the session bus, by libsecret. Its secrets carry three
// attributes: the application, the scope (the storage folder they belong to,
// so two installations of one user never meet) and the secret's name.
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/Keyring.h"

namespace platform {

// The session's Secret Service for the secrets of `application` in `scope`;
// nothing when the session has no bus or nothing answers for the Secret
// Service on it (then `why` says which). Never starts a bus of its own.
std::unique_ptr<Keyring> openSecretService(std::string application, std::string scope, std::string& why);

// The keyring a run keeps its secrets in, by the setting `mode`: "auto" the
// Secret Service when the session offers one, "file" none (nothing: the
// secrets stay in the storage's sealed files). Says which in one info line;
// an unknown mode is taken as "auto" with a warning.
std::unique_ptr<Keyring> chooseKeyring(std::string_view mode, std::string application, std::string scope);

}  // namespace platform
