// The dependency rules of the tree: no library cycle, the platform never
// reaches the client, feature packages reach each other only through their
// proxies and services (and notifications, which need no include), and
// drawing stays in the platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/deps/DependencyGraph.h"

namespace {

namespace fs = std::filesystem;

// Root that the include scans start from and that reported paths are made relative to. It comes
// from a compile definition, so the tests do not depend on the working directory.
const fs::path kSource = VELMORA_SOURCE_DIR;

// Read afresh on each call. readGraph throws when the file cannot be read, so a missing graph
// fails the test instead of passing as a project without libraries.
deps::Graph projectGraph() { return deps::readGraph(std::string(VELMORA_BINARY_DIR) + "/deps/libraries.txt"); }

// The added slash makes the match stop at whole folder names: "client/a" is under "client", while
// "clientele" is not.
bool under(const std::string& folder, const std::string& root) {
    return folder == root || folder.rfind(root + "/", 0) == 0;
}

// One quoted include found on disk. The file keeps the path as the directory walk gives it, below
// the scanned root; where() shortens it for messages.
struct Include {
    fs::path file;
    int line;
    std::string target;  // the included path, as written
};

// Walks the folder recursively and reads each .h and .cpp file line by line, counting from 1 so
// that reports match an editor. It works on text alone, without preprocessing, so an include
// inside an inactive #if branch counts too. Lines for which quotedInclude returns "" are dropped.
std::vector<Include> projectIncludes(const fs::path& root) {
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::string target = deps::quotedInclude(text);
            if (!target.empty()) out.push_back({entry.path(), n, std::move(target)});
        }
    }
    return out;
}

std::string where(const Include& inc) {
    return fs::relative(inc.file, kSource).string() + ":" + std::to_string(inc.line) + " includes " + inc.target;
}

// The client package of a repository path ("client/<package>/..."), or "".
std::string packageOf(const std::string& path) {
    // 7 is the length of "client/". For "client/shop/Shop.h" the next slash is at 11, so the
    // result is substr(7, 4), "shop". A file directly in client/, such as "client/Main.cpp", has
    // no second slash and gives "".
    if (path.rfind("client/", 0) != 0) return {};
    const auto slash = path.find('/', 7);
    return slash == std::string::npos ? std::string() : path.substr(7, slash - 7);
}

// The empty package has to be ruled out first: it stands for paths outside client/ or directly in
// it, and the framework list alone would let it count as a feature.
bool isFeature(const std::string& package) { return !package.empty() && !deps::isClientFramework(package); }

// The size test must come first, since the unsigned subtraction would wrap around for a string
// shorter than the tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// --- the checker itself, on a small graph ---

TEST(DependencyChecks, FindEveryCycleAndWhatALibraryReaches) {
    deps::Graph g;
    g["platform_a"] = {"platform/a", {}, {}, {}};
    g["client_x"] = {"client/x", {"client_y", "platform_a"}, {}, {}};
    g["client_y"] = {"client/y", {"client_z"}, {}, {}};
    g["client_z"] = {"client/z", {"client_x"}, {}, {}};
    g["client_self"] = {"client/self", {"client_self"}, {}, {}};
    const auto found = deps::cycles(g);
    // Fatal, because the next lines index into the result. They also fix its order and form: a
    // self-link is a cycle of its own, and the three-library cycle is reported once, starting at
    // client_x, not once per member.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "client_self -> client_self");
    EXPECT_EQ(found[1], "client_x -> client_y -> client_z -> client_x");
    // client_x links back to client_y, yet the start is left out of its own result.
    EXPECT_EQ(deps::reachable(g, "client_y"), (std::set<std::string>{"client_z", "client_x", "platform_a"}));

    // Cutting one link of each cycle is enough; the chain client_x, client_y, client_z that
    // remains must not be reported.
    g["client_z"].links.clear();
    g["client_self"].links.clear();
    EXPECT_TRUE(deps::cycles(g).empty());
}

TEST(DependencyChecks, IncludesFollowTheLinksAndOwnHeadersByTheSourceBesideThem) {
    // client_a compiles b/Glue.cpp, so b/Glue.h is client_a's although it lies in b/.
    deps::Graph g;
    g["client_a"] = {"client/a", {"client_c"}, {}, {"client/a/A.cpp", "client/b/Glue.cpp"}};
    g["client_b"] = {"client/b", {"client_a"}, {}, {"client/b/B.cpp"}};
    g["client_c"] = {"client/c", {}, {}, {"client/c/C.cpp"}};
    g["client_d"] = {"client/d", {}, {}, {"client/d/D.cpp"}};
    // Here each include of another library's file has a link behind it. Only.h of client_b reaches
    // client_c indirectly, through client_a, and "<vector>" stands for a target no library owns,
    // which must not be reported as unlinked.
    const deps::SourceTree clean = {
        {"client/a/A.h", {}},
        {"client/a/A.cpp", {{1, "client/a/A.h"}, {2, "client/c/C.h"}, {3, "client/b/Glue.h"}}},
        {"client/b/B.cpp", {{1, "client/a/A.h"}, {2, "client/b/Only.h"}}},
        {"client/b/Only.h", {{1, "client/c/C.h"}}},
        {"client/b/Glue.h", {}},
        {"client/b/Glue.cpp", {{1, "client/b/Glue.h"}}},
        {"client/c/C.h", {{1, "<vector>"}}},
        {"client/c/C.cpp", {{1, "client/c/C.h"}}},
        {"client/d/D.cpp", {}},
    };
    EXPECT_EQ(deps::ownerOf(g, clean, "client/b/Glue.h"), "client_a");
    EXPECT_EQ(deps::ownerOf(g, clean, "client/b/Only.h"), "client_b");
    // Neither the tree nor a library knows client/c/sub, so the search goes one folder up and
    // finds client_c.
    EXPECT_EQ(deps::ownerOf(g, clean, "client/c/sub/Deep.h"), "client_c");
    EXPECT_EQ(deps::ownerOf(g, clean, "tools/x/X.h"), "");
    // Of two libraries in one folder, a header without a source of its own goes
    // to the lowest one that reaches what it includes.
    deps::Graph two = g;
    // client_c2 sits above client_c in the same folder and also links client_a. The graph is a
    // copy, so the later checks on g still see one library per folder.
    two["client_c2"] = {"client/c", {"client_c", "client_a"}, {}, {"client/c/C2.cpp"}};
    auto shared = clean;
    shared["client/c/Shared.h"] = {{1, "client/c/C.h"}};
    // Both libraries reach C.h; client_c wins because client_c2 links it and so lies higher.
    EXPECT_EQ(deps::ownerOf(two, shared, "client/c/Shared.h"), "client_c");
    shared["client/c/Shared.h"].push_back({2, "client/a/A.h"});
    // The includes add up. client_c has no link to client_a, which leaves client_c2 as the only
    // candidate.
    EXPECT_EQ(deps::ownerOf(two, shared, "client/c/Shared.h"), "client_c2");
    shared["client/c/Shared.h"].push_back({3, "client/d/D.h"});
    // Neither library reaches client_d, so the header has no owner and must show up in the unowned
    // list.
    EXPECT_EQ(deps::ownerOf(two, shared, "client/c/Shared.h"), "");
    EXPECT_EQ(deps::checkIncludes(two, shared).unowned, std::vector<std::string>{"client/c/Shared.h"});

    const auto ok = deps::checkIncludes(g, clean);
    EXPECT_TRUE(ok.unlinked.empty());
    EXPECT_TRUE(ok.cycles.empty());

    struct Case {
        const char* what;
        std::string file;
        deps::IncludeLine include;
        std::vector<std::string> unlinked, cycles;
    };
    // Each case adds one include to the clean tree. In the first, A.cpp already includes C.h, so
    // the new edge from client_c to client_a closes a cycle although the links have none. In the
    // second, nothing includes a file of client_d, so only the link is lacking.
    const Case cases[] = {
        {"a header of c includes one of a: an include cycle with no link behind it",
         "client/c/C.h",
         {4, "client/a/A.h"},
         {"client/c/C.h:4 includes client/a/A.h (client_c reaches no client_a)"},
         {"client_a -> client_c -> client_a"}},
        {"d reaches b's header through no link",
         "client/d/D.cpp",
         {2, "client/b/Only.h"},
         {"client/d/D.cpp:2 includes client/b/Only.h (client_d reaches no client_b)"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, so that one case's include cannot show up in the next report.
        auto tree = clean;
        tree[c.file].push_back(c.include);
        const auto report = deps::checkIncludes(g, tree);
        EXPECT_EQ(report.unlinked, c.unlinked);
        EXPECT_EQ(report.cycles, c.cycles);
    }

    // A library that compiles another library's sources, or any outside its folder.
    g["client_c"].sources.push_back("client/c/sub/Deep.cpp");
    g["client_c"].sources.push_back("client/b/Stray.cpp");
    g["client_c"].sources.push_back("tools/x/Far.cpp");
    // client/c/sub/Deep.cpp is absent from the expected list: a subfolder without a library of its
    // own still belongs to client_c. Glue.cpp was in the graph from the start.
    EXPECT_EQ(deps::checkIncludes(g, clean).outside,
              (std::vector<std::string>{"client_a (client/a) compiles client/b/Glue.cpp outside its folder",
                                        "client_c (client/c) compiles client/b/Stray.cpp outside its folder",
                                        "client_c (client/c) compiles tools/x/Far.cpp outside its folder"}));
}

// --- the tree ---

TEST(Dependencies, TheLibrariesFormNoCycle) {
    const auto graph = projectGraph();
    // An empty graph has no cycles and would pass without checking anything.
    ASSERT_FALSE(graph.empty());
    for (const auto& cycle : deps::cycles(graph)) ADD_FAILURE() << "library cycle: " << cycle;
}

TEST(Dependencies, IncludesFollowTheLinksFormNoCycleAndStayInTheirLibrarysFolder) {
    const auto graph = projectGraph();
    const auto report = deps::checkIncludes(
        graph, deps::readSourceTree(kSource.string(), {"platform", "client", "tests", "tools", "app", "bench"}));
    for (const auto& line : report.cycles) ADD_FAILURE() << "include cycle between libraries: " << line;
    for (const auto& line : report.unlinked) ADD_FAILURE() << line;
    for (const auto& line : report.outside) ADD_FAILURE() << line;
    for (const auto& file : report.unowned) ADD_FAILURE() << file << " belongs to none of its folder's libraries";
}

TEST(Dependencies, NoTwoLibraryNamesDifferOnlyByCase) {
    std::map<std::string, std::string> byLowerCase;
    for (const auto& [name, lib] : projectGraph()) {
        std::string lower = name;
        // The lambda takes unsigned char because std::tolower is undefined for negative char
        // values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // emplace keeps the entry already there, so on a clash it->second is the earlier name.
        // "client_Shop" sorts before "client_shop" and is the one stored when the second arrives.
        const auto [it, fresh] = byLowerCase.emplace(lower, name);
        if (!fresh) ADD_FAILURE() << name << " and " << it->second << " differ only by case";
    }
}

TEST(Dependencies, ThePlatformNeitherLinksNorIncludesTheClient) {
    const auto graph = projectGraph();
    for (const auto& [name, lib] : graph) {
        if (!under(lib.folder, "platform")) continue;
        // Uses all reachable libraries, not just direct links, so a path to the client through a
        // third library is caught too.
        for (const auto& dep : deps::reachable(graph, name)) {
            const auto it = graph.find(dep);
            if (it != graph.end() && under(it->second.folder, "client"))
                ADD_FAILURE() << name << " (" << lib.folder << ") reaches the client library " << dep;
        }
    }
    // Links alone do not show this: a header can be included without linking its library.
    for (const Include& inc : projectIncludes(kSource / "platform"))
        if (inc.target.rfind("client/", 0) == 0) ADD_FAILURE() << where(inc);
}

TEST(Dependencies, FeaturePackagesReachEachOtherOnlyThroughProxiesAndServices) {
    for (const Include& inc : projectIncludes(kSource / "client")) {
        // generic_string gives forward slashes on each platform, which packageOf relies on.
        const std::string from = packageOf(fs::relative(inc.file, kSource).generic_string());
        const std::string to = packageOf(inc.target);
        // Includes from or to the framework, and those within one feature, are outside this rule.
        if (!isFeature(from) || !isFeature(to) || from == to) continue;
        if (endsWith(inc.target, "Proxy.h") || endsWith(inc.target, "Services.h")) continue;
        ADD_FAILURE() << where(inc) << ": another feature is reached through notifications, proxies or services";
    }
}

// The start-up wires the features through their descriptors alone: it
// includes no header of a feature folder but a descriptor
// (client/<feature>/<Name>Feature.h); what a feature makes for the run is made
// in its descriptor, and what the start-up reaches of it is a port.
TEST(Dependencies, TheStartUpIncludesOfAFeatureOnlyItsDescriptor) {
    for (const Include& inc : projectIncludes(kSource / "client" / "boot")) {
        const std::string to = packageOf(inc.target);
        if (!isFeature(to)) continue;
        // What follows "client/<feature>/". For "client/shop/ShopFeature.h" that is substr(12),
        // "ShopFeature.h". A slash left in it means a subfolder, which is refused even when the
        // name ends in Feature.h.
        const std::string rest = inc.target.substr(std::string("client/").size() + to.size() + 1);
        if (rest.find('/') == std::string::npos && endsWith(rest, "Feature.h")) continue;
        ADD_FAILURE() << where(inc) << ": the start-up reaches a feature through its descriptor or a port";
    }
}

TEST(Dependencies, DrawingStaysInThePlatform) {
    for (const auto& [name, lib] : projectGraph()) {
        if (!under(lib.folder, "client")) continue;
        for (const auto& other : lib.external)
            if (other.find("CAIRO") != std::string::npos) ADD_FAILURE() << name << " links the drawing library";
    }
    // A separate scan, since projectIncludes collects quoted includes only and these use angle
    // brackets. It reads regular files of every extension and matches the text anywhere in a line.
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "client")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n)
            if (text.find("#include <cairo") != std::string::npos)
                ADD_FAILURE() << fs::relative(entry.path(), kSource).string() << ":" << n
                              << " includes the drawing library";
    }
}

}  // namespace
