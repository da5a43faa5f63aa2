#pragma once
// A load transport for update tests: http(s) addresses are answered from an
// in-memory table on a later turn (open, one progress report at half, one at
// the end, completion); missing addresses fail with an I/O error, and so does
// a body above the transfer's cap (the cap asked for is recorded); "held"
// addresses never answer. Every other path goes to the real files.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/com/load/LoadTransport.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace testing_version {

class FakeSources {
public:
    FakeSources() {
        platform::Services::current().ensure<com::LoadTransportServices>().transport =
            [this](const std::string& path, com::LoadTransferHandlers handlers) {
                return start(path, std::move(handlers));
            };
    }
    ~FakeSources() {
        if (auto* services = platform::Services::currentOrNull()) services->withdraw<com::LoadTransportServices>();
    }

    void put(const std::string& url, std::vector<std::uint8_t> body) { files[url] = std::move(body); }
    void put(const std::string& url, const std::string& body) { files[url] = {body.begin(), body.end()}; }

    std::map<std::string, std::vector<std::uint8_t>> files;
    std::set<std::string> held;
    std::vector<std::string> requested;       // http requests in order
    std::map<std::string, std::size_t> caps;  // the body cap of each request (0: none given)

private:
    struct Handle final : com::LoadTransfer {
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
        void cancel() override { *cancelled = true; }
    };

    std::unique_ptr<com::LoadTransfer> start(const std::string& path, com::LoadTransferHandlers h) {
        if (!path.starts_with("http://") && !path.starts_with("https://"))
            return com::defaultLoadTransport(path, std::move(h));
        requested.push_back(path);
        caps[path] = h.maxBytes;
        auto handle = std::make_unique<Handle>();
        if (held.count(path)) return handle;
        auto cancelled = handle->cancelled;
        auto it = files.find(path);
        if (it == files.end() || (h.maxBytes != 0 && it->second.size() > h.maxBytes)) {
            platform::EventLoop::current().post([cancelled, h, path] {
                if (!*cancelled) h.onIoError("Error #2032: Stream Error. URL: " + path);
            });
            return handle;
        }
        auto body = it->second;
        platform::EventLoop::current().post([cancelled, h, body] {
            double n = static_cast<double>(body.size());
            if (*cancelled) return;
            h.onOpen(0, n);
            if (*cancelled) return;
            h.onProgress(n / 2, n);
            if (*cancelled) return;
            h.onProgress(n, n);
            if (*cancelled) return;
            h.onComplete(platform::ByteArray(body));
        });
        return handle;
    }
};

}  // namespace testing_version
