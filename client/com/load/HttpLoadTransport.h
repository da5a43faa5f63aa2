#pragma once
// The URL fetch behind load items of http:// and https:// addresses (the update
// server's files): one platform HTTP loader per transfer.
namespace platform {
class HttpClient;
}

namespace com {

// Installs the fetcher for http(s) addresses; the client must outlive every
// load (an empty call, with null, removes it).
void installHttpLoadTransport(platform::HttpClient* client);

}  // namespace com
