#pragma once
// The feature modules of this build and their coming into a run.
#include <span>

#include "client/basic/FeatureModule.h"

namespace platform {
class Services;
class Settings;
}  // namespace platform
namespace basic {
class FeaturePorts;
}  // namespace basic

namespace client {

// The feature modules of this build, by library name (a list the build
// generates from the `velmora_feature` lines of the features' CMakeLists.txt).
std::span<const basic::BuiltFeature> builtFeatures();

// Installs each built feature's command factories into the table of the run
// whose services these are, each making its commands for that run, keeping
// an entry the table already has (a stand-in, or an empty entry for a module
// left out), and the name of the screen of each module a feature claims; then
// what each feature registers with the core modules (`registers`).
void installFeatureCommands(platform::Services& run);

// Checks the catalog rows each built feature claims (std::logic_error naming
// the feature and the row the catalog lacks), provides the services each
// feature makes for the run (its `serves`), then wires each feature into the
// run, recording the ports it takes; what they provide is kept by `provided`,
// which must hold the run's services (platform::MissingService when a service
// a feature needs is missing). `settings` are the run's (none in a test).
void wireFeatures(platform::Services& run, basic::FeaturePorts& provided, const platform::Settings* settings = nullptr);

}  // namespace client
