#pragma once
// One file to load: resolved storage-first, read from the local file system or
// fetched by URL as raw bytes, retried after I/O errors, restarted when it
// stalls (see LoadBlock), decoded by kind and handed out through a LoadPicker.
//
// Items are always held by std::shared_ptr (make them with std::make_shared or
// LoadType::createItem).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadBlock.h"
#include "client/com/load/LoadEvent.h"
#include "client/com/load/LoadTransport.h"
#include "platform/bytes/ByteArray.h"
#include "platform/events/EventDispatcher.h"

namespace com {

class LoadPicker;

// Where a movie is decoded: the application's shared symbol table, or a child
// domain whose lookups fall back to it.
struct LoadContext {
    bool applicationDomain = true;
    // A movie into the run's table is kept undecoded until first needed
    // (platform::SymbolTable::loadDeferred): its symbols serve synchronously
    // all the same, and the table decodes it on the first look-up it answers.
    bool deferDecode = false;
};

// The options record of an item.
struct LoadOptions {
    std::string key;              // caption; packages register it as an alias of the path
    std::string tips;             // display text attached by callers
    bool canSkip = false;         // a package treats its final failure as completion
    int priority = 0;             // higher loads first
    std::optional<int> maxTries;  // retries after I/O errors (default 3)
    std::optional<int> maxBlock;  // restarts after stalls (default 3)
    double bytesWeight = 0;
    std::shared_ptr<LoadContext> loadContext;
    bool sameDomain = true;
    // The largest body accepted (0: the transport's own cap), for files whose
    // size is known beforehand (a signed update archive).
    std::size_t maxBytes = 0;
};

class ILoadItem {
public:
    virtual ~ILoadItem() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void retryFail() = 0;
    virtual void retryBlock() = 0;
    virtual void release() = 0;
    virtual void releaseNotUnload() = 0;
    virtual void clearURLLoader() = 0;
    virtual bool canRetryFail() const = 0;
    virtual bool canRetryBlock() const = 0;
    virtual std::shared_ptr<LoadPicker> picker() const = 0;
};

class LoadItem : public platform::EventDispatcher, public ILoadItem, public std::enable_shared_from_this<LoadItem> {
public:
    static constexpr std::string_view STATUS_ADD = "add";
    static constexpr std::string_view STATUS_START = "start";
    static constexpr std::string_view STATUS_OPEN = "open";
    static constexpr std::string_view STATUS_PROGRESS = "progress";
    static constexpr std::string_view STATUS_END = "end";
    static constexpr std::string_view STATUS_ERROR = "error";
    static constexpr std::string_view STATUS_BLOCK = "block";

    // The item event names (the same as LoadEvent's).
    static constexpr std::string_view COMPLETE = LoadEvent::COMPLETE;
    static constexpr std::string_view OPEN = LoadEvent::OPEN;
    static constexpr std::string_view PROGRESS = LoadEvent::PROGRESS;
    static constexpr std::string_view ERROR = LoadEvent::ERROR;
    static constexpr std::string_view BLOCK = LoadEvent::BLOCK;

    static constexpr int DEFAULT_TRIES = 3;

    explicit LoadItem(std::string url, LoadOptions options = {});
    ~LoadItem() override;

    void start() override;
    void stop() override;
    void initialize();
    void retryFail() override;
    void retryBlock() override;
    bool canRetryFail() const override { return _numTries < _maxTries; }
    bool canRetryBlock() const override { return _numBlock < _maxBlock; }
    void clearURLLoader() override;
    // Called by the stall watch when a whole period passed without new bytes.
    void onBlock();
    void destroy();
    void release() override;
    void releaseNotUnload() override;
    std::shared_ptr<LoadPicker> picker() const override { return _picker; }

    // --- fields ---
    int id() const { return _id; }
    const std::string& key() const { return _key; }
    const std::string& tips() const { return _tips; }
    // The path as the caller gave it ("" once released).
    const std::string& url() const;
    const LoadURL* loadURL() const { return _url.get(); }
    bool canSkip() const { return _canSkip; }
    int additionIndex() const { return _additionIndex; }
    void setAdditionIndex(int index) { _additionIndex = index; }
    void setLoadPackageKey(std::string key) { _loadPackageKey = std::move(key); }
    int priority() const { return _priority; }
    std::string_view status() const { return _status; }
    int maxTries() const { return _maxTries; }
    int numTries() const { return _numTries; }
    int maxBlock() const { return _maxBlock; }
    int numBlock() const { return _numBlock; }
    double bytesLast() const { return _bytesLast; }
    void setBytesLast(double v) { _bytesLast = v; }
    double bytesLoaded() const { return _bytesLoaded; }
    double bytesTotal() const { return _bytesTotal; }
    double bytesPercent() const { return _bytesPercent; }
    bool isOK() const { return _isOK; }
    bool released() const { return _released; }
    const std::shared_ptr<LoadContext>& loadContext() const { return _loadContext; }
    bool sameDomain() const { return _sameDomain; }

protected:
    // Decodes the received bytes. The base item hands the bytes to a picker and
    // completes at once; typed items override it and call finishDecoded (at
    // once or later) or failDecoded.
    virtual void decode(platform::ByteArray bytes);
    // Typed items: the result is in; status stays "end", "complete" is sent.
    void finishDecoded(std::shared_ptr<LoadPicker> picker, bool typed = true);
    // Bytes that do not decode: reset and send "error" without retrying.
    void failDecoded(const std::string& reason);
    // Typed items free what they decoded (movie, image) on release.
    virtual void unloadDecoded() {}
    // Whether a decode that is still running should be dropped.
    std::uint64_t transferGeneration() const { return _generation; }

private:
    friend class LoadBlock;

    void onOpened(double loaded, double total);
    void onProgress(double loaded, double total);
    void onTransferComplete(platform::ByteArray bytes);
    void onIoError(const std::string& report);
    void onRefused();
    void setBytes(double loaded, double total);
    void dropTransfer();
    void send(std::string_view type, std::optional<std::string> error = std::nullopt);

    std::shared_ptr<LoadContext> _loadContext;
    // The stall watch of the run the transfer started in (LoadBlock), which
    // takes the item back whichever run is current when it stops or goes.
    std::weak_ptr<LoadBlock::RunState> _blockWatch;
    bool _sameDomain = true;
    int _id = 0;
    std::string _key;
    std::unique_ptr<LoadURL> _url;
    bool _canSkip = false;
    int _additionIndex = 0;
    int _priority = 0;
    std::string_view _status = STATUS_ADD;
    int _maxTries = DEFAULT_TRIES;
    int _numTries = 0;
    int _maxBlock = DEFAULT_TRIES;
    int _numBlock = 0;
    double _bytesLast = 0;
    double _bytesLoaded = 0;
    double _bytesTotal = 0;
    double _bytesPercent = 0;
    std::shared_ptr<LoadPicker> _picker;
    bool _isOK = false;
    std::string _tips;
    bool _isLoaded = false;
    bool _isLoading = false;
    [[maybe_unused]] double _bytesWeight = 0;
    std::size_t maxBytes_ = 0;
    std::string _loadPackageKey;
    bool _released = false;

    std::unique_ptr<LoadTransfer> _transfer;
    std::uint64_t _generation = 0;
};

}  // namespace com
