#pragma once
// The hot update: compares the installed resource version with the published
// one and installs one signed archive per missing version, in ascending order.
//
//   1. read the installed "update.dat" (storage first)        reports (0, r)
//   2. download the signed statement "update.dat.sig", check
//      its signature and freshness, then the published
//      "update.dat" against it                                 reports (1, r)
//   3. per missing version v: download "resource<v>.zip" up
//      to its signed size, check its digest and its ".sig",
//      unpack                                                  reports (2, r), (3, r)
//      and, when another version follows,                      reports (5, 1)
//   4. the end, whatever happened                              reports (4, 1) once
//
// The statement (UpdateStatement) is believed only when its signature
// verifies with the archive key, it is not past its not-after time (with the
// clock-skew allowance), and it was not issued before the newest statement
// accepted so far; the accepted one is kept in storage, and a warning says
// when it nears its end. The published version file must be the exact bytes
// the statement names. An installed version above the kept (or newly
// accepted) statement's is refused with a warning and taken as that
// statement's version, so a version file changed in storage cannot stop
// updates. The published version is believed only when it is at most
// `maxVersionDistance` ahead of the installed one (versions are compared in 64
// bits). Each archive must be named by the statement, carry its own version
// file with exactly the version asked for (see ZipUncompress).
//
// Any failure (a statement or version file that cannot be read, decoded or
// verified, a statement that is stale, a published version too far ahead, an
// archive that cannot be downloaded, is not the signed one, fails its
// signature or version check, does not parse or cannot be written) ends the
// update with (4, 1) and a warning: the game starts with the installed files,
// and the installed version stays the one recorded last. Only http:// and
// https:// update bases are used.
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

namespace com {

class LoadItem;
class ZipUncompress;

// How fresh an update statement must be (settings
// update.statementClockSkewSeconds and update.statementWarnBeforeEndSeconds).
struct StatementPolicy {
    // How far the device clock may be behind: a statement is refused once
    // the time is past its not-after time by more than this.
    std::int64_t clockSkewSeconds = 600;
    // An accepted statement this close to its end leaves a warning.
    std::int64_t warnBeforeEndSeconds = 3 * 24 * 3600;
    // The time now in Unix seconds (the system clock when empty).
    std::function<std::int64_t()> now{};

    std::int64_t time() const;
};

class CheckVersion {
public:
    using Callback = std::function<void(int code, double ratio)>;

    static constexpr std::int64_t DEFAULT_MAX_VERSION_DISTANCE = 1000;
    static constexpr std::string_view VERSION_FILE = "update.dat";
    static constexpr std::string_view STATEMENT_FILE = "update.dat.sig";

    // Where the accepted statement is kept, relative to private storage.
    static std::string keptStatementPath();

    // `url` the local base ("resource/"), `checkUrl` the update base (ending
    // in "/version/velmora/v272/"), `checkComplete` the progress callback.
    // Starts at once; reports on later turns. `publicKey` is the signing key
    // of archives and of the published version file (the run's,
    // UpdateSigning::publicKey); `maxVersionDistance` how far the published
    // version may be ahead of the installed one (at least 1).
    CheckVersion(std::string url, std::string checkUrl, Callback checkComplete, std::vector<std::uint8_t> publicKey,
                 std::int64_t maxVersionDistance = DEFAULT_MAX_VERSION_DISTANCE, StatementPolicy policy = {});
    // Stops the update silently (no further reports).
    ~CheckVersion();
    CheckVersion(const CheckVersion&) = delete;
    CheckVersion& operator=(const CheckVersion&) = delete;

    // Versions still to install, ascending.
    const std::vector<int>& updateVerS() const { return _updateVerS; }
    // The installed version: as read at the start, then each version as its
    // archive is installed.
    int installedVersion() const { return installed_; }
    int publishedVersion() const { return published_; }
    bool finished() const { return finished_; }

    // The archive URL of a version under an update base.
    static std::string archiveUrl(const std::string& checkUrl, int version);

private:
    // Fetches one small file; a failure ends the update.
    std::shared_ptr<LoadItem> fetch(const std::string& path, std::optional<int> progressCode,
                                    void (CheckVersion::*onBytes)(platform::ByteArray));
    void onInstalledBytes(platform::ByteArray bytes);
    void onStatement(platform::ByteArray bytes);
    void onPublishedBytes(platform::ByteArray bytes);
    void onPublishedRead(int version);
    void readKeptStatement();
    void keepStatement();
    void installNext();
    void finish();
    void dropItem();

    std::string url_;
    std::string checkUrl_;
    Callback checkComplete_;
    std::vector<std::uint8_t> publicKey_;
    std::int64_t maxVersionDistance_;
    StatementPolicy policy_;
    std::optional<UpdateStatement> kept_;
    std::optional<UpdateStatement> statement_;
    platform::ByteArray statementFile_;
    std::vector<int> _updateVerS;
    int installed_ = 0;
    int published_ = 0;
    bool finished_ = false;
    std::shared_ptr<LoadItem> item_;
    std::unique_ptr<ZipUncompress> unpacker_;
    std::unique_ptr<ZipUncompress> retired_;  // the unpacker whose callback is running
    platform::TimerId timer_ = 0;
};

}  // namespace com
