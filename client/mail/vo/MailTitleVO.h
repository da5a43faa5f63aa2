#pragma once
// MailTitleVO: one row of a mail list. On the wire: int32 id; int32 type;
// int32 state; string title; string name; uint32 sendTime; bool hasAward.
// `mailType` says which list it came from (1 inbox, 2 sent); it is not sent.
#include <cstdint>
#include <string>

namespace platform {
class ByteArray;
}

namespace mail {

struct MailTitleVO {
    static constexpr int INBOX = 1;
    static constexpr int SENT = 2;
    // The fewest bytes a record takes on the wire (two empty strings).
    static constexpr std::size_t MIN_BYTES = 4 * 3 + 4 * 2 + 4 + 1;

    void paresBinary(platform::ByteArray& bytes);

    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t state = 0;
    std::string title;
    std::string name;
    std::uint32_t sendTime = 0;
    bool hasAward = false;
    int mailType = INBOX;
};

}  // namespace mail
