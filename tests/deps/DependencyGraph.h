#pragma once
// The project's library graph as the build writes it (build/<kind>/deps/
// libraries.txt, see cmake/VelmoraDeps.cmake), and the checks on it.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace deps {

struct Library {
    std::string folder;                 // source folder, relative to the repository
    std::vector<std::string> links;     // project libraries it links
    std::vector<std::string> external;  // other targets it links (system packages)
    std::vector<std::string> sources;   // what it compiles, relative to the repository
};

using Graph = std::map<std::string, Library>;

// The framework folders right below client/ (the start-up, the module
// framework, the shared layers, the run and the ports), as the build reads them
// from client/framework-folders.txt; every other folder is a feature module.
// Throws std::runtime_error when the list cannot be read.
const std::set<std::string>& clientFramework();
inline bool isClientFramework(const std::string& folder) { return clientFramework().contains(folder); }

// Reads the graph file; throws std::runtime_error when it cannot be read.
Graph readGraph(const std::string& file);

// Every cycle of libraries, each as the libraries along it ("a -> b -> a").
std::vector<std::string> cycles(const Graph& graph);

// Every library reached from `from` through links, `from` excluded.
std::set<std::string> reachable(const Graph& graph, const std::string& from);

// One quoted include of a source or header.
struct IncludeLine {
    int line = 0;
    std::string target;  // the included path, as written (rooted at the repository)
};

// The quoted includes of every source and header of the tree, by repository path.
using SourceTree = std::map<std::string, std::vector<IncludeLine>>;

// Reads the includes of every .h and .cpp file under the given folders of `root`.
SourceTree readSourceTree(const std::string& root, const std::vector<std::string>& folders);

// The library a file of the tree belongs to: the library that compiles it; for
// a header, the library that compiles the source beside it (same name, .cpp),
// else the library of its folder (the nearest folder up that holds libraries;
// of several there, the lowest one that reaches what the header includes).
// "" when none can own it (a source no library compiles is a program's or a test's).
std::string ownerOf(const Graph& graph, const SourceTree& tree, const std::string& path);

// What the includes say against the links.
struct IncludeReport {
    std::vector<std::string> unlinked;  // "file:line includes target (a reaches no b)"
    std::vector<std::string> cycles;    // include cycles between libraries, as cycles() writes them
    std::vector<std::string> outside;   // "library compiles file outside its folder"
    std::vector<std::string> unowned;   // files of a library's folder that no library owns
};

// Checks every include of every file a library owns: the included file's
// library must be reached through links, the include edges between libraries
// form no cycle, and each library compiles only sources of its own folder
// (not of a folder that holds other libraries).
IncludeReport checkIncludes(const Graph& graph, const SourceTree& tree);

// The quoted path of an `#include "..."` line, or "".
std::string quotedInclude(const std::string& line);

}  // namespace deps
