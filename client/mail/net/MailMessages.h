#pragma once
// The mail's messages (little-endian; a string is an int32 byte count and the
// UTF-8 bytes, a bool one byte). Requests are sent with sendBin; replies are
// read once by the connection's router, field by field (a short body throws
// platform::RangeError):
//   6937 ReqInboxCntPtl            (empty)         6938 ReturnInboxSrvPtl          int32 n, n title records
//   6939 ReqShowSendMailCntPtl     (empty)         6940 ReturnGetSendMailsSrvPtl   int32 n, n title records
//   6942 ReqShowMailCntPtl         int32 id; bool inbox
//   4925 ReturnMailInfoSrvPtl      int32 id; bool inbox; int32 type; int32 state; string name; string title;
//                                  string content; uint32 sendTime; bool hasAward; reward list
//   6943 ReqTakeMailItemCntPtl     int32 id (no reply of its own)
//   6946 ReqDelMailCntPtl          int32 id; bool inbox   6947 ReturnDelMailSrvPtl  int32 id; bool inbox
//   6950 ReqClearAllReadCntPtl     (empty)         6951 ReturnClearAllReadSrvPtl   (empty)
// The send request 6944 is the mail writer's (client/GameLogic/ui/mail), the
// unread count 6941 and the send acknowledgement 6945 the shared store's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/mail/vo/MailTitleVO.h"
#include "client/utils/records/CommonAward.h"

namespace mail {

class ReqInboxCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6937;
    ReqInboxCntPtl() : BinRequest(COMMAND_ID) {}
};

class ReqShowSendMailCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6939;
    ReqShowSendMailCntPtl() : BinRequest(COMMAND_ID) {}
};

class ReqShowMailCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6942;
    ReqShowMailCntPtl(std::int32_t id, bool inbox) : BinRequest(COMMAND_ID) {
        body_.writeInt(id);
        body_.writeBoolean(inbox);
    }
};

class ReqTakeMailItemCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6943;
    explicit ReqTakeMailItemCntPtl(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }
};

class ReqDelMailCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6946;
    ReqDelMailCntPtl(std::int32_t id, bool inbox) : BinRequest(COMMAND_ID) {
        body_.writeInt(id);
        body_.writeBoolean(inbox);
    }
};

class ReqClearAllReadCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6950;
    ReqClearAllReadCntPtl() : BinRequest(COMMAND_ID) {}
};

using MailList = std::vector<MailTitleVO>;

// Reads int32 n and n title records of the list `mailType`.
MailList readMailList(platform::ByteArray& body, int mailType);

struct ReturnInboxSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6938;
    explicit ReturnInboxSrvPtl(platform::ByteArray& body) : mails(readMailList(body, MailTitleVO::INBOX)) {}
    MailList mails;
};

struct ReturnGetSendMailsSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6940;
    explicit ReturnGetSendMailsSrvPtl(platform::ByteArray& body) : mails(readMailList(body, MailTitleVO::SENT)) {}
    MailList mails;
};

struct MailDetail {
    std::int32_t id = 0;
    bool inbox = true;
    std::int32_t type = 0;
    std::int32_t state = 0;
    std::string name;
    std::string title;
    std::string content;
    std::uint32_t sendTime = 0;
    bool hasAward = false;
    std::shared_ptr<utils::CommonAward> award = std::make_shared<utils::CommonAward>();
};

struct ReturnMailInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4925;
    explicit ReturnMailInfoSrvPtl(platform::ByteArray& body);
    std::shared_ptr<MailDetail> detail = std::make_shared<MailDetail>();
};

struct ReturnDelMailSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6947;
    explicit ReturnDelMailSrvPtl(platform::ByteArray& body) : id(body.readInt()), inbox(body.readBoolean()) {}
    std::int32_t id = 0;
    bool inbox = false;
};

struct ReturnClearAllReadSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6951;
    explicit ReturnClearAllReadSrvPtl(platform::ByteArray&) {}
};

}  // namespace mail
