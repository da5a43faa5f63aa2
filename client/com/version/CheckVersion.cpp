#include "client/com/version/CheckVersion.h"

#include <algorithm>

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
                           std::vector<std::uint8_t> publicKey, std::int64_t maxVersionDistance)
    : url_(std::move(url)),
      checkUrl_(std::move(checkUrl)),
      checkComplete_(std::move(checkComplete)),
      publicKey_(std::move(publicKey)),
      maxVersionDistance_(std::max<std::int64_t>(1, maxVersionDistance)) {
    item_ = fetch(url_ + std::string(VERSION_FILE), CheckVersionType::local_update_progress,
                  &CheckVersion::onInstalledBytes);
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

std::shared_ptr<LoadItem> CheckVersion::fetch(const std::string& path, std::optional<int> progressCode,
                                              void (CheckVersion::*onBytes)(platform::ByteArray)) {
    auto item = std::make_shared<LoadItem>(path);
    LoadItem* raw = item.get();
    if (progressCode) {
        item->addEventListener(LoadItem::PROGRESS, [this, raw, code = *progressCode](platform::Event&) {
            if (checkComplete_) checkComplete_(code, raw->bytesPercent());
        });
    }
    item->addEventListener(LoadItem::COMPLETE, [this, raw, onBytes](platform::Event&) {
        auto next = onBytes;  // dropItem below drops this listener
        platform::ByteArray bytes;
        auto picker = raw->picker();
        if (picker && picker->bytes()) bytes = *picker->bytes();
        dropItem();
        (this->*next)(std::move(bytes));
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

namespace {

std::optional<std::int32_t> decodeVersion(const platform::ByteArray& bytes, const std::string& origin) {
    try {
        return VersionFile::decode(bytes).version;
    } catch (const std::exception& e) {
        platform::logWarning("update: cannot decode " + origin + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace

void CheckVersion::onInstalledBytes(platform::ByteArray bytes) {
    auto version = decodeVersion(bytes, url_ + std::string(VERSION_FILE));
    if (!version) {
        finish();
        return;
    }
    installed_ = *version;
    if (!isHttpUrl(checkUrl_)) {
        platform::logWarning("update: the update base is not an http or https address");
        finish();
        return;
    }
    item_ = fetch(checkUrl_ + std::string(VERSION_FILE), CheckVersionType::server_update_progress,
                  &CheckVersion::onPublishedBytes);
}

void CheckVersion::onPublishedBytes(platform::ByteArray bytes) {
    publishedFile_ = std::move(bytes);
    item_ = fetch(checkUrl_ + std::string(VERSION_FILE) + std::string(UpdateSigning::SIGNATURE_SUFFIX), std::nullopt,
                  &CheckVersion::onPublishedSignature);
}

void CheckVersion::onPublishedSignature(platform::ByteArray signature) {
    const std::string origin = checkUrl_ + std::string(VERSION_FILE);
    platform::ByteArray file = std::move(publishedFile_);
    publishedFile_.clear();
    if (!UpdateSigning::verify(file.span(), signature.span(), publicKey_)) {
        platform::logWarning("update: the signature of " + origin + " does not verify; the installed files stay");
        finish();
        return;
    }
    auto version = decodeVersion(file, origin);
    if (!version) {
        finish();
        return;
    }
    onPublishedRead(*version);
}

void CheckVersion::onPublishedRead(int version) {
    published_ = version;
    const std::int64_t distance = std::int64_t{published_} - std::int64_t{installed_};
    if (distance < 0) {
        platform::logWarning("update: the published version " + std::to_string(published_) +
                             " is below the installed " + std::to_string(installed_) + "; nothing installed");
    }
    if (distance <= 0) {
        finish();
        return;
    }
    if (distance > maxVersionDistance_) {
        platform::logWarning("update: the published version " + std::to_string(published_) + " is " +
                             std::to_string(distance) + " versions ahead of the installed " +
                             std::to_string(installed_) + ", more than " + std::to_string(maxVersionDistance_) +
                             "; nothing installed");
        finish();
        return;
    }
    for (std::int64_t v = std::int64_t{installed_} + 1; v <= published_; ++v)
        _updateVerS.push_back(static_cast<int>(v));
    installNext();
}

void CheckVersion::installNext() {
    int version = _updateVerS.front();
    _updateVerS.erase(_updateVerS.begin());
    ZipUncompress::Versions versions{version, installed_};
    retired_ = std::move(unpacker_);
    unpacker_ = std::make_unique<ZipUncompress>(
        archiveUrl(checkUrl_, version),
        [this, version] {
            installed_ = version;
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
        publicKey_, versions);
}

void CheckVersion::finish() {
    if (finished_) return;
    finished_ = true;
    Callback callback = checkComplete_;  // the owner may destroy this object from it
    if (callback) callback(CheckVersionType::update_complete, 1);
}

}  // namespace com
