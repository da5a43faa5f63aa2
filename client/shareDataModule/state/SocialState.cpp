/*
 * Turns friend, mail, announcement, chat and profile messages into values, then writes them to the
 * shared store and tells the screens. The parse functions build a fresh value and throw on a bad
 * body, so the matching commit runs only on a complete message; the getData methods do the reading
 * for messages created through the registry. Commits change the store first and notify last,
 * because a listener may read the store as soon as it is told. Chat lines and announcement texts
 * both end in saveLine, which files them by channel under a fixed bound.
 */
#include "client/shareDataModule/state/SocialState.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/NetManager/ProtocolInspector.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/text/Utf8.h"

namespace shareDataModule {

ReturnFriendListSrvPtl ReturnFriendListSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnFriendListSrvPtl m;
    m.persons = std::make_shared<PersonList>();
    // The count is checked against the bytes left before the loop starts, so an absurd count
    // throws here instead of growing the list.
    const std::int32_t n = readCountOf<PersonList>(bytes, 26);
    for (std::int32_t i = 0; i < n; ++i) {
        auto p = std::make_shared<utils::PersonVO>();
        p->paresBinary(bytes);
        m.persons->push_back(std::move(p));
    }
    m.friendMaxNum = bytes.readInt();
    return m;
}

ReturnFriendShipInfoSrvPtl ReturnFriendShipInfoSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnFriendShipInfoSrvPtl m;
    m.needGold = bytes.readInt();
    m.addNum = bytes.readInt();
    m.maxNum = bytes.readInt();
    m.giveTime = bytes.readInt();
    m.canReciveTime = bytes.readInt();
    m.take = std::make_shared<utils::CommonAward>();
    m.take->parserBinary(bytes);
    m.award = std::make_shared<utils::CommonAward>();
    m.award->parserBinary(bytes);
    return m;
}

GonggaoInfoSrvPtl GonggaoInfoSrvPtl::parse(platform::ByteArray& bytes) {
    GonggaoInfoSrvPtl m;
    const std::int32_t n = readCountOf<decltype(m.list)>(bytes, 16);
    for (std::int32_t i = 0; i < n; ++i) {
        GonggaoData g;
        // The index is not part of the body; it is the entry's position in the message, starting
        // at 0.
        g.index = i;
        g.titleType = bytes.readInt();
        g.gonggaoType = bytes.readInt();
        g.title = bytes.readString();
        g.content = bytes.readString();
        m.list.push_back(std::move(g));
    }
    return m;
}

ReturnCheckPersonPropertySrvPtl ReturnCheckPersonPropertySrvPtl::parse(platform::ByteArray& bytes) {
    ReturnCheckPersonPropertySrvPtl m;
    // An empty body is a valid reply and gives the default profile, with empty lists; any other
    // body must hold all the fields.
    if (bytes.bytesAvailable() == 0) return m;
    m._name = bytes.readString();
    m._vip = bytes.readInt();
    m._rp = bytes.readInt();
    m._appr = bytes.readInt();
    m._level = bytes.readInt();
    m._areanrank = bytes.readInt();
    m.win = bytes.readInt();
    m.fail = bytes.readInt();
    m._guild = bytes.readString();
    const std::int32_t n = readCountOf<decltype(m.reelInfoVec)>(bytes, 4);
    for (std::int32_t i = 0; i < n; ++i) {
        // Slots are numbered from 1, so the first record read becomes slot 1.
        auto slot = std::make_shared<GameLogic::ReelInfo>(i + 1);
        slot->paresBinary(bytes);
        m.reelInfoVec.push_back(std::move(slot));
    }
    // Nine bytes is the shortest slot: two int32 and one bool, with no item. With 18 bytes left a
    // count of 2 passes and a count of 3 is malformed.
    const std::int32_t k = readCountOf<decltype(m.fetterVec)>(bytes, 9);
    for (std::int32_t i = 0; i < k; ++i) {
        JibanData j;
        j.pos = bytes.readInt();
        j.limitLv = bytes.readInt();
        j.has = bytes.readBoolean();
        // The item record follows only when the flag is true. Reading it for an empty slot would
        // eat the bytes of the next one.
        if (j.has) j.item = GameLogic::ItemFactory::CreateItemByBinary(bytes);
        m.fetterVec.push_back(std::move(j));
    }
    return m;
}

void ChatReqProtocol::getData() {
    platform::ByteArray* b = body();
    auto line = std::make_shared<utils::ChatData>();
    if (b && b->bytesAvailable() > 0) {
        line->type = b->readInt();
        line->guid = b->readString();
        line->from = b->readString();
        line->sex = b->readInt();
        line->appr = b->readInt();
        line->level = b->readInt();
        line->online = b->readBoolean();
        line->message = b->readString();
        line->time = b->readString();
        // The size is in bytes and never below the character count, so a short text skips the
        // search. The cut falls on a character boundary: 600 three-byte characters take 1800 bytes
        // and are cut at byte 1500 for a limit of 500.
        const auto cut = [](std::string& s, std::size_t chars) {
            if (s.size() > chars) s.resize(platform::utf8::offsetOf(s, chars));
        };
        cut(line->message, MAX_TEXT_CHARS);
        cut(line->from, MAX_NAME_CHARS);
    }
    // Assigned last, so a read that throws leaves the previous line in place.
    chatData = line;
}

void ShowItemResp::getData() {
    platform::ByteArray* b = body();
    auto line = std::make_shared<utils::ChatData>();
    if (b) {
        line->owner = b->readString();
        line->item = GameLogic::ItemFactory::CreateItemByBinary(*b);
        line->type = b->readInt();
        line->guid = b->readString();
        line->from = b->readString();
        line->sex = b->readInt();
    }
    chatData = line;
}

void AnnouncementSrvPtl::getData() {
    platform::ByteArray* b = body();
    msg = b && b->bytesAvailable() > 0 ? b->readString() : std::string();
}

void BulletinSrv::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    // Read into locals first; a body that ends early throws before any member changes.
    const std::int32_t t = b->readInt();
    std::string text = b->readString();
    const std::int32_t say = b->readInt();
    type = t;
    msg = std::move(text);
    sayType = say;
}

void SocialState::commit(ShareDataProxy& s, ReturnFriendListSrvPtl msg, const Notify& notify) {
    s.persons = std::move(msg.persons);
    // The list must not be null here; parse creates one even for zero friends. The count is taken
    // from the list itself, not from the message.
    s.friendCount = static_cast<std::int32_t>(s.persons->size());
    s.friendMaxNum = msg.friendMaxNum;
    notify(ShareDataProxy::EVENT_UPDATE_LIST, com::makeRecord({{"persons", s.persons}, {"page", 0}}));
}

void SocialState::commitApplyCount(std::int32_t count, const Notify& notify) {
    ShareDataProxy::run().apply_count = count;
    // The body is the bare int32, unlike the mail count below, which travels in a record under
    // "count".
    notify(ShareDataProxy::PROTOCOL_Apply_Count, count);
}

void SocialState::commit(ShareDataProxy& s, const std::shared_ptr<ReturnFriendShipInfoSrvPtl>& msg,
                         const Notify& notify) {
    s.maxFreidnNum = msg->maxNum;
    s.curGiveTime = msg->giveTime;
    ShareDataProxy::run().tiLi_count = msg->canReciveTime;
    notify(ShareDataProxy::PROTOCOL_FRIENDSHIPINFO, msg);
}

void SocialState::commitMailCount(std::int32_t count, const Notify& notify) {
    ShareDataProxy::run().mailCnt = count;
    notify(PROTOCOL_MAIL_NOTIFY, com::makeRecord({{"count", count}}));
}

void SocialState::commit(ShareDataProxy& s, GonggaoInfoSrvPtl msg) {
    // A new list replaces the old one, so a holder of the previous pointer keeps its entries
    // unchanged.
    s.gonggaoInfoVec = std::make_shared<std::vector<GonggaoData>>(std::move(msg.list));
}

namespace {
// Appends a line, dropping the oldest lines beyond the bound.
void keep(std::vector<ChatLine>& list, const ChatLine& line) {
    // Appending comes first, so the bound holds on return: with 200 lines kept, the 201st is added
    // and the oldest one erased.
    list.push_back(line);
    if (list.size() > SocialState::MAX_LINES_PER_CHANNEL)
        list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - SocialState::MAX_LINES_PER_CHANNEL));
}
}  // namespace

void SocialState::saveLine(ShareDataProxy& s, const ChatLine& line, const Notify& notify) {
    const int channel =
        line->type == utils::ChatConst::CHAT_IN_PERSONAL_SEND ? utils::ChatConst::CHAT_IN_PERSONAL_TO : line->type;
    // A private line the player sent is filed with the received ones, while its own type stays as
    // it was. Both lists and lastChat share one line object, so a later change to it shows in all
    // of them.
    keep(s.infoMap[channel], line);
    // World lines are skipped here, or they would be stored twice in the same list.
    if (channel != utils::ChatConst::CHAT_IN_WORLD) keep(s.infoMap[utils::ChatConst::CHAT_IN_WORLD], line);
    s.lastChat = line;
    notify(ShareDataProxy::UPDATE_CHATUI, com::makeRecord({{"data", line}}));
}

void SocialState::showGonggaosInChat(ShareDataProxy& s, const std::string& text, const Notify& notify) {
    auto line = std::make_shared<utils::ChatData>();
    line->type = utils::ChatConst::CHAT_IN_WORLD;
    line->message = text;
    saveLine(s, line, notify);
}

bool SocialState::isMyFriend(const ShareDataProxy& s, std::string_view guid) {
    // Before the first friend list arrives, and after logout, there is no list and the answer is
    // false.
    return s.persons &&
           std::any_of(s.persons->begin(), s.persons->end(), [&](const auto& p) { return p && p->guid == guid; });
}

void registerSocialProtocols() {
    using NetManager::ProtocolInspector;
    // The names given here are the same strings that the classes return from className().
    ProtocolInspector::registerClass<ChatReqProtocol>("ChatReqProtocol");
    ProtocolInspector::registerClass<ShowItemResp>("ShowItemResp");
    ProtocolInspector::registerClass<AnnouncementSrvPtl>("AnnouncementSrvPtl");
    ProtocolInspector::registerClass<BulletinSrv>("BulletinSrv");
}

}  // namespace shareDataModule
