#pragma once
// The hot update's deployment values, from the settings:
//   web.updateBaseUrl                 the update base (http or https, ending in
//                                     "/version/velmora/v272/")
//   update.signingPublicKey / update.signingPublicKeyFile
//                                     the archive signing key (see UpdateSigning)
//   update.maxVersionDistance         how far the published version may be
//                                     ahead of the installed one (default 1000)
//   update.statementClockSkewSeconds  how long past its not-after time an
//                                     update statement is still believed
//                                     (default 600)
//   update.statementWarnBeforeEndSeconds
//                                     how close to its end an accepted
//                                     statement leaves a warning (default 3 days)
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "client/com/version/CheckVersion.h"

namespace platform {
class Settings;
}

namespace com {

struct UpdateConfig {
    std::string baseUrl;
    std::vector<std::uint8_t> publicKey;
    std::int64_t maxVersionDistance = 0;
    StatementPolicy statement{};

    static UpdateConfig fromSettings(const platform::Settings& settings, const std::filesystem::path& resourceDir);
};

}  // namespace com
