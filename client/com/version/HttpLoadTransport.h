#pragma once
// The fetcher that load items (and the second downloader) use for http:// and
// https:// addresses: one platform HttpLoader per transfer, on the loop of the
// given client. Certificates are verified for https. Version files
// ("update.dat"), the update statement ("update.dat.sig") and detached
// signatures (".sig") are small, so their bodies get small caps of their own;
// every other body has the client's usual cap unless its item asks for less.
#include <cstddef>
#include <memory>
#include <string_view>

#include "client/com/load/LoadTransport.h"

namespace platform {
class HttpClient;
}

namespace com {

// The run's http(s) fetcher over `client`, which must outlive the service and
// every transfer.
std::shared_ptr<HttpLoadServices> makeHttpLoadServices(platform::HttpClient& client);

inline constexpr std::size_t kVersionFileBodyCap = 64 * 1024;
inline constexpr std::size_t kSignatureBodyCap = 4 * 1024;
// The update statement "update.dat.sig" (UpdateStatement::MAX_BYTES).
inline constexpr std::size_t kStatementBodyCap = 64 * 1024;
// The largest body accepted for a URL.
std::size_t bodyCapFor(std::string_view url);

}  // namespace com
