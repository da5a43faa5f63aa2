// HttpClient/HttpLoader against a loopback HTTP server, driven by the loop.
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestHttpServer.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/support/net/HostileUrls.h"

namespace platform {
namespace {

using testing_http::Request;
using testing_http::Response;
using testing_http::TestHttpServer;

// Drives HttpClient and HttpLoader against a loopback server, with the test thread itself turning
// the event loop, so loader events arrive while a test waits in runUntil or settle. A typical test
// attaches a Recorder to a loader, calls load, turns the loop until the recorder has ended, and
// compares the recorded events with the requests the server saw. The reply depends on the path
// alone, so a test picks an outcome by picking a URL. The encoding and host tests need neither
// loop nor server. Tests that use the hold path must release the server themselves.
constexpr double kWaitMs = 10000;  // bound for loopback transfers; never reached when all is well

// Serves a few fixed paths.
Response route(const Request& r) {
    // The query is cut off before matching, so "/text?username=a" still selects "/text". Without a
    // '?', find gives npos and substr keeps the whole target.
    const std::string path = r.target.substr(0, r.target.find('?'));
    Response out;
    if (path == "/text") {
        out.body = "hello";
        out.headers = {{"Content-Type", "text/plain"}};
    } else if (path == "/binary") {
        // The 512 bytes run through 0 to 255 twice. The zero bytes among them would cut the body
        // short if it were handled as a C string.
        for (int i = 0; i < 512; ++i) out.body.push_back(static_cast<char>(i & 0xFF));
    } else if (path == "/big") {
        out.body.assign(1 << 20, 'z');
    } else if (path == "/stream") {
        out.body.assign(300000, 's');
        out.noLength = true;
    } else if (path == "/empty") {
        out.status = 204;
    } else if (path == "/redirect") {
        out.status = 302;
        // The target is relative, so the client has to resolve it against the URL it requested.
        out.headers = {{"Location", "/text"}};
    } else if (path == "/redirect-file") {
        out.status = 302;
        out.headers = {{"Location", "file:///etc/passwd"}};
    } else if (path == "/missing") {
        out.status = 404;
        out.body = "no such page";
    } else if (path == "/broken") {
        out.status = 500;
        out.body = "oops";
    } else if (path == "/hold") {
        out.hold = true;
        out.body = "late";
    } else {
        // Paths not named above, such as /post and /api/reslog.php, end here. The body is the
        // fixed word "echo", not a copy of what was sent.
        out.body = "echo";
    }
    return out;
}

// Records a loader's events in order.
struct Recorder {
    // The listeners capture this and are not removed again, so a recorder must stay at its address
    // and be there whenever the loader dispatches an event.
    explicit Recorder(HttpLoader& l) {
        for (auto type : {HttpLoader::OPEN, HttpLoader::PROGRESS, HttpLoader::COMPLETE, HttpLoader::IO_ERROR}) {
            l.addEventListener(type, [this](Event& e) {
                events.push_back(e.type());
                // One listener serves four event types, so the casts find out which details an
                // event carries. A cast that fails leaves the field as it was.
                if (auto* p = dynamic_cast<ProgressEvent*>(&e)) progress.push_back(p->bytesLoaded());
                if (auto* s = dynamic_cast<HttpStatusEvent*>(&e)) status = s->status();
                if (auto* err = dynamic_cast<IoErrorEvent*>(&e)) {
                    // The error id replaces any status noted before: 404 for a missing page, 0 for
                    // a refused URL.
                    status = err->errorId();
                    errorText = err->text();
                }
            });
        }
    }
    // Looks at the last event only. After a finished load it stays true until another event is
    // recorded, so a test that loads twice with one recorder needs a different condition to wait
    // for the second result.
    bool ended() const { return !events.empty() && (events.back() == "complete" || events.back() == "ioError"); }
    // The events without the progress steps.
    std::vector<std::string> milestones() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            // How many progress steps there are depends on how the bytes arrive, so exact
            // comparisons leave them out.
            if (e != "progress") out.push_back(e);
        }
        return out;
    }
    std::vector<std::string> events;
    std::vector<std::size_t> progress;
    // -1 means that no event has brought a status yet, which differs from the 0 reported for
    // refused URLs.
    int status = -1;
    std::string errorText;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The time bound turns a lost event into a failed assertion instead of a test that hangs.
    bool runUntil(const std::function<bool()>& pred) { return loop.runUntil(pred, kWaitMs); }
    // Turns the loop five more times after the awaited event, so that a stray late one, such as a
    // second complete, lands in the recorder before the lists are compared.
    void settle() {
        for (int i = 0; i < 5; ++i) loop.runOnce(5);
    }

    // The order of these members matters. The loop takes the clock, and the scope and client take
    // the loop; destruction runs in reverse, so the client goes while the loop still exists.
    SteadyClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
    TestHttpServer server{route};
    HttpClient client{loop};
};

TEST(HttpEncoding, EncodesLikeEncodeUriComponent) {
    // Encoding works on bytes, not characters: the one character E4 B8 AD becomes three escapes.
    // The case with a zero byte passes its length, 3, because the string would otherwise end at
    // that byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abcXYZ019-_.!~*'()", "abcXYZ019-_.!~*'()"}, {"+/=", "%2B%2F%3D"},
        {"a b&c=d?e#f", "a%20b%26c%3Dd%3Fe%23f"},     {"\xE4\xB8\xAD", "%E4%B8%AD"},  // 中
        {std::string("\0\n%", 3), "%00%0A%25"},       {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(encodeUriComponent(in), out) << in;
    // A space becomes %20 rather than '+', an empty value keeps its '=', and the '&' inside a
    // value is escaped so that it cannot be taken for a separator.
    EXPECT_EQ(encodeFields({{"user name", "a&b"}, {"res", "1"}, {"e", ""}}), "user%20name=a%26b&res=1&e=");
    HttpRequest r;
    r.url = "http://h/p";
    EXPECT_EQ(r.fullUrl(), "http://h/p");
    r.query = {{"k", "v w"}};
    EXPECT_EQ(r.fullUrl(), "http://h/p?k=v%20w");
    r.url = "http://h/p?x=1";
    // The URL already has a '?', so the fields are joined with '&'. The two checks above cover the
    // other cases: an empty query leaves the URL alone, and a URL without '?' gets one.
    EXPECT_EQ(r.fullUrl(), "http://h/p?x=1&k=v%20w");
}

// Loopback means this machine, not a name that starts like one.
TEST(HttpHosts, LoopbackHostsAndTheHostOfAUrl) {
    struct Case {
        const char* host;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},
        {"127.1.2.3", true},
        {"127.255.255.254", true},
        {"::1", true},
        {"[::1]", true},
        {"0:0:0:0:0:0:0:1", true},
        {"localhost", true},
        {"LocalHost", true},
        {"127.attacker.example", false},
        {"127.0.0.1.example", false},
        {"localhost.example", false},
        {"localhost.", false},
        {"128.0.0.1", false},
        {"127.1", false},
        {"0127.0.0.1", false},
        {"::2", false},
        {"::ffff:127.0.0.1", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::isLoopbackHost(c.host), c.loopback) << c.host;

    // The port and the IPv6 brackets are dropped and the host keeps its letter case. An empty
    // result stands for a URL that is not accepted, and isLoopbackHost answers false for it, so
    // the two calls can be chained.
    const std::pair<const char*, const char*> urls[] = {
        {"http://127.0.0.1:9180/a", "127.0.0.1"},
        {"HTTPS://Example.com/x?y", "Example.com"},
        {"http://[::1]:80/", "::1"},
        {"http://user@127.0.0.1/", ""},
        {"http://127.0.0.1\\@evil/", ""},
        {"ftp://127.0.0.1/", ""},
        {"https://", ""},
        {"http://[::1", ""},
    };
    for (const auto& [url, host] : urls) EXPECT_EQ(platform::hostOfUrl(url), host) << url;

    // The host is the one curl connects to: user info refuses the address,
    // and a loopback name elsewhere in it is not its host.
    const std::pair<const char*, const char*> read[] = {
        {"http://[::1]@evil.example/", ""},
        {"http://127.0.0.1:80@evil.example/", ""},
        {"http://;@evil.example/", ""},
        {"http://evil.example#@127.0.0.1/", "evil.example"},
        {"http://evil.example?@127.0.0.1/", "evil.example"},
        {"http://127.1/", "127.0.0.1"},
        {"http://[::1]evil.example/", ""},
    };
    for (const auto& [url, host] : read) EXPECT_EQ(platform::hostOfUrl(url), host) << url;
    // Chains the two functions as a caller would. It does not matter whether a URL yields an empty
    // host or a foreign one, as long as the answer is not loopback.
    for (std::string_view url : testing_support::kHostileLoopbackUrls)
        EXPECT_FALSE(platform::isLoopbackHost(platform::hostOfUrl(url))) << url;
}

// A request's own headers (a token) go to its origin only: a redirect to
// another origin arrives without them, one to the same origin with them.
TEST_F(HttpClientTest, CustomHeadersStayWithTheirOrigin) {
    // Same address but another port, which is enough to make it another origin.
    TestHttpServer other(route);
    // Redirects /away to the other server and other paths to its own /text, which it answers
    // itself with 200 after taking the Location header back out.
    TestHttpServer hop([&](const Request& r) {
        Response out;
        out.status = 302;
        out.headers = {{"Location", r.target == "/away" ? other.url("/text") : "/text"}};
        if (r.target == "/text") {
            out.status = 200;
            out.body = "hello";
            out.headers.clear();
        }
        return out;
    });
    // The order fixes the index used below: /away adds one request to hop, then /home adds two, so
    // the redirected request to /text is number 2 counted from zero.
    for (const char* path : {"/away", "/home"}) {
        SCOPED_TRACE(path);
        HttpLoader loader(client);
        Recorder rec(loader);
        HttpRequest request;
        request.url = hop.url(path);
        request.headers = {{"X-Token", "secret-1"}};
        loader.load(request);
        ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
        EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "complete"}));
        EXPECT_EQ(loader.text(), "hello");
    }
    ASSERT_EQ(other.requestCount(), 1u);
    EXPECT_EQ(other.requests()[0].headers.count("x-token"), 0u);
    const auto homeward = hop.requests();
    ASSERT_EQ(homeward.size(), 3u);  // away, home, home's redirect to /text
    // The header was sent as X-Token and is found in lower case, so the server's map holds
    // lower-case names. The zero count for the other server relies on the same spelling.
    EXPECT_EQ(homeward[2].headers.at("x-token"), "secret-1");
}

// load() only starts the work. Before the loop turns, loading() is already true but no event has
// been recorded, so a caller's listeners are not entered from within its own call to load().
TEST_F(HttpClientTest, GetDeliversOpenProgressCompleteInOrderAndNeverInsideLoad) {
    HttpLoader loader(client);
    Recorder rec(loader);
    HttpRequest request;
    request.url = server.url("/text");
    request.query = {{"username", "a&b c"}, {"res", "1"}};
    loader.load(request);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(loader.loading());
    ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
    settle();
    EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "complete"}));
    EXPECT_EQ(rec.events.size(), 3u);  // one progress step for the five bytes
    EXPECT_EQ(rec.status, 200);
    EXPECT_EQ(loader.status(), 200);
    EXPECT_EQ(loader.text(), "hello");
    // Checked after text(), so it also shows that reading the text does not move the position away
    // from the first byte.
    EXPECT_EQ(loader.data().position(), 0u);
    EXPECT_FALSE(loader.loading());
    ASSERT_EQ(server.requestCount(), 1u);
    const Request seen = server.requests()[0];
    EXPECT_EQ(seen.method, "GET");
    // The '&' in the user name arrives as %26, so the server sees two fields rather than three.
    EXPECT_EQ(seen.target, "/text?username=a%26b%20c&res=1");
}

TEST_F(HttpClientTest, PostSendsQueryOnlyFormOrRawBody) {
    struct Case {
        const char* name;
        HttpRequest request;
        std::string body;
        std::string contentType;
    };
    // URL and method are the same for the three cases and are filled in by the loop below.
    std::vector<Case> cases(3);
    // The log web call: a query and no body at all.
    cases[0].name = "query only";
    cases[0].request.query = {{"username", "p1"}, {"res", "task3"}};
    // The purchase report: a form.
    cases[1].name = "form";
    cases[1].request.form = {{"OrderNo", "42"}, {"Contents", "{\"a\":1}"}};
    // Both the encoded body and its content type come from the form fields; the request sets
    // neither itself.
    cases[1].body = "OrderNo=42&Contents=%7B%22a%22%3A1%7D";
    cases[1].contentType = "application/x-www-form-urlencoded";
    // A raw binary body with every byte value.
    cases[2].name = "raw";
    std::string raw;
    // The first byte is zero, so a body measured as a C string would be sent empty.
    for (int i = 0; i < 256; ++i) raw.push_back(static_cast<char>(i));
    cases[2].request.body = ByteArray::fromString(raw);
    cases[2].request.contentType = "application/x-test";
    cases[2].body = raw;
    cases[2].contentType = "application/x-test";

    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server is shared by the cases, so the count is taken anew here. "before + 1" then
        // shows that one load makes exactly one request.
        const std::size_t before = server.requestCount();
        c.request.url = server.url("/post");
        c.request.method = HttpMethod::Post;
        HttpLoader loader(client);
        Recorder rec(loader);
        loader.load(c.request);
        ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
        EXPECT_EQ(rec.milestones().back(), "complete");
        ASSERT_EQ(server.requestCount(), before + 1);
        const Request seen = server.requests().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.body, c.body);
        // A missing header becomes "", which fails the comparison with a readable message where
        // at() would throw. The query-only case must announce a length of "0", not leave the
        // header out.
        EXPECT_EQ(seen.headers.count("content-length") ? seen.headers.at("content-length") : "",
                  std::to_string(c.body.size()));
        // The query-only case expects no particular content type, so none is checked there.
        if (!c.contentType.empty()) {
            EXPECT_EQ(seen.headers.at("content-type"), c.contentType);
        }
        if (c.request.query.empty()) {
            EXPECT_EQ(seen.target, "/post");
        } else {
            EXPECT_EQ(seen.target, "/post?username=p1&res=task3");
        }
        EXPECT_EQ(loader.text(), "echo");
    }
}

// An error status does not discard the response: the body stays readable through the loader, and
// the ioError carries the HTTP status as its id.
TEST_F(HttpClientTest, StatusDecidesBetweenCompleteAndIoError) {
    struct Case {
        const char* path;
        const char* end;
        int status;
        std::string body;
    };
    std::string binary;
    for (int i = 0; i < 512; ++i) binary.push_back(static_cast<char>(i & 0xFF));
    const std::vector<Case> cases = {
        {"/binary", "complete", 200, binary},  // every byte value survives
        {"/empty", "complete", 204, ""},
        {"/redirect", "complete", 200, "hello"},                 // followed
        {"/stream", "complete", 200, std::string(300000, 's')},  // ends with the connection
        {"/missing", "ioError", 404, "no such page"},
        {"/broken", "ioError", 500, "oops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HttpLoader loader(client);
        Recorder rec(loader);
        HttpRequest request;
        request.url = server.url(c.path);
        loader.load(request);
        ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
        settle();
        // The redirect case also shows one open and the final status 200, so the 302 in between is
        // not reported.
        EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", c.end}));
        EXPECT_EQ(rec.status, c.status);
        EXPECT_EQ(loader.status(), c.status);
        // Compared inside EXPECT_TRUE so that a mismatch does not print bodies of up to 300000
        // bytes.
        EXPECT_TRUE(loader.text() == c.body);
        EXPECT_EQ(loader.bytesLoaded(), c.body.size());
    }
}

TEST_F(HttpClientTest, ProgressCountsUpToTheAnnouncedSize) {
    HttpLoader loader(client);
    Recorder rec(loader);
    std::vector<std::size_t> totals;
    // The recorder keeps the loaded counts but not the totals. The static_cast relies on this type
    // being dispatched as a ProgressEvent.
    loader.addEventListener(HttpLoader::PROGRESS,
                            [&](Event& e) { totals.push_back(static_cast<ProgressEvent&>(e).bytesTotal()); });
    HttpRequest request;
    request.url = server.url("/big");
    loader.load(request);
    ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
    ASSERT_FALSE(rec.progress.empty());
    // The sizes of the steps depend on how the data arrives, so only the order and the last value
    // are fixed: 1 << 20, or 1048576 bytes.
    EXPECT_TRUE(std::is_sorted(rec.progress.begin(), rec.progress.end()));
    EXPECT_EQ(rec.progress.back(), std::size_t{1} << 20);
    EXPECT_EQ(totals.back(), std::size_t{1} << 20);
    EXPECT_EQ(rec.events.back(), "complete");
    EXPECT_EQ(loader.bytesTotal(), std::size_t{1} << 20);
    EXPECT_EQ(loader.data().length(), std::size_t{1} << 20);
}

TEST_F(HttpClientTest, RefusedUrlsAndBadRequestsFailLaterWithoutReachingTheNetwork) {
    // The last two URLs point at the running test server, so letting them through would raise the
    // request count checked at the end.
    const std::vector<std::pair<std::string, HttpMethod>> cases = {
        {"file:///etc/passwd", HttpMethod::Get},  {"ftp://127.0.0.1/x", HttpMethod::Get},
        {"javascript:alert(1)", HttpMethod::Get}, {"", HttpMethod::Get},
        {server.url("/a b"), HttpMethod::Get},    {server.url("/a\r\nX-Injected: 1"), HttpMethod::Get},
    };
    for (const auto& [url, method] : cases) {
        SCOPED_TRACE(url);
        HttpLoader loader(client);
        Recorder rec(loader);
        HttpRequest request;
        request.url = url;
        request.method = method;
        loader.load(request);
        // A refusal is reported from the loop like a network failure, so callers need one way of
        // handling errors.
        EXPECT_TRUE(rec.events.empty());
        ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
        settle();
        // Not even open is reported here, whereas a request that is tried and then fails gives
        // open followed by ioError.
        EXPECT_EQ(rec.events, std::vector<std::string>{"ioError"});
        EXPECT_EQ(rec.status, 0);
    }
    // Malformed requests: a GET with a form, a header that would split lines.
    HttpRequest getWithForm;
    getWithForm.url = server.url("/x");
    getWithForm.form = {{"a", "b"}};
    HttpRequest badHeader;
    badHeader.url = server.url("/x");
    badHeader.headers = {{"X-A", "1\r\nX-B: 2"}};
    for (const HttpRequest& request : {getWithForm, badHeader}) {
        HttpLoader loader(client);
        Recorder rec(loader);
        loader.load(request);
        ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
        EXPECT_EQ(rec.events, std::vector<std::string>{"ioError"});
    }
    // A redirect to another scheme is not followed.
    HttpLoader loader(client);
    Recorder rec(loader);
    HttpRequest redirect;
    redirect.url = server.url("/redirect-file");
    loader.load(redirect);
    ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
    EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "ioError"}));
    // The count covers the whole test, so it also shows that the bad requests aimed at this server
    // above sent nothing.
    EXPECT_EQ(server.requestCount(), 1u);  // only the redirect itself reached the server
}

TEST_F(HttpClientTest, FailuresWithoutAResponse) {
    // Nothing listens: refused.
    int freePort = 0;
    {
        // Starting a server and letting it go yields a port that was free a moment ago, which
        // avoids guessing a fixed number that another program may be using.
        TestHttpServer gone(route);
        freePort = gone.port();
    }
    struct Case {
        const char* name;
        HttpRequest request;
    };
    std::vector<Case> cases(3);
    cases[0].name = "refused";
    cases[0].request.url = "http://127.0.0.1:" + std::to_string(freePort) + "/";
    cases[1].name = "over the cap";
    cases[1].request.url = server.url("/big");
    // The body has 1048576 bytes, so the load has to end in an error instead of delivering a
    // shortened result.
    cases[1].request.maxBodyBytes = 1000;
    cases[2].name = "time-out";  // last: the server holds its answer until released
    cases[2].request.url = server.url("/hold");
    // Far below kWaitMs, so the request's own limit ends the load before the test's bound does.
    cases[2].request.timeoutMs = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpLoader loader(client);
        Recorder rec(loader);
        loader.load(c.request);
        ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
        settle();
        // The refused connection reports open as well, so open means that the transfer was
        // started, not that a server answered.
        EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "ioError"}));
        EXPECT_FALSE(rec.errorText.empty());
        EXPECT_FALSE(loader.loading());
    }
    // The timed-out request is still held by the server, so it is let go before the fixture is
    // torn down.
    server.release();
}

TEST_F(HttpClientTest, CancelledAndReplacedTransfersReportNothing) {
    // close() while the server holds the answer.
    {
        HttpLoader loader(client);
        Recorder rec(loader);
        HttpRequest request;
        request.url = server.url("/hold");
        loader.load(request);
        // Waits until the request has arrived, so that close() interrupts a transfer that is
        // really under way.
        ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
        loader.close();
        EXPECT_FALSE(loader.loading());
        // Released after close(), so a transfer that was still alive would receive its answer
        // during settle() and show up in the recorder.
        server.release();
        settle();
        EXPECT_EQ(rec.milestones(), std::vector<std::string>{"open"});
        EXPECT_EQ(client.activeTransfers(), 0u);
    }
    // A second load() replaces the first: only its result arrives.
    HttpLoader loader(client);
    Recorder rec(loader);
    HttpRequest first;
    first.url = server.url("/missing");
    HttpRequest second;
    second.url = server.url("/text");
    loader.load(first);
    // Called before the loop turns, so the first load has reported nothing yet. If its result
    // leaked through, the list would hold an ioError.
    loader.load(second);
    ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
    settle();
    EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "complete"}));
    EXPECT_EQ(loader.text(), "hello");
    // A refused request replaced before its report: silent as well.
    HttpRequest refused;
    refused.url = "file:///x";
    loader.load(refused);
    // Must drop the error report that is still due from load(). The recorder has ended with the
    // earlier load, so the test lets the loop settle and checks that the list has not grown.
    loader.close();
    settle();
    EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "complete"}));
}

TEST_F(HttpClientTest, ListenersMayReloadOrDestroyTheLoaderInsideEvents) {
    // A new load from inside complete.
    {
        HttpLoader loader(client);
        Recorder rec(loader);
        int completes = 0;
        loader.addEventListener(HttpLoader::COMPLETE, [&](Event&) {
            // The counter stops the second complete from starting a third load, and so on without
            // end.
            if (++completes == 1) {
                HttpRequest again;
                again.url = server.url("/binary");
                loader.load(again);
            }
        });
        HttpRequest request;
        request.url = server.url("/text");
        loader.load(request);
        // Waits on the counter because ended() is already true after the first complete.
        ASSERT_TRUE(runUntil([&] { return completes == 2; }));
        EXPECT_EQ(rec.milestones(), (std::vector<std::string>{"open", "complete", "open", "complete"}));
        EXPECT_EQ(loader.data().length(), 512u);
    }
    // Destroying the loader inside open and inside progress.
    for (auto type : {HttpLoader::OPEN, HttpLoader::PROGRESS}) {
        auto loader = std::make_unique<HttpLoader>(client);
        bool fired = false;
        loader->addEventListener(type, [&](Event&) {
            // Set before the reset, because the listener belongs to the loader and its captures
            // may be gone once that is destroyed.
            fired = true;
            loader.reset();
        });
        HttpRequest request;
        request.url = server.url("/big");
        loader->load(request);
        ASSERT_TRUE(runUntil([&] { return fired; }));
        settle();
        EXPECT_EQ(client.activeTransfers(), 0u);
    }
}

TEST_F(HttpClientTest, FireAndForgetAndClientShutdown) {
    HttpRequest log;
    log.url = server.url("/api/reslog.php");
    log.method = HttpMethod::Post;
    log.query = {{"username", "p 1"}, {"res", "1"}};
    // No loader is involved: the client keeps the transfer itself, counts it as active at once,
    // and drops it when it is done.
    client.send(log);
    EXPECT_EQ(client.activeTransfers(), 1u);
    ASSERT_TRUE(runUntil([&] { return client.activeTransfers() == 0; }));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/api/reslog.php?username=p%201&res=1");

    // A client destroyed under a running loader: the loader reports nothing and
    // a later load fails cleanly.
    auto shortLived = std::make_unique<HttpClient>(loop);
    HttpLoader loader(*shortLived);
    Recorder rec(loader);
    HttpRequest held;
    held.url = server.url("/hold");
    loader.load(held);
    // The send above already accounts for one request, so two means that the held one has arrived.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 2; }));
    // The client goes first while the loader still refers to it. The answer released next must not
    // reach the recorder.
    shortLived.reset();
    server.release();
    settle();
    EXPECT_EQ(rec.milestones(), std::vector<std::string>{"open"});
    // The server would answer now, so the failure comes from the missing client. It is still
    // reported as an event from the loop.
    loader.load(held);
    ASSERT_TRUE(runUntil([&] { return rec.ended(); }));
    EXPECT_EQ(rec.events.back(), "ioError");
}

}  // namespace
}  // namespace platform
