// The store reports that the account API has not settled: a report whose
// GoToPay got no answer (a failed transfer, a reply that is not JSON) is kept
// in the private storage with its order number and receipt and sent again by
// the next run, percent-encoded in the form; "0000" and "1001" to "1003"
// settle it, any other answer keeps it; a kept file that cannot be read is
// set aside, not lost.
#include <gtest/gtest.h>

#include <atomic>

#include "client/Login/AccountWeb.h"
#include "client/Login/ConstData.h"
#include "client/Login/pay/PendingReports.h"
#include "client/Login/pay/PurchaseOrders.h"
#include "client/basic/Module.h"
#include "platform/codec/Json.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "platform/storage/Storage.h"
#include "tests/platform/http/TestHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using Login::PendingReports;
using Login::PurchaseOrders;

constexpr const char* kReceipt = R"({"developerPayload":"VO7","purchaseToken":"a+b&c=d/e f"})";

class PurchaseRetryTest : public ::testing::Test {
protected:
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("purchase_retry_test");
    testing_support::TempDir dir{"velmora-pay"};
    platform::Storage storage{dir.path()};
    platform::HttpClient http{loop};
    // What the fake account API answers GoToPay with: a JSON status, or (empty) a page that is not JSON.
    std::atomic<const char*> answer{""};
    testing_http::TestHttpServer server{[this](const testing_http::Request&) {
        testing_http::Response r;
        const std::string status = answer.load();
        r.body = status.empty() ? "<html>busy</html>" : R"({"StatusCode":")" + status + R"("})";
        return r;
    }};

    void SetUp() override { utils::Module::setFacade(facade); }
    void TearDown() override {
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("purchase_retry_test");
    }
    Login::ConstData api(int port) const {
        Login::ConstData d;
        d.baseAddress = "http://127.0.0.1:" + std::to_string(port);
        d.APKID = "vm272";
        d.GAME_KEY = "Kv8dQ3zT";
        d.GAME_IV = "Iw5nR7xB";
        return d;
    }
    void settle(std::size_t requests) {
        loop.runUntil([&] { return server.requestCount() >= requests; }, 10000);
        loop.runFor(200);
    }
    std::vector<PendingReports::Entry> keptOnDisk() { return PendingReports(&storage).entries(); }
};

TEST_F(PurchaseRetryTest, AReportWithoutAnAnswerIsSentAgainByTheNextRun) {
    const Login::AccountWeb web(http, api(server.port()));
    {
        PurchaseOrders orders(&web, &storage);
        orders.billingStarted("VO7");
        ASSERT_TRUE(orders.reportPurchase(kReceipt, nullptr));
        settle(1);
        ASSERT_EQ(orders.kept().entries().size(), 1u) << "a reply that is not JSON settles nothing";
    }
    // The next run: the kept report is read back with its receipt and sent again.
    auto kept = keptOnDisk();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].orderNo, "VO7");
    EXPECT_EQ(kept[0].receipt, kReceipt);
    answer = "0000";
    PurchaseOrders next(&web, &storage);
    next.reportKept();
    settle(2);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, requests[0].body) << "the same report";
    EXPECT_NE(requests[1].body.find("OrderNo=VO7"), std::string::npos);
    EXPECT_NE(requests[1].body.find("a%2Bb%26c%3Dd%2Fe%20f"), std::string::npos) << requests[1].body;
    EXPECT_TRUE(next.kept().entries().empty());
    EXPECT_TRUE(keptOnDisk().empty()) << "settled: gone from the storage too";
}

TEST_F(PurchaseRetryTest, OnlyTheSettlingStatusesDropAReport) {
    const Login::AccountWeb web(http, api(server.port()));
    struct Case {
        const char* status;
        bool settled;
    };
    std::size_t sent = 0;
    for (const Case c : {Case{"0000", true}, Case{"1001", true}, Case{"1002", true}, Case{"1003", true},
                         Case{"1004", false}, Case{"9999", false}}) {
        storage.remove(PendingReports::FILE);
        answer = c.status;
        PurchaseOrders orders(&web, &storage);
        orders.billingStarted("VO7");
        ASSERT_TRUE(orders.reportPurchase(kReceipt, nullptr));
        settle(++sent);
        EXPECT_EQ(keptOnDisk().empty(), c.settled) << c.status;
    }
}

TEST_F(PurchaseRetryTest, AFailedTransferKeepsTheReportAndAKeptReportOnItsWayIsNotSentTwice) {
    // No API on this port: the transfer fails.
    int closedPort = 0;
    {
        testing_http::TestHttpServer gone([](const testing_http::Request&) { return testing_http::Response{}; });
        closedPort = gone.port();
    }
    const Login::AccountWeb offline(http, api(closedPort));
    {
        PurchaseOrders orders(&offline, &storage);
        orders.billingStarted("VO7");
        ASSERT_TRUE(orders.reportPurchase(kReceipt, nullptr));
        loop.runFor(1500);
    }
    ASSERT_EQ(keptOnDisk().size(), 1u);
    const Login::AccountWeb web(http, api(server.port()));
    answer = "0000";
    PurchaseOrders next(&web, &storage);
    next.reportKept();
    next.reportKept();  // a reconnect while the first is on its way
    settle(1);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(keptOnDisk().empty());
}

TEST_F(PurchaseRetryTest, AnUnreadableKeptFileIsSetAsideAndNewReportsAreKept) {
    storage.writeText(PendingReports::FILE, "[{\"orderNo\": 7}]");
    PendingReports reports(&storage);
    EXPECT_TRUE(reports.entries().empty());
    EXPECT_TRUE(storage.exists(PendingReports::SET_ASIDE)) << "what it held is not lost";
    reports.keep("VO8", "r");
    reports.keep("VO8", "r");
    ASSERT_EQ(keptOnDisk().size(), 1u);
    reports.drop("VO8");
    EXPECT_TRUE(keptOnDisk().empty());
    PendingReports none(nullptr);
    none.keep("VO9", "r");
    EXPECT_EQ(none.entries().size(), 1u) << "without storage it lives as long as the run";
}

}  // namespace
