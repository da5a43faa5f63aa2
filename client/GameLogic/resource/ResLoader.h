#pragma once
// One attempt of one request of the second downloader: takes the bytes from a
// byte cache or transfers them (through the client's load transport, so
// packaged files, storage copies and http(s) addresses all work), then decodes
// them by kind. It reports to its one listener, the download manager, with the
// plain signals RES_LOAD_* of DownloadEvent. It never retries.
//
// Movie content (kinds DisplayObject, DLL, ExtApplication) is decoded only
// when it comes from the packaged resource folder or the storage mirror (which
// only the signed hot update fills); movie bytes fetched over http(s) fail
// with "Data Error". Pictures are decoded from anywhere.
#include <memory>
#include <string>

#include "client/GameLogic/resource/ResInfo.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace com {
class LoadTransfer;
}
namespace platform {
class DisplayObject;
}

namespace GameLogic {

class ResLoader : public platform::EventDispatcher {
public:
    explicit ResLoader(std::shared_ptr<ResInfo> resInfo);
    ~ResLoader() override;

    const std::shared_ptr<ResInfo>& resInfo() const { return resInfo_; }
    const std::shared_ptr<ResStateInfo>& stateInfo() const { return stateInfo_; }

    // --- for the downloader's own classes ---
    void load();
    // Closes the transfer; the state text becomes "Load Cancelled".
    void cancel();
    // Closes the transfer and drops the records, the result and the bytes
    // (the request record itself is not destroyed).
    void destroy();
    const ResData& data() const { return data_; }
    const std::shared_ptr<platform::ByteArray>& bytes() const { return bytes_; }

private:
    void closeTransfer();
    void onProgress(double loaded, double total);
    void onComplete(platform::ByteArray bytes);
    void onFailed(std::string_view state);
    void initResData();
    void loadDisplayObject();
    void loadDLL(bool applicationDomain);
    void loadXML();
    bool movieSourceTrusted() const;
    void place(platform::DisplayObject& object) const;
    void signal(std::string_view name);

    std::shared_ptr<ResInfo> resInfo_;
    std::shared_ptr<ResStateInfo> stateInfo_;
    ResData data_;
    std::shared_ptr<platform::ByteArray> bytes_;
    std::unique_ptr<com::LoadTransfer> transfer_;
    std::string fetchedUrl_;
    bool sizeReported_ = false;
    platform::LifeGuard alive_;
};

}  // namespace GameLogic
