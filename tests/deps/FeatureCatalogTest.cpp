// The feature modules against the build and the module catalog: every
// feature library the build makes has its descriptor in the start-up's list,
// every descriptor is of a built library, and every catalog row a descriptor
// claims exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/NoviceGuid/guide/GuideManager.h"
#include "client/basic/FeatureModule.h"
#include "client/boot/Features.h"
#include "client/runtime/moduleManager/ModuleCatalog.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/movie/SymbolTable.h"
#include "tests/deps/DependencyGraph.h"

namespace {

struct Gaps {
    std::vector<std::string> undescribed;  // feature libraries without a descriptor
    std::vector<std::string> unbuilt;      // descriptors of no built feature library
    std::vector<std::string> missingRows;  // "library claims row"
};

// The feature libraries of the graph: the library of a folder right below
// client/ that is not one of the framework's.
std::set<std::string> featureLibraries(const deps::Graph& graph) {
    std::set<std::string> out;
    for (const auto& [name, lib] : graph) {
        if (lib.folder.rfind("client/", 0) != 0) continue;
        const std::string folder = lib.folder.substr(7);
        if (folder.empty() || folder.find('/') != std::string::npos || deps::isClientFramework(folder)) continue;
        out.insert(name);
    }
    return out;
}

Gaps featureGaps(const deps::Graph& graph, std::span<const basic::BuiltFeature> features,
                 const std::function<bool(std::string_view)>& rowExists) {
    Gaps gaps;
    const auto libraries = featureLibraries(graph);
    std::set<std::string> described;
    for (const basic::BuiltFeature& f : features) {
        described.insert(std::string(f.library));
        if (!libraries.contains(std::string(f.library))) gaps.unbuilt.emplace_back(f.library);
        for (std::string_view row : f.descriptor().rows)
            if (!rowExists(row)) gaps.missingRows.push_back(std::string(f.library) + " claims " + std::string(row));
    }
    for (const std::string& lib : libraries)
        if (!described.contains(lib)) gaps.undescribed.push_back(lib);
    return gaps;
}

// --- the check itself, on a small build ---

const basic::FeatureModule& shopFeature() {
    static const basic::FeatureModule m{"the shop", {"ShopModule"}, {}, nullptr, {}};
    return m;
}
const basic::FeatureModule& wheelFeature() {
    static const basic::FeatureModule m{"the wheel", {"WheelModule", "LostModule"}, {}, nullptr, {}};
    return m;
}

TEST(FeatureCatalogChecks, AFeatureWithoutADescriptorOrADescriptorWithoutItsRowFails) {
    deps::Graph g;
    g["client_shop"] = {"client/shop", {}, {}, {"client/shop/ShopCommand.cpp"}};
    g["client_pets"] = {"client/pets", {}, {}, {"client/pets/PetCommand.cpp"}};              // no descriptor
    g["client_basic"] = {"client/basic", {}, {}, {"client/basic/Module.cpp"}};               // framework
    g["client_pets_view"] = {"client/pets/view", {}, {}, {"client/pets/view/PetView.cpp"}};  // a sublibrary
    const basic::BuiltFeature built[] = {{"client_shop", &shopFeature}, {"client_wheel", &wheelFeature}};
    const auto rows = [](std::string_view row) { return row == "ShopModule" || row == "WheelModule"; };
    const Gaps gaps = featureGaps(g, built, rows);
    EXPECT_EQ(gaps.undescribed, std::vector<std::string>{"client_pets"});
    EXPECT_EQ(gaps.unbuilt, std::vector<std::string>{"client_wheel"});
    EXPECT_EQ(gaps.missingRows, std::vector<std::string>{"client_wheel claims LostModule"});

    const basic::BuiltFeature clean[] = {{"client_shop", &shopFeature}};
    g.erase("client_pets");
    const Gaps none = featureGaps(g, clean, rows);
    EXPECT_TRUE(none.undescribed.empty() && none.unbuilt.empty() && none.missingRows.empty());
}

// --- the project ---

TEST(FeatureCatalog, EveryBuiltFeatureHasItsDescriptorAndEveryClaimedRowExists) {
    const auto graph = deps::readGraph(std::string(VELMORA_BINARY_DIR) + "/deps/libraries.txt");
    const Gaps gaps = featureGaps(graph, client::builtFeatures(), [](std::string_view row) {
        return runtime::ModuleCatalog::byModule(row) != nullptr;
    });
    for (const auto& lib : gaps.undescribed)
        ADD_FAILURE() << lib << " is a feature module without a descriptor (velmora_feature and its <Name>Feature.cpp)";
    for (const auto& lib : gaps.unbuilt) ADD_FAILURE() << lib << " has a descriptor but is no feature library";
    for (const auto& row : gaps.missingRows) ADD_FAILURE() << row << ", a row the module catalog lacks";
    EXPECT_FALSE(client::builtFeatures().empty());
}

// Two features never bring the same command, and no two claim one row.
TEST(FeatureCatalog, CommandsAndRowsHaveOneFeatureEach) {
    std::set<std::string_view> commands, rows;
    for (const basic::BuiltFeature& f : client::builtFeatures()) {
        for (const auto& c : f.descriptor().commands) {
            EXPECT_TRUE(commands.insert(c.command).second) << c.command << " of " << f.library;
            EXPECT_TRUE(c.make) << c.command << " of " << f.library << " has no factory";
        }
        for (std::string_view row : f.descriptor().rows)
            EXPECT_TRUE(rows.insert(row).second) << row << " claimed again by " << f.library;
    }
}

// A run whose features leave out the owner of a port, or whose start-up lacks
// a service a feature cannot run without, stops at its start: the port is
// named with the features that take it, the service with the feature that
// needs it.
TEST(FeatureCatalog, AMissingPortOrServiceIsReportedAtTheStartWithItsTakers) {
    struct Case {
        std::string_view owner;           // the feature library left out ("": none; the start-up's wiring is absent)
        bool runner;                      // the start-up provides the tutorial's step runner
        std::string line;                 // the error begins so
        std::vector<std::string> takers;  // and names these among its takers
    };
    const Case cases[] = {
        {"client_mainUI", true, "the port \"role bar\" is not provided", {"the campaign screen"}},
        {"client_NoviceGuid", true, "the port \"tutorial\" is not provided", {"the town", "the item tips"}},
        {"", true, "the port \"sound\" is not provided", {"the battle", "the campaign screen", "the town"}},
        {"", false, "the service \"guide manager\" is not provided", {"the tutorial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        platform::Services& run = loop.services();
        // The campaign store and the step runner, which the start-up provides
        // before the features are wired.
        run.provide(std::make_shared<GameLogic::NormalRaidManager>());
        if (c.runner) run.provide(std::make_shared<guide::GuideManager>(platform::SymbolTable::current()));
        platform::Ports& ports = run.ensure<platform::Ports>();
        basic::FeaturePorts provided(ports);
        std::vector<std::string> errors;
        try {
            for (const basic::BuiltFeature& f : client::builtFeatures()) {
                if (f.library == c.owner || !f.descriptor().wire) continue;
                basic::FeatureWiring wiring(run, f.descriptor().name, &provided);
                f.descriptor().wire(wiring);
            }
            errors = ports.missing();
            if (!errors.empty()) {
                EXPECT_THROW(ports.check(), platform::MissingPort);
            }
        } catch (const platform::MissingService& e) {
            errors = {e.what()};
        }
        const auto line =
            std::find_if(errors.begin(), errors.end(), [&](const std::string& g) { return g.rfind(c.line, 0) == 0; });
        ASSERT_NE(line, errors.end());
        for (const std::string& taker : c.takers) EXPECT_NE(line->find(taker), std::string::npos) << *line;
    }
}

// The features whose ports are made over the campaign store stop the start of
// a run that lacks it, naming it, instead of answering "no stage" later.
TEST(FeatureCatalog, ARunWithoutTheCampaignStoreStopsWhenItsFeaturesAreWired) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    loop.services().provide(std::make_shared<guide::GuideManager>(
        platform::SymbolTable::current()));  // the start-up's step runner is there
    basic::FeaturePorts provided(loop.services().ensure<platform::Ports>());
    try {
        client::wireFeatures(loop.services(), provided);
        ADD_FAILURE() << "the features were wired without the campaign store";
    } catch (const platform::MissingService& e) {
        const std::string named = "the service \"" + std::string(GameLogic::NormalRaidManager::SERVICE_NAME) +
                                  "\" is not provided; needed by the ";
        EXPECT_EQ(std::string(e.what()).rfind(named, 0), 0u) << e.what();
    }
}

}  // namespace
