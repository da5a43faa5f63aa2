#pragma once
// The application's private storage: one root folder on disk, addressed by
// relative paths.
//
// Paths are relative, with "/" (or "\", which is taken as "/") between
// components. A path that is empty, absolute, starts with a drive letter, or
// holds an empty, "." or ".." component, is refused with FormatError before
// anything touches the disk, so no caller input can reach outside the root.
//
// Writes replace files atomically: the bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target, so
// a reader sees either the old file or the new one, never a part. Missing
// parent folders are created. Storage is private to the user: folders are
// created 0700 and files 0600, and a folder on the way that others may enter
// is narrowed to 0700 when written to. No symbolic link below the root is ever
// followed, for reads, writes, moves, listings and removes alike: every
// component is opened with O_NOFOLLOW from the folder before it, and a folder
// on the way that is a link is refused with IoError (a link in place of the
// file itself is replaced when written, refused when read, and removed, never
// followed, when removed). Failures of the file system throw IoError.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace platform {

class Storage {
public:
    // The folder name of the client's private storage.
    static constexpr std::string_view kAppFolder = "com.phone.velmora272";
    // Files larger than this are not read unless the caller asks for more.
    static constexpr std::size_t kDefaultReadCap = std::size_t{1} << 30;

    // The default root: $XDG_DATA_HOME (or ~/.local/share) followed by
    // `folder`. Throws IoError when neither XDG_DATA_HOME nor HOME is set.
    static std::filesystem::path defaultRoot(std::string_view folder = kAppFolder);

    // Uses `root` as the storage folder; it is created on the first write.
    explicit Storage(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The native path of a validated relative path below the root.
    std::filesystem::path resolve(std::string_view relative) const;
    // Throws FormatError when `relative` is not an acceptable path.
    static void validate(std::string_view relative);
    static bool isValidPath(std::string_view relative);

    // Whether a file or folder exists at the path.
    bool exists(std::string_view relative) const;
    bool isFile(std::string_view relative) const;
    bool isDirectory(std::string_view relative) const;

    // How a read treats a file that others may read: as it is, or narrowed
    // to its owner (0600) through the descriptor read, with a warning.
    enum class ReadMode { AsIs, NarrowToOwner };

    // The whole file, at position 0. Throws IoError when it is missing,
    // unreadable or a link, RangeError when it is larger than `maxSize`.
    ByteArray read(std::string_view relative, std::size_t maxSize = kDefaultReadCap) const;
    // The same, but nothing when the file does not exist.
    std::optional<ByteArray> tryRead(std::string_view relative, std::size_t maxSize = kDefaultReadCap,
                                     ReadMode mode = ReadMode::AsIs) const;

    // Checked at start, before a storage folder is used: "" when `root` is
    // missing (it is made 0700 on the first write) or is a folder of this
    // user, narrowed to 0700 with a warning when others may enter it;
    // otherwise why it must not be used (another user's folder, not a folder).
    static std::string checkRoot(const std::filesystem::path& root);

    // Creates or atomically replaces the file (0600). `privateFile` is what
    // every file is now; callers that hold secrets still say so.
    void write(std::string_view relative, std::span<const std::uint8_t> bytes, bool privateFile = false);
    void write(std::string_view relative, const ByteArray& bytes, bool privateFile = false) {
        write(relative, bytes.span(), privateFile);
    }
    void writeText(std::string_view relative, std::string_view text, bool privateFile = false);
    // The same, but the folder's new entry is not flushed: for a file that is
    // moved elsewhere before it counts, whose target folder is flushed then
    // (see move and syncFolder). Its bytes are on the disk when this returns.
    void writeStaged(std::string_view relative, std::span<const std::uint8_t> bytes);

    // Creates the folder and every missing parent (mkdir -p).
    void mkdirs(std::string_view relative);
    // Moves a file to another path in storage (creating the target's
    // folders), replacing what is there. The move itself is not flushed: see
    // syncFolder.
    void move(std::string_view from, std::string_view to);
    // Flushes a folder's entries ("" is the root) to disk, so files moved or
    // created in it survive a crash.
    void syncFolder(std::string_view relative);
    // Removes a file, or a folder with everything in it. Returns whether
    // anything was there. Symbolic links are removed, never followed.
    bool remove(std::string_view relative);
    // Names of the entries of a folder ("" is the root), sorted. Throws
    // IoError when the folder does not exist.
    std::vector<std::string> list(std::string_view relative = "") const;

private:
    unsigned typeAt(std::string_view relative) const;
    void replaceFile(std::string_view relative, std::span<const std::uint8_t> bytes, bool flushFolder);

    std::filesystem::path root_;
};

}  // namespace platform
