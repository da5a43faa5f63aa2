#pragma once
// Downloads one update archive, checks its signature and unpacks it into the
// storage mirror of the application's private storage.
//
// An archive is for one version: its own version file "resource\update.dat"
// must be present and carry exactly the version it was asked for, above the
// installed one, or nothing of it is written (so an older genuine archive
// served under a newer name cannot roll the files back). When the update
// statement names the archive, it is fetched only up to its signed size, and
// its size and SHA-256 must be the signed ones before anything else is done
// with it (the detached signature is fetched only then).
//
// Entry names are paths relative to the storage mirror with "\" between
// components; a name ending in "\" is a folder. Every name is checked before
// anything is written: a name with a "..", ".", empty (other than the final
// one of a folder), absolute or drive-letter component, or with a "/" or ":"
// inside a component, fails the whole archive. Files are first written into a
// staging folder beside the mirror; only when the whole archive is unpacked are
// they moved into the mirror and their folders flushed to disk; the version
// file "resource\update.dat" goes last, so an interrupted update never
// records a version whose files are missing. Nothing is written through a
// symbolic link inside storage.
//
// Pacing: (3, 0) at once, then 30 ms; per entry (3, r) with r the entries
// begun over the entries (three decimals), the write, then 30 ms; at the end
// (3, r) once more and completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/version/UpdateStatement.h"
#include "platform/bytes/ByteArray.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class ZipArchive;
class Storage;
}  // namespace platform

namespace com {

class LoadItem;

class ZipUncompress {
public:
    using Progress = std::function<void(int code, double ratio)>;
    using Complete = std::function<void()>;
    using Fail = std::function<void(const std::string& reason)>;

    static constexpr double ENTRY_DELAY_MS = 30;
    // Cap on one inflated entry.
    static constexpr std::uint64_t MAX_ENTRY_SIZE = 256u << 20;

    // The version an archive must carry, and the installed one it must exceed.
    struct Versions {
        std::int32_t requested = 0;
        std::int32_t installed = 0;
        // The statement's entry for the archive, when there is one.
        std::optional<UpdateStatement::Archive> signedArchive;
    };

    // Makes the storage folders, downloads the archive and its signature,
    // checks it against `publicKey` and its version file against `versions`,
    // and unpacks it. Exactly one of onComplete and onFail is called, on a
    // later turn.
    ZipUncompress(std::string url, Complete onComplete, Progress onProgress, Fail onFail,
                  std::vector<std::uint8_t> publicKey, Versions versions);
    // An unpacker for an archive already in memory (see uncompressByZip).
    explicit ZipUncompress(Fail onFail = {});
    // Stops whatever is under way; nothing more is reported. Files already
    // staged stay in the staging folder, which the next unpack clears.
    ~ZipUncompress();
    ZipUncompress(const ZipUncompress&) = delete;
    ZipUncompress& operator=(const ZipUncompress&) = delete;

    // Unpacks a parsed (and already checked) archive.
    void uncompressByZip(std::shared_ptr<platform::ZipArchive> zip, Progress onProgress, Complete onComplete);

    // The components of an entry name split on "\", or none when the name is
    // not safe (see above). A folder name yields an empty last component.
    static std::optional<std::vector<std::string>> splitEntryName(std::string_view name);
    // The staging folder, relative to private storage.
    static std::string stagingFolder();
    // Why a parsed archive is not the one for `versions` ("" when it is).
    static std::string versionProblem(const platform::ZipArchive& zip, Versions versions);

private:
    void startDownload();
    void onArchiveLoaded();
    void onSignatureLoaded();
    void unpackNext();
    void commit();
    void fail(const std::string& reason);
    void dropItem(std::shared_ptr<LoadItem>& item);

    std::string url_;
    Complete onComplete_;
    Progress onProgress_;
    Fail onFail_;
    std::vector<std::uint8_t> publicKey_;
    Versions versions_;

    std::shared_ptr<LoadItem> archiveItem_;
    std::shared_ptr<LoadItem> signatureItem_;
    platform::ByteArray archiveBytes_;

    std::shared_ptr<platform::ZipArchive> zip_;
    std::unique_ptr<platform::Storage> storage_;
    std::vector<std::vector<std::string>> paths_;
    std::size_t index_ = 0;
    platform::TimerId timer_ = 0;
    bool done_ = false;
};

}  // namespace com
