#pragma once
// The account check of the forms: 6 to 20 characters, each a Latin letter, a
// digit, "_" or "-".
#include <string_view>

namespace Login {

struct CheckInfo {
    static bool checkUserName(std::string_view text) { return check(text); }
    static bool checkPasswd(std::string_view text) { return check(text); }

private:
    static bool check(std::string_view text) {
        if (text.size() < 6 || text.size() > 20) return false;
        for (char c : text) {
            const bool ok =
                (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
            if (!ok) return false;
        }
        return true;
    }
};

}  // namespace Login
