/*
 * Loads text from a local HTTP server through the real client and transport. It checks the order
 * of events on success and the number of requests made when a file is missing.
 */
#include "client/com/load/HttpLoadTransport.h"

#include <gtest/gtest.h>

#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"
#include "tests/platform/http/TestHttpServer.h"

namespace {

TEST(HttpLoad, UpdateServerFilesArriveAsItemsAndErrorsAreRetried) {
    testing_http::TestHttpServer server([](const testing_http::Request& r) {
        testing_http::Response response;
        if (r.target == "/version/velmora/v272/notes.txt")
            response.body = "v273";
        else
            response.status = 404;
        return response;
    });
    // Socket traffic takes real time, so this test uses a running clock rather than a manual one.
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::HttpClient http(loop);
    com::installHttpLoadTransport(&http);

    auto item = com::LoadType::createItem(server.url("/version/velmora/v272/notes.txt"));
    std::vector<std::string> events;
    for (auto type : {com::LoadItem::OPEN, com::LoadItem::COMPLETE, com::LoadItem::ERROR})
        item->addEventListener(type, [&](platform::Event& e) { events.push_back(e.type()); });
    item->start();
    // The wait ends at the first event after "open", whether it is a success or a failure, so an
    // error shows up in the checks below instead of as a timeout.
    ASSERT_TRUE(loop.runUntil([&] { return !events.empty() && events.back() != "open"; }, 10000));
    EXPECT_EQ(events.front(), "open");
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(*item->picker()->text(), "v273");

    com::LoadOptions once;
    // One try here means one retry after the first request. With the earlier successful file that
    // makes 1 + 2 = 3 requests.
    once.maxTries = 1;
    auto missing = com::LoadType::createItem(server.url("/version/velmora/v272/none.txt"), once);
    bool failed = false;
    missing->addEventListener(com::LoadItem::ERROR, [&](platform::Event&) { failed = true; });
    missing->start();
    ASSERT_TRUE(loop.runUntil([&] { return failed; }, 10000));
    EXPECT_EQ(server.requestCount(), 3u) << "one request, then one retry of the missing file";
    // The transport was given a pointer to the local client, so it is uninstalled before that
    // client goes out of scope.
    com::installHttpLoadTransport(nullptr);
    loop.runFor(1);
}

}  // namespace
