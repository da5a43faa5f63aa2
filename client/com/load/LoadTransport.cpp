/*
 * Turns a resolved path into a running transfer and chooses how it is served. An HTTP address goes
 * to the run's fetch service, a path with a leading slash has to lie in the storage mirror, and
 * anything else has to resolve to a packaged file. Failures and refusals found here are also
 * returned as transfers, so the caller hears of them through its handlers on a later turn. Posted
 * tasks do not keep the transfer object alive; they check a cancellation mark that outlives it.
 */
#include "client/com/load/LoadTransport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "client/com/file/LoadURL.h"
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace com {
namespace {

// A file read delivered on a later turn of the loop.
class FileTransfer final : public LoadTransfer {
public:
    FileTransfer(std::filesystem::path file, bool asFetch, LoadTransferHandlers handlers)
        : state_(std::make_shared<State>()) {
        state_->handlers = std::move(handlers);
        // The task owns a share of the state, so it can still read the cancelled flag after the
        // transfer object is gone.
        auto state = state_;
        platform::EventLoop::current().post([state, file = std::move(file), asFetch] {
            if (state->cancelled) return;
            std::ifstream in(file, std::ios::binary);
            std::vector<std::uint8_t> bytes;
            std::error_code ec;
            // The size is compared before any byte is read, so an oversized file is never brought
            // into memory. With maxBytes at 1000, a file of 1000 bytes passes and one of 1001
            // fails. A missing file sets ec, skips this comparison and is reported by the stream
            // check further down.
            const auto onDisk = std::filesystem::file_size(file, ec);
            if (!ec && state->handlers.maxBytes != 0 && onDisk > state->handlers.maxBytes) {
                state->handlers.onIoError("Error #2032: Stream Error. URL: " + file.string() + " is larger than " +
                                          std::to_string(state->handlers.maxBytes) + " bytes");
                return;
            }
            if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // A file that did not open has the fail bit set without end-of-file, which leads here.
            // An empty file opens normally and completes with zero bytes.
            if (!in && !in.eof()) {
                state->handlers.onIoError("Error #2032: Stream Error. URL: " + file.string());
                return;
            }
            double size = static_cast<double>(bytes.size());
            if (asFetch) {
                state->handlers.onOpen(0, size);
                // Each handler may cancel or destroy the transfer, so the flag is read again
                // before the next one is called.
                if (state->cancelled) return;
            }
            state->handlers.onProgress(size, size);
            if (state->cancelled) return;
            state->handlers.onComplete(platform::ByteArray(std::move(bytes)));
        });
    }
    ~FileTransfer() override { cancel(); }
    void cancel() override { state_->cancelled = true; }

private:
    struct State {
        bool cancelled = false;
        LoadTransferHandlers handlers;
    };
    std::shared_ptr<State> state_;
};

// A transfer that fails on a later turn.
class FailedTransfer final : public LoadTransfer {
public:
    FailedTransfer(LoadTransferHandlers handlers, std::string report, bool refused) {
        platform::EventLoop::current().post(
            [alive = alive_.watch(), handlers = std::move(handlers), report = std::move(report), refused] {
                // The watch expires when the transfer is cancelled or destroyed, and then neither
                // handler runs.
                if (alive.expired()) return;
                if (refused)
                    handlers.onRefused();
                else
                    handlers.onIoError(report);
            });
    }
    ~FailedTransfer() override { cancel(); }
    void cancel() override { alive_.revoke(); }

private:
    platform::LifeGuard alive_;
};

bool isHttp(const std::string& path) { return path.starts_with("http://") || path.starts_with("https://"); }

}  // namespace

std::unique_ptr<LoadTransfer> defaultLoadTransport(const std::string& resolvedPath, LoadTransferHandlers handlers) {
    if (isHttp(resolvedPath)) {
        // The address is passed on whole, query included; only file paths lose theirs.
        if (const HttpLoadServices* http = platform::findService<HttpLoadServices>(); http && http->fetch)
            return http->fetch(resolvedPath, std::move(handlers));
        return std::make_unique<FailedTransfer>(std::move(handlers), "Error #2032: Stream Error. URL: " + resolvedPath,
                                                false);
    }
    // Files are read without the query part.
    std::string path = resolvedPath.substr(0, resolvedPath.find('?'));
    if (path.starts_with("/")) {
        // Only storage copies are read by absolute path: the mirror folder
        // followed by a path that passes the safety check.
        std::string mirror = LoadURL::mirrorDirectory().string() + "/";
        // The slash at the end of the mirror prefix keeps sibling folders out: with
        // "/data/mirror/", the path "/data/mirror2/a.png" does not match. For
        // "/data/mirror/img/a.png" the part checked is "img/a.png".
        if (LoadURL::storageDirectory().empty() || !path.starts_with(mirror) ||
            !LoadURL::isSafeRelativePath(path.substr(mirror.size())))
            return std::make_unique<FailedTransfer>(std::move(handlers), std::string{}, true);
        return std::make_unique<FileTransfer>(std::filesystem::path(path), false, std::move(handlers));
    }
    auto file = LoadURL::packagedFile(path);
    if (!file || LoadURL::packageDirectory().empty())
        return std::make_unique<FailedTransfer>(std::move(handlers), std::string{}, true);
    return std::make_unique<FileTransfer>(std::move(*file), true, std::move(handlers));
}

const LoadTransport& loadTransport() {
    static const LoadTransport fallback = defaultLoadTransport;
    const auto* custom = platform::lookupService<LoadTransportServices>();
    // The result is a reference into the service or to the static fallback, so no temporary
    // std::function is involved. A service with an empty transport counts as no replacement.
    return custom && custom->transport ? custom->transport : fallback;
}

}  // namespace com
