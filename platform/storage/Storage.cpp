#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

#include "platform/core/Error.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string errnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A file descriptor closed on every path out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The path with every backslash turned into a slash.
std::string normalised(std::string_view relative) {
    std::string p(relative);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// Why the path is refused, or nullptr when it is fine.
const char* pathProblem(std::string_view relative) {
    if (relative.empty()) return "empty path";
    const std::string p = normalised(relative);
    if (p.find('\0') != std::string::npos) return "NUL character in path";
    if (p.front() == '/') return "absolute path";
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        const std::size_t slash = p.find('/', start);
        const std::string_view part =
            std::string_view(p).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty()) return "empty path component";
        if (part == "." || part == "..") return "relative component";
        if (first && part.size() >= 2 && part[1] == ':' && std::isalpha(static_cast<unsigned char>(part[0])))
            return "drive letter";
        first = false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return nullptr;
}

// Creates `path` and its missing parents with mode 0700 (mkdir -p).
void makeFolders(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return;
    if (path.has_parent_path() && path.parent_path() != path) makeFolders(path.parent_path());
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw IoError(errnoText("storage: cannot create folder", path));
    if (!fs::is_directory(path, ec)) throw IoError("storage: not a folder: " + path.string());
}

// Makes the folder `relative` (already validated, "/" between components)
// below `root`: the root with its missing parents, then every component, each
// created 0700. A component that is a symbolic link is refused, so nothing is
// ever written through a link planted inside storage.
fs::path makeStorageFolders(const fs::path& root, std::string_view relative) {
    makeFolders(root);
    fs::path dir = root;
    std::size_t start = 0;
    while (start < relative.size()) {
        std::size_t slash = relative.find('/', start);
        if (slash == std::string_view::npos) slash = relative.size();
        dir /= std::string(relative.substr(start, slash - start));
        start = slash + 1;
        struct stat st {};
        if (::lstat(dir.c_str(), &st) != 0) {
            if (errno != ENOENT) throw IoError(errnoText("storage: cannot inspect", dir));
            if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
                throw IoError(errnoText("storage: cannot create folder", dir));
            if (::lstat(dir.c_str(), &st) != 0) throw IoError(errnoText("storage: cannot inspect", dir));
        }
        if (S_ISLNK(st.st_mode)) throw IoError("storage: refused to write through the link " + dir.string());
        if (!S_ISDIR(st.st_mode)) throw IoError("storage: not a folder: " + dir.string());
    }
    return dir;
}

// The folder part of a validated relative path ("" for a name at the root).
std::string parentOf(const std::string& relative) {
    const std::size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

void syncDirectory(const fs::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // best effort: some file systems refuse
}

std::string tempSuffix() {
    static std::mt19937_64 rng{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s = ".tmp";
    std::uint64_t v = rng();
    for (int i = 0; i < 12; ++i, v >>= 4) s.push_back(kDigits[v & 15]);
    return s;
}

}  // namespace

fs::path Storage::defaultRoot(std::string_view folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / folder;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') throw IoError("storage: neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share" / folder;
}

Storage::Storage(fs::path root) : root_(std::move(root)) {}

bool Storage::isValidPath(std::string_view relative) { return pathProblem(relative) == nullptr; }

void Storage::validate(std::string_view relative) {
    if (const char* problem = pathProblem(relative))
        throw FormatError(std::string("storage: refused path \"") + std::string(relative) + "\": " + problem);
}

fs::path Storage::resolve(std::string_view relative) const {
    validate(relative);
    return root_ / normalised(relative);
}

bool Storage::exists(std::string_view relative) const {
    std::error_code ec;
    return fs::exists(resolve(relative), ec);
}

bool Storage::isFile(std::string_view relative) const {
    std::error_code ec;
    return fs::is_regular_file(resolve(relative), ec);
}

bool Storage::isDirectory(std::string_view relative) const {
    std::error_code ec;
    return fs::is_directory(resolve(relative), ec);
}

std::optional<ByteArray> Storage::tryRead(std::string_view relative, std::size_t maxSize) const {
    const fs::path path = resolve(relative);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw IoError(errnoText("storage: cannot open", path));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw IoError(errnoText("storage: cannot stat", path));
    if (!S_ISREG(st.st_mode)) throw IoError("storage: not a file: " + path.string());
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > maxSize)
        throw RangeError("storage: " + path.string() + " holds " + std::to_string(size) + " bytes, above the cap of " +
                         std::to_string(maxSize));
    std::vector<std::uint8_t> bytes(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw IoError(errnoText("storage: cannot read", path));
        if (n == 0) break;  // the file shrank while we read it
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return ByteArray(std::move(bytes));
}

ByteArray Storage::read(std::string_view relative, std::size_t maxSize) const {
    auto bytes = tryRead(relative, maxSize);
    if (!bytes) throw IoError("storage: no such file: " + resolve(relative).string());
    return std::move(*bytes);
}

void Storage::write(std::string_view relative, std::span<const std::uint8_t> bytes, bool) {
    const fs::path target = resolve(relative);
    const fs::path dir = makeStorageFolders(root_, parentOf(normalised(relative)));
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(target, ec)))
        throw IoError("storage: a folder is in the way: " + target.string());

    // The temporary file lives next to the target so that the rename stays
    // on one file system and is atomic.
    fs::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 8 && raw < 0; ++attempt) {
        temp = dir / ("." + target.filename().string() + tempSuffix());
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (raw < 0 && errno != EEXIST) break;
    }
    if (raw < 0) throw IoError(errnoText("storage: cannot create", temp));
    Fd fd(raw);
    auto fail = [&](const char* what) {
        const std::string message = errnoText(what, target);
        ::close(fd.release());
        ::unlink(temp.c_str());
        throw IoError(message);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("storage: cannot write");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) fail("storage: cannot flush");
    if (::close(fd.release()) != 0) {
        const std::string message = errnoText("storage: cannot close", target);
        ::unlink(temp.c_str());
        throw IoError(message);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string message = errnoText("storage: cannot replace", target);
        ::unlink(temp.c_str());
        throw IoError(message);
    }
    syncDirectory(dir);
}

void Storage::writeText(std::string_view relative, std::string_view text, bool privateFile) {
    write(relative, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
          privateFile);
}

void Storage::mkdirs(std::string_view relative) {
    validate(relative);
    makeStorageFolders(root_, normalised(relative));
}

void Storage::move(std::string_view from, std::string_view to) {
    const fs::path source = resolve(from);
    const fs::path target = resolve(to);
    makeStorageFolders(root_, parentOf(normalised(to)));
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0) throw IoError(errnoText("storage: cannot move", source));
    if (S_ISDIR(st.st_mode)) throw IoError("storage: only files are moved: " + source.string());
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(target, ec)))
        throw IoError("storage: a folder is in the way: " + target.string());
    if (::rename(source.c_str(), target.c_str()) != 0) throw IoError(errnoText("storage: cannot move to", target));
}

void Storage::syncFolder(std::string_view relative) {
    const fs::path dir = relative.empty() ? root_ : resolve(relative);
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) throw IoError(errnoText("storage: cannot open folder", dir));
    // Some file systems cannot flush a folder; that is no failure of the caller.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
        throw IoError(errnoText("storage: cannot flush", dir));
}

bool Storage::remove(std::string_view relative) {
    const fs::path path = resolve(relative);
    std::error_code ec;
    const std::uintmax_t removed = fs::remove_all(path, ec);
    if (ec) throw IoError("storage: cannot remove " + path.string() + ": " + ec.message());
    return removed > 0;
}

std::vector<std::string> Storage::list(std::string_view relative) const {
    const fs::path dir = relative.empty() ? root_ : resolve(relative);
    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) throw IoError("storage: cannot list " + dir.string() + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
