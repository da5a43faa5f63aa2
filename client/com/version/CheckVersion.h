#pragma once
// The hot update: compares the installed resource version with the published
// one and installs one signed archive per missing version, in ascending order.
//
//   1. read the installed "update.dat" (storage first)        reports (0, r)
//   2. download the published "update.dat"                     reports (1, r)
//   3. per missing version v: download "resource<v>.zip" and
//      its ".sig", check, unpack                               reports (2, r), (3, r)
//      and, when another version follows,                      reports (5, 1)
//   4. the end, whatever happened                              reports (4, 1) once
//
// Any failure (a version file that cannot be read or decoded, an archive that
// cannot be downloaded, fails its signature check, does not parse or cannot be
// written) ends the update with (4, 1): the game starts with the installed
// files, and the installed version stays the one recorded last. Only http://
// and https:// update bases are used.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace com {

class LoadItem;
class ZipUncompress;

class CheckVersion {
public:
    using Callback = std::function<void(int code, double ratio)>;

    // `url` the local base ("resource/"), `checkUrl` the update base (ending
    // in "/version/velmora/v272/"), `checkComplete` the progress callback.
    // Starts at once; reports on later turns. `publicKey` is the archive
    // signing key (UpdateSigning::publicKey() by default).
    CheckVersion(std::string url, std::string checkUrl, Callback checkComplete);
    CheckVersion(std::string url, std::string checkUrl, Callback checkComplete, std::vector<std::uint8_t> publicKey);
    // Stops the update silently (no further reports).
    ~CheckVersion();
    CheckVersion(const CheckVersion&) = delete;
    CheckVersion& operator=(const CheckVersion&) = delete;

    // Versions still to install, ascending.
    const std::vector<int>& updateVerS() const { return _updateVerS; }
    int installedVersion() const { return installed_; }
    int publishedVersion() const { return published_; }
    bool finished() const { return finished_; }

    // The archive URL of a version under an update base.
    static std::string archiveUrl(const std::string& checkUrl, int version);

private:
    std::shared_ptr<LoadItem> readVersionFile(const std::string& path, int progressCode,
                                              void (CheckVersion::*onRead)(int));
    void onInstalledRead(int version);
    void onPublishedRead(int version);
    void installNext();
    void finish();
    void dropItem();

    std::string url_;
    std::string checkUrl_;
    Callback checkComplete_;
    std::vector<std::uint8_t> publicKey_;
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
