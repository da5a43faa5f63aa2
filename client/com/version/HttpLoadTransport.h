#pragma once
// The fetcher that load items (and the second downloader) use for http:// and
// https:// addresses: one platform HttpLoader per transfer, on the loop of the
// given client. Certificates are verified for https.
namespace platform {
class HttpClient;
}

namespace com {

// Installs the fetcher (setHttpLoadTransport); the client must outlive every
// transfer, and uninstallHttpLoadTransport must run before it goes.
void installHttpLoadTransport(platform::HttpClient& client);
void uninstallHttpLoadTransport();

}  // namespace com
