#include "tests/deps/DependencyGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace deps {

namespace {

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ';'))
        if (!item.empty()) out.push_back(item);
    return out;
}

}  // namespace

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
        fields.resize(4);
        graph[fields[0]] = Library{fields[1], splitList(fields[2]), splitList(fields[3])};
    }
    return graph;
}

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
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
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

std::set<std::string> reachable(const Graph& graph, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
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
