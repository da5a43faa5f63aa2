// The stand-in answers the tip actions from the bundled scenario: success and
// refusal by the request's subject, and a malformed request is an error.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/TipAnswers.h"

namespace {

// The path starts at VELMORA_SOURCE_DIR, not at the working directory. The subjects used below,
// such as g-locked and 岳川, have to agree with the entries of that tips.json: changing them there
// changes which requests are refused here.
platform::JsonValue scenario() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/devserver/tips.json");
    std::stringstream s;
    s << in.rdbuf();
    return platform::JsonValue::parse(s.str());
}

// The byte order is set before write runs, so each caller's ints and string lengths come out
// little-endian. The result is a bare body without a frame header.
devserver::Bytes body(const std::function<void(platform::ByteArray&)>& write) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    write(b);
    return b.bytes();
}

// A frame starts with its command, low byte first: 0x35 0x11 gives 0x1135, which is 4405.
std::vector<int> commandsOf(const std::vector<devserver::Bytes>& frames) {
    std::vector<int> out;
    for (const auto& f : frames) out.push_back(f[0] | (f[1] << 8));
    return out;
}

// The body starts at byte 5, after the command (2 bytes), the total length (2) and the compression
// flag (1). This holds for a frame sent uncompressed with at least four body bytes.
int firstInt(const devserver::Bytes& frame) { return frame[5] | (frame[6] << 8) | (frame[7] << 16) | (frame[8] << 24); }

}  // namespace

TEST(StandInTips, EachActionIsAnsweredBySubject) {
    const auto s = scenario();
    auto none = [](std::string_view) { return std::string(); };
    struct Case {
        int cmd;
        devserver::Bytes request;
        std::vector<int> answer;
        const char* what;
    };
    auto guid = [](const char* g) { return body([g](platform::ByteArray& b) { b.writeString(g); }); };
    // The count is fixed at 1. The default -1 leaves the trailing byte out, as 4408 wants it; 5331
    // takes one more byte after the guid.
    auto list = [](const char* g, int extra = -1) {
        return body([g, extra](platform::ByteArray& b) {
            b.writeInt(1);
            b.writeString(g);
            if (extra >= 0) b.writeByte(static_cast<std::uint8_t>(extra));
        });
    };
    // An empty answer list means the request is accepted without any frame in reply. A rename is
    // answered with 4104 whether it succeeds or not, so these two rows cannot tell the outcomes
    // apart; the firstInt checks after the loop do.
    const std::vector<Case> cases = {
        {4407, guid("g-1"), {4405}, "use"},
        {4407, guid("g-locked"), {4361}, "use refused"},
        {4408, list("g-1"), {4405}, "sale"},
        {4408, list("g-locked"), {4361}, "sale refused"},
        {5200, guid("g-1"), {4405}, "compose"},
        {5201, guid("g-locked"), {4361}, "split refused"},
        {5331, list("soul-1", 1), {}, "soul sale"},
        {5179, body([](platform::ByteArray& b) { b.writeInt(300); }), {}, "head picture"},
        {5179, body([](platform::ByteArray& b) { b.writeInt(0); }), {4361}, "head picture refused"},
        {4105, guid("秋原"), {4104}, "rename"},
        {4105, guid("岳川"), {4104}, "rename refused"},
    };
    for (const auto& c : cases) {
        auto answer = devserver::answerTipRequest(s, c.cmd, c.request, none);
        // An answer that tests false means the command is not a tip request, which differs from an
        // answer holding no frames. The assert has to stop the test here because the next line
        // dereferences it.
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(commandsOf(*answer), c.answer) << c.what;
    }
    // The code inside the 4104 body separates the two renames: 2 for the accepted name, 1 for the
    // refused one.
    EXPECT_EQ(firstInt((*devserver::answerTipRequest(s, 4105, guid("秋原"), none))[0]), 2);
    EXPECT_EQ(firstInt((*devserver::answerTipRequest(s, 4105, guid("岳川"), none))[0]), 1);
    EXPECT_FALSE(devserver::answerTipRequest(s, 4111, {}, none)) << "not a tip request";
}

TEST(StandInTips, AMalformedRequestIsAnError) {
    const auto s = scenario();
    auto none = [](std::string_view) { return std::string(); };
    // Each body breaks one rule: a string length cut off after two of its four bytes, a list of no
    // entries, a count of 3 with one entry behind it, a byte left over after the name, and a last
    // byte of 7 where the good soul sale sends 1.
    const std::vector<std::pair<int, devserver::Bytes>> bad = {
        {4407, {1, 0}},
        {4408, body([](platform::ByteArray& b) { b.writeInt(0); })},
        {4408, body([](platform::ByteArray& b) {
             b.writeInt(3);
             b.writeString("a");
         })},
        {4105, body([](platform::ByteArray& b) {
             b.writeString("a");
             b.writeByte(9);
         })},
        {5331, body([](platform::ByteArray& b) {
             b.writeInt(1);
             b.writeString("a");
             b.writeByte(7);
         })},
    };
    for (const auto& [cmd, request] : bad) EXPECT_ANY_THROW(devserver::answerTipRequest(s, cmd, request, none)) << cmd;
}
