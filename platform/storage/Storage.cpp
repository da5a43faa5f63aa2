/*
 * Reads, writes, moves, lists and removes files below one root folder, working from open folder
 * descriptors and not from full paths. A relative path is validated, its backslashes become
 * slashes, and it is split into parent and last name; openStorageFolder walks the parent component
 * by component, and the final call acts on the last name inside the folder it opened, so a link
 * below the root is refused or handled as a link, not followed. Writing fills a temporary file,
 * flushes it and renames it over the target. Reading treats a missing folder as a missing file,
 * while writing creates it.
 */
#include "platform/storage/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run before any cleanup call that may overwrite it.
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
    // The source is left with -1, so its destructor does not close a descriptor that now belongs
    // to another object.
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    // Gives up ownership: from here on the caller, or the call it is passed to, must close the
    // descriptor.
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
    // The checks see the path as it will be used, so "a\..\b" is judged as "a/../b" and refused.
    const std::string p = normalised(relative);
    // System calls stop at a NUL, so the path opened would be shorter than the one checked.
    if (p.find('\0') != std::string::npos) return "NUL character in path";
    if (p.front() == '/') return "absolute path";
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        const std::size_t slash = p.find('/', start);
        // For "a/b" the first pass takes "a" and sets start to 2; the second finds no slash, takes
        // "b" and ends the loop.
        const std::string_view part =
            std::string_view(p).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Catches a doubled slash and a trailing one, as in "samples/".
        if (part.empty()) return "empty path component";
        if (part == "." || part == "..") return "relative component";
        // Only the first component can be a drive: "C:x" is refused, "a/C:x" passes.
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
    // An existing folder ends the recursion. A link to a folder counts as one here; this function
    // is used for the configured root, not for the components below it.
    if (fs::is_directory(path, ec)) return;
    // The root of the file system is its own parent, and the comparison stops the recursion there.
    if (path.has_parent_path() && path.parent_path() != path) makeFolders(path.parent_path());
    // EEXIST is accepted because another process may have made the folder since the check. It is
    // also reported for a plain file, which is why the path is tested again afterwards.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw IoError(errnoText("storage: cannot create folder", path));
    if (!fs::is_directory(path, ec)) throw IoError("storage: not a folder: " + path.string());
}

// The components of a validated relative path ("/" between them).
std::vector<std::string> componentsOf(std::string_view relative) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // An empty path gives no components, so a walk over them stays at the root.
    while (start < relative.size()) {
        std::size_t slash = relative.find('/', start);
        if (slash == std::string_view::npos) slash = relative.size();
        parts.emplace_back(relative.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Opens the folder `name` inside the open folder `dir` without following a
// link: -1 with errno set when it cannot (ELOOP or ENOTDIR for a link or a
// file in the way).
int openFolderAt(int dir, const std::string& name) {
    // O_NOFOLLOW covers only the last component of a path. It suffices here because `name` is a
    // single component.
    return ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isLinkOrNotFolder(int error) { return error == ELOOP || error == ENOTDIR; }

// What a walk through storage does with a missing folder.
enum class Missing { Absent, Create };

// Opens the folder `relative` (validated, "" for the root) below `root` one
// component at a time, never following a link: the root itself as
// configured, then every component with O_NOFOLLOW. A component that is a
// link is refused with IoError. With Missing::Create, missing folders are
// created 0700 and existing ones that others may enter are narrowed to 0700;
// with Missing::Absent a missing folder gives -1 (errno ENOENT).
Fd openStorageFolder(const fs::path& root, std::string_view relative, Missing missing) {
    if (missing == Missing::Create) makeFolders(root);
    Fd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        // A root that does not exist yet is an ordinary state before the first write, so it is
        // reported as absent and not as an error.
        if (missing == Missing::Absent && (errno == ENOENT || errno == ENOTDIR)) return Fd(-1);
        throw IoError(errnoText("storage: cannot open folder", root));
    }
    fs::path shown = root;
    for (const std::string& part : componentsOf(relative)) {
        shown /= part;
        int next = openFolderAt(dir.get(), part);
        if (next < 0 && errno == ENOENT && missing == Missing::Create) {
            // EEXIST means that somebody else made the entry first; the second open then decides
            // whether it is a usable folder.
            if (::mkdirat(dir.get(), part.c_str(), 0700) != 0 && errno != EEXIST)
                throw IoError(errnoText("storage: cannot create folder", shown));
            next = openFolderAt(dir.get(), part);
        }
        if (next < 0) {
            if (isLinkOrNotFolder(errno)) {
                // The error code alone does not tell a link from a file in the way, so the entry
                // itself is inspected to choose the message.
                struct stat st {};
                if (::fstatat(dir.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                    throw IoError("storage: refused to follow the link " + shown.string());
                throw IoError("storage: not a folder: " + shown.string());
            }
            if (errno == ENOENT && missing == Missing::Absent) return Fd(-1);
            throw IoError(errnoText("storage: cannot open folder", shown));
        }
        Fd opened(next);
        if (missing == Missing::Create) {
            struct stat st {};
            // The mask 077 picks the rights of group and others: 0755 leaves 055 and is narrowed,
            // 0700 leaves 0. Folders of another user are left as they are, and so is the root,
            // which checkRoot handles.
            if (::fstat(opened.get(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
                ::fchmod(opened.get(), 0700);
        }
        // The assignment closes the parent's descriptor, so a deep path does not pile up open
        // folders.
        dir = std::move(opened);
    }
    return dir;
}

// Removes the entry `name` of the open folder `dir`: a file or a link is
// unlinked, a folder emptied through descriptors (never through a link) and
// removed. Returns whether anything was there.
bool removeAt(int dir, const std::string& name, const fs::path& shown) {
    // The entry itself is inspected: a link to a folder is no folder here, so it is unlinked below
    // and its target keeps its contents.
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return false;
        throw IoError(errnoText("storage: cannot inspect", shown));
    }
    if (S_ISDIR(st.st_mode)) {
        const int sub = openFolderAt(dir, name);
        if (sub < 0) throw IoError(errnoText("storage: cannot open folder", shown));
        // On success the listing takes over `sub` and closedir closes it; only the failing branch
        // closes it by hand.
        DIR* listing = ::fdopendir(sub);
        if (!listing) {
            ::close(sub);
            throw IoError(errnoText("storage: cannot list", shown));
        }
        // The names are collected before anything is deleted, since what readdir returns for a
        // folder that changes during the listing is not specified.
        std::vector<std::string> entries;
        while (const dirent* e = ::readdir(listing)) {
            const std::string entry = e->d_name;
            if (entry != "." && entry != "..") entries.push_back(entry);
        }
        try {
            for (const auto& entry : entries) removeAt(::dirfd(listing), entry, shown / entry);
        } catch (...) {
            ::closedir(listing);
            throw;
        }
        ::closedir(listing);
        // ENOENT means that somebody else removed it in the meantime; the result is still true,
        // because it was there when inspected.
        if (::unlinkat(dir, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            throw IoError(errnoText("storage: cannot remove", shown));
        return true;
    }
    if (::unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT)
        throw IoError(errnoText("storage: cannot remove", shown));
    return true;
}

// The folder part of a validated relative path ("" for a name at the root).
std::string parentOf(const std::string& relative) {
    // "samples/cookie.txt" gives "samples", and "cookie.txt" gives the empty text that stands for
    // the root. leafOf gives "cookie.txt" for both.
    const std::size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

// The last component of a validated relative path.
std::string leafOf(const std::string& relative) {
    const std::size_t slash = relative.rfind('/');
    return slash == std::string::npos ? relative : relative.substr(slash + 1);
}

// Twelve hex digits, taken from the low 48 bits of one draw, lowest four bits first: a draw ending
// in 0x2a starts with "a2". The caller's O_EXCL settles whether a name is free, so the number only
// has to make clashes rare.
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
    // A relative XDG_DATA_HOME is passed over, as its value has to be absolute, and HOME decides
    // instead. The folder is only named here, not created.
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

// The methods below use the result for their messages; the access itself goes through
// openStorageFolder, which does not follow links below the root.
fs::path Storage::resolve(std::string_view relative) const {
    validate(relative);
    return root_ / normalised(relative);
}

// The type of what is at a path, never following a link (0 when nothing is
// there or the way is a link).
unsigned Storage::typeAt(std::string_view relative) const {
    // A refused path throws FormatError, which exists, isFile and isDirectory do not catch: false
    // from them answers for an acceptable path only.
    const std::string p = normalised(relative);
    validate(p);
    Fd dir = openStorageFolder(root_, parentOf(p), Missing::Absent);
    if (dir.get() < 0) return 0;
    struct stat st {};
    if (::fstatat(dir.get(), leafOf(p).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return st.st_mode & S_IFMT;
}

// A link as the last component counts as existing, even one that points nowhere, while isFile and
// isDirectory are false for it. A link further up makes typeAt throw, which reads as false here.
bool Storage::exists(std::string_view relative) const {
    try {
        return typeAt(relative) != 0;
    } catch (const IoError&) {
        return false;
    }
}

bool Storage::isFile(std::string_view relative) const {
    try {
        return typeAt(relative) == S_IFREG;
    } catch (const IoError&) {
        return false;
    }
}

bool Storage::isDirectory(std::string_view relative) const {
    try {
        return typeAt(relative) == S_IFDIR;
    } catch (const IoError&) {
        return false;
    }
}

// Type check, narrowing, size check and reading all work on the one descriptor, so they concern
// the same file even when the name is replaced meanwhile. Only a missing file or folder gives
// nothing; a link, a non-file or a failed call throws IoError.
std::optional<ByteArray> Storage::tryRead(std::string_view relative, std::size_t maxSize, ReadMode mode) const {
    const fs::path path = resolve(relative);
    const std::string p = normalised(relative);
    Fd dir = openStorageFolder(root_, parentOf(p), Missing::Absent);
    if (dir.get() < 0) return std::nullopt;
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang; with it the open returns
    // and the file type check refuses the FIFO.
    Fd fd(::openat(dir.get(), leafOf(p).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) throw IoError("storage: refused to follow the link " + path.string());
        throw IoError(errnoText("storage: cannot open", path));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw IoError(errnoText("storage: cannot stat", path));
    if (!S_ISREG(st.st_mode)) throw IoError("storage: not a file: " + path.string());
    if (mode == ReadMode::NarrowToOwner && (st.st_mode & 077) != 0) {
        // Checked and narrowed through the descriptor that is read, so no
        // link swapped in between can redirect the change.
        logWarning("storage: " + path.string() + " was open to others; restricted to its owner");
        if (::fchmod(fd.get(), 0600) != 0) throw IoError(errnoText("storage: cannot restrict", path));
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // Tested before the buffer is allocated, so a huge file costs no memory. The cap itself is
    // allowed: with 4194304, a file of 4194305 bytes is the first to be refused.
    if (size > maxSize)
        throw RangeError("storage: " + path.string() + " holds " + std::to_string(size) + " bytes, above the cap of " +
                         std::to_string(maxSize));
    std::vector<std::uint8_t> bytes(size);
    std::size_t got = 0;
    // One read may return fewer bytes than asked for, so the loop goes on from `got`. It stops at
    // the size taken above, even if the file has grown since.
    while (got < size) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw IoError(errnoText("storage: cannot read", path));
        if (n == 0) break;  // the file shrank while we read it
        got += static_cast<std::size_t>(n);
    }
    // Cuts off the zero bytes that would remain if the file had shrunk.
    bytes.resize(got);
    return ByteArray(std::move(bytes));
}

ByteArray Storage::read(std::string_view relative, std::size_t maxSize) const {
    auto bytes = tryRead(relative, maxSize);
    // Turns the absence that tryRead reports quietly into an error, for callers that need the
    // file.
    if (!bytes) throw IoError("storage: no such file: " + resolve(relative).string());
    return std::move(*bytes);
}

void Storage::write(std::string_view relative, std::span<const std::uint8_t> bytes, bool) {
    // Flushes the folder as well, so that the rename too is on disk when the call returns, where
    // the file system supports that.
    replaceFile(relative, bytes, true);
}

void Storage::writeStaged(std::string_view relative, std::span<const std::uint8_t> bytes) {
    // The contents are flushed but the new folder entry is not; a caller that stages several files
    // can flush their folder once at the end with syncFolder.
    replaceFile(relative, bytes, false);
}

// Until the rename, the target keeps its old contents, and each failure after the temporary file
// is created removes that file again. Missing parent folders are created on the way.
void Storage::replaceFile(std::string_view relative, std::span<const std::uint8_t> bytes, bool flushFolder) {
    const fs::path target = resolve(relative);
    const std::string p = normalised(relative);
    const std::string leaf = leafOf(p);
    Fd dir = openStorageFolder(root_, parentOf(p), Missing::Create);
    // Found out before any data is written, which also gives a clearer message than the failing
    // rename would.
    struct stat present {};
    if (::fstatat(dir.get(), leaf.c_str(), &present, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(present.st_mode))
        throw IoError("storage: a folder is in the way: " + target.string());

    // The temporary file lives next to the target so that the rename stays
    // on one file system and is atomic.
    std::string temp;
    int raw = -1;
    // Only a name already taken is worth another try; any other error ends the loop at once, and
    // so do eight clashes.
    for (int attempt = 0; attempt < 8 && raw < 0; ++attempt) {
        temp = "." + leaf + tempSuffix();
        // O_EXCL guarantees a new file and never opens an existing one or a link. The mode is 0600
        // from the start, so the contents are at no time readable by others.
        raw = ::openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (raw < 0 && errno != EEXIST) break;
    }
    if (raw < 0) throw IoError(errnoText("storage: cannot create", target.parent_path() / temp));
    Fd fd(raw);
    auto fail = [&](const char* what) {
        // The message is built first because close and unlink may change errno. The descriptor is
        // released before closing so that Fd does not close it a second time.
        const std::string message = errnoText(what, target);
        ::close(fd.release());
        ::unlinkat(dir.get(), temp.c_str(), 0);
        throw IoError(message);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("storage: cannot write");
        done += static_cast<std::size_t>(n);
    }
    // Must come before the rename: otherwise a crash could leave the target's name on a file whose
    // contents never reached the disk.
    if (::fsync(fd.get()) != 0) fail("storage: cannot flush");
    // Some file systems report a failed write only at close, so the result counts. The lambda is
    // not used here because the descriptor is already given up.
    if (::close(fd.release()) != 0) {
        const std::string message = errnoText("storage: cannot close", target);
        ::unlinkat(dir.get(), temp.c_str(), 0);
        throw IoError(message);
    }
    // Replaces the target in one step: a reader sees the old file or the new one, never a mixture.
    // If the target is a link, the link is replaced and what it points to stays untouched.
    if (::renameat(dir.get(), temp.c_str(), dir.get(), leaf.c_str()) != 0) {
        const std::string message = errnoText("storage: cannot replace", target);
        ::unlinkat(dir.get(), temp.c_str(), 0);
        throw IoError(message);
    }
    if (flushFolder) ::fsync(dir.get());  // best effort: some file systems refuse
}

void Storage::writeText(std::string_view relative, std::string_view text, bool privateFile) {
    write(relative, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
          privateFile);
}

void Storage::mkdirs(std::string_view relative) {
    validate(relative);
    // The walk creates and narrows the folders; the descriptor it returns is closed at once. An
    // empty path does not get this far, as validate refuses it.
    openStorageFolder(root_, normalised(relative), Missing::Create);
}

// The source's folder must exist, while the target's folders are created. A file already at the
// target is replaced, and a link is moved as a link.
void Storage::move(std::string_view from, std::string_view to) {
    const fs::path source = resolve(from);
    const fs::path target = resolve(to);
    const std::string f = normalised(from), t = normalised(to);
    Fd fromDir = openStorageFolder(root_, parentOf(f), Missing::Absent);
    if (fromDir.get() < 0) throw IoError("storage: cannot move " + source.string() + ": no such file");
    Fd toDir = openStorageFolder(root_, parentOf(t), Missing::Create);
    struct stat st {};
    if (::fstatat(fromDir.get(), leafOf(f).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        throw IoError(errnoText("storage: cannot move", source));
    if (S_ISDIR(st.st_mode)) throw IoError("storage: only files are moved: " + source.string());
    struct stat present {};
    if (::fstatat(toDir.get(), leafOf(t).c_str(), &present, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(present.st_mode))
        throw IoError("storage: a folder is in the way: " + target.string());
    // A plain rename without a copy, so both folders have to be on the same file system; otherwise
    // it fails and the source stays where it is.
    if (::renameat(fromDir.get(), leafOf(f).c_str(), toDir.get(), leafOf(t).c_str()) != 0)
        throw IoError(errnoText("storage: cannot move to", target));
}

void Storage::syncFolder(std::string_view relative) {
    // The empty path stands for the root and skips resolve, which would refuse it.
    const fs::path dir = relative.empty() ? root_ : resolve(relative);
    Fd fd = openStorageFolder(root_, relative.empty() ? std::string() : normalised(relative), Missing::Absent);
    if (fd.get() < 0) throw IoError("storage: cannot open folder " + dir.string() + ": no such folder");
    // Some file systems cannot flush a folder; that is no failure of the caller.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
        throw IoError(errnoText("storage: cannot flush", dir));
}

// Removes a folder with all it contains. A missing parent folder means that nothing was there, so
// the result is false and not an error.
bool Storage::remove(std::string_view relative) {
    const fs::path path = resolve(relative);
    const std::string p = normalised(relative);
    Fd dir = openStorageFolder(root_, parentOf(p), Missing::Absent);
    if (dir.get() < 0) return false;
    return removeAt(dir.get(), leafOf(p), path);
}

std::vector<std::string> Storage::list(std::string_view relative) const {
    const fs::path dir = relative.empty() ? root_ : resolve(relative);
    Fd fd = openStorageFolder(root_, relative.empty() ? std::string() : normalised(relative), Missing::Absent);
    if (fd.get() < 0) throw IoError("storage: cannot list " + dir.string() + ": no such folder");
    DIR* listing = ::fdopendir(fd.get());
    if (!listing) throw IoError(errnoText("storage: cannot list", dir));
    // The listing owns the descriptor from here on. Released only after fdopendir has succeeded,
    // it is still closed by Fd when that call fails.
    fd.release();
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(listing)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    // readdir has no fixed order; sorting makes the result repeatable. The order goes by bytes, so
    // "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

// Returns an empty text when the root can be used and otherwise the reason as text, without
// throwing for these failures. Unlike the folders below it, the root may be a link.
std::string Storage::checkRoot(const fs::path& root) {
    Fd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {};  // made 0700 on the first write
        return errnoText("the storage folder cannot be opened:", root);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return errnoText("the storage folder cannot be inspected:", root);
    // Tested before the mode, as changing the rights of a folder is up to its owner.
    if (st.st_uid != ::geteuid()) return "the storage folder " + root.string() + " belongs to another user";
    if ((st.st_mode & 077) != 0) {
        char mode[8];
        // The mask leaves at most four octal digits, as in "0755", so they fit the buffer with the
        // closing NUL. The text is made before the change because both messages name the old mode.
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        if (::fchmod(fd.get(), 0700) != 0)
            return errnoText(std::string("the storage folder (mode ") + mode + ") cannot be narrowed to 0700:", root);
        logWarning("storage: the storage folder " + root.string() + " was open to others (mode " + mode +
                   "); narrowed to 0700");
    }
    return {};
}

}  // namespace platform
