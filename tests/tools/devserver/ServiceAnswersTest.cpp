// The stand-in's feedback book: saved suggestions come back with their time
// stamp, the history lists them newest first per account, and other ids or a
// save without its text get no answer.
#include <gtest/gtest.h>

#include "platform/bytes/ByteArray.h"
#include "tools/devserver/ServiceAnswers.h"

namespace {

using devserver::Bytes;
using devserver::FeedbackBook;

// The body of a server frame (after its 5-byte header), little-endian.
platform::ByteArray bodyOf(const Bytes& frame, int& cmd) {
    cmd = frame[0] | (frame[1] << 8);
    platform::ByteArray b(std::vector<std::uint8_t>(frame.begin() + 5, frame.end()));
    b.setEndian(platform::Endian::Little);
    return b;
}

Bytes text(const std::string& s) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    b.writeString(s);
    return b.bytes();
}

TEST(StandInFeedback, SavedSuggestionsComeBackStampedAndNewestFirstPerAccount) {
    FeedbackBook book([] { return std::time_t{1798331400}; });  // 2026-12-27 00:30 UTC
    int cmd = 0;
    auto empty = book.answer("a", 4945, {});
    ASSERT_EQ(empty.size(), 1u);
    auto b = bodyOf(empty[0], cmd);
    EXPECT_EQ(cmd, 4944);
    EXPECT_EQ(b.readInt(), 0);

    for (const char* s : {"第一条", "第二条"}) {
        auto saved = book.answer("a", 4942, text(s));
        ASSERT_EQ(saved.size(), 1u);
        auto r = bodyOf(saved[0], cmd);
        EXPECT_EQ(cmd, 4943);
        EXPECT_EQ(r.readString(), s);
        EXPECT_EQ(r.readString(), "2026-12-27 00:30");
    }
    book.answer("b", 4942, text("别人的"));
    auto history = book.answer("a", 4945, {});
    auto h = bodyOf(history.at(0), cmd);
    ASSERT_EQ(h.readInt(), 2);
    EXPECT_EQ(h.readString(), "第二条");
    h.readString();
    EXPECT_EQ(h.readString(), "第一条");

    EXPECT_TRUE(book.answer("a", 4942, {0x05, 0x00}).empty()) << "a save without its text";
    EXPECT_TRUE(book.answer("a", 5062, {}).empty()) << "not the form's";
    EXPECT_EQ(book.entries("a").size(), 2u);
}

}  // namespace
