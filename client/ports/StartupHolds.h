#pragma once
// What the start-up holds for the run and hands on to the features that need
// it: the run's HTTP client and the private storage with the keyring its
// secrets go to (none when storage.root is unset or not safe to use). A
// service of the run (platform/loop/Services.h), provided by the start-up's
// wiring (client/boot/ServiceWiring.h) before the features are wired; a run
// wired without it (a test) has no account road.
#include <string_view>

namespace platform {
class HttpClient;
class Keyring;
class Storage;
}  // namespace platform

namespace client {

struct StartupHolds {
    static constexpr std::string_view SERVICE_NAME = "start-up holds";
    platform::HttpClient* http = nullptr;
    platform::Storage* storage = nullptr;  // none: nothing is kept
    platform::Keyring* keyring = nullptr;  // none: the storage's sealed files
};

}  // namespace client
