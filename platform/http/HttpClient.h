#pragma once
// HTTP requests on the event loop (libcurl's multi interface).
//
// HttpClient owns the transfers of one loop: curl's sockets are watched with
// EventLoop::watchFd and its time-outs run as loop timers, so transfers move on
// between frames without threads. An HttpLoader is one request with events:
//   "open"      the transfer has started (the first event of every request
//               that was sent; a request refused before sending, see load(),
//               raises only "ioError");
//   "progress"  body bytes arrived (ProgressEvent: loaded so far / announced
//               size, 0 when unknown);
//   "complete"  the response arrived with a status below 400 (HttpStatusEvent);
//               the body is in data();
//   "ioError"   the transfer failed: no connection, time-out, TLS failure, a
//               body over the cap, or a status of 400 or more (IoErrorEvent:
//               errorId = the HTTP status or 0, text = what failed); whatever
//               body arrived stays in data().
// Exactly one of "complete" and "ioError" ends every transfer that was not
// cancelled. Events are never dispatched inside load() or close(); listeners may
// start a new load, close or destroy the loader from inside an event.
//
// Only http:// and https:// URLs are fetched (redirects too, at most 5). A
// request that starts on https follows only https redirects, and a request
// with a body never sends it again to another origin (a 307 or 308 there is
// refused; a 301, 302 or 303 is followed as a GET without the body, as usual),
// and a request's own headers go to its origin only: a redirect to another
// origin is sent again without them.
// A refused redirect ends the transfer with "ioError" and a warning, before
// anything is sent to the new address. Certificates and host names are always
// verified for https. Loopback addresses never go through a proxy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/NetEvents.h"

namespace platform {

enum class HttpMethod { Get, Post };

// Ordered name/value pairs (query fields, form fields, headers).
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;  // http:// or https://, may already carry a query
    HttpMethod method = HttpMethod::Get;
    // Appended to the URL in this order ("?" or "&" first), each name and value
    // percent-encoded with encodeUriComponent.
    HttpFields query;
    // POST only: sent as an application/x-www-form-urlencoded body.
    HttpFields form;
    // POST only, instead of a form: the raw body and its content type.
    std::optional<ByteArray> body;
    std::string contentType = "application/octet-stream";
    HttpFields headers;
    double timeoutMs = 30000;                           // whole transfer; 0 means none
    double connectTimeoutMs = 10000;                    // connection set-up
    std::size_t maxBodyBytes = std::size_t{256} << 20;  // larger responses fail

    // The URL with the query fields appended.
    std::string fullUrl() const;
};

// "complete": the final HTTP status (after redirects) of a successful transfer.
class HttpStatusEvent : public Event {
public:
    HttpStatusEvent(std::string type, int status) : Event(std::move(type)), status_(status) {}
    int status() const { return status_; }
    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<HttpStatusEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    int status_;
};

// Whether a host names this machine: an IPv4 literal in 127.0.0.0/8 (four
// dotted decimal parts), the IPv6 literal ::1 (with or without brackets), or
// exactly "localhost" (any case). A name that only starts like one, such as
// "127.example.net" or "localhost.example", is not.
bool isLoopbackHost(std::string_view host);

// The host of an http(s) URL as curl's URL parser reads it, the host a
// transfer of that URL connects to (a numeric IPv4 form such as "127.1" comes
// back as curl normalises it). "" for a URL with user info (a user, password or
// login options before an '@'), for a malformed or other URL; brackets of an
// IPv6 literal are removed.
std::string hostOfUrl(std::string_view url);

// Percent-encodes everything except A-Z a-z 0-9 - _ . ! ~ * ' ( ) (UTF-8 bytes
// of other characters become %XX with upper-case hex digits).
std::string encodeUriComponent(std::string_view text);
// name=value pairs joined by "&", names and values encoded as above.
std::string encodeFields(const HttpFields& fields);

class HttpLoader;

class HttpClient {
public:
    struct Options {
        std::string caFile;  // certificate bundle; empty: the system's
        std::string userAgent = "velmora";
    };

    // Uses the loop installed on this thread (EventLoop::current()).
    HttpClient();
    explicit HttpClient(EventLoop& loop);
    HttpClient(EventLoop& loop, Options options);
    // Cancels every transfer still running (their loaders report nothing more).
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Fire and forget: sends the request; its answer is not read and its failure
    // only logged. The transfer runs until it ends or the client is destroyed.
    void send(const HttpRequest& request);

    // Transfers running now (loaders and fire-and-forget requests).
    std::size_t activeTransfers() const;

    EventLoop& loop() { return loop_; }

private:
    friend class HttpLoader;
    struct Impl;
    EventLoop& loop_;
    std::shared_ptr<Impl> impl_;
};

class HttpLoader : public EventDispatcher {
public:
    static constexpr std::string_view OPEN = Event::OPEN;                  // "open"
    static constexpr std::string_view PROGRESS = ProgressEvent::PROGRESS;  // "progress"
    static constexpr std::string_view COMPLETE = Event::COMPLETE;          // "complete"
    static constexpr std::string_view IO_ERROR = IoErrorEvent::IO_ERROR;   // "ioError"

    explicit HttpLoader(HttpClient& client);
    ~HttpLoader() override;  // cancels a running transfer
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;

    // Starts the request; a transfer still running is cancelled silently first.
    // A request that cannot be sent (bad URL scheme, form with GET, both form and
    // body) fails with "ioError" on a later turn.
    void load(const HttpRequest& request);
    // Cancels the running transfer; raises no event.
    void close();

    bool loading() const { return transfer_ != 0; }
    // The HTTP status of the last response (0 before one arrived).
    int status() const { return status_; }
    // The response body, binary; text() is the same bytes as a string.
    const ByteArray& data() const { return data_; }
    ByteArray& data() { return data_; }
    std::string text() const { return data_.toString(); }
    // Body bytes received so far, and the announced size (0 when unknown).
    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }

private:
    friend class HttpClient;
    friend struct HttpClient::Impl;

    // The client's transfers; a loader that outlives its client does nothing.
    std::weak_ptr<HttpClient::Impl> client_;
    std::uint64_t transfer_ = 0;  // id of the running transfer, 0 when none
    int status_ = 0;
    ByteArray data_;
    std::size_t bytesLoaded_ = 0;
    std::size_t bytesTotal_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace platform
