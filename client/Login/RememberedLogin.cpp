/*
 * Keeps the last login across runs: name and flags as samples, the password in the secret store.
 * read() first moves a plain password over, then collects the four values, with a missing or
 * mistyped one read as empty or false. Storage objects are made afresh for each step, so the class
 * itself holds no copy of the login. Write failures of type IoError are logged and not passed on,
 * so a login goes on without being remembered.
 */
#include "client/Login/RememberedLogin.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/SampleStore.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"

namespace Login {

namespace {

// Text of nothing but white space gives "". For "  bob\n", first is 2 and last is 4, so 3
// characters are kept.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n\f\v");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> RememberedLogin::readText(std::string_view file) const {
    platform::SampleStore store(storage_);
    auto value = store.read(file);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

void RememberedLogin::migrateLegacyPassword() {
    platform::SampleStore samples(storage_);
    platform::SecretStore secrets(storage_, keyring_);
    auto legacy = samples.read(USER_PW);
    if (!legacy) return;
    try {
        // The secret is written before the plain file is removed: if the write throws, the plain
        // file stays and the next read() tries again. A secret that already exists wins over the
        // plain one, and a plain value that is not a string is dropped.
        if (legacy->is_string() && !secrets.exists(USER_PW)) secrets.write(USER_PW, legacy->get<std::string>());
        samples.remove(USER_PW);
        platform::logInfo("login: the remembered password moved into the secret store");
    } catch (const platform::IoError& e) {
        platform::logWarning(std::string("login: the plain remembered password could not be moved: ") + e.what());
    }
}

RememberedLogin::State RememberedLogin::read() {
    migrateLegacyPassword();
    State s;
    s.name = trim(readText(USER_NAME).value_or(""));
    s.password = trim(platform::SecretStore(storage_, keyring_).read(USER_PW).value_or(""));
    platform::SampleStore store(storage_);
    // Only a stored boolean true counts; a missing file or the string "true" reads as false.
    auto flag = [&](std::string_view file) {
        auto v = store.read(file);
        return v && v->is_boolean() && v->get<bool>();
    };
    s.selected = flag(SELECTED);
    s.fb = flag(FB_LOGIN);
    return s;
}

void RememberedLogin::writeAccount(const std::string& name, const std::string& password) {
    try {
        platform::SampleStore(storage_).write(USER_NAME, platform::JsonValue(name));
        platform::SecretStore(storage_, keyring_).write(USER_PW, password);
        // Comes last, so a plain copy goes only once the secret has been written.
        platform::SampleStore(storage_).remove(USER_PW);
    } catch (const platform::IoError& e) {
        platform::logWarning(std::string("login: the login could not be remembered: ") + e.what());
    }
}

void RememberedLogin::forgetAccount() {
    platform::SampleStore(storage_).remove(USER_NAME);
    // The plain copy has to go as well, or the next read() would move it back into the secret
    // store.
    platform::SampleStore(storage_).remove(USER_PW);
    platform::SecretStore(storage_, keyring_).remove(USER_PW);
}

void RememberedLogin::writeFlags(bool selected, bool fb) {
    try {
        platform::SampleStore(storage_).write(SELECTED, platform::JsonValue(selected));
        platform::SampleStore(storage_).write(FB_LOGIN, platform::JsonValue(fb));
    } catch (const platform::IoError& e) {
        platform::logWarning(std::string("login: the remember box could not be stored: ") + e.what());
    }
}

}  // namespace Login
