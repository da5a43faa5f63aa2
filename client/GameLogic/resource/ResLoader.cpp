/*
 * Runs one download attempt from request to decoded result. load() either takes the bytes from a
 * cache or starts a transfer whose handlers lead to onProgress, onComplete or onFailed; both
 * sources of bytes meet in initResData, which picks the decoder. Progress and outcome are kept in
 * the shared state record and announced by signals. A listener may destroy the loader during a
 * signal, so state is written before signalling, and code that goes on afterwards first checks
 * that the loader and its request still exist.
 */
#include "client/GameLogic/resource/ResLoader.h"

#include <span>

#include "client/GameLogic/resource/DownloadEvent.h"
#include "client/GameLogic/resource/ResBuffer.h"
#include "client/GameLogic/resource/SwfLibPicker.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadTransport.h"
#include "client/com/load/SwfLoader.h"
#include "client/com/version/VC.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/image/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/xml/Xml.h"

namespace GameLogic {

std::shared_ptr<SwfLibPicker> swfLibOf(const ResData& data) {
    // Other kinds of result, and an empty movie holder, give nullptr, which satisfies the picker's
    // need for a present holder.
    auto* movie = std::get_if<std::shared_ptr<com::SwfLoader>>(&data);
    return movie && *movie ? std::make_shared<SwfLibPicker>(*movie) : nullptr;
}

std::shared_ptr<SwfLibPicker> DownloadEvent::swfLib() const { return swfLibOf(data_); }

ResLoader::ResLoader(std::shared_ptr<ResInfo> resInfo)
    : resInfo_(std::move(resInfo)), stateInfo_(std::make_shared<ResStateInfo>()) {}

ResLoader::~ResLoader() {
    // Revoked before the transfer is closed, so a handler called during the cancel finds its watch
    // expired and doesn't touch a loader that is being torn down.
    alive_.revoke();
    closeTransfer();
}

void ResLoader::signal(std::string_view name) {
    platform::Event event{std::string(name)};
    dispatchEvent(event);
}

void ResLoader::closeTransfer() {
    if (!transfer_) return;
    transfer_->cancel();
    transfer_.reset();
}

void ResLoader::load() {
    if (!resInfo_) return;
    auto& st = *stateInfo_;
    const std::string& url = resInfo_->url();
    // The cache is asked for the plain URL and the transport for the versioned one. useVC records
    // whether the two differ.
    std::string fetch = com::VC::getVersionUrl(url);
    if (auto cached = ResBuffer::getDataFromALLBuffers(url)) {
        st.dataLoaded = st.dataTotal = static_cast<std::uint32_t>(cached->length());
        st.sta = ResStateInfo::STA_LOAD_FROM_BUFFER;
        st.dataCompleted = true;
        st.useVC = fetch != url;
        // A cache hit sends the same request, open and progress signals as a transfer, with loaded
        // equal to total. Two things can end it between signals: the loader being deleted (the
        // watch expires) or destroy() being called (resInfo_ becomes null). After either, `st` and
        // `url` may dangle, so they aren't used past this point.
        platform::LifeGuard::Watch alive = alive_.watch();
        signal(DownloadEvent::RES_LOAD_REQUEST);
        if (alive.expired() || !resInfo_) return;
        signal(DownloadEvent::RES_LOAD_DATAOPEN);
        if (alive.expired() || !resInfo_) return;
        signal(DownloadEvent::RES_LOAD_PROGRESS);
        if (alive.expired() || !resInfo_) return;
        // Shares the cache's own buffer instead of copying it.
        bytes_ = std::move(cached);
        initResData();
        return;
    }
    // A repeated load() drops the earlier transfer before starting another.
    closeTransfer();
    fetchedUrl_ = fetch;
    // The handlers capture a raw `this`, so each tests the watch before using it.
    platform::LifeGuard::Watch alive = alive_.watch();
    com::LoadTransferHandlers h;
    h.onOpen = [this, alive](double loaded, double total) {
        if (!alive.expired()) onProgress(loaded, total);
    };
    h.onProgress = [this, alive](double loaded, double total) {
        if (!alive.expired()) onProgress(loaded, total);
    };
    h.onComplete = [this, alive](platform::ByteArray bytes) {
        if (!alive.expired()) onComplete(std::move(bytes));
    };
    h.onIoError = [this, alive](const std::string&) {
        if (!alive.expired()) onFailed(ResStateInfo::STA_LOAD_IOERROR);
    };
    h.onRefused = [this, alive] {
        if (!alive.expired()) onFailed(ResStateInfo::STA_LOAD_SECURITY_ERROR);
    };
    try {
        transfer_ = com::loadTransport()(fetch, std::move(h));
    } catch (const std::exception&) {
        // A transport that throws ends the attempt with RES_LOAD_FAILED alone; RES_LOAD_REQUEST
        // isn't sent on this path.
        closeTransfer();
        st.sta = ResStateInfo::STA_START_LOAD_FAILED;
        signal(DownloadEvent::RES_LOAD_FAILED);
        return;
    }
    st.sta = ResStateInfo::STA_LOADING;
    st.loadStartTime = static_cast<int>(platform::EventLoop::current().getTimer());
    st.useVC = fetch != url;
    signal(DownloadEvent::RES_LOAD_REQUEST);
}

void ResLoader::onProgress(double loaded, double total) {
    auto& st = *stateInfo_;
    st.dataLoaded = static_cast<std::uint32_t>(loaded);
    st.dataTotal = static_cast<std::uint32_t>(total);
    platform::LifeGuard::Watch alive = alive_.watch();
    // Serves both the open and the progress handler, and announces the size once, when a count is
    // first above zero. Reports of (0, 0) and then (0, 5000) give PROGRESS, then DATAOPEN and
    // PROGRESS.
    if (!sizeReported_ && (loaded > 0 || total > 0)) {
        sizeReported_ = true;
        signal(DownloadEvent::RES_LOAD_DATAOPEN);
        if (alive.expired() || !resInfo_) return;
    }
    signal(DownloadEvent::RES_LOAD_PROGRESS);
}

void ResLoader::onComplete(platform::ByteArray bytes) {
    bytes.setPosition(0);
    bytes_ = std::make_shared<platform::ByteArray>(std::move(bytes));
    closeTransfer();
    auto& st = *stateInfo_;
    st.sta = ResStateInfo::STA_LOAD_COMPLETED;
    st.dataCompleted = true;
    st.dataLoaded = static_cast<std::uint32_t>(bytes_->length());
    // Raises a missing or too small total to the real length: 0 announced and 5000 received
    // becomes 5000 of 5000. A larger announced total is kept.
    if (st.dataTotal < st.dataLoaded) st.dataTotal = st.dataLoaded;
    st.loadEndTime = static_cast<int>(platform::EventLoop::current().getTimer());
    initResData();
}

// The common end of failed transfers and failed decoding. The signal comes last because its
// listener may destroy this loader.
void ResLoader::onFailed(std::string_view state) {
    closeTransfer();
    stateInfo_->sta = state;
    signal(DownloadEvent::RES_LOAD_FAILED);
}

void ResLoader::initResData() {
    std::string type = resInfo_->type();
    // Judged by the request URL, not by the versioned address that was fetched.
    if (type == DownloadResType::AUTO) type = DownloadResType::getAutoType(resInfo_->url());
    if (type == DownloadResType::DISPLAY_OBJECT) {
        loadDisplayObject();
    } else if (type == DownloadResType::DLL) {
        loadDLL(true);
    } else if (type == DownloadResType::EXT_APPLICATION) {
        loadDLL(false);
    } else if (type == DownloadResType::XML) {
        loadXML();
    } else if (type == DownloadResType::DATA) {
        bytes_->setPosition(0);
        // No copy is made: the result and bytes_ are one buffer, and after a cache hit it is also
        // the cache's entry, so changing the result changes what later requests get. The state
        // text stays as the loading step left it.
        data_ = bytes_;
        stateInfo_->resCompleted = true;
        signal(DownloadEvent::RES_LOAD_COMPLETED);
    }
    // Any other kind decodes nothing; the stall check ends the attempt.
}

bool ResLoader::movieSourceTrusted() const {
    // Packaged files (relative paths) and storage copies (absolute paths into
    // the mirror, which the load transport checks) are the client's own.
    return !fetchedUrl_.starts_with("http://") && !fetchedUrl_.starts_with("https://");
}

void ResLoader::place(platform::DisplayObject& object) const {
    const auto& placement = resInfo_->parentInfo();
    // Without a parent the object keeps its own scale and position.
    if (!placement || !placement->parent()) return;
    object.setScaleX(placement->resScaleX());
    object.setScaleY(placement->resScaleY());
    object.setX(placement->resOffsetX());
    object.setY(placement->resOffsetY());
}

void ResLoader::loadDisplayObject() {
    stateInfo_->sta = ResStateInfo::STA_DECODING;
    auto span = bytes_->span();
    // The content decides here, not the extension: bytes with a known image signature become a
    // bitmap, and the rest are tried as a movie.
    if (platform::sniffImageFormat(span) != platform::ImageFormat::Unknown) {
        std::shared_ptr<platform::Bitmap> bitmap;
        try {
            auto pixels = platform::BitmapData::fromImage(platform::decodeImage(span));
            bitmap = std::make_shared<platform::Bitmap>(pixels);
        } catch (const std::exception&) {
            onFailed(ResStateInfo::STA_DATA_ERROR);
            return;
        }
        const auto& placement = resInfo_->parentInfo();
        if (placement && placement->parent()) {
            // Scale and offset are set before the bitmap joins its parent, so it is never attached
            // unplaced.
            place(*bitmap);
            placement->parent()->addChild(bitmap);
        }
        data_ = bitmap;
        stateInfo_->sta = ResStateInfo::STA_DATA_OK;
        stateInfo_->resCompleted = true;
        signal(DownloadEvent::RES_LOAD_COMPLETED);
        return;
    }
    if (!movieSourceTrusted()) {
        onFailed(ResStateInfo::STA_DATA_ERROR);
        return;
    }
    std::shared_ptr<com::SwfLoader> movie;
    try {
        movie = com::loadMovie(*bytes_, com::LoadContext{false}, resInfo_->url());
    } catch (const std::exception&) {
        onFailed(ResStateInfo::STA_DATA_ERROR);
        return;
    }
    const auto& placement = resInfo_->parentInfo();
    if (placement && placement->parent()) {
        auto root = movie->root();
        // A root is needed only when there is a parent to attach it to. Without one the movie is
        // unloaded and the attempt fails; with no parent given, the root isn't examined.
        if (!root) {
            movie->unload();
            onFailed(ResStateInfo::STA_DATA_ERROR);
            return;
        }
        place(*root);
        placement->parent()->addChild(root);
    }
    data_ = movie;
    stateInfo_->sta = ResStateInfo::STA_DATA_OK;
    stateInfo_->resCompleted = true;
    signal(DownloadEvent::RES_LOAD_COMPLETED);
}

// Delivers the movie without attaching it anywhere, even if the request names a parent. The flag
// goes unchanged into the load context: true for DLL, false for ExtApplication.
void ResLoader::loadDLL(bool applicationDomain) {
    stateInfo_->sta = ResStateInfo::STA_DECODING;
    if (!movieSourceTrusted()) {
        onFailed(ResStateInfo::STA_DATA_ERROR);
        return;
    }
    std::shared_ptr<com::SwfLoader> movie;
    try {
        movie = com::loadMovie(*bytes_, com::LoadContext{applicationDomain}, resInfo_->url());
    } catch (const std::exception&) {
        onFailed(ResStateInfo::STA_DATA_ERROR);
        return;
    }
    data_ = movie;
    stateInfo_->sta = ResStateInfo::STA_DATA_OK;
    stateInfo_->resCompleted = true;
    signal(DownloadEvent::RES_LOAD_COMPLETED);
}

void ResLoader::loadXML() {
    std::shared_ptr<platform::XmlDocument> doc;
    try {
        std::string_view text(reinterpret_cast<const char*>(bytes_->data()), bytes_->length());
        // Empty content skips the parser and counts as success with an empty document. The text is
        // a view into bytes_, not a copy.
        doc = text.empty() ? std::make_shared<platform::XmlDocument>() : platform::XmlDocument::parse(text);
    } catch (const std::exception&) {
        onFailed(ResStateInfo::STA_DATA_ERROR);
        return;
    }
    data_ = doc;
    stateInfo_->sta = ResStateInfo::STA_DATA_OK;
    stateInfo_->resCompleted = true;
    signal(DownloadEvent::RES_LOAD_COMPLETED);
}

void ResLoader::cancel() {
    closeTransfer();
    // Sends no signal, so the caller must do its own follow-up. The record is null once destroy()
    // has run.
    if (stateInfo_) stateInfo_->sta = ResStateInfo::STA_LOAD_CANCELLED;
}

void ResLoader::destroy() {
    // Listeners go first, so nothing that follows can reach them. Afterwards stateInfo() and
    // resInfo() return null, and load() returns at once.
    removeAllEventListeners();
    closeTransfer();
    resInfo_.reset();
    stateInfo_.reset();
    data_ = {};
    bytes_.reset();
}

}  // namespace GameLogic
