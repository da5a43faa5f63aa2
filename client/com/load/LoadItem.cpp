/*
 * Takes one item from start() to its final event. The transfer's reports update status and byte
 * counts, and the received bytes go through decode() to finishDecoded or failDecoded. I/O errors
 * and stalls start the transfer again, each with its own retry count, and once that is used up the
 * item resets itself and sends the event. A generation number, raised by every new transfer and
 * every cancel, shuts out reports from earlier transfers.
 */
#include "client/com/load/LoadItem.h"

#include <cmath>

#include "client/com/load/LoadBlock.h"
#include "client/com/load/LoadPicker.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

namespace com {
namespace {

// Counts up from 1 across all runs; LoadBlock finds an item's timer by this id.
int nextItemId() {
    static int count = 0;
    return ++count;
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

// Defined here because it needs the full LoadItem type, which the event's header only declares.
void LoadEvent::release(bool releaseItem) {
    if (releaseItem && item_) item_->release();
    item_.reset();
    e_.reset();
}

LoadItem::LoadItem(std::string url, LoadOptions options)
    : _loadContext(options.loadContext),
      _sameDomain(options.sameDomain),
      _id(nextItemId()),
      _key(std::move(options.key)),
      _url(std::make_unique<LoadURL>(std::move(url))),
      _canSkip(options.canSkip),
      _priority(options.priority),
      _maxTries(options.maxTries.value_or(DEFAULT_TRIES)),
      _maxBlock(options.maxBlock.value_or(DEFAULT_TRIES)),
      _tips(std::move(options.tips)),
      _bytesWeight(options.bytesWeight),
      maxBytes_(options.maxBytes) {
    // A context given by the caller wins over sameDomain and is not adjusted to it.
    if (!_loadContext) _loadContext = std::make_shared<LoadContext>(LoadContext{_sameDomain});
}

LoadItem::~LoadItem() {
    dropTransfer();
    // The stall watch keeps a bare pointer to the item, so its entry must go before the item does.
    LoadBlock::removeBlock(*this);
}

const std::string& LoadItem::url() const { return _url ? _url->url() : emptyText(); }

void LoadItem::start() {
    if (_released || !_url) return;
    // Only typed items set _isOK, so they answer a repeated start() from the result they have,
    // while a base item fetches again.
    if (_isOK) {
        _status = STATUS_END;
        send(COMPLETE);
        return;
    }
    std::string resolved = _url->versionUrl();
    std::uint64_t generation = ++_generation;
    // If the first transfer has generation 1, a retry raises it to 2 on clearing and 3 on
    // starting, so a late report from the first no longer matches.
    auto alive = [this, generation] { return generation == _generation; };
    LoadTransferHandlers handlers;
    handlers.onOpen = [this, alive](double loaded, double total) {
        if (alive()) onOpened(loaded, total);
    };
    handlers.onProgress = [this, alive](double loaded, double total) {
        if (alive()) onProgress(loaded, total);
    };
    handlers.onComplete = [this, alive](platform::ByteArray bytes) {
        if (alive()) onTransferComplete(std::move(bytes));
    };
    handlers.onIoError = [this, alive](const std::string& report) {
        if (alive()) onIoError(report);
    };
    handlers.onRefused = [this, alive] {
        if (alive()) onRefused();
    };
    handlers.maxBytes = maxBytes_;
    _isLoading = true;
    _transfer = loadTransport()(resolved, std::move(handlers));
    _status = STATUS_START;
    LoadBlock::addBlock(*this);
}

void LoadItem::stop() {
    // The status is "end" as soon as the bytes are in, so stop() also leaves a running decode
    // alone.
    if (_status == STATUS_END) return;
    initialize();
}

void LoadItem::initialize() {
    clearURLLoader();
    _isOK = false;
    _isLoaded = false;
    _isLoading = false;
    _status = STATUS_ADD;
    _numTries = 0;
    _numBlock = 0;
    _bytesLast = _bytesLoaded = _bytesTotal = _bytesPercent = 0;
}

// With the default limit of 3 an item makes up to four transfers, and the fourth I/O error is the
// one reported.
void LoadItem::retryFail() {
    if (!canRetryFail()) return;
    ++_numTries;
    clearURLLoader();
    start();
}

void LoadItem::retryBlock() {
    if (!canRetryBlock()) return;
    ++_numBlock;
    clearURLLoader();
    start();
}

void LoadItem::clearURLLoader() {
    LoadBlock::removeBlock(*this);
    ++_generation;  // drops reports of the cancelled transfer and decodes in flight
    dropTransfer();
}

void LoadItem::dropTransfer() {
    if (!_transfer) return;
    _transfer->cancel();
    // This may run inside one of the transfer's own reports: it is destroyed
    // on a later turn, never under its own feet.
    if (auto* loop = platform::EventLoop::currentOrNull())
        loop->post([t = std::shared_ptr<LoadTransfer>(std::move(_transfer))] {});
    // Without a loop the transfer is destroyed here; after a post the pointer is already empty.
    _transfer.reset();
}

void LoadItem::onBlock() {
    auto guard = weak_from_this().lock();
    _status = STATUS_BLOCK;
    if (canRetryBlock()) {
        retryBlock();
        return;
    }
    // Resets before the event goes out, so listeners see status "add" and zero counts, and may
    // call start() again.
    stop();
    send(BLOCK);
}

void LoadItem::destroy() {
    clearURLLoader();
    _url.reset();
    _released = true;
}

void LoadItem::release() {
    destroy();
    unloadDecoded();
    _loadContext.reset();
    if (_picker) _picker->release();
    _picker.reset();
    _isOK = false;
}

// Skips unloadDecoded() and the picker's own release(), leaving the result intact for whoever
// still holds the picker.
void LoadItem::releaseNotUnload() {
    destroy();
    _loadContext.reset();
    _picker.reset();
    _isOK = false;
}

void LoadItem::setBytes(double loaded, double total) {
    _bytesLoaded = loaded;
    _bytesTotal = total;
    // A fraction cut to two decimals: 1 of 3 bytes gives 0.33. An unknown total of 0 gives 0.
    _bytesPercent = total > 0 ? std::floor(loaded / total * 100) / 100 : 0;
}

void LoadItem::onOpened(double loaded, double total) {
    _status = STATUS_OPEN;
    setBytes(loaded, total);
    send(OPEN);
}

void LoadItem::onProgress(double loaded, double total) {
    _status = STATUS_PROGRESS;
    setBytes(loaded, total);
    send(PROGRESS);
}

void LoadItem::onTransferComplete(platform::ByteArray bytes) {
    auto guard = weak_from_this().lock();
    // No more bytes will come, so a long decode would otherwise count as a stall.
    LoadBlock::removeBlock(*this);
    _status = STATUS_END;
    _isLoading = false;
    _isLoaded = true;
    // Unlike clearURLLoader this keeps the generation, so a later decode can compare
    // transferGeneration() to learn whether the item was cancelled meanwhile.
    dropTransfer();
    bytes.setPosition(0);
    decode(std::move(bytes));
}

void LoadItem::onIoError(const std::string& report) {
    auto guard = weak_from_this().lock();
    _status = STATUS_ERROR;
    if (canRetryFail()) {
        retryFail();
        return;
    }
    stop();
    send(ERROR, report);
}

// Ends the load whatever tries are left, and the event carries no report.
void LoadItem::onRefused() {
    auto guard = weak_from_this().lock();
    _status = STATUS_ERROR;
    stop();
    send(ERROR);
}

void LoadItem::decode(platform::ByteArray bytes) {
    finishDecoded(std::make_shared<LoadPicker>(std::move(bytes)), false);
}

void LoadItem::finishDecoded(std::shared_ptr<LoadPicker> picker, bool typed) {
    _picker = std::move(picker);
    if (typed) _isOK = true;
    send(COMPLETE);
}

void LoadItem::failDecoded(const std::string& reason) {
    auto guard = weak_from_this().lock();
    platform::logWarning("load item " + url() + " does not decode: " + reason);
    // Calls initialize() directly because the status is already "end", on which stop() would
    // return without resetting.
    initialize();
    send(ERROR, std::optional<std::string>{});
}

void LoadItem::send(std::string_view type, std::optional<std::string> error) {
    // The event shares ownership, keeping the item alive even if a listener drops the last other
    // pointer to it.
    std::shared_ptr<LoadItem> self = weak_from_this().lock();
    LoadEvent event(type, self, std::move(error));
    dispatchEvent(event);
}

}  // namespace com
