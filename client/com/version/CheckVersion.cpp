/*
 * Brings the installed resources up to the published version, one archive at a time, guided by a
 * signed update statement. The constructor starts a chain in which each handler launches the next
 * download: the installed version file, the statement, the published version file, then the
 * archives. A failure at any step ends the chain through finish(), which keeps what is installed
 * and reports completion once. item_ holds the version or statement download in flight, kept_ the
 * last accepted statement from storage, and statement_ the one accepted during this check.
 */
#include "client/com/version/CheckVersion.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/version/CheckVersionType.h"
#include "client/com/version/UpdateSigning.h"
#include "client/com/version/VersionFile.h"
#include "client/com/version/ZipUncompress.h"
#include "platform/codec/Crypto.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace com {
namespace {

bool isHttpUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// A Unix time as UTC text for log lines ("2026-12-27 21:00:00 UTC").
std::string utcText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // A time gmtime_r cannot convert is shown as its plain number.
    if (!::gmtime_r(&t, &tm)) return std::to_string(seconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

}  // namespace

std::int64_t StatementPolicy::time() const {
    // A supplied clock replaces the system clock, so expiry can be judged against a chosen time,
    // in Unix seconds.
    if (now) return now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string CheckVersion::keptStatementPath() { return LoadURL::SDCARD + ".statement"; }

// A distance limit below 1 is raised to 1, so an update by a single version is always within the
// limit.
CheckVersion::CheckVersion(std::string url, std::string checkUrl, Callback checkComplete,
                           std::vector<std::uint8_t> publicKey, std::int64_t maxVersionDistance, StatementPolicy policy)
    : url_(std::move(url)),
      checkUrl_(std::move(checkUrl)),
      checkComplete_(std::move(checkComplete)),
      publicKey_(std::move(publicKey)),
      maxVersionDistance_(std::max<std::int64_t>(1, maxVersionDistance)),
      policy_(std::move(policy)) {
    // Must come before the first download, whose handler checks the installed version against
    // kept_.
    readKeptStatement();
    item_ = fetch(url_ + std::string(VERSION_FILE), CheckVersionType::local_update_progress,
                  &CheckVersion::onInstalledBytes);
}

CheckVersion::~CheckVersion() {
    // Set first so that finish() can no longer reach the owner's callback during teardown.
    finished_ = true;
    if (auto* loop = platform::EventLoop::currentOrNull(); loop && timer_) loop->clearTimer(timer_);
    dropItem();
}

std::string CheckVersion::archiveUrl(const std::string& checkUrl, int version) {
    return checkUrl + LoadURL::ASSETS + std::to_string(version) + ".zip";
}

void CheckVersion::dropItem() {
    if (!item_) return;
    // The listeners capture this object, so they are detached before the item is released.
    item_->removeAllEventListeners();
    item_->release();
    item_.reset();
}

// Runs one download and passes its body to onBytes, or an empty array when the picker holds none.
// Without a progress code nothing is reported while it loads. ERROR and BLOCK both end the whole
// check.
std::shared_ptr<LoadItem> CheckVersion::fetch(const std::string& path, std::optional<int> progressCode,
                                              void (CheckVersion::*onBytes)(platform::ByteArray)) {
    auto item = std::make_shared<LoadItem>(path);
    // The listeners use a plain pointer, since a shared one stored inside the item's own listeners
    // would keep the item alive.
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
        // Dropped after the bytes are copied out and before the handler runs: the handler may put
        // the next download in item_, and a later drop would discard that one.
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

// A file that does not decode gives no value rather than an exception; both callers then finish
// the check.
std::optional<std::int32_t> decodeVersion(const platform::ByteArray& bytes, const std::string& origin) {
    try {
        return VersionFile::decode(bytes).version;
    } catch (const std::exception& e) {
        platform::logWarning("update: cannot decode " + origin + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace

void CheckVersion::readKeptStatement() {
    if (LoadURL::storageDirectory().empty()) return;
    try {
        platform::Storage storage(LoadURL::storageDirectory());
        auto bytes = storage.tryRead(keptStatementPath(), UpdateStatement::MAX_BYTES);
        // No kept statement, as on a first run, means there is no earlier version or issue time to
        // compare with.
        if (!bytes) return;
        // Opened with the same key as a downloaded statement. If that throws, kept_ stays empty
        // and the check goes on without it.
        kept_ = UpdateStatement::open(bytes->span(), publicKey_);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("update: the kept update statement is not used: ") + e.what());
    }
}

void CheckVersion::keepStatement() {
    if (LoadURL::storageDirectory().empty() || statementFile_.length() == 0) return;
    try {
        // The file's bytes are stored as received, so the next start can open them with the key
        // again. kept_ changes only after the write succeeded.
        platform::Storage(LoadURL::storageDirectory()).write(keptStatementPath(), statementFile_);
        kept_ = statement_;
    } catch (const std::exception& e) {
        platform::logWarning(std::string("update: the update statement cannot be kept: ") + e.what());
    }
}

void CheckVersion::onInstalledBytes(platform::ByteArray bytes) {
    auto version = decodeVersion(bytes, url_ + std::string(VERSION_FILE));
    if (!version) {
        finish();
        return;
    }
    installed_ = *version;
    // The version file cannot claim more than was last accepted. With 12 kept and 15 in the file,
    // 12 is used, so a published 13 is still installed.
    if (kept_ && installed_ > kept_->version) {
        platform::logWarning("update: the installed version " + std::to_string(installed_) + " is above the version " +
                             std::to_string(kept_->version) +
                             " of the last accepted statement; its version file is refused");
        installed_ = kept_->version;
    }
    if (!isHttpUrl(checkUrl_)) {
        platform::logWarning("update: the update base is not an http or https address");
        finish();
        return;
    }
    // The statement comes first: nothing published is believed without it.
    item_ = fetch(checkUrl_ + std::string(STATEMENT_FILE), CheckVersionType::server_update_progress,
                  &CheckVersion::onStatement);
}

void CheckVersion::onStatement(platform::ByteArray bytes) {
    const std::string origin = checkUrl_ + std::string(STATEMENT_FILE);
    UpdateStatement statement;
    try {
        statement = UpdateStatement::open(bytes.span(), publicKey_);
    } catch (const std::exception& e) {
        platform::logWarning("update: " + origin + " is refused (" + e.what() + "); the installed files stay");
        finish();
        return;
    }
    const std::int64_t now = policy_.time();
    // The skew allows for a clock that runs fast. With an end of 1000 and a skew of 300, time 1300
    // still passes and 1301 is refused.
    if (now > statement.notAfter && now - statement.notAfter > policy_.clockSkewSeconds) {
        platform::logWarning("update: the update statement expired at " + utcText(statement.notAfter) +
                             "; the installed files stay");
        finish();
        return;
    }
    // Equal issue times pass, so the same statement is accepted at every start, while an older one
    // cannot replace a newer.
    if (kept_ && statement.issued < kept_->issued) {
        platform::logWarning("update: the update statement was issued at " + utcText(statement.issued) +
                             ", before the newest accepted one (" + utcText(kept_->issued) +
                             "); the installed files stay");
        finish();
        return;
    }
    // Only a warning. It also appears inside the skew period, where the difference is already
    // negative.
    if (statement.notAfter - now < policy_.warnBeforeEndSeconds)
        platform::logWarning("update: the update statement ends at " + utcText(statement.notAfter) +
                             "; the publisher must issue a new one");
    // Both forms are needed later: the parsed one for the checks and archive entries, the raw
    // bytes for keepStatement().
    statement_ = std::move(statement);
    statementFile_ = std::move(bytes);
    item_ = fetch(checkUrl_ + std::string(VERSION_FILE), std::nullopt, &CheckVersion::onPublishedBytes);
}

void CheckVersion::onPublishedBytes(platform::ByteArray file) {
    const std::string origin = checkUrl_ + std::string(VERSION_FILE);
    // Compared before decoding, so bytes that the statement does not cover never reach the decoder
    // here.
    if (platform::Crypto::sha256Hex(file.span()) != statement_->versionFileSha256) {
        platform::logWarning("update: " + origin + " is not the file its statement signs; the installed files stay");
        finish();
        return;
    }
    auto version = decodeVersion(file, origin);
    if (!version) {
        finish();
        return;
    }
    if (*version != statement_->version) {
        platform::logWarning("update: " + origin + " carries version " + std::to_string(*version) + ", its statement " +
                             std::to_string(statement_->version) + "; the installed files stay");
        finish();
        return;
    }
    // Kept only once the version file matches, so a statement that fails these checks does not
    // become the mark that later ones are measured against.
    keepStatement();
    // Needed besides the earlier cap, because kept_ may have been empty then. With 9 installed and
    // 7 signed, 7 is used, the distance becomes 0 and nothing is installed.
    if (installed_ > statement_->version) {
        platform::logWarning("update: the installed version " + std::to_string(installed_) +
                             " is above the signed version " + std::to_string(statement_->version) +
                             "; its version file is refused");
        installed_ = statement_->version;
    }
    onPublishedRead(*version);
}

void CheckVersion::onPublishedRead(int version) {
    published_ = version;
    // Taken in 64 bits, as the difference of two 32-bit versions can overflow an int.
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
    // From 5 to 8 this queues 6, 7 and 8. The 64-bit counter can step past the largest int, so the
    // loop ends even when that is the published version.
    for (std::int64_t v = std::int64_t{installed_} + 1; v <= published_; ++v)
        _updateVerS.push_back(static_cast<int>(v));
    installNext();
}

// The queue must not be empty. onPublishedRead() has queued at least one version, and the
// completion handler below returns early once none is left.
void CheckVersion::installNext() {
    int version = _updateVerS.front();
    _updateVerS.erase(_updateVerS.begin());
    const UpdateStatement::Archive* entry = statement_ ? statement_->archive(version) : nullptr;
    // Versions installed before this one stay; only the rest of the queue is given up.
    if (!entry) {
        platform::logWarning("update: the update statement names no archive " + std::to_string(version) +
                             "; nothing more is installed");
        _updateVerS.clear();
        finish();
        return;
    }
    ZipUncompress::Versions versions{version, installed_, *entry};
    // This can run inside the completion callback of the current unpacker. Moving it to retired_
    // keeps it and its callback alive until the next step, when it is no longer running.
    retired_ = std::move(unpacker_);
    unpacker_ = std::make_unique<ZipUncompress>(
        archiveUrl(checkUrl_, version),
        [this, version] {
            // Advanced only when an archive reports completion, so after a later failure the
            // number still names the last version installed.
            installed_ = version;
            platform::logInfo("update: version " + std::to_string(version) + " installed");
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
            // Archives go in version order, so one failure drops all those after it.
            _updateVerS.clear();
            finish();
        },
        publicKey_, versions);
}

void CheckVersion::finish() {
    if (finished_) return;
    // Set before the callback, so a nested call returns at once and completion is reported a
    // single time.
    finished_ = true;
    // published_ is set only for a version that passed the checks; without one the log line leaves
    // it out.
    platform::logInfo("update: done; the resources are at version " + std::to_string(installed_) +
                      (published_ > 0 ? ", the published one is " + std::to_string(published_) : std::string()));
    Callback callback = checkComplete_;  // the owner may destroy this object from it
    if (callback) callback(CheckVersionType::update_complete, 1);
}

}  // namespace com
