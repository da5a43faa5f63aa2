/*
 * Checks that the includes between source files agree with the links declared between libraries.
 * readGraph() supplies the libraries and readSourceTree() the quoted includes; checkIncludes()
 * then gives every file an owning library and compares each include that crosses libraries with
 * what reachable() finds. The same includes form a second graph, which cycles() searches for
 * loops. Paths are compared as plain text, so graph and tree must both use paths relative to the
 * source root with forward slashes.
 */
#include "tests/deps/DependencyGraph.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "tests/support/BuildPaths.h"

namespace deps {

namespace {

// Empty items are dropped: "a;;b;" gives a and b, and an empty text gives an empty list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ';'))
        if (!item.empty()) out.push_back(item);
    return out;
}

// "a/b/c.h" gives "a/b" and "c.h" gives an empty string, which stands for the root and ends the
// walk in folderLibraries().
std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The added slash keeps "a/bc/x.cpp" from counting as under "a/b". An empty folder holds every
// path.
bool under(const std::string& path, const std::string& folder) {
    return folder.empty() || path.rfind(folder + "/", 0) == 0;
}

// The libraries whose folder is the nearest one up from `path` that holds any.
std::vector<std::string> folderLibraries(const Graph& graph, const std::string& path) {
    for (std::string folder = parentOf(path);; folder = parentOf(folder)) {
        std::vector<std::string> found;
        for (const auto& [name, lib] : graph)
            if (lib.folder == folder && !lib.sources.empty()) found.push_back(name);
        // The root is searched too before the walk gives up; its parent is again the root, so
        // without this test the loop would not end.
        if (!found.empty() || folder.empty()) return found;
    }
}

std::string compiledBy(const Graph& graph, const std::string& source) {
    for (const auto& [name, lib] : graph)
        if (std::find(lib.sources.begin(), lib.sources.end(), source) != lib.sources.end()) return name;
    return {};
}

}  // namespace

// Accepts spaces around the hash and the word, so `# include "a/b.h"` gives a/b.h. Angle-bracket
// includes and other lines give an empty string.
std::string quotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    const std::size_t open = line.find_first_not_of(" \t", at + 7);
    if (open == std::string::npos || line[open] != '"') return {};
    const std::size_t close = line.find('"', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

SourceTree readSourceTree(const std::string& root, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    SourceTree tree;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            // The entry is made before any include is found, so a file without includes still gets
            // an owner in checkIncludes().
            auto& includes = tree[fs::relative(entry.path(), root).generic_string()];
            std::ifstream in(entry.path());
            std::string text;
            for (int n = 1; std::getline(in, text); ++n) {
                std::string target = quotedInclude(text);
                if (!target.empty()) includes.push_back({n, std::move(target)});
            }
        }
    }
    return tree;
}

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Tries the surest evidence first: the library that compiles the file, then the one that compiles
// the .cpp beside a header, then the libraries of the nearest folder. An empty result means no
// owner.
std::string ownerOf(const Graph& graph, const SourceTree& tree, const std::string& path,
                    std::set<std::string>& visiting) {
    if (std::string lib = compiledBy(graph, path); !lib.empty()) return lib;
    if (!endsWith(path, ".h")) return {};  // a source no library compiles (a program's, a test's)
    if (std::string lib = compiledBy(graph, path.substr(0, path.size() - 2) + ".cpp"); !lib.empty()) return lib;
    auto libs = folderLibraries(graph, path);
    if (libs.size() <= 1) return libs.empty() ? std::string() : libs.front();
    // Several libraries in the folder: the lowest one that reaches what the
    // header includes (one that reaches another reaches more, so it comes later).
    std::stable_sort(libs.begin(), libs.end(), [&](const std::string& a, const std::string& b) {
        return reachable(graph, a).size() < reachable(graph, b).size();
    });
    // Headers may include each other in a circle. One already being worked out returns no owner,
    // which the test below accepts, so the recursion ends and the circle rules out no library.
    if (!visiting.insert(path).second) return {};
    std::string found;
    const auto includes = tree.find(path);
    for (const std::string& lib : libs) {
        const auto reach = reachable(graph, lib);
        const bool holds = includes == tree.end() ||
                           std::all_of(includes->second.begin(), includes->second.end(), [&](const IncludeLine& inc) {
                               const std::string to = ownerOf(graph, tree, inc.target, visiting);
                               return to.empty() || to == lib || reach.contains(to);
                           });
        if (holds) {
            found = lib;
            break;
        }
    }
    // The set holds just the headers on the current path of the recursion, so this one can be
    // worked out again from another include.
    visiting.erase(path);
    return found;
}

}  // namespace

std::string ownerOf(const Graph& graph, const SourceTree& tree, const std::string& path) {
    std::set<std::string> visiting;
    return ownerOf(graph, tree, path, visiting);
}

IncludeReport checkIncludes(const Graph& graph, const SourceTree& tree) {
    IncludeReport report;
    std::map<std::string, std::string> owner;
    // All owners are settled first, because the next pass looks up the owner of each include's
    // target, which may come later in the tree.
    for (const auto& [file, includes] : tree) {
        owner[file] = ownerOf(graph, tree, file);
        if (owner[file].empty() && endsWith(file, ".h") && !folderLibraries(graph, file).empty())
            report.unowned.push_back(file);
    }
    std::map<std::string, std::set<std::string>> reach;
    Graph includeEdges;
    for (const auto& [file, includes] : tree) {
        const std::string& from = owner[file];
        if (from.empty()) continue;
        for (const IncludeLine& inc : includes) {
            const auto target = owner.find(inc.target);
            // Targets outside the tree, such as generated or external headers, and targets without
            // an owner prove nothing about links.
            if (target == owner.end() || target->second.empty() || target->second == from) continue;
            const std::string& to = target->second;
            auto& edges = includeEdges[from].links;
            if (std::find(edges.begin(), edges.end(), to) == edges.end()) edges.push_back(to);
            if (!reach.contains(from)) reach[from] = reachable(graph, from);
            if (!reach[from].contains(to))
                report.unlinked.push_back(file + ":" + std::to_string(inc.line) + " includes " + inc.target + " (" +
                                          from + " reaches no " + to + ")");
        }
    }
    // These are loops in what the files really include, not in the links the graph declares.
    report.cycles = cycles(includeEdges);
    for (const auto& [name, lib] : graph) {
        for (const std::string& source : lib.sources) {
            const auto libs = folderLibraries(graph, source);
            // Lying under the library's folder is not enough: if a library at "a" compiles
            // "a/b/x.cpp" while "a/b" has a library with sources of its own, the source is
            // reported.
            if (!under(source, lib.folder) || std::find(libs.begin(), libs.end(), name) == libs.end())
                report.outside.push_back(name + " (" + lib.folder + ") compiles " + source + " outside its folder");
        }
    }
    return report;
}

// The list is read on the first call and kept. If reading throws, nothing is kept and the next
// call tries again.
const std::set<std::string>& clientFramework() {
    static const std::set<std::string> folders = [] {
        const std::string file = std::string(VELMORA_SOURCE_DIR) + "/client/framework-folders.txt";
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot read the framework folders of " + file);
        std::set<std::string> out;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out.insert(line);
        return out;
    }();
    return folders;
}

Graph readGraph(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no library graph at " + file);
    Graph graph;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        std::string field;
        while (std::getline(row, field, '|')) fields.push_back(field);
        // Trailing fields may be absent, since getline() yields none after a final bar. Padding to
        // five makes them empty lists and keeps the indexes below in range.
        fields.resize(5);
        graph[fields[0]] = Library{fields[1], splitList(fields[2]), splitList(fields[3]), splitList(fields[4])};
    }
    return graph;
}

// A loop of a and b reads "a -> b -> a", a self-link "a -> a". In larger components the names
// stand in the order they were visited, so neighbours need not link directly.
std::vector<std::string> cycles(const Graph& graph) {
    // Tarjan's strongly connected components; a component of more than one
    // library, or a library that links itself, is a cycle.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::string> found;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        const auto it = graph.find(v);
        if (it != graph.end()) {
            for (const std::string& w : it->second.links) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.contains(w)) {
                    // A visited library that has left the stack belongs to a finished component
                    // and cannot loop back to v, so it is ignored.
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        // Only the first visited library of a component keeps low equal to index; everything above
        // it on the stack belongs to the same component.
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        const bool selfLink = it != graph.end() &&
                              std::find(it->second.links.begin(), it->second.links.end(), v) != it->second.links.end();
        if (component.size() < 2 && !selfLink) return;
        std::string text;
        for (auto c = component.rbegin(); c != component.rend(); ++c) text += *c + " -> ";
        found.push_back(text + component.back());
    };
    for (const auto& [name, lib] : graph)
        if (!index.contains(name)) visit(name);
    return found;
}

// The start is left out even when a loop leads back to it. A name the graph lacks is included if
// something links it, but leads no further.
std::set<std::string> reachable(const Graph& graph, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        // A copy, because pop_back() destroys the string in the list.
        const std::string v = todo.back();
        todo.pop_back();
        const auto it = graph.find(v);
        if (it == graph.end()) continue;
        for (const std::string& w : it->second.links)
            if (w != from && seen.insert(w).second) todo.push_back(w);
    }
    return seen;
}

}  // namespace deps
