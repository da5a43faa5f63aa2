// The feature modules against the build and the module catalog: every
// feature library the build makes has its descriptor in the start-up's list,
// every descriptor is of a built library, and every catalog row a descriptor
// claims exists, with its art among the sample resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/basic/FeatureModule.h"
#include "client/boot/Features.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/MarqueePort.h"
#include "client/runtime/moduleManager/ModuleCatalog.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/movie/SymbolTable.h"
#include "tests/deps/DependencyGraph.h"
#include "tests/support/TownEntriesOfTheBuild.h"

namespace {

struct Gaps {
    std::vector<std::string> undescribed;  // feature libraries without a descriptor
    std::vector<std::string> unbuilt;      // descriptors of no built feature library
    std::vector<std::string> missingRows;  // "library claims row"
    std::vector<std::string> missingArt;   // "library claims row, whose art path is not in the sample resources"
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

// Whether a movie's source is among the sample resources: the folder
// resources/movies/<art>/ with its movie.json, which the build packs into
// <art>.vmv of the resource folder.
bool sampleMovieExists(const std::filesystem::path& movies, std::string_view art) {
    return std::filesystem::is_regular_file(movies / std::string(art) / "movie.json");
}

Gaps featureGaps(const deps::Graph& graph, std::span<const basic::BuiltFeature> features,
                 const std::function<bool(std::string_view)>& rowExists,
                 const std::function<std::optional<std::string>(std::string_view)>& missingArtOf = {}) {
    Gaps gaps;
    const auto libraries = featureLibraries(graph);
    std::set<std::string> described;
    for (const basic::BuiltFeature& f : features) {
        described.insert(std::string(f.library));
        if (!libraries.contains(std::string(f.library))) gaps.unbuilt.emplace_back(f.library);
        for (std::string_view row : f.descriptor().rows)
            if (!rowExists(row))
                gaps.missingRows.push_back(std::string(f.library) + " claims " + std::string(row));
            else if (auto art = missingArtOf ? missingArtOf(row) : std::nullopt)
                gaps.missingArt.push_back(std::string(f.library) + " claims " + std::string(row) + ", whose art " +
                                          *art + " is not in the sample resources");
    }
    for (const std::string& lib : libraries)
        if (!described.contains(lib)) gaps.undescribed.push_back(lib);
    return gaps;
}

// `root` or the first display object under it with the instance name, or nullptr.
const platform::DisplayObject* named(const platform::DisplayObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    if (const auto* c = root.asContainer())
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto child = c->getChildAt(i))
                if (const auto* found = named(*child, name)) return found;
    return nullptr;
}
bool holds(const platform::DisplayObject& root, std::string_view name) { return named(root, name) != nullptr; }

// Whether the path of instance names ("roleUI/upBtn") leads down from `root`,
// each name under the one before it.
bool holdsPath(const platform::DisplayObject& root, std::string_view path) {
    const platform::DisplayObject* at = &root;
    while (at && !path.empty()) {
        const auto cut = path.find('/');
        at = named(*at, path.substr(0, cut));
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return at != nullptr;
}

// The town's entries against the town's art (`bars`: its screen with the
// bars, `near`: the map's near layer): a declared building is a clip of the
// near layer with its press area ("DragSp"), a declared bar control is in the
// art, and a clip of the near layer with a press area that an entry names is
// declared as a building (else it gets no button). One line each.
std::vector<std::string> townGaps(const client::TownEntryPort& town, const platform::DisplayObjectContainer& bars,
                                  const platform::DisplayObjectContainer& near) {
    std::vector<std::string> gaps;
    for (const client::TownEntry& e : town.entries()) {
        const std::string who =
            std::string(town.declaredBy(e.control)) + " declares \"" + std::string(e.control) + "\"";
        const auto clip = near.getChildByName(e.control);
        const auto* building = clip ? clip->asContainer() : nullptr;
        const bool pressable = building && building->getChildByName("DragSp");
        switch (e.place) {
        case client::TownPlace::building:
            if (!building)
                gaps.push_back(who + " as a building, which the town map's art lacks");
            else if (!pressable)
                gaps.push_back(who + " as a building, whose clip has no press area (DragSp)");
            break;
        case client::TownPlace::bar:
        case client::TownPlace::menu:
        case client::TownPlace::opensItself:
            if (pressable)
                gaps.push_back(who + " as a bar control; it is a building of the map and gets no button so");
            else if (!holds(bars, e.control))
                gaps.push_back(who + " as a bar control, which the town's art lacks");
            break;
        case client::TownPlace::named:
            if (pressable)
                gaps.push_back(who + " as a name; it is a building of the map and gets no button so");
            else if (!e.sentBy.empty() && !holdsPath(bars, e.sentBy))
                gaps.push_back(who + " as a name sent by " + std::string(e.sentBy) + ", which the town's art lacks");
            break;
        }
    }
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

    // A claimed row whose art the sample resources lack is refused, named with its path.
    const auto art = [](std::string_view row) -> std::optional<std::string> {
        if (row == "WheelModule") return "ui/dialog/wheel/wheel";
        return std::nullopt;
    };
    const basic::BuiltFeature wheel[] = {{"client_wheel", &wheelFeature}};
    g["client_wheel"] = {"client/wheel", {}, {}, {"client/wheel/WheelCommand.cpp"}};
    const Gaps artless = featureGaps(
        g, wheel, [](std::string_view) { return true; }, art);
    EXPECT_EQ(artless.missingArt, std::vector<std::string>{"client_wheel claims WheelModule, whose art "
                                                           "ui/dialog/wheel/wheel is not in the sample resources"});
}

TEST(FeatureCatalogChecks, ATownEntryMissingFromTheArtOrABuildingWithoutItsButtonFails) {
    auto near = std::make_shared<platform::Sprite>();
    for (const char* name : {"forgeMc", "wellMc"}) {
        auto clip = std::make_shared<platform::Sprite>();
        clip->setName(name);
        if (std::string_view(name) == "forgeMc") {
            auto area = std::make_shared<platform::Sprite>();
            area->setName("DragSp");
            clip->addChild(area);
        }
        near->addChild(clip);
    }
    auto bars = std::make_shared<platform::Sprite>();
    auto bottom = std::make_shared<platform::Sprite>();
    bottom->setName("bottom");
    auto bag = std::make_shared<platform::Sprite>();
    bag->setName("bagBtn");
    bottom->addChild(bag);
    bars->addChild(bottom);
    struct Case {
        client::TownEntry entry;
        std::string gap;  // "" when it fits the art
    };
    using P = client::TownPlace;
    const Case cases[] = {
        {{.control = "forgeMc", .place = P::building}, ""},
        {{.control = "bagBtn", .place = P::bar}, ""},
        {{.control = "questBtn", .place = P::named}, ""},
        {{.control = "questBtn", .place = P::named, .sentBy = "bottom/bagBtn"}, ""},
        {{.control = "questBtn", .place = P::named, .sentBy = "bagBtn/bottom"},
         "the shop declares \"questBtn\" as a name sent by bagBtn/bottom, which the town's art lacks"},
        {{.control = "bagBtn", .place = P::opensItself}, ""},
        {{.control = "bgaBtn", .place = P::menu},
         "the shop declares \"bgaBtn\" as a bar control, which the town's "
         "art lacks"},
        {{.control = "froegMc", .place = P::building},
         "the shop declares \"froegMc\" as a building, which the town "
         "map's art lacks"},
        {{.control = "wellMc", .place = P::building},
         "the shop declares \"wellMc\" as a building, whose clip has no "
         "press area (DragSp)"},
        {{.control = "forgeMc", .place = P::bar},
         "the shop declares \"forgeMc\" as a bar control; it is a building "
         "of the map and gets no button so"},
        {{.control = "bgaBtn", .place = P::bar},
         "the shop declares \"bgaBtn\" as a bar control, which the town's "
         "art lacks"},
    };
    for (const Case& c : cases) {
        mainUI::TownEntries town;
        client::TownEntry entry = c.entry;
        entry.module = "SmithyModule";
        town.declare("the shop", entry);
        const auto gaps = townGaps(town, *bars, *near);
        EXPECT_EQ(gaps, c.gap.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.gap})
            << c.entry.control;
    }
}

// The movie check itself reads the resource sources.
TEST(FeatureCatalogChecks, AMovieIsInTheSampleResourcesWhenItsSourceFolderHoldsItsDescription) {
    const std::filesystem::path movies = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/movies";
    EXPECT_TRUE(sampleMovieExists(movies, "ui/dialog/rolebag/roleBag"));
    EXPECT_FALSE(sampleMovieExists(movies, "ui/dialog/rolebag/noSuchScreen"));
    EXPECT_FALSE(sampleMovieExists(movies, "ui/dialog/rolebag"));
}

// --- the project ---

TEST(FeatureCatalog, EveryBuiltFeatureHasItsDescriptorAndEveryClaimedRowExists) {
    const auto graph = deps::readGraph(std::string(VELMORA_BINARY_DIR) + "/deps/libraries.txt");
    const std::filesystem::path movies = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/movies";
    const Gaps gaps = featureGaps(
        graph, client::builtFeatures(),
        [](std::string_view row) { return runtime::ModuleCatalog::byModule(row) != nullptr; },
        [&](std::string_view row) -> std::optional<std::string> {
            // A row without art opens through its own command, never through
            // the module manager's loading (the level-up popup).
            const runtime::ModuleRow* r = runtime::ModuleCatalog::byModule(row);
            if (r->art.empty() || sampleMovieExists(movies, r->art)) return std::nullopt;
            return std::string(r->art);
        });
    for (const auto& lib : gaps.undescribed)
        ADD_FAILURE() << lib << " is a feature module without a descriptor (velmora_feature and its <Name>Feature.cpp)";
    for (const auto& lib : gaps.unbuilt) ADD_FAILURE() << lib << " has a descriptor but is no feature library";
    for (const auto& row : gaps.missingRows) ADD_FAILURE() << row << ", a row the module catalog lacks";
    for (const auto& row : gaps.missingArt)
        ADD_FAILURE() << row << " (resources/movies/<art>/movie.json; scripts/new-feature writes placeholder art)";
    EXPECT_FALSE(client::builtFeatures().empty());
}

// The town's entries of the build against the town's art.
TEST(FeatureCatalog, EveryTownEntryIsInTheTownsArtAndEveryRoutedBuildingHasItsButton) {
    const auto entries = testing_support::townEntriesOfTheBuild();
    ASSERT_FALSE(entries->entries().empty());
    const std::filesystem::path movie = std::filesystem::path(VELMORA_RESOURCE_DIR) / "ui/dialog/mainui/mainui.vmv";
    std::ifstream in(movie, std::ios::binary);
    ASSERT_TRUE(in) << movie;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::SymbolTable table;
    const auto held = table.load(platform::ByteArray(std::move(bytes)), "resource/ui/dialog/mainui/mainui");
    const auto bars = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(table.createInstance("mainui_UI"));
    const auto near = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(table.createInstance("mainbg_near"));
    ASSERT_TRUE(bars && near) << "the town's art has its screen and its map";
    for (const std::string& gap : townGaps(*entries, *bars, *near)) ADD_FAILURE() << gap;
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

// A server message is read into one class, whichever features hear it: the
// router reads a body once per class, so a second class for one id would read
// it twice and split its readers.
TEST(FeatureCatalog, EachMessageIdIsReadThroughOneClass) {
    std::map<std::int32_t, std::pair<const void*, std::string_view>> classes;
    for (const basic::BuiltFeature& f : client::builtFeatures())
        for (const basic::FeatureMessage& m : f.descriptor().messages) {
            const auto [at, first] = classes.emplace(m.id, std::pair{m.type, f.library});
            EXPECT_TRUE(first || at->second.first == m.type)
                << "message " << m.id << " of " << f.library << " has another class than in " << at->second.second;
        }
}

// A run whose features leave out the owner of a port, or the owner of a
// service another feature cannot run without, stops at its start: the port
// is named with the features that take it, the service with the feature that
// needs it. Nothing is provided by hand: each feature makes what it owns.
TEST(FeatureCatalog, AMissingPortOrServiceIsReportedAtTheStartWithItsTakers) {
    struct Case {
        std::string_view owner;           // the feature library left out ("": none; the start-up's wiring is absent)
        std::string line;                 // the error begins so
        std::vector<std::string> takers;  // and names these among its takers
    };
    const Case cases[] = {
        {"client_mainUI", "the port \"role bar\" is not provided", {"the campaign screen"}},
        {"client_NoviceGuid", "the port \"tutorial\" is not provided", {"the town", "the item tips"}},
        {"", "the port \"sound\" is not provided", {"the battle", "the campaign screen", "the town"}},
        {"client_normalRaid", "the service \"campaign store\" is not provided", {"the "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        platform::Services& run = loop.services();
        platform::Ports& ports = run.ensure<platform::Ports>();
        basic::FeaturePorts provided(run);
        std::vector<std::string> errors;
        try {
            using Hook = std::function<void(basic::FeatureWiring&)> basic::FeatureModule::*;
            for (Hook pass : {Hook{&basic::FeatureModule::serves}, Hook{&basic::FeatureModule::wire}})
                for (const basic::BuiltFeature& f : client::builtFeatures()) {
                    if (f.library == c.owner || !(f.descriptor().*pass)) continue;
                    basic::FeatureWiring wiring(run, f.descriptor().name, &provided);
                    (f.descriptor().*pass)(wiring);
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

// Every feature wired as the start-up wires them, with no store or step
// runner provided by hand: the features make the services they own
// (the campaign store, the tutorial's step runner), the ports over them
// are provided, and the run's end takes them all back.
TEST(FeatureCatalog, EveryFeatureIsWiredWithNoServiceProvidedByHand) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    platform::Services& run = loop.services();
    {
        basic::FeaturePorts provided(run);
        client::wireFeatures(run, provided);
        EXPECT_TRUE(run.has<GameLogic::NormalRaidManager>());
        EXPECT_TRUE(run.has<guide::GuideManager>());
        // The battle's wiring, kept for the run, provides the battle flow.
        EXPECT_TRUE(run.ensure<platform::Ports>().has<client::BattleFlowPort>());
        EXPECT_TRUE(run.ensure<platform::Ports>().has<client::MarqueePort>());
        // Left are only the ports of the start-up's own wiring.
        for (const std::string& missing : run.ensure<platform::Ports>().missing()) {
            const bool startUps = missing.find("\"sound\"") != std::string::npos ||
                                  missing.find("\"player\"") != std::string::npos ||
                                  missing.find("\"item screens\"") != std::string::npos;
            EXPECT_TRUE(startUps) << missing;
        }
    }
    EXPECT_FALSE(run.has<GameLogic::NormalRaidManager>());
    EXPECT_FALSE(run.has<guide::GuideManager>());
    EXPECT_FALSE(run.ensure<platform::Ports>().has<client::BattleFlowPort>());
    EXPECT_FALSE(run.ensure<platform::Ports>().has<client::MarqueePort>());
}

// A service has one maker: a second is refused, naming the feature.
TEST(FeatureCatalog, AServiceTheRunHasAlreadyIsRefused) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    loop.services().provide(std::make_shared<GameLogic::NormalRaidManager>());
    basic::FeaturePorts provided(loop.services());
    basic::FeatureWiring wiring(loop.services(), "a second campaign", &provided);
    try {
        wiring.serve(std::make_shared<GameLogic::NormalRaidManager>());
        ADD_FAILURE() << "a second campaign store was provided";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("a second campaign provides the service \"campaign store\""),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
