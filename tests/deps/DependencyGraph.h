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
};

using Graph = std::map<std::string, Library>;

// Reads the graph file; throws std::runtime_error when it cannot be read.
Graph readGraph(const std::string& file);

// Every cycle of libraries, each as the libraries along it ("a -> b -> a").
std::vector<std::string> cycles(const Graph& graph);

// Every library reached from `from` through links, `from` excluded.
std::set<std::string> reachable(const Graph& graph, const std::string& from);

}  // namespace deps
