/*
 * Keeps a tree of backslash-separated paths whose leaves hold a stamp and a size, and turns it
 * back into flat "path?stamp&size" texts. Adding a path walks down from the root and makes missing
 * nodes; listing walks the same way, then gathers the files below.
 */
#include "client/com/file/FileItem.h"

namespace com {
namespace {

std::vector<std::string> splitPath(std::string_view path) {
    // Empty parts are kept, and an empty path gives one empty part, so the result has at least one
    // element.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = path.find('\\', start);
        parts.emplace_back(path.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return parts;
}

void collect(const FileItem::Node& node, const std::string& prefix, std::vector<std::string>& out) {
    for (const auto& [name, child] : node.children) {
        std::string path = prefix.empty() ? name : prefix + "\\" + name;
        if (child->isFile)
            out.push_back(path + "?" + child->info);
        else
            collect(*child, path, out);
    }
}

}  // namespace

void FileItem::addFileByUrl(std::string_view url, std::string_view stamp, long long size) {
    auto parts = splitPath(url);
    Node* node = &root_;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto& slot = node->children[parts[i]];
        if (!slot) slot = std::make_unique<Node>();
        node = slot.get();
        if (i + 1 < parts.size()) {
            // A folder replaces a file of the same name on the way down.
            if (node->isFile) {
                node->isFile = false;
                node->info.clear();
            }
        }
    }
    // A file takes the place of a folder of the same name, and everything below that folder is
    // dropped.
    node->children.clear();
    node->isFile = true;
    node->info = std::string(stamp) + "&" + std::to_string(size);
}

std::vector<std::string> FileItem::getFiles(std::string_view name) const {
    std::vector<std::string> out;
    if (name.empty()) {
        collect(root_, {}, out);
        return out;
    }
    const Node* node = &root_;
    for (const auto& part : splitPath(name)) {
        auto it = node->children.find(part);
        if (it == node->children.end()) return out;
        node = it->second.get();
    }
    std::string path(name);
    // A dot anywhere in the name asks for a single file, no dot for a folder's contents; a node of
    // the other kind gives an empty list.
    if (name.find('.') != std::string_view::npos) {
        if (node->isFile) out.push_back(path + "?" + node->info);
    } else if (!node->isFile) {
        collect(*node, path, out);
    }
    return out;
}

}  // namespace com
