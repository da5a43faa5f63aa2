#pragma once
// A file manifest: a tree of folders and files, each file with a stamp and a size.
// Paths use backslashes as separators.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace com {

class FileItem {
public:
    // A folder maps names to children; a file holds "stamp&size".
    struct Node {
        std::map<std::string, std::unique_ptr<Node>> children;
        bool isFile = false;
        std::string info;
    };

    // Creates the missing folders of `url` and sets its last component to the
    // stamp, "&" and the size.
    void addFileByUrl(std::string_view url, std::string_view stamp = {}, long long size = 0);

    // Every file (empty name), every file below a folder (a name without "."),
    // or the one file named (a name with "."), each as "path?stamp&size".
    std::vector<std::string> getFiles(std::string_view name = {}) const;

    const Node& map() const { return root_; }

private:
    Node root_;
};

}  // namespace com
