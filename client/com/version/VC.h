#pragma once
// The version-stamp hook for URLs. No version-stamp table is ever loaded, so
// every URL is fetched as it stands.
#include <optional>
#include <string>
#include <string_view>

namespace com {

class VC {
public:
    // The URL to fetch for a request URL: the URL unchanged.
    static std::string getVersionUrl(std::string_view url) { return std::string(url); }
    static int versionIndex() { return 0; }
    // The date of the stamp table; none is loaded.
    static std::optional<std::string> versionDate() { return std::nullopt; }
};

}  // namespace com
