/*
 * Turns resource paths into native ones, using the folders and device held by the current run.
 * Getters read through paths(), which copes with there being no run, while setters go through
 * runPaths(), which needs one. getRoot looks for a copy in the storage mirror, and resolvedFile
 * builds on it, falling back to packagedFile. Nothing is cached, so a file added to the mirror
 * counts from the next call.
 */
#include "client/com/file/LoadURL.h"

#include <string_view>
#include <system_error>

#include "platform/loop/Services.h"

namespace com {
namespace {

// The run's paths to read: none outside a run.
const RunPaths& paths() {
    static const RunPaths none;
    const RunPaths* run = platform::lookupService<RunPaths>();
    return run ? *run : none;
}
RunPaths& runPaths() { return platform::Services::current().ensure<RunPaths>(); }

}  // namespace

FileItem& LoadURL::fileItem() { return runPaths().fileItem; }

namespace {

// Folders are kept absolute: the paths built from them (storage first, then
// the package) go to loaders that read relative paths as packaged ones.
std::filesystem::path absoluteFolder(std::filesystem::path dir) {
    // An empty folder stays empty, since getRoot and mirrorDirectory read that as no storage.
    if (dir.empty()) return dir;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    return ec ? dir : absolute.lexically_normal();
}

}  // namespace

int LoadURL::deviceType() { return paths().deviceType; }
void LoadURL::setDeviceType(int type) { runPaths().deviceType = type; }

void LoadURL::setStorageDirectory(std::filesystem::path dir) { runPaths().storage = absoluteFolder(std::move(dir)); }
const std::filesystem::path& LoadURL::storageDirectory() { return paths().storage; }
std::filesystem::path LoadURL::mirrorDirectory() {
    if (storageDirectory().empty()) return {};
    return storageDirectory() / SDCARD.get();
}

void LoadURL::setPackageDirectory(std::filesystem::path dir) { runPaths().package = absoluteFolder(std::move(dir)); }
const std::filesystem::path& LoadURL::packageDirectory() { return paths().package; }

bool LoadURL::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // drive letter
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t cut = path.find_first_of("/\\", start);
        std::string_view part =
            path.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        bool last = cut == std::string_view::npos;
        // Only the empty part after a trailing slash passes: "ui/" ends with start at 3, the
        // path's length, while "ui//a" has an empty part in the middle and is refused.
        if (part.empty() && !(last && start == path.size() && start > 0)) return false;
        if (part == "." || part == "..") return false;
        if (part.find('\0') != std::string_view::npos) return false;
        if (last) break;
        start = cut + 1;
    }
    return true;
}

std::optional<std::filesystem::path> LoadURL::packagedFile(std::string_view relativePath) {
    std::string path(relativePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (!isSafeRelativePath(path)) return std::nullopt;
    std::string base = ASSETS + "/";
    // The package folder stands for the base itself, so by default "resource/ui/a.png" and
    // "ui/a.png" name the same file, and "resource/" alone gives the folder.
    if (path.starts_with(base)) path.erase(0, base.size());
    if (path.empty()) return packageDirectory();
    return packageDirectory() / std::filesystem::path(path);
}

std::string LoadURL::getRoot(std::string_view url, bool useAssets) {
    std::string root;
    if (deviceType() < 3 && !storageDirectory().empty()) {
        // Without a "?" rfind gives npos and the whole path is kept; with several, only the text
        // from the last one is cut.
        std::string path(url.substr(0, url.rfind('?')));
        for (char& c : path)
            if (c == '\\') c = '/';
        if (useAssets) path = ASSETS + "/" + path;
        if (isSafeRelativePath(path)) {
            std::error_code ec;
            std::filesystem::path mirror = mirrorDirectory();
            if (std::filesystem::exists(mirror / std::filesystem::path(path), ec) && !ec) root = mirror.string() + "/";
        }
    }
    // Added whether or not a storage copy was found, so with useAssets the result is never empty.
    if (useAssets) root += ASSETS + "/";
    return root;
}

std::optional<std::filesystem::path> LoadURL::resolvedFile(std::string_view relativePath) {
    std::string path(relativePath.substr(0, relativePath.rfind('?')));
    for (char& c : path)
        if (c == '\\') c = '/';
    // The mirror keeps the base in its paths and the package does not. By default "ui/a.png?v=2"
    // becomes "resource/ui/a.png", read from the mirror under that path or else from the package
    // as "ui/a.png".
    if (!path.starts_with(ASSETS + "/")) path = ASSETS + "/" + path;
    if (!isSafeRelativePath(path)) return std::nullopt;
    const std::string root = getRoot(path);
    if (!root.empty()) return std::filesystem::path(root + path);
    return packagedFile(path);
}

}  // namespace com
