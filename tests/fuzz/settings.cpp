// The settings files (the resource folder's and the one in storage) and the
// --set overrides, then every read the start-up makes of them (the window's
// placement included).
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings/Settings.h"
#include "platform/window/StageHost.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::filesystem::path g_file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_file = std::filesystem::temp_directory_path() / ("velmora-fuzz-settings-" + std::to_string(::getpid()) + ".json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::Settings settings;
    try {
        settings.mergeFile(g_file, true);
    } catch (const std::exception&) {}
    try {
        settings.applyOverride(fuzz::text(data, size));
    } catch (const std::exception&) {}
    (void)settings.describe();
    // The window's size and place as the storage's file gives them.
    try {
        (void)platform::placementJson(platform::stageHostOptionsFromSettings(settings, true).placement);
    } catch (const std::exception&) {}
    for (const char* key : {"server.gameHost", "server.gamePort", "app.debug", "app.logLevel", "web.updateBaseUrl"}) {
        try {
            (void)settings.getString(key);
        } catch (const std::exception&) {}
        try {
            (void)settings.getInt(key);
        } catch (const std::exception&) {}
        try {
            (void)settings.getBool(key);
        } catch (const std::exception&) {}
        try {
            (void)settings.getStringList(key);
        } catch (const std::exception&) {}
    }
    return 0;
}
