#pragma once
// The remembered login: "qz_username.txt", "qz_selected.txt" and
// "qz_fb_login.txt" under "samples/" of the private storage, and the password
// in the secret store under "qz_userpw.txt" (in the desktop's keyring when one
// is given, see platform/storage/SecretStore.h). A plain "samples/qz_userpw.txt"
// that an older install left is read once, moved into the secret store and
// deleted.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Keyring;
class Storage;
}  // namespace platform

namespace Login {

class RememberedLogin {
public:
    static constexpr std::string_view USER_NAME = "qz_username.txt";
    static constexpr std::string_view USER_PW = "qz_userpw.txt";
    static constexpr std::string_view SELECTED = "qz_selected.txt";
    static constexpr std::string_view FB_LOGIN = "qz_fb_login.txt";

    explicit RememberedLogin(platform::Storage& storage, platform::Keyring* keyring = nullptr)
        : storage_(storage), keyring_(keyring) {}

    struct State {
        std::string name;      // trimmed; "" when none
        std::string password;  // trimmed; "" when none
        bool selected = false;
        bool fb = false;
    };
    // Reads the four values (migrating a legacy plain password first).
    State read();
    // Stores the name and the password.
    void writeAccount(const std::string& name, const std::string& password);
    // Forgets the name and the password.
    void forgetAccount();
    void writeFlags(bool selected, bool fb);

private:
    std::optional<std::string> readText(std::string_view file) const;
    void migrateLegacyPassword();

    platform::Storage& storage_;
    platform::Keyring* keyring_;
};

}  // namespace Login
