// The account web API: the "Data" and "Key" known answers, each call's query
// as the stand-in receives it, and what each status code becomes.
#include <gtest/gtest.h>

#include "client/Login/AccountWeb.h"
#include "client/Login/ConstData.h"
#include "client/Login/EncodeData.h"
#include "client/Login/HttpRequest.h"
#include "platform/codec/Crypto.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/platform/http/TestHttpServer.h"
#include "tests/support/net/HostileUrls.h"

namespace {

using Login::AccountCall;

Login::ConstData api() {
    Login::ConstData d;
    d.baseAddress = "http://127.0.0.1:9180";
    d.APKID = "vm272";
    d.GAME_KEY = "Kv8dQ3zT";
    d.GAME_IV = "Iw5nR7xB";
    return d;
}

// Expected values made once with the openssl command line, independently of
// the code under test:
//   KEY=$(printf 'Kv8dQ3zT' | iconv -f ascii -t UTF-16LE | openssl dgst -sha256 -binary | xxd -p -c 64)
//   IV=$(printf 'Iw5nR7xB' | iconv -f ascii -t UTF-16LE | openssl dgst -md5 -binary | xxd -p)
//   printf '%s' "$TEXT" | openssl enc -aes-256-cbc -K $KEY -iv $IV -base64 -A
TEST(EncodeData, KeyAndIvComeFromTheSeedsUtf16Bytes) {
    EXPECT_EQ(platform::Crypto::toHex(Login::EncodeData::keyOf("Kv8dQ3zT")),
              "9aca5bcbf91aadb815c59024feeb31818e09f27ef8778b9ea0b3945d0ce12036");
    EXPECT_EQ(platform::Crypto::toHex(Login::EncodeData::ivOf("Iw5nR7xB")), "15598b0f090119352c4d6687e57b0e61");
}

TEST(EncodeData, DataKnownAnswers) {
    const Login::EncodeData enc("Kv8dQ3zT", "Iw5nR7xB");
    struct Case {
        const char *account, *password, *platform;
        std::size_t textBytes;
        const char* base64;
    };
    const Case cases[] = {
        // 8-character account, 6-digit password: 59 bytes -> 64 cipher bytes.
        {"abcd1234", "123456", "1", 59,
         "8cfak/7WQZ+YPD3vqhHXizPZKuWiwdraNeehk5PKzSe2kxWKQfViRiSlGVVFPBzlUKv8aDZDoSW4U8VB9P3sJw=="},
        // 48 bytes, a multiple of 16: a whole block of padding is added.
        {"abc", "", "1", 48,
         "SgdI18BvPuy3CV9hIC9yVafpJLR7ZeImjTKUWDhqJySHnuB6/+mGIkVc8pEKnw1Wid2AHYtz3dcCD2SrPFA26A=="},
        // Empty account and password still give a value.
        {"", "", "1", 45, "N9TV56MYxUkj9eO2q/LFBD7da2MrAS6OmcSDDSwI67uGm/BywLLPE+rkx4g838PL"},
    };
    for (const auto& c : cases) {
        const std::string text = Login::EncodeData::accountText(c.account, c.password, c.platform);
        EXPECT_EQ(text.size(), c.textBytes) << text;
        EXPECT_EQ(enc.encodeDataInfo(text), platform::encodeUriComponent(c.base64)) << text;
    }
    const auto plain =
        platform::Crypto::aesCbcDecrypt(Login::EncodeData::keyOf("Kv8dQ3zT"), Login::EncodeData::ivOf("Iw5nR7xB"),
                                        platform::Crypto::base64Decode(cases[1].base64));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), R"({"Account":"abc","Password":"","PlatformID":"1"})");
}

TEST(EncodeData, AccountTextEscapesQuotesAndControls) {
    EXPECT_EQ(Login::EncodeData::accountText("a\"b\\c", "\x01", "2"),
              R"({"Account":"a\"b\\c","Password":"\u0001","PlatformID":"2"})");
}

// printf 'Kv8dQ3zTabcd12341com.pay.gem1003s1vm272Iw5nR7xB' | openssl dgst -md5 | tr a-f A-F
TEST(EncodeData, OrderKeyKnownAnswer) {
    EXPECT_EQ(Login::EncodeData::encodeMD5Key(api(), "abcd1234", "1", "com.pay.gem100", "s1"),
              "971624183AE349AF83AE9DDE678C15F3");
}

TEST(ConstData, AccountAddressMustBeHttpsOrLoopback) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c :
         {Case{"https://pay.example.com", true}, Case{"http://127.0.0.1:9180", true}, Case{"http://localhost:80", true},
          Case{"http://[::1]:9180", true}, Case{"http://127.1.2.3/", true}, Case{"http://LocalHost", true},
          Case{"http://pay.example.com", false}, Case{"http://127.attacker.example", false},
          Case{"http://127.0.0.1.attacker.example:9180", false}, Case{"http://localhost.example", false},
          Case{"http://127.0.0.1@evil.example", false}, Case{"http://127.0.0.1\\@evil.example", false},
          Case{"ftp://127.0.0.1", false}, Case{"https://", false}}) {
        EXPECT_EQ(Login::isSafeAccountAddress(c.url), c.ok) << c.url;
    }
    for (std::string_view url : testing_support::kHostileLoopbackUrls)
        EXPECT_FALSE(Login::isSafeAccountAddress(url)) << url;
    auto d = api();
    d.baseAddress = "http://pay.example.com";
    EXPECT_FALSE(d.problem().empty());
    d = api();
    d.GAME_KEY = "short";
    EXPECT_FALSE(d.problem().empty());
    EXPECT_TRUE(api().problem().empty());
}

TEST(AccountWeb, QueriesGoInTheCallsOrderEncoded) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    platform::HttpClient http(loop);
    const Login::AccountWeb web(http, api());
    const std::string data = web.encoder().encodeAccount("abcd1234", "123456", "1");

    EXPECT_EQ(web.login("ZZZZ", "abcd1234", "123456", "1")->fullUrl(),
              "http://127.0.0.1:9180/Vd_Api/VdApi/Login?GameID=3&ServerNo=ZZZZ&Data=" + data + "&IP=");
    EXPECT_EQ(web.createMember("abcd1234", "123456", "1")->fullUrl(),
              "http://127.0.0.1:9180/Vd_Api/VdApi/CreateMember?GameID=3&Data=" + data);
    EXPECT_EQ(web.payLogin("s 1&x", "abcd1234", "123456", "1")->fullUrl(),
              "http://127.0.0.1:9180/Vd_Api/VdApi/PayLogin?GameID=3&ServerNo=s%201%26x&Data=" + data + "&APKID=vm272");
    auto order = web.createOrder("a&b=c", "1", "gem/100", "s1", "KEY");
    EXPECT_EQ(order->fullUrl(),
              "http://127.0.0.1:9180/Vd_Api/VdApi/CreateOrder?Account=a%26b%3Dc&PlatformID=1&Product=gem%2F100&GameID=3"
              "&ServerNo=s1&IP=&Key=KEY&APKID=vm272");
    EXPECT_EQ(order->requert().method, platform::HttpMethod::Post);
    auto pay = web.goToPay("VO1", "{\"a\":1}");
    EXPECT_EQ(pay->fullUrl(), "http://127.0.0.1:9180/Vd_Api/VdApi/GoToPay");
    EXPECT_EQ(platform::encodeFields(pay->requert().form), "OrderNo=VO1&PayType=1&Contents=%7B%22a%22%3A1%7D&IP=");
}

TEST(AccountWeb, UnsafeSettingsSendNothing) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    platform::HttpClient http(loop);
    auto d = api();
    d.baseAddress = "http://pay.example.com";
    const Login::AccountWeb web(http, d);
    EXPECT_EQ(web.login("ZZZZ", "a", "b", "1"), nullptr);
}

// A reply over the cap (64 KiB unless set) fails before anything parses it;
// one within it is read.
TEST(AccountWeb, RepliesOverTheirCapFailUnread) {
    platform::SteadyClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    platform::HttpClient http(loop);
    std::string body;
    testing_http::TestHttpServer server([&](const testing_http::Request&) {
        testing_http::Response r;
        r.body = body;
        return r;
    });
    auto d = api();
    d.baseAddress = server.url("");
    EXPECT_EQ(d.maxReplyBytes, 65536u);
    const Login::AccountWeb web(http, d);
    const std::string small = R"({"StatusCode": "0000"})";
    const std::string padded = R"({"StatusCode": "0000", "pad": ")" + std::string(65536, 'x') + R"("})";
    for (const auto& [reply, read] : {std::pair{small, true}, std::pair{padded, false}}) {
        body = reply;
        bool responded = false;
        std::string failure;
        auto request = web.login("ZZZZ", "abcd1234", "123456", "1");
        request->respond([&](const platform::JsonValue&) { responded = true; });
        request->onFailure([&](const std::string& why) { failure = why; });
        request->call();
        loop.runUntil([&] { return responded || !failure.empty(); }, 10000);
        EXPECT_EQ(responded, read) << reply.size();
        if (!read) {
            EXPECT_NE(failure.find("larger than 65536"), std::string::npos) << failure;
        }
    }
}

TEST(AccountStatus, EachCallsReactionToEachCode) {
    using C = AccountCall;
    const C calls[] = {C::Login, C::CreateMemberForm, C::CreateMemberSocial, C::PayLogin, C::CreateOrder, C::GoToPay};
    // Per code, per call above: warning number, -1 for success (with the
    // warning after it for the registration form: 7613), 0 for nothing.
    struct Row {
        const char* code;
        int expect[6];
    };
    const Row rows[] = {
        {"0000", {-1, 7613, -1, 0, -1, -1}},
        {"1001", {7609, 7609, 7609, 7609, 7609, 7609}},
        {"1002", {7610, 7610, 7610, 7610, 7610, 7623}},
        {"1003", {7611, 7614, -1, 7621, 7621, 7624}},
        {"1004", {7612, 7615, 7615, 0, 0, 0}},
        {"1005", {0, 7619, 7619, 0, 0, 0}},
        {"9999", {0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < 6; ++i) {
            const auto r = Login::reactionOf(calls[i], row.code);
            const int got = r.success ? (r.warning ? r.warning : -1) : r.warning;
            EXPECT_EQ(got, row.expect[i]) << "code " << row.code << " call " << i;
            EXPECT_EQ(r.success, row.expect[i] == -1 || (row.expect[i] == 7613 && i == 1)) << row.code << " " << i;
        }
    }
}

}  // namespace
