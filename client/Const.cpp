#include "client/Const.h"

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace client {

void Const::loadSettings(const platform::Settings& settings) {
    serverIP = settings.getString("server.gameHost", serverIP.get());
    serverPort = static_cast<int>(settings.getInt("server.gamePort", serverPort.get()));
    serverName = settings.getString("server.serverName", serverName.get());
    serverNameIdx = settings.getString("server.serverNameIdx", serverNameIdx.get());
    serverListHost = settings.getString("server.serverListHost", serverListHost.get());
    serverListPort = static_cast<int>(settings.getInt("server.serverListPort", serverListPort.get()));
    logURL = settings.getString("web.logBaseUrl", logURL.get());
    username = settings.getString("login.testAccount", username.get());
    sdkkey = settings.getString("server.serverListKey", sdkkey.get());
    isDebug = settings.getBool("app.debug", isDebug.get());
    const std::int64_t cap =
        settings.getInt("server.maxInflatedBytes", static_cast<std::int64_t>(maxInflatedBody.get()));
    if (cap > 0)
        maxInflatedBody = static_cast<std::size_t>(cap);
    else
        platform::logWarning("setting server.maxInflatedBytes must be above 0; keeping " +
                             std::to_string(maxInflatedBody.get()));
}

void Const::writeTrace(const std::string& line) { platform::logInfo(line); }

}  // namespace client
