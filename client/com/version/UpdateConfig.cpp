/*
 * Reads the hot update's settings into one value, replacing out-of-range numbers with their
 * defaults and a warning instead of failing.
 */
#include "client/com/version/UpdateConfig.h"

#include "client/com/version/CheckVersion.h"
#include "client/com/version/UpdateSigning.h"
#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace com {

UpdateConfig UpdateConfig::fromSettings(const platform::Settings& settings, const std::filesystem::path& resourceDir) {
    UpdateConfig config;
    config.baseUrl = settings.getString("web.updateBaseUrl");
    config.publicKey = UpdateSigning::keyFromSettings(settings, resourceDir);
    config.maxVersionDistance =
        settings.getInt("update.maxVersionDistance", CheckVersion::DEFAULT_MAX_VERSION_DISTANCE);
    if (config.maxVersionDistance < 1) {
        platform::logWarning("update: update.maxVersionDistance must be at least 1; using " +
                             std::to_string(CheckVersion::DEFAULT_MAX_VERSION_DISTANCE));
        config.maxVersionDistance = CheckVersion::DEFAULT_MAX_VERSION_DISTANCE;
    }
    // `value` comes in holding the struct's default, which serves both as the fallback for an
    // absent key and as the result when the setting is negative: a skew of -5 leaves 600. Zero is
    // accepted, unlike for the version distance, where 0 becomes 1000.
    const auto seconds = [&](const char* key, std::int64_t& value) {
        const std::int64_t v = settings.getInt(key, value);
        if (v >= 0)
            value = v;
        else
            platform::logWarning(std::string("update: ") + key + " must not be negative; using " +
                                 std::to_string(value));
    };
    seconds("update.statementClockSkewSeconds", config.statement.clockSkewSeconds);
    seconds("update.statementWarnBeforeEndSeconds", config.statement.warnBeforeEndSeconds);
    return config;
}

}  // namespace com
