/*
 * Constructing a ScriptedTransport installs a transport function in the current
 * LoadTransportServices. For each transfer the client starts, that function records a shared
 * ScriptedTransfer and returns a handle to it. Nothing is answered until the test calls complete()
 * or fail(), which look the record up by path and call its handlers directly.
 */
#pragma once
// A load transport for tests: every transfer is recorded and answered by the
// test through the recorded handlers, on the manual clock.
#include <memory>
#include <string>
#include <vector>

#include "client/com/load/LoadTransport.h"
#include "platform/loop/Services.h"

namespace testing_load {

struct ScriptedTransfer {
    std::string path;
    com::LoadTransferHandlers handlers;
    bool cancelled = false;
};

class ScriptedTransport {
public:
    ScriptedTransport() {
        platform::Services::current().ensure<com::LoadTransportServices>().transport =
            [this](const std::string& path, com::LoadTransferHandlers handlers) {
                // The list and the handle share the record, so a test can still read cancelled
                // after the client has dropped its handle.
                auto t = std::make_shared<ScriptedTransfer>(ScriptedTransfer{path, std::move(handlers)});
                transfers.push_back(t);
                struct Handle final : com::LoadTransfer {
                    std::shared_ptr<ScriptedTransfer> t;
                    void cancel() override { t->cancelled = true; }
                };
                auto handle = std::make_unique<Handle>();
                handle->t = t;
                return std::unique_ptr<com::LoadTransfer>(std::move(handle));
            };
    }
    ~ScriptedTransport() {
        // The installed function captures this, so it is withdrawn here; the services may already
        // be gone by then, hence currentOrNull().
        if (auto* services = platform::Services::currentOrNull()) services->withdraw<com::LoadTransportServices>();
    }

    // Transfers started for a path, in order.
    std::vector<std::shared_ptr<ScriptedTransfer>> of(const std::string& path) const {
        std::vector<std::shared_ptr<ScriptedTransfer>> out;
        for (auto& t : transfers)
            if (t->path == path) out.push_back(t);
        return out;
    }
    // The newest live transfer of a path.
    std::shared_ptr<ScriptedTransfer> live(const std::string& path) const {
        // Searching from the back finds the latest try of a restarted path.
        for (auto it = transfers.rbegin(); it != transfers.rend(); ++it)
            if ((*it)->path == path && !(*it)->cancelled) return *it;
        return nullptr;
    }
    void complete(const std::string& path, std::string body = "data") {
        auto t = live(path);
        if (!t) return;
        t->handlers.onProgress(static_cast<double>(body.size()), static_cast<double>(body.size()));
        // The progress handler may cancel the transfer, so the flag is read again before
        // completion is reported.
        if (!t->cancelled) t->handlers.onComplete(platform::ByteArray::fromString(body));
    }
    void fail(const std::string& path) {
        if (auto t = live(path)) t->handlers.onIoError("Error #2032: Stream Error. URL: " + path);
    }

    std::vector<std::shared_ptr<ScriptedTransfer>> transfers;
};

}  // namespace testing_load
