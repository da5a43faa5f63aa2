#include "client/Const.h"

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace client {

void Const::loadSettings(const platform::Settings& settings) {
    serverIP = settings.getString("server.gameHost", serverIP);
    serverPort = static_cast<int>(settings.getInt("server.gamePort", serverPort));
    serverName = settings.getString("server.serverName", serverName);
    serverNameIdx = settings.getString("server.serverNameIdx", serverNameIdx);
    serverListHost = settings.getString("server.serverListHost", serverListHost);
    serverListPort = static_cast<int>(settings.getInt("server.serverListPort", serverListPort));
    logURL = settings.getString("web.logBaseUrl", logURL);
    username = settings.getString("login.testAccount", username);
    sdkkey = settings.getString("server.serverListKey", sdkkey);
    isDebug = settings.getBool("app.debug", isDebug);
    const std::int64_t cap = settings.getInt("server.maxInflatedBytes", static_cast<std::int64_t>(maxInflatedBody));
    if (cap > 0)
        maxInflatedBody = static_cast<std::size_t>(cap);
    else
        platform::logWarning("setting server.maxInflatedBytes must be above 0; keeping " +
                             std::to_string(maxInflatedBody));
}

void Const::writeTrace(const std::string& line) { platform::logInfo(line); }

}  // namespace client
