#include "client/com/version/UpdateConfig.h"

#include "client/com/version/UpdateSigning.h"
#include "platform/settings/Settings.h"

namespace com {

UpdateConfig UpdateConfig::fromSettings(const platform::Settings& settings, const std::filesystem::path& resourceDir) {
    UpdateConfig config;
    config.baseUrl = settings.getString("web.updateBaseUrl");
    config.publicKey = UpdateSigning::keyFromSettings(settings, resourceDir);
    return config;
}

void UpdateConfig::apply() const { UpdateSigning::setPublicKey(publicKey); }

}  // namespace com
