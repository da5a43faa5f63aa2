/*
 * Loads the deployment's settings over the defaults of the current run's ConstValues and sends
 * trace lines to the log.
 */
#include "client/Const.h"

#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/settings/Settings.h"

namespace client {

namespace {

// A size in bytes: a value below 1 is refused with a warning.
void readSize(const platform::Settings& settings, const char* key, std::size_t& value) {
    // The present value serves as the default, so an absent key changes nothing. maxInflatedBody
    // starts at 1048576; a setting of 0 is refused and leaves it there.
    const std::int64_t v = settings.getInt(key, static_cast<std::int64_t>(value));
    if (v > 0)
        value = static_cast<std::size_t>(v);
    else
        platform::logWarning(std::string("setting ") + key + " must be above 0; keeping " + std::to_string(value));
}

}  // namespace

void ConstValues::loadSettings(const platform::Settings& settings) {
    // Each key falls back to the field's present value, so loading a second file changes only the
    // keys that file has.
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
    readSize(settings, "server.maxInflatedBytes", maxInflatedBody);
    readSize(settings, "server.battleRecordMaxInflatedBytes", battleRecordMaxInflatedBody);
    readSize(settings, "server.messageBudgetBytes", messageBudget);
    readSize(settings, "server.serverListMessageBudgetBytes", serverListMessageBudget);
}

void Const::loadSettings(const platform::Settings& settings) {
    // Writes to the same ConstValues that Const's fields read, so the new values show there at
    // once.
    platform::Services::current().ensure<ConstValues>().loadSettings(settings);
}

// Defined here so that the TRACE template in the header needs no log include.
void Const::writeTrace(const std::string& line) { platform::logInfo(line); }

}  // namespace client
