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
}

void Const::writeTrace(const std::string& line) { platform::logInfo(line); }

}  // namespace client
