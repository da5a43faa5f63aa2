/*
 * Brings the built feature modules into a run. installFeatureCommands fills the run's command
 * table from the feature descriptors; wireFeatures walks the same list twice, first letting
 * features offer services, then letting them take what they need. A descriptor's hooks may be left
 * unset and are then passed over.
 */
#include "client/boot/Features.h"

#include <stdexcept>
#include <string>

#include "client/basic/CommandFactories.h"
#include "client/runtime/moduleManager/ModuleCatalog.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace client {

void installFeatureCommands(platform::Services& run) {
    auto& table = run.ensure<basic::CommandFactories>();
    for (const basic::BuiltFeature& built : builtFeatures()) {
        // The factory holds the run by reference, so it must not be called once the run is gone.
        for (const basic::FeatureCommand& command : built.descriptor().commands)
            if (!table.byName.contains(command.command))
                table.byName.emplace(command.command, [make = command.make, &run] { return make(run); });
        // emplace keeps the first screen name if two features claim the same row.
        for (std::string_view row : built.descriptor().rows) table.screenNames.emplace(row, built.descriptor().name);
        if (built.descriptor().registers) built.descriptor().registers(run);
    }
}

void wireFeatures(platform::Services& run, basic::FeaturePorts& provided, const platform::Settings* settings) {
    // First what each feature makes for the run, so that every wiring finds
    // the services of the others.
    for (const basic::BuiltFeature& built : builtFeatures()) {
        const basic::FeatureModule& feature = built.descriptor();
        // Checked before this feature's `serves`, though features earlier in the list have already
        // served when a later one throws.
        for (std::string_view row : feature.rows)
            if (!runtime::ModuleCatalog::byModule(row))
                throw std::logic_error(std::string(feature.name) + " (" + std::string(built.library) +
                                       ") claims the module " + std::string(row) + ", which the catalog lacks");
        basic::FeatureWiring wiring(run, feature.name, &provided, settings);
        if (feature.serves) feature.serves(wiring);
    }
    for (const basic::BuiltFeature& built : builtFeatures()) {
        const basic::FeatureModule& feature = built.descriptor();
        basic::FeatureWiring wiring(run, feature.name, &provided, settings);
        if (feature.wire) feature.wire(wiring);
    }
}

}  // namespace client
