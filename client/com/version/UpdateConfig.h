#pragma once
// The hot update's deployment values, from the settings:
//   web.updateBaseUrl                 the update base (http or https, ending in
//                                     "/version/velmora/v272/")
//   update.signingPublicKey / update.signingPublicKeyFile
//                                     the archive signing key (see UpdateSigning)
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Settings;
}

namespace com {

struct UpdateConfig {
    std::string baseUrl;
    std::vector<std::uint8_t> publicKey;

    static UpdateConfig fromSettings(const platform::Settings& settings, const std::filesystem::path& resourceDir);
    // Makes the key the one CheckVersion checks archives with.
    void apply() const;
};

}  // namespace com
