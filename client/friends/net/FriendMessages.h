#pragma once
// The friends' messages (little-endian; a string is an int32 byte count and
// the UTF-8 bytes, a bool one byte; a person record is PersonVO's). Requests
// are sent with sendBin; replies are read once by the connection's router
// (a short body throws platform::RangeError). The friend list (6927 -> 6928),
// the application sent (6918), the waiting applications (6948), the
// friendship info (5189) and another player's team (4438 -> 4439) are the
// shared store's.
//   6915 ReqStrangerCntPtl                string name      6916 ReturnGetStrangersSrvPtl      int32 n, n persons
//   6917 ReqAddFriendCntPtl               string guid
//   6919 ReqFriendApplyCntPtl             (empty)          6920 ReturnFriendApplySrvPtl       int32 n, n persons
//   6921 ReqConfirmAddFriendCntPtl        string guid      6922 ReturnAddFriendFeedBackSrvPtl one person
//   6923 ReqIgnoreAddFriendCntPtl         string guid      6924 ReturnIgnoreFriendApplySrvPtl string guid
//   6963 ReqOneKeyConfirmAddFriendCntPtl  (empty)          6964 ReturnOneKeyAddFriendInfoSrvPtl bool isFull
//   6925 ReqDelFriendCntPtl               string guid      6926 ReturnDelFriendFeedBackSrvPtl string guid
//   6935 ReqGiveVigourGiftCntPtl          string guid      6936 ReturnVigourGivedFeedBackSrvPtl string guid
//   6961 ReqOneKeyGiveVigourCntPtl        (empty)
//   5188 ReqGetVigourInfoCntPtl           (empty)          6962 ReturnGetVigourInfoSrvPtl     int32 n, n persons, int32 reciveTime
//   5190 ReqGetFriendsGiveVigourCntPtl    string guid
//   5192 ReqOneKeyGetVigourCntPtl         (empty)
//   6960 ReqEnlargeMaxFriendNumCntPtl     (empty)
//   5183 ReqFriendShipInfoCntPtl          (empty)
//                                                          6934 ReturnAckStautsChangeSrvPtl   one person
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/SharedRecords.h"

namespace friends {

template <std::int32_t Id>
class EmptyRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    EmptyRequest() : BinRequest(Id) {}
};

template <std::int32_t Id>
class TextRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    explicit TextRequest(std::string_view text) : BinRequest(Id) { writeStr(text); }
};

using ReqStrangerCntPtl = TextRequest<6915>;
using ReqAddFriendCntPtl = TextRequest<6917>;
using ReqFriendApplyCntPtl = EmptyRequest<6919>;
using ReqConfirmAddFriendCntPtl = TextRequest<6921>;
using ReqIgnoreAddFriendCntPtl = TextRequest<6923>;
using ReqOneKeyConfirmAddFriendCntPtl = EmptyRequest<6963>;
using ReqDelFriendCntPtl = TextRequest<6925>;
using ReqGiveVigourGiftCntPtl = TextRequest<6935>;
using ReqOneKeyGiveVigourCntPtl = EmptyRequest<6961>;
using ReqGetVigourInfoCntPtl = EmptyRequest<5188>;
using ReqGetFriendsGiveVigourCntPtl = TextRequest<5190>;
using ReqOneKeyGetVigourCntPtl = EmptyRequest<5192>;
using ReqEnlargeMaxFriendNumCntPtl = EmptyRequest<6960>;
using ReqFriendShipInfoCntPtl = EmptyRequest<5183>;

using Persons = std::vector<std::shared_ptr<utils::PersonVO>>;

// int32 n, then n person records (each checked against the bytes left).
Persons readPersons(platform::ByteArray& body);
std::shared_ptr<utils::PersonVO> readPerson(platform::ByteArray& body);

struct ReturnGetStrangersSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6916;
    explicit ReturnGetStrangersSrvPtl(platform::ByteArray& body) : persons(readPersons(body)) {}
    Persons persons;
};

struct ReturnFriendApplySrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6920;
    explicit ReturnFriendApplySrvPtl(platform::ByteArray& body) : persons(readPersons(body)) {}
    Persons persons;
};

struct ReturnAddFriendFeedBackSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6922;
    explicit ReturnAddFriendFeedBackSrvPtl(platform::ByteArray& body) : person(readPerson(body)) {}
    std::shared_ptr<utils::PersonVO> person;
};

struct ReturnAckStautsChangeSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6934;
    explicit ReturnAckStautsChangeSrvPtl(platform::ByteArray& body) : person(readPerson(body)) {}
    std::shared_ptr<utils::PersonVO> person;
};

template <std::int32_t Id>
struct GuidReply {
    static constexpr std::int32_t COMMAND_ID = Id;
    explicit GuidReply(platform::ByteArray& body) : guid(body.readString()) {}
    std::string guid;
};
using ReturnIgnoreFriendApplySrvPtl = GuidReply<6924>;
using ReturnDelFriendFeedBackSrvPtl = GuidReply<6926>;
using ReturnVigourGivedFeedBackSrvPtl = GuidReply<6936>;

struct ReturnOneKeyAddFriendInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6964;
    explicit ReturnOneKeyAddFriendInfoSrvPtl(platform::ByteArray& body) : isFull(body.readBoolean()) {}
    bool isFull = false;
};

struct ReturnGetVigourInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6962;
    explicit ReturnGetVigourInfoSrvPtl(platform::ByteArray& body)
        : persons(readPersons(body)), reciveTime(body.readInt()) {}
    Persons persons;
    std::int32_t reciveTime = 0;
};

}  // namespace friends
