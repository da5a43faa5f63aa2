// The stand-in's reading of the friends requests: one text with its UTF-8
// byte count and nothing after it, or an empty body.
#include <gtest/gtest.h>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/FriendAnswers.h"

namespace {

devserver::Bytes textBody(const std::string& text, std::size_t extra = 0) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    b.writeString(text);
    for (std::size_t i = 0; i < extra; ++i) b.writeByte(0);
    return b.bytes();
}

TEST(FriendAnswers, ATextRequestHoldsOneTextAndAnEmptyOneNothing) {
    EXPECT_EQ(devserver::readFriendText(6915, textBody("石川")), "石川");
    EXPECT_EQ(devserver::readFriendText(6915, textBody("")), "");
    EXPECT_THROW(devserver::readFriendText(6917, textBody("g-1", 1)), platform::FormatError) << "padded";
    auto cut = textBody("g-1");
    cut.pop_back();
    EXPECT_THROW(devserver::readFriendText(6917, cut), std::exception) << "cut short";
    EXPECT_NO_THROW(devserver::readFriendEmpty(6919, {}));
    EXPECT_THROW(devserver::readFriendEmpty(6963, textBody("")), platform::FormatError);
}

}  // namespace
