#include "client/com/version/CheckVersion.h"

#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/version/CheckVersionType.h"
#include "client/com/version/UpdateSigning.h"
#include "client/com/version/VersionFile.h"
#include "client/com/version/ZipUncompress.h"
#include "platform/core/Log.h"

namespace com {
namespace {

bool isHttpUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

CheckVersion::CheckVersion(std::string url, std::string checkUrl, Callback checkComplete)
    : CheckVersion(std::move(url), std::move(checkUrl), std::move(checkComplete), UpdateSigning::publicKey()) {}

CheckVersion::CheckVersion(std::string url, std::string checkUrl, Callback checkComplete,
                           std::vector<std::uint8_t> publicKey)
    : url_(std::move(url)),
      checkUrl_(std::move(checkUrl)),
      checkComplete_(std::move(checkComplete)),
      publicKey_(std::move(publicKey)) {
    item_ = readVersionFile(url_ + "update.dat", CheckVersionType::local_update_progress,
                            &CheckVersion::onInstalledRead);
}

CheckVersion::~CheckVersion() {
    finished_ = true;
    if (auto* loop = platform::EventLoop::currentOrNull(); loop && timer_) loop->clearTimer(timer_);
    dropItem();
}

std::string CheckVersion::archiveUrl(const std::string& checkUrl, int version) {
    return checkUrl + LoadURL::ASSETS + std::to_string(version) + ".zip";
}

void CheckVersion::dropItem() {
    if (!item_) return;
    item_->removeAllEventListeners();
    item_->release();
    item_.reset();
}

std::shared_ptr<LoadItem> CheckVersion::readVersionFile(const std::string& path, int progressCode,
                                                        void (CheckVersion::*onRead)(int)) {
    auto item = std::make_shared<LoadItem>(path);
    LoadItem* raw = item.get();
    item->addEventListener(LoadItem::PROGRESS, [this, raw, progressCode](platform::Event&) {
        if (checkComplete_) checkComplete_(progressCode, raw->bytesPercent());
    });
    item->addEventListener(LoadItem::COMPLETE, [this, raw, path, onRead](platform::Event&) {
        auto read = onRead;  // dropItem below drops this listener
        int version = 0;
        bool ok = false;
        try {
            auto picker = raw->picker();
            if (picker && picker->bytes()) {
                version = VersionFile::decode(*picker->bytes()).version;
                ok = true;
            }
        } catch (const std::exception& e) {
            platform::logWarning("update: cannot decode " + path + ": " + e.what());
        }
        dropItem();
        if (!ok) {
            finish();
            return;
        }
        (this->*read)(version);
    });
    auto failed = [this, path](platform::Event&) {
        platform::logWarning("update: cannot read " + path);
        dropItem();
        finish();
    };
    item->addEventListener(LoadItem::ERROR, failed);
    item->addEventListener(LoadItem::BLOCK, failed);
    item->start();
    return item;
}

void CheckVersion::onInstalledRead(int version) {
    installed_ = version;
    if (!isHttpUrl(checkUrl_)) {
        platform::logWarning("update: the update base is not an http or https address");
        finish();
        return;
    }
    item_ = readVersionFile(checkUrl_ + "update.dat", CheckVersionType::server_update_progress,
                            &CheckVersion::onPublishedRead);
}

void CheckVersion::onPublishedRead(int version) {
    published_ = version;
    if (installed_ >= published_) {
        finish();
        return;
    }
    for (int v = installed_ + 1; v <= published_; ++v) _updateVerS.push_back(v);
    installNext();
}

void CheckVersion::installNext() {
    int version = _updateVerS.front();
    _updateVerS.erase(_updateVerS.begin());
    retired_ = std::move(unpacker_);
    unpacker_ = std::make_unique<ZipUncompress>(
        archiveUrl(checkUrl_, version),
        [this] {
            if (_updateVerS.empty()) {
                finish();
                return;
            }
            if (checkComplete_) checkComplete_(CheckVersionType::resource_single_complete, 1);
            if (finished_) return;
            installNext();
        },
        [this](int code, double ratio) {
            if (checkComplete_) checkComplete_(code, ratio);
        },
        [this](const std::string&) {
            _updateVerS.clear();
            finish();
        },
        publicKey_);
}

void CheckVersion::finish() {
    if (finished_) return;
    finished_ = true;
    Callback callback = checkComplete_;  // the owner may destroy this object from it
    if (callback) callback(CheckVersionType::update_complete, 1);
}

}  // namespace com
