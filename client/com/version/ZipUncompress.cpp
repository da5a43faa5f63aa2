/*
 * Runs an update as a chain of event-loop callbacks: archive download, signature download, checks,
 * unpacking one entry per timer turn, then the move into the mirror. Each step starts the next,
 * and an error at any of them goes to fail(), which ends the run. The steps share archiveBytes_
 * until the signature is checked, and zip_, paths_ and index_ after that. An archive already in
 * memory joins the chain at uncompressByZip. done_ marks the end of the run, by success, failure
 * or destruction, and is not reset, so one object handles one archive.
 */
#include "client/com/version/ZipUncompress.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/version/CheckVersionType.h"
#include "client/com/version/UpdateSigning.h"
#include "client/com/version/VersionFile.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/ZipArchive.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace com {
namespace {

// Looks at the first two characters only, so both "C:" and "c:x" match.
bool isDriveLetter(std::string_view part) {
    return part.size() >= 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

// Joins the first count components with "/", the separator storage paths use, where archive names
// use "\". For {"a", "b", "c"} a count of 2 gives "a/b", and a count of 0 gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    return out;
}

// The entry whose unpacking records the installed version.
bool isVersionFile(const std::vector<std::string>& parts) {
    // The match is exact, letter case included, and a file of that name in a deeper folder does
    // not count.
    return parts.size() == 2 && parts[0] == LoadURL::ASSETS && parts[1] == "update.dat";
}

}  // namespace

ZipUncompress::ZipUncompress(std::string url, Complete onComplete, Progress onProgress, Fail onFail,
                             std::vector<std::uint8_t> publicKey, Versions versions)
    : url_(std::move(url)),
      onComplete_(std::move(onComplete)),
      onProgress_(std::move(onProgress)),
      onFail_(std::move(onFail)),
      publicKey_(std::move(publicKey)),
      versions_(versions) {
    // The callbacks are stored by now. A storage error still waits for a timer turn, so the owner
    // has its pointer to this object before it hears of one.
    startDownload();
}

// Starts nothing: storage is opened later, by uncompressByZip.
ZipUncompress::ZipUncompress(Fail onFail) : onFail_(std::move(onFail)) {}

ZipUncompress::~ZipUncompress() {
    // From here on fail() returns at once, so nothing is reported while the members are torn down.
    done_ = true;
    // Without a loop (torn down first at exit) its timers are gone already.
    if (auto* loop = platform::EventLoop::currentOrNull(); loop && timer_) loop->clearTimer(timer_);
    // The items' listeners capture this object, so they have to go before it does.
    dropItem(archiveItem_);
    dropItem(signatureItem_);
}

// A sibling of the mirror rather than a folder inside it, so removing it leaves the installed
// files untouched.
std::string ZipUncompress::stagingFolder() { return LoadURL::SDCARD + ".staging"; }

// Looks at every entry rather than stopping at the first match: when the version file is repeated,
// each copy has to carry the requested version, whichever one ends up installed. Names that do not
// split are passed over here, because uncompressByZip refuses the whole archive for them.
std::string ZipUncompress::versionProblem(const platform::ZipArchive& zip, Versions versions) {
    bool found = false;
    for (std::size_t i = 0; i < zip.size(); ++i) {
        auto parts = splitEntryName(zip.entry(i).name);
        if (!parts || !isVersionFile(*parts)) continue;
        found = true;
        std::int32_t carried = 0;
        try {
            // The version file is itself a zlib stream inside the zip, so the cap applies twice:
            // to the entry as read here and to what decode inflates from it.
            carried = VersionFile::decode(zip.read(i, VersionFile::kMaxInflated)).version;
        } catch (const std::exception& e) {
            return std::string("its version file does not decode: ") + e.what();
        }
        if (carried != versions.requested)
            return "it carries version " + std::to_string(carried) + ", not the requested " +
                   std::to_string(versions.requested);
    }
    if (!found) return "it carries no version file";
    // Equal versions are refused too: requested 12 with 12 installed is a problem, 13 with 12
    // installed is not.
    if (versions.requested <= versions.installed)
        return "version " + std::to_string(versions.requested) + " is not above the installed " +
               std::to_string(versions.installed);
    return {};
}

std::optional<std::vector<std::string>> ZipUncompress::splitEntryName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = name.find('\\', start);
        // The piece after the last "\" is stored before the loop ends, which is how a trailing "\"
        // leaves the empty last component that marks a folder.
        parts.emplace_back(name.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        bool last = i + 1 == parts.size();
        // Only a folder's name may end in "\" (an empty last component), and
        // a folder needs at least one real component before it.
        if (part.empty() && !(last && parts.size() > 1)) return std::nullopt;
        if (part == "." || part == "..") return std::nullopt;
        if (isDriveLetter(part)) return std::nullopt;
        // The explicit length of 3 keeps the NUL in the set; without it the text would end after
        // ":". A "/" has to be caught because joined() builds paths with it, and "a/../b" as one
        // component would slip past the ".." test above.
        if (part.find_first_of(std::string_view("/:\0", 3)) != std::string::npos) return std::nullopt;
    }
    return parts;
}

// Takes the member by reference so that it can empty it; an empty one is left alone, which lets
// fail() and the destructor call this at any stage. Listeners are removed before the release, so
// nothing the release raises can come back into this object.
void ZipUncompress::dropItem(std::shared_ptr<LoadItem>& item) {
    if (!item) return;
    item->removeAllEventListeners();
    item->release();
    item.reset();
}

// Storage is prepared before the download, so a device without usable storage fails without
// fetching anything.
void ZipUncompress::startDownload() {
    try {
        if (LoadURL::storageDirectory().empty()) throw platform::IoError("no application storage");
        storage_ = std::make_unique<platform::Storage>(LoadURL::storageDirectory());
        storage_->mkdirs(LoadURL::SDCARD);
        storage_->mkdirs(LoadURL::SDCARD + "/" + LoadURL::ASSETS);
    } catch (const std::exception& e) {
        // Reported on a later turn, like every other outcome.
        std::string reason = std::string("storage: ") + e.what();
        timer_ = platform::EventLoop::current().setTimeout(0, [this, reason] {
            // Cleared first, so that fail() does not try to clear a timer that has already fired.
            timer_ = 0;
            fail(reason);
        });
        return;
    }
    LoadOptions options;
    // A signed size of 0 still gives a limit of 1 byte, so maxBytes is never set to 0. This only
    // bounds the download; onArchiveLoaded compares the exact size.
    if (versions_.signedArchive) options.maxBytes = std::max<std::uint64_t>(1, versions_.signedArchive->size);
    archiveItem_ = std::make_shared<LoadItem>(url_, options);
    archiveItem_->addEventListener(LoadItem::PROGRESS, [this](platform::Event&) {
        if (onProgress_) onProgress_(CheckVersionType::server_resource_progress, archiveItem_->bytesPercent());
    });
    archiveItem_->addEventListener(LoadItem::COMPLETE, [this](platform::Event&) { onArchiveLoaded(); });
    auto failed = [this](platform::Event&) { fail("archive download failed: " + url_); };
    archiveItem_->addEventListener(LoadItem::ERROR, failed);
    archiveItem_->addEventListener(LoadItem::BLOCK, failed);
    archiveItem_->start();
}

// Moves the archive's bytes out of the loader and keeps them in archiveBytes_, because the
// signature that covers them arrives in a second download.
void ZipUncompress::onArchiveLoaded() {
    auto picker = archiveItem_->picker();
    if (picker) archiveBytes_ = picker->takeBytes();
    dropItem(archiveItem_);
    if (const auto& expected = versions_.signedArchive) {
        // The length is compared first because it costs nothing, while the digest has to read the
        // whole archive.
        if (archiveBytes_.length() != expected->size) {
            fail("archive " + url_ + " holds " + std::to_string(archiveBytes_.length()) + " bytes, not the signed " +
                 std::to_string(expected->size));
            return;
        }
        if (platform::Crypto::sha256Hex(archiveBytes_.span()) != expected->sha256) {
            fail("archive " + url_ + " is not the one its statement signs (digest differs)");
            return;
        }
    }
    signatureItem_ = std::make_shared<LoadItem>(url_ + std::string(UpdateSigning::SIGNATURE_SUFFIX));
    signatureItem_->addEventListener(LoadItem::COMPLETE, [this](platform::Event&) { onSignatureLoaded(); });
    auto failed = [this](platform::Event&) { fail("no signature for " + url_); };
    signatureItem_->addEventListener(LoadItem::ERROR, failed);
    signatureItem_->addEventListener(LoadItem::BLOCK, failed);
    signatureItem_->start();
}

void ZipUncompress::onSignatureLoaded() {
    platform::ByteArray signature;
    auto picker = signatureItem_->picker();
    // Fetched before dropItem releases the loader. If there are no bytes, the signature stays
    // empty and verify() still decides.
    if (picker && picker->bytes()) signature = *picker->bytes();
    dropItem(signatureItem_);
    // Verified over the raw bytes before they are parsed, so the zip parser gets downloaded data
    // only after its signature has passed.
    if (!UpdateSigning::verify(archiveBytes_.span(), signature.span(), publicKey_)) {
        fail("the signature of " + url_ + " does not verify");
        return;
    }
    std::shared_ptr<platform::ZipArchive> zip;
    try {
        zip = std::make_shared<platform::ZipArchive>(std::move(archiveBytes_));
    } catch (const std::exception& e) {
        fail("archive " + url_ + " does not parse: " + e.what());
        return;
    }
    archiveBytes_.clear();
    // Has to come before uncompressByZip, which clears the staging folder and starts writing.
    if (std::string problem = versionProblem(*zip, versions_); !problem.empty()) {
        fail("archive " + url_ + " refused: " + problem);
        return;
    }
    // The callbacks are passed by value, so the members can be assigned from these copies inside
    // the call.
    uncompressByZip(std::move(zip), onProgress_, onComplete_);
}

void ZipUncompress::uncompressByZip(std::shared_ptr<platform::ZipArchive> zip, Progress onProgress,
                                    Complete onComplete) {
    onProgress_ = std::move(onProgress);
    onComplete_ = std::move(onComplete);
    zip_ = std::move(zip);
    paths_.clear();
    index_ = 0;
    if (!zip_) {
        fail("no archive");
        return;
    }
    // Every name is checked before anything is written.
    for (const auto& entry : zip_->entries()) {
        auto parts = splitEntryName(entry.name);
        if (!parts) {
            fail("archive entry with an unsafe name: " + entry.name);
            return;
        }
        paths_.push_back(std::move(*parts));
    }
    try {
        // The download path has opened storage already; only an archive handed in from memory
        // needs it opened here.
        if (!storage_) {
            if (LoadURL::storageDirectory().empty()) throw platform::IoError("no application storage");
            storage_ = std::make_unique<platform::Storage>(LoadURL::storageDirectory());
        }
        storage_->remove(stagingFolder());  // leftovers of an interrupted update
        storage_->mkdirs(stagingFolder());
    } catch (const std::exception& e) {
        fail(std::string("storage: ") + e.what());
        return;
    }
    if (onProgress_) onProgress_(CheckVersionType::resource_uncompress_progress, 0);
    if (done_) return;
    timer_ = platform::EventLoop::current().setTimeout(ENTRY_DELAY_MS, [this] {
        timer_ = 0;
        unpackNext();
    });
}

// Handles one entry and sets a timer for the next, so the event loop runs between entries. The
// call after the last entry finds index_ equal to count, reports the final ratio and commits; an
// empty archive gets there on its first call.
void ZipUncompress::unpackNext() {
    std::size_t count = paths_.size();
    // Rounded down to three decimals: with 3 entries the calls report 0, 0.333, 0.666 and 1. The
    // test on count avoids dividing by zero.
    double ratio = count ? std::floor(static_cast<double>(index_) / static_cast<double>(count) * 1000) / 1000 : 0;
    if (onProgress_) onProgress_(CheckVersionType::resource_uncompress_progress, ratio);
    if (done_) return;
    if (index_ >= count) {
        commit();
        return;
    }
    const auto& parts = paths_[index_];
    try {
        // Leaves out the last component, which for a folder is the empty one: "ui\icons\" becomes
        // "ui/icons" under staging. Files build their own full path below.
        std::string staged = stagingFolder() + "/" + joined(parts, parts.size() - 1);
        if (parts.back().empty()) {
            storage_->mkdirs(staged);
        } else {
            // An entry that is damaged or above the cap throws here, while the mirror has not been
            // touched yet.
            platform::ByteArray bytes = zip_->read(index_, MAX_ENTRY_SIZE);
            // The staging folder itself need not reach the disk: the commit
            // flushes the folders the files are moved to.
            storage_->writeStaged(stagingFolder() + "/" + joined(parts, parts.size()), bytes.span());
        }
    } catch (const std::exception& e) {
        fail("cannot unpack " + zip_->entry(index_).name + ": " + e.what());
        return;
    }
    ++index_;
    timer_ = platform::EventLoop::current().setTimeout(ENTRY_DELAY_MS, [this] {
        timer_ = 0;
        unpackNext();
    });
}

// Runs once every entry is staged. A failure part way can leave some files already moved, but
// until the version file moves, the mirror keeps its old version record.
void ZipUncompress::commit() {
    // Folders first, then the files in archive order with the version file
    // last; a name repeated in the archive is moved once (its last copy).
    try {
        std::vector<std::size_t> order;
        std::optional<std::size_t> versionEntry;
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            const auto& parts = paths_[i];
            if (parts.back().empty()) {
                storage_->mkdirs(LoadURL::SDCARD + "/" + joined(parts, parts.size() - 1));
            } else if (isVersionFile(parts)) {
                // A repeated version file has one staged path, so a single index is enough for all
                // its copies.
                versionEntry = i;
            } else {
                order.push_back(i);
            }
        }
        // Moved files reach the disk before the version that records them.
        std::set<std::string> folders;
        auto move = [&](std::size_t i) {
            std::string rel = joined(paths_[i], paths_[i].size());
            std::string from = stagingFolder() + "/" + rel;
            if (!storage_->isFile(from)) return;  // moved already (repeated name)
            storage_->move(from, LoadURL::SDCARD + "/" + rel);
            // Notes the folder each file went to, once per folder: "ui\a.png" notes the mirror's
            // "ui", and a bare "a.png" notes the mirror itself.
            folders.insert(LoadURL::SDCARD +
                           (paths_[i].size() > 1 ? "/" + joined(paths_[i], paths_[i].size() - 1) : ""));
        };
        for (std::size_t i : order) move(i);
        for (const auto& folder : folders) storage_->syncFolder(folder);
        if (versionEntry) {
            // Emptied so that the second pass flushes the version file's folder only; the others
            // were flushed above.
            folders.clear();
            move(*versionEntry);
            for (const auto& folder : folders) storage_->syncFolder(folder);
        }
        storage_->remove(stagingFolder());
    } catch (const std::exception& e) {
        fail(std::string("cannot install the unpacked files: ") + e.what());
        return;
    }
    zip_.reset();
    done_ = true;
    Complete complete = onComplete_;  // the owner may destroy this object from the callback
    if (complete) complete();
}

// The first outcome wins: done_ is set before anything else, so a later error or a call from
// within the callback does nothing. The pending timer and both downloads are stopped before the
// owner is told.
void ZipUncompress::fail(const std::string& reason) {
    if (done_) return;
    done_ = true;
    if (timer_) platform::EventLoop::current().clearTimer(timer_);
    timer_ = 0;
    dropItem(archiveItem_);
    dropItem(signatureItem_);
    zip_.reset();
    platform::logWarning("update: " + reason);
    // Copied to a local because the owner may destroy this object from the callback, and the
    // member with it.
    Fail onFail = onFail_;
    if (onFail) onFail(reason);
}

}  // namespace com
