#include "client/Const.h"

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace client {

namespace {

// A size in bytes: a value below 1 is refused with a warning.
void readSize(const platform::Settings& settings, const char* key, platform::RunValue<std::size_t>& value) {
    const std::int64_t v = settings.getInt(key, static_cast<std::int64_t>(value.get()));
    if (v > 0)
        value = static_cast<std::size_t>(v);
    else
        platform::logWarning(std::string("setting ") + key + " must be above 0; keeping " +
                             std::to_string(value.get()));
}

}  // namespace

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
    readSize(settings, "server.maxInflatedBytes", maxInflatedBody);
    readSize(settings, "server.battleRecordMaxInflatedBytes", battleRecordMaxInflatedBody);
    readSize(settings, "server.messageBudgetBytes", messageBudget);
}

void Const::writeTrace(const std::string& line) { platform::logInfo(line); }

}  // namespace client
