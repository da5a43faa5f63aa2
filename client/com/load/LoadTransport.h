#pragma once
// The transfers behind load items: a local file read or a URL fetch, both
// asynchronous on the event loop. Tests replace the transport (a service of the
// run) to script opens, progress, stalls and errors on the manual clock.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/bytes/ByteArray.h"
#include "platform/loop/Services.h"

namespace com {

struct LoadTransferHandlers {
    std::function<void(double loaded, double total)> onOpen;  // URL fetches only
    std::function<void(double loaded, double total)> onProgress;
    std::function<void(platform::ByteArray bytes)> onComplete;
    std::function<void(const std::string& report)> onIoError;
    std::function<void()> onRefused;  // refused for safety
    // The largest body accepted (0: the transport's own cap for the address);
    // a larger one fails with an I/O error without being kept.
    std::size_t maxBytes = 0;
};

// A running transfer. Destroying or cancelling it guarantees that no handler
// runs afterwards.
class LoadTransfer {
public:
    virtual ~LoadTransfer() = default;
    virtual void cancel() = 0;
};

// Starts the transfer of a resolved path. Never calls a handler inside the call.
using LoadTransport =
    std::function<std::unique_ptr<LoadTransfer>(const std::string& resolvedPath, LoadTransferHandlers handlers)>;

// A transport that replaces the default one for a run (tests script their
// transfers with it): a service of the run; without it, or with an empty
// transport, the default one is used.
struct LoadTransportServices {
    static constexpr std::string_view SERVICE_NAME = "load transport";

    LoadTransport transport;
};

// The transport in use: the run's replacement, or the default one.
const LoadTransport& loadTransport();

// The default transport: a path starting with "/" is a local file (no "open");
// "http://" and "https://" are fetched over HTTP; any other relative path is
// the packaged file (LoadURL::packagedFile), read like a fetch (with "open").
// Unsafe relative paths are refused.
std::unique_ptr<LoadTransfer> defaultLoadTransport(const std::string& resolvedPath, LoadTransferHandlers handlers);

// The fetcher used for http(s) addresses: a service of the run, which the
// start-up provides over the platform's HTTP client
// (com/version/HttpLoadTransport.h). Without it such addresses fail with an I/O
// error (one warning names the service).
struct HttpLoadServices {
    static constexpr std::string_view SERVICE_NAME = "http load";

    LoadTransport fetch;
};

}  // namespace com
