#pragma once
// Social state: the friend list with its limits and vigour-gift counters, the
// counts behind the friend and mail red dots, the chat lines of every channel
// since start-up, the announcements and the marquee bulletins, and another
// player's profile.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/records/CommonAward.h"
#include "client/utils/records/SharedRecords.h"

namespace shareDataModule {

class ShareDataProxy;

using PersonList = std::vector<std::shared_ptr<utils::PersonVO>>;
using ChatLine = std::shared_ptr<utils::ChatData>;

// 6927: asks for the friend list (empty body).
class ReqFriendListCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6927;
    ReqFriendListCntPtl() : BinRequest(COMMAND_ID) {}
};

// 4438: asks for another player's profile and team.
class ReqCheckPersonPropertyCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4438;
    explicit ReqCheckPersonPropertyCntPtl(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }
};

// 6928: int32 count, count persons, int32 friendMaxNum.
struct ReturnFriendListSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6928;
    static ReturnFriendListSrvPtl parse(platform::ByteArray& bytes);
    std::shared_ptr<PersonList> persons;
    std::int32_t friendMaxNum = 0;
};

// 5189: int32 needGold, addNum, maxNum, giveTime, canReciveTime, reward lists take and award.
struct ReturnFriendShipInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5189;
    static ReturnFriendShipInfoSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t needGold = 0, addNum = 0, maxNum = 0, giveTime = 0, canReciveTime = 0;
    std::shared_ptr<utils::CommonAward> take, award;
};

// One announcement of 5119.
struct GonggaoData {
    std::int32_t index = 0;
    std::int32_t titleType = 0;
    std::int32_t gonggaoType = 0;
    std::string title;
    std::string content;
};
// 5119: int32 n, n x (int32 titleType, int32 gonggaoType, string title, string content).
struct GonggaoInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5119;
    static GonggaoInfoSrvPtl parse(platform::ByteArray& bytes);
    std::vector<GonggaoData> list;
};

// One bond slot of another player's team.
struct JibanData {
    std::int32_t pos = 0;
    std::int32_t limitLv = 0;
    bool has = false;
    GameLogic::ItemPtr item;
};
// 4439: another player's profile; an empty body leaves every field unset.
struct ReturnCheckPersonPropertySrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4439;
    static ReturnCheckPersonPropertySrvPtl parse(platform::ByteArray& bytes);
    std::string _name;
    std::int32_t _vip = 0, _rp = 0, _appr = 0, _level = 0, _areanrank = 0, win = 0, fail = 0;
    std::string _guild;
    std::vector<std::shared_ptr<GameLogic::ReelInfo>> reelInfoVec;
    std::vector<JibanData> fetterVec;
};

// 6918: an application to a friend was sent; string guid of the player applied to.
struct ReturnApplyFriendSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6918;
    static ReturnApplyFriendSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readString()}; }
    std::string guid;
};
// 6948: int32 count of the friend applications waiting.
struct ReturnFriendApplyCountResponse {
    static constexpr std::int32_t COMMAND_ID = 6948;
    static ReturnFriendApplyCountResponse parse(platform::ByteArray& bytes) { return {bytes.readInt()}; }
    std::int32_t count = 0;
};
// 6941: int32 count of the unread mails.
struct MailNotifySrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6941;
    static MailNotifySrvPtl parse(platform::ByteArray& bytes) { return {bytes.readInt()}; }
    std::int32_t count = 0;
};
// 6945: bool suc, whether the mail was sent.
struct ReturnSendMailAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 6945;
    static ReturnSendMailAckSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readBoolean()}; }
    bool suc = false;
};

// 6914 (registry class): one chat line; an empty body leaves the defaults.
// The line keeps at most MAX_TEXT_CHARS characters of its text and
// MAX_NAME_CHARS of its sender's name: what the screens show of a line, far
// above what a player may type (25), so another player's line cannot make
// every screen that shows it lay out and keep megabytes.
class ChatReqProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 6914;
    static constexpr std::size_t MAX_TEXT_CHARS = 500;
    static constexpr std::size_t MAX_NAME_CHARS = 64;
    using ClientProtocol::ClientProtocol;
    ChatLine chatData = std::make_shared<utils::ChatData>();
    void getData() override;
    std::string className() const override { return "ChatReqProtocol"; }
};

// 4489 (registry class): an item shown in chat: string owner, item record,
// int32 type, string guid, string from, int32 sex.
class ShowItemResp : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4489;
    using ClientProtocol::ClientProtocol;
    ChatLine chatData = std::make_shared<utils::ChatData>();
    void getData() override;
    std::string className() const override { return "ShowItemResp"; }
};

// 4492 (registry class): string msg ("" for an empty body).
class AnnouncementSrvPtl : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4492;
    using ClientProtocol::ClientProtocol;
    std::string msg;
    void getData() override;
    std::string className() const override { return "AnnouncementSrvPtl"; }
};

// 4477 (registry class): int32 type (1: marquee), string msg, int32 sayType.
class BulletinSrv : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4477;
    using ClientProtocol::ClientProtocol;
    std::int32_t type = 0;
    std::string msg;
    std::int32_t sayType = 0;
    void getData() override;
    std::string className() const override { return "BulletinSrv"; }
};

class SocialState {
public:
    static constexpr std::string_view PROTOCOL_MAIL_NOTIFY = "protocol_mail_notify";
    // The chat keeps this many of the newest lines per channel (the chat
    // screen shows the last 20), so a long session does not grow without end.
    static constexpr std::size_t MAX_LINES_PER_CHANNEL = 200;

    static void commit(ShareDataProxy& s, ReturnFriendListSrvPtl msg, const Notify& notify);
    static void commitApplyCount(std::int32_t count, const Notify& notify);
    static void commit(ShareDataProxy& s, const std::shared_ptr<ReturnFriendShipInfoSrvPtl>& msg, const Notify& notify);
    static void commitMailCount(std::int32_t count, const Notify& notify);
    // Keeps the list; the caller opens or closes the announcement module.
    static void commit(ShareDataProxy& s, GonggaoInfoSrvPtl msg);
    // Stores a chat line under its channel (5 under 0) and in the world list.
    static void saveLine(ShareDataProxy& s, const ChatLine& line, const Notify& notify);
    // Adds a world line with that text.
    static void showGonggaosInChat(ShareDataProxy& s, const std::string& text, const Notify& notify);
    static bool isMyFriend(const ShareDataProxy& s, std::string_view guid);
};

// Registers 6914, 4489, 4492 and 4477 with the message registry.
void registerSocialProtocols();

}  // namespace shareDataModule
