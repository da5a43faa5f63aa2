/*
 * Runs HTTP transfers on an event loop through curl's multi-socket interface and reports their
 * outcome as events on a loader object. Starting a transfer registers it with curl, which asks
 * through callbacks for socket watches and a timer; when one fires, drive() lets curl work and
 * deliver() then dispatches open, progress and end events. Listeners run only after curl has
 * returned and may cancel transfers or destroy the loader or client, so transfers are looked up
 * again by id after a dispatch. The URL helpers at the top also build queries and form bodies and
 * compare origins for the redirect rules.
 */
#include "platform/http/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/Ascii.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {

// --- encoding -----------------------------------------------------------------

bool isLoopbackHost(std::string_view host) {
    // No name is resolved here: apart from the word "localhost", only literal addresses can pass.
    // Brackets are dropped first because inet_pton does not accept "[::1]".
    std::string h = asciiLower(host);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (h == "localhost") return true;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    in_addr v4{};
    if (::inet_pton(AF_INET, h.c_str(), &v4) != 1) return false;
    return (ntohl(v4.s_addr) >> 24) == 127;
}

std::string hostOfUrl(std::string_view url) {
    // The host is what curl's own URL parser finds, the parser the transfer
    // uses: a rule of our own would disagree with it on user info, brackets,
    // backslashes or encoded characters, and a check would pass one host
    // while curl connects to another.
    if (!startsWithNoCase(url, "https://") && !startsWithNoCase(url, "http://")) return {};
    // The text reaches curl as a C string, which would end at an embedded NUL, so curl would judge
    // a shorter URL than the one passed in.
    if (url.find('\0') != std::string_view::npos) return {};
    struct UrlHandle {
        CURLU* h = curl_url();
        ~UrlHandle() { curl_url_cleanup(h); }
    } u;
    if (!u.h) return {};
    const std::string text(url);
    if (curl_url_set(u.h, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return {};
    // Fetches one part of the parsed URL and tells whether it is present: curl_url_get returns an
    // error code for an absent part. The string belongs to curl, so it is copied and then
    // released; curl_free accepts null.
    const auto part = [&](CURLUPart which, std::string& out) {
        char* value = nullptr;
        const CURLUcode rc = curl_url_get(u.h, which, &value, 0);
        if (rc == CURLUE_OK && value) out = value;
        curl_free(value);
        return rc == CURLUE_OK;
    };
    std::string scheme, host, ignored;
    if (!part(CURLUPART_SCHEME, scheme) || (scheme != "http" && scheme != "https")) return {};
    // No user info at all: "user@", ":secret@" and ";options@" all refuse.
    if (part(CURLUPART_USER, ignored) || part(CURLUPART_PASSWORD, ignored) || part(CURLUPART_OPTIONS, ignored))
        return {};
    if (!part(CURLUPART_HOST, host) || host.empty()) return {};
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return host;
}

// Works byte by byte, so a UTF-8 character becomes one escape per byte: "é" (C3 A9) gives
// "%C3%A9". A space gives "%20", never "+".
std::string encodeUriComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool keep = std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '!' || c == '~' ||
                          c == '*' || c == '\'' || c == '(' || c == ')';
        // isalnum depends on the C locale and may accept bytes from 0x80 up; this test makes sure
        // those are escaped whatever the locale.
        if (keep && c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // The high four bits come first, then the low four: '/' is 0x2F and becomes "%2F".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string encodeFields(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // The first field leaves at least "=" in the output, even with an empty name and value, so
        // a non-empty output reliably means that a separator is due. Fields (a, 1) and (b, "x y")
        // give "a=1&b=x%20y".
        if (!out.empty()) out.push_back('&');
        out += encodeUriComponent(name);
        out.push_back('=');
        out += encodeUriComponent(value);
    }
    return out;
}

std::string HttpRequest::fullUrl() const {
    if (query.empty()) return url;
    std::string out = url;
    out.push_back(url.find('?') == std::string::npos ? '?' : '&');
    out += encodeFields(query);
    return out;
}

namespace {

void initCurlOnce() {
    static std::once_flag once;
    // The global setup must come before any other use of curl and is shared by the process, so
    // every client passes through here but only the first one runs it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Covers 0x00 to 0x1F and 0x7F. Bytes from 0x80 up pass, so UTF-8 text is accepted; the cast keeps
// them from looking negative where char is signed.
bool hasControlChars(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Why a request cannot be sent, or "" when it can.
std::string checkRequest(const HttpRequest& r, const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        return "only http and https URLs are fetched";
    }
    // Spaces must already be escaped by the caller in the URL itself; the query fields have been
    // through encodeFields() by now and cannot bring one in.
    if (hasControlChars(url) || url.find(' ') != std::string::npos) return "malformed URL";
    if (r.method == HttpMethod::Get && (!r.form.empty() || r.body)) return "a GET request carries no body";
    if (!r.form.empty() && r.body) return "a request has a form or a body, not both";
    for (const auto& [name, value] : r.headers) {
        // Headers are handed to curl as "name: value" lines, so a CR or LF would start another
        // header, and a colon in the name would move the point where the value begins.
        if (name.empty() || hasControlChars(name) || hasControlChars(value) || name.find(':') != std::string::npos) {
            return "malformed header";
        }
    }
    if (hasControlChars(r.contentType)) return "malformed content type";
    return {};
}

// "scheme://host:port" of a URL (default port filled in, lower case), or ""
// when it does not parse.
std::string originOf(const char* url) {
    CURLU* u = curl_url();
    if (u == nullptr) return {};
    std::string out;
    if (curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            out = asciiLower(scheme) + "://" + asciiLower(host) + ":" + port;
        }
        // Freed whether or not all three lookups succeeded: the ones not reached are still null,
        // which curl_free accepts.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return out;
}

}  // namespace

// --- the client ---------------------------------------------------------------

struct HttpClient::Impl : std::enable_shared_from_this<HttpClient::Impl> {
    // State of one running request. Curl holds raw pointers into it (the private pointer, error
    // buffer, callback data and post body), so it lives on the heap behind a unique_ptr, must not
    // move, and must outlive its easy handle.
    struct Transfer {
        std::uint64_t id = 0;
        CURL* easy = nullptr;
        HttpLoader* loader = nullptr;  // null for fire-and-forget
        // Keeps a manual clock from moving past the answer (EventLoop::setRealIoWait).
        std::optional<EventLoop::PendingIo> pending;
        // The loader pointer may be used only while this watch has not expired; liveLoader()
        // checks both.
        LifeGuard::Watch loaderAlive;
        std::string url;
        std::string origin;    // of the first request
        bool secure = false;   // started on https: redirects stay on https
        bool hasBody = false;  // a body is never sent to another origin
        std::string refusal;   // why a redirect was not followed
        // A request with custom headers, kept to be sent again without them
        // when a redirect leads to another origin (restartUrl).
        std::optional<HttpRequest> resend;
        std::string restartUrl;
        bool restartAsGet = false;
        // Redirects spent by earlier transfers of the same request, so that restarts share one
        // limit instead of each getting a new one.
        int redirectsUsed = 0;
        // Curl does not copy the body given with CURLOPT_POSTFIELDS, so it is kept here until the
        // handle is gone.
        std::string postData;
        curl_slist* headers = nullptr;
        ByteArray body;
        std::size_t maxBody = 0;
        std::size_t total = 0;
        // Set by onCurlWrite() so that finish() can name the size limit instead of reporting
        // curl's general write error.
        bool overCap = false;
        bool openSent = false;
        // Set for each received block and cleared when progress is reported, so several blocks in
        // one curl step give a single PROGRESS event.
        bool progressDirty = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    Impl(EventLoop& l, Options o) : loop(l), options(std::move(o)) {
        initCurlOnce();
        multi = curl_multi_init();
        if (multi == nullptr) throw IoError("cannot create the HTTP client");
        const bool ok = curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Impl::onCurlSocket) == CURLM_OK &&
                        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this) == CURLM_OK &&
                        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Impl::onCurlTimer) == CURLM_OK &&
                        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this) == CURLM_OK;
        // The destructor does not run when a constructor throws, so the multi handle has to be
        // released here.
        if (!ok) {
            curl_multi_cleanup(multi);
            multi = nullptr;
            throw IoError("cannot set up the HTTP client's event hooks");
        }
    }

    ~Impl() { shutdown(); }

    // Ends every transfer and lets go of curl; later calls find nothing to do.
    void shutdown() {
        while (!transfers.empty()) destroyTransfer(transfers.begin()->first);
        // Comes after the transfers are gone, because removing a handle can make curl call
        // onCurlTimer() and set a new timer.
        if (timer != 0) loop.clearTimer(timer);
        timer = 0;
        // The watch callbacks hold a plain pointer to this object, so none may stay registered in
        // the loop after shutdown.
        for (const auto& [fd, watch] : watches) loop.unwatchFd(watch);
        watches.clear();
        if (multi != nullptr) curl_multi_cleanup(multi);
        multi = nullptr;
    }

    // Starts a transfer; returns its id (0 when the request was refused, in which
    // case `refusal` says why).
    static constexpr int kMaxRedirects = 5;

    // Copies what it needs from the request, which need not outlive the call. No event is
    // dispatched from here, so the caller can store the returned id before its listeners hear
    // anything.
    std::uint64_t start(const HttpRequest& request, HttpLoader* loader, std::string& refusal, int redirectsUsed = 0) {
        if (multi == nullptr) {
            refusal = "the HTTP client is shut down";
            return 0;
        }
        const std::string url = request.fullUrl();
        refusal = checkRequest(request, url);
        if (!refusal.empty()) return 0;

        auto t = std::make_unique<Transfer>();
        // Ids count up from 1, which leaves 0 free to mean "no transfer".
        t->id = nextId++;
        t->loader = loader;
        t->pending.emplace(loop);
        if (loader != nullptr) t->loaderAlive = loader->alive_.watch();
        t->url = url;
        t->origin = originOf(url.c_str());
        t->secure = startsWithNoCase(url, "https://");
        // Any POST counts, even one with neither form nor body.
        t->hasBody = request.method == HttpMethod::Post;
        t->maxBody = request.maxBodyBytes;
        t->redirectsUsed = redirectsUsed;
        // The copy is made only when there are custom headers; without them a permitted redirect
        // to another origin is simply followed by curl.
        if (!request.headers.empty()) t->resend = request;
        t->easy = curl_easy_init();
        if (t->easy == nullptr) {
            refusal = "cannot create a transfer";
            return 0;
        }
        CURL* e = t->easy;
        // Every option is checked: a transfer that cannot be set up as asked
        // (an option this libcurl refuses) is not started half-configured.
        CURLcode setupFailure = CURLE_OK;
        const auto set = [&](CURLoption option, auto value) {
            const CURLcode rc = curl_easy_setopt(e, option, value);
            if (rc != CURLE_OK && setupFailure == CURLE_OK) setupFailure = rc;
        };
        set(CURLOPT_URL, t->url.c_str());
        set(CURLOPT_PRIVATE, t.get());
        set(CURLOPT_ERRORBUFFER, t->error);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, t->secure ? "https" : "http,https");
        set(CURLOPT_PREREQFUNCTION, &Impl::onCurlPrereq);
        set(CURLOPT_PREREQDATA, t.get());
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects - redirectsUsed));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) set(CURLOPT_CAINFO, options.caFile.c_str());
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_USERAGENT, options.userAgent.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0, request.timeoutMs)));
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(0.0, request.connectTimeoutMs)));
        set(CURLOPT_WRITEFUNCTION, &Impl::onCurlWrite);
        set(CURLOPT_WRITEDATA, t.get());
        set(CURLOPT_XFERINFOFUNCTION, &Impl::onCurlProgress);
        set(CURLOPT_XFERINFODATA, t.get());
        set(CURLOPT_NOPROGRESS, 0L);

        // Large bodies go without waiting for "100 Continue".
        t->headers = curl_slist_append(t->headers, "Expect:");
        if (request.method == HttpMethod::Post) {
            if (request.body) {
                // The body is copied, so changes the caller makes to its own bytes after the call
                // do not reach the transfer.
                t->postData.assign(request.body->data(), request.body->data() + request.body->length());
                t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
            } else if (!request.form.empty()) {
                t->postData = encodeFields(request.form);
                t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
            }
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postData.size()));
            set(CURLOPT_POSTFIELDS, t->postData.c_str());
        } else {
            set(CURLOPT_HTTPGET, 1L);
        }
        for (const auto& [name, value] : request.headers) {
            t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        }
        set(CURLOPT_HTTPHEADER, t->headers);
        // The transfer is not in the map yet and Transfer has no destructor that frees curl
        // objects, so destroyTransfer() cannot help and both are released by hand.
        if (setupFailure != CURLE_OK) {
            curl_slist_free_all(t->headers);
            curl_easy_cleanup(t->easy);
            refusal = std::string("cannot set up the transfer: ") + curl_easy_strerror(setupFailure);
            return 0;
        }

        const std::uint64_t id = t->id;
        Transfer* raw = t.get();
        // Registered before curl learns of the handle, so that a failure below can be undone by
        // destroyTransfer().
        transfers.emplace(id, std::move(t));
        // Adding the handle makes curl request a timeout through onCurlTimer(); the work itself
        // begins when the loop fires that timer and calls drive().
        if (curl_multi_add_handle(multi, raw->easy) != CURLM_OK) {
            destroyTransfer(id);
            refusal = "cannot start the transfer";
            return 0;
        }
        return id;
    }

    // Unknown ids are ignored, so finished or cancelled ones may be passed. The easy handle goes
    // first because it still points to the header list and into the Transfer. Must not be called
    // from inside a curl callback, where curl does not allow handles to be removed.
    void destroyTransfer(std::uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        Transfer& t = *it->second;
        if (t.easy != nullptr) {
            if (multi != nullptr) curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
        }
        curl_slist_free_all(t.headers);
        transfers.erase(it);
    }

    // --- curl callbacks (no game code runs inside them) ---

    static int onCurlSocket(CURL*, curl_socket_t fd, int what, void* userp, void*) {
        auto* self = static_cast<Impl*>(userp);
        auto it = self->watches.find(fd);
        if (what == CURL_POLL_REMOVE) {
            // A socket without a watch is normal here: shutdown() empties the map before curl
            // closes its remaining connections.
            if (it != self->watches.end()) {
                self->loop.unwatchFd(it->second);
                self->watches.erase(it);
            }
            return 0;
        }
        // The value is a bit set: CURL_POLL_INOUT is 3, so it turns on both reading and writing.
        const bool read = (what & CURL_POLL_IN) != 0;
        const bool write = (what & CURL_POLL_OUT) != 0;
        if (it != self->watches.end()) {
            self->loop.updateFdWatch(it->second, read, write);
        } else {
            self->watches[fd] = self->loop.watchFd(fd, read, write, [self, fd](short revents) {
                int flags = 0;
                // A hang-up is passed on as readable, so that curl reads the remaining data and
                // finds the end of the stream itself.
                if ((revents & (POLLIN | POLLHUP)) != 0) flags |= CURL_CSELECT_IN;
                if ((revents & POLLOUT) != 0) flags |= CURL_CSELECT_OUT;
                if ((revents & (POLLERR | POLLNVAL)) != 0) flags |= CURL_CSELECT_ERR;
                self->drive(fd, flags);
            });
        }
        return 0;
    }

    static int onCurlTimer(CURLM*, long timeoutMs, void* userp) {
        auto* self = static_cast<Impl*>(userp);
        // Curl keeps one timer per multi handle, so each call replaces the previous one. A timeout
        // of -1 only removes it.
        if (self->timer != 0) self->loop.clearTimer(self->timer);
        self->timer = 0;
        if (timeoutMs >= 0) {
            // Even a timeout of 0 goes through the loop, because curl must not be driven again
            // from inside its own timer callback.
            self->timer = self->loop.setTimeout(static_cast<double>(timeoutMs), [self] {
                // The timer has fired, so its id is forgotten before drive(); otherwise
                // onCurlTimer() would try to clear a timer that is already spent.
                self->timer = 0;
                self->drive(CURL_SOCKET_TIMEOUT, 0);
            });
        }
        return 0;
    }

    // Runs before every request goes out, the first and each redirect's, once
    // its connection stands: a redirect that would leave https, or carry the
    // body to another origin, is stopped before anything is sent.
    static int onCurlPrereq(void* userp, char*, char*, int, int) {
        auto* t = static_cast<Transfer*>(userp);
        char* current = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::string origin = originOf(current != nullptr ? current : "");
        // Scheme, host and port must all match. The first request passes here, and so do redirects
        // within the same origin; going from http to https on one host already counts as another
        // origin.
        if (origin == t->origin) return CURL_PREREQFUNC_OK;
        if (t->secure && !origin.starts_with("https://")) {
            t->refusal = "a redirect from https to " + origin + " is not followed";
            return CURL_PREREQFUNC_ABORT;
        }
        char* method = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_METHOD, &method);
        // 301, 302 and 303 turn a POST into a GET without the body; 307 and
        // 308 would send the body again.
        if (t->hasBody && method != nullptr && std::string_view(method) != "GET" &&
            std::string_view(method) != "HEAD") {
            t->refusal = "a request body is not sent again to another origin (" + origin + ")";
            return CURL_PREREQFUNC_ABORT;
        }
        // The request's own headers (tokens, keys) are for its origin only:
        // the redirect is made again as a new request without them.
        if (t->resend) {
            // Copied because the string belongs to the easy handle. A non-empty restartUrl is also
            // the sign for finish() that this abort is a restart and not a failure.
            t->restartUrl = current != nullptr ? current : "";
            t->restartAsGet = method != nullptr && std::string_view(method) == "GET";
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onCurlWrite(char* data, std::size_t size, std::size_t count, void* userp) {
        auto* t = static_cast<Transfer*>(userp);
        const std::size_t n = size * count;
        // The min keeps the unsigned subtraction from wrapping. With a limit of 100 and 90 bytes
        // stored, 10 are left: a block of 10 is taken, one of 11 ends the transfer and none of it
        // is stored.
        if (n > t->maxBody - std::min(t->maxBody, t->body.length())) {
            t->overCap = true;
            return 0;  // ends the transfer with a write error
        }
        t->body.writeBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data), n));
        t->progressDirty = true;
        return n;
    }

    static int onCurlProgress(void* userp, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(userp);
        // Curl reports 0 while the size is unknown, so a total of 0 stands for "not known" and a
        // known one is not overwritten by it.
        if (dltotal > 0) t->total = static_cast<std::size_t>(dltotal);
        return 0;
    }

    // --- driving and events ---

    void drive(curl_socket_t fd, int flags) {
        // A callback may still arrive after shutdown() has released the multi handle.
        if (multi == nullptr) return;
        auto keep = shared_from_this();  // a listener may destroy the client
        int running = 0;
        curl_multi_socket_action(multi, fd, flags, &running);
        deliver();
    }

    // Dispatches what the last curl step produced: open and progress of each
    // transfer, then the ends of finished ones.
    void deliver() {
        // Results are copied out before any event is sent: a message from curl is no longer valid
        // once its handle is removed, which a listener can cause. Ids are kept rather than
        // pointers for the same reason.
        std::vector<std::pair<std::uint64_t, CURLcode>> finished;
        int left = 0;
        while (multi != nullptr) {
            CURLMsg* msg = curl_multi_info_read(multi, &left);
            if (msg == nullptr) break;
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (t != nullptr) finished.emplace_back(t->id, msg->data.result);
        }

        // A snapshot, since listeners may add or remove transfers while the loop runs. Transfers
        // they add get their events from a later step.
        std::vector<std::uint64_t> ids;
        ids.reserve(transfers.size());
        for (const auto& [id, t] : transfers) ids.push_back(id);
        for (const std::uint64_t id : ids) {
            Transfer* t = find(id);
            if (t == nullptr) continue;
            if (!t->openSent) {
                // Marked before dispatching, so a nested pass cannot send OPEN twice. The event
                // goes out on the first step after the start, whether or not a response has
                // arrived.
                t->openSent = true;
                if (HttpLoader* loader = liveLoader(*t)) {
                    Event open(std::string{HttpLoader::OPEN});
                    loader->dispatchEvent(open);
                }
                // The listener may have closed the loader or started another load, which frees
                // this transfer, so the old pointer must not be used again.
                t = find(id);
                if (t == nullptr) continue;
            }
            if (t->progressDirty) {
                t->progressDirty = false;
                if (HttpLoader* loader = liveLoader(*t)) {
                    loader->bytesLoaded_ = t->body.length();
                    loader->bytesTotal_ = t->total;
                    ProgressEvent progress(std::string{HttpLoader::PROGRESS}, t->body.length(), t->total);
                    loader->dispatchEvent(progress);
                }
            }
        }

        // Ends come last, so a transfer that starts and finishes within one step still reports
        // OPEN and PROGRESS before its result.
        for (const auto& [id, code] : finished) finish(id, code);
    }

    // Sends a redirect to another origin again without the custom headers.
    void restart(Transfer& t) {
        long followed = 0;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_COUNT, &followed);
        // Copied in full, because destroyTransfer() below frees the transfer that t refers to;
        // loader and opened are read beforehand for the same reason.
        HttpRequest next = *t.resend;
        next.url = t.restartUrl;
        // The redirect URL is already complete; keeping the fields would append the original query
        // to it a second time.
        next.query.clear();
        next.headers.clear();
        if (t.restartAsGet) {
            next.method = HttpMethod::Get;
            next.form.clear();
            next.body.reset();
        }
        const int used = t.redirectsUsed + static_cast<int>(followed) + 1;
        HttpLoader* loader = liveLoader(t);
        const bool opened = t.openSent;
        destroyTransfer(t.id);
        // This text stays only when the limit is exceeded and start() is not called; start()
        // replaces it with its own reason.
        std::string refusal = "too many redirects";
        const std::uint64_t restarted = used > kMaxRedirects ? 0 : start(next, loader, refusal, used);
        if (restarted == 0) {
            if (loader == nullptr) {
                logWarning("HTTP request failed: " + refusal);
                return;
            }
            loader->transfer_ = 0;
            IoErrorEvent error(std::string{HttpLoader::IO_ERROR}, 0, refusal);
            loader->dispatchEvent(error);
            return;
        }
        logDebug("HTTP: a redirect to " + originOf(next.url.c_str()) + " goes without the request's own headers");
        // Carries the OPEN state over, so the loader hears OPEN once for the whole request.
        if (Transfer* n = find(restarted)) n->openSent = opened;
        if (loader != nullptr) loader->transfer_ = restarted;
    }

    void finish(std::uint64_t id, CURLcode code) {
        Transfer* t = find(id);
        if (t == nullptr) return;  // cancelled by a listener meanwhile
        if (!t->restartUrl.empty()) {
            restart(*t);
            return;
        }
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        std::string failure;
        bool refused = false;
        // The order matters: the aborts made by our own callbacks also arrive as curl errors, so
        // the specific reasons are tested before the general code. A status of 400 or more is
        // looked at last, when the transfer itself succeeded.
        if (!t->refusal.empty()) {
            failure = t->refusal;
            refused = true;
        } else if (t->secure && code == CURLE_UNSUPPORTED_PROTOCOL) {
            failure = "a redirect from https to another scheme is not followed";
            refused = true;
        } else if (t->overCap) {
            failure = "response body larger than " + std::to_string(t->maxBody) + " bytes";
        } else if (code != CURLE_OK) {
            failure = t->error[0] != '\0' ? std::string(t->error) : std::string(curl_easy_strerror(code));
        } else if (status >= 400) {
            failure = "HTTP status " + std::to_string(status);
        }
        HttpLoader* loader = liveLoader(*t);
        // Taken out before destroyTransfer() frees the transfer that holds it.
        ByteArray body = std::move(t->body);
        const std::size_t total = t->total;
        destroyTransfer(id);
        if (refused) logWarning("HTTP redirect refused: " + failure);

        if (loader == nullptr) {
            if (!failure.empty() && !refused) logWarning("HTTP request failed: " + failure);
            return;
        }
        // Cleared before the event, so that a listener can call load() again at once. The dispatch
        // is the last step of each branch because the listener may destroy the loader.
        loader->transfer_ = 0;
        loader->status_ = static_cast<int>(status);
        loader->bytesLoaded_ = body.length();
        loader->bytesTotal_ = total != 0 ? total : body.length();
        body.setPosition(0);
        // Stored for failures too, so the text of a 404 answer, or the part received before an
        // error, is there when IO_ERROR is heard.
        loader->data_ = std::move(body);
        if (failure.empty()) {
            HttpStatusEvent complete(std::string{HttpLoader::COMPLETE}, static_cast<int>(status));
            loader->dispatchEvent(complete);
        } else {
            logDebug("HTTP request failed: " + failure);
            IoErrorEvent error(std::string{HttpLoader::IO_ERROR}, static_cast<int>(status), failure);
            loader->dispatchEvent(error);
        }
    }

    Transfer* find(std::uint64_t id) {
        auto it = transfers.find(id);
        return it == transfers.end() ? nullptr : it->second.get();
    }

    static HttpLoader* liveLoader(const Transfer& t) {
        if (t.loader == nullptr || t.loaderAlive.expired()) return nullptr;
        return t.loader;
    }

    EventLoop& loop;
    Options options;
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::map<curl_socket_t, FdWatchId> watches;
    TimerId timer = 0;
    std::uint64_t nextId = 1;
};

HttpClient::HttpClient() : HttpClient(EventLoop::current()) {}

HttpClient::HttpClient(EventLoop& loop) : HttpClient(loop, Options{}) {}

HttpClient::HttpClient(EventLoop& loop, Options options)
    : loop_(loop), impl_(std::make_shared<Impl>(loop, std::move(options))) {}

// Shut down explicitly instead of relying on the last reference: when a listener destroys the
// client, drive() still holds the Impl, and its transfers must end now.
HttpClient::~HttpClient() { impl_->shutdown(); }

void HttpClient::send(const HttpRequest& request) {
    std::string refusal;
    // Without a loader there is nobody to notify, so refusals and later failures appear only in
    // the log.
    if (impl_->start(request, nullptr, refusal) == 0) logWarning("HTTP request not sent: " + refusal);
}

std::size_t HttpClient::activeTransfers() const { return impl_->transfers.size(); }

// --- the loader -----------------------------------------------------------------

HttpLoader::HttpLoader(HttpClient& client) : client_(client.impl_) {}

HttpLoader::~HttpLoader() {
    // Revoked before closing, so that a posted refusal report or a transfer finds the loader gone
    // and does not touch it.
    alive_.revoke();
    close();
}

void HttpLoader::load(const HttpRequest& request) {
    // One loader runs one transfer at a time; an unfinished one is dropped here without an event.
    close();
    status_ = 0;
    data_.clear();
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    auto impl = client_.lock();
    std::string refusal = impl ? std::string() : std::string("the HTTP client is gone");
    if (impl) transfer_ = impl->start(request, this, refusal);
    if (transfer_ != 0) return;

    // Refused before it started: report it like any failed transfer, later.
    logWarning("HTTP request not sent: " + refusal);
    EventLoop* loop = impl ? &impl->loop : EventLoop::currentOrNull();
    if (loop == nullptr) return;
    // A marker id so that a load() or close() before the report cancels it.
    static std::uint64_t refusedIds = 0;
    // Markers count down from the largest 64-bit value while real ids count up from 1, so they do
    // not meet. Each refusal gets its own, so a report from an earlier load() cannot pass for the
    // current one.
    const std::uint64_t marker = ~std::uint64_t{0} - refusedIds++;
    transfer_ = marker;
    // Posted instead of dispatched here, so load() returns first and listeners added right after
    // it still hear the error. The watch is tested first, because transfer_ may be read only while
    // the loader exists.
    loop->post([this, marker, refusal, alive = alive_.watch()] {
        if (alive.expired() || transfer_ != marker) return;
        transfer_ = 0;
        IoErrorEvent error(std::string{IO_ERROR}, 0, refusal);
        dispatchEvent(error);
    });
}

void HttpLoader::close() {
    if (transfer_ == 0) return;
    // A refusal marker matches no transfer, so this call does nothing for it; setting transfer_ to
    // 0 below is what cancels the posted report.
    if (auto impl = client_.lock()) impl->destroyTransfer(transfer_);
    transfer_ = 0;
}

}  // namespace platform
